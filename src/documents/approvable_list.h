#pragma once

#include "documents/approval_kind.h"
#include "documents/document_list.h"
#include "platform/records/document.h"

namespace qarvo {

/// A list of orders or of movements: documents that are approved or made void.
class ApprovableList : public DocumentList {
public:
    ApprovableList(ListKind kind, DocumentHeader& header, std::string_view section, const ApprovalKind& approval);

protected:
    void setRowButtons(bool found) override;
    /// The document has been read again, is not approved, and the user has said yes.
    virtual void makeVoid() = 0;

    /// The icon columns that begin the list, and the five that follow them.
    [[nodiscard]] std::vector<ListColumn> leadingColumns() const;

private:
    void takeVoid();

    DocumentHeader& header_;
    std::string_view section_;
    const ApprovalKind& approval_;
};

} // namespace qarvo
