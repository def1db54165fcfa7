-- The first of so many line numbers for a locked movement: 1, 3, 5 and so on.
create or replace function DBA.ReserveMovementLines(site text, document integer, howMany bigint) returns integer
language plpgsql as $$
begin
    return (
        select DBA.ReserveLineNumbers('IN', site, document, coalesce(max(LineNo), -1), 2, howMany::integer)
        from DBA.INTransDtl where (SiteID, Sys) = (site, document)
    );
end $$;

create or replace function DBA.NextMovementLineNo(site text, document integer) returns integer
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireIdleLimit();
    perform DBA.LockMovement(site, document);
    call DBA.RequireRightOf('IN', site, document, 'form', 'Insert');
    return DBA.ReserveMovementLines(site, document, 1);
end $$;

-- What an approver signs. Texts, extra fields, the shortage flag and stamps are not part of it.
create or replace function DBA.MovementSubstance(line DBA.INTransDtl) returns text
language sql stable as $$
    select row(line.SiteID, line.Sys, line.LineNo, line.ItemID, line.ToolNo, line.PeriodID, line.LocationID,
               line.LocationID2, line.QT, line.UnitID, line.Qty, line.Qty2, line.Length_, line.Width_, line.Height,
               line.OrderNo, line.OrderLineNo, line.InvDiscAmt, line.UsePlanItem, line.Amount)::text
$$;

-- Fills in what a line takes from its header and its item, prices included.
create or replace function DBA.CompleteMovementLine() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    source record;
    lotTotal numeric;
begin
    if tg_op = 'UPDATE' then
        if (new.SiteID, new.Sys, new.LineNo) <> (old.SiteID, old.Sys, old.LineNo) then
            raise exception 'A line cannot be renumbered or moved to another document.';
        end if;
        new.TransCode := old.TransCode;
        new.InvUnitID := old.InvUnitID;
        if new.String1 = old.String1 and DBA.MovementSubstance(new) = DBA.MovementSubstance(old) then
            return new;
        end if;
    end if;

    select h.TransCode, h.Mf, h.MfRet, h.PeriodID, h.LocationID, h.LocationID2, h.InvoiceNo, h.OrderNo,
           h.TrDate + coalesce(h.TrTime, '00:00') as MovedAt,
           1 in (h.Approved, h.Void_) as IsLocked, i.Inventory_Unit, i.StdCost, i.VolumeItem, i.PriceBySecondUnit,
           i.ItemType = 4 as IsTool, i.LotKind in (1, 2) as HasLots,
           coalesce((select Rate from DBA.vSecondCurrencyRate r where r.XRPeriod = h.XRPeriod), 0) as Rate
    into source
    from DBA.INTransHdr h
    left join DBA.INItem i on i.ItemID = new.ItemID
    where (h.SiteID, h.Sys) = (new.SiteID, new.Sys)
    for no key update of h;

    if not found then
        raise exception 'The document no longer exists. Another user has deleted it.';
    elsif source.StdCost is null then
        raise exception 'A line needs an item, and "%" is not one.', new.ItemID;
    elsif new.QT < 0 or new.Qty < 0 then
        raise exception 'The quantity of % cannot be negative.', new.ItemID;
    end if;

    new.ToolNo := case when source.Mf = 2 then new.String1 else '' end;
    if tg_op = 'UPDATE' and DBA.MovementSubstance(new) = DBA.MovementSubstance(old) then
        return new; -- String1 was an extra field
    end if;

    -- A material line that has lots moves what they add up to, whatever is written to it.
    -- On a locked document the write is left as it is, to be refused.
    if tg_op = 'UPDATE' and source.Mf <> 2 and not source.IsLocked then
        lotTotal := (select sum(Qty) from DBA.INTransLot
                     where (SiteID, Sys, OwnerLineNo, ItemID) = (new.SiteID, new.Sys, new.LineNo, new.ItemID));
        if lotTotal is not null then
            new.QT := lotTotal;
            new.Qty := lotTotal;
            new.UnitID := source.Inventory_Unit;
        end if;
    end if;

    new.TransCode := case source.TransCode when 20 then 21 else source.TransCode end;
    new.PeriodID := source.PeriodID;
    new.MovedAt := source.MovedAt;
    new.LocationID := source.LocationID;
    new.LocationID2 := source.LocationID2;
    new.OrderNo := case when source.TransCode = 20 then nullif(source.InvoiceNo, '') end;
    new.InvUnitID := source.Inventory_Unit;

    new.COGSUnit := source.StdCost;
    new.COGSUnit2 := source.StdCost * source.Rate;
    new.Amount := source.StdCost * new.Qty;
    new.Amount2 := new.Amount;
    new.Taxable := new.Amount;
    new.UnitPrice := coalesce(source.StdCost * new.Qty / nullif(
        case when source.PriceBySecondUnit = 1 then new.Qty2 when source.VolumeItem = 1 then new.Qty else new.QT end,
        0), source.StdCost);

    -- A unit goes to any location, but a lot only where lots are kept: one cannot stand in for the other.
    if source.TransCode = 20 and source.Mf = 1 and source.IsTool and source.HasLots and new.Qty > 0 then
        raise exception '% is a tool, and moves only on a tool transfer or return.', new.ItemID;
    elsif source.Mf = 2 then
        if new.ToolNo <> '' and not source.IsTool then
            raise exception '% is not a tool.', new.ItemID;
        elsif new.ToolNo = '' and (new.QT > 0 or new.Qty > 0) then
            raise exception 'Tool % needs its tool number before it can have a quantity.', new.ItemID;
        elsif source.MfRet = 1 then
            new.InvDiscAmt := DBA.PlannedToolOfUnit(new.ItemID, new.ToolNo, source.OrderNo);
        end if;
    end if;
    return new;
end $$;

create or replace trigger Complete before insert or update on DBA.INTransDtl
for each row execute function DBA.CompleteMovementLine();

create or replace function DBA.ConvertCosts() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    update DBA.INTransDtl
    set COGSUnit2 = COGSUnit * coalesce((select Rate from DBA.vSecondCurrencyRate where XRPeriod = new.XRPeriod), 0)
    where (SiteID, Sys) = (new.SiteID, new.Sys);
    return null;
end $$;

create or replace trigger ConvertCosts after update of XRPeriod on DBA.INTransHdr
for each row execute function DBA.ConvertCosts();

create or replace function DBA.RedateLines() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    update DBA.INTransDtl set MovedAt = new.TrDate + coalesce(new.TrTime, '00:00')
    where (SiteID, Sys) = (new.SiteID, new.Sys);
    return null;
end $$;

create or replace trigger RedateLines after update of TrDate, TrTime on DBA.INTransHdr
for each row execute function DBA.RedateLines();

create or replace function DBA.LineMoves(lines DBA.INTransDtl[], sign integer) returns DBA.StockMove[]
language sql immutable as $$
    select array(
        select m
        from unnest(lines) d,
             lateral (select '' union all select d.ToolNo::text where d.ToolNo <> '') lots (lot),
             DBA.MovesBetween(d.ItemID, lot, d.LocationID, d.LocationID2, d.PeriodID, sign * d.Qty) m)
$$;

create or replace procedure DBA.RequireRoute(movement DBA.INTransHdr)
language plpgsql as $$
begin
    if movement.TransCode = 20 and 2 > (
        select count(*) from DBA.INLocation where LocationID in (movement.LocationID, movement.LocationID2)) then
        raise exception 'Document % needs two different locations before it can have lines.', movement.TrNo;
    end if;
    if not exists (select from DBA.QZPeriod where PeriodID = movement.PeriodID) then
        raise exception 'Document % needs a period before it can have lines.', movement.TrNo;
    end if;
end $$;

-- The order that a movement fulfils stays approved from here on. The caller holds the items' locks.
create or replace procedure DBA.RequireApprovedOrder(movement DBA.INTransHdr, orderNumber text)
language plpgsql as $$
declare
    source DBA.PSTransHdr;
begin
    select * into source from DBA.PSTransHdr where TrNo = orderNumber for no key update;
    if not found or source.Approved <> 1 or source.Void_ <> 0 then
        raise exception 'There is no approved order %.', orderNumber;
    elsif source.InvDiscChanged <> movement.Mf - 1 or (source.PS_ = 'S') <> (movement.MfRet = 1) then
        raise exception 'Order % is of another kind than this document.', orderNumber;
    end if;
end $$;

-- A tool line may be stored before its order line is chosen, so line 0 passes.
create or replace procedure DBA.RequireOrderLines(lines DBA.INTransDtl[])
language plpgsql as $$
declare
    stray record;
begin
    select d.OrderNo, d.OrderLineNo, d.ItemID into stray
    from unnest(lines) d
    where d.OrderNo is not null and d.OrderLineNo <> 0
      and d.ItemID is distinct from (
          select l.ItemID from DBA.PSTransHdr o
          join DBA.PSTransDtl l on (l.SiteID, l.Sys, l.LineNo) = (o.SiteID, o.Sys, d.OrderLineNo)
          where o.TrNo = d.OrderNo)
    limit 1;

    if found then
        raise exception 'Line % of order % does not ask for %.', stray.OrderLineNo, stray.OrderNo, stray.ItemID;
    end if;
end $$;

-- Lets a change of lines pass their header, and keeps its totals and signatures. Answers the header.
create or replace function DBA.AdmitLines(site text, document integer, amount numeric, quantity numeric, adds boolean)
returns DBA.INTransHdr
language plpgsql as $$
declare
    movement DBA.INTransHdr;
begin
    update DBA.INTransHdr set NetAmt = NetAmt + amount, ControlTotal = ControlTotal + quantity
    where (SiteID, Sys) = (site, document)
    returning * into movement;
    if not found then
        return null; -- the lines are going with their header
    elsif adds then
        call DBA.RequireChangeable(movement);
        call DBA.RequireRoute(movement);
    else
        call DBA.RequireUnapproved(movement); -- a void document may be deleted, lines first
    end if;
    call DBA.ClearSignatures('IN', site, document);
    return movement;
end $$;

-- Everything that follows from lines being replaced by others: an insert removes none, a delete adds none.
create or replace procedure DBA.BookLines(removed DBA.INTransDtl[], added DBA.INTransDtl[])
language plpgsql as $$
declare
    change record;
    movement DBA.INTransHdr;
    fulfilling DBA.INTransHdr[] := array[]::DBA.INTransHdr[];
    hasTools boolean := false;
    counted DBA.INTransDtl[] := removed;
begin
    if coalesce(cardinality(removed) + cardinality(added), 0) = 0 then
        return;
    end if;

    for change in
        select SiteID, Sys, sum(Amount) as Amount, sum(QT) as QT, bool_or(isAdded) as adds
        from (select SiteID, Sys, -Amount as Amount, -QT as QT, false as isAdded from unnest(removed)
              union all
              select SiteID, Sys, Amount, QT, true from unnest(added)) lines
        group by SiteID, Sys
        order by SiteID, Sys
    loop
        movement := DBA.AdmitLines(change.SiteID, change.Sys, change.Amount, change.QT, change.adds);
        hasTools := hasTools or (change.adds and movement.Mf = 2);
        if change.adds and movement.TransCode = 20 and movement.InvoiceNo <> '' then
            fulfilling := fulfilling || movement;
        end if;
        if movement.Void_ is distinct from 0 then
            -- Voiding or deleting the header has given their stock back already.
            counted := array(select d from unnest(counted) d where (d.SiteID, d.Sys) <> (change.SiteID, change.Sys));
        end if;
    end loop;

    call DBA.RequireOrderLines(added);
    if hasTools then
        call DBA.RefuseExchangeOfMovedTool(counted, added);
    end if;
    call DBA.BookStock(DBA.LineMoves(counted, -1) || DBA.LineMoves(added, 1));
    foreach movement in array fulfilling loop
        call DBA.RequireApprovedOrder(movement, movement.InvoiceNo);
    end loop;
    call DBA.RecountOrderLines(removed || added);
    call DBA.RecountPlans(removed || added);
    if cardinality(removed) > 0 and cardinality(added) > 0 then
        call DBA.DropStaleLots(added);
    end if;
    if hasTools then
        call DBA.WriteToolLots(added);
        call DBA.MarkToolsIssued(added);
    end if;
end $$;

create or replace function DBA.MovementLinesInserted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    added constant DBA.INTransDtl[] := array(select r::DBA.INTransDtl from new_rows r);
begin
    call DBA.BookLines('{}', added);
    return null;
end $$;

create or replace trigger BookInserted after insert on DBA.INTransDtl
referencing new table as new_rows execute function DBA.MovementLinesInserted();

create or replace function DBA.MovementLinesUpdated() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    removed DBA.INTransDtl[];
    added DBA.INTransDtl[];
    movement DBA.INTransHdr;
begin
    -- Posting, signing and voiding lock the header and look at it again, and so does every change of lines, once for
    -- each document of the statement: whichever comes second sees what the first did. A change that is no change in
    -- substance has locked nothing of the header before here. A closed movement's lines change only where its forms
    -- leave them open.
    for movement in
        select h.* from DBA.INTransHdr h
        where (h.SiteID, h.Sys) in (select SiteID, Sys from new_rows)
        order by h.SiteID, h.Sys
        for no key update
    loop
        if 1 in (movement.Posted, movement.Approved, movement.Void_) and DBA.ChangesHeld(
            DBA.MovementColumnsLeftOpen('INTransDtl', movement),
            array(select to_jsonb(r) from old_rows r where (r.SiteID, r.Sys) = (movement.SiteID, movement.Sys)),
            array(select to_jsonb(r) from new_rows r where (r.SiteID, r.Sys) = (movement.SiteID, movement.Sys))
        ) then
            call DBA.RequireChangeable(movement);
        end if;
    end loop;

    -- Only lines that changed in substance. They are found by sorting: a join of the two versions would keep
    -- the plan made for the connection's first, one-line update.
    select array_agg(line) filter (where not isNew), array_agg(line) filter (where isNew) into removed, added
    from (select line, isNew, count(*) over (partition by DBA.MovementSubstance(line)) as versions
          from (select r::DBA.INTransDtl, false from old_rows r
                union all
                select r::DBA.INTransDtl, true from new_rows r) both_rows (line, isNew)) compared
    where versions = 1;
    call DBA.BookLines(removed, added);
    return null;
end $$;

create or replace trigger BookUpdated after update on DBA.INTransDtl
referencing old table as old_rows new table as new_rows execute function DBA.MovementLinesUpdated();

create or replace function DBA.MovementLinesDeleted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    removed constant DBA.INTransDtl[] := array(select r::DBA.INTransDtl from old_rows r);
begin
    call DBA.BookLines(removed, '{}');
    return null;
end $$;

create or replace trigger BookDeleted after delete on DBA.INTransDtl
referencing old table as old_rows execute function DBA.MovementLinesDeleted();
