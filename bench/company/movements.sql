insert into DBA.INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrManualRef, TrDate, TrTime, TrType,
                            DueDate1, DueDate2, Created_by, Approved, Posted, CurrencyID, Mf, MfRet, Printed,
                            NetAmt, ControlTotal, LocationID, LocationID2, InvoiceNo)
select 'PLANT1', Sys, PeriodID, 'MFG', PeriodID, MovementType || Numbered, Reference, TrDate, '00:00', MovementType,
       TrDate, TrDate, 'clerk', 1, 2 - Mf, 'USD', Mf, MfRet, JobNo % 2,
       6 * Moved, 3 * Moved, Source, Target, OrderType || Numbered
from Bench.Document
order by Sys;

insert into DBA.INTransLot (SiteID, Sys, LineNo, OwnerLineNo, LotID, ItemID, PeriodID, LocationID, LocationID2,
                            QT, UnitID, Qty)
select 'PLANT1', Sys, 2 * LineNo - 1, 2 * LineNo - 1, ToolNo, ItemID, PeriodID, Source, Target, 1, 'EA', 1
from Bench.Line
where Mf = 2
order by Sys, LineNo;
