// The key fields of a movement's header: its order or production order, its locations and its project.
// None of them changes once there are lines.
#include "documents/movement/movement_form.h"

#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/siblings/pickers.h"

namespace qarvo {

// Only the store's end of the route gets a handler and a lookup, as the location on the floor
// always comes from an order. The constructor calls this after store_ has been bound.
void MovementForm::attendKeyFields()
{
    MovementWindow& w = window_;
    w.order.entry.setCaption(kind_.texts.orderPrompt);
    w.order.entry.bind(header_.fulfilledOrder());
    w.productionOrder.entry.bind(header_.productionOrder());
    w.project.entry.bind(header_.ProjectID);

    onAccepted(w.order.entry, &MovementForm::takeOrder);
    onAccepted(w.order.lookup, [this] {
        // A picked order goes through takeOrder just like a typed one.
        if (pickOrder())
            press(window_.order.entry);
    });
    onAccepted(w.productionOrder.entry, &MovementForm::takeProductionOrder);
    addLookup(w.productionOrder.lookup, buffer<MF_OrderHdr>().TrNo, selectProductionOrder);
    onAccepted(store_.controls().entry, &MovementForm::takeStoreLocation);
    addLookup(store_.controls().lookup, buffer<INLocation>().LocationID,
              [] { selectMfLocationTrf(LocationChoice::both); });
    onAccepted(w.project.entry, &MovementForm::takeProject);
    addLookup(w.project.lookup, buffer<QZProjects>().ProjectID, selectMfProject);
    // A complete header whose number was refused is stored once another is typed.
    onAccepted(w.number, [this] { return wasComplete_ ? Outcome::proceed : storeIfComplete(); });
}

// Makes the loaded values the last accepted ones. Otherwise the first pass through an untouched
// field would look like a change, and be refused in a document with lines.
void MovementForm::loadKeyFields()
{
    lastOrder_.remember();
    lastProductionOrder_.remember();
    from_.take(from_.id());
    to_.take(to_.id());
    lastProject_.remember();
    showProject();
    productionOrderChanged();
}

// Date, type and rate period

Outcome MovementForm::checkDate()
{
    if (header_.fulfilledOrder().empty())
        return Outcome::proceed;
    PSTransHdr order;
    if (order.fetchByNumber(header_.fulfilledOrder()).failed())
        return Outcome::stop;
    // The order's own day is still allowed: for an order of the 10th, a movement on the 9th is
    // refused and one on the 10th passes. An order of another kind isn't compared at all.
    if (isOfOurKind(order) && order.TrDate.value() > header_.TrDate)
        return refuse(kind_.texts.dateBeforeOrder + order.TrDate.value().text() + ")", MessageIcon::exclamation);
    return Outcome::proceed;
}

void MovementForm::dateAccepted()
{
    header_.DueDate1 = header_.TrDate;
    header_.DueDate2 = header_.TrDate;
    // A new date within the present rate period keeps its rate. Without a type there is nothing to
    // resolve yet; typeAccepted does it later.
    if (hasType() && !ratePeriod_.holdsTheDate())
        resolveRatePeriod();
}

// A type of the other mode drops the source that no longer applies and closes the lines until a
// new one is accepted. The rate is resolved before resumeIfComplete, which does nothing without
// one.
void MovementForm::typeAccepted()
{
    showMode();
    if (fulfilsOrder() && !header_.productionOrder().empty()) {
        header_.productionOrder().clear();
        // Were the old number still remembered, typing it again later would not count as a change,
        // and the order would not be followed.
        lastProductionOrder_.forget();
        productionOrderChanged();
        admitLines(false);
    } else if (!fulfilsOrder() && !header_.fulfilledOrder().empty()) {
        header_.fulfilledOrder().clear();
        lastOrder_.forget();
        admitLines(false);
    }
    if (!header_.TrDate.isEmpty() && !hasLines()) {
        resolveRatePeriod();
        resumeIfComplete();
    }
}

void MovementForm::ratePeriodAccepted()
{
    // afterEvents passes this on to the key fields by way of keysAreOpen.
    keysAreFrozen_ = linesAreFrozen();
    resumeIfComplete();
}

// The order

bool MovementForm::pickOrder()
{
    return lookUp(header_.fulfilledOrder(), buffer<PSTransHdr>().TrNo,
                  [this] { kind_.goods.orderPicker(kind_.codes.ps(), header_.TrDate); });
}

// All three must match. checkDate passes over an order that fails here, whereas takeOrder refuses
// it.
bool MovementForm::isOfOurKind(const PSTransHdr& order) const
{
    return order.OrderToSiteID == manufacturing && order.PS_ == kind_.codes.ps() &&
           order.InvDiscChanged == kind_.codes.invDiscChanged();
}

Outcome MovementForm::takeOrder()
{
    if (!lastOrder_.differs())
        return lastOrder_.isEmpty() ? orderIsMissing() : Outcome::proceed;
    if (hasLines()) {
        // Restored before the message, so that the field already shows the order that stays.
        lastOrder_.restore();
        return refuse(kind_.texts.orderIsFixed, MessageIcon::error);
    }
    PSTransHdr order;
    // An order that can't be read, isn't approved or is of another kind is treated alike: the last
    // accepted one comes back.
    if (!order.fetchByNumber(header_.fulfilledOrder()) || !order.isApproved() || !isOfOurKind(order)) {
        lastOrder_.restore();
        if (lastOrder_.isEmpty())
            return orderIsMissing();
        // The order that stays has no lines here any more, and gives them again.
        storeIfComplete();
        // Stops even if the old order was stored again, because the typed one was not accepted.
        return Outcome::stop;
    }
    if (order.TrDate.value() > header_.TrDate) {
        // Following an empty order clears the number, both locations and the manual reference in
        // one go, and remembers the empty number as accepted.
        followOrder({});
        admitLines(false);
        return Outcome::stop;
    }
    followOrder(order);
    return storeIfComplete();
}

// An order gives both ends of the route, so the store's location is replaced too, whatever was
// typed there.
void MovementForm::followOrder(const PSTransHdr& order)
{
    header_.fulfilledOrder() = order.TrNo;
    lastOrder_.remember();
    from_.take(order.IntransitLocID);
    to_.take(order.DestinationLocID);
    header_.TrManualRef = order.TrManualRef;
}

// The production order

Outcome MovementForm::takeProductionOrder()
{
    if (!lastProductionOrder_.differs()) {
        productionOrderKept();
        return Outcome::proceed;
    }
    if (hasLines()) {
        lastProductionOrder_.restore();
        return refuse("Production Order No cannot be changed", MessageIcon::error);
    }
    MF_OrderHdr order;
    if (!order.fetchByNumber(header_.productionOrder()) || !kind_.goods.mayMoveFor(order)) {
        lastProductionOrder_.restore();
        productionOrderKept();
        return Outcome::stop;
    }
    // Must come before the check below, which compares the store's location with the floor's new
    // one.
    followProductionOrder(order);
    // A location that was typed before the order may turn out to be the order's own.
    if (store_.id() == floor_.id() && checkStoreLocation() == Outcome::stop) {
        store_.take({});
        admitLines(false);
    }
    // If the store's location has just been cleared, the header is incomplete and this proceeds
    // without writing.
    return storeIfComplete();
}

void MovementForm::followProductionOrder(const MF_OrderHdr& order)
{
    lastProductionOrder_.remember();
    floor_.take(order.LocationID);
    // The order's references move down one place: its TrManualRef becomes TrManualRef2 here, and
    // its TrManualRef2 the other reference. The movement's own TrManualRef is left alone.
    header_.TrManualRef2 = order.TrManualRef;
    header_.otherReference2() = order.TrManualRef2;
    if (type_.usesProjects()) {
        header_.ProjectID = order.ProjectID;
        // A project that can't be found gives way to the last accepted one, but an order without a
        // project empties the field.
        if (!header_.ProjectID.empty() && !showProject())
            lastProject_.restore();
        lastProject_.remember();
        // Shown again because the failed look-up above has already overwritten the name.
        showProject();
    }
    productionOrderChanged();
}

// The location at the store's end

Outcome MovementForm::takeStoreLocation()
{
    if (!store_.wasRetyped())
        return Outcome::proceed;
    // With lines present the location isn't even looked up; the refusal alone decides.
    const Outcome outcome =
        hasLines() ? refuse(kind_.texts.locationIsFixed, MessageIcon::exclamation) : checkStoreLocation();
    if (outcome == Outcome::stop) {
        store_.restore();
        focus(store_.controls().entry);
        return Outcome::stop;
    }
    store_.take(store_.id());
    return storeIfComplete();
}

Outcome MovementForm::checkStoreLocation() const
{
    INLocation location;
    if (!location.fetch(store_.id()) || location.isBlocked())
        return Outcome::stop;
    // The first check that stops ends the loop, so their order decides which one the user hears
    // from. Each is given floor_, which the production order must have set by then.
    for (const LocationCheck& check : kind_.locationChecks)
        if (check(location, floor_) == Outcome::stop)
            return Outcome::stop;
    return Outcome::proceed;
}

// The project

Outcome MovementForm::takeProject()
{
    if (!lastProject_.differs())
        return Outcome::proceed;
    if (hasLines()) {
        lastProject_.restore();
        focus(window_.project.entry);
        return refuse("Cannot change Project ID. This transaction has detail(s)", MessageIcon::exclamation);
    }
    if (!showProject()) {
        lastProject_.restore();
        return Outcome::stop;
    }
    lastProject_.remember();
    return Outcome::proceed;
}

Found MovementForm::showProject()
{
    QZProjects project;
    const Found found = project.fetch(header_.ProjectID);
    window_.project.name.set(project.Description);
    return found;
}

} // namespace qarvo
