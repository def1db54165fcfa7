#pragma once

/// Orders to bring tools to production: their list, header form and line form.
namespace qarvo {

void tTransferOrderTools();
void fTransferOrderTools();
/// The parameters are part of the exported name; none is read.
void fTransferOrderToolsDtl(short, short, short, short, int);

} // namespace qarvo
