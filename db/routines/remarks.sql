-- Remarks have no foreign key, so these see to it that they belong to something.

create or replace function DBA.RequireRemarkedDocument() returns trigger language plpgsql as $$
begin
    perform DBA.LockDocument(new.App, new.SiteID, new.Sys);
    return new;
end $$;

create or replace trigger Guard before insert or update of App on DBA.QZAdditionalRemarks
for each row execute function DBA.RequireRemarkedDocument();

-- A line that is still being entered has its number reserved.
create or replace function DBA.RequireRemarkedLine() returns trigger language plpgsql as $$
begin
    perform DBA.LockDocument(new.App, new.SiteID, new.Sys);
    if not exists (select from DBA.vDocumentLines
                   where (Section, SiteID, Sys, LineNo) = (new.App, new.SiteID, new.Sys, new.LineNo))
       and not exists (select from DBA.LineCounter
                       where (Section, SiteID, Sys) = (new.App, new.SiteID, new.Sys) and new.LineNo <= LastLineNo) then
        raise exception 'The line no longer exists. Another user has deleted it.';
    end if;
    return new;
end $$;

create or replace trigger Guard before insert or update of App, LineNo on DBA.QZAdditionalRemarksDetail
for each row execute function DBA.RequireRemarkedLine();
