-- One row for each order that has lines, even at amount 0.
create or replace view DBA.vSumSOTransDtl as
select h.SiteID, h.Sys, h.NetAmt as ApprovalAmount
from DBA.PSTransHdr h
where exists (select from DBA.PSTransDtl l where l.SiteID = h.SiteID and l.Sys = h.Sys);
