/*
 * Pictures the forms of material and tool movements, opened by fetching a header into its buffer
 * and calling the form as a list would. One new transfer is pictured both empty and after an order
 * is entered.
 */
#include "movements/movement_forms.h"
#include "screenshots/screenshots.h"

namespace qarvo {
namespace {

TEST_F(Screenshots, MovementForms)
{
    const auto open = [&](const DemoMovements& kind, const std::string& number) {
        // Number and form are captured by value, because the procedure runs on in its own thread
        // after this call has returned.
        return clerk.open([number, form = kind.form] {
            buffer<INTransHdr>().fetchByNumber(number);
            call(Request::change, [form] { form(0); });
        });
    };
    Desk transfer = open(materialTransfers, materialTransfers.unapproved);
    shootTabs("material-transfer-form", transfer);

    Desk fresh = clerk.open([] { call(Request::insert, [] { fTransferMaterialtoProd(0); }); });
    shoot("material-transfer-form-new", fresh);
    fresh.choose("Transaction Type", materialTransfers.orderType).type("Transfer Order No", materialTransfers.order);
    shoot("material-transfer-form-from-order", fresh);

    Desk materials = open(materialReturns, materialReturns.unapproved);
    shoot("material-return-form", materials);
    Desk toolsOut = open(toolTransfers, "TTP-03-0001");
    shoot("tool-transfer-form", toolsOut);
    Desk toolsBack = open(toolReturns, "TR-03-0001");
    shoot("tool-return-form", toolsBack);
}

} // namespace
} // namespace qarvo
