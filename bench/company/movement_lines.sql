insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, Description, ToolNo, String1, PeriodID, LocationID, LocationID2,
                            QT, UnitID, Qty, InvUnitID, UnitPrice, COGSUnit, COGSUnit2, Amount, Amount2, Taxable,
                            OrderNo, OrderLineNo, InvDiscAmt, UsePlanItem, Changed_by, MovedAt)
select 'PLANT1', Sys, 2 * LineNo - 1, ItemID, 'Part ' || ItemID, ToolNo, ToolNo, PeriodID, Source, Target,
       Moved, 'EA', Moved, 'EA', 2, 2, 30000, 2 * Moved, 2 * Moved, 2 * Moved,
       OrderType || Numbered, LineNo, PlanKey, sign(PlanKey), 'clerk', TrDate
from Bench.Line
order by Sys, LineNo;
