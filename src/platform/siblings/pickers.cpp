/*
 * Opens the selection windows that let a user choose a row of master data or a document, working
 * on the thread's record buffers. The simple ones describe their columns and conditions to pick,
 * which turns the first column into both key and sort order. pickOperation calls run directly, as
 * it needs a join and a highlight callback. The numbered value lists pass through bufferAmong, so
 * that a window and the caller who reads its result reach the same buffer.
 */
#include "platform/siblings/pickers.h"

#include "platform/classes/picker.h"
#include "platform/classes/session.h"
#include "platform/data/conditions.h"
#include "platform/records/company.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "platform/records/production.h"
#include "platform/records/setup.h"
#include "platform/records/tools.h"

#include <array>

namespace qarvo {
namespace {

/// Picks by the first column, which is also the order.
void pick(std::string procedure, std::string title, Record& from, std::vector<ListColumn> columns, Sql where = {})
{
    // The pointer is taken before the columns are moved away. It stays good because it points at
    // the field in the record's buffer, not into the vector. The vector must hold at least one
    // column.
    const Field* key = &columns.front().field.get();
    run({.procedure = std::move(procedure),
         .title = std::move(title),
         .list = {.from = from, .where = std::move(where), .columns = std::move(columns), .sortedBy = key},
         .key = key});
}

// Blocked items are left out for every caller; `where` narrows the list further, and an empty one
// adds nothing.
void pickItem(std::string procedure, std::string title, const Sql& where)
{
    auto& item = buffer<INItem>();
    pick(std::move(procedure), std::move(title), item,
         {{"Item ID", item.ItemID, {}, 20}, {"Description", item.Description}, {"Unit ID", item.Inventory_Unit}},
         is(item.Blocked, 0) && where);
}

void pickRatePeriod(std::string procedure)
{
    auto& period = buffer<QZXRPeriod>();
    pick(
        std::move(procedure), "Select Exchange Rate Period", period,
        {{"Exchange Rate ID", period.XRPeriod}, {"Type", period.XRType}, {"From", period.Date1}, {"To", period.Date2}});
}

// The order of the type arguments is the numbering: 1 gives the first list and 4 the fourth. A
// number outside the range makes at() throw std::out_of_range; that includes 0, since -1 becomes a
// huge index when cast.
template <class... Lists>
ValueList& bufferAmong(int number)
{
    return *std::array<ValueList*, sizeof...(Lists)>{&buffer<Lists>()...}.at(static_cast<std::size_t>(number - 1));
}

// Inactive values are not offered, though documents may still carry them.
void pickValue(std::string procedure, ValueList& list)
{
    pick(std::move(procedure), "Select Value", list, {{"Code", list.Code, {}, 20}, {"Description", list.Description}},
         is(list.Inactive, 0));
}

} // namespace

void selectMfLocationTrf(LocationChoice choice)
{
    auto& location = buffer<INLocation>();
    // The two types always fill both places of the condition, so its text is the same for each
    // choice: warehouse gives warehouse twice, production gives production twice, and both gives
    // one of each.
    const LocationType first =
        choice == LocationChoice::production ? LocationType::production : LocationType::warehouse;
    const LocationType second =
        choice == LocationChoice::warehouse ? LocationType::warehouse : LocationType::production;
    // Blocked locations are listed with a mark, unlike blocked items, which pickItem filters out.
    pick("SelectMFLocation_Trf", "Select Location", location,
         {{"Location ID", location.LocationID},
          {"Description", location.Description},
          {"Warehouse ID", location.WarehouseID},
          iconColumn("Lots", location.LotTracked, Icon::yes, "Keeps lots"),
          iconColumn("Blocked", location.Blocked, Icon::cross, "Blocked")},
         {"INL.LocationType in ($1, $2)", {first, second}});
}

void selectPsQzXrPeriod()
{
    pickRatePeriod("SelectPS_QZXRPeriod");
}

// The same list as selectPsQzXrPeriod under another procedure name.
void selectQzXrPeriodCom()
{
    pickRatePeriod("SelectQZXRPeriodCom");
}

void tInItem()
{
    pickItem("TINItem", "Select Item", {});
}

void selectItemProduction2()
{
    // The condition is plain text with the table's alias in it, so it must change along with that
    // alias. Blocked items are still excluded by pickItem.
    pickItem("SelectItemProduction2", "Select Item", {"INI26.ItemType <> $1", {ItemType::tool}});
}

void selectMfInItemTransfrTool()
{
    pickItem("SelectMFINItemTransfrTool", "Select Tool", is(buffer<INItem>().ItemType, ItemType::tool));
}

void selectProductionOrder()
{
    auto& order = buffer<MF_OrderHdr>();
    // Voided orders are left out, and the host's site and entity ranges limit the rest.
    pick("SelectProductionOrder", "Select Production Order", order,
         {{"No", order.TrNo},
          {"Date", order.TrDate},
          {"Item ID", order.ItemID, {}, 20},
          {"Qty Order", order.Qty_ordered},
          {"Unit ID", order.UnitID},
          {"Location ID", order.LocationID},
          {"Manual Ref.", order.TrManualRef, {}, 16}},
         // The statuses are written out, so that the index of running orders serves.
         Sql{"MFOH2.Status between 3 and 4 and MFOH2.Void_ = 0"} &&
             isBetween(order.SiteID, host().siteID1, host().siteID2) &&
             isBetween(order.EntityID, host().entity1, host().entity2));
}

// The caller knows the order by its TrNo, while an operation is tied to its order by SiteID and
// Sys. The order is therefore joined in and the number tested on it. Any extra condition is added
// to that test, and the callback goes to the window unchanged.
void pickOperation(std::string procedure, const std::string& orderNo, const Sql& where,
                   std::function<void()> onHighlight)
{
    auto& operation = buffer<MF_OrderDtl>();
    auto& order = buffer<MF_OrderHdr>();
    run({.procedure = std::move(procedure),
         .title = "Select Operation Number",
         .list = {.from = operation,
                  .joins = {{order, matches(order.SiteID, operation.SiteID) && matches(order.Sys, operation.Sys)}},
                  .where = is(order.TrNo, orderNo) && where,
                  .columns = {{"Oper. No", operation.OperNo},
                              {"Date Estimated\nStart", operation.Start_est_DATE},
                              {"Date Estimated\nFinish", operation.Finish_est_DATE},
                              {"Work Center", operation.WCID},
                              {"Qty Order", operation.Qty_ordered, Picture::decimal(2)}},
                  .sortedBy = &operation.OperNo},
         .key = &operation.OperNo,
         .onHighlight = std::move(onHighlight)});
}

void selectOperationNo(const std::string& orderNo)
{
    pickOperation("SelectOperationNo", orderNo);
}

// Requests are limited by the host's site range alone, without the entity range that
// selectProductionOrder applies.
void selectRequest()
{
    auto& request = buffer<VMF_PRTransHdr>();
    pick("SelectRequest", "Select Production Request", request,
         {{"No", request.TrNo},
          {"Date", request.TrDate},
          {"Item ID", request.ItemID, {}, 20},
          {"Description", request.Description},
          {"Qty", request.Qty}},
         isBetween(request.SiteID, host().siteID1, host().siteID2));
}

void selectMfProject()
{
    auto& project = buffer<QZProjects>();
    pick("SelectMFProject", "Select Project", project,
         {{"Project ID", project.ProjectID}, {"Description", project.Description}});
}

void selectMfWorkCenter()
{
    auto& centre = buffer<MF_WorkCenter>();
    pick("SelectMFWorkCenter", "Select Work Center", centre,
         {{"Work Center", centre.WCID}, {"Description", centre.Description}});
}

void selectTool()
{
    auto& tool = buffer<MF_Tool>();
    pick("SelectTool", "Select Tool", tool, {{"Tool ID", tool.ToolID, {}, 20}, {"Description", tool.Description}});
}

void tToolKit()
{
    auto& kit = buffer<MF_ToolKit>();
    pick("TToolKit", "Select Tool Kit", kit,
         {{"Tool Kit ID", kit.ToolKitID, {}, 20}, {"Description", kit.Description}});
}

void tQzDeliveryMtd()
{
    auto& method = buffer<QZDeliveryMtd>();
    pick("TQZDeliveryMtd", "Select Delivery Method", method,
         {{"Delivery Method", method.DlvMtdID}, {"Description", method.Description}});
}

// The number goes into the procedure name as well, so list 2 runs as TQZHeader2 and each list has
// a name of its own.
void tQzHeader(int list)
{
    pickValue("TQZHeader" + std::to_string(list), headerValueList(list));
}

void tQzDetail(int list)
{
    pickValue("TQZDetail" + std::to_string(list), lineValueList(list));
}

// The position of a type here is its public list number, so reordering the types would hand
// callers the wrong buffer.
ValueList& headerValueList(int list)
{
    return bufferAmong<QZHeader1, QZHeader2, QZHeader3, QZHeader4>(list);
}

ValueList& lineValueList(int list)
{
    return bufferAmong<QZDetail1, QZDetail2, QZDetail3, QZDetail4>(list);
}

} // namespace qarvo
