-- What each line of a live material transfer order claims of its plan, in the inventory unit.
-- A line that was written off claims only what had moved, so the rest can be ordered again.
create or replace view DBA.vOrderedMaterial as
select h.SiteID, h.Sys, h.Approved, h.TrManualRef2 as RequestNo, l.ItemID, l.OrderNo, l.PlanLinkKey,
       case when l.WO_ = 1
            then (select coalesce(sum(m.Qty), 0) from DBA.vPS_IN m
                  where (m.OrderNo, m.OrderLineNo) = (h.TrNo, l.LineNo))
            else l.Qty
       end as Qty
from DBA.PSTransHdr h
join DBA.PSTransDtl l on l.SiteID = h.SiteID and l.Sys = h.Sys
where h.PS_ = 'P' and h.InvDiscChanged = 0 and h.Void_ = 0;

-- Each planned material with what is ordered of it and what is left to order, in the inventory unit.
create or replace view DBA.vMFO2PTO_Outstanding as
select m.PKSys, h.SiteID, h.Sys, h.TrNo, o.OperNo, o.WCID, m.ItemID,
       planned.Qty, ordered.Qty as QtyPTO, greatest(planned.Qty - ordered.Qty, 0) as QtyOutstanding
from DBA.MF_OrderHdr h
join DBA.MF_OrderDtl o on o.SiteID = h.SiteID and o.Sys = h.Sys
join DBA.MF_OrderDtlMat m on m.Sys2 = o.Sys2
join DBA.INItem i on i.ItemID = m.ItemID
cross join DBA.Unit_Conv(i.UnitSetID, m.UnitID, i.Inventory_Unit, m.Qty_Est) as planned (Qty)
cross join lateral (
    select coalesce(sum(l.Qty), 0) as Qty
    from DBA.vOrderedMaterial l
    where l.PlanLinkKey = m.PKSys and l.PlanLinkKey <> 0
) ordered;
