/*
 * Gives and withdraws approvals in one shared frame. approve() and unapprove() hand their checks
 * and their write step to onLockedHeader(), which stores the header, locks it, tests the
 * approver's row afresh and only then runs checks and write. Every step answers true or false, and
 * the first false ends the transaction. mayActFor() and isReliedOn() can be asked beforehand and
 * are asked again under the lock.
 */
#include "documents/signature.h"

#include "common/document_kind.h"
#include "common/rights.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/classes/update_form.h"
#include "platform/siblings/document_services.h"

#include <algorithm>

namespace qarvo {
namespace {

bool isOwn(const ApproverRow& approver)
{
    return approver.ApproverID == host().currentLogin;
}

/// The button was enabled for rows that a colleague may have changed since.
bool isStillPossible(Signing& signing)
{
    const sql::Watch watch;
    // fetchByApprover() overwrites the row in signing, so the shown state is copied first for
    // comparison. Without it, an approval could hit a row that has been signed in the meantime.
    const ApproverRow shown = signing.approver;
    ApproverRow& current = signing.approver;
    if (current.fetchByApprover(shown.SiteID, shown.Sys, shown.ApproverID) &&
        current.hasSigned() == shown.hasSigned() && mayActFor(current, signing.kind, signing.header) &&
        !(current.hasSigned() && isReliedOn(current, signing.kind, signing.header)))
        return true;
    // A failed query is not reported as a change of the document.
    if (!watch.failed())
        warn("Access denied !|The document or its period has changed in the meantime.", MessageIcon::error);
    return false;
}

bool passes(Signing& signing, const ApprovalChecks& checks)
{
    return std::all_of(checks.begin(), checks.end(),
                       [&](ApprovalCheck check) { return check(signing) == Outcome::proceed; });
}

bool onLockedHeader(Signing& signing, const ApprovalChecks& checks, bool (*write)(Signing&))
{
    DocumentHeader& header = signing.header;
    const bool hadChanges = header.hasChanges();
    // Taken before the transaction, since writing and reading again change the record in memory
    // even if the database rolls back.
    const std::vector<Value> entered = header.values();
    const bool done = sql::transaction([&] {
        // The header is written first, because reading it back under the lock would otherwise drop
        // the user's entries; the last refetch() picks up what was stored.
        return header.writeRow() && stillExists(header.refetchLocked()) && isStillPossible(signing) &&
               passes(signing, checks) && write(signing) && header.refetch();
    });
    if (!done && (hadChanges || !header.isStored()))
        header.setValues(entered);
    return done;
}

bool sign(Signing& signing)
{
    const auto record = signing.kind.recordWithSignature;
    signing.approver.Approved = 1;
    signing.approver.ApprovedDate = Date::today();
    // A check may have changed the header.
    return signing.header.writeRow() && (!record || record(signing.header)) && signing.approver.writeRow();
}

/// The log keeps these under the movements' section, those of orders too.
bool logSupervisor(const Signing& signing)
{
    const ApprovalFamily& family = signing.kind.family;
    return logException("Supervisor (" + host().currentLogin + ") unapproves transaction no " + signing.header.TrNo,
                        std::string(section::movements), family.logKind, family.logDocument);
}

bool withdraw(Signing& signing)
{
    signing.approver.Approved = 0;
    signing.approver.ApprovedDate.clear();
    // Withdrawing one's own signature leaves no log entry; if a supervisor's withdrawal cannot be
    // logged, it fails as a whole.
    return signing.approver.writeRow() && (isOwn(signing.approver) || logSupervisor(signing));
}

} // namespace

ApproverRow ownApproverRow(const ApprovalKind& kind, const DocumentHeader& header)
{
    ApproverRow own = kind.family.approverRow();
    own.fetchByApprover(header.SiteID, header.Sys, host().currentLogin);
    return own;
}

bool mayActFor(const ApproverRow& approver, const ApprovalKind& kind, const DocumentHeader& header)
{
    // An unsigned row is open to its approver alone, a signed one to a supervisor as well.
    if (!approver.isStored() || !(isOwn(approver) || (approver.hasSigned() && Rights::isSupervisor())))
        return false;
    QZPeriod period;
    return !period.fetch(host().currentPeriod).failed() && kind.family.takesSignatures(header, period);
}

bool isReliedOn(const ApproverRow& approver, const ApprovalKind& kind, const DocumentHeader& header)
{
    return kind.isReliedOn && !kind.isReliedOn(header, approver).isNo();
}

bool approve(Signing signing, const ApprovalChecks& checks)
{
    return onLockedHeader(signing, checks, sign);
}

bool unapprove(Signing signing)
{
    return onLockedHeader(signing, signing.kind.beforeUnapproving, withdraw);
}

} // namespace qarvo
