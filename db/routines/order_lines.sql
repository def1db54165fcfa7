-- Order lines: their numbers, their prices, and the totals and signatures that follow from them.

-- The first of so many free numbers. Remarks left under them by a line that was never stored are removed.
create or replace function DBA.ReserveOrderLines(site text, document integer, how_many integer) returns integer
language plpgsql as $$
declare
    first_no integer;
begin
    perform DBA.LockDocument('PS', site, document);
    select DBA.ReserveLineNumbers('PS', site, document, coalesce(max(LineNo), 0), 1, how_many) into first_no
    from DBA.PSTransDtl where (SiteID, Sys) = (site, document);
    delete from DBA.QZAdditionalRemarksDetail where (SiteID, Sys, App) = (site, document, 'PS') and LineNo >= first_no;
    return first_no;
end $$;

create or replace function DBA.NextOrderLineNo(site text, document integer) returns integer
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('PS', site, document, 'form', 'Insert');
    return DBA.ReserveOrderLines(site, document, 1);
end $$;

create or replace function DBA.PriceOrderLine() returns trigger language plpgsql as $$
begin
    perform from DBA.PSTransHdr where (SiteID, Sys) = (new.SiteID, new.Sys) for key share;
    if not found then
        raise exception 'The document no longer exists. Another user has deleted it.';
    end if;
    new.OrderNo := nullif(new.OrderNo, '');
    select new.Qty * StdCost into new.Amount from DBA.INItem where ItemID = new.ItemID;
    if not found then
        raise exception 'There is no item "%".', new.ItemID;
    elsif new.QT < 0 or new.Qty < 0 then
        raise exception 'The quantity of % cannot be negative.', new.ItemID;
    elsif new.PlanLinkKey <> 0 and not exists (select from DBA.MF_OrderDtlMat where PKSys = new.PlanLinkKey) then
        raise exception 'There is no planned material % for %.', new.PlanLinkKey, new.ItemID;
    end if;
    return new;
end $$;

create or replace trigger Price before insert or update of ItemID, QT, Qty, OrderNo, PlanLinkKey on DBA.PSTransDtl
for each row execute function DBA.PriceOrderLine();

-- A user may write a line off, for good. Whether it is fully moved is for the server's routines to say.
create or replace function DBA.KeepWriteOff() returns trigger language plpgsql as $$
begin
    if old.WO_ = 1 then
        raise exception 'Written off records can not be restored.';
    elsif not DBA.IsOwner(current_user) then
        raise exception 'Only its movements open or complete an order line.';
    end if;
    return new;
end $$;

create or replace trigger KeepWriteOff before update of WO_ on DBA.PSTransDtl
for each row when (new.WO_ not in (old.WO_, 1)) execute function DBA.KeepWriteOff();

create or replace trigger StartOpen before insert on DBA.PSTransDtl
for each row when (new.WO_ = 2) execute function DBA.KeepWriteOff();

-- Follows up one statement's lines as they were and as they are. Only a change in substance counts: a write-off,
-- an extra field or a stamp does not even lock the header. The substance is all that an approver signs.
create or replace procedure DBA.FollowOrderLines(removed DBA.PSTransDtl[], added DBA.PSTransDtl[])
language plpgsql as $$
declare
    change record;
    header record;
begin
    for change in
        select SiteID, Sys, sum(Net * Amount) as Amount, sum(Net * QT) as QT, max(Net) > 0 as Adds
        from (select SiteID, Sys, QT, Amount, sum(Sign) as Net
              from (select -1 as Sign, * from unnest(removed) union all select 1, * from unnest(added)) line
              group by SiteID, Sys, LineNo, TransCode, PeriodID, ItemID, LocationID, QT, UnitID, Qty, Qty2, Description,
                       Remarks, Length_, Width_, Height, Diameter, LineType, OrderNo, OrderLineNo, PlanLinkKey, Amount
              having sum(Sign) <> 0) changed
        group by SiteID, Sys
        order by SiteID, Sys
    loop
        update DBA.PSTransHdr h
        set NetAmt = h.NetAmt + change.Amount, ControlTotal = h.ControlTotal + change.QT, FullyMoved = 0
        where (h.SiteID, h.Sys) = (change.SiteID, change.Sys)
        returning h.TrNo, h.Approved, h.Void_ into header;
        continue when not found; -- the lines are going with their header

        -- A void order may be deleted, lines first.
        call DBA.RequireChangeableOrder(header.TrNo, header.Approved,
                                        case when change.Adds then header.Void_ else 0 end);
        call DBA.ClearSignatures('PS', change.SiteID, change.Sys);
    end loop;
end $$;

-- The lines of an order that is approved or void change only where its forms leave them open. Whether an order is
-- closed is read once for the statement, without a lock; what an approver signs is followed under the lock, below.
create or replace procedure DBA.RequireOpenOrderLines(removed DBA.PSTransDtl[], added DBA.PSTransDtl[])
language plpgsql as $$
declare
    closed DBA.PSTransHdr;
begin
    for closed in
        select h.* from DBA.PSTransHdr h
        where (h.SiteID, h.Sys) in (select SiteID, Sys from unnest(added)) and (h.Approved = 1 or h.Void_ <> 0)
        order by h.SiteID, h.Sys
    loop
        if DBA.ChangesHeld(
            DBA.OrderColumnsLeftOpen('PSTransDtl', closed),
            array(select to_jsonb(l) from unnest(removed) l where (l.SiteID, l.Sys) = (closed.SiteID, closed.Sys)),
            array(select to_jsonb(l) from unnest(added) l where (l.SiteID, l.Sys) = (closed.SiteID, closed.Sys))
        ) then
            call DBA.RequireChangeableOrder(closed.TrNo, closed.Approved, closed.Void_);
        end if;
    end loop;
end $$;

create or replace function DBA.OrderLinesInserted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    added DBA.PSTransDtl[] := array(select l::DBA.PSTransDtl from new_lines l);
begin
    call DBA.FollowOrderLines('{}', added);
    return null;
end $$;

create or replace trigger Inserted after insert on DBA.PSTransDtl referencing new table as new_lines
for each statement execute function DBA.OrderLinesInserted();

create or replace function DBA.OrderLinesUpdated() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    removed DBA.PSTransDtl[] := array(select l::DBA.PSTransDtl from old_lines l);
    added DBA.PSTransDtl[] := array(select l::DBA.PSTransDtl from new_lines l);
begin
    -- What the server's own triggers write of a closed order's lines, such as the marks of what has moved against
    -- them, is theirs to write.
    if not DBA.IsFollowUp() then
        call DBA.RequireOpenOrderLines(removed, added);
    end if;
    call DBA.FollowOrderLines(removed, added);
    return null;
end $$;

create or replace trigger Updated after update on DBA.PSTransDtl
referencing old table as old_lines new table as new_lines
for each statement execute function DBA.OrderLinesUpdated();

create or replace function DBA.OrderLinesDeleted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    removed DBA.PSTransDtl[] := array(select l::DBA.PSTransDtl from old_lines l);
begin
    call DBA.FollowOrderLines(removed, '{}');
    delete from DBA.QZAdditionalRemarksDetail r using old_lines l
    where (r.SiteID, r.Sys, r.LineNo, r.App) = (l.SiteID, l.Sys, l.LineNo, 'PS');
    return null;
end $$;

create or replace trigger Deleted after delete on DBA.PSTransDtl referencing old table as old_lines
for each statement execute function DBA.OrderLinesDeleted();
