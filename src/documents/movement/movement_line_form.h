#pragma once

#include "documents/approval_state.h"
#include "platform/classes/update_form.h"
#include "platform/records/movements.h"
#include "platform/records/orders.h"
#include "windows/movement_line_window.h"

namespace qarvo {

/// The operations of the production order that a line may name.
struct OperationChoice {
    bool (*admits)(int operation);
    void (*pick)();
};

extern const OperationChoice operationsInRange;
extern const OperationChoice allOperations;

struct LineSourceRules {
    const OperationChoice& operations;
    std::string unknownOperationCaption;
    std::string unknownOrderLineCaption;
};

/// What every line of a movement has, whether it moves material or a tool: its header, its number, its stamps, and its
/// source, which is a line of the order that the movement fulfils or else an operation of its production order.
class MovementLineForm : public UpdateForm {
protected:
    MovementLineForm(std::string procedure, MovementLineWindow& window, LineSourceRules rules);

    /// The line has been given another operation, which exists.
    [[nodiscard]] virtual Outcome takeOperation() = 0;
    /// The line has been given another order line, with its item and dimensions.
    [[nodiscard]] virtual Outcome takeOrderLine(const PSTransDtl& orderLine) = 0;

    [[nodiscard]] bool fulfilsOrder() const { return fulfilsOrder_; }
    /// The Sys2 of the line's operation; 0 if it has none.
    [[nodiscard]] int operationKey() const;
    /// What the stored row takes of the line's present item. Every balance already counts it.
    [[nodiscard]] Decimal bookedQuantity() const;

    /// Approved, void, or in a period that is not open.
    [[nodiscard]] bool isDocumentLocked() const;
    /// Stops with the text if the document's approval is complete.
    [[nodiscard]] Outcome requireUnapproved(const std::string& refusal);
    /// The same before a lot is inserted or deleted.
    [[nodiscard]] Outcome requireUnapprovedFor(Request request);

    /// The line as it was before the entry that is being handled.
    [[nodiscard]] const INTransDtl& before() const { return before_; }
    /// Takes that entry back with all that followed from it, so that source, item and plan link stay in step.
    [[nodiscard]] Outcome refuseEntry();

    /// Stamps and writes the line. It counts in stock from then on.
    [[nodiscard]] bool store();

    void primeFields() override;
    [[nodiscard]] bool primeUpdate() override;
    [[nodiscard]] Outcome setUp() override;
    void afterEvents() override { before_ = line_; }
    [[nodiscard]] bool save() override;
    [[nodiscard]] bool deleteRecord() override { return store() && line_.deleteRow(); }

    INTransHdr& header_;
    INTransDtl& line_;

private:
    void chooseSource();
    [[nodiscard]] Outcome acceptOperation();
    [[nodiscard]] Outcome acceptOrderLine();
    [[nodiscard]] Outcome freeCancelIfRefused(Outcome outcome);

    MovementLineWindow& window_;
    LineSourceRules rules_;
    bool fulfilsOrder_ = false;
    PSTransHdr order_;
    INTransDtl before_;
};

namespace texts {

/// `what` is "Item" or "Tool".
[[nodiscard]] std::string notEnough(const std::string& what, const Decimal& available, const std::string& unit);
} // namespace texts

} // namespace qarvo
