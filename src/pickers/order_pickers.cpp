/*
 * Builds the pickers of transfer and return orders and of an order's lines. Both order pickers go
 * through one function that holds the shared conditions and columns, and add only their view and
 * what separates materials from tools. The line picker stands apart and needs the SiteID and Sys
 * of an order already known.
 */
#include "pickers/order_pickers.h"

#include "common/user_ranges.h"
#include "platform/classes/picker.h"
#include "platform/classes/session.h"
#include "platform/records/items.h"
#include "platform/records/orders.h"
#include "platform/runtime/text.h"

namespace qarvo {
namespace {

// An order must be approved, not fully moved, dated no later than upTo, within the user's ranges
// and present in the view. The view's name is joined into the SQL text, since a name cannot be a
// parameter, so pass only a fixed name. PST2 is the alias of PSTransHdr in the handwritten
// conditions.
void pickOutstandingOrder(std::string procedure, std::string title, const std::string& outstandingView,
                          const std::string& kind, Date upTo, const Sql& where)
{
    auto& order = buffer<PSTransHdr>();
    run({.procedure = std::move(procedure),
         .title = std::move(title),
         .list = {.from = order,
                  .where = inUserRanges(order.SiteID, order.EntityID, order.PeriodID) && is(order.PS_, kind) &&
                           Sql{"PST2.TrDate <= $1 and PST2.Approved = 1 and PST2.FullyMoved = 0", {upTo}} &&
                           Sql{"(PST2.SiteID, PST2.Sys) in (select SiteID, Sys from DBA." + outstandingView + ")"} &&
                           where,
                  .columns = {{"Date", order.TrDate},
                              {"No", order.TrNo},
                              {"Manual Ref.", order.TrManualRef, {}, 16},
                              {"Other Ref.", order.TrManualRef2, {}, 16},
                              {"From LocationID", order.IntransitLocID},
                              {"To LocationID", order.DestinationLocID}},
                  .sortedBy = &order.TrNo},
         .key = &order.TrNo});
}

} // namespace

// The site ID is cut to the column's width first, because a longer value could not equal a stored
// one. Sys is matched together with the site.
void selectOperNoTransfer2(const std::string& siteID, int sys)
{
    auto& line = buffer<PSTransDtl>();
    auto& item = buffer<INItem>();
    run({.procedure = "SelectOperNo_Transfer2",
         .title = "Select Transfer Order Line No",
         .list = {.from = line,
                  .joins = {{item, matches(item.ItemID, line.ItemID)}},
                  .where = is(line.SiteID, firstCharacters(siteID, line.SiteID.width())) && is(line.Sys, sys),
                  .columns = {{"Line No", line.LineNo},
                              {"Item ID", line.ItemID, {}, 20},
                              {"Description", item.Description},
                              {"Qty", line.QT},
                              {"Unit ID", line.UnitID}},
                  .sortedBy = &line.LineNo},
         .key = &line.LineNo});
}

// The views know which family of goods they list, and in which state; saying it again lets an index give the order.

void selectTransferOrder(const std::string& kind, Date upTo)
{
    // InvDiscChanged marks the family: 0 for materials, 1 for tools. Only the material picker also
    // limits the transaction types to those the user may use.
    const auto& order = buffer<PSTransHdr>();
    pickOutstandingOrder("SelectTransferOrder", "Select Production Transfer/Return Order", "vPTO_Outstanding", kind,
                         upTo, is(order.InvDiscChanged, 0) && userMayUse(order.TrType));
}

void selectTransferOrderTools(const std::string& kind, Date upTo)
{
    pickOutstandingOrder("SelectTransferOrderTools", "Select Production Transfer/Return Order Tools",
                         "vPTOT_Outstanding", kind, upTo, is(buffer<PSTransHdr>().InvDiscChanged, 1));
}

} // namespace qarvo
