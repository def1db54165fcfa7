/*
 * Carries a movement's header from opening until it takes lines. The constructor binds the
 * controls, builds the lines list and settles which end of the route is the store's; setUp then
 * loads the key fields and shows what the type calls for. storeIfComplete is the gate to the
 * lines: it writes the header once the source and both locations are known, and copies the lines
 * of an order. Header and line are shared buffers, so pickers, the list and the line form work on
 * the same fields. After every event the key fields are enabled afresh from rateWasSettled_ and
 * keysAreFrozen_.
 */
#include "documents/movement/movement_form.h"

#include "common/globals.h"
#include "platform/data/conditions.h"
#include "platform/siblings/pickers.h"

namespace qarvo {
namespace {

HeaderDescription describe(const MovementFormKind& kind)
{
    return {.procedure = kind.procedure,
            .accessKeyList = kind.accessKeyList,
            .section = section::movements,
            .transCode = transCode::movement,
            .types = {"QZT.RO_ = 0 and QZT.UseMF = $1", {kind.codes.useMF()}},
            .approval = kind.approval,
            .ratePeriodPicker = selectQzXrPeriodCom,
            .lineForm = kind.lineForm,
            .refusalIcon = MessageIcon::error};
}

} // namespace

// The order of initialisation matters here. The base reads `kind` before it is moved into kind_,
// and store_ needs kind_ already filled. floor_ compares addresses with store_, so store_ must be
// declared before it. Towards production, store_ is from_ and floor_ is to_; otherwise they are
// the other way round.
MovementForm::MovementForm(MovementFormKind kind, MovementWindow& window, short viewOnly)
    : HeaderForm(describe(kind), window, buffer<INTransHdr>(), buffer<INTransDtl>()), window_(window),
      header_(buffer<INTransHdr>()), line_(buffer<INTransDtl>()), kind_(std::move(kind)),
      opensOnlyToLook_(viewOnly == 1 && request() == Request::change),
      store_(kind_.codes.direction == Direction::toProduction ? from_ : to_), floor_(&store_ == &from_ ? to_ : from_)
{
    window.setTitle(isViewOnly() ? "View Record" : isInserting() ? kind_.texts.inserting : kind_.texts.changing);
    window.otherRef2.bind(header_.otherReference2());
    window.exchangeRate.currencyRate.set(1);
    if (opensOnlyToLook_) {
        setViewOnly();
        window.ok.disable(Reason::view);
    }
    // Anybody may date a new document.
    if (!isInserting())
        rights_.disables("Trdate", {window.date});
    attendKeyFields();
    listLines();
}

void MovementForm::restEntityAfterOtherWindows()
{
    rights_.disables("Entity ID", {window_.entity});
    onWindowEvent(EventType::focusGained, [this] { window_.entity.disable(Reason::rights); });
}

// Opening

void MovementForm::primeFields()
{
    HeaderForm::primeFields();
    header_.Mf = kind_.codes.mf();
    header_.MfRet = kind_.codes.mfRet();
    // Stock is asked for by the minute that the form shows.
    header_.TrTime = header_.TrTime.value().withoutSeconds();
}

Outcome MovementForm::setUp()
{
    if (HeaderForm::setUp() == Outcome::stop)
        return Outcome::stop;
    // An existing document counts as stored and priced from the start, so discard() lets Cancel
    // pass without asking the base. A new one starts with both false.
    wasComplete_ = rateWasSettled_ = !isInserting();
    loadKeyFields();
    showMode();
    // Comes after loadKeyFields, because the price column depends on the location that to_ has
    // taken there.
    showUnitPrices();
    // A document that was left before OK still waits for the number that its author is to type.
    if (!isInserting())
        window_.number.enable(type_.isNumberedByHand() && header_.lacksFinalNumber());
    if (isLocked()) {
        disable({window_.productionOrder.line, window_.project.line}, Reason::lock);
        // Not in a reference that the lock leaves open, where a stray key would replace it.
        focus(window_.lines);
    }
    return Outcome::proceed;
}

void MovementForm::showMode()
{
    window_.order.line.show(fulfilsOrder());
    window_.production.show(!fulfilsOrder());
    window_.project.line.show(type_.usesProjects());
}

void MovementForm::afterEvents()
{
    // This only ever turns true. Once a type and a rate have been there together, clearing either
    // doesn't close the entity again.
    rateWasSettled_ = rateWasSettled_ || (hasType() && ratePeriod_.hasRate());
    // The picker of allOperations reads the order from this global.
    globals().orderNo = header_.OrderNo;
    enableKeyFields();
}

void MovementForm::enableKeyFields()
{
    window_.entity.enable(rateWasSettled_);
    enable({window_.order.line, window_.productionOrder.line, window_.project.line}, keysAreOpen());
}

void MovementForm::applyLock()
{
    HeaderForm::applyLock();
    const bool isOpen = !isLocked();
    MovementWindow& w = window_;
    // The production order and the project are missing here because setUp disables them itself.
    enable({w.number, w.order.line, w.operations.line, w.from.line, w.to.line}, isOpen, Reason::lock);
    enable(kind_.goods.lockedByApproval(w), isOpen, Reason::lock);
    // What the selected line offers depends on the approval.
    post({EventType::newSelection, &w.lines});
}

// The way to the lines

bool MovementForm::isComplete() const
{
    // Only the source that the type calls for counts. A void header is never complete, so it is
    // never written from here.
    const LastAccepted& source = fulfilsOrder() ? lastOrder_ : lastProductionOrder_;
    return !source.isEmpty() && !from_.id().empty() && !to_.id().empty() && !header_.isVoid();
}

Outcome MovementForm::storeIfComplete()
{
    // An incomplete header is no failure: the entry that led here is accepted, and the next one
    // tries again.
    if (!isComplete())
        return Outcome::proceed;
    if (!header_.writeRow()) {
        returnToTakenNumber();
        return Outcome::stop;
    }
    wasComplete_ = true;
    admitLines(true);
    if (!fulfilsOrder())
        return Outcome::proceed;
    const bool copied = kind_.goods.copyOrderLines(header_);
    // Reloads even if copying failed, so that the list shows what the document really has.
    lines_.reload();
    return copied ? Outcome::proceed : Outcome::stop;
}

void MovementForm::resumeIfComplete()
{
    if (!ratePeriod_.hasRate() || !isComplete())
        return;
    // admitLines enables OK together with the lines, so an enabled OK means that the header has
    // been through storeIfComplete. Going there again would copy the order's lines once more.
    if (window_.ok.isEnabled())
        openLines();
    else
        storeIfComplete();
}

void MovementForm::admitLines(bool admitted)
{
    openLines(admitted);
    window_.ok.enable(admitted);
}

// The lines

void MovementForm::listLines()
{
    const Picture money = Picture::decimal(2);
    std::vector<ListColumn> columns = kind_.columns(line_);
    columns.insert(columns.end(), {{"COGS (" + host().ccy1 + ")", line_.COGSUnit, money},
                                   {"COGS (" + host().ccy2 + ")", line_.COGSUnit2, money},
                                   {"Unit Price", line_.UnitPrice, money}});
    // The line form stamps the same code on each line in primeFields; without it a line would not
    // be listed.
    setUpLines(std::move(columns), is(line_.TransCode, transCode::movementLine));
    onNewSelection(window_.lines, &MovementForm::selectLine);
}

void MovementForm::selectLine()
{
    globals().pkSys = line_.planKey().get().asInt();
    globals().sys2 = line_.operationKey().get().asInt();
}

void MovementForm::lineFormReturned()
{
    if (!isLocked() && type_.isNumberedByHand() && header_.lacksFinalNumber())
        header_.TrNo.clear();
}

} // namespace qarvo
