-- A line has its number before it is stored.

-- Sets numbers aside above the highest stored one, and answers the first. A connection edits one line at a time,
-- so when it asks again and nobody else has in between, what it did not store is free: a cancelled line leaves no gap.
create or replace function DBA.ReserveLineNumbers(doc_section text, site text, document integer,
                                                  highest_stored integer, step integer, how_many integer)
returns integer language plpgsql as $$
declare
    first_no integer;
begin
    insert into DBA.LineCounter as c
    values (doc_section, site, document, highest_stored, highest_stored + step * how_many, pg_backend_pid())
    on conflict (Section, SiteID, Sys) do update
    set (TakenAbove, LastLineNo, TakenBy) = (
        select taken, taken + step * how_many, excluded.TakenBy
        from greatest(highest_stored, case c.TakenBy when excluded.TakenBy then c.TakenAbove else c.LastLineNo end)
            as taken)
    returning TakenAbove + step into first_no;
    return first_no;
end $$;

-- Removes what is filed under a deleted document without a foreign key.
create or replace procedure DBA.ForgetDocument(doc_section text, site text, document integer)
language plpgsql as $$
begin
    delete from DBA.QZAdditionalRemarks where (SiteID, Sys, App) = (site, document, doc_section);
    delete from DBA.QZAdditionalRemarksDetail where (SiteID, Sys, App) = (site, document, doc_section);
    delete from DBA.LineCounter where (Section, SiteID, Sys) = (doc_section, site, document);
end $$;
