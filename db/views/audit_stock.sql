-- Stock, recomputed from opening stock, lines and lots without the routines that keep it.

create or replace view DBA.vStockLedger as
with moved as (
    select d.ItemID, lot.LotID, d.LocationID, d.LocationID2, d.PeriodID, d.Qty
    from DBA.INTransDtl d
    join DBA.INTransHdr h on (h.SiteID, h.Sys) = (d.SiteID, d.Sys) and h.Void_ = 0
    cross join lateral (select '' union all select d.String1::text where h.Mf = 2 and d.String1 <> '') lot (LotID)
    union all
    select t.ItemID, t.LotID, t.LocationID, t.LocationID2, t.PeriodID, t.QT
    from DBA.INTransLot t
    join DBA.INTransHdr h on (h.SiteID, h.Sys) = (t.SiteID, t.Sys) and h.Void_ = 0 and h.Mf <> 2
    union all
    select o.ItemID, lot.LotID, '', o.LocationID, o.PeriodID, o.Qty
    from DBA.INOpeningStock o
    cross join lateral (select '' union all select o.LotID::text where o.LotID <> '') lot (LotID)
)
select m.ItemID, m.LotID, side.LocationID, m.PeriodID, side.InQty, side.OutQty
from moved m
cross join lateral (values (m.LocationID, 0, m.Qty), (m.LocationID2, m.Qty, 0)) side (LocationID, InQty, OutQty)
where side.LocationID <> '' and m.Qty <> 0;

create or replace view DBA.BalanceAudit as
with compared as (
    select ItemID, LotID, LocationID, PeriodID, kept.BeginQty, kept.InQty, kept.OutQty,
           coalesce(due.InQty, 0) as DueIn, coalesce(due.OutQty, 0) as DueOut,
           sum(coalesce(due.InQty - due.OutQty, 0))
               over (partition by ItemID, LotID, LocationID order by PeriodID) as DueEnd
    from DBA.INStockBalance kept
    full join (select ItemID, LotID, LocationID, PeriodID, sum(InQty) as InQty, sum(OutQty) as OutQty
               from DBA.vStockLedger group by ItemID, LotID, LocationID, PeriodID) due
    using (ItemID, LotID, LocationID, PeriodID)
)
select format('%s at %s in period %s', concat_ws(' lot ', ItemID, nullif(LotID, '')), LocationID, PeriodID) as Subject,
       format('The balance is %s + %s - %s, but the lines give %s + %s - %s',
              BeginQty, InQty, OutQty, DueEnd - DueIn + DueOut, DueIn, DueOut) as Problem
from compared
where (BeginQty, InQty, OutQty) is distinct from (DueEnd - DueIn + DueOut, DueIn, DueOut)
union all
select format('%s at %s in period %s', concat_ws(' lot ', b.ItemID, nullif(b.LotID, '')), b.LocationID, b.PeriodID),
       format('The balance of %s is below 0', b.EndQty)
from DBA.INStockBalance b
join DBA.INItem i on i.ItemID = b.ItemID
left join DBA.INLocation l on l.LocationID = b.LocationID
where b.EndQty < 0 and (l.AllowMinus is distinct from 1 or (i.ItemType = 4 and b.LotID <> ''))
union all
select format('Tool %s no %s', ItemID, LotID),
       format('It is at %s', string_agg(LocationID, ' and ' order by LocationID))
from (select b.ItemID, b.LotID, b.LocationID
      from DBA.INStockBalance b
      join DBA.INItem i on i.ItemID = b.ItemID and i.ItemType = 4
      where b.LotID <> ''
      group by b.ItemID, b.LotID, b.LocationID
      having sum(b.InQty - b.OutQty) > 0) places
group by ItemID, LotID
having count(*) > 1;

create or replace view DBA.MovedQuantityAudit as
with live as not materialized (
    select d.*, h.TransCode as Family, h.Mf, h.MfRet
    from DBA.INTransDtl d
    join DBA.INTransHdr h on (h.SiteID, h.Sys) = (d.SiteID, d.Sys) and h.Void_ = 0
)
select format('Order %s line %s', o.TrNo, l.LineNo) as Subject,
       format('WO_ is %s, but %s of %s has moved', l.WO_, coalesce(moved.Qty, 0), l.Qty) as Problem
from DBA.PSTransDtl l
join DBA.PSTransHdr o on (o.SiteID, o.Sys) = (l.SiteID, l.Sys)
left join (select OrderNo, OrderLineNo, sum(Qty) as Qty from live group by OrderNo, OrderLineNo) moved
  on (moved.OrderNo, moved.OrderLineNo) = (o.TrNo, l.LineNo)
where l.WO_ <> 1 and (l.WO_ = 2) <> coalesce(moved.Qty > 0 and moved.Qty >= l.Qty, false)
union all
select format('Movement %s/%s line %s', d.SiteID, d.Sys, d.LineNo),
       format('Order %s has no line %s for %s', d.OrderNo, d.OrderLineNo, d.ItemID)
from live d
where d.OrderNo is not null and d.OrderLineNo <> 0 and not exists (
    select from DBA.PSTransHdr o
    join DBA.PSTransDtl l on (l.SiteID, l.Sys) = (o.SiteID, o.Sys)
    where (o.TrNo, l.LineNo, l.ItemID) = (d.OrderNo, d.OrderLineNo, d.ItemID))
union all
select format('Planned material %s (%s)', m.PKSys, m.ItemID),
       format('Qty_Transferred is %s, but the lines give %s', m.Qty_Transferred, coalesce(sum(converted.Qty), 0))
from DBA.MF_OrderDtlMat m
left join (select InvDiscAmt, ItemID, sum(Qty * (1 - 2 * MfRet)) as Qty
           from live where Family = 20 and Mf = 1 and InvDiscAmt <> 0 group by InvDiscAmt, ItemID) moved
  on moved.InvDiscAmt = m.PKSys
left join DBA.INItem i on i.ItemID = moved.ItemID
cross join lateral (
    select case when i.ItemID is not null then DBA.Unit_Conv(i.UnitSetID, i.Inventory_Unit, m.UnitID, moved.Qty) end
) converted (Qty)
group by m.PKSys
having m.Qty_Transferred <> coalesce(sum(converted.Qty), 0);

create or replace view DBA.MovementAudit as
select format('Movement %s', h.TrNo) as Subject,
       format('Its totals are %s and %s, but its lines give %s and %s',
              h.NetAmt, h.ControlTotal, coalesce(lines.Amount, 0), coalesce(lines.QT, 0)) as Problem
from DBA.INTransHdr h
left join (select SiteID, Sys, sum(Amount) as Amount, sum(QT) as QT from DBA.INTransDtl group by SiteID, Sys) lines
using (SiteID, Sys)
where (h.NetAmt, h.ControlTotal) <> (coalesce(lines.Amount, 0), coalesce(lines.QT, 0))
union all
select format('Movement %s', TrNo), 'It is posted, though it is unapproved, void or moves tools'
from DBA.INTransHdr
where TransCode = 20 and Posted = 1 and (Approved <> 1 or Void_ = 1 or Mf = 2)
union all
select format('Movement %s line %s', h.TrNo, d.LineNo), 'Its period, time, locations or order are not its header''s'
from DBA.INTransDtl d
join DBA.INTransHdr h on (h.SiteID, h.Sys) = (d.SiteID, d.Sys)
where (d.PeriodID, d.LocationID, d.LocationID2) <> (h.PeriodID, h.LocationID, h.LocationID2)
   or d.MovedAt is distinct from h.TrDate + coalesce(h.TrTime, '00:00')
   or (h.TransCode = 20 and coalesce(d.OrderNo, '') <> h.InvoiceNo)
union all
select format('Movement %s line %s', h.TrNo, d.LineNo),
       format('It moves %s of %s, but its lots hold %s of %s',
              d.Qty, d.ItemID, sum(t.Qty), string_agg(distinct t.ItemID, ', '))
from DBA.INTransLot t
join DBA.INTransDtl d on (d.SiteID, d.Sys, d.LineNo) = (t.SiteID, t.Sys, t.OwnerLineNo)
join DBA.INTransHdr h on (h.SiteID, h.Sys) = (d.SiteID, d.Sys)
group by h.SiteID, h.Sys, d.SiteID, d.Sys, d.LineNo
having sum(t.Qty) <> d.Qty or bool_or(t.ItemID <> d.ItemID or (h.Mf = 2 and t.LotID <> d.String1));
