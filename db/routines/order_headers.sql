create or replace procedure DBA.RequireChangeableOrder(number text, is_approved integer, is_void integer)
language plpgsql as $$
begin
    if is_approved = 1 then
        raise exception 'Order % is approved and cannot be changed.', number;
    elsif is_void <> 0 then
        raise exception 'Order % is void and cannot be changed.', number;
    end if;
end $$;

create or replace trigger CheckNumber before insert or update of TrNo on DBA.PSTransHdr
for each row execute function DBA.CheckNumber();
drop function if exists DBA.CheckOrderNumber();

-- What its forms leave open on an order that its approval or its void has closed.
create or replace function DBA.OrderColumnsLeftOpen(table_name text, header DBA.PSTransHdr) returns text[]
language sql immutable as $$
    select DBA.ColumnsLeftOpen(table_name, case when header.Approved = 1 then 'approved' else 'void' end,
                               case when header.InvDiscChanged = 1 then 'tools' else 'materials' end)
$$;

-- What was approved stays as it was signed, and a void order as it was voided.
create or replace function DBA.GuardOrder() returns trigger language plpgsql as $$
begin
    if DBA.ChangesHeld(DBA.OrderColumnsLeftOpen('PSTransHdr', old), array[to_jsonb(old)], array[to_jsonb(new)]) then
        call DBA.RequireChangeableOrder(old.TrNo, old.Approved, old.Void_);
    end if;
    return new;
end $$;

create or replace trigger Guard before update on DBA.PSTransHdr
for each row when (old.Approved = 1 or old.Void_ <> 0) execute function DBA.GuardOrder();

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
