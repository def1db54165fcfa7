/*
 * Builds the pickers of production orders, their operations and the locations that go with them.
 * The order picker is filtered by its argument and the user's context, while the location picker
 * and one of the operation pickers read the order number from the module's globals, which must be
 * set beforehand. Choices come back through the record buffers, and the operation's Sys2 through
 * the globals as well.
 */
#include "pickers/production_pickers.h"

#include "common/globals.h"
#include "platform/classes/picker.h"
#include "platform/data/conditions.h"
#include "platform/records/items.h"
#include "platform/records/movements.h"
#include "platform/records/production.h"
#include "platform/records/stock.h"
#include "platform/records/transaction_types.h"
#include "platform/siblings/pickers.h"
#include "platform/siblings/settings.h"

namespace qarvo {
namespace {

// Adds one join and one column. For number 2 the setting is MF_UseBaseComp2 and the heading "Base
// Component 2"; a missing setting counts as "0" and leaves the column off, though the join is made
// regardless. The column keeps referring to the component's description, so pass a record that
// outlives the list.
void addBaseComponent(ListSource& list, int number, BaseComponent& component, const Field& ofOrder)
{
    const std::string digit = std::to_string(number);
    list.joins.push_back({component, matches(component.ItemID, ofOrder)});
    list.columns.push_back(
        {"Base Component " + digit, component.Description, {}, 20, getConfig("MF_UseBaseComp" + digit, "0") != "0"});
}

} // namespace

// Offers approved, unvoided orders with status 3 or 4 at the given location. The type is joined
// only because its transcode must be 1 or 2. The period may be the current one or the next: with 7
// as the current period, orders of 7 and 8 appear.
void selectProductionOrderTrf(const std::string& location)
{
    auto& order = buffer<MF_OrderHdr>();
    auto& item = buffer<INItem>();
    auto& type = buffer<MF_TrType>();
    const HostContext& user = host();
    ListSource list{.from = order,
                    .joins = {{item, matches(item.ItemID, order.ItemID)}, {type, matches(type.TrType, order.TrType)}},
                    .where = Sql{"MFTT.Transcode in (1, 2) and MFOH2.Approved = 1 and MFOH2.Void_ = 0 and "
                                 "MFOH2.Status between 3 and 4"} &&
                             isBetween(order.SiteID, user.siteID1, user.siteID2) &&
                             is(order.EntityID, user.currentEntityID) &&
                             isBetween(order.PeriodID, user.currentPeriod, user.currentPeriod + 1) &&
                             is(order.LocationID, location),
                    .columns = {{"No", order.TrNo},
                                {"Date", order.TrDate},
                                {"Manual Ref.", order.TrManualRef, {}, 14},
                                {"Other Ref.", order.TrManualRef2, {}, 14},
                                {"Item ID", order.ItemID, {}, 16},
                                {"Description", item.Description, {}, 30},
                                {"Qty Order", order.Qty_ordered},
                                {"Unit ID", order.UnitID}},
                    .sortedBy = &order.TrNo};
    // Each component has a buffer of its own, as one row shows all four at once and a shared
    // record could hold only one description.
    addBaseComponent(list, 1, buffer<INBaseComp1>(), order.BaseComp1);
    addBaseComponent(list, 2, buffer<INBaseComp2>(), order.BaseComp2);
    addBaseComponent(list, 3, buffer<INBaseComp3>(), order.BaseComp3);
    addBaseComponent(list, 4, buffer<INBaseComp4>(), order.BaseComp4);
    run({.procedure = "SelectProductionOrder_Trf",
         .title = "Select Production Order",
         .list = std::move(list),
         .key = &order.TrNo});
}

// Offers the operations of the given order without a range, and leaves the globals alone.
void selectOperNoTransferPto(const std::string& orderNo)
{
    pickOperation("SelectOperNo_TransferPTO", orderNo);
}

// Limits the operations to the range in the globals: from 10 to 30, operation 20 is offered and 40
// is not. The callback stores Sys2 because the operation number alone does not identify the
// operation's row.
void selectOperNoTransfer()
{
    const auto& operation = buffer<MF_OrderDtl>();
    pickOperation("SelectOperNo_Transfer", globals().orderNo,
                  isBetween(operation.OperNo, globals().trfFromOperNo, globals().trfToOperNo),
                  [&] { globals().sys2 = operation.Sys2; });
}

// Besides the order number in the globals, the movement header must be in its buffer, since its
// SiteID selects the warehouse site. Blocked locations are left out, and the entity must lie in
// the user's range.
void selectMfLocationTrf2()
{
    auto& location = buffer<VMFLocationTrf>();
    run({.procedure = "SelectMFLocation_Trf2",
         .title = "Location",
         .list = {.from = location,
                  .where = is(location.WHSiteID, buffer<INTransHdr>().SiteID) && is(location.Blocked, 0) &&
                           isBetween(location.EntityID, host().entity1, host().entity2) &&
                           is(location.TrNo, globals().orderNo),
                  .columns = {{"LocationID", location.LocationID},
                              {"Warehouse ID", location.WarehouseID},
                              {"Description", location.LocDescription, {}, 24},
                              {"LocationType", location.LocationType},
                              {"Building", location.Building},
                              {"Hall", location.Hall},
                              {"Aisle", location.Aisle},
                              {"Column ID", location.Column_ID},
                              {"Row ID", location.Row_ID},
                              {"Bin ID", location.Bin_ID},
                              {"CapacityM3", location.CapacityM3},
                              {"Blocked", location.Blocked}},
                  .sortedBy = &location.LocationID},
         .key = &location.LocationID,
         .sortChoices = {{"LocationID", location.LocationID},
                         {"LocDescription", location.LocDescription},
                         {"WarehouseID", location.WarehouseID},
                         {"LocationType", location.LocationType},
                         {"Building", location.Building}},
         .savesFormat = true});
}

} // namespace qarvo
