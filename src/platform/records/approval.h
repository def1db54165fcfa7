/*
 * Describes the approval tables: two lists of approvers that differ only in table and prefix, and
 * the approval sets with their rules. A rule points to its set through ApprovalSetID.
 */
#pragma once

#include "platform/records/document.h"

namespace qarvo {

struct PSTransHdrApproval : ApproverRow {
    PSTransHdrApproval() : ApproverRow("PSTransHdrApproval", "PST3") {}
};

struct INTransHdrApproval : ApproverRow {
    INTransHdrApproval() : ApproverRow("INTransHdrApproval", "INT6") {}
};

/// The approvers of a transaction type's documents.
struct QZApprovalSet : Record {
    QZApprovalSet() : Record("QZApprovalSet", "QZA") {}

    TextField ApprovalSetID{this, "ApprovalSetID", 10, Role::key};
    TextField Description{this, "Description", 40};
};

/// An approval set's rule for one range of amounts. GetPK_Approval answers a document's PK.
struct QZApprovalSetDtl : Record {
    QZApprovalSetDtl() : Record("QZApprovalSetDtl", "QZA2") {}

    IntField PK{this, "PK", Role::key};
    // Not part of the key, so one set can have several rules, each with its own PK.
    TextField ApprovalSetID{this, "ApprovalSetID", 10};
    IntField ApprovalSequential{this, "ApprovalSequential"};
    IntField ApprovalGroup{this, "ApprovalGroup"};
    IntField ApprovalPartial{this, "ApprovalPartial"};
    IntField ApprovalMinimal{this, "ApprovalMinimal"};

    [[nodiscard]] bool isSequential() const { return ApprovalSequential == 1; }
    // Any value but 0 counts as grouped, whereas the sequential and partial flags must be exactly
    // 1.
    [[nodiscard]] bool isByGroups() const { return ApprovalGroup != 0; }
    [[nodiscard]] bool isPartial() const { return ApprovalPartial == 1; }
};

} // namespace qarvo
