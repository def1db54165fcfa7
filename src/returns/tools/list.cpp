/*
 * Opens the list of tool returns by describing it to the shared tool movement list: rights, form,
 * approval rules, report, columns and sort choices. The list gets the form as a function and the
 * approval rules as the same object that the form uses, so a change to those rules reaches both.
 */
#include "documents/movement/movement_list.h"
#include "platform/classes/session.h"
#include "platform/records/production.h"
#include "returns/tools/approval.h"
#include "returns/tools/tool_return.h"

namespace qarvo {

void tReturnTools()
{
    // Held by reference, because the bound fields and sort choices below must name the fields of
    // the buffer itself, not those of a copy.
    const auto& movement = buffer<INTransHdr>();
    runToolMovementList({
        .procedure = "TReturnTools",
        .title = "Return Tools to Warehouse",
        .direction = Direction::toWarehouse,
        .accessKeyList = "Access|Insert|Change|Delete|Print|Reprint|Void|Restrict ChangeNo|Approve|Preview",
        .form = fReturnTool,
        .approval = toolReturnApproval(),
        .reportID = "8001208",
        .moreBoundFields = {movement.TransCode, buffer<MF_OrderHdr>().TrManualRef, movement.Void_, movement.Printed},
        .references = {{"Manual Ref.", movement.TrManualRef, {}, 14}},
        .sortChoices = {{"EntityID", movement.EntityID},
                        {"Date", movement.TrDate},
                        {"No", movement.TrNo},
                        {"Location ID", movement.LocationID},
                        {"Location ID2", movement.LocationID2},
                        {"Manual Ref.", movement.TrManualRef},
                        {"Void", movement.Void_},
                        {"Printed", movement.Printed}},
        .captions = {.print = "Print", .reprint = "Reprint", .changeNo = "&Change No"},
    });
}

} // namespace qarvo
