create or replace procedure DBA.QZInsert_QZExceptionLog(log_severity integer, log_text text, doc_section text,
                                                        doc_kind text, doc_name text)
language sql security definer set search_path = pg_catalog, pg_temp as $$
    insert into DBA.QZExceptionLog (Severity, Message, Section, Kind, Document)
    values (log_severity, log_text, doc_section, doc_kind, doc_name)
$$;

-- Records each item with which an order leaves its plan: the request if one is given, else its production orders.
create or replace procedure DBA.LogPlanDeviations(site text, document integer, request text, login text, why text)
language sql as $$
    insert into DBA.MF_QtyExceptionLog (LoginID, SiteID, Sys, TrNo, PlanNo, ItemID, QtyPlanned, QtyOrdered, Reason)
    select DBA.ActingLogin(login), h.SiteID, h.Sys, h.TrNo, c.PlanNo, c.ItemID, coalesce(c.QtyPlanned, 0),
           c.QtyOrdered, why
    from (select * from DBA.CompareWithRequest(site, document, request) where request is not null
          union all
          select * from DBA.CompareWithProductionOrders(site, document) where request is null) c
    join DBA.PSTransHdr h on (h.SiteID, h.Sys) = (site, document)
    where c.QtyPlanned is null or c.QtyOrdered > c.QtyPlanned
$$;

create or replace procedure DBA.MF_ItemQtyPTOAppException(site text, document integer, request text,
                                                          login text, why text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.LogPlanDeviations(site, document, request, login, why);
end $$;

create or replace procedure DBA.MF_LoopPDOPTOException(site text, document integer, login text, why text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.LogPlanDeviations(site, document, null, login, why);
end $$;
