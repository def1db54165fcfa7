-- What can be taken in a period without leaving that or any later period short. One row; a table function,
-- because the planner then folds it into the statement that calls it.
create or replace function DBA.AvailableStock(item text, lot text, location text, period integer)
returns table (Qty numeric)
language sql stable as $$
    select greatest(min(b.EndQty), 0)
    from DBA.INStockBalance b
    where (b.ItemID, b.LotID, b.LocationID) = (item, lot, location)
      and b.PeriodID >= (select max(s.PeriodID) from DBA.INStockBalance s
                         where (s.ItemID, s.LotID, s.LocationID) = (item, lot, location) and s.PeriodID <= period)
$$;

-- The stock at a moment of a period: its closing balance, less what moved later. Movements of that very minute
-- count when inclusive is 1. A document of today thus reads next to no lines, however busy the item is.
create or replace function DBA.MF_StockOnHand(
    item text, location text, period integer, onDate date, atTime time, inclusive integer)
returns numeric
language sql stable as $$
    select coalesce((select EndQty from DBA.vINItemBalance
                     where (ItemID, LocationID, PeriodID) = (item, location, period)), 0)
         - coalesce(sum(case when d.LocationID2 = location then d.Qty else -d.Qty end), 0)
    from DBA.INTransDtl d
    join DBA.INTransHdr h on (h.SiteID, h.Sys) = (d.SiteID, d.Sys)
    where (d.ItemID, d.PeriodID) = (item, period) and location in (d.LocationID, d.LocationID2) and h.Void_ = 0
      and d.MovedAt >= date_trunc('minute', onDate + coalesce(atTime, '00:00')) + inclusive * interval '1 minute'
$$;
