/*
 * Pictures the order forms, three of them on existing orders and one on a new tool transfer order.
 */
#include "screenshots/screenshots.h"
#include "support/demo_kinds.h"

namespace qarvo {

TEST_F(Screenshots, OrderForms)
{
    shootTabs("material-transfer-order-form", formOf(clerk, transferOrders, "PTO-03-0002"));
    shoot("material-return-order-form", formOf(clerk, returnOrders, "PRO-03-0003"));
    shootTabs("tool-return-order-form", formOf(clerk, toolReturnOrders, "TRO-03-0003"));

    Desk form = clerk.open([] { call(Request::insert, fTransferOrderTools); });
    // Names are compared exactly, so the two spaces in the second label have to stay.
    form.type("From Location ID", "TOOLCRIB").type("To Location  ID", "CELL1").type("Tool Kit ID", "KIT-CUT");
    shoot("tool-transfer-order-form", form);
}

} // namespace qarvo
