/*
 * Runs the entry of a tool line, from choosing a unit to closing the form. A number, typed or
 * picked, is checked against the plan, the tool and the stock, then the line is filled with a
 * quantity of one and stored at once. Later steps work on that stored line: the quantity is
 * checked against what is available including the line's own booking, and OK insists on an order
 * line or operation and on a number. The current tool is kept in tool_, which feeds the unit list
 * and the quantity conversion.
 */
#include "documents/movement/tool_line_form.h"

#include "documents/quantities.h"
#include "pickers/tool_pickers.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/records/stock.h"

namespace qarvo {
namespace {

const char* actionOf(Request request)
{
    switch (request) {
    case Request::insert: return "Record will be Added";
    case Request::change: return "Record will be Changed";
    default: return "View Record";
    }
}

} // namespace

ToolLineForm::ToolLineForm(std::string procedure, ToolLineWindow& window, LineSourceRules rules)
    : MovementLineForm(std::move(procedure), window, std::move(rules)), window_(window),
      units_(*this, window.unit, [this] { return unitsOf(tool_); })
{
    window.action.setCaption(actionOf(request()));
    window.toolNumber.bind(line_.toolNumber());
    window.tool.bind(line_.ItemID);
    window.quantity.bind(line_.QT);
    window.unit.bind(line_.UnitID);
    onAccepted(window.lookUpTool, &ToolLineForm::lookUpTool);
    onAccepted(window.toolNumber, &ToolLineForm::takeToolNumber);
    onAccepted(window.quantity, &ToolLineForm::takeQuantity);
}

Outcome ToolLineForm::setUp()
{
    // The base class's outcome is dropped on purpose; the watch, started before it, turns a server
    // failure during this set-up into a stop.
    const sql::Watch watch;
    static_cast<void>(MovementLineForm::setUp());
    // Tool numbers are unique only within a tool, and only an order line says which tool is meant.
    window_.toolNumber.setReadOnly(!fulfilsOrder());
    // Only adopt is called, not describe, so a stored line keeps the description and unit it was
    // saved with.
    if (INItem tool; !isInserting() && tool.fetch(line_.ItemID))
        adopt(tool);
    if (request() == Request::change && isDocumentLocked())
        disable({window_.ok, window_.toolNumber, window_.lookUpTool, window_.operation, window_.orderLine},
                Reason::lock);
    return watch.failed() ? Outcome::stop : Outcome::proceed;
}

Outcome ToolLineForm::takeOperation()
{
    return line_.toolNumber().empty() || agreesWithPlan() ? Outcome::proceed : refuseEntry();
}

Outcome ToolLineForm::takeOrderLine(const PSTransDtl& orderLine)
{
    // The old number belonged to the previous tool and may mean another unit, or none, under the
    // new one.
    line_.toolNumber().clear();
    if (INItem tool; tool.fetch(orderLine.ItemID) && !tool.isBlocked()) {
        describe(tool);
        adopt(tool);
    }
    return Outcome::proceed;
}

void ToolLineForm::describe(const INItem& tool)
{
    line_.Description = tool.Description;
    line_.UnitID = countingUnit(tool);
}

void ToolLineForm::adopt(const INItem& tool)
{
    tool_ = tool;
    // A tool measured by volume keeps the unit that describe gave it.
    window_.unit.enable(!tool.isMeasuredByVolume());
}

void ToolLineForm::forgetTool()
{
    const INItem none;
    describe(none);
    adopt(none);
    line_.toolNumber().clear();
    line_.ItemID.clear();
    line_.Remarks.clear();
    line_.QT.clear();
}

Outcome ToolLineForm::lookUpTool()
{
    if (isViewOnly() || mayLookUpTool() == Outcome::stop)
        return Outcome::stop;
    // The tool is settled on a stored line, or once an order line has been chosen; the picker is
    // told so by its first argument.
    const bool isToolSettled = !isInserting() || (fulfilsOrder() && line_.OrderLineNo != 0);
    VINLot& chosen = buffer<VINLot>();
    if (!lookUp(line_.toolNumber(), chosen.LotID, [&] { choseItemTools(isToolSettled ? 1 : 0, usesPlan() ? 1 : 0); }))
        return Outcome::proceed;
    // The tool must be set before the number is taken, since takeToolNumber fetches the item and
    // its stock by this ID.
    line_.ItemID = chosen.ItemID;
    return takeToolNumber();
}

/// Of the line's unit at the from-location, as if the line were not there.
Decimal ToolLineForm::availableQuantity() const
{
    VINLot unit;
    unit.fetch(line_.ItemID, line_.PeriodID, line_.LocationID, line_.toolNumber());
    // While the number is still the stored one, the stock already lacks what this line booked, so
    // that is added back. With EndQty 0 and 1 booked here, 1 is available; for a different number
    // EndQty stands alone.
    const bool isStoredNumber = line_.storedValue(line_.toolNumber()) == line_.toolNumber().get();
    return unit.EndQty + (isStoredNumber ? bookedQuantity() : 0);
}

Outcome ToolLineForm::takeToolNumber()
{
    // Accepting an unchanged number again must not reset the quantity or store the line a second
    // time.
    if (line_.toolNumber() == before().String1 && line_.ItemID == before().ItemID)
        return Outcome::proceed;
    INItem tool;
    if (!agreesWithPlan() || !tool.fetch(line_.ItemID) || tool.isBlocked())
        return refuseEntry();
    const Decimal available = availableQuantity();
    if (available <= 0) {
        warn("Quantity Lot not available!", MessageIcon::error);
        return refuseEntry();
    }
    if (!takeOneUnit(tool, available) || !store())
        return refuseEntry();
    adopt(tool);
    // The line is now in the database, so leaving by cancel would no longer undo it.
    window_.cancel.disable();
    return Outcome::proceed;
}

bool ToolLineForm::takeOneUnit(const INItem& tool, const Decimal& available)
{
    describe(tool);
    line_.QT = 1;
    line_.Minus_ = 0;
    line_.planKey().clear(); // it was the last unit's
    const std::optional<Decimal> quantity = convertUnit(tool, line_.UnitID, tool.Inventory_Unit, line_.QT);
    const std::optional<Decimal> secondary = secondaryQuantity(line_, tool);
    if (!quantity || !secondary)
        return false;
    line_.Qty = *quantity;
    line_.Qty2 = *secondary;
    // If one unit converts to 1 in the inventory unit but only 0.5 is left, both quantities become
    // 0. The result is still true, so the caller goes on to store the line; false is kept for a
    // failed conversion.
    if (line_.Qty > available) {
        warn(texts::notEnough("Item", available, tool.Inventory_Unit), MessageIcon::information);
        line_.QT = 0;
        line_.Qty = 0;
    }
    return true;
}

Outcome ToolLineForm::takeQuantity()
{
    if (line_.ItemID.empty())
        return Outcome::proceed;
    // Derives Qty from the typed QT, and has to come first because stock is compared in the
    // inventory unit.
    if (!deriveInventoryQuantity(line_, tool_))
        return refuseEntry();
    const Decimal available = availableQuantity();
    if (line_.Qty <= available)
        return Outcome::proceed;
    line_.QT = 0;
    line_.Qty = 0;
    return refuse(texts::notEnough("Tool", available, tool_.Inventory_Unit), MessageIcon::exclamation);
}

Outcome ToolLineForm::takeOk()
{
    if (requireUnapproved(texts::cannotSaveApprovedLine) == Outcome::stop)
        return Outcome::stop;
    // An order line or operation is demanded before the number, as the choice of unit depends on
    // it.
    if (line_.OrderLineNo.isEmpty())
        return insistOn(fulfilsOrder() ? window_.orderLine : window_.operation);
    if (!line_.toolNumber().empty())
        return Outcome::proceed;
    // The unit that was taken has been given up, and there may be no other to be had.
    window_.cancel.enable();
    return insistOn(window_.toolNumber);
}

} // namespace qarvo
