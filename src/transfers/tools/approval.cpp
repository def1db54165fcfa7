#include "transfers/tools/approval.h"

#include "documents/movement/movement_approval.h"

namespace qarvo {
namespace {

/// A void return counts too. Without a production order OrderNo is null, and matches nothing.
/// Unplanned tools all have the plan key 0, so among them the unit itself must match.
Verdict hasReturnedTools(const DocumentHeader& transfer, const ApproverRow& /*approver*/)
{
    if (!transfer.isApproved())
        return Verdict(false);
    return sql::exists(R"(
        select from DBA.INTransHdr transfer
        join DBA.INTransDtl sent on (sent.SiteID, sent.Sys) = (transfer.SiteID, transfer.Sys)
        join DBA.INTransHdr back on back.OrderNo = transfer.OrderNo and (back.TransCode, back.Mf, back.MfRet) = (20, 2, 1)
        join DBA.INTransDtl returned on (returned.SiteID, returned.Sys) = (back.SiteID, back.Sys)
        where transfer.SiteID = $1 and transfer.Sys = $2 and returned.InvDiscAmt = sent.InvDiscAmt
          and (sent.InvDiscAmt <> 0 or (returned.ItemID, returned.String1) = (sent.ItemID, sent.String1)))",
                       {transfer.SiteID, transfer.Sys});
}

} // namespace

const ApprovalKind& toolTransferApproval()
{
    static const ApprovalKind kind = [] {
        ApprovalKind approval = movementApproval({"Transfer Tool To Production"});
        approval.isReliedOn = hasReturnedTools;
        return approval;
    }();
    return kind;
}

} // namespace qarvo
