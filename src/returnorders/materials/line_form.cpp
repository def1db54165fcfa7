#include "documents/order/order_line_form.h"
#include "returnorders/materials/material_return_order.h"

namespace qarvo {
namespace {

class ReturnOrderLineForm final : public OrderLineForm {
public:
    ReturnOrderLineForm()
        : OrderLineForm({.procedure = "FReturnOrderDtl",
                         .name = "Production Return Order",
                         .accessKeyList = "Access|Extra Field|UnitID|Additional Remarks"
                                          "|Insert Remarks|Change Remarks|Delete Remarks"})
    {
    }

private:
    Outcome takeItem() override
    {
        if (line_.ItemID == item_.ItemID)
            return Outcome::proceed;
        INItem entered;
        if (!entered.fetch(line_.ItemID) || !suitsLineType(entered))
            return refuseItem(item_.ItemID);
        if (entered.isTrailer())
            line_.QT = 1;
        acceptItem(entered);
        showUserDescription();
        return Outcome::proceed;
    }
};

} // namespace

void fReturnOrderDtl(short, short, short, short, int)
{
    ReturnOrderLineForm().run();
}

} // namespace qarvo
