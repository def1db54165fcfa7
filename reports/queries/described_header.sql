-- Ends a query that has read an order or a movement as "header".
select h.*, site.Description as SiteName, entity.Description as EntityName, type.Description as TypeName,
       source.Description as FromName, target.Description as ToName, project.Description as ProjectName,
       coalesce(nullif(author.UserName, ''), h.Created_by) as PreparedBy, nullif(h.Printed, 0) as WasPrinted,
       case when h.Void_ <> 0 then 'VOID' when h.Posted = 1 then 'Posted' when h.Approved = 1 then 'Approved'
            else 'Not approved' end as Status,
       h.String1 as Extra1, h.String2 as Extra2, h.String4 as Extra4, nullif(h.Numeric1, 0) as ExtraNumber,
       setup.Hdr1Name, setup.Hdr2Name, setup.Hdr3Name, setup.Hdr4Name, setup.Hdr5Name, setup.HdrDate1
from header h
cross join DBA.QZSetup setup
left join DBA.QZSite site on site.SiteID = h.SiteID
left join DBA.QZEntity entity on entity.EntityID = h.EntityID
left join DBA.QZTrType type on type.TrType = h.TrType
left join DBA.INLocation source on source.LocationID = h.FromID
left join DBA.INLocation target on target.LocationID = h.ToID
left join DBA.QZProjects project on project.ProjectID = h.ProjectID
left join DBA.QZUser author on author.LoginID = h.Created_by
