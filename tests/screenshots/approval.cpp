/*
 * Pictures the approval tab, the extra fields and the remark of orders, after switching on the
 * lookups these windows draw on.
 */
#include "screenshots/screenshots.h"
#include "support/demo_kinds.h"

namespace qarvo {
namespace {

TEST_F(Screenshots, ApprovalExtraFieldsAndRemarks)
{
    execute("update DBA.QZSetup set lookup1 = 1, lookup3 = 1, DtlLookup1 = 1, DtlLookup4 = 1");
    shoot("approval-by-groups", formOf(clerk, transferOrders, "PTOG-03-0001").openTab("Approval"));
    shoot("extra-fields-of-a-tool-order", formOf(clerk, toolTransferOrders, "TTO-03-0003").type("Shift", "DAY"));

    // The desk stays in the same conversation, so the later presses carry on from the remark
    // window.
    Desk order = formOf(clerk, transferOrders, "PTO-03-0002").press("Edit");
    shoot("remark", order);
    order.press("Cancel").press("Change").press("Edit Extra Fields").type("Colour", "BLUE");
    shoot("extra-fields-of-an-approved-line", order);
}

} // namespace
} // namespace qarvo
