#pragma once

#include "platform/data/record.h"

namespace qarvo {

enum class ItemType { trailer = 3, tool = 4 };

struct INItem : Record {
    INItem() : Record("INItem", "INI26") {}

    TextField ItemID{this, "ItemID", 30, Role::key};
    TextField Description{this, "Description", 250};
    IntField ItemType{this, "ItemType"};
    TextField UnitSetID{this, "UnitSetID", 5};
    TextField Inventory_Unit{this, "Inventory_Unit", 5};
    TextField Unit2{this, "Unit2", 5}; ///< the secondary unit, or empty
    IntField PriceBySecondUnit{this, "PriceBySecondUnit"};
    IntField LotKind{this, "LotKind"}; ///< 1 kept in lots, 2 by serial number
    IntField VolumeItem{this, "VolumeItem"};
    TextField PieceUnit{this, "PieceUnit", 5};
    IntField Blocked{this, "Blocked"};

    [[nodiscard]] bool isTrailer() const { return ItemType == static_cast<int>(qarvo::ItemType::trailer); }
    [[nodiscard]] bool isTool() const { return ItemType == static_cast<int>(qarvo::ItemType::tool); }
    [[nodiscard]] bool isKeptInLots() const { return LotKind == 1 || LotKind == 2; }
    [[nodiscard]] bool isMeasuredByVolume() const { return VolumeItem == 1; }
    [[nodiscard]] bool isBlocked() const { return Blocked != 0; }
};

/// An item that may stand in for another.
struct INSubstitute : Record {
    INSubstitute() : Record("INSubstitute", "INS") {}

    TextField ItemID{this, "ItemID", 30, Role::key};
    TextField SubstituteID{this, "SubstituteID", 30, Role::key};
    TextField Role_{this, "Role_", 1};
    IntField Equivalence{this, "Equivalence"}; ///< percent: at 50 it takes two substitutes to replace one item
};

/// A value of one of the four classifications of what a production order makes.
struct BaseComponent : Record {
    BaseComponent(const char* table, const char* prefix) : Record(table, prefix) {}

    TextField ItemID{this, "ItemID", 30, Role::key};
    TextField Description{this, "Description", 250};
};

struct INBaseComp1 : BaseComponent {
    INBaseComp1() : BaseComponent("INBaseComp1", "INB") {}
};

struct INBaseComp2 : BaseComponent {
    INBaseComp2() : BaseComponent("INBaseComp2", "INB2") {}
};

struct INBaseComp3 : BaseComponent {
    INBaseComp3() : BaseComponent("INBaseComp3", "INB3") {}
};

struct INBaseComp4 : BaseComponent {
    INBaseComp4() : BaseComponent("INBaseComp4", "INB4") {}
};

} // namespace qarvo
