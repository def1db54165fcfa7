-- What a log keeps of a message, a reason or a name: at most 255 characters, the width of the entry for a reason.
-- The windows log far shorter texts; a longer one is cut, so that nobody can swamp a log with a single row.
create or replace function DBA.Loggable(said text) returns text language sql immutable as $$
    select left(said, 255)
$$;

create or replace procedure DBA.QZInsert_QZExceptionLog(log_severity integer, log_text text, doc_section text,
                                                        doc_kind text, doc_name text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireIdleLimit();
    insert into DBA.QZExceptionLog (Severity, Message, Section, Kind, Document)
    values (log_severity, DBA.Loggable(log_text), DBA.Loggable(doc_section), DBA.Loggable(doc_kind),
            DBA.Loggable(doc_name));
end $$;

-- Each item with which an order leaves its plan: the request if one is given, else its production orders.
create or replace function DBA.PlanDeviations(site text, document integer, request text)
returns table (PlanNo text, ItemID text, QtyPlanned numeric, QtyOrdered numeric) language sql stable as $$
    select c.PlanNo, c.ItemID, coalesce(c.QtyPlanned, 0), c.QtyOrdered
    from (select * from DBA.CompareWithRequest(site, document, request) where request is not null
          union all
          select * from DBA.CompareWithProductionOrders(site, document) where request is null) c
    where c.QtyPlanned is null or c.QtyOrdered > c.QtyPlanned
$$;

-- Only the form of a material transfer order accepts an exception, under its own right, in the name of whoever signs
-- in. It calls this with every signature once the exception is ticked: an order that keeps its plan has nothing to
-- accept, and asks for no right.
create or replace procedure DBA.LogPlanDeviations(site text, document integer, request text, login text, why text)
language plpgsql as $$
begin
    if not exists (select from DBA.PlanDeviations(site, document, request)) then
        return;
    end if;
    call DBA.RequireRight('FTransferOrder', 'Qty Exception App.');
    if DBA.ActingLogin(login) is distinct from login then
        raise exception '% cannot accept an exception in the name of %.', DBA.CurrentLogin(), login;
    end if;
    insert into DBA.MF_QtyExceptionLog (LoginID, SiteID, Sys, TrNo, PlanNo, ItemID, QtyPlanned, QtyOrdered, Reason)
    select login, h.SiteID, h.Sys, h.TrNo, d.PlanNo, d.ItemID, d.QtyPlanned, d.QtyOrdered, DBA.Loggable(why)
    from DBA.PlanDeviations(site, document, request) d
    join DBA.PSTransHdr h on (h.SiteID, h.Sys) = (site, document);
end $$;

create or replace procedure DBA.MF_ItemQtyPTOAppException(site text, document integer, request text,
                                                          login text, why text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireIdleLimit();
    call DBA.LogPlanDeviations(site, document, request, login, why);
end $$;

create or replace procedure DBA.MF_LoopPDOPTOException(site text, document integer, login text, why text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireIdleLimit();
    call DBA.LogPlanDeviations(site, document, null, login, why);
end $$;
