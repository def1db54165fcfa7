/*
 * Both pickers are one list over VINLot joined to INItem, narrowed to the movement line's
 * location, the host's current period and items that are not blocked. They differ in the table the
 * list starts from and in one further condition. The line is read from the INTransDtl buffer, so
 * that must be filled before a picker is called.
 */
#include "pickers/tool_pickers.h"

#include "platform/classes/picker.h"
#include "platform/classes/session.h"
#include "platform/data/conditions.h"
#include "platform/records/items.h"
#include "platform/records/movements.h"
#include "platform/records/production.h"
#include "platform/records/stock.h"

namespace qarvo {
namespace {

/// `from` is the units themselves, or a table that `joins` lead from to them.
void pickUnit(std::string procedure, std::string title, Record& from, std::vector<Join> joins, const Sql& where)
{
    auto& unit = buffer<VINLot>();
    auto& item = buffer<INItem>();
    const auto& line = buffer<INTransDtl>();
    // The item is joined last because its match reads the unit, which a join of the caller may
    // have brought in just before.
    joins.push_back({item, matches(item.ItemID, unit.ItemID)});
    run({.procedure = std::move(procedure),
         .title = std::move(title),
         .list = {.from = from,
                  .joins = std::move(joins),
                  .where = is(unit.LocationID, line.LocationID) && is(unit.PeriodID, host().currentPeriod) &&
                           is(item.Blocked, 0) && where,
                  .columns = {{"Tool No", unit.LotID, {}, 12},
                              {"Tool ID", unit.ItemID, {}, 16},
                              {"Description", item.Description, {}, 30},
                              {"Stock In Hand", unit.EndQty},
                              {"Unit ID", item.Inventory_Unit}},
                  .sortedBy = &unit.LotID},
         .key = &unit.LotID,
         .keyScope = is(unit.ItemID, line.ItemID)});
}

} // namespace

void selectItemTrfTools()
{
    auto& planned = buffer<MF_OrderDtlTools>();
    auto& unit = buffer<VINLot>();
    auto& operation = buffer<MF_OrderDtl>();
    auto& order = buffer<MF_OrderHdr>();
    // The path runs from the planned tool to its unit, then over Sys2 to the operation and over
    // SiteID and Sys to the order, where the order number can be tested.
    pickUnit("SelectItemTrfTools", "Select Tool No", planned,
             {{unit, matches(unit.ItemID, planned.ToolID) && matches(unit.LotID, planned.ToolNo)},
              {operation, matches(operation.Sys2, planned.Sys2)},
              {order, matches(order.SiteID, operation.SiteID) && matches(order.Sys, operation.Sys)}},
             is(operation.OperNo, buffer<INTransDtl>().OrderLineNo) && is(order.TrNo, buffer<INTransHdr>().OrderNo));
}

void selectInItemTools(short onlyLineItem)
{
    auto& unit = buffer<VINLot>();
    // With 0 this stays empty and adds no restriction; a value other than 0 and 1 becomes "false",
    // so the list has no rows.
    Sql where;
    if (onlyLineItem != 0)
        where = onlyLineItem == 1 ? is(unit.ItemID, buffer<INTransDtl>().ItemID) : Sql{"false"};
    pickUnit("SelectINItemTools", "Select Item Tool", unit, {}, where);
    // The lot and balance are fetched only for a completed choice, with the key the picker left in
    // the unit's buffer.
    if (Session::current().response == Response::completed) {
        buffer<INLot>().fetch(unit.ItemID, unit.PeriodID, unit.LocationID, unit.LotID);
        buffer<INItemBalance>().fetch(unit.ItemID, unit.LocationID, unit.PeriodID);
    }
}

void choseItemTools(short fromOrderLine, short usePlanning)
{
    // With 1 the value of `fromOrderLine` is ignored.
    if (usePlanning == 1)
        selectItemTrfTools();
    else
        selectInItemTools(fromOrderLine);
}

} // namespace qarvo
