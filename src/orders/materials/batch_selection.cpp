/*
 * Fills and checks the fields that decide which planned materials are offered and what the created
 * orders carry in their headers. Each field has a handler that runs when its value is accepted,
 * and a refused value is cleared or put back while the focus stays where the user must act.
 * Choosing a type also brings its exchange rate and, unless configured otherwise, its entity. The
 * rate period doubles as the sign that the type is usable, because processing is blocked while a
 * type stands without one. The window asks requireValues() for gaps before it processes.
 */
#include "orders/materials/batch_selection.h"

#include "common/document_kind.h"
#include "documents/type_choices.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/records/company.h"
#include "platform/records/locations.h"
#include "platform/records/production.h"
#include "platform/records/transaction_types.h"
#include "platform/siblings/settings.h"

namespace qarvo {
namespace {

/// A batch shows its rate against this currency, whichever the company's second one is.
constexpr std::string_view secondCurrency = "IDR";

/// Nobody is there to type the numbers of a batch's orders.
Sql selfNumberingOrderTypes()
{
    return typesForNewDocument(transCode::order, {"QZT.Numbering <> 1"});
}

// Limited to the types that the current login is listed for, so two users may see different
// choices.
Sql productionOrderTypes()
{
    return {"select TrType from DBA.MF_TrType join DBA.MF_TrTypeUsers using (TrType)"
            " where Transcode in (1, 2) and LoginID = $1 order by TrType",
            {host().currentLogin}};
}

bool isOneOf(LocationChoice choice, const INLocation& location)
{
    return choice == LocationChoice::production ? location.isInProduction() : location.suppliesProduction();
}

} // namespace

BatchSelection::BatchSelection(WindowManager& manager, BatchWindow& window)
    : manager_(manager), window_(window), types_(manager, window.type, selfNumberingOrderTypes),
      firstTypes_(manager, window.firstType, productionOrderTypes),
      lastTypes_(manager, window.lastType, productionOrderTypes)
{
    manager.addItem(*this);
    manager.onAccepted(window.date, [this] { return takeDate(); });
    manager.onAccepted(window.type, [this] { return takeType(); });
    for (LookupButton* button : {&window.lookUpFirstWorkCentre, &window.lookUpLastWorkCentre})
        manager.addLookup(*button, buffer<MF_WorkCenter>().WCID, selectMfWorkCenter);
    // The lambda copies the pointer, as the loop variable changes with each round. That lets one
    // handler serve both ends of a range and still know which field was entered.
    for (Entry<std::string>* entry : {&window.firstWorkCentre, &window.lastWorkCentre})
        manager.onAccepted(*entry, [this, entry] { return takeWorkCentre(*entry); });
    for (Entry<Date>* entry : {&window.firstDate, &window.lastDate})
        manager.onAccepted(*entry, [this, entry] { return takeProductionDate(*entry); });
    // Both sides share one handler. The captured pointers lead to members of this object, so it
    // must not be moved and has to live as long as the manager may call them.
    for (Side* side : {&from_, &to_}) {
        manager.addLookup(side->location.lookup, buffer<INLocation>().LocationID,
                          [side] { selectMfLocationTrf(side->choice); });
        manager.onAccepted(side->location.entry, [this, side] { return takeLocation(*side); });
    }
    manager.addLookup(window.lookUpRatePeriod, buffer<QZXRPeriod>().XRPeriod, selectPsQzXrPeriod);
}

void BatchSelection::open()
{
    QZSite site;
    site.fetch(host().currentSiteID);
    window_.site.set(host().currentSiteID);
    window_.siteName.set(site.Description);

    // With the setting on, the entity is the user's current one and stays. Otherwise takeType()
    // replaces it with each chosen type's own.
    entityFollowsType_ = !isConfigured("UseClearEntityOnTRType_");
    if (!entityFollowsType_)
        showEntity(host().currentEntityID);

    window_.date.set(Date::today());
    manager_.press(window_.date);
}

void BatchSelection::afterEvents()
{
    // An empty type leaves the button enabled, so that pressing it can lead the user to the
    // missing field. A type whose rate was not found disables it.
    window_.process.enable(window_.type.isEmpty() || !window_.ratePeriod.isEmpty());
}

Outcome BatchSelection::requireValues()
{
    // The order of this list is the order in which the user is led to the gaps. For instance, with
    // both the type and the last date empty, the type comes first.
    for (ValueControl* field : std::initializer_list<ValueControl*>{
             &window_.date, &window_.type, &window_.firstWorkCentre, &window_.lastWorkCentre, &window_.firstDate,
             &window_.lastDate, &window_.firstType, &window_.lastType, &window_.from.entry, &window_.to.entry}) {
        if (field->isEmpty())
            return manager_.insistOn(*field);
    }
    return Outcome::proceed;
}

Outcome BatchSelection::reject(ValueControl& field)
{
    field.clear();
    manager_.focus(field);
    return Outcome::stop;
}

Outcome BatchSelection::takeDate()
{
    QZPeriod period;
    // If the current period cannot be read, the date is accepted unchecked.
    if (period.fetch(host().currentPeriod) && !period.holds(window_.date.value())) {
        warn(period.dateAdvice(), MessageIcon::exclamation);
        return reject(window_.date);
    }
    // The rate period and its rate stay: they were resolved for the type, and only choosing a type resolves them.
    return Outcome::proceed;
}

Outcome BatchSelection::takeType()
{
    // Comes before any check, so whichever way the type is refused, no rate of the type before
    // remains and processing stays blocked.
    forgetRate();
    QZTrType type;
    const bool hasDate = !window_.date.isEmpty();
    // The rate is looked up for the order date, so without one the type is not even read. It then
    // counts as not stored, and the code below clears it and sends the user to the date.
    if (hasDate)
        type.fetch(window_.type.value());
    if (entityFollowsType_)
        showEntity(type.EntityID);
    if (type.isStored())
        return resolveRate(type.XRType);

    window_.type.clear();
    if (hasDate)
        return Outcome::stop;
    warn("Please fill Order Date field first!", MessageIcon::information);
    return reject(window_.date);
}

Outcome BatchSelection::resolveRate(const std::string& rateType)
{
    // Set up before the queries so that it covers them both. It lets refuseType tell a database
    // failure from a rate that is really missing, and only the latter gets the message about it.
    const sql::Watch watch;
    const auto refuseType = [&](const std::string& reason) {
        manager_.focus(window_.type);
        return watch.failed() ? Outcome::stop : refuse(reason, MessageIcon::information);
    };

    QZXRPeriod period;
    if (!period.fetchHolding(rateType, window_.date.value()))
        return refuseType("There is no appropriate Exchange Rate ID for this type. Please change Transaction Type.");
    QZXRate rate;
    // A stored rate without a value is refused just like a missing one.
    if (!rate.fetch(period.XRPeriod, host().ccy1, secondCurrency) || rate.Rate.isEmpty())
        return refuseType("Commercial Currency Rate for Exchange Rate Period = " + period.XRPeriod.get().asText() +
                          " had not been set");

    // Written only after both lookups have succeeded. As takeType() has emptied the four fields
    // before, they are either all filled or all empty.
    window_.ratePeriod.set(period.XRPeriod);
    window_.rateType.set(rateType);
    window_.currency.set(host().ccy1);
    window_.rate.set(rate.Rate);
    return Outcome::proceed;
}

void BatchSelection::forgetRate()
{
    window_.ratePeriod.clear();
    window_.rateType.clear();
    window_.currency.clear();
    window_.rate.clear();
}

void BatchSelection::showEntity(const std::string& entityID)
{
    QZEntity entity;
    entity.fetch(entityID);
    window_.entity.set(entityID);
    window_.entityName.set(entity.Description);
}

Outcome BatchSelection::takeWorkCentre(Entry<std::string>& entry)
{
    MF_WorkCenter centre;
    return centre.fetch(entry.value()) ? Outcome::proceed : reject(entry);
}

Outcome BatchSelection::takeProductionDate(Entry<Date>& entry)
{
    const Date last = window_.lastDate.value();
    // The range can be judged only once it has an end, so a first date entered before that passes.
    if (last.isEmpty())
        return Outcome::proceed;
    // The field just entered is the one to go, whichever end it is. With a last date of the 10th,
    // entering the 12th as first date clears the first date and keeps the last. Equal dates pass.
    if (window_.firstDate.value() > last) {
        warn("To PR Date must be greater than or equal with From PR Date!", MessageIcon::error);
        return reject(entry);
    }
    // The upper limit is the end of the period after the current one, that day included. It is
    // tested only when the last date is entered, and not at all if that period cannot be read.
    if (QZPeriod next; &entry == &window_.lastDate && next.fetch(host().currentPeriod + 1) && last > next.PeriodEnd) {
        warn("To PR Date must be smaller than or equal " + next.PeriodEnd.value().text() + " .", MessageIcon::error);
        return reject(entry);
    }
    return Outcome::proceed;
}

Outcome BatchSelection::takeLocation(Side& side)
{
    Entry<std::string>& entry = side.location.entry;
    INLocation location;
    // An unknown or unsuitable location gives way to the one accepted before, so the name beside
    // it still fits.
    if (!location.fetch(entry.value()) || !isOneOf(side.choice, location)) {
        side.lastAccepted.restore();
        manager_.focus(entry);
        return Outcome::stop;
    }
    if (entry.value() == side.opposite.entry.value()) {
        warn("Item(s) cannot be transfered into itself", MessageIcon::exclamation);
        // Here the field ends up empty, so the remembered value and the name go with it. Entering
        // A as destination while A is the source leaves the destination blank.
        side.lastAccepted.forget();
        side.location.name.clear();
        return reject(entry);
    }
    side.lastAccepted.remember();
    side.location.name.set(location.Description);
    return Outcome::proceed;
}

} // namespace qarvo
