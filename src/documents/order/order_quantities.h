#pragma once

#include "platform/classes/lookup_drop.h"
#include "platform/records/items.h"
#include "platform/records/orders.h"
#include "windows/quantity_controls.h"

namespace qarvo {

/// The quantities of an order's line form. They follow the quantity, unit and dimensions as these are entered; a
/// secondary quantity that was typed stands until one of them is entered again.
class OrderQuantities {
public:
    /// `item` is the form's accepted item, whatever it is at the time.
    OrderQuantities(WindowManager& form, QuantityControls& controls, PSTransDtl& line, const INItem& item);

    /// For a line as it was read or primed. Nothing is computed.
    void show();
    /// The line has another item now, or none.
    void followItem();
    /// Once more before the line is saved.
    [[nodiscard]] Outcome settle();

private:
    Outcome recalculate();
    Outcome takeUnit();
    void takeSecondary();
    [[nodiscard]] bool deriveSecondary();
    [[nodiscard]] bool canTypeSecondary() const;
    [[nodiscard]] bool secondaryIsInventory() const { return item_.Unit2 == item_.Inventory_Unit; }

    QuantityControls& controls_;
    PSTransDtl& line_;
    const INItem& item_;
    LookupDrop units_;
    std::string acceptedUnit_;
    bool keepsSecondary_ = false;
};

} // namespace qarvo
