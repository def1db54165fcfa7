#include "documents/order/delivery_schedule.h"
#include "documents/order/tool_order_form.h"
#include "platform/classes/messages.h"
#include "returnorders/tools/approval.h"
#include "returnorders/tools/tool_return_order.h"

namespace qarvo {
namespace {

OrderFormKind kind()
{
    return {.procedure = "FReturnOrderTools",
            .title = "Production Return Order Tools",
            .codes = {Direction::toWarehouse, Goods::tools},
            .approval = toolReturnOrderApproval(),
            .lineForm = fReturnOrderToolsDtl,
            .movementsCaption = "&Returned",
            .fromChoice = LocationChoice::both,
            .toChoice = LocationChoice::both};
}

/// The only order that says how and when it is to be delivered.
class ToolReturnOrderForm final : public ToolOrderForm {
public:
    explicit ToolReturnOrderForm(OrderWindow& window) : ToolOrderForm(window, kind())
    {
        window.deliveryTab.show(true, Reason::setUp);
        window.deliveryMethod.bind(order_.DlvMtdID);
        window.expectedDelivery.bind(order_.Expected_Dlv);
        window.expectedArrival.bind(order_.Expected_Arv);

        onAccepted(window.deliveryMethod, &ToolReturnOrderForm::takeDeliveryMethod);
        addLookup(window.lookUpDeliveryMethod, buffer<QZDeliveryMtd>().DlvMtdID, tQzDeliveryMtd);
        onAccepted(window.expectedDelivery, &ToolReturnOrderForm::takeExpectedDelivery);
        onAccepted(window.expectedArrival, &ToolReturnOrderForm::takeExpectedArrival);
    }

private:
    // Here a period that is not open stops the entry of lines too.
    void applyLock() override
    {
        ToolOrderForm::applyLock();
        OrderWindow& w = window_;
        enable({w.insertLine, w.deleteLine, w.kit, w.lookUpKit, w.deliveryMethod, w.lookUpDeliveryMethod,
                w.expectedDelivery, w.expectedArrival},
               !isLocked(), Reason::lock);
    }

    void takeDeliveryMethod()
    {
        if (QZDeliveryMtd method; !method.fetch(order_.DlvMtdID)) {
            order_.DlvMtdID.clear();
            focus(window_.deliveryMethod);
        }
    }

    void takeExpectedDelivery()
    {
        const auto schedule = deliveryScheduleOf(order_);
        if (!schedule) {
            order_.Expected_Dlv.set(order_.storedValue(order_.Expected_Dlv));
        } else if (order_.Expected_Dlv < schedule->latest) {
            warn("Expected Delivery Date must be greater than or equal with maximum Expected Delivery Date Schedule (" +
                     schedule->latest.text() + ")",
                 MessageIcon::exclamation);
            order_.Expected_Dlv = schedule->latest;
            focus(window_.expectedDelivery);
        }
        if (arrivesBeforeDelivery())
            order_.Expected_Arv = order_.Expected_Dlv;
    }

    void takeExpectedArrival()
    {
        if (!arrivesBeforeDelivery())
            return;
        warn("Arrival Date must be greater than or equal with Expected Delivery Date", MessageIcon::exclamation);
        order_.Expected_Arv = order_.Expected_Dlv;
        focus(window_.expectedArrival);
    }

    [[nodiscard]] bool arrivesBeforeDelivery() const { return order_.Expected_Arv.value() < order_.Expected_Dlv; }
};

} // namespace

void fReturnOrderTools()
{
    OrderWindow window;
    ToolReturnOrderForm(window).run();
}

} // namespace qarvo
