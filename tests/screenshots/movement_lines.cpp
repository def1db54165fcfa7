/*
 * Pictures the line forms of transfers and returns, with their lots and tool pickers. Each form is
 * opened through openLine, which loads header, line and globals before the form runs. The demo
 * data is used as it is, except for one return that is inserted for the picture of a received lot.
 */
#include "common/globals.h"
#include "platform/records/movements.h"
#include "returns/materials/material_return.h"
#include "returns/tools/tool_return.h"
#include "screenshots/screenshots.h"
#include "transfers/materials/material_transfer.h"
#include "transfers/tools/tool_transfer.h"

namespace qarvo {
namespace {

/// The form of a movement's first line, or of a new one.
Desk openLine(Clerk& clerk, void (*form)(), const std::string& number, Request request = Request::change)
{
    return clerk.open([=] {
        buffer<INTransHdr>().fetchByNumber(number);
        buffer<INTransDtl>().fetch("PLANT1", buffer<INTransHdr>().Sys, 1);
        // The order number comes from the header, so this has to follow the fetch above.
        globals() = {.orderNo = buffer<INTransHdr>().OrderNo, .trfFromOperNo = 10, .trfToOperNo = 20};
        call(request, form);
    });
}

TEST_F(Screenshots, MaterialLineForms)
{
    Desk desk = openLine(clerk, fTransferMaterialtoProdDtl, "MT-03-0001");
    shoot("material-transfer-line-of-order", desk);
    desk = openLine(clerk, fTransferMaterialtoProdDtl, "MTP-03-0004");
    shoot("material-transfer-line-with-lots", desk);
    desk = openLine(clerk, fTransferMaterialtoProdDtl, "MTP-03-0002", Request::insert);
    desk.type("Operation No", "20").type("Item ID", "TIMBER");
    shootTabs("material-transfer-line", desk);

    desk = openLine(clerk, fReturnMaterialtoWHDtl, "MRP-03-0002");
    shoot("material-return-line", desk);
    shoot("lot-taken", desk.press("Edit"));
    // The desk still shows the lot window opened by the press before, so the lookup belongs to
    // that window.
    shoot("lot-picker", desk.lookUp("Lot ID"));

    // Only a header is inserted, since its first line is what the form below is about to add. It
    // must exist before openLine fetches it by number.
    execute("insert into DBA.INTransHdr (SiteID, EntityID, PeriodID, TrType, TrNo, Mf, MfRet, OrderNo, LocationID, "
            "LocationID2) values ('PLANT1', 'MFG', 3, 'MRP', 'MRP-PAINT', 1, 1, 'MO-1002', 'LINE1', 'WHLOT')");
    desk = openLine(clerk, fReturnMaterialtoWHDtl, "MRP-PAINT", Request::insert);
    shoot("lot-received", desk.type("Item ID", "PAINT").press("ADD").type("Lot ID", "P-3"));
}

TEST_F(Screenshots, ToolLineForms)
{
    Desk desk = openLine(clerk, fReturnToolsDtl, "TRP-03-0002");
    shoot("tool-return-line", desk);
    desk = openLine(clerk, fTransferToolsDtl, "TTP-03-0002");
    shoot("tool-transfer-line", desk);
    desk = openLine(clerk, fTransferToolsDtl, "TTP-03-0002", Request::insert).type("Operation No", "10");
    shoot("tool-unit-picker", desk.lookUp("Tool No"));
    // The picker of the previous picture is still on top and controls are sought in the top
    // window, so it is left before the box is ticked.
    shoot("planned-tool-picker", desk.press("Exit").tick("Use item from planning").lookUp("Tool No"));
}

} // namespace
} // namespace qarvo
