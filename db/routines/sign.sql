-- An approver signs by setting Approved on their row. The header's Approved follows in the same statement.

-- The members of a group have one vote between them.
create or replace function DBA.Vote(group_no integer, approver_no integer) returns integer
language sql immutable as $$
    select case when group_no > 0 then -group_no else approver_no end
$$;

-- 1 when the document has the signatures it needs. Without approvers it never has.
create or replace function DBA.GetDetailApproved(site text, document integer, doc_section text) returns integer
language plpgsql stable as $$
begin
    return (
        select (count(*) > 0 and sum(Signed) >= coalesce(nullif(max(SignaturesNeeded), 0), count(*)))::integer
        from (select max(Approved) as Signed, max(SignaturesNeeded) as SignaturesNeeded
              from DBA.ApproverRow
              where (Section, SiteID, Sys) = (doc_section, site, document)
              group by DBA.Vote(GroupNo, ApproverNo)) votes
    );
end $$;

create or replace procedure DBA.RequireSignable(header DBA.vDocuments, approver DBA.ApproverRow)
language plpgsql as $$
declare
    least_quantity numeric := (select min(QT) from DBA.vDocumentLines
                               where (Section, SiteID, Sys) = (header.Section, header.SiteID, header.Sys));
begin
    if DBA.ActingLogin(approver.ApproverID) <> approver.ApproverID then
        raise exception 'Only % can give this approval.', approver.ApproverID;
    elsif header.Void_ <> 0 then
        raise exception 'Document % is void and cannot be approved.', header.TrNo;
    -- The windows warn of these three, as of the document that they see.
    elsif header.TrNo = '' or header.TrNo like ':%' then
        raise exception 'Cannot approve document with malformed transaction number (:nnn...).' using errcode = 'QR001';
    elsif least_quantity is null then
        raise exception 'Transaction detail is empty.' using errcode = 'QR001';
    elsif least_quantity <= 0 then
        raise exception 'One or more item(s) has no quantity.' using errcode = 'QR001';
    elsif header.Approved = 0 and approver.RulePK not in (0, DBA.ApprovalRuleFor(header.TrType, header.NetAmt)) then
        raise exception 'Document % now needs other approvers. Save it with OK before approving it.', header.TrNo;
    end if;
end $$;

create or replace procedure DBA.RequireUnsignable(header DBA.vDocuments, approver DBA.ApproverRow)
language plpgsql as $$
begin
    if DBA.ActingLogin(approver.ApproverID) <> approver.ApproverID and DBA.ds_CurrentLevel() <> 3 then
        raise exception 'Only % or a supervisor can take this approval back.', approver.ApproverID;
    elsif header.Posted <> 0 then
        raise exception 'Document % is posted. Unpost it first.', header.TrNo;
    elsif header.Section = 'PS' and exists (select from DBA.vPS_IN where OrderNo = header.TrNo) then
        raise exception 'Goods have moved against order %, so it stays approved.', header.TrNo;
    end if;
end $$;

-- A signature is dated the day it is given, whatever the client sends. The administrator may date it otherwise, as
-- when the history of an earlier system is loaded.
create or replace function DBA.DateSignature() returns trigger language plpgsql as $$
begin
    new.ApprovedDate := case when new.Approved = old.Approved then old.ApprovedDate
                             when new.Approved = 0 then null
                             when DBA.IsAdministrator() then coalesce(new.ApprovedDate, current_date)
                             else current_date end;
    return new;
end $$;

create or replace trigger DateSignature before update on DBA.ApproverRow
for each row execute function DBA.DateSignature();

-- The windows have asked all this before, but on rows that others may have changed since. It is asked when the
-- statement has done all else, and by its name ahead of KeepApproved.
create or replace function DBA.GuardSignature() returns trigger language plpgsql as $$
begin
    if new.Approved = 1 then
        call DBA.RequireSignable(DBA.LockDocument(old.Section, old.SiteID, old.Sys), old);
    elsif not DBA.IsFollowUp() then -- the server itself withdraws signatures when lines change
        call DBA.RequireUnsignable(DBA.LockDocument(old.Section, old.SiteID, old.Sys), old);
    end if;
    return null;
end $$;

create or replace trigger Guard after update on DBA.ApproverRow
for each row when (new.Approved <> old.Approved) execute function DBA.GuardSignature();

create or replace function DBA.KeepApproved() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    approver DBA.ApproverRow;
    complete integer;
begin
    if tg_op = 'DELETE' then
        approver := old;
    else
        approver := new;
    end if;
    complete := DBA.GetDetailApproved(approver.SiteID, approver.Sys, approver.Section);
    if approver.Section = 'PS' then
        update DBA.PSTransHdr set Approved = complete
        where (SiteID, Sys) = (approver.SiteID, approver.Sys) and Approved <> complete;
    else
        update DBA.INTransHdr set Approved = complete
        where (SiteID, Sys) = (approver.SiteID, approver.Sys) and Approved <> complete;
    end if;
    return null;
end $$;

create or replace trigger KeepApproved after insert or update or delete on DBA.ApproverRow
for each row execute function DBA.KeepApproved();

-- A signature stands for the lines that its approver saw. The caller, a trigger, has locked the header.
create or replace procedure DBA.ClearSignatures(doc_section text, site text, document integer)
language plpgsql as $$
begin
    update DBA.ApproverRow set Approved = 0
    where (Section, SiteID, Sys) = (doc_section, site, document) and Approved = 1;
end $$;

-- A signature also stands for where an order takes its goods.
create or replace function DBA.OrderRerouted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.ClearSignatures('PS', new.SiteID, new.Sys);
    return null;
end $$;

create or replace trigger Rerouted after update on DBA.PSTransHdr
for each row
when ((new.PS_, new.InvDiscChanged, new.IntransitLocID, new.DestinationLocID)
      <> (old.PS_, old.InvDiscChanged, old.IntransitLocID, old.DestinationLocID))
execute function DBA.OrderRerouted();
