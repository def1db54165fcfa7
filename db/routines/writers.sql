-- Every user reads everything. A writer, who holds a right to write in some window, may also write documents, and so
-- lock their rows and tables; a user who may only look locks nothing that a colleague could wait for. The privileges
-- follow the rights table, and are granted to each writer in this database: a role belongs to the whole server, so
-- the members of a role of writers would write in every other company there, and in every copy of this one.

-- The rights that only look: to open a window, to preview, to read remarks, to see a total cost; and "Restrict
-- ChangeNo", which takes something away. The batch window opens only to mark what it offers and to order it.
create or replace view DBA.vLookingRights as
select * from DBA.vRights
where RightName in ('Access', 'Preview', 'Remarks', 'Additional Remarks', 'TotalCost', 'Restrict ChangeNo')
  and (ProcedureName, RightName) <> ('CreateTrfOrd', 'Access');

create or replace function DBA.IsWriter(login text) returns boolean language sql stable as $$
    select exists (select from DBA.vUserRights held
                   where held.LoginID = login
                     and not exists (select from DBA.vLookingRights l
                                     where (l.ProcedureName, l.RightName) = (held.ProcedureName, held.RightName)))
$$;

-- Grants what DBA.WriterPrivileges lists, or takes it back.
create or replace procedure DBA.LetWrite(login text, may boolean) language plpgsql as $$
declare
    allowed record;
begin
    for allowed in select * from DBA.WriterPrivileges loop
        execute format('revoke all on %s %s from %I', allowed.Kind, allowed.Name, login);
        if may then
            execute format('grant %s on %s %s to %I', allowed.Privileges, allowed.Kind, allowed.Name, login);
        end if;
    end loop;
end $$;

-- The users who can sign in, but the schema's owners, who may do everything anyway.
create or replace view DBA.vOrdinaryLogins as
select rolname::text as LoginID from pg_catalog.pg_roles
where rolname in (select LoginID from DBA.QZUser) and not DBA.IsOwner(rolname);

-- Gives the users named, whose rights may have changed, the privileges that now follow from them.
create or replace procedure DBA.FollowWriters(logins text[]) language plpgsql as $$
declare
    login text;
    writes boolean;
begin
    for login in
        select rolname from pg_catalog.pg_roles where rolname = any (logins) and not DBA.IsOwner(rolname)
    loop
        writes := DBA.IsWriter(login);
        if writes <> has_table_privilege(login, 'DBA.PSTransHdr', 'delete') then
            call DBA.LetWrite(login, writes);
        end if;
    end loop;
end $$;

-- Everybody whose privileges could follow from the rights: each user's role, and each role that was one's.
create or replace function DBA.PossibleWriters() returns text[] language sql stable as $$
    select array(select LoginID from DBA.QZUser
                 union
                 select r.rolname from pg_catalog.pg_roles r
                 join pg_catalog.pg_auth_members m on m.member = r.oid
                 join pg_catalog.pg_roles users on users.oid = m.roleid
                 where users.rolname = 'qarvo_user')
$$;

-- However a user's rights change: granted, revoked, or written by hand.
create or replace function DBA.FollowUserRights() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.FollowWriters(array[old.LoginID, new.LoginID]);
    return null;
end $$;

create or replace trigger FollowRights after insert or update or delete on DBA.UserRights
for each row execute function DBA.FollowUserRights();

-- A window whose names of rights come, change or go changes what its rights let their holders do. The names are kept
-- from DBA.WindowRights, and go with a window that is removed.
create or replace function DBA.FollowRightNames() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    windows text[];
    holders text[];
begin
    if tg_op <> 'INSERT' then
        windows := array(select distinct ProcedureName from old_rows);
    end if;
    if tg_op <> 'DELETE' then
        windows := windows || array(select distinct ProcedureName from new_rows);
    end if;
    holders := array(select LoginID from DBA.UserRights where ProcedureName = any (windows));
    call DBA.FollowWriters(holders);
    return null;
end $$;

create or replace trigger FollowRights after insert on DBA.RightNames
referencing new table as new_rows for each statement execute function DBA.FollowRightNames();
create or replace trigger FollowChangedRights after update on DBA.RightNames
referencing old table as old_rows new table as new_rows for each statement execute function DBA.FollowRightNames();
create or replace trigger FollowRemovedRights after delete on DBA.RightNames
referencing old table as old_rows for each statement execute function DBA.FollowRightNames();

-- A table of rights that is emptied at once, by itself or with the users or windows, takes its rights from everybody.
create or replace function DBA.FollowEmptiedRights() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.FollowWriters(DBA.PossibleWriters());
    return null;
end $$;

create or replace trigger FollowEmptiedRights after truncate on DBA.UserRights
for each statement execute function DBA.FollowEmptiedRights();
create or replace trigger FollowEmptiedRights after truncate on DBA.RightNames
for each statement execute function DBA.FollowEmptiedRights();

drop trigger if exists FollowRights on DBA.WindowRights;
drop trigger if exists FollowRemovedRights on DBA.WindowRights;
drop function if exists DBA.FollowWindowRights();
