#pragma once

/// Orders to bring material back to the warehouse: their list, header form and line form.
namespace qarvo {

void tReturnOrder();
void fReturnOrder();
/// The parameters are part of the exported name; none is read.
void fReturnOrderDtl(short, short, short, short, int);

} // namespace qarvo
