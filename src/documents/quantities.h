#pragma once

#include "platform/records/document.h"
#include "platform/records/items.h"

/// A line carries its quantity three times: QT in the unit that the user chose, Qty in the item's inventory unit and
/// Qty2 in its secondary unit. Where a conversion could not be made, the failure has been shown.
namespace qarvo {

struct QuantityControls;

/// The unit in which a line of this item starts, and which stands beside its inventory quantity: pieces for a volume
/// item, else the inventory unit.
[[nodiscard]] const std::string& countingUnit(const INItem& item);

/// Between two of the item's units. The same unit gives the same quantity; an empty or unknown unit gives 0.
[[nodiscard]] std::optional<Decimal> convertUnit(const INItem& item, const std::string& from, const std::string& to,
                                                 const Decimal& quantity);

/// Sets Qty from QT: converted or, for a volume item, multiplied by the line's dimensions. What would be too large to
/// store is refused, with a message.
[[nodiscard]] bool deriveInventoryQuantity(DocumentLine& line, const INItem& item);

/// What QT comes to in the item's secondary unit; 0 if it has none.
[[nodiscard]] std::optional<Decimal> secondaryQuantity(const DocumentLine& line, const INItem& item);

/// The query of a LookupDrop that offers the item's units.
[[nodiscard]] Sql unitsOf(const INItem& item);

void bindQuantities(QuantityControls& controls, DocumentLine& line);

/// Shows the item's units beside the quantities. A volume item gets the Volume tab, and its unit cannot be chosen.
void showUnits(QuantityControls& controls, const INItem& item);

} // namespace qarvo
