/*
 * Builds the item pickers for transfer orders and production movements, each as one description
 * passed to run. Rows are read into shared record buffers, and the chosen key is left there for
 * the caller. Some pickers take their filter from arguments, but selectItemProduction takes it
 * from the movement buffers, which must be filled first. The two choosing functions only decide
 * between a planned list and a general one.
 */
#include "pickers/item_pickers.h"

#include "common/globals.h"
#include "platform/classes/picker.h"
#include "platform/data/conditions.h"
#include "platform/records/items.h"
#include "platform/records/movements.h"
#include "platform/records/production.h"
#include "platform/records/stock.h"
#include "platform/siblings/pickers.h"

namespace qarvo {

// The item ID filters twice: as the item being replaced, and as the argument of the server
// function that must accept each substitute. The result is in INSubstitute, not INItem; the item
// is joined only for its description.
void ptoItemSubstitute(const std::string& itemID)
{
    auto& substitute = buffer<INSubstitute>();
    auto& item = buffer<INItem>();
    run({.procedure = "PTOItemSubstitute",
         .title = "Item Susbtitute",
         .list = {.from = substitute,
                  .joins = {{item, matches(item.ItemID, substitute.SubstituteID)}},
                  .where =
                      is(substitute.ItemID, itemID) && Sql{"DBA.MF_SubItemFilter($1, INS.SubstituteID) = 1", {itemID}},
                  .columns = {{"Substitute ID", substitute.SubstituteID, {}, 20},
                              {"Description", item.Description},
                              {"Equivalence (%)", substitute.Equivalence},
                              {"Role", substitute.Role_}},
                  .sortedBy = &substitute.SubstituteID},
         .key = &substitute.SubstituteID,
         .sortChoices = {{"Substitute ID", substitute.SubstituteID},
                         {"Description", item.Description},
                         {"Role", substitute.Role_}}});
}

// The item ID alone does not say which plan row was meant, so the row's PKSys goes to the globals
// as well. That happens on highlighting, not on choosing, so the value can change even if nothing
// is chosen.
void selectItemProductionPto(const std::string& orderNo, short operNo)
{
    auto& plan = buffer<VMFO2PTO_Outstanding>();
    auto& item = buffer<INItem>();
    run({.procedure = "SelectItemProductionPTO",
         .title = "Select Item",
         .list = {.from = plan,
                  .joins = {{item, matches(item.ItemID, plan.ItemID)}},
                  .where = is(item.Blocked, 0) && is(plan.OperNo, operNo) && is(plan.TrNo, orderNo),
                  .columns = {{"Item ID", item.ItemID, {}, 20},
                              {"Description", item.Description, {}, 30},
                              {"Unit ID", item.Inventory_Unit},
                              {"Qty Orderred", plan.Qty},
                              {"Qty Transferred", plan.QtyPTO},
                              {"Qty Outstanding", plan.QtyOutstanding}},
                  .sortedBy = &item.ItemID},
         .key = &item.ItemID,
         .onHighlight = [&] { globals().pickedPlanKey = plan.PKSys; }});
}

// Only 1 selects the plan; 0, 2 or any other value opens the general list, which leaves
// pickedPlanKey as it was.
void chooseItemProdPto(const std::string& orderNo, short operNo, short usePlan)
{
    if (usePlan == 1)
        selectItemProductionPto(orderNo, operNo);
    else
        tInItem();
}

void selectItemProduction()
{
    // The line's OrderLineNo is compared with the operation number: 20 there lists the materials
    // of operation 20. The plan row holds neither that number nor the order's, so the joins climb
    // from plan to operation to order. Stock is narrowed to the line's location and the current
    // period; without the period an item could appear once for each period.
    const auto& line = buffer<INTransDtl>();
    auto& plan = buffer<MF_OrderDtlMat>();
    auto& item = buffer<INItem>();
    auto& operation = buffer<MF_OrderDtl>();
    auto& order = buffer<MF_OrderHdr>();
    auto& stock = buffer<VStockInHand>();
    run({.procedure = "SelectItemProduction",
         .title = "Select Item",
         .list = {.from = plan,
                  .joins = {{item, matches(item.ItemID, plan.ItemID)},
                            {operation, matches(operation.Sys2, plan.Sys2)},
                            {order, matches(order.SiteID, operation.SiteID) && matches(order.Sys, operation.Sys)},
                            {stock, matches(stock.ItemID, plan.ItemID)}},
                  .where = is(stock.LocationID, line.LocationID) && is(stock.PeriodID, host().currentPeriod) &&
                           is(item.Blocked, 0) && is(operation.OperNo, line.OrderLineNo) &&
                           is(order.TrNo, buffer<INTransHdr>().OrderNo),
                  .columns = {{"Item ID", item.ItemID, {}, 20},
                              {"Description", item.Description},
                              {"Unit ID", item.Inventory_Unit}},
                  .sortedBy = &item.ItemID},
         .key = &item.ItemID});
}

// The planned list needs the movement's header and line in the buffers, so fill them before
// passing 1.
void choseItemProduction(unsigned char useBom, unsigned char /*unused*/)
{
    if (useBom == 1)
        selectItemProduction();
    else
        selectItemProduction2();
}

} // namespace qarvo
