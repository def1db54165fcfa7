-- Who is asking. Routines believe the session, never a login that is passed to them.

create or replace function DBA.CurrentLogin() returns text language sql stable as $$
    select session_user::text
$$;

-- Asked by every check, so in PL/pgSQL, which keeps its plan for the session.
create or replace function DBA.IsOwner(who name) returns boolean language plpgsql stable as $$
begin
    return (select pg_has_role(who, nspowner, 'member') from pg_catalog.pg_namespace where nspname = 'dba');
end $$;

-- The schema's owner administers it, and may act for anyone.
create or replace function DBA.IsAdministrator() returns boolean language sql stable as $$
    select DBA.IsOwner(session_user)
$$;

-- For a trigger that runs with its caller's privileges: whether another trigger of ours made the change.
create or replace function DBA.IsFollowUp() returns boolean language sql stable as $$
    select pg_trigger_depth() > 1 and DBA.IsOwner(current_user)
$$;

create or replace function DBA.ActingLogin(claimed text) returns text language sql stable as $$
    select case when DBA.IsAdministrator() then claimed else DBA.CurrentLogin() end
$$;

-- The session's user, with the period that holds today or else the last one begun. No row: not a user of the system.
create or replace function DBA.SignIn()
returns table (LoginID text, UserName text, UserGroup text, SiteID text, EntityID text, PeriodID integer,
               SiteID1 text, SiteID2 text, Entity1 text, Entity2 text, Ccy1 text, Ccy2 text,
               INTrType text, ImmediateApprove integer, DefaultProjectID text, UseEntityType integer)
language sql stable as $$
    select u.LoginID, u.UserName, u.UserGroup, u.SiteID, u.EntityID,
           (select coalesce(max(p.PeriodID), 0) from DBA.QZPeriod p where p.PeriodStart <= current_date),
           u.SiteID1, u.SiteID2, u.Entity1, u.Entity2, s.Ccy1, s.Ccy2,
           u.INTrType, u.ImmediateApprove, u.DefaultProjectID, s.UseEntityType
    from DBA.QZUser u cross join DBA.QZSetup s
    where u.LoginID = DBA.CurrentLogin()
$$;
