#pragma once

#include "platform/classes/window_manager.h"
#include "platform/data/record.h"

namespace qarvo {

/// A window that inserts, changes, shows or deletes one record, as its request says.
///
/// Opening:  insert: the record is cleared, primeFields(), primeUpdate(), setUp()
///           change, view: the record is read again by its key, setUp()
/// OK:       takeOk(), the pass over all fields, save() in one transaction, takeCompleted(). A refusal or a failed
///           statement before the end of save() keeps the window open and saves nothing, so all writing belongs in
///           save(); a failed save() is followed by takeFailedSave().
/// Cancel:   asks if work would be lost; an insert is then taken back by discard().
/// Delete:   no window opens. checkDelete(), the confirmation, and in one transaction, on the locked row,
///           checkDelete() again and deleteRecord().
class UpdateForm : public WindowManager {
public:
    UpdateForm(std::string procedure, Window& window, Record& record);

protected:
    void setButtons(Button& ok, Button& cancel);
    /// After each save the window stays open and primes the next record. However it is left, a batch that has saved
    /// anything answers "completed" and leaves the last saved values in the record, so that its list moves there.
    void insertInBatch() { insertsInBatch_ = true; }

    virtual void primeFields() {}
    /// Gives a new record its key: a header by adding its row, a line by drawing its number.
    [[nodiscard]] virtual bool primeUpdate() { return true; }
    /// Makes the window ready for the record; in a batch, for each new one.
    [[nodiscard]] virtual Outcome setUp() { return Outcome::proceed; }

    [[nodiscard]] virtual Outcome takeOk() { return Outcome::proceed; }
    /// If the transaction fails, the record gets back the values it had before.
    [[nodiscard]] virtual bool save() { return record_.addOrWriteRow(); }
    /// The record has been saved, and the window closes whatever happens here.
    virtual void takeCompleted() {}
    /// The save was taken back, and the user has been told why. The record holds again what the user entered.
    virtual void takeFailedSave() {}

    /// By default: the user has changed the record, and the change has not been written.
    [[nodiscard]] virtual bool wouldLoseWork() const;
    /// Takes back an insert that was not completed, in a transaction. By default it deletes the row, if there is one.
    [[nodiscard]] virtual bool discard() { return !record_.isStored() || record_.deleteRow(); }

    [[nodiscard]] virtual Outcome checkDelete() { return Outcome::proceed; }
    [[nodiscard]] virtual bool deleteRecord() { return record_.deleteRow(); }

    /// Opens the picker if the entry holds what `key`, a field of the thread's buffer `table`, does not know among the
    /// rows that match `among`. If nothing is picked then, it keeps the focus on the entry and stops.
    [[nodiscard]] Outcome lookUpIfUnknown(ValueControl& entry, Record& table, Field& key,
                                          const std::function<void()>& picker, std::vector<Record::Match> among = {});

    [[nodiscard]] Outcome init() override;
    void kill() override;
    void takeCancel() override;
    void takeKey(Key key) override;
    void offerTools(ToolbarView& toolbar) const override;

private:
    class Untouched final : public WindowComponent {
    public:
        explicit Untouched(const Record& record) : record_(record) {}
        void beforeInput(const Input& input) override;

        /// The record as it was when the user first did something.
        std::vector<Value> values;

    private:
        const Record& record_;
    };

    [[nodiscard]] Outcome prime();
    [[nodiscard]] Outcome complete();
    [[nodiscard]] Outcome refuseCompletion(const sql::Watch& watch);
    void beginNextRecord();
    void takeDelete();
    void rememberFields() const;
    [[nodiscard]] const Value* historyOfFocusedField() const;

    Record& record_;
    Untouched untouched_{record_};
    std::vector<Value> lastOfBatch_;
    bool insertsInBatch_ = false;
    bool isUnfinished_ = false;
};

/// The title of a form that is named after what it has been asked to do.
[[nodiscard]] const char* titleFor(Request request);

/// Answers whether a record was found again, and tells the user if it has gone.
[[nodiscard]] bool stillExists(Found found);
/// Answers whether the document of a record is still there, or the server could not say. If it has gone, the user is
/// told, and the window closes.
[[nodiscard]] bool documentStillExists(const Record& record, WindowManager& window);

} // namespace qarvo
