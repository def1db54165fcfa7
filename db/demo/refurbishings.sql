insert into DBA.MF_ToolsRefurbishHdr (SiteID, EntityID, PeriodID, TrType, TrNo, TrManualRef, TrDate, TrTime,
                                      Created_by, Printed)
select 'PLANT1', 'MFG', PeriodID, 'RF', DBA.GetNewMFNo('RF', PeriodID), TrManualRef, PeriodStart + Day, '14:00',
       'clerk', Printed
from DBA.QZPeriod
cross join (values (5, 'Regrinding', 1), (15, 'Die polishing', 0)) refurbishing (Day, TrManualRef, Printed)
where PeriodID = 3;

insert into DBA.MF_ToolsRefurbishDtl (SiteID, Sys, LineNo, ToolID, ToolNo, Life, Changed_by)
select SiteID, Sys, LineNo, ToolID, '004', Life, 'clerk'
from DBA.MF_ToolsRefurbishHdr
join (values ('RF-03-0001', 1, 'DRILL', 70), ('RF-03-0001', 2, 'SAW', 50), ('RF-03-0002', 1, 'DIE', 30))
    as line (TrNo, LineNo, ToolID, Life) using (TrNo);
