/*
 * Takes one record from its request to being saved, deleted or given up. init() branches on the
 * request; an insert goes through prime(), which a batch repeats after each save, and OK goes
 * through complete(). isUnfinished_ marks a new record that is not yet saved, and kill() discards
 * it if the mark is still set. A sql::Watch spans the steps of saving or deleting, so that a
 * failed statement stops them even if a handler went on.
 */
#include "platform/classes/update_form.h"

#include "platform/classes/messages.h"
#include "platform/classes/session.h"

namespace qarvo {
namespace {

/// What each table's fields held when this thread last saved one of its records.
struct FieldHistory {
    // The values stand in field order, so index i belongs to field(i) of the table's record.
    std::unordered_map<std::string, std::vector<Value>> byTable;
};

} // namespace

const char* titleFor(Request request)
{
    switch (request) {
    case Request::insert: return "Record Will Be Added";
    case Request::change: return "Record Will Be Changed";
    default: return "View Record";
    }
}

bool stillExists(Found found)
{
    // A read that failed is not "missing": it gives false without this message.
    if (found.missing())
        warn("This record has been deleted by another user.", MessageIcon::error);
    return static_cast<bool>(found);
}

bool documentStillExists(const Record& record, WindowManager& window)
{
    if (!record.documentIsGone().isYes())
        return true;
    static_cast<void>(stillExists(Found(false)));
    window.close(Response::cancelled);
    return false;
}

void UpdateForm::Untouched::beforeInput(const Input& /*input*/)
{
    // Taken at the first input, so that values filled in while opening do not count as the user's
    // work. prime() empties it, which gives each record of a batch its own starting point.
    if (values.empty())
        values = record_.values();
}

UpdateForm::UpdateForm(std::string procedure, Window& window, Record& record)
    : WindowManager(std::move(procedure), window), record_(record)
{
    addItem(untouched_);
}

void UpdateForm::setButtons(Button& ok, Button& cancel)
{
    setDefaultButton(ok);
    setCancelButton(cancel);
    onAccepted(ok, &UpdateForm::complete);
}

Outcome UpdateForm::lookUpIfUnknown(ValueControl& entry, Record& table, Field& key, const std::function<void()>& picker,
                                    std::vector<Record::Match> among)
{
    if (entry.isEmpty() && !entry.isRequired())
        return Outcome::proceed;
    among.push_back({key, entry.variable()});
    const Found known = table.fetchBy(among);
    // The picker opens only if the value is surely missing. A failed read goes straight back to
    // the entry, as does leaving the picker without a choice.
    if (known || (known.missing() && lookUp(entry.variable(), key, picker)))
        return Outcome::proceed;
    focus(entry);
    return Outcome::stop;
}

Outcome UpdateForm::init()
{
    switch (request()) {
    case Request::insert: return prime();
    // The whole deletion happens here, and stopping keeps the window from opening.
    case Request::remove: takeDelete(); return Outcome::stop;
    case Request::change:
    case Request::view: return stillExists(record_.refetch()) ? setUp() : Outcome::stop;
    default: return setUp();
    }
}

Outcome UpdateForm::prime()
{
    record_.clear();
    untouched_.values.clear();
    primeFields();
    // Set before setUp(), so that a refusal there still leaves the new record marked for
    // discarding.
    isUnfinished_ = primeUpdate();
    return isUnfinished_ ? setUp() : Outcome::stop;
}

Outcome UpdateForm::complete()
{
    if (isViewOnly()) {
        close(Response::cancelled);
        return Outcome::stop;
    }
    const sql::Watch watch;
    // The watch is asked after each step, because a handler may proceed although one of its
    // statements failed.
    if (takeOk() == Outcome::stop || watch.failed() || checkAllFields() == Outcome::stop || watch.failed())
        return refuseCompletion(watch);

    // Taken after the checks, which may still change fields, and before save(), whose own changes
    // to the record must not outlive a transaction that was taken back.
    const std::vector<Value> entered = record_.values();
    if (!sql::transaction([this] { return save(); })) {
        record_.setValues(entered);
        takeFailedSave();
        return refuseCompletion(watch);
    }
    // From here on kill() must not discard the record, as it has been saved.
    isUnfinished_ = false;
    // Has to come before the next record of a batch is primed, which clears these values.
    rememberFields();
    takeCompleted();

    if (isInserting() && insertsInBatch_)
        beginNextRecord();
    else
        close(Response::completed);
    return Outcome::proceed;
}

Outcome UpdateForm::refuseCompletion(const sql::Watch& watch)
{
    // What failed has been shown, and if it failed because the document has gone, nothing is left to do here.
    if (watch.failed() && record_.documentIsGone().isYes())
        close(Response::cancelled);
    return Outcome::stop;
}

void UpdateForm::beginNextRecord()
{
    // Kept before prime() clears the record; kill() puts it back for the list.
    lastOfBatch_ = record_.values();
    // No further record could be primed, but at least one has been saved, so the answer is
    // "completed".
    if (prime() == Outcome::stop)
        return close(Response::completed);
    reset();
    // As when the window opens: the first tab is in front, and the first field gets the focus afresh.
    Window& window = managedWindow();
    for (Control* control : window.controls()) {
        if (Window::canTakeFocus(*control)) {
            window.setFocus(control);
            break;
        }
    }
    window.setFocus(nullptr);
}

bool UpdateForm::wouldLoseWork() const
{
    // If the user changes 5 to 7 and back to 5, the values equal the untouched ones and no
    // question is asked. Primed values that were left alone do not count either.
    return record_.hasChanges() && record_.values() != untouched_.values;
}

void UpdateForm::takeCancel()
{
    if (isViewOnly() || !wouldLoseWork() ||
        confirm("Question", "Are you sure you want to cancel?|What you have entered will be lost."))
        close(Response::cancelled);
}

void UpdateForm::kill()
{
    // Must run before the batch values are put back, since it works on the record being given up.
    // If three records were saved and the fourth is cancelled, the fourth is discarded, the third
    // returns to the record, and "completed" replaces "cancelled".
    if (isUnfinished_)
        static_cast<void>(sql::transaction([this] { return discard(); }));
    if (!lastOfBatch_.empty()) {
        record_.clear();
        record_.setValues(lastOfBatch_);
        setResponse(Response::completed);
    }
}

void UpdateForm::takeDelete()
{
    const sql::Watch watch;
    const auto mayDelete = [&](Found found) {
        return stillExists(found) && checkDelete() == Outcome::proceed && !watch.failed();
    };
    // The checks run twice: before the question, to spare the user a useless one, and again on the
    // locked row, because others may have changed it while the question was open. The question
    // stays outside the transaction, which must never wait for the user.
    if (mayDelete(record_.refetch()) && confirm("Confirm Delete", "Are you sure you want to delete this record?") &&
        sql::transaction([&] { return mayDelete(record_.refetchLocked()) && deleteRecord(); }))
        setResponse(Response::completed);
}

void UpdateForm::rememberFields() const
{
    buffer<FieldHistory>().byTable[record_.table()] = record_.values();
}

const Value* UpdateForm::historyOfFocusedField() const
{
    const auto* control = dynamic_cast<const ValueControl*>(managedWindow().focus());
    const std::vector<Value>& history = buffer<FieldHistory>().byTable[record_.table()];
    for (std::size_t i = 0; control && control->isEditable() && i < history.size(); ++i)
        if (&control->variable() == &record_.field(i))
            return &history[i];
    return nullptr;
}

void UpdateForm::takeKey(Key key)
{
    if (const Value* earlier = historyOfFocusedField(); key == Key::history && earlier) {
        // The cast holds because a history value is found only if the focus is on an editable
        // ValueControl.
        auto& control = static_cast<ValueControl&>(*managedWindow().focus());
        control.variable().set(*earlier);
        press(control);
    }
}

void UpdateForm::offerTools(ToolbarView& toolbar) const
{
    toolbar.history = historyOfFocusedField() != nullptr;
}

} // namespace qarvo
