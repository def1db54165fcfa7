#pragma once

/// Transfers of material to the production floor: their list, header form and line form.
namespace qarvo {

void tTransferMaterialtoProd();
/// With 1, a change request opens the document only to look.
void fTransferMaterialtoProd(short viewOnly);
void fTransferMaterialtoProdDtl();

} // namespace qarvo
