#pragma once

#include "documents/approval_kind.h"

/// Giving a signature and taking it back, wherever that is asked for.
namespace qarvo {

/// The user's own row among the document's approvers; not stored if he is none of them.
[[nodiscard]] ApproverRow ownApproverRow(const ApprovalKind& kind, const DocumentHeader& header);

/// Whether the user may now sign this row or, if it is signed, take the signature back.
[[nodiscard]] bool mayActFor(const ApproverRow& approver, const ApprovalKind& kind, const DocumentHeader& header);

/// Whether other documents rely on the approval; true also if the server could not say.
[[nodiscard]] bool isReliedOn(const ApproverRow& approver, const ApprovalKind& kind, const DocumentHeader& header);

// Each is one transaction, which also writes the header's changes and reads it again. After a refusal nothing is
// written, and the header keeps its changes.
bool approve(Signing signing, const ApprovalChecks& checks);
bool unapprove(Signing signing);

} // namespace qarvo
