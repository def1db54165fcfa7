/*
 * Handles one end of a movement's route on the form and supplies the tests a newly typed location
 * must pass. Each test receives the typed location and the opposite end, and answers with proceed
 * or stop. Two are built around a refusal text; the other two compare the location's warehouse
 * with the user's range.
 */
#include "documents/movement/route.h"

#include "common/user_ranges.h"
#include "platform/classes/messages.h"

namespace qarvo {

RouteEnd::RouteEnd(TextField& id, ReferenceControls& controls) : id_(id), controls_(controls)
{
    controls.entry.bind(id);
    controls.line.disable();
}

void RouteEnd::take(const std::string& locationID)
{
    // A blank record leaves the name empty when the ID is empty or unknown.
    INLocation location;
    if (!locationID.empty())
        location.fetch(locationID);
    id_ = locationID;
    // Must follow the assignment, because it is the field's current value that is remembered.
    lastAccepted_.remember();
    controls_.name.set(location.Description);
}

bool RouteEnd::showsUnitPrices() const
{
    INLocation location;
    INWarehouse warehouse;
    return !id_.empty() && location.fetch(id_) && warehouse.fetch(location.WarehouseID) && warehouse.showsUnitPrices();
}

LocationCheck keepsLots(std::string refusal)
{
    return [refusal = std::move(refusal)](const INLocation& typed, const RouteEnd& /*otherEnd*/) {
        return typed.tracksLots() ? Outcome::proceed : refuse(refusal, MessageIcon::exclamation);
    };
}

LocationCheck isNotTheOtherEnd(std::string refusal)
{
    return [refusal = std::move(refusal)](const INLocation& typed, const RouteEnd& otherEnd) {
        return typed.LocationID == otherEnd.id() ? refuse(refusal, MessageIcon::error) : Outcome::proceed;
    };
}

Outcome isInUsersWarehouse(const INLocation& typed, const RouteEnd& /*otherEnd*/)
{
    INWarehouse warehouse;
    return warehouse.fetch(typed.WarehouseID) && isInUsersRange(warehouse) ? Outcome::proceed : Outcome::stop;
}

Outcome isInNoForeignWarehouse(const INLocation& typed, const RouteEnd& /*otherEnd*/)
{
    INWarehouse warehouse;
    const Found found = warehouse.fetch(typed.WarehouseID);
    // A failed query is neither found nor missing, so it stops the entry instead of passing as a
    // location without a warehouse.
    return found.missing() || (found && isInUsersRange(warehouse)) ? Outcome::proceed : Outcome::stop;
}

} // namespace qarvo
