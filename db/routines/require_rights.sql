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

-- The kind of a document, as its header tells it, in each header table: what finds its windows.
do $$
begin
    create type DBA.DocumentKind as (Section text, Goods integer, Returns integer);
exception when duplicate_object then
    null;
end $$;

create or replace function DBA.KindOf(header DBA.PSTransHdr) returns DBA.DocumentKind language sql immutable as $$
    select row('PS', header.InvDiscChanged + 1, (header.PS_ = 'S')::integer)::DBA.DocumentKind
$$;

create or replace function DBA.KindOf(header DBA.INTransHdr) returns DBA.DocumentKind language sql immutable as $$
    select row('IN', header.Mf, header.MfRet)::DBA.DocumentKind
$$;

create or replace function DBA.KindOf(header DBA.MF_ToolsRefurbishHdr) returns DBA.DocumentKind
language sql immutable as $$
    select row('MFT', 2, 0)::DBA.DocumentKind
$$;

-- The look-ups of the checks are written so that PostgreSQL folds them into the query that calls them, and plans
-- them once with it: a function in SQL that it cannot fold is planned again at every call.
create or replace function DBA.WindowsOfKind(kind DBA.DocumentKind) returns setof DBA.vDocumentWindows
language sql immutable as $$
    select * from DBA.vDocumentWindows w
    where (w.Section, w.Goods, w.Returns) = (kind.Section, kind.Goods, kind.Returns)
$$;

-- Nothing when the document is not there.
create or replace function DBA.DocumentWindows(doc_section text, site text, document integer)
returns setof DBA.vDocumentWindows language sql stable as $$
    select w.* from DBA.PSTransHdr h cross join lateral DBA.WindowsOfKind(DBA.KindOf(h)) w
    where doc_section = 'PS' and (h.SiteID, h.Sys) = (site, document)
    union all
    select w.* from DBA.INTransHdr h cross join lateral DBA.WindowsOfKind(DBA.KindOf(h)) w
    where doc_section = 'IN' and (h.SiteID, h.Sys) = (site, document)
    union all
    select w.* from DBA.MF_ToolsRefurbishHdr h cross join lateral DBA.WindowsOfKind(DBA.KindOf(h)) w
    where doc_section = 'MFT' and (h.SiteID, h.Sys) = (site, document)
$$;

create or replace function DBA.WindowsOfDocument(doc_section text, site text, document integer)
returns DBA.vDocumentWindows language plpgsql stable as $$
declare
    windows DBA.vDocumentWindows;
begin
    select * into windows from DBA.DocumentWindows(doc_section, site, document);
    return windows;
end $$;

drop function if exists DBA.WindowsOfOrder(text, integer);
drop function if exists DBA.WindowsOfMovement(integer, integer);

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
    return not exists (select from DBA.Lacks(procedure_name, rights) lacks (Lacks) where lacks.Lacks)
           or DBA.IsAdministrator();
end $$;

create or replace procedure DBA.RequireRight(procedure_name text, rights text) language plpgsql as $$
begin
    if not DBA.HoldsRight(procedure_name, rights) then
        raise exception 'You do not have the right "%" in %.', replace(rights, '|', '" or "'), procedure_name;
    end if;
end $$;

-- Whether the session's user lacks every one of the rights, separated by "|", that a window names: one look-up by
-- key in each of two tables, folded into the query of a statement's checks. The administrator is not asked here: a
-- refusal is asked again by DBA.RequireRight, which also words it.
create or replace function DBA.Lacks(procedure_name text, rights text) returns setof boolean language sql stable as $$
    select asked.Mask is not null and coalesce(held.Mask, 0) & asked.Mask = 0
    from (select bit_or(Mask) as Mask from DBA.RightNames
          where ProcedureName = procedure_name and Name = any (string_to_array(lower(rights), '|'))) asked
    left join DBA.UserRights held on (held.LoginID, held.ProcedureName) = (DBA.CurrentLogin(), procedure_name)
$$;

drop function if exists DBA.Refuses(text, text, text, text);

-- For the server's routines, which ask at their entry: a right in one of a document's windows.
create or replace procedure DBA.RequireRightOf(doc_section text, site text, document integer, asked text, rights text)
language plpgsql as $$
declare
    procedure_name text;
begin
    select DBA.WindowOf(w, asked) into procedure_name from DBA.DocumentWindows(doc_section, site, document) w;
    call DBA.RequireRight(procedure_name, rights);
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
drop procedure if exists DBA.RequireRenumberingOf(jsonb);

-- A new header is stored before it is filled in, and has its number at the end: until then it is written under
-- the right to insert.
create or replace function DBA.IsProvisional(number text) returns boolean language sql immutable as $$
    select number = '' or number like ':%'
$$;

drop function if exists DBA.IsProvisional(jsonb);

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

-- Headers

-- What the checks of a header ask of it, in every header table. Its substance is the header without its stamp and
-- its voiding.
do $$
begin
    create type DBA.HeaderFacts as (SiteID text, Sys integer, Kind DBA.DocumentKind, TrNo text, Void integer,
                                    MadeOn text, Substance text);
exception when duplicate_object then
    null;
end $$;

create or replace function DBA.HeaderSubstance(header anyelement) returns text language sql stable as $$
    select jsonb_populate_record(header, '{"changed_by": null, "void_": null}')::text
$$;

create or replace function DBA.FactsOf(header DBA.PSTransHdr) returns DBA.HeaderFacts language sql stable as $$
    select row(header.SiteID, header.Sys, DBA.KindOf(header), header.TrNo, header.Void_, header.MadeOn,
               DBA.HeaderSubstance(header))::DBA.HeaderFacts
$$;

create or replace function DBA.FactsOf(header DBA.INTransHdr) returns DBA.HeaderFacts language sql stable as $$
    select row(header.SiteID, header.Sys, DBA.KindOf(header), header.TrNo, header.Void_, header.MadeOn,
               DBA.HeaderSubstance(header))::DBA.HeaderFacts
$$;

create or replace function DBA.FactsOf(header DBA.MF_ToolsRefurbishHdr) returns DBA.HeaderFacts
language sql stable as $$
    select row(header.SiteID, header.Sys, DBA.KindOf(header), header.TrNo, 0, header.MadeOn,
               DBA.HeaderSubstance(header))::DBA.HeaderFacts
$$;

-- A header as a statement wrote it, in its versions. A header that changes its kind leaves one list for another: it is
-- deleted from the first and inserted into the second.
create or replace function DBA.HeaderVersions(before DBA.HeaderFacts, after DBA.HeaderFacts)
returns table (Before DBA.HeaderFacts, After DBA.HeaderFacts) language sql immutable as $$
    select v.Before, v.After
    from (select before is null or after is null
                 or (before.SiteID, before.Sys, before.Kind) = (after.SiteID, after.Sys, after.Kind) as Kept) kept
    cross join lateral (select before, after where kept.Kept
                        union all select before, null where not kept.Kept
                        union all select null, after where not kept.Kept) v (Before, After)
$$;

-- The rights of a document's list that a change of its header asks for. A stamp alone is part of every action.
-- A number is a change like any other here: a form that inserts may replace a number typed by hand.
create or replace function DBA.HeaderRights(before DBA.HeaderFacts, after DBA.HeaderFacts) returns setof text
language sql immutable as $$
    select unnest(case
        when before is null then array['Insert']
        when after is null then array[case when DBA.IsProvisional(before.TrNo) then 'Insert|Delete' else 'Delete' end]
        else array_remove(array[
            case when voids then 'Void' end,
            case when changes then case when DBA.IsProvisional(before.TrNo) then 'Insert|Change' else 'Change' end end,
            case when not (voids or changes) then 'Insert|Change|Delete' end], null)
        end)
    from (select before.Void is distinct from after.Void as voids,
                 before.Substance is distinct from after.Substance as changes) changed
$$;

drop function if exists DBA.HeaderRights(jsonb, jsonb);
drop procedure if exists DBA.RequireHeaderRights(text, jsonb, jsonb);
drop function if exists DBA.ListOfHeader(text, jsonb);

-- The check of a header, for each row that a statement wrote: its rights, in its list, are looked up in one query. A
-- final number changes only by renumbering. The forms offer the number while they insert a document, and may then
-- replace one that was typed by one that is drawn, so the connection that made a document is not asked while it lasts.
create or replace function DBA.AllowedHeader() returns trigger language plpgsql as $$
declare
    before DBA.HeaderFacts;
    after DBA.HeaderFacts;
    refused record;
    list text;
begin
    if not DBA.IsUsersStatement() then
        return null;
    end if;
    if tg_op <> 'INSERT' then
        before := DBA.FactsOf(old);
    end if;
    if tg_op <> 'DELETE' then
        after := DBA.FactsOf(new);
    end if;

    select w.List, r.Rights into refused
    from DBA.HeaderVersions(before, after) v
    cross join lateral DBA.WindowsOfKind((coalesce(v.Before, v.After)).Kind) w
    cross join lateral DBA.HeaderRights(v.Before, v.After) r (Rights)
    cross join lateral DBA.Lacks(w.List, r.Rights) lacks (Lacks)
    where lacks.Lacks
    limit 1;
    if found then
        call DBA.RequireRight(refused.List, refused.Rights);
    end if;

    if before.TrNo <> after.TrNo and (before.SiteID, before.Sys) = (after.SiteID, after.Sys)
       and not DBA.IsProvisional(before.TrNo) and before.MadeOn <> DBA.ThisConnection() then
        select w.List into list from DBA.WindowsOfKind(after.Kind) w;
        call DBA.RequireRenumbering(list);
    end if;
    return null;
end $$;

-- Lines, lots, remarks and signatures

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

-- What a statement did to the parts of a document.
do $$
begin
    create type DBA.DocumentAction as (Section text, SiteID text, Sys integer, Action text);
exception when duplicate_object then
    null;
end $$;

-- The first right that is missing for what a statement did to parts of documents: one look-up for each document and
-- action, however many rows the statement wrote.
create or replace procedure DBA.RequirePartRights(of_part text, touched DBA.DocumentAction[]) language plpgsql as $$
declare
    refused record;
begin
    select DBA.WindowOf(w, r.Asked) as ProcedureName, r.Rights into refused
    from (select distinct * from unnest(touched)) d
    cross join lateral DBA.DocumentWindows(d.Section, d.SiteID, d.Sys) w
    join DBA.vActionRights r on (r.Part, r.Action) = (of_part, d.Action)
    cross join lateral DBA.Lacks(DBA.WindowOf(w, r.Asked), r.Rights) lacks (Lacks)
    where lacks.Lacks
      and (r.OrAsked is null
           or exists (select from DBA.Lacks(DBA.WindowOf(w, r.OrAsked), r.OrRights) instead (Lacks)
                      where instead.Lacks))
    limit 1;
    if found then
        call DBA.RequireRight(refused.ProcedureName, refused.Rights);
    end if;
end $$;

drop procedure if exists DBA.RequirePartRights(text, jsonb);

-- A line as it is compared: without its stamp, and without its write-off too for its substance.
create or replace function DBA.LineWithoutStamp(line anyelement) returns text language sql stable as $$
    select jsonb_populate_record(line, '{"changed_by": null}')::text
$$;

create or replace function DBA.LineSubstance(line anyelement) returns text language sql stable as $$
    select jsonb_populate_record(line, '{"changed_by": null, "wo_": null}')::text
$$;

drop function if exists DBA.LineSubstance(jsonb);
drop function if exists DBA.LineAction(text, text, text, text);
drop procedure if exists DBA.RequireLineRights(text, jsonb, jsonb, jsonb);

-- The check of the lines that a statement wrote, for each document and what was done to its lines. An update tells
-- apart a change, a write-off and a stamp, and pairs the versions of a line by its key: a line that it renumbers is
-- deleted under its old number and inserted under its new. A line written as it was is only stamped.
create or replace function DBA.AllowedLines() returns trigger language plpgsql set plan_cache_mode = force_generic_plan
as $$
declare
    doc_section constant text := tg_argv[0];
    touched DBA.DocumentAction[];
begin
    if not DBA.IsUsersStatement() then
        return null;
    end if;
    if tg_op = 'INSERT' then
        touched := array(select distinct row(doc_section, SiteID, Sys, 'insert')::DBA.DocumentAction from new_rows);
    elsif tg_op = 'DELETE' then
        touched := array(select distinct row(doc_section, SiteID, Sys, 'delete')::DBA.DocumentAction from old_rows);
    else
        touched := array(
            select distinct row(doc_section, coalesce(o.SiteID, n.SiteID), coalesce(o.Sys, n.Sys),
                                case when o.SiteID is null then 'insert'
                                     when n.SiteID is null then 'delete'
                                     when o::text = n::text then 'stamp'
                                     when DBA.LineSubstance(o) <> DBA.LineSubstance(n) then 'change'
                                     when DBA.LineWithoutStamp(o) <> DBA.LineWithoutStamp(n) then 'write off'
                                     else 'stamp' end)::DBA.DocumentAction
            from old_rows o full join new_rows n on (o.SiteID, o.Sys, o.LineNo) = (n.SiteID, n.Sys, n.LineNo));
    end if;
    call DBA.RequirePartRights('line', touched);
    return null;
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
                                            and DBA.IsProvisional(h.TrNo))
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
    touched DBA.DocumentAction[];
begin
    touched := array(
        select row(o.Owner->>'section', o.Owner->>'siteid', (o.Owner->>'sys')::integer,
                   DBA.ActionOnOwner(of_part, a.Action, o.Owner))::DBA.DocumentAction
        from (select jsonb_build_object('section', coalesce(r->>'app', 'IN'), 'siteid', r->>'siteid', 'sys', r->>'sys',
                                        'lineno', case when of_part = 'line remark' then r->>'lineno' end) as Owner,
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

-- The trigger of lots and remarks, whose tables share no columns but the document's, once for each statement.
create or replace function DBA.AllowedParts() returns trigger language plpgsql set plan_cache_mode = force_generic_plan
as $$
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
    call DBA.RequirePartsRights(tg_table_name, removed, added);
    return null;
end $$;

-- Approver rows are only ever updated by users: signed and unsigned.
create or replace function DBA.AllowedSignatures() returns trigger language plpgsql
set plan_cache_mode = force_generic_plan as $$
declare
    touched DBA.DocumentAction[];
begin
    if DBA.IsUsersStatement() then
        touched := array(select distinct row(Section, SiteID, Sys, 'change')::DBA.DocumentAction from new_rows);
        call DBA.RequirePartRights('signature', touched);
    end if;
    return null;
end $$;

drop procedure if exists DBA.RequireSignatureRights(jsonb);

-- The tables whose every write the rights triggers ask, and how.
create or replace view DBA.vGuardedTables (TableName, RowsAre, Section) as
values ('PSTransHdr', 'headers', 'PS'), ('INTransHdr', 'headers', 'IN'), ('MF_ToolsRefurbishHdr', 'headers', 'MFT'),
       ('PSTransDtl', 'lines', 'PS'), ('INTransDtl', 'lines', 'IN'), ('MF_ToolsRefurbishDtl', 'lines', 'MFT'),
       ('INTransLot', 'parts', 'IN'), ('QZAdditionalRemarks', 'parts', null),
       ('QZAdditionalRemarksDetail', 'parts', null),
       ('PSTransHdrApproval', 'signatures', 'PS'), ('INTransHdrApproval', 'signatures', 'IN');

-- Named so that they come first among the table's triggers. A header's check is made for each row: a statement
-- writes one or a few, and each is looked up by its key. The others are made once for each statement.
do $$
declare
    guarded record;
    operation record;
    trigger_name text;
begin
    for guarded in select * from DBA.vGuardedTables loop
        for operation in
            select * from (values ('Allowed', 'insert', 'new table as new_rows'),
                                  ('AllowedChange', 'update', 'old table as old_rows new table as new_rows'),
                                  ('AllowedDelete', 'delete', 'old table as old_rows')) o (TriggerName, Event, Rows)
            where guarded.RowsAre <> 'signatures' or Event = 'update'
        loop
            -- a table that is only updated has one
            trigger_name := case when guarded.RowsAre = 'signatures' then 'Allowed' else operation.TriggerName end;
            execute format('drop trigger if exists %s on DBA.%s', trigger_name, guarded.TableName);
            execute format('create trigger %s after %s on DBA.%s %s execute function %s',
                           trigger_name, operation.Event, guarded.TableName,
                           case when guarded.RowsAre = 'headers' then 'for each row'
                                else 'referencing ' || operation.Rows || ' for each statement' end,
                           case guarded.RowsAre when 'headers' then 'DBA.AllowedHeader()'
                                                when 'lines' then format('DBA.AllowedLines(%L)', guarded.Section)
                                                when 'parts' then 'DBA.AllowedParts()'
                                                else 'DBA.AllowedSignatures()' end);
        end loop;
    end loop;
end $$;

drop function if exists DBA.Allowed();
drop function if exists DBA.AllowedLineChange();
drop function if exists DBA.Touching(text, text, integer, text);
drop function if exists DBA.SectionOf(text);
drop function if exists DBA.ActionOf(text);

create or replace trigger Made before insert on DBA.PSTransHdr for each row execute function DBA.RememberMaker();
create or replace trigger Made before insert on DBA.INTransHdr for each row execute function DBA.RememberMaker();
create or replace trigger Made before insert on DBA.MF_ToolsRefurbishHdr
for each row execute function DBA.RememberMaker();
