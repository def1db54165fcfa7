insert into DBA.PSTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrManualRef, TrDate, TrTime, TrType,
                            Expected_Dlv, Expected_Arv, Created_by, Approved, CurrencyID, PS_, InvDiscChanged, Printed,
                            NetAmt, ControlTotal, IntransitLocID, DestinationLocID, FullyMoved)
select 'PLANT1', Sys, PeriodID, 'MFG', PeriodID, OrderType || Numbered, Reference, TrDate, '00:00', OrderType,
       TrDate, TrDate, 'clerk', 1, 'USD', case MfRet when 0 then 'P' else 'S' end, Mf - 1, JobNo % 2,
       6 * Ordered, 3 * Ordered, Source, Target, (not IsOpen)::integer
from Bench.Document
order by Sys;

insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, Description, PeriodID, LocationID, QT, UnitID, Qty, Amount, WO_,
                            OrderNo, OrderLineNo, PlanLinkKey, Changed_by)
select 'PLANT1', Sys, LineNo, ItemID, 'Part ' || ItemID, PeriodID, Target, Ordered, 'EA', Ordered, 2 * Ordered,
       case when IsOpen then 0 else 2 end,
       case Slot when 0 then 'MO' || Numbered end, case Slot when 0 then 10 else 0 end, PlanKey, 'clerk'
from Bench.Line
order by Sys, LineNo;
