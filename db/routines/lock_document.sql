-- The rules lock a row and then look again, which is in vain if the transaction keeps its first view of the data.
create or replace procedure DBA.RequireReadCommitted() language plpgsql as $$
begin
    if current_setting('transaction_isolation') <> 'read committed' then
        raise exception 'Documents can only be changed at the isolation level "read committed".';
    end if;
end $$;

-- The header of an order or movement, locked. It is the first lock that any change to a document takes.
create or replace function DBA.LockDocument(doc_section text, site text, document integer) returns DBA.vDocuments
language plpgsql as $$
declare
    header DBA.vDocuments;
begin
    call DBA.RequireReadCommitted();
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
