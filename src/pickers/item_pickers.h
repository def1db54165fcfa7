#pragma once

#include <string>

/// Pickers of materials. All but the first leave INItem::ItemID.
namespace qarvo {

/// What may stand in for an item: INSubstitute::SubstituteID.
void ptoItemSubstitute(const std::string& itemID);

/// The materials planned for an operation. The module's globals keep the plan key of the one last highlighted.
void selectItemProductionPto(const std::string& orderNo, short operNo);
/// That picker if `usePlan` is 1, else the general one.
void chooseItemProdPto(const std::string& orderNo, short operNo, short usePlan);

/// The materials planned for the operation of the movement line in the buffers, and known at its from-location.
void selectItemProduction();
/// That picker if `useBom` is 1, else the general one. The second parameter is only part of the exported name.
void choseItemProduction(unsigned char useBom, unsigned char = 0);

} // namespace qarvo
