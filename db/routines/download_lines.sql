-- Lines that the server makes for an order: from a production request, a tool kit or a batch.

-- An item and its inventory quantity, with the production order, operation and planned material that it is for.
do $$
begin
    create type DBA.WantedItem as (ItemID text, Qty numeric, OrderNo text, OperNo integer, PlanKey integer);
exception when duplicate_object then
    null;
end $$;

-- Appends the lines as the line form would have filled them. Blocked items and empty quantities are left out.
create or replace procedure DBA.AppendOrderLines(site text, document integer, location text, wanted DBA.WantedItem[])
language plpgsql as $$
declare
    first_no integer := DBA.ReserveOrderLines(site, document, cardinality(wanted));
begin
    insert into DBA.PSTransDtl (SiteID, Sys, LineNo, TransCode, PeriodID, LocationID, ItemID, Description,
                                QT, UnitID, Qty, Qty2, Length_, Width_, Height,
                                OrderNo, OrderLineNo, PlanLinkKey, Changed_by)
    select h.SiteID, h.Sys, first_no - 1 + row_number() over (order by w.ordinality), h.TransCode, h.PeriodID,
           coalesce(nullif(location, ''), h.DestinationLocID), i.ItemID, i.Description,
           w.Qty, i.Inventory_Unit, w.Qty, DBA.Unit_Conv(i.UnitSetID, i.Inventory_Unit, i.Unit2, w.Qty),
           -- The form multiplies a volume item's quantity by its dimensions, so they start at 1.
           i.VolumeItem, i.VolumeItem, i.VolumeItem,
           w.OrderNo, coalesce(w.OperNo, 0), coalesce(w.PlanKey, 0), left(DBA.CurrentLogin(), 12)
    from unnest(wanted) with ordinality w
    join DBA.INItem i on i.ItemID = w.ItemID
    join DBA.PSTransHdr h on (h.SiteID, h.Sys) = (site, document)
    where i.Blocked = 0 and w.Qty > 0;
end $$;

-- Fills an empty order with what is still to be ordered of a production request. An unknown request adds nothing.
-- The period and the code that the window passes only confirm the order; the lines take their header's.
create or replace procedure DBA.MF_TrfProOrd_AutoDload(request text, site text, document integer, period integer,
                                                       trans_code integer, location text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    wanted DBA.WantedItem[];
begin
    call DBA.RequireIdleLimit();
    perform DBA.LockDocument('PS', site, document);
    call DBA.RequireRightOf('PS', site, document, 'list', 'Insert|Change');
    wanted := array(
        select (m.ItemID, m.Qty - ordered.Qty, null, null, null)::DBA.WantedItem
        from DBA.PSTransHdr h
        join DBA.vMF_PRTransHdr r on r.TrNo = request
        join DBA.MF_PRTransMat m on m.TrNo = r.TrNo
        cross join lateral (select coalesce(sum(o.Qty), 0) as Qty from DBA.vOrderedMaterial o
                            where o.RequestNo = r.TrNo and o.ItemID = m.ItemID) ordered
        where (h.SiteID, h.Sys, h.PeriodID, h.TransCode) = (site, document, period, trans_code)
          and not exists (select from DBA.PSTransDtl l where (l.SiteID, l.Sys) = (site, document))
        order by m.ItemID);
    call DBA.AppendOrderLines(site, document, location, wanted);
end $$;

-- Appends a kit's tools at the order's to-location. An empty or unknown kit adds nothing.
create or replace procedure DBA.MF_DownloadToolKit(site text, document integer, kit text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    wanted DBA.WantedItem[] := array(select (ToolID, Qty, null, null, null)::DBA.WantedItem
                                     from DBA.MF_ToolKitDtl where ToolKitID = kit order by ToolID);
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('PS', site, document, 'list', 'Insert|Change');
    call DBA.AppendOrderLines(site, document, '', wanted);
end $$;
