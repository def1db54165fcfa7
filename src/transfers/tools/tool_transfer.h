#pragma once

/// Transfers of tools to production: their list, header form and line form.
namespace qarvo {

void tTransferTools();
/// With 1, a change request opens the document only to look.
void fTransferTool(short viewOnly);
void fTransferToolsDtl();

} // namespace qarvo
