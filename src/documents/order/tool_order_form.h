#pragma once

#include "documents/order/order_form.h"
#include "platform/records/tools.h"

namespace qarvo {

/// An order for tools, in either direction: both its locations keep lots, a kit can fill it, and with quick entry one
/// order follows another in the same window.
class ToolOrderForm : public OrderForm {
protected:
    ToolOrderForm(OrderWindow& window, const OrderFormKind& kind);

    void applyLock() override;
    /// Before the header is stored with its new kit, which is an empty record if the entry was emptied.
    virtual void noteKit(const MF_ToolKit& /*kit*/) {}

private:
    [[nodiscard]] Outcome setUp() override;
    void afterEvents() override;
    [[nodiscard]] Outcome takeLocation(OrderLocation& end) override;

    Outcome takeKit();
    [[nodiscard]] bool mayChangeKitOf(const PSTransHdr& stored) const;
    [[nodiscard]] bool fillFromKit();
    [[nodiscard]] MF_ToolKit chosenKit() const;

    LastAccepted lastKit_{order_.toolKit()};
};

} // namespace qarvo
