/*
 * Opens the list of material transfers to production by describing it to the shared material
 * movement list. The form and its approval rules are the ones used elsewhere for this document,
 * and the sort choices come from a common function instead of being spelt out here.
 */
#include "documents/movement/movement_list.h"
#include "platform/classes/session.h"
#include "transfers/materials/approval.h"
#include "transfers/materials/material_transfer.h"

namespace qarvo {

void tTransferMaterialtoProd()
{
    // A reference, so that the bound fields and reference columns name the buffer's own fields.
    const auto& movement = buffer<INTransHdr>();
    runMaterialMovementList({
        .procedure = "TTransferMaterialtoProd",
        .title = "Transfer Material to Production Floor",
        .direction = Direction::toProduction,
        .accessKeyList = "Access|Insert|Change|Delete|Print|Reprint||Void|Restrict "
                         "ChangeNo|TotalCost||Approve|Print2|Print3|Print4|Print5|Post/Unpost|Preview",
        .transCode = transCode::movement,
        .form = fTransferMaterialtoProd,
        .approval = materialTransferApproval(),
        .reportID = "8000401",
        .furtherReportIDs = {"8000402", "8000403", "8000404", "8000405"},
        .reportTitle = "Transfer Material to Production",
        .moreBoundFields = {movement.XRPeriod, movement.Printed, movement.Void_},
        .references = {{"PTO No", movement.InvoiceNo, {}, 13}, {"Manual Ref.", movement.TrManualRef, {}, 14}},
        .sortChoices = materialMovementSortChoices(),
        .captions = {.changeNo = "&Change No"},
    });
}

} // namespace qarvo
