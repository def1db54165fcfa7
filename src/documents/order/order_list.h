#pragma once

#include "common/document_kind.h"
#include "documents/approvable_list.h"
#include "platform/records/orders.h"

namespace qarvo {

struct OrderListKind {
    std::string procedure;
    std::string title;
    KindCodes codes;
    std::string accessKeyList;
    void (*form)();
    const ApprovalKind& approval;
    std::string reportID;
    std::vector<std::string> furtherReportIDs = {};
    /// What print parameters may name besides the fields that all order lists bind.
    Record::Fields moreBoundFields = {};
    /// Between the references and the locations.
    std::vector<ListColumn> moreColumns = {};
    std::vector<SortChoice> sortChoices;
    /// Opens the window that creates many orders at once, if the kind has one.
    void (*createInBatch)() = nullptr;
};

/// The list of one kind of transfer or return order. Its fields are those of the thread's PSTransHdr.
void runOrderList(const OrderListKind& kind);

/// The eight sort choices that most order lists offer; they name two of them each in its own way.
[[nodiscard]] std::vector<SortChoice> orderSortChoices(std::string entity, std::string destination);

} // namespace qarvo
