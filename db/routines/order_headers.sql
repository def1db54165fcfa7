create or replace procedure DBA.RequireChangeableOrder(number text, is_approved integer, is_void integer)
language plpgsql as $$
begin
    if is_approved = 1 then
        raise exception 'Order % is approved and cannot be changed.', number;
    elsif is_void <> 0 then
        raise exception 'Order % is void and cannot be changed.', number;
    end if;
end $$;

-- An order always has a number of its own, because its movements know it by nothing else, and no other document
-- has it.
create or replace function DBA.CheckOrderNumber() returns trigger language plpgsql as $$
begin
    if new.TrNo = '' or new.TrNo like ':%' then
        new.TrNo := ':' || new.Sys;
    elsif tg_op = 'INSERT' or new.TrNo <> old.TrNo then
        call DBA.RequireFreeNumber(new.TrNo);
    end if;
    return new;
end $$;

create or replace trigger CheckNumber before insert or update of TrNo on DBA.PSTransHdr
for each row execute function DBA.CheckOrderNumber();

-- What was approved stays as it was. Notes, extra fields and stamps pass.
create or replace function DBA.GuardOrder() returns trigger language plpgsql as $$
begin
    call DBA.RequireChangeableOrder(old.TrNo, old.Approved, old.Void_);
    return new;
end $$;

create or replace trigger Guard before update on DBA.PSTransHdr
for each row
when ((new.TrNo, new.TrType, new.TrDate, new.PeriodID, new.EntityID, new.TransCode, new.PS_, new.InvDiscChanged,
       new.OrderToSiteID, new.IntransitLocID, new.DestinationLocID, new.TrManualRef2, new.Void_)
      is distinct from
      (old.TrNo, old.TrType, old.TrDate, old.PeriodID, old.EntityID, old.TransCode, old.PS_, old.InvDiscChanged,
       old.OrderToSiteID, old.IntransitLocID, old.DestinationLocID, old.TrManualRef2, old.Void_))
execute function DBA.GuardOrder();

create or replace function DBA.DeleteOrder() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if old.Approved = 1 then
        raise exception 'It cannot be deleted.';
    end if;
    call DBA.ForgetDocument('PS', old.SiteID, old.Sys);
    return old;
end $$;

create or replace trigger Forget before delete on DBA.PSTransHdr
for each row execute function DBA.DeleteOrder();
