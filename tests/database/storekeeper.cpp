/*
 * Turns a storekeeper's actions into SQL and reads back what they did to stock. The Storekeeper
 * methods write as a user: open answers the Sys of a new movement, which the others take, and
 * those answer what the server refused. The StockTest methods read through the fixture's own
 * queries, apart from the user at the prompt.
 */
#include "database/storekeeper.h"

namespace qarvo {

// Takes the flags from the type's row, so an unknown type inserts nothing and gives no Sys. UseMF
// holds two flags: 2 gives Mf 1 and MfRet 0, 1 gives 0 and 1, 3 gives both. The number in against
// goes to InvoiceNo or OrderNo, whichever the type uses.
int Storekeeper::open(const std::string& type, const std::string& against, const std::string& from,
                      const std::string& to, int period)
{
    const std::string sys = run(R"(
        insert into DBA.INTransHdr (SiteID, EntityID, PeriodID, XRPeriod, TrType, TrNo, TrTime, Mf, MfRet,
                                    InvoiceNo, OrderNo, LocationID, LocationID2)
        select 'PLANT1', 'MFG', $5::integer, $5, TrType, DBA.INGetNewTrNo(TrType, $5), '12:00', UseMF / 2, UseMF % 2,
               case UseTransferOrder when 1 then $2 else '' end,
               case UseTransferOrder when 1 then '' else $2 end, $3, $4
        from DBA.QZTrType where TrType = $1
        returning Sys)",
                                {type, against, from, to, period});
    return Value(sys).asInt();
}

// The quantity is stored as both QT and Qty, which agrees because the unit is the item's own
// inventory unit. An unknown item gets an empty unit, so that the server's rules judge the line. A
// planKey of 0 makes UsePlanItem 0, a positive one makes it 1.
Refusal Storekeeper::add(int movement, const LineEntry& line)
{
    return refusal(R"(
        insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty, UnitID, OrderLineNo, InvDiscAmt, UsePlanItem,
                                    String1)
        values ('PLANT1', $1, DBA.NextMovementLineNo('PLANT1', $1), $2::text, $3, $3,
                coalesce((select Inventory_Unit from DBA.INItem where ItemID = $2), ''),
                $4, $5::numeric, sign($5), $6))",
                   {movement, line.item, line.quantity, line.source, line.planKey, line.toolNo});
}

Refusal Storekeeper::addLot(int movement, int lineNo, const std::string& lot, int quantity)
{
    return refusal("insert into DBA.INTransLot (SiteID, Sys, LineNo, LotID, QT) values ('PLANT1', $1, $2, $3, $4)",
                   {movement, lineNo, lot, quantity});
}

// The assignments go into the statement as they stand and apply to all lines of the movement.
Refusal Storekeeper::change(int movement, const std::string& assignments)
{
    return refusal("update DBA.INTransDtl set " + assignments + " where Sys = $1", {movement});
}

// The routine must run before the update, which would match no row, and still count as accepted,
// if there were no approval rows.
Refusal Storekeeper::approve(int movement)
{
    const std::string typeAndAmount =
        run("select quote_literal(TrType) || ', ' || NetAmt from DBA.INTransHdr where Sys = $1", {movement});
    EXPECT_EQ(call("INCreate_INTransHdr_Approval", movement, typeAndAmount), accepted);
    return refusal("update DBA.INTransHdrApproval set Approved = 1 where Sys = $1", {movement});
}

// Further arguments are SQL text, so a string brings its own quotes: 'IN' gives ('PLANT1', $1,
// 'IN').
Refusal Storekeeper::call(const std::string& routine, int movement, const std::string& arguments)
{
    return refusal("call DBA." + routine + "('PLANT1', $1" + (arguments.empty() ? "" : ", " + arguments) + ")",
                   {movement});
}

std::string StockTest::stock(const std::string& item, const std::string& location, int period)
{
    const std::string balance =
        table("select EndQty from DBA.vINItemBalance where (ItemID, LocationID, PeriodID) = ($1, $2, $3)",
              {item, location, period});
    return balance.empty() ? "none" : balance;
}

// Looks at period 3 only and leaves out empty locations. Without trim_scale the quantities would
// show trailing zeros.
std::string StockTest::whereIs(const std::string& item, const std::string& lot)
{
    return table(R"(
        select string_agg(LocationID || ' ' || trim_scale(EndQty), ', ' order by LocationID)
        from DBA.vINLot where (ItemID, LotID, PeriodID) = ($1, $2, 3) and EndQty <> 0)",
                 {item, lot});
}

std::string StockTest::linesOf(int movement, const std::string& columns)
{
    return table("select " + columns + " from DBA.INTransDtl where Sys = $1 order by LineNo", {movement});
}

int StockTest::movementNumbered(const std::string& number)
{
    return ask("select Sys from DBA.INTransHdr where TrNo = $1", {number}).asInt();
}

int StockTest::orderLine(const std::string& order, const std::string& item)
{
    return ask("select LineNo from DBA.PSTransDtl join DBA.PSTransHdr using (SiteID, Sys) where TrNo = $1 and ItemID = "
               "$2",
               {order, item})
        .asInt();
}

// A plan row knows its operation by Sys2 alone, so the order's number is reached through two
// joins.
int StockTest::plannedMaterial(const std::string& productionOrder, const std::string& item)
{
    return ask(R"(
        select PKSys from DBA.MF_OrderDtlMat m join DBA.MF_OrderDtl using (Sys2)
        join DBA.MF_OrderHdr o using (SiteID, Sys)
        where o.TrNo = $1 and m.ItemID = $2)",
               {productionOrder, item})
        .asInt();
}

} // namespace qarvo
