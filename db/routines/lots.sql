-- Whether a material line takes its quantity from lots. A from-location that may go negative does not insist on them.
create or replace function DBA.NeedsLots(item DBA.INItem, source DBA.INLocation, target DBA.INLocation)
returns boolean
language sql immutable as $$
    select item.LotKind in (1, 2) and (source.LotTracked = 1 and source.AllowMinus = 0 or target.LotTracked = 1)
$$;

-- Finds a lot row's line and fills in what the row takes from it.
create or replace function DBA.CompleteLot() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    line DBA.INTransDtl;
begin
    if tg_op = 'UPDATE' and (new.SiteID, new.Sys, new.LineNo) <> (old.SiteID, old.Sys, old.LineNo) then
        raise exception 'A lot cannot be moved to another line.';
    end if;

    perform DBA.LockMovement(new.SiteID, new.Sys);
    select * into line from DBA.INTransDtl
    where (SiteID, Sys) = (new.SiteID, new.Sys) and LineNo in (new.LineNo, new.LineNo - 1)
    order by LineNo desc limit 1
    for no key update;
    if not found then
        raise exception 'The line must be saved before it can have lots.';
    end if;

    new.OwnerLineNo := line.LineNo;
    new.TransCode := line.TransCode;
    new.ItemID := line.ItemID;
    new.PeriodID := line.PeriodID;
    select coalesce(min(l.LocationID) filter (where l.LocationID = line.LocationID), ''),
           coalesce(min(l.LocationID) filter (where l.LocationID = line.LocationID2), '')
    into new.LocationID, new.LocationID2
    from DBA.INLocation l
    join DBA.INItem i on i.ItemID = line.ItemID and i.LotKind in (1, 2)
    where l.LocationID in (line.LocationID, line.LocationID2) and l.LotTracked = 1;

    if new.LocationID = '' and new.LocationID2 = '' then
        raise exception '% is not kept in lots at % or %.', line.ItemID, line.LocationID, line.LocationID2;
    elsif DBA.MovesTools(new.SiteID, new.Sys) then
        new.UnitID := line.UnitID;
        new.Qty := line.Qty;
    elsif new.LotID = '' or new.QT <= 0 then
        raise exception 'A lot of % needs a lot ID and a quantity above 0.', line.ItemID;
    elsif (tg_op = 'INSERT' or new.LotID <> old.LotID) and exists (
        select from DBA.INTransLot
        where (SiteID, Sys, OwnerLineNo, LotID) = (new.SiteID, new.Sys, line.LineNo, new.LotID)
    ) then
        raise exception 'Lot % is already on this line.', new.LotID;
    else
        new.UnitID := line.InvUnitID;
        new.Qty := new.QT;
    end if;
    return new;
end $$;

create or replace trigger Complete before insert or update on DBA.INTransLot
for each row execute function DBA.CompleteLot();

create or replace function DBA.GuardToolLot() returns trigger language plpgsql as $$
begin
    if DBA.MovesTools(coalesce(new.SiteID, old.SiteID), coalesce(new.Sys, old.Sys)) and not DBA.IsFollowUp() then
        raise exception 'The lot of a tool line is its tool number. Change the line instead.';
    end if;
    return coalesce(new, old);
end $$;

create or replace trigger Guard before insert or update or delete on DBA.INTransLot
for each row execute function DBA.GuardToolLot();

-- Tool units move with their lines, and a void document moves nothing.
create or replace function DBA.LotMoves(lots DBA.INTransLot[], sign integer) returns DBA.StockMove[]
language sql stable as $$
    select array(
        select m
        from unnest(lots) t
        join DBA.INTransHdr h on (h.SiteID, h.Sys) = (t.SiteID, t.Sys) and h.Mf <> 2 and h.Void_ = 0
        cross join DBA.MovesBetween(t.ItemID, t.LotID, t.LocationID, t.LocationID2, t.PeriodID, sign * t.Qty) m)
$$;

-- A line that was given another item or tool number loses the lots of the old one.
create or replace procedure DBA.DropStaleLots(lines DBA.INTransDtl[])
language plpgsql as $$
begin
    delete from DBA.INTransLot t
    using unnest(lines) d
    where (t.SiteID, t.Sys, t.OwnerLineNo) = (d.SiteID, d.Sys, d.LineNo)
      and (t.ItemID <> d.ItemID or DBA.MovesTools(d.SiteID, d.Sys));
end $$;

create or replace procedure DBA.StoreLotTotals(lots DBA.INTransLot[])
language plpgsql as $$
begin
    update DBA.INTransDtl d
    set QT = total.Qty, Qty = total.Qty, UnitID = i.Inventory_Unit,
        Qty2 = DBA.Unit_Conv(i.UnitSetID, i.Inventory_Unit, i.Unit2, total.Qty)
    from (select distinct SiteID, Sys, OwnerLineNo, ItemID from unnest(lots)) touched
    join DBA.INItem i on i.ItemID = touched.ItemID
    cross join lateral (
        select coalesce(sum(t.Qty), 0) as Qty from DBA.INTransLot t
        where (t.SiteID, t.Sys, t.OwnerLineNo) = (touched.SiteID, touched.Sys, touched.OwnerLineNo)
    ) total
    where (d.SiteID, d.Sys, d.LineNo, d.ItemID) = (touched.SiteID, touched.Sys, touched.OwnerLineNo, touched.ItemID)
      and not DBA.MovesTools(d.SiteID, d.Sys);
end $$;

-- Everything that follows from lot rows being replaced by others.
create or replace procedure DBA.BookLots(removed DBA.INTransLot[], added DBA.INTransLot[])
language plpgsql as $$
declare
    document record;
    movement DBA.INTransHdr;
    moves DBA.StockMove[];
begin
    if removed = added then
        return;
    end if;

    -- Lots that leave with their line have passed the line's checks.
    for document in
        select distinct d.SiteID, d.Sys
        from unnest(removed || added) t
        join DBA.INTransDtl d on (d.SiteID, d.Sys, d.LineNo) = (t.SiteID, t.Sys, t.OwnerLineNo)
        order by d.SiteID, d.Sys
    loop
        movement := DBA.LockMovement(document.SiteID, document.Sys);
        call DBA.RequireChangeable(movement);
        call DBA.ClearSignatures('IN', document.SiteID, document.Sys);
    end loop;

    moves := DBA.LotMoves(removed, -1) || DBA.LotMoves(added, 1);
    call DBA.BookStock(moves);
    call DBA.StoreLotTotals(removed || added);
end $$;

create or replace function DBA.LotsInserted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    added constant DBA.INTransLot[] := array(select r::DBA.INTransLot from new_rows r);
begin
    call DBA.BookLots('{}', added);
    return null;
end $$;

create or replace trigger BookInserted after insert on DBA.INTransLot
referencing new table as new_rows execute function DBA.LotsInserted();

create or replace function DBA.LotsUpdated() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    removed constant DBA.INTransLot[] := array(select r::DBA.INTransLot from old_rows r);
    added constant DBA.INTransLot[] := array(select r::DBA.INTransLot from new_rows r);
begin
    call DBA.BookLots(removed, added);
    return null;
end $$;

create or replace trigger BookUpdated after update on DBA.INTransLot
referencing old table as old_rows new table as new_rows execute function DBA.LotsUpdated();

create or replace function DBA.LotsDeleted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    removed constant DBA.INTransLot[] := array(select r::DBA.INTransLot from old_rows r);
begin
    call DBA.BookLots(removed, '{}');
    return null;
end $$;

create or replace trigger BookDeleted after delete on DBA.INTransLot
referencing old table as old_rows execute function DBA.LotsDeleted();
