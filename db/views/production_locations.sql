-- The locations of a production order: its own, and those of the work centres that its operations pass.
create or replace view DBA.vMFLocationTrf as
select o.TrNo, o.SiteID, o.Sys, l.LocationID, l.Description as LocDescription, l.WarehouseID, l.LocationType,
       l.Building, l.Hall, l.Aisle, l.Column_ID, l.Row_ID, l.Bin_ID, l.CapacityM3, l.Blocked,
       w.SiteID as WHSiteID, w.EntityID
from DBA.MF_OrderHdr o
cross join lateral (
    select o.LocationID
    union
    select c.LocationID
    from DBA.MF_OrderDtl operation
    join DBA.MF_WorkCenter c on c.WCID = operation.WCID
    where (operation.SiteID, operation.Sys) = (o.SiteID, o.Sys)
) used
join DBA.INLocation l on l.LocationID = used.LocationID
left join DBA.INWarehouse w on w.WarehouseID = l.WarehouseID;
