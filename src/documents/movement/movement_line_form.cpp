/*
 * Handles what all movement lines share, and leaves the goods themselves to the derived forms. On
 * opening, the line gets its keys and route from the header, and chooseSource decides whether it
 * names an order line or an operation. An accepted entry is checked, handed to takeOrderLine or
 * takeOperation, or taken back whole from before_, the copy made after every event. Saving and
 * deleting both pass through store(), which stamps the user.
 */
#include "documents/movement/movement_line_form.h"

#include "common/document_kind.h"
#include "common/globals.h"
#include "documents/period_lock.h"
#include "documents/production_plan.h"
#include "pickers/order_pickers.h"
#include "pickers/production_pickers.h"
#include "platform/classes/messages.h"
#include "platform/records/production.h"
#include "platform/records/transaction_types.h"
#include "platform/siblings/pickers.h"

namespace qarvo {
namespace {

// The database gives the number within the document, which SiteID and Sys identify. No answer
// makes primeUpdate fail, and the line is then not to be added.
std::optional<int> nextLineNumber(const INTransHdr& header)
{
    return sql::ask<int>("select DBA.NextMovementLineNo($1, $2)", {header.SiteID, header.Sys});
}

} // namespace

// Both bounds belong to the range and are read at each call: with 10 and 30 in the globals, 10 and
// 30 pass and 40 does not.
const OperationChoice operationsInRange{
    .admits = [](int operation) { return globals().trfFromOperNo <= operation && operation <= globals().trfToOperNo; },
    .pick = selectOperNoTransfer,
};

// Admits every number because acceptOperation has already made sure that the operation exists. The
// picker relies on globals().orderNo, which the header form sets after each event.
const OperationChoice allOperations{
    .admits = [](int) { return true; },
    .pick = [] { selectOperationNo(globals().orderNo); },
};

std::string texts::notEnough(const std::string& what, const Decimal& available, const std::string& unit)
{
    return what + "'s quantity in this location is not enough.|Maximum available quantity = " + available.text() + " " +
           unit;
}

MovementLineForm::MovementLineForm(std::string procedure, MovementLineWindow& window, LineSourceRules rules)
    : UpdateForm(std::move(procedure), window, buffer<INTransDtl>()), header_(buffer<INTransHdr>()),
      line_(buffer<INTransDtl>()), window_(window), rules_(std::move(rules))
{
    // Both entries write to OrderLineNo. That works because chooseSource shows only one of them.
    window.operation.bind(line_.OrderLineNo);
    window.orderLine.bind(line_.OrderLineNo);
    window.description.bind(line_.Description);
    window.remarks.bind(line_.Remarks);
    // It is filled in with the item, and Tab should lead from there to the quantity.
    window.description.setSkipped();

    setButtons(window.ok, window.cancel);
    onAccepted(window.operation, &MovementLineForm::acceptOperation);
    onAccepted(window.orderLine, &MovementLineForm::acceptOrderLine);
    addLookup(window.lookUpOperation, buffer<MF_OrderDtl>().OperNo, rules_.operations.pick);
    // order_ is still empty here. It is read when the lookup is used, after chooseSource has
    // fetched it.
    addLookup(window.lookUpOrderLine, buffer<PSTransDtl>().LineNo,
              [this] { selectOperNoTransfer2(order_.SiteID, order_.Sys); });
}

void MovementLineForm::primeFields()
{
    line_.SiteID = header_.SiteID;
    line_.Sys = header_.Sys;
    line_.PeriodID = header_.PeriodID;
    line_.TransCode = transCode::movementLine;
    line_.LocationID = header_.fromLocation();
    line_.LocationID2 = header_.toLocation();
    line_.SourceModule = manufacturing;
    line_.ProjectID = host().defaultProjectID;
}

bool MovementLineForm::primeUpdate()
{
    const std::optional<int> number = nextLineNumber(header_);
    line_.LineNo = number.value_or(0);
    return number.has_value();
}

Outcome MovementLineForm::setUp()
{
    chooseSource();
    // The source is fixed once the line exists; only a new line may choose one.
    window_.operation.setReadOnly(!isInserting());
    window_.orderLine.setReadOnly(!isInserting());
    enable({window_.lookUpOperation, window_.lookUpOrderLine}, isInserting());
    return Outcome::proceed;
}

void MovementLineForm::chooseSource()
{
    QZTrType type;
    // The type must be fetched before it is asked. If it can't be, or if the header names no
    // order, the line falls back to an operation.
    fulfilsOrder_ = !header_.fulfilledOrder().empty() && type.fetch(header_.TrType) && type.fulfilsOrders();
    if (fulfilsOrder_)
        order_.fetchByNumber(header_.fulfilledOrder());
    window_.operation.show(!fulfilsOrder_);
    window_.orderLine.show(fulfilsOrder_);
}

Outcome MovementLineForm::acceptOperation()
{
    const int operation = line_.OrderLineNo;
    const std::optional<int> key = keyOfOperation(header_.productionOrder(), operation);
    // No key at all means that the question got no answer, and 0 that the order has no such
    // operation. Only the latter is reported as not found.
    if (!key)
        return refuseEntry();
    if (*key == 0 || !rules_.operations.admits(operation)) {
        message("Operation number " + std::to_string(operation) + " not found", rules_.unknownOperationCaption,
                MessageIcon::information);
        return refuseEntry();
    }
    // An unchanged number is still checked above, but takeOperation runs only for a new one.
    return operation == before_.OrderLineNo ? Outcome::proceed : takeOperation();
}

Outcome MovementLineForm::acceptOrderLine()
{
    const int number = line_.OrderLineNo;
    // Returning here keeps the item and dimensions of an unchanged line from being fetched over
    // again.
    if (number == before_.OrderLineNo)
        return Outcome::proceed;

    PSTransDtl orderLine;
    if (const Found found = orderLine.fetch(order_.SiteID, order_.Sys, number); !found) {
        if (found.missing())
            message("Line No. " + std::to_string(number) + " is not found", rules_.unknownOrderLineCaption,
                    MessageIcon::information);
        return refuseEntry();
    }
    // Copied before takeOrderLine, which may count on them. refuseEntry puts them back with
    // everything else.
    line_.ItemID = orderLine.ItemID;
    line_.Length_ = orderLine.Length_;
    line_.Width_ = orderLine.Width_;
    line_.Height = orderLine.Height;
    return takeOrderLine(orderLine);
}

int MovementLineForm::operationKey() const
{
    // An unanswered question and a missing operation both give 0 here, unlike in acceptOperation.
    return keyOfOperation(header_.productionOrder(), line_.OrderLineNo).value_or(0);
}

Decimal MovementLineForm::bookedQuantity() const
{
    // If the stored row holds 5 of item A, a line that still names A gives 5, to be added to what
    // the balance shows as available. Changed to item B it gives 0, since B's balance has not been
    // touched by this row. A void document gives 0 as well.
    const bool isBooked = !header_.isVoid() && line_.storedValue(line_.ItemID) == line_.ItemID.get();
    return isBooked ? line_.storedValue(line_.Qty).asDecimal() : 0;
}

bool MovementLineForm::isDocumentLocked() const
{
    return header_.isApproved() || header_.isVoid() || !currentPeriodIsOpen() ||
           !approvalIsComplete(header_, section::movements).isNo();
}

Outcome MovementLineForm::requireUnapproved(const std::string& refusal)
{
    // The qualifier is needed, as the member of the same name hides the free function.
    return freeCancelIfRefused(qarvo::requireUnapproved(header_, section::movements, refusal));
}

Outcome MovementLineForm::requireUnapprovedFor(Request request)
{
    return freeCancelIfRefused(qarvo::requireUnapprovedFor(request, header_, section::movements));
}

/// Cancel is taken away from a line that must be confirmed, but this one no longer can be.
Outcome MovementLineForm::freeCancelIfRefused(Outcome outcome)
{
    if (outcome == Outcome::stop)
        window_.cancel.enable();
    return outcome;
}

Outcome MovementLineForm::refuseEntry()
{
    line_.setValues(before_.values());
    return Outcome::stop;
}

bool MovementLineForm::save()
{
    // Should this fail, the document may have been voided or deleted, and Cancel is the only way out.
    window_.cancel.enable();
    return store();
}

bool MovementLineForm::store()
{
    // deleteRecord comes through here as well, so a row bears the login of whoever deletes it
    // before it goes.
    line_.Changed_by = host().currentLogin;
    return line_.addOrWriteRow();
}

} // namespace qarvo
