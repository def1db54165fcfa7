#pragma once

#include "common/rights.h"
#include "documents/approval.h"
#include "documents/rate_period.h"
#include "platform/classes/list_browse.h"
#include "platform/classes/lookup_drop.h"
#include "platform/classes/update_form.h"
#include "platform/records/transaction_types.h"

namespace qarvo {

/// What the shared header form needs to know of a kind of document.
struct HeaderDescription {
    std::string procedure;
    std::string accessKeyList;
    std::string_view section;
    int transCode;
    Sql types; ///< which of QZT are this kind's, beyond their TransCode
    const ApprovalKind& approval;
    std::function<void()> ratePeriodPicker;
    std::function<void()> lineForm;
    /// Of the refusals of a date outside the period, of another entity and of a delete.
    MessageIcon refusalIcon;
};

/// The header of an order or a movement, above its lines. A new document has its row, its key and a provisional number
/// from the start, so that lines can be entered before OK.
class HeaderForm : public UpdateForm {
protected:
    /// The window must have been constructed already. `line` is the record that the lines list fills.
    HeaderForm(HeaderDescription description, HeaderWindow& window, DocumentHeader& header, DocumentLine& line);

    // An override of one of these calls it too.
    void primeFields() override;
    [[nodiscard]] bool primeUpdate() override { return header_.addRow(); }
    /// Leaves OK, the rate period and the lines of a new document disabled, and ends with applyLock().
    [[nodiscard]] Outcome setUp() override;
    /// Asks for a new document's number if its type is numbered by hand, the required extra fields and a rate period.
    [[nodiscard]] Outcome takeOk() override;
    /// Stamps a changed document, numbers a new one, writes the header and creates the approver rows.
    [[nodiscard]] bool save() override;
    void takeCompleted() override { approval_.approveImmediately(); }
    void takeFailedSave() override { returnToTakenNumber(); }
    [[nodiscard]] Outcome checkDelete() override;
    [[nodiscard]] bool deleteRecord() override;
    Outcome takeEvent(const Event& event) override;
    /// Reads the approval's state, and locks or unlocks the shared controls by isLocked(). It runs again after
    /// each approval and unapproval.
    virtual void applyLock();
    /// The lines were priced in another rate period: they stay out of reach until the form is opened again.
    virtual void freezeLines();

    /// A further test of a date that lies in the period. It only has to say why it refuses.
    [[nodiscard]] virtual Outcome checkDate() { return Outcome::proceed; }
    virtual void dateAccepted() {}
    /// The header has the type, type_ is its row, and the number entry and the entity have followed.
    virtual void typeAccepted() {}
    /// Another period has been typed or picked and taken; lines, if any, have been frozen.
    virtual void ratePeriodAccepted() {}
    /// The line form has returned; the list and the header have been read again.
    virtual void lineFormReturned() {}
    [[nodiscard]] virtual bool needsFinalNumber() const;

    /// From the constructor. The list shows the lines of this document, and of them those that meet `where`.
    void setUpLines(std::vector<ListColumn> columns, Sql where = {});
    /// Enables or disables the lines list and its three buttons. Frozen lines stay disabled.
    void openLines(bool open = true);
    /// From the type and the date. Finding none closes the lines; finding another freezes those that there are.
    RatePeriod::Change resolveRatePeriod();
    /// Writes the header, with the user's login in its Changed_by and in that of every line.
    [[nodiscard]] bool stamp();
    /// After a write of the header has failed. The server refuses a number that another document has when the header
    /// is first written with it, and then the user is to type another.
    void returnToTakenNumber();

    [[nodiscard]] bool hasType() const { return window_.type.currentIndex() >= 0; }
    /// True too if the server could not say.
    [[nodiscard]] bool hasLines() const;
    [[nodiscard]] bool linesAreFrozen() const { return linesAreFrozen_; }
    /// Approved, or with all the signatures it needs, when the lock was last applied.
    [[nodiscard]] bool isSigned() const { return isSigned_; }
    [[nodiscard]] virtual bool isLocked() const;
    /// Asks the server.
    Verdict approvalIsComplete() const;

    Rights rights_;
    ListBrowse lines_;
    ExtraFields extraFields_;
    Approval approval_;
    RatePeriod ratePeriod_;
    QZTrType type_;   ///< the document's
    QZPeriod period_; ///< the user's current one, whatever the document's

private:
    void bindControls();
    void governControls();
    void followType();
    void showEntity();

    void testPrimedDate();
    Outcome takeDate();
    Outcome takeType();
    Outcome takeRatePeriod();
    Outcome takeEntity();
    Outcome beforeLineForm(Request request);

    [[nodiscard]] Sql typeChoices() const;
    [[nodiscard]] Sql ownLines() const;

    HeaderDescription description_;
    HeaderWindow& window_;
    DocumentHeader& header_;
    DocumentLine& line_;
    LookupDrop types_;
    LookupDrop entities_;
    Sql lineCondition_;
    LastAccepted lastDate_{header_.TrDate};
    LastAccepted lastEntity_{header_.EntityID};
    bool isSigned_ = false;
    bool linesAreFrozen_ = false;
};

} // namespace qarvo
