-- Users read everything, and writers, who hold a right to write in some window (routines/writers.sql), write
-- documents. Master data, rights, balances and the columns that the server keeps change only through the owner, or
-- through routines and triggers that run as the owner.

call DBA.EnsureRole('qarvo_user', false);

grant usage on schema DBA to qarvo_user;
revoke all on all tables in schema DBA from qarvo_user;
grant select on all tables in schema DBA to qarvo_user;

-- What an earlier installation let the writers do is taken back, and what this one lets them do granted anew below.
do $$
declare
    login text;
begin
    for login in select LoginID from DBA.vOrdinaryLogins loop
        call DBA.LetWrite(login, false);
    end loop;
end $$;
delete from DBA.WriterPrivileges;

-- Lets writers insert, change and delete a table's rows, but for the named columns. A stored row keeps its document.
create or replace procedure DBA.GrantWriting(table_name text, server_kept text[]) language plpgsql as $$
declare
    target regclass := format('dba.%I', lower(table_name));
    insertable text;
    changeable text;
begin
    select string_agg(quote_ident(attname), ', '),
           string_agg(quote_ident(attname), ', ') filter (where attname not in ('siteid', 'sys'))
    into insertable, changeable
    from pg_catalog.pg_attribute
    where attrelid = target and attnum > 0 and not attisdropped
      and attname not in (select lower(kept) from unnest(server_kept) kept);
    insert into DBA.WriterPrivileges
    values ('table', target::text, format('insert (%s), update (%s), delete', insertable, changeable));
end $$;

-- PostgreSQL's numbers include "NaN", which is never below 0 and stays in any sum that it enters.
create or replace procedure DBA.RefuseNaN(table_name text) language plpgsql as $$
declare
    target regclass := format('dba.%I', lower(table_name));
begin
    execute format('alter table %s drop constraint if exists numbers_only, add constraint numbers_only check (%s)',
                   target,
                   (select string_agg(format('%I <> ''NaN''', attname), ' and ') from pg_catalog.pg_attribute
                    where attrelid = target and atttypid = 'numeric'::regtype and not attisdropped));
end $$;

call DBA.RefuseNaN('PSTransHdr');
call DBA.RefuseNaN('PSTransDtl');
call DBA.RefuseNaN('INTransHdr');
call DBA.RefuseNaN('INTransDtl');
call DBA.RefuseNaN('INTransLot');

call DBA.GrantWriting('PSTransHdr', DBA.ServerKeptColumns('PSTransHdr'));
call DBA.GrantWriting('PSTransDtl', DBA.ServerKeptColumns('PSTransDtl'));
call DBA.GrantWriting('INTransHdr', DBA.ServerKeptColumns('INTransHdr'));
call DBA.GrantWriting('INTransDtl', DBA.ServerKeptColumns('INTransDtl'));
call DBA.GrantWriting('INTransLot', DBA.ServerKeptColumns('INTransLot'));
call DBA.GrantWriting('QZAdditionalRemarks', DBA.ServerKeptColumns('QZAdditionalRemarks'));
call DBA.GrantWriting('QZAdditionalRemarksDetail', DBA.ServerKeptColumns('QZAdditionalRemarksDetail'));
call DBA.GrantWriting('MF_ToolsRefurbishHdr', DBA.ServerKeptColumns('MF_ToolsRefurbishHdr'));
call DBA.GrantWriting('MF_ToolsRefurbishDtl', DBA.ServerKeptColumns('MF_ToolsRefurbishDtl'));

insert into DBA.WriterPrivileges values
    ('table', 'DBA.PSTransHdrApproval', 'update (Approved, ApprovedDate)'),
    ('table', 'DBA.INTransHdrApproval', 'update (Approved, ApprovedDate)'),
    ('table', 'DBA.MF_PTOToProcess', 'update (Selected), delete'),
    ('routine', 'DBA.ClaimNumber(text)', 'execute');
revoke execute on routine DBA.ClaimNumber(text) from public;

do $$
declare
    login text;
    writable text;
begin
    for login in select LoginID from DBA.vOrdinaryLogins loop
        call DBA.LetWrite(login, DBA.IsWriter(login));
        call DBA.LimitIdleTransactions(login);
    end loop;
    -- Whatever a writer writes, he writes in a session that gives it up when its transaction is left idle too long.
    -- The trigger that asks the rights asks it too, on the tables that it guards, for every statement that it lets
    -- users write.
    for writable in select Name from DBA.WriterPrivileges where Kind = 'table' loop
        if exists (select from DBA.vGuardedTables where writable::regclass = ('DBA.' || TableName)::regclass) then
            execute format('drop trigger if exists KeepIdleLimit on %s', writable);
        else
            execute format('create or replace trigger KeepIdleLimit before insert or update or delete on %s '
                           'for each statement execute function DBA.KeepIdleLimit()', writable);
        end if;
    end loop;
end $$;

-- Nothing that a user defines may run with the owner's privileges, or amid a statement of the user's.
do $$
declare
    routine record;
begin
    execute format('revoke temporary on database %I from public', current_database());
    execute format('grant temporary on database %I to current_user', current_database());

    for routine in
        select p.oid::regprocedure as Signature, p.prorettype = 'trigger'::regtype as IsTrigger
        from pg_catalog.pg_proc p join pg_catalog.pg_language l on l.oid = p.prolang
        where p.pronamespace = 'dba'::regnamespace and l.lanname = 'plpgsql'
    loop
        -- A connection keeps a routine as it was first compiled, with the types that its first caller's path found.
        execute format('alter routine %s set search_path = pg_catalog, pg_temp', routine.Signature);
        -- Whoever may call a trigger's function may hang it on a table of their own.
        if routine.IsTrigger then
            execute format('revoke execute on function %s from public', routine.Signature);
        end if;
    end loop;
end $$;
