#include "movements/movement_forms.h"
#include "screenshots/screenshots.h"

namespace qarvo {
namespace {

TEST_F(Screenshots, MovementForms)
{
    const auto open = [&](const MovementKind& kind, const std::string& number) {
        return clerk.open([number, form = kind.form] {
            buffer<INTransHdr>().fetchByNumber(number);
            call(Request::change, [form] { form(0); });
        });
    };
    Desk transfer = open(materialTransfer, materialTransfer.unapproved);
    shootTabs("material-transfer-form", transfer);

    Desk fresh = clerk.open([] { call(Request::insert, [] { fTransferMaterialtoProd(0); }); });
    shoot("material-transfer-form-new", fresh);
    fresh.choose("Transaction Type", materialTransfer.orderType).type("Transfer Order No", materialTransfer.order);
    shoot("material-transfer-form-from-order", fresh);

    Desk materials = open(materialReturn, materialReturn.unapproved);
    shoot("material-return-form", materials);
    Desk toolsOut = open(toolTransfer, "TTP-03-0001");
    shoot("tool-transfer-form", toolsOut);
    Desk toolsBack = open(toolReturn, "TR-03-0001");
    shoot("tool-return-form", toolsBack);
}

} // namespace
} // namespace qarvo
