/*
 * Shows what has moved, in windows from which nothing is picked. One window sets a line's ordered
 * quantity against its movements and takes its order and line as arguments. The other two are
 * lists built on a common source of movement lines, narrowed by the production order, plan key and
 * mode in the module's globals and by the host's transaction code. Those must be set before the
 * call; a combination that is not provided for gives an empty list.
 */
#include "pickers/movement_lists.h"

#include "common/document_kind.h"
#include "common/globals.h"
#include "common/movement_conditions.h"
#include "platform/classes/picker.h"
#include "platform/data/conditions.h"
#include "platform/records/items.h"
#include "platform/records/movements.h"
#include "platform/records/orders.h"
#include "windows/line_movements_window.h"

namespace qarvo {
namespace {

using ListMode = ModuleGlobals::ListMode;

// The browse lists the single movements, while init fills the totals from separate records read
// once on opening.
class LineMovements final : public WindowManager {
public:
    LineMovements(const std::string& orderNo, int lineNo)
        : WindowManager("PTOTransferred", window_), orderNo_(orderNo), lineNo_(lineNo)
    {
        browse_.setUp({.from = movement_,
                       .where = is(movement_.OrderNo, orderNo) && is(movement_.OrderLineNo, lineNo),
                       .columns = {{"No", movement_.TrNo},
                                   {"Date", movement_.TrDate},
                                   {"Line No", movement_.LineNo},
                                   {"Qty", movement_.QT},
                                   {"Inventory Qty", movement_.Qty}}});
        setCancelButton(window_.exit);
    }

private:
    Outcome init() override
    {
        // Tells a server failure, which keeps the window from opening, from a row that is simply
        // not there, which does not.
        const sql::Watch watch;
        PSTransHdr order;
        PSTransDtl line;
        INItem item;
        VSumPS_IN moved;
        // The order matters: the header found by number supplies the SiteID and Sys that find the
        // line, and the line supplies the item.
        if (order.fetchByNumber(orderNo_) && line.fetch(order.SiteID, order.Sys, lineNo_))
            item.fetch(line.ItemID);
        moved.fetch(orderNo_, lineNo_);

        const auto show = [&](LineMovementsWindow::Quantities& shown, Decimal inLineUnit, Decimal inInventoryUnit) {
            shown.inLineUnit.set(inLineUnit);
            shown.lineUnit.set(line.UnitID);
            shown.inInventoryUnit.set(inInventoryUnit);
            shown.inventoryUnit.set(item.Inventory_Unit);
        };
        show(window_.ordered, line.QT, line.Qty);
        show(window_.moved, moved.QT, moved.Qty);
        // Outstanding never goes below zero: 10 ordered and 12 moved shows 0, not -2. Each unit is
        // worked out from its own pair of figures, without conversion.
        show(window_.outstanding, std::max(line.QT - moved.QT, Decimal{}), std::max(line.Qty - moved.Qty, Decimal{}));
        window_.writtenOff.show(line.isWrittenOff());
        return watch.failed() ? Outcome::stop : Outcome::proceed;
    }

    LineMovementsWindow window_;
    // Declared after window_ because it is built from that window's movements control.
    ListBrowse browse_{*this, window_.movements};
    VPS_IN movement_;
    std::string orderNo_;
    int lineNo_;
};

/// One row for each line of the documents of the production order that the module's globals name.
ListSource linesOfProductionOrder(const Sql& where, const std::string& numberHeader)
{
    auto& line = buffer<INTransDtl>();
    auto& header = buffer<INTransHdr>();
    return {.from = line,
            .joins = {{header, matches(header.SiteID, line.SiteID) && matches(header.Sys, line.Sys)}},
            .where = is(header.OrderNo, globals().orderNo) && where,
            .columns = {{"Date", header.TrDate},
                        {"Site ID", header.SiteID},
                        {"Entity ID", header.EntityID},
                        {"Period ID", header.PeriodID},
                        {numberHeader, header.TrNo}}};
}

// The line's InvDiscAmt holds the plan key here, so it is compared with pkSys and is not an
// amount.
Sql ofSelectedPlanRow(int family, KindCodes codes)
{
    return documentsOf(family, codes) && is(buffer<INTransDtl>().InvDiscAmt, globals().pkSys);
}

Sql issuesOrReturns()
{
    const auto& header = buffer<INTransHdr>();
    // This case is settled before the mode is looked at, so neither the mode nor the plan key
    // narrows it.
    if (host().transCode == transCode::issue)
        return is(header.TransCode, transCode::receipt) && is(header.MfRet, 0);
    // A condition that is false for every row keeps the query valid and the list empty.
    if (host().transCode != transCode::movement || globals().check == ListMode::none)
        return {"false"};
    // From here the mode is issues or something other than none, and whatever is not issues is
    // treated as returns. The two differ in both transaction code and direction.
    return is(header.Void_, 0) &&
           (globals().check == ListMode::issues
                ? ofSelectedPlanRow(transCode::issue, {Direction::toProduction, Goods::materials})
                : ofSelectedPlanRow(transCode::movement, {Direction::toWarehouse, Goods::materials}));
}

// Depends on the mode alone, whatever the host's transaction code is.
std::string issuesOrReturnsTitle()
{
    switch (globals().check) {
    case ListMode::issues: return "Issue Material for Production Order = " + globals().orderNo;
    case ListMode::returns: return "Return Material for Production Order = " + globals().orderNo;
    default: return "Browse Records...";
    }
}

} // namespace

void ptoTransferred(const std::string& orderNo, int lineNo)
{
    LineMovements(orderNo, lineNo).run();
}

void selectInTransHdr()
{
    const auto& line = buffer<INTransDtl>();
    auto& item = buffer<INItem>();
    ListSource list = linesOfProductionOrder(issuesOrReturns(), "Transaction No");
    // The common source joins only the header, so the item must be added before its unit can be
    // shown.
    list.joins.push_back({item, matches(item.ItemID, line.ItemID)});
    list.columns.insert(
        list.columns.end(),
        {{"Item ID", line.ItemID, {}, 20}, {"Qty", line.Qty, Picture::decimal(2)}, {"Inv Unit", item.Inventory_Unit}});
    run({.procedure = "SelectINTransHdr",
         .title = issuesOrReturnsTitle(),
         .list = std::move(list),
         .hasLocator = false});
}

Sql isSelectedTool()
{
    const auto& line = buffer<INTransDtl>();
    // With pkSys 57 the plan key is enough and no condition is added. With 0, ItemID must equal
    // toolID and String1 must equal toolNo.
    return globals().pkSys != 0 ? Sql{} : is(line.ItemID, globals().toolID) && is(line.String1, globals().toolNo);
}

void selectInTransHdrTools()
{
    // The tool form asks for returns with the mode that means issues to the material form. Void returns are listed too.
    const bool isAsked = host().transCode == transCode::movement && globals().check == ListMode::issues;
    const Sql returns =
        isAsked ? ofSelectedPlanRow(transCode::movement, {Direction::toWarehouse, Goods::tools}) && isSelectedTool()
                : Sql{"false"};
    run({.procedure = "SelectINTransHdrTools",
         .title = "Browse Records...",
         .list = linesOfProductionOrder(returns, "Tr No"),
         .hasLocator = false});
}

} // namespace qarvo
