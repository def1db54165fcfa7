-- Every balance in every period from its first move on. Plain joins, so that a caller's conditions reach the indexes.
create or replace view DBA.vStockByPeriod as
select b.ItemID, b.LotID, b.LocationID, p.PeriodID,
       case when b.PeriodID = p.PeriodID then b.BeginQty else b.EndQty end as BeginQty,
       case when b.PeriodID = p.PeriodID then b.InQty else 0 end as InQty,
       case when b.PeriodID = p.PeriodID then b.OutQty else 0 end as OutQty,
       b.EndQty
from DBA.INStockBalance b
join DBA.QZPeriod p on p.PeriodID >= b.PeriodID
where not exists (
    select from DBA.INStockBalance later
    where (later.ItemID, later.LotID, later.LocationID) = (b.ItemID, b.LotID, b.LocationID)
      and later.PeriodID > b.PeriodID and later.PeriodID <= p.PeriodID);

create or replace view DBA.INItemBalance as
select ItemID, LocationID, PeriodID, BeginQty, InQty, OutQty from DBA.vStockByPeriod where LotID = '';

create or replace view DBA.vINItemBalance as
select ItemID, LocationID, PeriodID, EndQty from DBA.vStockByPeriod where LotID = '';

create or replace view DBA.vStockInHand as
select PeriodID, ItemID, LocationID, EndQty as StockInHand from DBA.vINItemBalance;

create or replace view DBA.INLot as
select ItemID, PeriodID, LocationID, LotID, BeginQty, InQty, OutQty from DBA.vStockByPeriod where LotID <> '';

create or replace view DBA.vINLot as
select ItemID, PeriodID, LocationID, LotID, EndQty from DBA.vStockByPeriod where LotID <> '';
