select coalesce(nullif(u.UserName, ''), a.ApproverID) as Approver, a.ApprovedDate
from DBA.ApproverRow a
left join DBA.QZUser u on u.LoginID = a.ApproverID
where (a.SiteID, a.Sys, a.Section) = ({{SiteID}}, {{Sys}}, {{Section}}) and a.Approved = 1
order by a.ApproverNo
