/*
 * Carries one order line from opening to saving or deleting. The order header is read from the
 * database into order_, the item is kept in item_, and both feed the lock, the user description
 * and the quantities. A typed or picked item goes through takeItem() of a derived class, which
 * ends in acceptItem() or refuseItem(), so that line_, item_ and quantities_ stay in step.
 * isLocked() decides whether the line may change: setUp() turns its answer into disabled controls,
 * and checkDelete() asks it afresh.
 */
#include "documents/order/order_line_form.h"

#include "common/document_kind.h"
#include "documents/approval_state.h"
#include "documents/order/extra_field_form.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/data/bound_fields.h"
#include "platform/records/company.h"
#include "platform/records/locations.h"
#include "platform/siblings/pickers.h"
#include "platform/siblings/settings.h"

namespace qarvo {
namespace {

std::optional<int> nextLineNo(const PSTransDtl& line)
{
    return sql::ask<int>("select DBA.NextOrderLineNo($1, $2)", {line.SiteID, line.Sys});
}

Verdict anotherLineHasItemOf(const PSTransDtl& line)
{
    return sql::exists("select from DBA.PSTransDtl where SiteID = $1 and Sys = $2 and LineNo <> $3 and ItemID = $4",
                       {line.SiteID, line.Sys, line.LineNo, line.ItemID});
}

} // namespace

OrderLineForm::OrderLineForm(OrderLineKind kind)
    : UpdateForm(kind.procedure, window_, buffer<PSTransDtl>()), line_(buffer<PSTransDtl>()),
      rights_(*this, kind.accessKeyList), extra_(*this, window_.extra, line_, {kind.name}, rights_),
      duplicateNotice_(std::move(kind.duplicateNotice)), quantities_(*this, window_.quantities, line_, item_),
      remarks_(*this, window_.remarks, line_, rights_)
{
    window_.setTitle(titleFor(request()));
    window_.item.bind(line_.ItemID);
    window_.location.bind(line_.LocationID);
    window_.description.bind(line_.Description);
    window_.note.bind(line_.Remarks);
    rights_.disables("UnitID", {window_.quantities.unit});

    setButtons(window_.ok, window_.cancel);
    addLookup(window_.lookUpItem, buffer<INItem>().ItemID, [this] { pickItem(); });
    onAccepted(window_.item, &OrderLineForm::takeItem);
    onAccepted(window_.location, &OrderLineForm::showLocationName);
    // The name is copied into the handler because `kind` is gone once the constructor returns.
    onAccepted(window_.extra.edit, [this, name = kind.name] { editExtraFields(name); });
}

// Opening

Outcome OrderLineForm::init()
{
    // For a removal userDescription_ stays empty, which makes showUserDescription() return before
    // it evaluates anything.
    if (request() != Request::remove)
        readSettings();
    return UpdateForm::init();
}

void OrderLineForm::readSettings()
{
    window_.quantities.setPlaces(orderQuantityPlaces());
    window_.description.setSkipped(isConfigured("IN_SKIP_OVER_DESCRIPTION"));
    window_.userDescription.setCaption(getConfig("IN_UserDefinedLabel"));
    userDescription_ = getConfig("IN_UserDefinedDesc");
    // Either half of the set-up is enough to show the field. A caption without an expression gives
    // a labelled field that stays blank.
    window_.userDescription.show(!userDescription_.empty() || !window_.userDescription.caption().empty());
}

void OrderLineForm::setUpForTools()
{
    window_.quantities.secondaryRow.hide(Reason::setUp);
    if (isInserting() && usesQuickEntry())
        insertInBatch();
}

// primeUpdate() relies on SiteID and Sys from here, both to read the order and to ask for a line
// number.
void OrderLineForm::primeFields()
{
    const PSTransHdr& order = buffer<PSTransHdr>();
    line_.SiteID = order.SiteID;
    line_.Sys = order.Sys;
    line_.TransCode = order.TransCode;
    line_.PeriodID = order.PeriodID;
}

bool OrderLineForm::primeUpdate()
{
    // The order is read first, since a number is asked for only if the order is still there.
    // Without a number LineNo becomes 0 and the result is false.
    const std::optional<int> lineNo = readOrder() ? nextLineNo(line_) : std::nullopt;
    line_.LineNo = lineNo.value_or(0);
    line_.LocationID = order_.toLocation();
    return lineNo.has_value();
}

Outcome OrderLineForm::setUp()
{
    item_.clear();
    // When inserting, the order comes from primeUpdate() and there is no item to fetch yet.
    if (!isInserting() && (!readOrder() || item_.fetch(line_.ItemID).failed()))
        return Outcome::stop;
    fix(window_.lookUpItem, !isInserting());
    showLocationName();
    showUserDescription();
    quantities_.show();

    // One verdict serves two tests. Anything but a clear no locks the line, while the button for
    // the extra fields needs a clear yes, so an undecided verdict locks without showing the
    // button.
    const Verdict approved = isOrderApproved();
    applyLock(isLocked(approved));
    if (approved.isYes())
        window_.extra.edit.show();
    return Outcome::proceed;
}

// Reads by the line's own key into order_, so the lock is judged by the stored header and not by
// the copy in the thread's buffer.
bool OrderLineForm::readOrder()
{
    return stillExists(order_.fetch(line_.SiteID, line_.Sys));
}

void OrderLineForm::fix(LookupButton& entryAndLookup, bool fixed)
{
    entryAndLookup.enable(!fixed);
    entryAndLookup.entry().setReadOnly(fixed);
    entryAndLookup.entry().setSkipped(fixed);
}

void OrderLineForm::showLocationName()
{
    INLocation location;
    location.fetch(line_.LocationID);
    window_.locationName.set(location.Description);
}

// The lock

Verdict OrderLineForm::isOrderApproved() const
{
    return order_.isApproved() ? Verdict(true) : approvalIsComplete(order_, section::orders);
}

/// A restricted period locks an order's header, but not its lines.
bool OrderLineForm::isLocked(Verdict approved) const
{
    QZPeriod period;
    // Doubt counts as a lock: so does an undecided approval, and so does a period that cannot be
    // read. The period is fetched last, only if nothing before it has locked the line, and
    // isClosed() is asked only of a period that was read.
    return !approved.isNo() || order_.isVoid() || line_.state() != LineState::open ||
           period.fetch(host().currentPeriod).failed() || period.isClosed();
}

void OrderLineForm::applyLock(bool locked)
{
    QuantityControls& quantities = window_.quantities;
    window_.location.setReadOnly(locked, Reason::lock);
    window_.location.setSkipped(locked);
    enable({window_.substitute, quantities.secondary}, !locked, Reason::lock);
    enable(window_.extra.inputs(), !locked, Reason::lock);

    // isFrozen() is narrower than the lock. On an unlocked but frozen line this disables OK, the
    // entered quantity, the unit and the remarks, while the location and the extra fields follow
    // the lock alone.
    const bool frozen = locked || isFrozen();
    enable({window_.ok, quantities.entered, quantities.unit}, !frozen, Reason::lock);
    enable(window_.remarks.inputs(), !frozen, Reason::lock);
}

/// They are all that may still change on an approved order.
void OrderLineForm::editExtraFields(const std::string& kindName)
{
    const Response response = call(Request::none, [&] { fPS_EditExtraFields1(kindName); });
    // After anything but completion the line is read again, so that line_ holds what is stored. If
    // the line has gone, there is nothing left to edit and the form closes.
    if (response != Response::completed && !stillExists(line_.refetch()))
        close(Response::cancelled);
}

// The item

void OrderLineForm::pickItem()
{
    tInItem();
}

void OrderLineForm::acceptItem(const INItem& item)
{
    item_ = item;
    line_.ItemID = item.ItemID;
    line_.Description = item.Description;
    // item_ must be set by now, because quantities_ reads the units through its reference to it.
    // The duplicate question likewise needs the new ItemID. Its notice only informs, and the item
    // stays accepted.
    quantities_.followItem();
    if (anotherLineHasItemOf(line_).isYes())
        message(duplicateNotice_, "Information", MessageIcon::information);
}

// Only the ItemID is put back, so a kind has to refuse before acceptItem() has changed item_, the
// description and the quantities.
Outcome OrderLineForm::refuseItem(const std::string& putBack)
{
    line_.ItemID = putBack;
    focus(window_.item);
    return Outcome::stop;
}

void OrderLineForm::clearItem()
{
    // item_ is emptied first because followItem() and showUserDescription() both read it.
    item_.clear();
    line_.ItemID.clear();
    line_.Description.clear();
    line_.QT = 0;
    quantities_.followItem();
    showUserDescription();
    fix(window_.lookUpItem, false);
}

void OrderLineForm::showUserDescription()
{
    window_.userDescription.clear();
    if (!item_.isStored() || userDescription_.empty())
        return;
    BoundNames names;
    bindFields(names, order_);
    bindFields(names, line_);
    bindFields(names, item_);
    // The text is a snapshot of the three records as they are now. A later change to one of their
    // fields shows only when this method runs again.
    const Evaluation description = evaluate(userDescription_, names);
    window_.userDescription.set(description.value.asText());
    if (description.failed())
        window_.setHint("The setting IN_UserDefinedDesc is wrong. " + description.error);
}

// OK, Cancel and delete

Outcome OrderLineForm::takeOk()
{
    // The lock dates from the opening of the form, so the approval is asked for again before
    // saving.
    if (requireUnapproved(order_, section::orders, texts::cannotSaveApprovedLine) == Outcome::stop)
        return Outcome::stop;
    // A line without a stored item passes this check, which only keeps other items off a trailer
    // line.
    if (item_.isStored() && !suitsLineType(item_)) {
        focus(window_.item);
        return refuse("Item ID is not available for Trailer Type", MessageIcon::exclamation);
    }
    return quantities_.settle();
}

bool OrderLineForm::save()
{
    line_.Changed_by = host().currentLogin;
    return UpdateForm::save();
}

bool OrderLineForm::wouldLoseWork() const
{
    // With OK disabled nothing could be saved, so nothing counts as lost. Remarks on a new line
    // count even if the base class finds no other work.
    return window_.ok.isEnabled() && (UpdateForm::wouldLoseWork() || (isInserting() && remarks_.exist()));
}

bool OrderLineForm::discard()
{
    return remarks_.discard();
}

Outcome OrderLineForm::checkDelete()
{
    if (!readOrder())
        return Outcome::stop;
    // isLocked() also answers true when a question could not be answered. The watch tells that
    // case from a real lock, and the deletion then stops without a message that would give the
    // wrong reason.
    const sql::Watch watch;
    if (!isLocked(isOrderApproved()) && !isFrozen())
        return Outcome::proceed;
    return watch.failed() ? Outcome::stop
                          : refuse("This line is locked and cannot be deleted.", MessageIcon::exclamation);
}

bool OrderLineForm::deleteRecord()
{
    line_.Changed_by = host().currentLogin;
    // The row is written first so that the stored line names who deletes it. If that write fails,
    // the deletion is not tried.
    return line_.writeRow() && line_.deleteRow();
}

} // namespace qarvo
