-- Approved orders with a line that is neither written off nor fully moved.

create index if not exists PSTransDtl_Outstanding on DBA.PSTransDtl (SiteID, Sys) where WO_ = 0;
-- They are few among the orders of a period, and mostly its last.
create index if not exists PSTransHdr_Outstanding on DBA.PSTransHdr (PS_, InvDiscChanged, PeriodID, TrNo, SiteID, Sys)
where Approved = 1 and FullyMoved = 0;

create or replace view DBA.vOutstandingOrders as
select o.SiteID, o.Sys, o.InvDiscChanged
from DBA.PSTransHdr o
where o.Approved = 1 and o.FullyMoved = 0 and o.Void_ = 0 and o.OrderToSiteID = 'MF'
  and exists (select from DBA.PSTransDtl l where (l.SiteID, l.Sys) = (o.SiteID, o.Sys) and l.WO_ = 0);

create or replace view DBA.vPTO_Outstanding as
select SiteID, Sys from DBA.vOutstandingOrders where InvDiscChanged = 0;

create or replace view DBA.vPTOT_Outstanding as
select SiteID, Sys from DBA.vOutstandingOrders where InvDiscChanged = 1;
