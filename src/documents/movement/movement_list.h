#pragma once

#include "common/document_kind.h"
#include "documents/approvable_list.h"
#include "platform/records/movements.h"

namespace qarvo {

struct MovementListKind {
    std::string procedure;
    std::string title;
    Direction direction;
    std::string accessKeyList;
    /// The document family that the list announces; 0 for none.
    int transCode = 0;
    void (*form)(short viewOnly);
    const ApprovalKind& approval;
    std::string reportID;
    std::vector<std::string> furtherReportIDs = {};
    std::string reportTitle = title;
    std::string printTitle = reportTitle;
    /// What print parameters may name besides the fields that all movement lists bind.
    Record::Fields moreBoundFields = {};
    /// Between the production order and the other references.
    std::vector<ListColumn> references;
    std::vector<SortChoice> sortChoices;
    ListCaptions captions;
};

// The lists of movements. Their fields are those of the thread's INTransHdr.

/// Material movements have totals, and are posted.
void runMaterialMovementList(const MovementListKind& kind);
void runToolMovementList(const MovementListKind& kind);

[[nodiscard]] std::vector<SortChoice> materialMovementSortChoices();

} // namespace qarvo
