/*
 * Pictures the line forms of orders and the batch window that creates them. Lines are opened for
 * insert, change and view, as each state draws the form differently.
 */
#include "orders/order_lines.h"
#include "orders/batch_window.h"
#include "screenshots/screenshots.h"

namespace qarvo {
namespace {

TEST_F(Screenshots, OrderLines)
{
    auto planned = openOrderLine(clerk, "PTO-03-0005", Request::insert);
    planned.type("Prod. Order No", "MO-1001").tick("Use Item from planning").type("Operation No", "10");
    shoot("transfer-order-line", planned.type("Item ID", "NUT").type("Qty", "10").choose("Unit ID", "BOX"));
    shoot("transfer-order-line-approved", openOrderLine(clerk, "PTO-03-0002", Request::change));
    shoot("tool-transfer-order-line", openOrderLine(clerk, "TTO-03-0003", Request::change));
    shoot("tool-return-order-line", openOrderLine(clerk, "TRO-03-0003", Request::view));

    // These settings are made after the pictures above, which therefore show the form without
    // them. The dollar quotes let the expression contain single quotes without doubling them.
    execute("update DBA.QZSetup set DtlLookup1 = 1; call DBA.SetConfig('IN_UserDefinedLabel', 'Stock Label:');"
            "call DBA.SetConfig('IN_UserDefinedDesc', $$INI26:ItemID & ', kept in ' & INI26:Inventory_Unit$$)");
    auto timber = openOrderLine(clerk, "PRO-03-0003", Request::insert);
    timber.type("Item ID", "TIMBER").type("Qty", "3").type("Length", "2").type("Width", "0.7").type("Height", "0.04");
    shootTabs("return-order-line", timber.type("Colour", "GREY"));
}

TEST_F(Screenshots, BatchCreation)
{
    auto window = openFilledBatch(clerk);
    shoot("batch-selection", window);
    // The two rows are opened one after the other in the window that Process leads to, and the
    // picture shows the result of both.
    shoot("batch-materials", window.press("Process").openRow("Item ID", "BOLT").openRow("Item ID", "STEEL"));
}

} // namespace
} // namespace qarvo
