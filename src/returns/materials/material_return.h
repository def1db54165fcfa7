#pragma once

/// Returns of material to the warehouse: their list, header form and line form.
namespace qarvo {

void tReturnMaterialtoWH();
/// With 1, a change request opens the document only to look.
void fReturnMaterialtoWH(short viewOnly);
void fReturnMaterialtoWHDtl();

} // namespace qarvo
