/*
 * Opens the list of tool orders through the same runOrderList as materials, but with tool codes,
 * one report, a tool kit column and its own sort choices.
 */
#include "documents/order/order_list.h"
#include "orders/tools/approval.h"
#include "orders/tools/tool_transfer_order.h"
#include "platform/classes/session.h"

namespace qarvo {

void tTransferOrderTools()
{
    // The extra column and the sort choices refer to fields of this shared buffer, which the list
    // fills row by row.
    auto& order = buffer<PSTransHdr>();
    runOrderList({
        .procedure = "TTransferOrderTools",
        .title = "Production Transfer Order Tools",
        .codes = {Direction::toProduction, Goods::tools},
        .accessKeyList = "Access|Insert|Change|Delete|Print|Reprint|Void|Restrict ChangeNo||||||Approve|Preview",
        .form = fTransferOrderTools,
        .approval = toolTransferOrderApproval(),
        .reportID = "8001202",
        .moreColumns = {{"ToolKitID", order.toolKit(), {}, 12}},
        .sortChoices = {{"Date", order.TrDate}, {"No", order.TrNo}, {"Manual Ref", order.TrManualRef}},
    });
}

} // namespace qarvo
