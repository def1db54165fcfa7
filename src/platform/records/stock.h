#pragma once

#include "platform/data/record.h"

// Stock has a row for every period from its first arrival on, also at 0. Quantities are in the inventory unit and
// include every stored line of a document that is not void.

namespace qarvo {

struct INItemBalance : Record {
    INItemBalance() : Record("INItemBalance", "INI27") {}

    TextField ItemID{this, "ItemID", 30, Role::key};
    TextField LocationID{this, "LocationID", 10, Role::key};
    IntField PeriodID{this, "PeriodID", Role::key};
    DecimalField BeginQty{this, "BeginQty"};
    DecimalField InQty{this, "InQty"};
    DecimalField OutQty{this, "OutQty"};
};

struct VINItemBalance : Record {
    VINItemBalance() : Record("vINItemBalance", "vIB") {}

    TextField ItemID{this, "ItemID", 30, Role::key};
    TextField LocationID{this, "LocationID", 10, Role::key};
    IntField PeriodID{this, "PeriodID", Role::key};
    DecimalField EndQty{this, "EndQty"};
};

struct VStockInHand : Record {
    VStockInHand() : Record("vStockInHand", "vST1") {}

    IntField PeriodID{this, "PeriodID", Role::key};
    TextField ItemID{this, "ItemID", 30, Role::key};
    TextField LocationID{this, "LocationID", 10, Role::key};
    DecimalField StockInHand{this, "StockInHand"};
};

/// A lot or a tool unit that a location holds, or once held.
struct INLot : Record {
    INLot() : INLot("INLot", "INL2") {}

    TextField ItemID{this, "ItemID", 30, Role::key};
    IntField PeriodID{this, "PeriodID", Role::key};
    TextField LocationID{this, "LocationID", 10, Role::key};
    TextField LotID{this, "LotID", 30, Role::key};

protected:
    INLot(const char* table, const char* prefix) : Record(table, prefix) {}
};

/// The same, with what is left of it.
struct VINLot : INLot {
    VINLot() : INLot("vINLot", "vIL") {}

    DecimalField EndQty{this, "EndQty"};
};

/// A location of a production order: its own, or that of a work centre it passes.
struct VMFLocationTrf : Record {
    VMFLocationTrf() : Record("vMFLocationTrf", "vMFLT") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    TextField LocationID{this, "LocationID", 10, Role::key};
    TextField TrNo{this, "TrNo", 15};
    TextField LocDescription{this, "LocDescription", 50};
    TextField WarehouseID{this, "WarehouseID", 10};
    IntField LocationType{this, "LocationType"};
    TextField Building{this, "Building", 10};
    TextField Hall{this, "Hall", 10};
    TextField Aisle{this, "Aisle", 10};
    TextField Column_ID{this, "Column_ID", 10};
    TextField Row_ID{this, "Row_ID", 10};
    TextField Bin_ID{this, "Bin_ID", 10};
    DecimalField CapacityM3{this, "CapacityM3"};
    IntField Blocked{this, "Blocked"};
    TextField WHSiteID{this, "WHSiteID", 10};
    TextField EntityID{this, "EntityID", 10};
};

} // namespace qarvo
