-- The header of a movement, locked: the first lock that any change of stock takes.
create or replace function DBA.LockMovement(site text, document integer) returns DBA.INTransHdr
language plpgsql as $$
declare
    movement DBA.INTransHdr;
begin
    select * into movement from DBA.INTransHdr where (SiteID, Sys) = (site, document) for no key update;
    if not found then
        raise exception 'The document no longer exists. Another user has deleted it.';
    end if;
    call DBA.RequireOwnDocument(movement);
    return movement;
end $$;

-- Our users may read the issues and receipts of other modules, but not write them.
create or replace procedure DBA.RequireOwnDocument(movement DBA.INTransHdr)
language plpgsql as $$
begin
    if movement.TransCode <> 20 and not DBA.IsAdministrator() then
        raise exception 'Document % belongs to another module.', movement.TrNo;
    end if;
end $$;

create or replace procedure DBA.RequireUnapproved(movement DBA.INTransHdr)
language plpgsql as $$
begin
    if movement.Posted = 1 then
        raise exception 'Document % is posted and cannot be changed.', movement.TrNo;
    elsif movement.Approved = 1 then
        raise exception 'Document % is approved and cannot be changed.', movement.TrNo;
    end if;
end $$;

create or replace procedure DBA.RequireChangeable(movement DBA.INTransHdr)
language plpgsql as $$
begin
    call DBA.RequireUnapproved(movement);
    if movement.Void_ = 1 then
        raise exception 'Document % is void and cannot be changed.', movement.TrNo;
    end if;
end $$;

create or replace function DBA.HasMovementLines(site text, document integer) returns boolean
language plpgsql stable as $$
begin
    return (
        select exists (select from DBA.INTransDtl where (SiteID, Sys) = (site, document))
    );
end $$;

create or replace function DBA.MovesTools(site text, document integer) returns boolean
language plpgsql stable as $$
begin
    return (
        select Mf = 2 from DBA.INTransHdr where (SiteID, Sys) = (site, document)
    );
end $$;

create or replace function DBA.CompleteMovement() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireOwnDocument(new);
    new.OrderNo := nullif(new.OrderNo, '');
    new.MfRet := coalesce(new.MfRet, 0);
    if new.TrNo = '' then
        new.TrNo := ':' || new.Sys;
    end if;
    return new;
end $$;

-- Triggers fire in the order of their names, so the guard below sees the completed row.
create or replace trigger Complete before insert or update on DBA.INTransHdr
for each row execute function DBA.CompleteMovement();

-- What its forms leave open on a movement that posting, approval or its void has closed.
create or replace function DBA.MovementColumnsLeftOpen(table_name text, movement DBA.INTransHdr) returns text[]
language sql immutable as $$
    select DBA.ColumnsLeftOpen(table_name,
                               case when movement.Posted = 1 then 'posted' when movement.Approved = 1 then 'approved'
                                    else 'void' end,
                               case when movement.Mf = 2 then 'tools' else 'materials' end)
$$;

-- Posted is final: until it is unposted, only the stamps and what the server keeps change. An approved or a void
-- movement keeps its header as its form then shows it.
create or replace function DBA.KeepClosedMovement() returns trigger language plpgsql as $$
begin
    if DBA.ChangesHeld(DBA.MovementColumnsLeftOpen('INTransHdr', old), array[to_jsonb(old)], array[to_jsonb(new)]) then
        call DBA.RequireChangeable(old);
    end if;
    return new;
end $$;

-- After the row is completed.
create or replace trigger Final before update on DBA.INTransHdr
for each row when (old.Posted = 1 or old.Approved = 1 or old.Void_ = 1) execute function DBA.KeepClosedMovement();

-- Only our own movements: other modules keep their numbers as they will.
create or replace trigger Number before insert or update of TrNo on DBA.INTransHdr
for each row when (new.TransCode = 20) execute function DBA.CheckNumber();

create or replace function DBA.GuardMovement() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireOwnDocument(old);
    if (new.TrNo, new.TrType, new.TrDate, new.TrTime, new.EntityID, new.XRPeriod) is distinct from
       (old.TrNo, old.TrType, old.TrDate, old.TrTime, old.EntityID, old.XRPeriod) then
        call DBA.RequireChangeable(old);
    end if;
    if (new.TransCode, new.Mf, new.MfRet, new.PeriodID, new.LocationID, new.LocationID2, new.InvoiceNo, new.OrderNo)
       is distinct from
       (old.TransCode, old.Mf, old.MfRet, old.PeriodID, old.LocationID, old.LocationID2, old.InvoiceNo, old.OrderNo)
       and DBA.HasMovementLines(old.SiteID, old.Sys) then
        raise exception 'Document % has lines: its kind, period, locations and order cannot be changed.', old.TrNo;
    end if;
    if new.Posted = 1 and new.Approved < old.Approved then
        raise exception 'Document % is posted. Unpost it first.', old.TrNo;
    end if;
    if new.Void_ < old.Void_ then
        raise exception 'Document % is void and cannot be restored.', old.TrNo;
    end if;
    return new;
end $$;

create or replace trigger Guard before update on DBA.INTransHdr
for each row execute function DBA.GuardMovement();

-- The stock goes back here, because the lines that follow can no longer see whether their header was void.
create or replace function DBA.DeleteMovement() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireOwnDocument(old);
    call DBA.RequireUnapproved(old);
    if old.Void_ = 0 then
        call DBA.GiveStockBack(old.SiteID, old.Sys);
    end if;
    call DBA.ForgetDocument('IN', old.SiteID, old.Sys);
    return old;
end $$;

create or replace trigger Forget before delete on DBA.INTransHdr
for each row execute function DBA.DeleteMovement();

create or replace function DBA.MovementContents(site text, document integer) returns text
language sql stable as $$
    select string_agg(part, '' order by part)
    from (select d::text from DBA.INTransDtl d where (d.SiteID, d.Sys) = (site, document)
          union all
          select t::text from DBA.INTransLot t where (t.SiteID, t.Sys) = (site, document)) parts (part)
$$;

create or replace function DBA.LatestMovementContents(site text, document integer) returns text
language plpgsql volatile as $$
begin
    return DBA.MovementContents(site, document);
end $$;

-- Lines are booked when their statement ends. If the same statement deleted their header, the stock given back
-- would not be the stock that was taken. Being stable, this function sees the lines as they were when it began.
create or replace function DBA.RequireBookedLines() returns trigger language plpgsql stable as $$
begin
    if DBA.MovementContents(old.SiteID, old.Sys) is distinct from DBA.LatestMovementContents(old.SiteID, old.Sys) then
        raise exception 'Document % is being changed and cannot be deleted.', old.TrNo;
    end if;
    return old;
end $$;

create or replace trigger Booked before delete on DBA.INTransHdr
for each row execute function DBA.RequireBookedLines();
