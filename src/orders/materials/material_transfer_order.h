#pragma once

/// Orders to bring material from the warehouse to production: their list, header form and line form.
namespace qarvo {

void tTransferOrder();
void fTransferOrder();
/// The parameters are part of the exported name; none is read.
void fTransferOrderDtl(short, short, short, short, int);

} // namespace qarvo
