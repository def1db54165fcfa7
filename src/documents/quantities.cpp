/*
 * Works out a line's quantities from QT and connects them with the controls. Ordinary items go
 * through convertUnit(), which answers the trivial cases itself and asks the server for the
 * others; for volume items Qty is multiplied out from the line's dimensions. An empty result means
 * failure and is passed on to the caller, so 0 remains a valid quantity.
 */
#include "documents/quantities.h"

#include "platform/classes/messages.h"
#include "platform/siblings/document_services.h"
#include "windows/quantity_controls.h"

namespace qarvo {

const std::string& countingUnit(const INItem& item)
{
    return item.isMeasuredByVolume() ? item.PieceUnit.value() : item.Inventory_Unit.value();
}

std::optional<Decimal> convertUnit(const INItem& item, const std::string& from, const std::string& to,
                                   const Decimal& quantity)
{
    // The server would say the same, and most lines are entered in the inventory unit.
    if (from.empty() || to.empty())
        return Decimal();
    if (from == to)
        return quantity;
    return inGetConvUnit(item.UnitSetID, from, to, quantity);
}

bool deriveInventoryQuantity(DocumentLine& line, const INItem& item)
{
    // Three pieces of 2 by 0.5 by 4 come to 3 * 2 * 0.5 * 4 = 12 in Qty, whatever UnitID says.
    const std::optional<Decimal> quantity = item.isMeasuredByVolume()
                                                ? line.QT * line.Length_ * line.Width_ * line.Height
                                                : convertUnit(item, line.UnitID, item.Inventory_Unit, line.QT);
    if (!quantity)
        return false;
    // The entry holds what was typed, but not necessarily what it comes to in a smaller unit or by volume.
    if (!quantity->fitsStorage()) {
        message("This quantity is too large: in " + item.Inventory_Unit.value() + " it would have more than " +
                    std::to_string(Decimal::storedWholeDigits) + " digits before the point.",
                "Quantity", MessageIcon::exclamation);
        return false;
    }
    // Reached only after both checks, so a refused entry leaves the old Qty in the line.
    line.Qty = *quantity;
    return true;
}

std::optional<Decimal> secondaryQuantity(const DocumentLine& line, const INItem& item)
{
    // An empty Unit2 ends in convertUnit()'s first test and gives 0 without a server call.
    return convertUnit(item, line.UnitID, item.Unit2, line.QT);
}

Sql unitsOf(const INItem& item)
{
    return {"select UnitID from DBA.INUnitSetDtl where UnitSetID = $1 order by No_", {item.UnitSetID}};
}

void bindQuantities(QuantityControls& controls, DocumentLine& line)
{
    controls.entered.bind(line.QT);
    controls.unit.bind(line.UnitID);
    controls.inventory.bind(line.Qty);
    controls.secondary.bind(line.Qty2);
    controls.length.bind(line.Length_);
    controls.width.bind(line.Width_);
    controls.height.bind(line.Height);
}

void showUnits(QuantityControls& controls, const INItem& item)
{
    controls.inventoryUnit.set(countingUnit(item));
    controls.secondaryUnit.set(item.Unit2);
    controls.volumeTab.show(item.isMeasuredByVolume());
    controls.unit.enable(!item.isMeasuredByVolume());
}

} // namespace qarvo
