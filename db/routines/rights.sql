-- What the windows ask about the session's user.

create or replace function DBA.ds_Allowed(procedure_name text) returns bigint language plpgsql stable as $$
begin
    return (
        select coalesce((select Mask from DBA.UserRights
                         where LoginID = DBA.CurrentLogin() and ProcedureName = procedure_name), 0)
    );
end $$;

create or replace function DBA.ds_CurrentLevel() returns integer language plpgsql stable as $$
begin
    return (
        select coalesce((select AccessLevel from DBA.QZUser where LoginID = DBA.CurrentLogin()), 0)::integer
    );
end $$;

-- Registers the names of a window's rights. Only the administrator replaces known names: whoever could reorder them
-- could turn the next grant into another. A user who may only look registers nothing, since a colleague who registers
-- the same window would wait for him.
create or replace procedure DBA.ds_SetAccess(procedure_name text, key_list text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if DBA.IsAdministrator() then
        insert into DBA.WindowRights values (procedure_name, rtrim(key_list, '|'))
        on conflict (ProcedureName) do update set AccessKeyList = excluded.AccessKeyList;
    elsif DBA.IsWriter(DBA.CurrentLogin()) then
        call DBA.RequireIdleLimit();
        insert into DBA.WindowRights values (procedure_name, rtrim(key_list, '|')) on conflict do nothing;
    end if;
end $$;
