/*
 * Keeps the inventory and secondary quantities of an order line in step with its unit, dimensions
 * and item. An entry in one of these fields leads to recalculate(), while a typed secondary
 * quantity sets keepsSecondary_, which settle() respects before saving.
 */
#include "documents/order/order_quantities.h"

#include "documents/quantities.h"

namespace qarvo {

OrderQuantities::OrderQuantities(WindowManager& form, QuantityControls& controls, PSTransDtl& line, const INItem& item)
    : controls_(controls), line_(line), item_(item), units_(form, controls.unit, [this] { return unitsOf(item_); })
{
    bindQuantities(controls, line);
    for (Entry<Decimal>* factor : {&controls.entered, &controls.length, &controls.width, &controls.height})
        form.onAccepted(*factor, [this] { return recalculate(); });
    form.onAccepted(controls.unit, [this] { return takeUnit(); });
    form.onAccepted(controls.secondary, [this] { takeSecondary(); });
}

void OrderQuantities::show()
{
    showUnits(controls_, item_);
    controls_.secondary.enable(canTypeSecondary());
    acceptedUnit_ = line_.UnitID;
    // A stored secondary quantity may well have been typed.
    keepsSecondary_ = line_.isStored() && canTypeSecondary();
}

void OrderQuantities::followItem()
{
    line_.UnitID = countingUnit(item_);
    // deriveSecondary() may leave Qty2 as it is, so the old item's figure is cleared first.
    line_.Qty2 = 0;
    show();
    recalculate();
}

Outcome OrderQuantities::settle()
{
    if (!keepsSecondary_)
        return recalculate();
    // A typed secondary quantity is not derived again. If it is in the inventory unit,
    // takeSecondary() has copied it to Qty.
    return secondaryIsInventory() || deriveInventoryQuantity(line_, item_) ? Outcome::proceed : Outcome::stop;
}

Outcome OrderQuantities::recalculate()
{
    keepsSecondary_ = false;
    controls_.secondary.enable(canTypeSecondary());
    return deriveInventoryQuantity(line_, item_) && deriveSecondary() ? Outcome::proceed : Outcome::stop;
}

Outcome OrderQuantities::takeUnit()
{
    if (line_.UnitID == acceptedUnit_)
        return Outcome::proceed;
    // A unit that was refused is tried again when it is chosen again.
    const Outcome outcome = recalculate();
    // Remembered only on success, so a refused unit still differs from acceptedUnit_.
    if (outcome == Outcome::proceed)
        acceptedUnit_ = line_.UnitID;
    return outcome;
}

void OrderQuantities::takeSecondary()
{
    keepsSecondary_ = true;
    if (secondaryIsInventory())
        line_.Qty = line_.Qty2;
}

bool OrderQuantities::deriveSecondary()
{
    const std::optional<Decimal> quantity = secondaryIsInventory() ? line_.Qty : secondaryQuantity(line_, item_);
    // A third unit that does not convert, such as the weight of pieces, is left to what the user types.
    const bool isThirdUnit = !item_.Unit2.empty() && item_.Unit2 != line_.UnitID && !secondaryIsInventory();
    // For a third unit, a derived 0 leaves a typed 30 in place, while a derived 24 replaces it.
    if (quantity && !(isThirdUnit && quantity->isZero()))
        line_.Qty2 = *quantity;
    return quantity.has_value();
}

bool OrderQuantities::canTypeSecondary() const
{
    if (!controls_.secondary.isShown() || item_.Unit2.empty() || item_.Unit2 == line_.UnitID)
        return false;
    // Typing in the inventory unit would overwrite Qty, so it takes an item with LotKind 0 and a
    // line without Qty2LockRef.
    return !secondaryIsInventory() || (item_.LotKind == 0 && line_.Qty2LockRef == 0);
}

} // namespace qarvo
