#pragma once

/// Pickers of the tool units known at the from-location of the movement line in the buffers.
/// They leave VINLot::ItemID and VINLot::LotID, the tool number.
namespace qarvo {

/// The units planned for the line's operation.
void selectItemTrfTools();
/// With 1 the units of the line's tool, with 0 those of every tool.
void selectInItemTools(short onlyLineItem);
/// The first picker if `usePlanning` is 1, else the second.
void choseItemTools(short fromOrderLine, short usePlanning);

} // namespace qarvo
