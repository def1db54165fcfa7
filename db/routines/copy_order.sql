-- The lines of an order that are still to be moved, with what remains of each. Blocked items do not move.
create or replace function DBA.OutstandingLines(orderNumber text)
returns table (line DBA.PSTransDtl, item DBA.INItem, Remaining numeric)
language sql stable as $$
    select l, i, l.Qty - moved.Qty
    from DBA.PSTransHdr o
    join DBA.PSTransDtl l on (l.SiteID, l.Sys) = (o.SiteID, o.Sys)
    join DBA.INItem i on i.ItemID = l.ItemID
    cross join lateral (
        select coalesce(sum(m.Qty), 0) as Qty from DBA.vPS_IN m where (m.OrderNo, m.OrderLineNo) = (o.TrNo, l.LineNo)
    ) moved
    where o.TrNo = orderNumber and l.WO_ = 0 and i.Blocked = 0 and l.Qty > moved.Qty
$$;

-- Whether there is anything to copy into a locked movement. From here on the order stays approved
-- and nobody else moves its items, so that two clerks cannot both copy the same remainder.
create or replace function DBA.BeginCopy(movement DBA.INTransHdr, orderNumber text, goods integer) returns boolean
language plpgsql as $$
declare
    items text[];
begin
    if coalesce(orderNumber, '') = '' or DBA.HasMovementLines(movement.SiteID, movement.Sys) then
        return false;
    end if;
    call DBA.RequireChangeable(movement);
    call DBA.RequireRoute(movement);

    items := array(select l.ItemID from DBA.PSTransHdr o join DBA.PSTransDtl l using (SiteID, Sys)
                   where o.TrNo = orderNumber);
    call DBA.LockItems(items);
    call DBA.RequireApprovedOrder(movement, orderNumber);
    if movement.Mf <> goods then
        raise exception 'Order % is of another kind than this document.', orderNumber;
    elsif movement.InvoiceNo <> orderNumber then
        raise exception 'Document % does not refer to order %.', movement.TrNo, orderNumber;
    end if;
    return true;
end $$;

create or replace function DBA.DefaultProject() returns text
language plpgsql stable as $$
begin
    return (
        select coalesce((select DefaultProjectID from DBA.QZUser where LoginID = session_user::text), '')
    );
end $$;

-- Lines of one item share its stock in line order. A line keeps its order line's unit, unless its lots will give
-- the quantity or four decimals of that unit cannot express it.
create or replace procedure DBA.MF_CopyPTO2MT(site text, document integer, orderNumber text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    movement constant DBA.INTransHdr := DBA.LockMovement(site, document);
    project constant text := DBA.DefaultProject();
    source DBA.INLocation;
    target DBA.INLocation;
    firstLineNo integer;
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('IN', site, document, 'list', 'Insert|Change');
    if not DBA.BeginCopy(movement, orderNumber, 1) then
        return;
    end if;
    select * into source from DBA.INLocation where LocationID = movement.LocationID;
    select * into target from DBA.INLocation where LocationID = movement.LocationID2;
    firstLineNo := DBA.ReserveMovementLines(site, document, (select count(*) from DBA.OutstandingLines(orderNumber)));

    insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, Description, ProjectID, QT, UnitID, Qty, Qty2,
                                Length_, Width_, Height, OrderLineNo, InvDiscAmt, UsePlanItem, Minus_, Changed_by)
    with wanted as (
        select (o.line).*, (o.item).Description as ItemName, (o.item).Inventory_Unit, (o.item).VolumeItem, o.Remaining,
               DBA.NeedsLots(o.item, source, target) as InLots,
               greatest(stock.Qty + o.Remaining
                        - sum(o.Remaining) over (partition by (o.line).ItemID order by (o.line).LineNo), 0) as Available
        from DBA.OutstandingLines(orderNumber) o
        cross join DBA.AvailableStock((o.line).ItemID, '', movement.LocationID, movement.PeriodID) stock
    ), taken as (
        select *, case when InLots then 0 when source.AllowMinus = 1 then Remaining
                       else least(Remaining, Available) end as Taken
        from wanted
    ), measured as (
        select *, round(Taken * QT / Qty, 4) as TakenQT,
               not InLots and (VolumeItem = 1 or round(Taken * QT / Qty, 4) * Qty = Taken * QT) as KeepsUnit
        from taken
    )
    select site, document, firstLineNo + 2 * (row_number() over (order by LineNo) - 1), ItemID, ItemName, project,
           case when KeepsUnit then TakenQT else Taken end, case when KeepsUnit then UnitID else Inventory_Unit end,
           Taken, Taken * Qty2 / Qty, Length_, Width_, Height,
           LineNo, PlanLinkKey, (PlanLinkKey <> 0)::integer, (Taken > Available)::integer, left(session_user, 12)
    from measured;
end $$;

-- One line for each unit, without a quantity until the clerk says which unit it is.
create or replace procedure DBA.MF_CopyPTOT2TT(site text, document integer, orderNumber text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    mostUnits constant integer := 10000;
    movement constant DBA.INTransHdr := DBA.LockMovement(site, document);
    project constant text := DBA.DefaultProject();
    units numeric;
    firstLineNo integer;
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('IN', site, document, 'list', 'Insert|Change');
    if not DBA.BeginCopy(movement, orderNumber, 2) then
        return;
    end if;
    units := (select coalesce(sum(ceil(Remaining)), 0) from DBA.OutstandingLines(orderNumber));
    if units > mostUnits then
        raise exception 'Order % asks for % tools, and one document takes at most %.', orderNumber, units, mostUnits;
    end if;
    firstLineNo := DBA.ReserveMovementLines(site, document, units::bigint);

    insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, Description, ProjectID, UnitID,
                                Length_, Width_, Height, OrderLineNo, Changed_by)
    select site, document, firstLineNo + 2 * (row_number() over (order by (o.line).LineNo) - 1),
           (o.item).ItemID, (o.item).Description, project,
           case (o.item).VolumeItem when 1 then (o.item).PieceUnit else (o.item).Inventory_Unit end,
           (o.line).Length_, (o.line).Width_, (o.line).Height, (o.line).LineNo, left(session_user, 12)
    from DBA.OutstandingLines(orderNumber) o, generate_series(1, ceil(o.Remaining));
end $$;
