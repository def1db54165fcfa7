insert into DBA.MF_OrderHdr (SiteID, Sys, PeriodID, EntityID, TrType, TrNo, TrManualRef, TrDate, ItemID, UnitID,
                             Qty_ordered, LocationID, Status, Approved)
select 'PLANT1', 1000 + JobNo, PeriodID, 'MFG', 'MO', 'MO' || Numbered, Reference, TrDate, 'CABINET', 'EA', 10, 'LINE1',
       case when IsOpen then 4 else 5 end, 1
from Bench.Job;

insert into DBA.MF_OrderDtl (Sys2, SiteID, Sys, OperNo, WCID, Qty_ordered)
select 1000 + JobNo, 'PLANT1', 1000 + JobNo, 10, 'WC-10', 10 from Bench.Job;

insert into DBA.MF_OrderDtlMat (PKSys, Sys2, OperNo, ItemID, UnitID, Qty_Est, Qty_Transferred)
select PlanKey, 1000 + JobNo, 10, ItemID, 'EA', Ordered, Moved from Bench.Line where Slot = 0 order by PlanKey;

insert into DBA.MF_ToolsRefurbishHdr (SiteID, Sys, PeriodID, EntityID, TrType, TrNo, TrManualRef, TrDate, TrTime,
                                      Created_by, Printed)
select 'PLANT1', 1000 + JobNo, PeriodID, 'MFG', 'RF', 'RF' || Numbered, Reference, TrDate, '00:00', 'clerk', JobNo % 2
from Bench.Job;

insert into DBA.MF_ToolsRefurbishDtl (SiteID, Sys, LineNo, ToolID, ToolNo, Life, Changed_by)
select 'PLANT1', 1000 + JobNo, LineNo, Tool, Unit, 1, 'clerk' from Bench.JobLine order by JobNo, LineNo;

insert into DBA.ApproverRow (Section, SiteID, Sys, ApproverNo, ApproverID, Approved, ApprovedDate, RulePK)
select Section, 'PLANT1', Sys, 1, 'clerk', 1, TrDate, (select DBA.ApprovalRuleFor('PTO', 0))
from Bench.Document cross join (values ('PS'), ('IN')) section (Section)
order by Sys;
