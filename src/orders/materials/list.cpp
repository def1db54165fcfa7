/*
 * Opens the list of material orders going to production by handing one filled description to
 * runOrderList, which gets the header form, approval kind, reports and batch action from it and so
 * does the rest.
 */
#include "documents/order/order_list.h"
#include "orders/materials/approval.h"
#include "orders/materials/batch_creation.h"
#include "orders/materials/material_transfer_order.h"
#include "platform/classes/session.h"

namespace qarvo {

void tTransferOrder()
{
    // The bound fields and the list must share this one record buffer; a separate PSTransHdr here
    // would not receive the list's rows.
    const auto& order = buffer<PSTransHdr>();
    runOrderList({
        .procedure = "TTransferOrder",
        .title = "Production Transfer Order",
        .codes = {Direction::toProduction, Goods::materials},
        .accessKeyList = "Access|Insert|Change|Delete|Print|Reprint|Void|Restrict "
                         "ChangeNo||Print2|Print3|Print4|Print5|Approve|Create Trf Order|Preview",
        .form = fTransferOrder,
        .approval = materialTransferOrderApproval(),
        .reportID = "8000301",
        .furtherReportIDs = {"8000302", "8000303", "8000304", "8000305"},
        .moreBoundFields = {order.Printed, order.Void_},
        .sortChoices = orderSortChoices("EntityID", "Destination Location"),
        .createInBatch = createTrfOrd,
    });
}

} // namespace qarvo
