#pragma once

/// Returns of tools to the warehouse: their list, header form and line form.
namespace qarvo {

void tReturnTools();
/// With 1, a change request opens the document only to look.
void fReturnTool(short viewOnly);
void fReturnToolsDtl();

} // namespace qarvo
