-- Remarks have no foreign key, so these see to it that they belong to something.

-- A movement's remarks are as final as the movement once it is posted or void. Those of an order stay open.
create or replace procedure DBA.RequireRemarkable(header DBA.vDocuments) language plpgsql as $$
begin
    if header.Section = 'IN' and header.Posted = 1 then
        raise exception 'Document % is posted and cannot be changed.', header.TrNo;
    elsif header.Section = 'IN' and header.Void_ = 1 then
        raise exception 'Document % is void and cannot be changed.', header.TrNo;
    end if;
end $$;

-- A remark that leaves a document is taken from it, whatever document it goes to. Deleting a document or a line
-- takes its remarks along, and that follow-up asks nothing.
create or replace procedure DBA.RequireRemarkTakenAway(doc_section text, site text, document integer)
language plpgsql as $$
begin
    if not DBA.IsFollowUp() and exists (select from DBA.vDocuments
                                        where (Section, SiteID, Sys) = (doc_section, site, document)) then
        call DBA.RequireRemarkable(DBA.LockDocument(doc_section, site, document));
    end if;
end $$;

create or replace function DBA.RequireRemarkedDocument() returns trigger language plpgsql as $$
begin
    if tg_op = 'DELETE' or tg_op = 'UPDATE' and (old.App, old.Sys) <> (new.App, new.Sys) then
        call DBA.RequireRemarkTakenAway(old.App, old.SiteID, old.Sys);
    end if;
    if tg_op <> 'DELETE' then
        call DBA.RequireRemarkable(DBA.LockDocument(new.App, new.SiteID, new.Sys));
        return new;
    end if;
    return old;
end $$;

create or replace trigger Guard before insert or update or delete on DBA.QZAdditionalRemarks
for each row execute function DBA.RequireRemarkedDocument();

-- A line that is still being entered has its number reserved.
create or replace function DBA.RequireRemarkedLine() returns trigger language plpgsql as $$
begin
    if tg_op = 'DELETE' or tg_op = 'UPDATE' and (old.App, old.Sys) <> (new.App, new.Sys) then
        call DBA.RequireRemarkTakenAway(old.App, old.SiteID, old.Sys);
    end if;
    if tg_op = 'DELETE' then
        return old;
    end if;
    call DBA.RequireRemarkable(DBA.LockDocument(new.App, new.SiteID, new.Sys));
    if not exists (select from DBA.vDocumentLines
                   where (Section, SiteID, Sys, LineNo) = (new.App, new.SiteID, new.Sys, new.LineNo))
       and not exists (select from DBA.LineCounter
                       where (Section, SiteID, Sys) = (new.App, new.SiteID, new.Sys) and new.LineNo <= LastLineNo) then
        raise exception 'The line no longer exists. Another user has deleted it.';
    end if;
    return new;
end $$;

create or replace trigger Guard before insert or update or delete on DBA.QZAdditionalRemarksDetail
for each row execute function DBA.RequireRemarkedLine();
