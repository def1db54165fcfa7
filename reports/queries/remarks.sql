select Number, Remarks
from DBA.QZAdditionalRemarks
where (SiteID, Sys, App) = ({{SiteID}}, {{Sys}}, {{Section}})
order by Number
