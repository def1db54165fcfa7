-- The planned tool that a unit last went to a production order for; 0 when there is none.
create or replace function DBA.PlannedToolOfUnit(tool text, unit text, productionOrder text) returns numeric
language sql stable as $$
    select coalesce((
        select d.InvDiscAmt
        from DBA.INTransHdr h
        join DBA.INTransDtl d on (d.SiteID, d.Sys) = (h.SiteID, h.Sys)
        where h.OrderNo = productionOrder and h.TransCode = 20 and h.Mf = 2 and h.MfRet = 0 and h.Void_ = 0
          and d.ItemID = tool and d.ToolNo = unit and d.Qty > 0
        order by h.TrDate desc nulls last, h.TrTime desc nulls last, h.Sys desc, d.LineNo desc
        limit 1), 0)
$$;

-- A line can give up its unit only while that unit is still where the line brought it.
create or replace procedure DBA.RefuseExchangeOfMovedTool(removed DBA.INTransDtl[], added DBA.INTransDtl[])
language plpgsql as $$
declare
    tools constant text[] := array(select distinct ItemID from unnest(removed || added));
begin
    call DBA.LockItems(tools);
    if exists (
        select from unnest(removed) was
        join unnest(added) d on (d.SiteID, d.Sys, d.LineNo) = (was.SiteID, was.Sys, was.LineNo)
        cross join DBA.AvailableStock(was.ItemID, was.ToolNo, was.LocationID2, was.PeriodID) there
        where (d.ItemID, d.ToolNo) <> (was.ItemID, was.ToolNo) and was.LocationID2 <> '' and there.Qty < was.Qty
    ) then
        raise exception 'Cannot change Tool No that causes negative stock!' using errcode = 'QR001';
    end if;
end $$;

-- A tool line shows its unit as a lot when it leaves a location that insists on lots.
create or replace procedure DBA.WriteToolLots(lines DBA.INTransDtl[])
language plpgsql as $$
begin
    insert into DBA.INTransLot (SiteID, Sys, LineNo, LotID, QT)
    select d.SiteID, d.Sys, d.LineNo, d.ToolNo, d.QT
    from unnest(lines) d
    join DBA.INItem i on i.ItemID = d.ItemID and i.LotKind in (1, 2)
    join DBA.INLocation l on l.LocationID = d.LocationID and l.LotTracked = 1 and l.AllowMinus = 0
    where d.ToolNo <> '';
end $$;

-- The flag is never cleared: it says that the tool has been issued, not that it is still out.
create or replace procedure DBA.MarkToolsIssued(lines DBA.INTransDtl[])
language plpgsql as $$
begin
    update DBA.MF_OrderDtlTools planned
    set IssuedFlag = 1
    from unnest(lines) d
    where (planned.PKSys, planned.ToolID) = (d.InvDiscAmt::integer, d.ItemID)
      and d.UsePlanItem = 1 and d.ToolNo <> '' and planned.IssuedFlag = 0;
end $$;
