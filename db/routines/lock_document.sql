-- The header of an order or movement, locked. It is the first lock that any change to a document takes.
create or replace function DBA.LockDocument(doc_section text, site text, document integer) returns DBA.vDocuments
language plpgsql as $$
declare
    header DBA.vDocuments;
begin
    if doc_section = 'PS' then
        perform from DBA.PSTransHdr where (SiteID, Sys) = (site, document) for no key update;
    else
        perform from DBA.INTransHdr where (SiteID, Sys) = (site, document) for no key update;
    end if;
    select * into header from DBA.vDocuments where (Section, SiteID, Sys) = (doc_section, site, document);
    if not found then
        raise exception 'The document no longer exists. Another user has deleted it.';
    end if;
    return header;
end $$;
