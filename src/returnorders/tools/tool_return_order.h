#pragma once

/// Orders to bring tools back to the warehouse: their list, header form and line form.
namespace qarvo {

void tReturnOrderTools();
void fReturnOrderTools();
/// The parameters are part of the exported name; none is read.
void fReturnOrderToolsDtl(short, short, short, short, int);

} // namespace qarvo
