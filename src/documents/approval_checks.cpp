/*
 * Decides whether a signature may be given or taken back, one rule at a time. A rule usually puts
 * a question to the database, gets yes, no or unknown, and hands that to `refuseIf`, which makes
 * it a refusal, a pass or a silent stop. The two turn checks first read the approval rule of the
 * document. Where the rule is sequential they go on to compare either the neighbouring approvers
 * or the groups.
 */
#include "documents/approval_checks.h"

#include "documents/extra_fields.h"
#include "platform/classes/messages.h"

namespace qarvo {
namespace {

/// `fault` has been answered by the server, which has told the user itself if it could not.
Outcome refuseIf(Verdict fault, const Signing& signing, const char* text)
{
    // The question must be worded so that yes means trouble. Yes shows the text, no proceeds, and
    // unknown stops without a second message.
    if (fault.isYes())
        return refuse(text, signing.kind.family.refusalIcon);
    return fault.isNo() ? Outcome::proceed : Outcome::stop;
}

/// Whether the approver just before (`step` -1) or after (1) this one exists and has, or has not, signed.
Verdict hasNeighbour(const Signing& signing, int step, bool whoHasSigned)
{
    const ApproverRow& own = signing.approver;
    ApproverRow neighbour = signing.kind.family.approverRow();
    // With `step` -1, approver 3 reads row 2; with 1, row 4. A missing row is no failure and goes
    // on to the test below.
    if (neighbour.fetch(own.SiteID, own.Sys, own.ApproverNo + step).failed())
        return Verdict(std::nullopt);
    // With no neighbour on that side the answer is no, so neither the first approver nor the last
    // is held up by a row that does not exist.
    return Verdict(neighbour.isStored() && neighbour.hasSigned() == whoHasSigned);
}

Outcome followsEarlierApprover(Signing& signing)
{
    return refuseIf(hasNeighbour(signing, -1, false), signing, "Access denied !|Another user must approve first.");
}

Outcome hasNoLaterSignature(Signing& signing)
{
    return refuseIf(hasNeighbour(signing, 1, true), signing, "Access denied !|Another user must unapprove first.");
}

Verdict earlierGroupIsOutstanding(const ApproverRow& approver, std::string_view section)
{
    // The function answers 0 for "not allowed". Comparing with 0 turns that into the yes that
    // `refuseIf` takes for a fault.
    return sql::isTrue("select DBA.QZ_AllowedToApprove($1, $2, $3, $4, $5) = 0",
                       {approver.SiteID, approver.Sys, section, approver.ApproverNo, approver.GroupNo});
}

Verdict laterGroupHasSigned(const ApproverRow& approver, std::string_view section)
{
    return sql::isTrue("select DBA.QZ_AllowedToUnapprove($1, $2, $3, $4) = 0",
                       {approver.SiteID, approver.Sys, section, approver.GroupNo});
}

Outcome followsEarlierGroups(Signing& signing)
{
    return refuseIf(earlierGroupIsOutstanding(signing.approver, signing.kind.family.section), signing,
                    "Access denied !|Another group must approve first.");
}

Outcome checkSequence(Signing& signing, ApprovalCheck amongApprovers, ApprovalCheck amongGroups)
{
    QZApprovalSetDtl rule;
    // Only a failed read stops here. A rule that is merely missing goes on to the test for a
    // sequence.
    if (fetchApprovalRule(rule, signing.kind.family, signing.header).failed())
        return Outcome::stop;
    if (!rule.isSequential())
        return Outcome::proceed;
    // Exactly one of the two checks runs, so approver numbers do not matter in a set that goes by
    // groups, except as an argument to the server's function.
    return rule.isByGroups() ? amongGroups(signing) : amongApprovers(signing);
}

} // namespace

Found fetchApprovalRule(QZApprovalSetDtl& rule, const ApprovalFamily& family, const DocumentHeader& header)
{
    return rule.fetchWhere(
        {"PK = (select DBA.GetPK_Approval($1, $2, $3))", {header.SiteID, header.Sys, family.section}});
}

Outcome hasFinalNumber(Signing& signing)
{
    return refuseIf(Verdict(signing.header.lacksFinalNumber()), signing,
                    "Cannot approve document with malformed transaction number (:nnn...).");
}

Outcome hasRequiredExtraFields(Signing& signing)
{
    // On a form the panel does the check, because it can move the focus. In a list there is no
    // panel, so the set-up is read here and held against the header's own fields.
    if (signing.tab)
        return signing.tab->extraFields.requireValues();
    const auto setUp = headerExtraFields.readSetUp(signing.kind.extraFields);
    // This tests whether there is a missing field, not which one: index 0 is a valid answer. An
    // unread set-up skips the refusal and stops below.
    if (setUp && setUp->firstMissing(extraTextsOf(signing.header)))
        return refuse("Access denied !|One or more extra fields has not been set.", MessageIcon::error);
    return setUp ? Outcome::proceed : Outcome::stop;
}

Outcome hasLines(Signing& signing)
{
    const Found total = signing.kind.family.lineTotal().fetch(signing.header.SiteID, signing.header.Sys);
    // Failure has to be sorted out before `missing()` is asked, or a broken query could be taken
    // for a document without lines.
    if (total.failed())
        return Outcome::stop;
    return refuseIf(Verdict(total.missing()), signing, "Access denied !|Transaction detail is empty.");
}

Outcome hasQuantities(Signing& signing)
{
    const DocumentHeader& header = signing.header;
    return refuseIf(sql::exists(signing.kind.family.linesWithoutQuantityQuery, {header.SiteID, header.Sys}), signing,
                    "Access denied !|One or more item(s) has no quantity.");
}

Outcome isTurnToApprove(Signing& signing)
{
    return checkSequence(signing, followsEarlierApprover, followsEarlierGroups);
}

Outcome isTurnToUnapprove(Signing& signing)
{
    // The check among approvers is the same for every family, while the check among groups is the
    // family's own.
    return checkSequence(signing, hasNoLaterSignature, signing.kind.family.isGroupsTurnToUnapprove);
}

Outcome hasNoLaterGroupSignature(Signing& signing, const char* refusal)
{
    return refuseIf(laterGroupHasSigned(signing.approver, signing.kind.family.section), signing, refusal);
}

} // namespace qarvo
