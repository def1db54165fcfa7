#include "documents/order/order_list.h"
#include "platform/classes/session.h"
#include "returnorders/materials/approval.h"
#include "returnorders/materials/material_return_order.h"

namespace qarvo {

void tReturnOrder()
{
    const auto& order = buffer<PSTransHdr>();
    runOrderList({
        .procedure = "TReturnOrder",
        .title = "Production Return Order",
        .codes = {Direction::toWarehouse, Goods::materials},
        .accessKeyList = "Access|Insert|Change|Delete|Print|Reprint|Void|Restrict "
                         "ChangeNo||Print2|Print3|Print4|Print5|Approve|Preview",
        .form = fReturnOrder,
        .approval = materialReturnOrderApproval(),
        .reportID = "8000501",
        .furtherReportIDs = {"8000502", "8000503", "8000504", "8000505"},
        .moreBoundFields = {order.Printed, order.Void_},
        .sortChoices = orderSortChoices("Entity ID", "Destination Location"),
    });
}

} // namespace qarvo
