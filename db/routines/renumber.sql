-- Gives an order ("PS") or a movement ("IN") a number that no document has, whatever its kind or site.
-- Only those to whom the lists show their Change No button may.
create or replace procedure DBA.Renumber(doc_section text, site text, document integer, number text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    header DBA.vDocuments := DBA.LockDocument(doc_section, site, document);
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRenumbering(DBA.WindowOf(DBA.WindowsOfDocument(doc_section, site, document), 'list'));
    if header.Void_ <> 0 then
        raise exception 'Document % is void and cannot be renumbered.', header.TrNo;
    elsif header.Approved = 1 or DBA.GetDetailApproved(site, document, doc_section) = 1 then
        raise exception 'Document % is approved and cannot be renumbered.', header.TrNo;
    elsif doc_section = 'PS' and exists (select from DBA.INTransHdr where InvoiceNo = header.TrNo and TransCode = 20) then
        raise exception 'Order % cannot be renumbered: a movement refers to it by this number.', header.TrNo;
    elsif number = '' then
        raise exception 'Enter the new number.';
    elsif number like ':%' then
        raise exception 'A number cannot begin with ":", which marks a document that has none yet.';
    end if;

    call DBA.RequireFreeNumber(number);

    if doc_section = 'PS' then
        update DBA.PSTransHdr set TrNo = number, Changed_by = left(session_user, 12) where (SiteID, Sys) = (site, document);
    else
        update DBA.INTransHdr set TrNo = number, Changed_by = left(session_user, 12) where (SiteID, Sys) = (site, document);
    end if;
end $$;
