select h.*, site.Description as SiteName, entity.Description as EntityName, type.TrName as TypeName,
       coalesce(nullif(author.UserName, ''), h.Created_by) as PreparedBy, nullif(h.Printed, 0) as WasPrinted,
       (select count(*) from DBA.MF_ToolsRefurbishDtl l where (l.SiteID, l.Sys) = (h.SiteID, h.Sys)) as LineCount
from DBA.MF_ToolsRefurbishHdr h
left join DBA.QZSite site on site.SiteID = h.SiteID
left join DBA.QZEntity entity on entity.EntityID = h.EntityID
left join DBA.MF_TrType type on type.TrType = h.TrType
left join DBA.QZUser author on author.LoginID = h.Created_by
where (h.SiteID, h.Sys) = ({{SiteID}}, {{Sys}})
