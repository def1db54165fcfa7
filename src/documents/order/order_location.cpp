/*
 * Keeps two fallbacks for one end of an order: standing_, the value last let stand, and lastGood_,
 * the last location taken as good. New values end in letStand(), which moves standing_ along and
 * shows a name only if the field matches lastGood_.
 */
#include "documents/order/order_location.h"

namespace qarvo {

OrderLocation::OrderLocation(std::string side, ReferenceControls& controls, TextField& location,
                             const TextField& otherEnd)
    : side_(std::move(side)), controls_(controls), location_(location), otherEnd_(otherEnd)
{
    controls.entry.bind(location);
}

void OrderLocation::load()
{
    lastGood_.clear();
    if (!location_.empty())
        lastGood_.fetch(location_);
    letStand();
}

void OrderLocation::takeAsGood(const INLocation& location)
{
    lastGood_ = location;
    letStand();
}

void OrderLocation::take(const INLocation& location)
{
    INWarehouse warehouse;
    if (location.isStored() && !location.isBlocked() && warehouse.fetch(location.WarehouseID) &&
        !warehouse.showsUnitPrices())
        lastGood_ = location;
    letStand();
}

void OrderLocation::clear()
{
    location_.clear();
    letStand();
}

void OrderLocation::undo()
{
    standing_.restore();
}

void OrderLocation::restoreLastGood()
{
    // Suppose A was good and a blocked B was let stand. Refusing C here gives A, or B if the other
    // end now holds A.
    location_ = lastGood_.LocationID;
    // The other end may have been given that location in the meantime.
    if (equalsOtherEnd())
        undo();
    letStand();
}

void OrderLocation::letStand()
{
    standing_.remember();
    controls_.name.set(location_ == lastGood_.LocationID ? lastGood_.Description.value() : "");
}

} // namespace qarvo
