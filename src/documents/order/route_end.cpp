/*
 * Binds one end of a route to its entry and remembers what to return to when an entry is refused:
 * undo() restores the value that last stood, restoreLastGood() the last good location.
 */
#include "documents/order/route_end.h"

namespace qarvo {

RouteEnd::RouteEnd(std::string side, OrderWindow::Location& controls, TextField& location, const TextField& otherEnd)
    : side_(std::move(side)), controls_(controls), location_(location), otherEnd_(otherEnd)
{
    controls.id.bind(location);
}

void RouteEnd::load()
{
    lastGood_.clear();
    if (!location_.empty())
        lastGood_.fetch(location_);
    letStand();
}

void RouteEnd::takeAsGood(const INLocation& location)
{
    lastGood_ = location;
    letStand();
}

void RouteEnd::take(const INLocation& location)
{
    INWarehouse warehouse;
    // The warehouse is read only for a stored, unblocked location. One that fails a test stays in
    // the field, but lastGood_ keeps its predecessor and letStand() shows no name.
    if (location.isStored() && !location.isBlocked() && warehouse.fetch(location.WarehouseID) &&
        !warehouse.showsUnitPrices())
        lastGood_ = location;
    letStand();
}

void RouteEnd::clear()
{
    location_.clear();
    letStand();
}

void RouteEnd::undo()
{
    standing_.restore();
}

void RouteEnd::restoreLastGood()
{
    location_ = lastGood_.LocationID;
    // The other end may have been given that location in the meantime.
    if (equalsOtherEnd())
        undo();
    letStand();
}

void RouteEnd::letStand()
{
    standing_.remember();
    controls_.name.set(location_ == lastGood_.LocationID ? lastGood_.Description.value() : "");
}

} // namespace qarvo
