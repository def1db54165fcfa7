-- A row exactly when the movement has lines.
create or replace view DBA.vSumINTransDtl as
select h.SiteID, h.Sys, h.NetAmt as ApprovalAmount
from DBA.INTransHdr h
where exists (select from DBA.INTransDtl d where (d.SiteID, d.Sys) = (h.SiteID, h.Sys));

-- The movement lines that count against an order line.
create or replace view DBA.vPS_IN as
select d.OrderNo, d.OrderLineNo, d.SiteID, d.Sys, d.LineNo, h.TrNo, h.TrDate, d.QT, d.UnitID, d.Qty
from DBA.INTransDtl d
join DBA.INTransHdr h on (h.SiteID, h.Sys) = (d.SiteID, d.Sys)
where d.OrderNo is not null and h.Void_ = 0;

-- Their sum, with QT in the order line's unit whatever unit the goods moved in.
create or replace view DBA.vSumPS_IN as
select m.OrderNo, m.OrderLineNo,
       round(coalesce(sum(case when m.UnitID = l.UnitID then m.QT else m.Qty * l.QT / nullif(l.Qty, 0) end), 0), 4)
           as QT,
       sum(m.Qty) as Qty
from DBA.vPS_IN m
join DBA.PSTransHdr o on o.TrNo = m.OrderNo
join DBA.PSTransDtl l on (l.SiteID, l.Sys, l.LineNo) = (o.SiteID, o.Sys, m.OrderLineNo)
group by m.OrderNo, m.OrderLineNo;

-- What moved to production for a planned material, less what came back, line by line.
create or replace view DBA.vPlanTransfers as
select d.InvDiscAmt as PlanKey, d.ItemID, case when h.MfRet = 1 then -d.Qty else d.Qty end as Qty
from DBA.INTransDtl d
join DBA.INTransHdr h on (h.SiteID, h.Sys) = (d.SiteID, d.Sys)
where d.InvDiscAmt <> 0 and h.TransCode = 20 and h.Mf = 1 and h.Void_ = 0;
