-- An order against its plan: the production request that it names, or the production orders that its lines name.
-- Other orders count against the plan once they are approved, so that two drafts do not block each other.
-- The item tests answer how many items are outside the plan (0 is good); the quantity tests answer 1 when none
-- exceeds it. QtyPlanned is null for an item outside the plan.

create or replace function DBA.CompareWithRequest(site text, document integer, request text)
returns table (PlanNo text, ItemID text, QtyPlanned numeric, QtyOrdered numeric) language sql stable as $$
    select request, own.ItemID, m.Qty,
           own.Qty + (select coalesce(sum(o.Qty), 0) from DBA.vOrderedMaterial o
                      where o.RequestNo = request and o.ItemID = own.ItemID and o.Approved = 1
                        and (o.SiteID, o.Sys) <> (site, document))
    from (select l.ItemID, sum(l.Qty) as Qty from DBA.PSTransDtl l
          where (l.SiteID, l.Sys) = (site, document) group by l.ItemID) own
    left join DBA.MF_PRTransMat m on m.TrNo = request and m.ItemID = own.ItemID
$$;

-- A line that names no production order has no plan to leave.
create or replace function DBA.CompareWithProductionOrders(site text, document integer)
returns table (PlanNo text, ItemID text, QtyPlanned numeric, QtyOrdered numeric) language sql stable as $$
    select own.OrderNo, own.ItemID,
           (select p.Qty from DBA.vMFO2PTO_Outstanding p where p.PKSys = own.PlanLinkKey and p.TrNo = own.OrderNo),
           own.Qty + (select coalesce(sum(o.Qty), 0) from DBA.vOrderedMaterial o
                      where o.PlanLinkKey = own.PlanLinkKey and o.PlanLinkKey <> 0 and o.Approved = 1
                        and (o.SiteID, o.Sys) <> (site, document))
    from (select l.OrderNo, l.ItemID, l.PlanLinkKey, sum(l.Qty) as Qty from DBA.PSTransDtl l
          where (l.SiteID, l.Sys) = (site, document) and l.OrderNo is not null
          group by l.OrderNo, l.ItemID, l.PlanLinkKey) own
$$;

create or replace function DBA.MF_ItemInPlanbyPDR(site text, document integer, request text) returns integer
language sql stable as $$
    select count(*)::integer from DBA.CompareWithRequest(site, document, request) where QtyPlanned is null
$$;

create or replace function DBA.MF_QtyPTOAppException(site text, document integer, request text) returns integer
language sql stable as $$
    select (count(*) = 0)::integer from DBA.CompareWithRequest(site, document, request) where QtyOrdered > QtyPlanned
$$;

create or replace function DBA.MF_ItemInPlanbyPDOPTO(site text, document integer) returns integer
language sql stable as $$
    select count(distinct ItemID)::integer from DBA.CompareWithProductionOrders(site, document) where QtyPlanned is null
$$;

create or replace function DBA.MF_PassPDOPTOQtyException(site text, document integer) returns integer
language sql stable as $$
    select (count(*) = 0)::integer from DBA.CompareWithProductionOrders(site, document) where QtyOrdered > QtyPlanned
$$;
