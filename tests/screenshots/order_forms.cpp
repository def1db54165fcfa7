#include "orders/order_desk.h"
#include "screenshots/screenshots.h"

namespace qarvo {

TEST_F(Screenshots, OrderForms)
{
    const auto open = [this](const DemoOrders& kind, const std::string& number) {
        return clerk.open([=] {
            buffer<PSTransHdr>().fetchByNumber(number);
            call(Request::change, kind.form);
        });
    };
    shootTabs("material-transfer-order-form", open(transferOrders, "PTO-03-0002"));
    shoot("material-return-order-form", open(returnOrders, returnOrders.unapproved()));
    shootTabs("tool-return-order-form", open(toolReturnOrders, toolReturnOrders.unapproved()));

    Desk form = clerk.open([] { call(Request::insert, fTransferOrderTools); });
    form.type("From Location ID", "TOOLCRIB").type("To Location  ID", "CELL1").type("Tool Kit ID", "KIT-CUT");
    shoot("tool-transfer-order-form", form);
}

} // namespace qarvo
