#include "documents/order/order_list.h"
#include "returnorders/tools/approval.h"
#include "returnorders/tools/tool_return_order.h"

namespace qarvo {

void tReturnOrderTools()
{
    runOrderList({
        .procedure = "TReturnOrderTools",
        .title = "Production Return Order Tools",
        .codes = {Direction::toWarehouse, Goods::tools},
        .accessKeyList = "Access|Insert|Change|Delete|Print|Reprint|Void|Restrict ChangeNo||||||Approve|Preview",
        .form = fReturnOrderTools,
        .approval = toolReturnOrderApproval(),
        .reportID = "8001207",
        .sortChoices = orderSortChoices("Entity ID", "Destination ID"),
    });
}

} // namespace qarvo
