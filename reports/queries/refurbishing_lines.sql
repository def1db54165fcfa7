select l.LineNo, ToolID, ToolNo, tool.Description, unit.Life as ToolLife, l.Life as LifeRestored
from DBA.MF_ToolsRefurbishDtl l
join DBA.MF_ToolDtl unit using (ToolID, ToolNo)
join DBA.MF_Tool tool using (ToolID)
where (l.SiteID, l.Sys) = ({{SiteID}}, {{Sys}})
order by l.LineNo
