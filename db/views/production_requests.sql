-- The production requests that an order may name.
create or replace view DBA.vMF_PRTransHdr as
select r.TrNo, r.SiteID, r.EntityID, r.TrDate, r.TrManualRef, r.ItemID, i.Description, r.Qty
from DBA.MF_PRTransHdr r
left join DBA.INItem i on i.ItemID = r.ItemID
where r.Approved = 1 and r.Void_ = 0;
