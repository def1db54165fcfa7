-- The rights of the windows, asked again by the server, so that they hold for every client and not only for ours.
-- A right is asked by its name in the window that guards the action, as that window asks it. The server's own
-- routines and triggers run as the schema's owner: they ask at their entry, and what they write is not asked again.

-- The windows of each kind of document: its list, its header form and the form of its lines.
create or replace view DBA.vDocumentWindows (Section, Goods, Returns, List, Form, LineForm) as
values ('PS', 1, 0, 'TTransferOrder', 'FTransferOrder', 'FTransferOrderDtl'),
       ('PS', 1, 1, 'TReturnOrder', 'FReturnOrder', 'FReturnOrderDtl'),
       ('PS', 2, 0, 'TTransferOrderTools', 'FTransferOrderTools', 'FTransferOrderToolsDtl'),
       ('PS', 2, 1, 'TReturnOrderTools', 'FReturnOrderTools', 'FReturnOrderToolsDtl'),
       ('IN', 1, 0, 'TTransferMaterialtoProd', 'FTransferMaterialtoProd', 'FTransferMaterialtoProdDtl'),
       ('IN', 1, 1, 'TReturnMaterialtoWH', 'FReturnMaterialtoWH', 'FReturnMaterialtoWHDtl'),
       ('IN', 2, 0, 'TTransferTools', 'FTransferTool', 'FTransferToolsDtl'),
       ('IN', 2, 1, 'TReturnTools', 'FReturnTool', 'FReturnToolsDtl'),
       ('MFT', 2, 0, 'TToolsRefurbishing', 'FToolsRefurbishing', 'FToolsRefurbishingDtl');

-- The look-ups that every check makes are in PL/pgSQL, which plans a query once for the session: PostgreSQL plans
-- the body of a function in SQL again at every call that it cannot fold into the calling query.
create or replace function DBA.WindowsOfOrder(direction text, order_goods integer) returns DBA.vDocumentWindows
language plpgsql stable as $$
declare
    windows DBA.vDocumentWindows;
begin
    select * into windows from DBA.vDocumentWindows w
    where (w.Section, w.Goods, w.Returns) = ('PS', order_goods + 1, (direction = 'S')::integer);
    return windows;
end $$;

create or replace function DBA.WindowsOfMovement(movement_goods integer, movement_returns integer)
returns DBA.vDocumentWindows language plpgsql stable as $$
declare
    windows DBA.vDocumentWindows;
begin
    select * into windows from DBA.vDocumentWindows w
    where (w.Section, w.Goods, w.Returns) = ('IN', movement_goods, movement_returns);
    return windows;
end $$;

-- Nothing when the document is not there.
create or replace function DBA.WindowsOfDocument(doc_section text, site text, document integer)
returns DBA.vDocumentWindows language plpgsql stable as $$
declare
    kind record;
    windows DBA.vDocumentWindows;
begin
    if doc_section = 'PS' then
        select PS_, InvDiscChanged into kind from DBA.PSTransHdr where (SiteID, Sys) = (site, document);
        if found then
            windows := DBA.WindowsOfOrder(kind.PS_, kind.InvDiscChanged);
        end if;
    elsif doc_section = 'IN' then
        select Mf, MfRet into kind from DBA.INTransHdr where (SiteID, Sys) = (site, document);
        if found then
            windows := DBA.WindowsOfMovement(kind.Mf, kind.MfRet);
        end if;
    elsif doc_section = 'MFT' and exists (select from DBA.MF_ToolsRefurbishHdr where (SiteID, Sys) = (site, document))
    then
        select * into windows from DBA.vDocumentWindows where Section = 'MFT';
    end if;
    return windows;
end $$;

create or replace function DBA.WindowOf(windows DBA.vDocumentWindows, asked text) returns text
language sql immutable as $$
    select case asked when 'list' then windows.List when 'form' then windows.Form when 'line form' then windows.LineForm
           end
$$;

-- Whether the session's user holds one of the rights, separated by "|", of a window. As in the windows, rights
-- that the window does not name restrict nothing. The administrator holds them all.
create or replace function DBA.HoldsRight(procedure_name text, rights text) returns boolean
language plpgsql stable as $$
begin
    return (select asked.Mask is null or coalesce(held.Mask, 0) & asked.Mask <> 0 or DBA.IsAdministrator()
            from (select bit_or(Mask) as Mask from DBA.RightNames
                  where ProcedureName = procedure_name and Name = any (string_to_array(lower(rights), '|'))) asked
            left join DBA.UserRights held
                on (held.LoginID, held.ProcedureName) = (DBA.CurrentLogin(), procedure_name));
end $$;

create or replace procedure DBA.RequireRight(procedure_name text, rights text) language plpgsql as $$
begin
    if not DBA.HoldsRight(procedure_name, rights) then
        raise exception 'You do not have the right "%" in %.', replace(rights, '|', '" or "'), procedure_name;
    end if;
end $$;

-- Whether a right is missing that is asked of a window, unless the user holds another in another window. The checks
-- of a statement find the first that is missing in the query that makes their list: one look-up for each window and
-- action, however many rows the statement wrote.
create or replace function DBA.Refuses(procedure_name text, rights text, or_procedure_name text, or_rights text)
returns boolean language sql stable as $$
    select not (or_procedure_name is not null and DBA.HoldsRight(or_procedure_name, or_rights))
           and not DBA.HoldsRight(procedure_name, rights)
$$;

-- For the server's routines, which ask at their entry: a right in one of a document's windows.
create or replace procedure DBA.RequireRightOf(doc_section text, site text, document integer, asked text, rights text)
language plpgsql as $$
begin
    call DBA.RequireRight(DBA.WindowOf(DBA.WindowsOfDocument(doc_section, site, document), asked), rights);
end $$;

-- As the lists show their Change No button.
create or replace procedure DBA.RequireRenumbering(list text) language plpgsql as $$
begin
    if not (DBA.IsAdministrator() or DBA.ds_CurrentLevel() = 3
            or (select upper(UserGroup) = 'CHANGENO' from DBA.QZUser where LoginID = DBA.CurrentLogin())
               and not DBA.HoldsRight(list, 'Restrict ChangeNo')) then
        raise exception 'Only a supervisor, or a member of the group CHANGENO without the right "Restrict ChangeNo" '
                        'in %, may renumber a document.', list;
    end if;
end $$;

drop procedure if exists DBA.RequireAll(jsonb);

-- A new header is stored before it is filled in, and has its number at the end: until then it is written under
-- the right to insert.
create or replace function DBA.IsProvisional(header jsonb) returns boolean language sql immutable as $$
    select header->>'trno' = '' or header->>'trno' like ':%'
$$;

-- This connection, told apart from every other that the server has had or will have.
create or replace function DBA.ThisConnection() returns text language plpgsql stable as $$
begin
    return (
        select pg_catalog.pg_backend_pid() || ' ' || backend_start
        from pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid())
    );
end $$;

create or replace function DBA.RememberMaker() returns trigger language plpgsql as $$
begin
    new.MadeOn := DBA.ThisConnection();
    return new;
end $$;

drop procedure if exists DBA.RequireRenumberingOf(jsonb);

-- The rights of a document's list that a change of its header asks for. A stamp alone is part of every action.
-- A number is a change like any other here: a form that inserts may replace a number typed by hand.
create or replace function DBA.HeaderRights(before jsonb, after jsonb) returns setof text
language sql immutable as $$
    select unnest(case
        when before is null then array['Insert']
        when after is null then array[case when DBA.IsProvisional(before) then 'Insert|Delete' else 'Delete' end]
        else array_remove(array[
            case when voids then 'Void' end,
            case when changes then case when DBA.IsProvisional(before) then 'Insert|Change' else 'Change' end end,
            case when not (voids or changes) then 'Insert|Change|Delete' end], null)
        end)
    from (select before->'void_' is distinct from after->'void_' as voids,
                 before - '{changed_by,void_}'::text[] <> after - '{changed_by,void_}'::text[] as changes) changed
$$;

-- The headers that a statement wrote, as they were and as they are: their list, and each in both versions. A header
-- that changes its kind leaves one list for another: it is deleted from the first and inserted into the second. A
-- final number changes only by renumbering. The forms offer the number while they insert a document, and may then
-- replace one that was typed by one that is drawn, so the connection that made a document is not asked while it lasts.
create or replace procedure DBA.RequireHeaderRights(header_table text, removed jsonb, added jsonb)
language plpgsql as $$
declare
    refused record;
    renumbered record;
begin
    select a.List, a.Rights into refused
    from (select distinct v.List, r.Rights
          from (select coalesce(o.List, n.List) as List, o.h as Before, n.h as After
                from (select h, DBA.ListOfHeader(header_table, h) as List
                      from jsonb_array_elements(removed) o (h)) o
                full join (select h, DBA.ListOfHeader(header_table, h) as List
                           from jsonb_array_elements(added) n (h)) n
                    on (o.h->>'siteid', o.h->>'sys', o.List) = (n.h->>'siteid', n.h->>'sys', n.List)) v
          cross join DBA.HeaderRights(v.Before, v.After) r (Rights)) a
    where DBA.Refuses(a.List, a.Rights, null, null)
    limit 1;
    if found then
        call DBA.RequireRight(refused.List, refused.Rights);
    end if;

    for renumbered in
        select distinct DBA.ListOfHeader(header_table, n.h) as List
        from jsonb_array_elements(removed) o (h)
        join jsonb_array_elements(added) n (h) on (o.h->>'siteid', o.h->>'sys') = (n.h->>'siteid', n.h->>'sys')
        where o.h->>'trno' <> n.h->>'trno' and not DBA.IsProvisional(o.h)
          and o.h->>'madeon' <> DBA.ThisConnection()
    loop
        call DBA.RequireRenumbering(renumbered.List);
    end loop;
end $$;

-- The rights that an action on a part of a document asks for, in the document's list, its header form or its line
-- form; or else in another of them. A line is entered in the header form, and stamped by whatever that form does;
-- it goes in that form, or else with its header, which some kinds delete line by line. Lots are entered in the line
-- form, which the header form opens to insert or to change a line. A document's remarks are kept in its header form,
-- a line's in its line form, and a line that was never stored takes its remarks along under the right to insert it.
-- The windows of movements keep no remarks: those of a movement and its lines are a change of the movement, asked as
-- its list asks a change of its header. Signatures are given in the list, and in the header form of a document that
-- is being inserted or changed.
create or replace view DBA.vActionRights (Part, Action, Asked, Rights, OrAsked, OrRights) as
values ('line', 'insert', 'form', 'Insert', null, null),
       ('line', 'change', 'form', 'Insert|Change', null, null),
       ('line', 'write off', 'form', 'WriteOff', null, null),
       ('line', 'stamp', 'list', 'Insert|Change|Delete', null, null),
       ('line', 'delete', 'form', 'Delete', 'list', 'Delete'),
       ('lot', 'insert', 'form', 'Insert|Change', null, null),
       ('lot', 'change', 'form', 'Insert|Change', null, null),
       ('lot', 'delete', 'form', 'Insert|Change', null, null),
       ('remark', 'insert', 'form', 'Insert Remarks', null, null),
       ('remark', 'change', 'form', 'Change Remarks', null, null),
       ('remark', 'delete', 'form', 'Delete Remarks', null, null),
       ('line remark', 'insert', 'line form', 'Insert Remarks', null, null),
       ('line remark', 'change', 'line form', 'Change Remarks', null, null),
       ('line remark', 'delete', 'line form', 'Delete Remarks', null, null),
       ('line remark', 'discard', 'form', 'Insert', null, null),
       ('remark', 'on a provisional movement', 'list', 'Insert|Change', null, null),
       ('remark', 'on a movement', 'list', 'Change', null, null),
       ('line remark', 'on a provisional movement', 'list', 'Insert|Change', null, null),
       ('line remark', 'on a movement', 'list', 'Change', null, null),
       ('signature', 'change', 'list', 'Approve|Insert|Change', null, null);


-- What a statement did to parts of documents: for each document its section, key and action, as json.
create or replace procedure DBA.RequirePartRights(of_part text, touched jsonb) language plpgsql as $$
declare
    refused record;
begin
    select a.* into refused
    from (select distinct DBA.WindowOf(w, r.Asked) as ProcedureName, r.Rights,
                          DBA.WindowOf(w, r.OrAsked) as OrProcedureName, r.OrRights
          from (select distinct t->>'section' as Section, t->>'siteid' as SiteID, (t->>'sys')::integer as Sys,
                                t->>'action' as Action
                from jsonb_array_elements(touched) t) d
          cross join DBA.WindowsOfDocument(d.Section, d.SiteID, d.Sys) w
          join DBA.vActionRights r on (r.Part, r.Action) = (of_part, d.Action)) a
    where DBA.Refuses(a.ProcedureName, a.Rights, a.OrProcedureName, a.OrRights)
    limit 1;
    if found then
        call DBA.RequireRight(refused.ProcedureName, refused.Rights);
    end if;
end $$;

-- What an update did to a line: changed it, wrote it off, or only stamped it.
create or replace function DBA.LineAction(before text, after text, write_off_before text, write_off_after text)
returns text language sql immutable as $$
    select case when before is distinct from after then 'change'
                when write_off_before is distinct from write_off_after then 'write off'
                else 'stamp' end
$$;

-- A line as it is compared: without its stamp and its write-off.
create or replace function DBA.LineSubstance(line jsonb) returns text language sql immutable as $$
    select (line - '{changed_by,wo_}'::text[])::text
$$;

create or replace function DBA.SectionOf(part_table text) returns text language sql immutable as $$
    select case when part_table like 'ps%' then 'PS' when part_table like 'in%' then 'IN' else 'MFT' end
$$;

create or replace function DBA.Touching(section text, site text, document integer, action text) returns jsonb
language sql immutable as $$
    select jsonb_build_object('section', section, 'siteid', site, 'sys', document, 'action', action)
$$;

create or replace function DBA.ActionOf(operation text) returns text language sql immutable as $$
    select case operation when 'INSERT' then 'insert' when 'UPDATE' then 'change' else 'delete' end
$$;

-- Headers

-- The list of a document, from its header.
create or replace function DBA.ListOfHeader(header_table text, header jsonb) returns text language sql stable as $$
    select case header_table
           when 'pstranshdr' then (DBA.WindowsOfOrder(header->>'ps_', (header->>'invdiscchanged')::integer)).List
           when 'intranshdr' then (DBA.WindowsOfMovement((header->>'mf')::integer, (header->>'mfret')::integer)).List
           else 'TToolsRefurbishing'
           end
$$;

-- Lines, lots, remarks and signatures

-- What a statement did to each line: an update tells apart a change, a write-off and a stamp. The versions of a line
-- are paired by its key, so a line that an update renumbers is deleted under its old number and inserted under its new.
create or replace procedure DBA.RequireLineRights(line_table text, removed jsonb, added jsonb, stamped jsonb)
language plpgsql as $$
declare
    touched jsonb;
begin
    touched := (
        select jsonb_agg(distinct DBA.Touching(DBA.SectionOf(line_table), SiteID, Sys, Action))
        from (select s->>'siteid' as SiteID, (s->>'sys')::integer as Sys, 'stamp' as Action
              from jsonb_array_elements(stamped) s
              union all
              select SiteID, Sys,
                     case when bool_and(Version = 2) then 'insert'
                          when bool_and(Version = 1) then 'delete'
                          else DBA.LineAction(min(Substance) filter (where Version = 1),
                                              min(Substance) filter (where Version = 2),
                                              min(WriteOff) filter (where Version = 1),
                                              min(WriteOff) filter (where Version = 2))
                     end as Action
              from (select Version, l->>'siteid' as SiteID, (l->>'sys')::integer as Sys, l->>'lineno' as LineNo,
                           l->>'wo_' as WriteOff, DBA.LineSubstance(l) as Substance
                    from (select 1, was.l from jsonb_array_elements(coalesce(removed, '[]')) was (l)
                          union all
                          select 2, became.l from jsonb_array_elements(coalesce(added, '[]')) became (l)
                         ) versions (Version, l)
                   ) lines
              group by SiteID, Sys, LineNo) actions);
    call DBA.RequirePartRights('line', touched);
end $$;

-- Lots and remarks, by what they belong to: a document, or a line of it for a line's remark. An update that takes
-- rows from one and gives them to another is asked as a delete from the first and an insert into the second.
create or replace function DBA.PartOf(part_table text) returns text language sql immutable as $$
    select case part_table when 'intranslot' then 'lot' when 'qzadditionalremarks' then 'remark' else 'line remark' end
$$;

-- A line's remark goes unasked with a line that was never stored, under the right to insert that line. A remark of a
-- movement is a change of the movement.
create or replace function DBA.ActionOnOwner(of_part text, action text, owner jsonb) returns text
language plpgsql stable as $$
begin
    return (
        select case when of_part = 'lot' then action
                    when owner->>'section' = 'IN' then
                        case when exists (select from DBA.INTransHdr h
                                          where (h.SiteID, h.Sys) = (owner->>'siteid', (owner->>'sys')::integer)
                                            and (h.TrNo = '' or h.TrNo like ':%'))
                             then 'on a provisional movement' else 'on a movement' end
                    when of_part = 'line remark' and action = 'delete'
                         and not exists (select from DBA.vDocumentLines l
                                         where (l.Section, l.SiteID, l.Sys, l.LineNo)
                                               = (owner->>'section', owner->>'siteid', (owner->>'sys')::integer,
                                                  (owner->>'lineno')::integer))
                    then 'discard'
                    else action end
    );
end $$;

create or replace procedure DBA.RequirePartsRights(part_table text, removed jsonb, added jsonb)
language plpgsql as $$
declare
    of_part constant text := DBA.PartOf(part_table);
    touched jsonb;
begin
    touched := (
        select jsonb_agg(distinct DBA.Touching(o.Owner->>'section', o.Owner->>'siteid', (o.Owner->>'sys')::integer,
                                               DBA.ActionOnOwner(of_part, a.Action, o.Owner)))
        from (select jsonb_build_object('section', coalesce(r->>'app', 'IN'), 'siteid', r->>'siteid',
                                        'sys', r->>'sys', 'lineno', case when of_part = 'line remark' then r->>'lineno' end)
                         as Owner,
                     count(*) filter (where Side < 0) as Had, count(*) filter (where Side > 0) as Has
              from (select -1, r from jsonb_array_elements(coalesce(removed, '[]')) r
                    union all
                    select 1, r from jsonb_array_elements(coalesce(added, '[]')) r) versions (Side, r)
              group by 1) o
        cross join lateral (select 'change' where o.Had > 0 and o.Has > 0
                            union all select 'delete' where o.Had > o.Has
                            union all select 'insert' where o.Has > o.Had) a (Action));
    call DBA.RequirePartRights(of_part, touched);
end $$;

drop function if exists DBA.PartAction(text, text, jsonb);
drop procedure if exists DBA.RequirePartsRights(text, text, jsonb);
drop procedure if exists DBA.RequireLineRights(text, text, jsonb, jsonb);
drop procedure if exists DBA.RequireLineRights(text, jsonb, jsonb);

-- Approver rows are only ever updated by users: signed and unsigned.
create or replace procedure DBA.RequireSignatureRights(signatures jsonb) language plpgsql as $$
declare
    touched jsonb;
begin
    touched := (
        select jsonb_agg(distinct DBA.Touching(r->>'section', r->>'siteid', (r->>'sys')::integer, 'change'))
        from jsonb_array_elements(coalesce(signatures, '[]')) r);
    call DBA.RequirePartRights('signature', touched);
end $$;

-- Whether a statement is the user's own, and so asked: the server's routines and triggers write as the owner. A
-- statement of the user's is held to the idle limit of its session, too.
create or replace function DBA.IsUsersStatement() returns boolean language plpgsql as $$
begin
    if DBA.IsOwner(current_user) then
        return false;
    end if;
    call DBA.RequireIdleLimit();
    return true;
end $$;

-- The one trigger of every guarded table, once for each statement, with what the rows are as its argument. A
-- statement has only the transition tables of its operation, so each is read on its own.
create or replace function DBA.Allowed() returns trigger language plpgsql set plan_cache_mode = force_generic_plan as $$
declare
    removed jsonb;
    added jsonb;
begin
    if not DBA.IsUsersStatement() then
        return null;
    end if;
    if tg_op <> 'INSERT' then
        removed := (select jsonb_agg(to_jsonb(r)) from old_rows r);
    end if;
    if tg_op <> 'DELETE' then
        added := (select jsonb_agg(to_jsonb(r)) from new_rows r);
    end if;
    case tg_argv[0]
    when 'headers' then
        call DBA.RequireHeaderRights(tg_table_name, removed, added);
    when 'lines' then
        call DBA.RequireLineRights(tg_table_name, removed, added, null);
    when 'parts' then
        call DBA.RequirePartsRights(tg_table_name, removed, added);
    else
        call DBA.RequireSignatureRights(added);
    end case;
    return null;
end $$;

-- A change of lines, as the forms make one to stamp every line of a document. A line that is written as it was is
-- only stamped: there is nothing to compare column by column.
create or replace function DBA.AllowedLineChange() returns trigger language plpgsql
set plan_cache_mode = force_generic_plan as $$
declare
    removed jsonb;
    added jsonb;
    stamped jsonb;
begin
    if not DBA.IsUsersStatement() then
        return null;
    end if;
    select jsonb_agg(to_jsonb(o)) filter (where o.SiteID is not null and (n.SiteID is null or o::text <> n::text)),
           jsonb_agg(to_jsonb(n)) filter (where n.SiteID is not null and (o.SiteID is null or o::text <> n::text)),
           jsonb_agg(distinct jsonb_build_object('siteid', o.SiteID, 'sys', o.Sys)) filter (where o::text = n::text)
    into removed, added, stamped
    from old_rows o full join new_rows n on (o.SiteID, o.Sys, o.LineNo) = (n.SiteID, n.Sys, n.LineNo);
    call DBA.RequireLineRights(tg_table_name, removed, added, stamped);
    return null;
end $$;

-- Named so that they come first among the statement's triggers.
do $$
declare
    guarded record;
begin
    for guarded in
        select * from (values ('PSTransHdr', 'headers'), ('INTransHdr', 'headers'), ('MF_ToolsRefurbishHdr', 'headers'),
                              ('PSTransDtl', 'lines'), ('INTransDtl', 'lines'), ('MF_ToolsRefurbishDtl', 'lines'),
                              ('INTransLot', 'parts'), ('QZAdditionalRemarks', 'parts'),
                              ('QZAdditionalRemarksDetail', 'parts')) t (TableName, RowsAre)
    loop
        execute format('create or replace trigger Allowed after insert on DBA.%s referencing new table as new_rows '
                       'for each statement execute function DBA.Allowed(%L)', guarded.TableName, guarded.RowsAre);
        execute format('create or replace trigger AllowedChange after update on DBA.%s '
                       'referencing old table as old_rows new table as new_rows for each statement execute function %s',
                       guarded.TableName,
                       case guarded.RowsAre when 'lines' then 'DBA.AllowedLineChange()'
                                            else format('DBA.Allowed(%L)', guarded.RowsAre) end);
        execute format('create or replace trigger AllowedDelete after delete on DBA.%s '
                       'referencing old table as old_rows for each statement execute function DBA.Allowed(%L)',
                       guarded.TableName, guarded.RowsAre);
    end loop;
end $$;

create or replace trigger Made before insert on DBA.PSTransHdr for each row execute function DBA.RememberMaker();
create or replace trigger Made before insert on DBA.INTransHdr for each row execute function DBA.RememberMaker();
create or replace trigger Made before insert on DBA.MF_ToolsRefurbishHdr
for each row execute function DBA.RememberMaker();

create or replace trigger Allowed after update on DBA.PSTransHdrApproval
referencing old table as old_rows new table as new_rows for each statement execute function DBA.Allowed('signatures');
create or replace trigger Allowed after update on DBA.INTransHdrApproval
referencing old table as old_rows new table as new_rows for each statement execute function DBA.Allowed('signatures');
