#include "documents/movement/movement_list.h"
#include "platform/classes/session.h"
#include "returns/materials/approval.h"
#include "returns/materials/material_return.h"

namespace qarvo {

void tReturnMaterialtoWH()
{
    const auto& movement = buffer<INTransHdr>();
    runMaterialMovementList({
        .procedure = "TReturnMaterialtoWH",
        .title = "Return Material to Warehause",
        .direction = Direction::toWarehouse,
        .accessKeyList = "Access|Insert|Change|Delete|||Print|Reprint|Void|Restrict "
                         "ChangeNo|TotalCost|Approve|Print2|Print3|Print4|Print5|Post/Unpost|Preview",
        .form = fReturnMaterialtoWH,
        .approval = materialReturnApproval(),
        .reportID = "8000601",
        .furtherReportIDs = {"8000602", "8000603", "8000604", "8000605"},
        .reportTitle = "Return Material to Warehouse",
        .moreBoundFields = {movement.XRPeriod, movement.Printed, movement.Void_},
        .references = {{"Manual Ref", movement.TrManualRef, {}, 14}},
        .sortChoices = materialMovementSortChoices(),
        .captions = {.approve = "Approve", .changeNo = "Change No."},
    });
}

} // namespace qarvo
