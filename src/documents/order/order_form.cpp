/*
 * Drives the header form of an order between two locations: opening, locking, entering the header
 * and acting on its lines. Date, type and rate period lead into one another, and once a rate is
 * known the lines and the OK button open. Locations can change only while there are no lines, and
 * both they and the production request fall back to an earlier value when an entry is refused.
 * Header and current line live in the thread's buffers, which pickers and lists share, so the
 * line's record is restored before an action uses it.
 */
#include "documents/order/order_form.h"

#include "documents/order/delivery_schedule.h"
#include "documents/order/write_off.h"
#include "pickers/movement_lists.h"
#include "platform/classes/messages.h"
#include "platform/records/production.h"
#include "platform/siblings/settings.h"

namespace qarvo {
namespace {

HeaderDescription describe(const OrderFormKind& kind)
{
    return {.procedure = kind.procedure,
            .accessKeyList = kind.accessKeyList,
            .section = section::orders,
            .transCode = transCode::order,
            .types = {"QZT.UseMF = 1"},
            .approval = kind.approval,
            .ratePeriodPicker = selectPsQzXrPeriod,
            .lineForm = [form = kind.lineForm] { form(0, 0, 0, 0, 0); },
            .refusalIcon = MessageIcon::exclamation};
}

Cell drawLineState(const Value& state)
{
    switch (static_cast<LineState>(state.asInt())) {
    case LineState::writtenOff: return {{}, Icon::cross, "Written off"};
    case LineState::fullyMoved: return {{}, Icon::yes, "Fully moved"};
    default: return {};
    }
}

std::vector<ListColumn> lineColumns(const PSTransDtl& line)
{
    return {{.header = "W", .field = line.WO_, .width = 2, .draw = drawLineState},
            {.header = "No", .field = line.LineNo, .width = 4},
            {.header = "Prod. OrderNo", .field = line.OrderNo, .shown = false},
            {.header = "Item ID", .field = line.ItemID, .width = 18},
            {.header = "Description", .field = line.Description, .width = 40},
            {"Quantity", line.QT, Picture::decimal(orderQuantityPlaces())},
            {"Unit ID", line.UnitID}};
}

Verdict numberIsTaken(const PSTransHdr& order)
{
    // The pair comparison leaves out the order itself, so a stored order does not clash with its
    // own number.
    return sql::exists("select from DBA.PSTransHdr where TrNo = $1 and (SiteID, Sys) <> ($2, $3)",
                       {order.TrNo, order.SiteID, order.Sys});
}

} // namespace

OrderForm::OrderForm(OrderWindow& window, const OrderFormKind& kind)
    : HeaderForm(describe(kind), window, buffer<PSTransHdr>(), buffer<PSTransDtl>()), window_(window), kind_(kind)
{
    window.setTitle(isViewOnly() ? "View Record" : kind.title);
    window.movements.setCaption(kind.movementsCaption);
    window.writeOff.enable(!isViewOnly(), Reason::view);
    setUpLines(lineColumns(line_));

    rights_.hides("WriteOff", {window.writeOff});
    rights_.governs("TrDate", [this](bool allowed) { governDate(allowed); });

    onAccepted(window.number, &OrderForm::takeNumber);
    for (OrderLocation* end : {&from_, &to_}) {
        // The handlers keep a pointer to from_ or to_, so both ends share one set of handlers and
        // must stay members of the form.
        onAccepted(end->entry(), [this, end] { return takeLocation(*end); });
        addLookup(end->lookupButton(), buffer<INLocation>().LocationID, [this, end] { pickLocation(*end); });
    }
    onAccepted(window.otherRef, &OrderForm::takeRequest);
    onAccepted(window.lookUpRequest, &OrderForm::lookUpRequest);
    onNewSelection(window.lines, &OrderForm::offerLineActions);
    onAccepted(window.movements, &OrderForm::showMovements);
    onAccepted(window.writeOff, &OrderForm::writeOffLine);
}

// Opening and closing

void OrderForm::primeFields()
{
    // The base goes first, since the expected dates below are copied from the TrDate in the
    // record.
    HeaderForm::primeFields();
    order_.PS_ = kind_.codes.ps();
    order_.InvDiscChanged = kind_.codes.invDiscChanged();
    order_.OrderToSiteID = manufacturing;
    order_.Expected_Dlv = order_.Expected_Arv = order_.TrDate;
}

Outcome OrderForm::setUp()
{
    // The locations and the request are remembered before the base set-up, so that a later refusal
    // has a value to return to.
    from_.load();
    to_.load();
    lastRequest_.remember();
    if (HeaderForm::setUp() == Outcome::stop)
        return Outcome::stop;
    // Write-off stays visible on a locked order whose period is not open, even if it is not
    // approved, unless the order is void.
    if (isLocked() && !period_.isOpen() && !order_.isVoid())
        window_.writeOff.show();
    return Outcome::proceed;
}

bool OrderForm::wouldLoseWork() const
{
    // What has been stored of a new order goes with it; the header is stored as soon as a line is begun.
    return HeaderForm::wouldLoseWork() || (isInserting() && (hasRoute() || lines_.hasRows() || remarks_.exist()));
}

// The lock, the date right and the gate to the lines

void OrderForm::applyLock()
{
    HeaderForm::applyLock();
    OrderWindow& w = window_;
    enable({w.from.entry, w.from.lookup, w.to.entry, w.to.lookup, w.lookUpRequest}, !isLocked(), Reason::lock);
    enable(w.remarks.inputs(), !isLocked(), Reason::lock);
    // What a period that is not open still allows of a line is for the line form to say.
    enable({w.insertLine, w.deleteLine}, !isFinal(), Reason::lock);
    // These buttons are tied to approval and not to the lock, because they act on orders that can
    // no longer be edited.
    show({w.movements, w.writeOff}, order_.isApproved());
    offerLineActions();
}

bool OrderForm::serverDateSetting()
{
    return Value(getConfig("IN_ENFORCE_SERVER_DATE", "0")).asInt() != 0;
}

void OrderForm::governDate(bool allowed)
{
    // Without the right, a new order's date can still be typed as long as the server date is not
    // enforced; with enforcement, or on a stored order, it is read-only. With the right it is open
    // in each case.
    window_.date.setReadOnly(!allowed && (!isInserting() || enforcesServerDate()), Reason::rights);
}

bool OrderForm::isReadyForLines() const
{
    return !order_.TrDate.isEmpty() && hasType() && order_.XRPeriod != 0 && hasRoute() && !linesAreFrozen();
}

void OrderForm::afterEvents()
{
    // Evaluated again after events, because date, type, rate period and route can each open or
    // close the way to the lines. A final order is skipped so that the state set by the lock
    // stands.
    if (!isFinal())
        enable({window_.insertLine, window_.changeLine, window_.deleteLine}, isReadyForLines());
}

// Date, type, rate period and number

Outcome OrderForm::checkDate()
{
    const auto schedule = deliveryScheduleOf(order_);
    if (!schedule)
        return Outcome::stop;
    // With a first arrival on 10 May, an order date of 10 May passes and 11 May is refused.
    // Without a schedule the earliest day is the order's own date, so the test passes.
    if (order_.TrDate > schedule->earliest)
        return refuse("Transaction Date must be less than or equal with minimum Expected Delivery Date Schedule (" +
                          schedule->earliest.text() + ")",
                      MessageIcon::exclamation);
    return Outcome::proceed;
}

void OrderForm::dateAccepted()
{
    // The expected dates follow the order date even when no type has been chosen yet.
    order_.Expected_Dlv = order_.Expected_Arv = order_.TrDate;
    if (!hasType())
        return;
    if (isInserting() && !hasLines())
        return press(window_.type); // which finds the rate period
    // A rate period that still covers the new date is kept, so lines already priced with it are
    // not disturbed without need.
    if (!ratePeriod_.holdsTheDate())
        resolveRatePeriod();
    openOnceRated();
}

void OrderForm::typeAccepted()
{
    // Without a date no period can be found, and once lines exist a period already chosen is left
    // alone.
    if (order_.TrDate.isEmpty() || (order_.XRPeriod != 0 && hasLines()))
        return;
    resolveRatePeriod();
    openOnceRated();
}

void OrderForm::ratePeriodAccepted()
{
    if (linesAreFrozen())
        window_.ok.enable();
    openOnceRated();
}

void OrderForm::openOnceRated()
{
    // Both ways of getting a rate, by resolving it or by choosing the period, end here; until
    // there is one, lines and OK are not opened.
    if (!ratePeriod_.hasRate())
        return;
    openLines();
    window_.ok.enable();
}

Outcome OrderForm::takeNumber()
{
    if (order_.TrNo.empty())
        return Outcome::proceed;
    const Verdict taken = numberIsTaken(order_);
    if (taken.isNo())
        return Outcome::proceed;
    if (taken.isYes())
        warn("Transaction No already exists", MessageIcon::exclamation);
    // Reached both for a taken number and for a failed query: a number that could not be checked
    // is not accepted, but only the first case gets this form's warning.
    order_.TrNo.clear();
    focus(window_.number);
    return Outcome::stop;
}

// The locations

Outcome OrderForm::requireNoLines(OrderLocation& end)
{
    if (!hasLines())
        return Outcome::proceed;
    // Undone before the message, so the field already shows the old location while the user reads
    // it.
    end.undo();
    return refuse("Cannot change " + end.side() + " Location ID. This transaction has detail(s)",
                  MessageIcon::exclamation);
}

Outcome OrderForm::requireDifferentEnds(OrderLocation& end)
{
    if (!end.equalsOtherEnd())
        return Outcome::proceed;
    warn("Items cannot be transfered into itself", MessageIcon::exclamation);
    end.restoreLastGood();
    focus(end.entry());
    return Outcome::stop;
}

Outcome OrderForm::lookUpIfUnknown(OrderLocation& end)
{
    auto& locations = buffer<INLocation>();
    // Calls the inherited overload with the entry field and the shared location buffer; the picker
    // opens if the typed ID is not found there.
    const Outcome outcome = lookUpIfUnknown(end.entry(), locations, locations.LocationID, [&] { pickLocation(end); });
    if (outcome == Outcome::stop)
        end.undo();
    return outcome;
}

void OrderForm::pickLocation(const OrderLocation& end) const
{
    // The ends are told apart by address, so callers must pass from_ or to_ itself, never a copy.
    selectMfLocationTrf(&end == &from_ ? kind_.fromChoice : kind_.toChoice);
}

// The production request

Outcome OrderForm::takeRequest()
{
    auto& requests = buffer<VMF_PRTransHdr>();
    if (lookUpIfUnknown(window_.otherRef, requests, requests.TrNo, selectRequest) == Outcome::stop) {
        // An unknown request puts back the last accepted one; remember below moves that mark only
        // after success.
        lastRequest_.restore();
        return Outcome::stop;
    }
    lastRequest_.remember();
    return Outcome::proceed;
}

Outcome OrderForm::lookUpRequest()
{
    if (lookUp(order_.productionRequest(), buffer<VMF_PRTransHdr>().TrNo, selectRequest))
        press(window_.otherRef);
    return Outcome::proceed;
}

void OrderForm::openRequestEntry(bool open)
{
    enable({window_.otherRef, window_.lookUpRequest}, open);
}

// The lines

bool OrderForm::downloadLines(const std::function<bool()>& download,
                              const std::function<bool(const PSTransHdr& stored)>& mayDownload)
{
    const auto allowed = [&] {
        // The check works on a locked copy of the stored row, so that order_ keeps what the user
        // has entered until it is written.
        PSTransHdr stored = order_;
        return !mayDownload || (stillExists(stored.refetchLocked()) && mayDownload(stored));
    };
    // Writing and refetching can change order_ in memory, which a rollback in the database does
    // not undo; these values restore the form after a failure.
    const std::vector<Value> entered = order_.values();
    // The order matters: permission is checked under the lock, the header is written before the
    // download so that the server works with the entered values, and the refetch picks up what the
    // download changed in it.
    if (!sql::transaction([&] { return allowed() && order_.writeRow() && download() && order_.refetch(); })) {
        order_.setValues(entered);
        return false;
    }
    lines_.reload();
    // New lines can affect the approval, so it is told after the list has been reloaded.
    approval_.linesChanged();
    return true;
}

void OrderForm::offerLineActions()
{
    window_.movements.enable(lines_.hasRows());
    // Write-off is offered only on a locked order with a current line, and canBeWrittenOff decides
    // for that particular line.
    window_.writeOff.enable(lines_.hasRows() && isLocked() && canBeWrittenOff(order_, line_));
}

void OrderForm::showMovements()
{
    // Other code may have used the shared buffers since the row was selected; without this, line_
    // could describe another line.
    lines_.restoreRecords();
    ptoTransferred(order_.TrNo, line_.LineNo);
}

void OrderForm::writeOffLine()
{
    lines_.restoreRecords();
    // Completeness is asked again at the moment of the click; a no or a failed query leaves the
    // line untouched. The list is reloaded only after a successful write-off.
    if (approvalIsComplete().isYes() && writeOff(line_))
        lines_.reload();
}

} // namespace qarvo
