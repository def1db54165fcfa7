/*
 * Opens the list of tool transfers to production by describing it to the shared tool movement
 * list. Rights, report, columns and sort choices are set here, while the form and the approval
 * rules come from the neighbouring files, so the list and the form work with one approval object.
 */
#include "documents/movement/movement_list.h"
#include "platform/classes/session.h"
#include "platform/records/production.h"
#include "transfers/tools/approval.h"
#include "transfers/tools/tool_transfer.h"

namespace qarvo {

void tTransferTools()
{
    // A reference, because the bound fields, the manual reference column and the sort choices must
    // name the fields of the buffer itself.
    const auto& movement = buffer<INTransHdr>();
    runToolMovementList({
        .procedure = "TTransferTools",
        .title = "Transfer Tools to Production",
        .direction = Direction::toProduction,
        .accessKeyList = "Access|Insert|Change|Delete|Print|Reprint|Void|Approve|Preview|Restrict ChangeNo",
        .transCode = transCode::movement,
        .form = fTransferTool,
        .approval = toolTransferApproval(),
        .reportID = "8001203",
        .printTitle = "Transfer tools to Production",
        .moreBoundFields = {movement.TransCode, buffer<MF_OrderHdr>().TrManualRef},
        .references = {{"Manual Ref.", movement.TrManualRef, {}, 14}},
        .sortChoices = {{"EntityID", movement.EntityID},
                        {"Date", movement.TrDate},
                        {"No", movement.TrNo},
                        {"Manual Ref.", movement.TrManualRef},
                        {"Void", movement.Void_},
                        {"Printed", movement.Printed}},
        .captions = {.print = "Print", .reprint = "Reprint"},
    });
}

} // namespace qarvo
