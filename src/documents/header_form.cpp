/*
 * Runs the header form that the kinds of document share: it primes or loads the header, governs
 * its controls and guards its lines. `setUp` fetches the period and type, restricts the line list
 * and applies the lock. From then on each accepted control is checked against the last good value,
 * and a refused one is put back or keeps the focus. The header is written before a line form opens
 * and read again after it closes, so the server and the form work from the same row. Derived forms
 * join in through hooks such as `checkDate`, `typeAccepted` and `lineFormReturned`.
 */
#include "documents/header_form.h"

#include "documents/approval_state.h"
#include "documents/stamps.h"
#include "documents/type_choices.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/data/conditions.h"
#include "platform/siblings/document_services.h"

namespace qarvo {
namespace {

Sql entityChoices()
{
    return {"select EntityID from DBA.QZEntity where EntityID between $1 and $2 order by EntityID",
            {host().entity1, host().entity2}};
}

/// By a document of any kind or site.
Verdict numberIsInUse(const std::string& number)
{
    return sql::isTrue("select DBA.IsNumberInUse($1)", {number});
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. Those that read the
// parameter `description` must come before `description_`, which moves it away. `approval_` is
// given `applyLock` so that it can have the lock worked out again.
HeaderForm::HeaderForm(HeaderDescription description, HeaderWindow& window, DocumentHeader& header, DocumentLine& line)
    : UpdateForm(description.procedure, window, header), rights_(*this, description.accessKeyList),
      lines_(*this, window.lines), extraFields_(*this, window.extra, header, description.approval.extraFields, rights_),
      approval_(*this, window.approval, header, description.approval, extraFields_, rights_, [this] { applyLock(); }),
      ratePeriod_(header, window.exchangeRate), description_(std::move(description)), window_(window), header_(header),
      line_(line), types_(*this, window.type, [this] { return typeChoices(); }),
      entities_(*this, window.entity, entityChoices)
{
    bindControls();
    governControls();
    setButtons(window.ok, window.cancel);

    onSelected(window.date, &HeaderForm::testPrimedDate);
    onAccepted(window.date, &HeaderForm::takeDate);
    onAccepted(window.type, &HeaderForm::takeType);
    onAccepted(window.ratePeriod, &HeaderForm::takeRatePeriod);
    addLookup(window.lookUpRatePeriod, buffer<QZXRPeriod>().XRPeriod, description_.ratePeriodPicker);
    onAccepted(window.entity, &HeaderForm::takeEntity);
}

void HeaderForm::bindControls()
{
    window_.date.bind(header_.TrDate);
    window_.time.bind(header_.TrTime);
    window_.ratePeriod.bind(header_.XRPeriod);
    window_.number.bind(header_.TrNo);
    window_.manualRef.bind(header_.TrManualRef);
    window_.otherRef.bind(header_.TrManualRef2);
    window_.headerNote.bind(header_.HeaderNote);
    window_.footerNote.bind(header_.FooterNote);
    window_.entity.bind(header_.EntityID);
}

void HeaderForm::governControls()
{
    rights_.hides("Insert", {window_.insertLine});
    rights_.hides("Change", {window_.changeLine});
    rights_.hides("Delete", {window_.deleteLine});
    rights_.hides("Entity ID", {window_.entity, window_.entityName});
}

// Opening

void HeaderForm::primeFields()
{
    const HostContext& user = host();
    header_.SiteID = user.currentSiteID;
    header_.PeriodID = user.currentPeriod;
    header_.EntityID = user.currentEntityID;
    header_.TransCode = description_.transCode;
    header_.PrimedFlag = "N";
    header_.Created_by = user.currentLogin;
    header_.CurrencyID = user.ccy1;
    stampWithServerClock(header_.TrDate, header_.TrTime);

    // The choices are refreshed first, so that the type the user last worked with is set against a
    // current list. If `hasType()` then says no, the header starts without a type.
    types_.refresh();
    window_.type.set(user.inTrType);
    header_.TrType = hasType() ? user.inTrType : "";
}

Outcome HeaderForm::setUp()
{
    // Only a failed read stops the form. A new document may have no type yet, and `takeDate` copes
    // with a period that is not stored.
    if (period_.fetch(host().currentPeriod).failed() || type_.fetch(header_.TrType).failed())
        return Outcome::stop;
    types_.refresh();
    window_.type.set(header_.TrType);
    window_.type.enable(isInserting());
    window_.number.disable();
    lastDate_.remember();
    if (isInserting()) {
        // An empty last date marks the primed date as not yet accepted, which is what
        // `testPrimedDate` looks for.
        lastDate_.forget();
        followType();
    }
    // This has to follow `followType`, which may have changed the entity. It also records the
    // entity that `takeEntity` compares with.
    showEntity();
    ratePeriod_.load();

    lines_.setFilter(ownLines());
    // `openLines` reads this flag, so it must be reset first.
    linesAreFrozen_ = false;
    openLines(!isInserting());
    // A new document starts with its rate period, lines and OK button disabled; a stored one has
    // them at once.
    enable({window_.ratePeriod, window_.lookUpRatePeriod, window_.ok}, !isInserting());
    applyLock();
    return Outcome::proceed;
}

Sql HeaderForm::typeChoices() const
{
    // A stored document shows its type even to those who may not use it.
    return isInserting() ? typesForNewDocument(description_.transCode, description_.types) : onlyType(header_.TrType);
}

Outcome HeaderForm::takeEvent(const Event& event)
{
    // Each event sets this again, since the global is shared with the document lists, which may
    // set it to their own.
    host().transCode = description_.transCode;
    return UpdateForm::takeEvent(event);
}

// The lock

Verdict HeaderForm::approvalIsComplete() const
{
    // The qualified name is needed: without it the compiler would find this member instead of the
    // free function.
    return qarvo::approvalIsComplete(header_, description_.section);
}

bool HeaderForm::isLocked() const
{
    // A closed period locks stored documents only; a new one is not held back by it here.
    // `isSigned_` is as old as the last `applyLock`.
    return isSigned_ || header_.isVoid() || (!isInserting() && !period_.isOpen());
}

void HeaderForm::applyLock()
{
    // An unknown answer counts as signed, so a failed query locks the form rather than opening it.
    // The server is not asked if the header already says approved, or if the document is new.
    isSigned_ = header_.isApproved() || (!isInserting() && !approvalIsComplete().isNo());
    HeaderWindow& w = window_;
    // `changeLine` is left out, so the lock does not keep the user from opening a line.
    enable({w.date, w.time, w.ratePeriod, w.lookUpRatePeriod, w.manualRef, w.otherRef, w.headerNote, w.footerNote,
            w.entity, w.insertLine, w.deleteLine},
           !isLocked(), Reason::lock);
    enable(w.extra.inputs(), !isLocked(), Reason::lock);
    enable(w.approval.inputs(), !isLocked(), Reason::lock);
}

// Date, type, rate period and entity

void HeaderForm::testPrimedDate()
{
    // Pressing the date puts the primed value through the same check as a typed one. Once
    // `takeDate` has remembered a date, this no longer fires.
    if (isInserting() && lastDate_.isEmpty() && !header_.TrDate.isEmpty())
        press(window_.date);
}

Outcome HeaderForm::takeDate()
{
    const auto checkPeriod = [this] {
        // The period comes first, so `checkDate` sees only dates that lie within it.
        if (!period_.holds(header_.TrDate))
            return refuse(period_.dateAdvice(), description_.refusalIcon);
        return checkDate();
    };
    // Without a stored period there is nothing to check against, and the date is accepted as it
    // stands.
    if (period_.isStored() && checkPeriod() == Outcome::stop) {
        lastDate_.restore();
        focus(window_.date);
        return Outcome::stop;
    }
    lastDate_.remember();
    dateAccepted();
    return Outcome::proceed;
}

Outcome HeaderForm::takeType()
{
    QZTrType chosen;
    // Lines may have been downloaded before there was any type.
    const bool isFixed = !header_.TrType.empty() && header_.TrType != window_.type.value() && hasLines();
    if (isFixed)
        warn("Transaction Type cannot be changed.", MessageIcon::exclamation);
    // The row is fetched into a local record, so a type that is not found leaves `type_` as it was
    // while the control goes back to the header's type.
    if (isFixed || !chosen.fetch(window_.type.value())) {
        window_.type.set(header_.TrType);
        return Outcome::stop;
    }
    type_ = chosen;
    header_.TrType = type_.TrType;
    // The order matters: `followType` reads the new `type_` and may change the entity, which
    // `showEntity` then displays and remembers.
    followType();
    showEntity();
    typeAccepted();
    return Outcome::proceed;
}

void HeaderForm::followType()
{
    window_.number.enable(type_.isNumberedByHand());
    // The type's own entity wins. If it names none, the user's current entity is used, even over
    // one chosen earlier on the form.
    if (host().useEntityType)
        header_.EntityID = type_.EntityID.empty() ? host().currentEntityID : type_.EntityID.value();
}

RatePeriod::Change HeaderForm::resolveRatePeriod()
{
    enable({window_.ratePeriod, window_.lookUpRatePeriod});
    const RatePeriod::Change change = ratePeriod_.resolve(type_.XRType);
    // Without a rate period no lines can be entered, so they are closed. A new period on a
    // document that already has lines freezes them instead; any other result leaves them alone.
    if (change == RatePeriod::Change::refused)
        openLines(false);
    else if (change == RatePeriod::Change::taken && hasLines())
        freezeLines();
    return change;
}

Outcome HeaderForm::takeRatePeriod()
{
    const RatePeriod::Change change = ratePeriod_.takeTyped();
    if (change == RatePeriod::Change::refused) {
        focus(window_.ratePeriod);
        return Outcome::stop;
    }
    if (change == RatePeriod::Change::taken) {
        if (hasLines())
            freezeLines();
        ratePeriodAccepted();
    }
    return Outcome::proceed;
}

Outcome HeaderForm::takeEntity()
{
    // The comparison is with the entity that `showEntity` last remembered. While there are no
    // lines the new one is accepted and becomes the next to compare with.
    if (lastEntity_.differs() && hasLines()) {
        lastEntity_.restore();
        return refuse("Cannot change entity. This transaction has detail(s)", description_.refusalIcon);
    }
    showEntity();
    return Outcome::proceed;
}

void HeaderForm::showEntity()
{
    lastEntity_.remember();
    QZEntity entity;
    entity.fetch(header_.EntityID);
    window_.entityName.set(entity.Description);
}

// The lines

void HeaderForm::setUpLines(std::vector<ListColumn> columns, Sql where)
{
    // The derived form's own condition is kept apart and joined to the document's key in
    // `ownLines()`.
    lineCondition_ = std::move(where);
    lines_.setUp({.from = line_, .columns = std::move(columns)});
    lines_.initUpdate(window_.insertLine, window_.changeLine, window_.deleteLine, description_.lineForm);
    lines_.ownedBy(header_);
    lines_.beforeUpdate = [this](Request request) { return beforeLineForm(request); };
    lines_.afterUpdate = [this](Request /*request*/, Response /*response*/) {
        // The work on a line may have changed the stored header, or deleted it. If it is gone
        // there is nothing left to edit and the form closes; otherwise the approval is told before
        // the derived form, which then sees the fresh header.
        if (!stillExists(header_.refetch()))
            return close(Response::cancelled);
        approval_.linesChanged();
        lineFormReturned();
    };
}

Sql HeaderForm::ownLines() const
{
    return is(line_.SiteID, header_.SiteID) && is(line_.Sys, header_.Sys) && lineCondition_;
}

bool HeaderForm::hasLines() const
{
    // An unknown answer counts as having lines, so a failed query keeps the type and the entity
    // fixed rather than letting them change.
    return !sql::exists("select from DBA." + line_.table() + " where SiteID = $1 and Sys = $2",
                        {header_.SiteID, header_.Sys})
                .isNo();
}

void HeaderForm::openLines(bool open)
{
    // Freezing wins: after `freezeLines`, even `openLines(true)` leaves the lines disabled until
    // `setUp` runs again.
    enable({window_.lines, window_.insertLine, window_.changeLine, window_.deleteLine}, open && !linesAreFrozen_);
}

void HeaderForm::freezeLines()
{
    linesAreFrozen_ = true;
    openLines(false);
    message("Changes will be refreshed after window is reopened");
}

Outcome HeaderForm::beforeLineForm(Request request)
{
    // The server is asked afresh, since somebody else may have signed since the form was opened.
    if (requireUnapprovedFor(request, header_, description_.section) == Outcome::stop)
        return Outcome::stop;
    // The server's rules for the line go by the stored header, which is also read again afterwards.
    if (isViewOnly() || header_.writeRow())
        return Outcome::proceed;
    returnToTakenNumber();
    return Outcome::stop;
}

// OK and delete

Outcome HeaderForm::takeOk()
{
    // A provisional number is cleared, not kept, so that the user finds an empty field to fill in.
    if (isInserting() && type_.isNumberedByHand() && header_.lacksFinalNumber()) {
        header_.TrNo.clear();
        return insistOn(window_.number);
    }
    // The fields of a locked document cannot be edited, so insisting on a value would leave the
    // user unable to close the form with OK.
    if (!isLocked() && extraFields_.requireValues() == Outcome::stop)
        return Outcome::stop;
    // A rate period of 0 means that none has been taken, and the form does not pass without one.
    return header_.XRPeriod == 0 ? insistOn(window_.ratePeriod) : Outcome::proceed;
}

bool HeaderForm::needsFinalNumber() const
{
    return header_.lacksFinalNumber() && !header_.isVoid();
}

bool HeaderForm::save()
{
    // The number is drawn as late as this, and only while the header lacks a final one, so a
    // second save keeps the first number. Void documents draw none.
    if (!type_.isNumberedByHand() && needsFinalNumber()) {
        const auto number = inGetNewTrNo(header_.TrType, header_.PeriodID);
        if (!number)
            return false;
        header_.TrNo = *number;
    }
    // A new header is just written, while a changed one is stamped together with its lines. The
    // approver rows come last, once the header they belong to is stored.
    return (isInserting() ? header_.writeRow() : stamp()) && approval_.createApproverRows();
}

bool HeaderForm::stamp()
{
    header_.Changed_by = host().currentLogin;
    // If the header cannot be written, the lines are not stamped.
    return header_.writeRow() && stampLines(line_, header_.SiteID, header_.Sys);
}

void HeaderForm::returnToTakenNumber()
{
    // A number that equals the stored one is the document's own and would be found in use, so only
    // a newly typed one is looked up.
    const bool isTyped = type_.isNumberedByHand() && !header_.lacksFinalNumber() &&
                         header_.TrNo.get() != header_.storedValue(header_.TrNo);
    // The focus moves only if the number is known to be taken; a header that failed to save for
    // another reason leaves it where it was.
    if (isTyped && numberIsInUse(header_.TrNo).isYes())
        focus(window_.number);
}

Outcome HeaderForm::checkDelete()
{
    // The header's own flag is tested first, which saves asking the server when it already says
    // approved.
    if (header_.isApproved() || approvalIsComplete().isYes())
        return refuse("It cannot be deleted.", description_.refusalIcon);
    return Outcome::proceed;
}

bool HeaderForm::deleteRecord()
{
    // The stamp tells the server's triggers who deleted. The lines go with their header.
    return stamp() && header_.deleteRow();
}

} // namespace qarvo
