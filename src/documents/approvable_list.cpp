/*
 * Adds approving and voiding to a document list, with their buttons, rights and leading columns.
 * Both actions work on header_, the same record that the base class lists. setRowButtons() judges
 * the buttons by that record, and takeVoid() reads it again before it calls the derived class's
 * makeVoid().
 */
#include "documents/approvable_list.h"

#include "documents/approval_state.h"
#include "documents/list_approval.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/classes/update_form.h"
#include "platform/data/sql.h"

namespace qarvo {

ApprovableList::ApprovableList(ListKind kind, DocumentHeader& header, std::string_view section,
                               const ApprovalKind& approval)
    : DocumentList(std::move(kind), header), header_(header), section_(section), approval_(approval)
{
    show({window_.approve, window_.makeVoid}, true, Reason::setUp);
    rights_.hides("Approve", {window_.approve});
    rights_.hides("Void", {window_.makeVoid});
    addAction(window_.approve, [this] { approveFromList(approval_, header_); });
    addAction(window_.makeVoid, [this] { takeVoid(); });
}

std::vector<ListColumn> ApprovableList::leadingColumns() const
{
    return {iconColumn("V", header_.Void_, Icon::cross, "Void"),
            iconColumn("Pr", header_.Printed, Icon::print, "Printed"),
            iconColumn("A", header_.Approved, Icon::yes, "Approved"),
            {"Entity", header_.EntityID, {}, 6},
            {"Period", header_.PeriodID, {}, 4},
            {"Date", header_.TrDate},
            {"Type", header_.TrType},
            {"No", header_.TrNo}};
}

void ApprovableList::setRowButtons(bool found)
{
    DocumentList::setRowButtons(found);
    // The flag alone is not enough: unless approvalIsComplete() clearly answers no, the document
    // is not treated as unapproved, and renumbering and voiding stay disabled.
    const bool unapproved = found && !header_.isApproved() && approvalIsComplete(header_, section_).isNo();
    enable({window_.changeNo, window_.makeVoid}, unapproved && !header_.isVoid());
    if (unapproved && header_.isVoid())
        disablePrinting();
    window_.approve.enable(found && offersApproval(approval_, header_));
}

// The row on screen may be out of date, so the record is read first: if it is gone or has been
// approved meanwhile, the question does not appear.
void ApprovableList::takeVoid()
{
    // Should somebody approve it while the question is up, the server refuses, and its text is a file error here.
    if (stillExists(header_.refetch()) && !header_.isApproved() &&
        confirm("Void", "Are you sure you want to void this record ?|Voided records can not be restored.")) {
        const sql::FileErrors failures;
        makeVoid();
    }
}

} // namespace qarvo
