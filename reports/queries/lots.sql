select OwnerLineNo as of_LineNo, LotID, QT, UnitID
from DBA.INTransLot
where (SiteID, Sys) = ({{SiteID}}, {{Sys}})
order by LotID
