select LineNo as of_LineNo, Remarks
from DBA.QZAdditionalRemarksDetail
where (SiteID, Sys, App) = ({{SiteID}}, {{Sys}}, {{Section}})
order by Number
