/*
 * Describes stock locations and the warehouses they belong to, linked by WarehouseID. The
 * questions on a location read its type and flags from the loaded record, without a query. Site
 * and entity are kept on the warehouse, so a location's site is found through its warehouse.
 */
#pragma once

#include "platform/data/record.h"

namespace qarvo {

// Stored as numbers in the LocationType column. A location with another number is neither in a
// warehouse nor in production.
enum class LocationType { warehouse = 1, production = 3 };

struct INLocation : Record {
    INLocation() : Record("INLocation", "INL") {}

    TextField LocationID{this, "LocationID", 10, Role::key};
    TextField Description{this, "Description", 50};
    TextField WarehouseID{this, "WarehouseID", 10};
    IntField LocationType{this, "LocationType"};
    IntField QA_{this, "QA_"};
    IntField Blocked{this, "Blocked"};
    IntField LotTracked{this, "LotTracked"};
    IntField AllowMinus{this, "AllowMinus"};

    [[nodiscard]] bool isInWarehouse() const
    {
        // Needs the qualified enum name, because the field LocationType hides it here.
        return LocationType == static_cast<int>(qarvo::LocationType::warehouse);
    }
    [[nodiscard]] bool isInProduction() const
    {
        return LocationType == static_cast<int>(qarvo::LocationType::production);
    }
    /// In a warehouse, and not one where goods await inspection.
    [[nodiscard]] bool suppliesProduction() const { return isInWarehouse() && QA_ == 0; }
    [[nodiscard]] bool isBlocked() const { return Blocked != 0; }
    [[nodiscard]] bool tracksLots() const { return LotTracked == 1; }
    // Only 1 allows it; unlike Blocked, another nonzero value does not count as set.
    [[nodiscard]] bool allowsNegativeStock() const { return AllowMinus == 1; }
};

struct INWarehouse : Record {
    INWarehouse() : Record("INWarehouse", "INW") {}

    TextField WarehouseID{this, "WarehouseID", 10, Role::key};
    TextField Description{this, "Description", 50};
    TextField SiteID{this, "SiteID", 10};
    TextField EntityID{this, "EntityID", 10};
    IntField UnitPriceFlag{this, "UnitPriceFlag"};

    [[nodiscard]] bool showsUnitPrices() const { return UnitPriceFlag == 1; }
};

} // namespace qarvo
