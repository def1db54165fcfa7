#pragma once

#include "documents/approval_kind.h"
#include "documents/extra_fields.h"
#include "platform/classes/list_browse.h"
#include "windows/approval_panel.h"

namespace qarvo {

/// Approval on a header form: the tab with its caption, approvers and button, and the tick for immediate approval
/// with its default and its right.
class Approval final : public WindowComponent {
public:
    /// `applyLock` runs after each approval and unapproval, when the header has been written and read again.
    Approval(WindowManager& form, ApprovalPanel& panel, DocumentHeader& header, const ApprovalKind& kind,
             ExtraFields& extraFields, Rights& rights, std::function<void()> applyLock);

    /// For save(), once the header is written: creates the approver rows for its type and total, unless it is
    /// approved or the period is not open.
    [[nodiscard]] bool createApproverRows();
    /// For takeCompleted(): signs a new document for its author, if he has ticked that and is one of its approvers.
    void approveImmediately();
    /// The server clears the signatures of a document whose lines change.
    void linesChanged() { approvers_.reload(); }

private:
    void open() override;
    void afterEvents() override;
    void resetTick();
    void showApprovalSet();
    void setUpButton();
    void takeButton();

    ApprovalTab tab_;
    DocumentHeader& header_;
    const ApprovalKind& kind_;
    std::function<void()> applyLock_;
    ApproverRow selected_;
    ListBrowse approvers_;
};

} // namespace qarvo
