/*
 * Runs the approval tab of a document form: it shows the rule that applies and the approvers, and
 * lets the selected one sign or withdraw. open() prepares the tab; from then on each new selection
 * in the list lets setUpButton() judge the button by selected_. When a document is saved,
 * createApproverRows() has to come before approveImmediately(), which looks for the user's own
 * row.
 */
#include "documents/approval.h"

#include "documents/approval_checks.h"
#include "documents/signature.h"
#include "platform/classes/session.h"
#include "platform/data/conditions.h"

namespace qarvo {
namespace {

std::string signingOrderOf(const QZApprovalSetDtl& rule)
{
    if (!rule.isSequential())
        return "Not Sequential";
    return rule.isByGroups() ? "Sequential, Group" : "Sequential, No Group";
}

std::string quorumOf(const QZApprovalSetDtl& rule)
{
    return rule.isPartial() ? "Partial, Minimal = " + std::to_string(rule.ApprovalMinimal) : "Not Partial";
}

} // namespace

Approval::Approval(WindowManager& form, ApprovalPanel& panel, DocumentHeader& header, const ApprovalKind& kind,
                   ExtraFields& extraFields, Rights& rights, std::function<void()> applyLock)
    : tab_{form, panel, extraFields}, header_(header), kind_(kind), applyLock_(std::move(applyLock)),
      selected_(kind.family.approverRow()), approvers_(form, panel.approvers)
{
    form.addItem(*this);
    approvers_.setUp({.from = selected_,
                      .columns = {iconColumn("A", selected_.Approved, Icon::yes, "Approved"),
                                  {.header = "GroupNo", .field = selected_.GroupNo, .width = 7},
                                  {.header = "ApproverNo", .field = selected_.ApproverNo, .width = 9},
                                  {"Approver ID", selected_.ApproverID},
                                  {"Approved Date", selected_.ApprovedDate}}});
    // Built from header_ at each call, so the list follows the form to another document.
    approvers_.followFilter([this] { return is(selected_.SiteID, header_.SiteID) && is(selected_.Sys, header_.Sys); });
    form.onNewSelection(panel.approvers, [this] { setUpButton(); });
    form.onAccepted(panel.approve, [this] { takeButton(); });
    // Stays disabled until a selected approver lets setUpButton() decide.
    panel.approve.disable();

    panel.exception.hide(Reason::setUp);
    if (kind.extendTab)
        kind.extendTab(panel, header);

    rights.hides("Immediate", {panel.immediate});
    rights.hides("Qty Exception App.", {panel.exception});
}

void Approval::open()
{
    tab_.panel.approve.enable(!tab_.form.isViewOnly(), Reason::view);
    resetTick();
    showApprovalSet();
}

void Approval::afterEvents()
{
    tab_.panel.tab.setCaption(header_.isApproved() ? "&Approved" : "&Approval");
}

// The tick is preset only for a new document, and only if the host's setting allows it; otherwise
// it is cleared and disabled.
void Approval::resetTick()
{
    const bool isOffered = tab_.form.isInserting() && host().immediateApprove;
    tab_.panel.immediate.set(isOffered);
    tab_.panel.immediate.enable(isOffered, Reason::setUp);
}

void Approval::showApprovalSet()
{
    ApprovalPanel& panel = tab_.panel;
    QZApprovalSetDtl rule;
    // While inserting, the rule is not even fetched, so it stays unstored and the captions below
    // are skipped.
    panel.set.show(!tab_.form.isInserting() && fetchApprovalRule(rule, kind_.family, header_));
    if (!rule.isStored())
        return;
    QZApprovalSet set;
    set.fetch(rule.ApprovalSetID);
    panel.setName.setCaption(set.Description);
    panel.setOrder.setCaption(signingOrderOf(rule));
    panel.setQuorum.setCaption(quorumOf(rule));
}

// The caption rests on the same hasSigned() test by which takeButton() chooses its action; the two
// must stay in step.
void Approval::setUpButton()
{
    tab_.panel.approve.setCaption(selected_.hasSigned() ? "Unapprove" : "Approve");
    tab_.panel.approve.enable(mayActFor(selected_, kind_, header_) && !isReliedOn(selected_, kind_, header_));
}

void Approval::takeButton()
{
    const Signing signing{kind_, header_, selected_, &tab_};
    // The lock is applied only after a success, but the list is reloaded either way, so that it
    // shows the rows as stored.
    if (selected_.hasSigned() ? unapprove(signing) : approve(signing, kind_.onTab))
        applyLock_();
    approvers_.reload();
}

// True also means that there was nothing to create. False means that the period or the total could
// not be read, or that the statement failed.
bool Approval::createApproverRows()
{
    QZPeriod period;
    LineTotal total = kind_.family.lineTotal();
    if (period.fetch(host().currentPeriod).failed())
        return false;
    // The server looks again whether the document is approved, under its lock.
    if (header_.isApproved() || !period.isOpen())
        return true;
    // The total is read first, because its ApprovalAmount goes into the statement.
    return !total.fetch(header_.SiteID, header_.Sys).failed() &&
           sql::run(kind_.family.createApproversStatement,
                    {header_.SiteID, header_.Sys, header_.TrType, total.ApprovalAmount});
}

void Approval::approveImmediately()
{
    // A right may have hidden a tick that resetTick() had set, so its value counts only while it
    // is shown.
    if (const Tick& tick = tab_.panel.immediate; tick.value() && tick.isShown()) {
        if (const ApproverRow own = ownApproverRow(kind_, header_); own.isStored())
            approve({kind_, header_, own, &tab_}, kind_.immediately);
    }
    resetTick(); // for the next document of a batch
}

} // namespace qarvo
