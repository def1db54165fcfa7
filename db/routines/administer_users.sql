-- The administrator's routines. They run with their caller's privileges, so an ordinary login achieves nothing.
-- Wherever a window, a right or a type is named, '*' stands for all; several rights are separated by "|".

-- The names of a window's rights, each with its bit.
create or replace function DBA.NamesOfRights(procedure_name text, key_list text)
returns table (ProcedureName text, RightName text, Name text, Mask bigint) language sql immutable as $$
    select procedure_name, r.RightName, lower(r.RightName), 1::bigint << (r.Place::integer - 1)
    from string_to_table(key_list, '|') with ordinality as r (RightName, Place)
    where r.RightName <> ''
$$;

create or replace function DBA.KeepRightNames() returns trigger language plpgsql as $$
begin
    if tg_op = 'UPDATE' and old = new then
        return null; -- as the administrator's windows register their names each time they open
    elsif tg_op <> 'INSERT' then
        delete from DBA.RightNames where ProcedureName = old.ProcedureName;
    end if;
    if tg_op <> 'DELETE' then
        insert into DBA.RightNames select * from DBA.NamesOfRights(new.ProcedureName, new.AccessKeyList);
    end if;
    return null;
end $$;

create or replace trigger EachRight after insert or update or delete on DBA.WindowRights
for each row execute function DBA.KeepRightNames();

delete from DBA.RightNames;
insert into DBA.RightNames select n.* from DBA.WindowRights w cross join DBA.NamesOfRights(w.ProcedureName, w.AccessKeyList) n;

-- Every right that there is to grant.
create or replace view DBA.vRights as
select ProcedureName, RightName, Mask from DBA.RightNames;

-- Who holds which right.
create or replace view DBA.vUserRights as
select u.LoginID, r.ProcedureName, r.RightName
from DBA.UserRights u
join DBA.vRights r on r.ProcedureName = u.ProcedureName and u.Mask & r.Mask <> 0;

-- Roles belong to the whole cluster, so one may be there already, from another company's database.
create or replace procedure DBA.EnsureRole(role_name text, can_log_in boolean) language plpgsql as $$
begin
    if not exists (select from pg_catalog.pg_roles where rolname = role_name) then
        execute format('create role %I', role_name);
        if can_log_in then
            execute format('alter role %I login', role_name);
        end if;
    end if;
end $$;

-- Adds a user, with no rights and no password, who sees one site and one entity. QZUser holds the other defaults.
-- Until he is given a right to write, he may only read.
create or replace procedure DBA.AddUser(login text, user_name text, site text, entity text,
                                        access_level integer default 1, user_group text default '')
language plpgsql as $$
begin
    insert into DBA.QZUser (LoginID, UserName, UserGroup, AccessLevel, SiteID, EntityID,
                            SiteID1, SiteID2, Entity1, Entity2)
    values (lower(login), user_name, user_group, access_level, site, entity, site, site, entity, entity);
    call DBA.EnsureRole(lower(login), true);
    if not pg_has_role(lower(login), 'qarvo_user', 'member') then
        execute format('grant qarvo_user to %I', lower(login));
    end if;
    call DBA.LimitIdleTransactions(lower(login));
end $$;

-- The masks that the named rights make, window by window. A name that fits nothing is refused, not passed over.
-- '*' leaves out "Restrict ChangeNo", which takes something away.
create or replace function DBA.MasksOfRights(procedure_name text, rights text)
returns table (ProcedureName text, Mask bigint) language plpgsql stable as $$
declare
    names text[] := string_to_array(lower(rights), '|');
    unknown text;
begin
    select n into unknown from unnest(names) n
    where not exists (select from DBA.vRights r
                      where lower(procedure_name) in ('*', lower(r.ProcedureName)) and n in ('*', lower(r.RightName)));
    if found then
        raise exception 'The window "%" has no right "%". DBA.vRights lists them all.', procedure_name, unknown;
    end if;
    return query
    select r.ProcedureName::text, bit_or(r.Mask)
    from DBA.vRights r
    where lower(procedure_name) in ('*', lower(r.ProcedureName))
      and (lower(r.RightName) = any (names) or '*' = any (names) and r.RightName <> 'Restrict ChangeNo')
    group by r.ProcedureName;
end $$;

create or replace procedure DBA.GrantRights(login text, procedure_name text, rights text) language sql as $$
    insert into DBA.UserRights as held
    select lower(login), ProcedureName, Mask from DBA.MasksOfRights(procedure_name, rights)
    on conflict (LoginID, ProcedureName) do update set Mask = held.Mask | excluded.Mask
$$;

create or replace procedure DBA.RevokeRights(login text, procedure_name text, rights text) language sql as $$
    insert into DBA.UserRights
    select lower(login), ProcedureName, 0 from DBA.MasksOfRights(procedure_name, rights)
    on conflict do nothing; -- so that an unknown login is refused

    update DBA.UserRights held set Mask = held.Mask & ~revoked.Mask
    from DBA.MasksOfRights(procedure_name, rights) revoked
    where held.LoginID = lower(login) and held.ProcedureName = revoked.ProcedureName;
$$;

-- Lets a user see and make the documents of a transaction type.
create or replace procedure DBA.AllowType(login text, type_code text) language plpgsql as $$
begin
    if type_code <> '*' and not exists (select from DBA.QZTrType where TrType = type_code
                                        union all select from DBA.MF_TrType where TrType = type_code) then
        raise exception 'There is no transaction type "%".', type_code;
    end if;
    insert into DBA.QZTrTypeUsers select TrType, lower(login) from DBA.QZTrType where type_code in ('*', TrType)
    on conflict do nothing;
    insert into DBA.MF_TrTypeUsers select TrType, lower(login) from DBA.MF_TrType where type_code in ('*', TrType)
    on conflict do nothing;
end $$;
