-- Marks the order lines that these movement lines refer to, and their orders, as fully moved or as open again.
-- The caller holds their items' locks; an order is locked after them. A line that was written off stays so.
create or replace procedure DBA.RecountOrderLines(lines DBA.INTransDtl[])
language plpgsql as $$
declare
    touched record;
begin
    -- An order at a time, without a join: the planner takes a new order for a short one,
    -- and would scan all of it for each line.
    for touched in
        select o.SiteID, o.Sys, o.TrNo, d.LineNos
        from (select OrderNo, array_agg(OrderLineNo) as LineNos from unnest(lines) group by OrderNo) d
        join DBA.PSTransHdr o on o.TrNo = d.OrderNo
        order by o.TrNo
        for no key update of o
    loop
        update DBA.PSTransDtl l
        set WO_ = 2 - l.WO_
        where (l.SiteID, l.Sys) = (touched.SiteID, touched.Sys) and l.LineNo = any (touched.LineNos)
          and l.WO_ = (select case when sum(m.Qty) > 0 and sum(m.Qty) >= l.Qty then 0 else 2 end
                       from DBA.vPS_IN m where (m.OrderNo, m.OrderLineNo) = (touched.TrNo, l.LineNo));

        update DBA.PSTransHdr o
        set FullyMoved = 1 - o.FullyMoved
        where (o.SiteID, o.Sys) = (touched.SiteID, touched.Sys)
          and o.FullyMoved = exists (select from DBA.PSTransDtl l
                                     where (l.SiteID, l.Sys) = (touched.SiteID, touched.Sys) and l.WO_ = 0)::integer;
    end loop;
end $$;

-- What a planned material has received, in its own unit. Each item is summed before it is converted,
-- so that three times 4 of a box of 12 make exactly one box.
create or replace function DBA.PlanTransferred(plan integer, unit text) returns table (Qty numeric)
language sql stable as $$
    select coalesce(sum(case when i.Inventory_Unit = unit then moved.Qty
                             else DBA.Unit_Conv(i.UnitSetID, i.Inventory_Unit, unit, moved.Qty) end), 0)
    from (select t.ItemID, sum(t.Qty) as Qty from DBA.vPlanTransfers t where t.PlanKey = plan group by t.ItemID) moved
    join DBA.INItem i on i.ItemID = moved.ItemID
$$;

-- Returns take back no more than was transferred. A plan row that is below 0 already may still rise.
create or replace procedure DBA.RecountPlans(lines DBA.INTransDtl[])
language plpgsql as $$
declare
    plans integer[];
    overdrawn record;
begin
    -- A plan row needs a lock of its own, because a substitute feeds it as well as the planned item does.
    plans := array(
        select PKSys from DBA.MF_OrderDtlMat
        where PKSys in (select InvDiscAmt::integer from unnest(lines) where InvDiscAmt <> 0 and ToolNo = '')
        order by PKSys
        for no key update);

    if cardinality(plans) = 0 then
        return;
    end if;
    with recounted as (
        update DBA.MF_OrderDtlMat m
        set Qty_Transferred = (select Qty from DBA.PlanTransferred(m.PKSys, m.UnitID))
        from DBA.MF_OrderDtlMat was
        where m.PKSys = any (plans) and was.PKSys = m.PKSys
        returning m.Sys2, m.ItemID, m.UnitID, was.Qty_Transferred as Was, m.Qty_Transferred as Now)
    select p.TrNo, o.OperNo, r.ItemID, r.UnitID, -r.Now as Excess into overdrawn
    from recounted r
    join DBA.MF_OrderDtl o on o.Sys2 = r.Sys2
    join DBA.MF_OrderHdr p on (p.SiteID, p.Sys) = (o.SiteID, o.Sys)
    where r.Now < 0 and r.Now < r.Was
    limit 1;

    if found then
        raise exception 'Returns would take back % % of % more than operation % of % has had transferred.',
            trim_scale(overdrawn.Excess), overdrawn.UnitID, overdrawn.ItemID, overdrawn.OperNo, overdrawn.TrNo;
    end if;
end $$;
