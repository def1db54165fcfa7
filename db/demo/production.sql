insert into DBA.MF_WorkCenter values
    ('WC-10', 'Assembly', 'LINE1'), ('WC-20', 'Sheet metal', 'LINE2'), ('WC-30', 'Machining and finishing', 'CELL1');

insert into DBA.MF_OrderHdr (TrNo, TrType, Transcode, PeriodID, ItemID, Qty_ordered, LocationID, ProjectID, Status,
                             Approved, Void_, SiteID, EntityID, UnitID, TrDate, TrManualRef, TrManualRef2,
                             BaseComp1, BaseComp2, BaseComp3, BaseComp4)
select o.*, 'PLANT1', 'MFG', 'EA', p.PeriodStart + 7, 'Plan ' || right(o.TrNo, 2), 'SO-' || right(o.TrNo, 4),
       case o.ItemID when 'CABINET' then 'STORAGE' else 'WORK' end, 'STEEL', 'GREY', 'STD'
from (values ('MO-1001', 'MO', 1, 3, 'CABINET', 10, 'LINE1', 'P-100', 3, 1, 0),
             ('MO-1002', 'MO', 1, 3, 'CABINET', 20, 'LINE1', 'P-100', 4, 1, 0),
             ('MO-1003', 'MO', 1, 3, 'BENCH', 5, 'CELL1', 'P-200', 3, 1, 0),
             ('MO-1004', 'MO', 1, 3, 'BENCH', 8, 'CELL1', 'P-200', 4, 1, 0),
             ('MO-1005', 'MO', 1, 3, 'CABINET', 6, 'LINE1', '', 5, 1, 0),
             ('MO-1006', 'MO', 1, 3, 'CABINET', 30, 'LINE1', '', 2, 0, 0),
             ('MO-1007', 'MO', 1, 3, 'CABINET', 4, 'LINE1', '', 3, 1, 1),
             ('MO-1008', 'MO', 1, 4, 'CABINET', 40, 'LINE1', '', 3, 1, 0),
             ('RW-1009', 'RW', 2, 3, 'BENCH', 2, 'LINE2', '', 3, 1, 0))
    as o (TrNo, TrType, Transcode, PeriodID, ItemID, Qty_ordered, LocationID, ProjectID, Status, Approved, Void_)
join DBA.QZPeriod p using (PeriodID)
order by o.TrNo;

insert into DBA.MF_OrderDtl (SiteID, Sys, OperNo, WCID, Start_est_DATE, Finish_est_DATE, Qty_ordered)
select SiteID, Sys, OperNo, 'WC-' || OperNo, TrDate + OperNo, TrDate + OperNo + 9, Qty_ordered
from DBA.MF_OrderHdr cross join generate_series(10, 30, 10) OperNo
where OperNo < 30 or TrNo = 'MO-1001'
order by TrNo, OperNo;

insert into DBA.MF_OrderDtlMat (Sys2, OperNo, ItemID, UnitID, Qty_Est)
select o.Sys2, o.OperNo, m.ItemID, m.UnitID, m.Qty_Est
from (values ('MO-1001', 10, 'BOLT', 'EA', 120), ('MO-1001', 10, 'NUT', 'BOX', 10),
             ('MO-1001', 20, 'STEEL', 'KG', 50.5), ('MO-1001', 30, 'PAINT', 'L', 20),
             ('MO-1002', 10, 'BOLT', 'EA', 240), ('MO-1002', 10, 'NUT', 'EA', 240), ('MO-1002', 20, 'STEEL', 'KG', 80),
             ('MO-1003', 10, 'RESIN', 'KG', 15), ('MO-1003', 20, 'PAINT', 'L', 10),
             ('MO-1004', 10, 'RESIN', 'KG', 30),
             ('MO-1005', 10, 'BOLT', 'EA', 72), ('MO-1006', 10, 'BOLT', 'EA', 360),
             ('MO-1007', 10, 'BOLT', 'EA', 48), ('MO-1008', 10, 'BOLT', 'EA', 480),
             ('RW-1009', 10, 'MOTOR', 'EA', 2), ('RW-1009', 20, 'CABLE', 'M', 12.5))
    as m (TrNo, OperNo, ItemID, UnitID, Qty_Est)
join DBA.MF_OrderHdr h on h.TrNo = m.TrNo
join DBA.MF_OrderDtl o on o.SiteID = h.SiteID and o.Sys = h.Sys and o.OperNo = m.OperNo
order by m.TrNo, m.OperNo, m.ItemID;

insert into DBA.MF_OrderDtlTools (Sys2, ToolID, ToolNo)
select o.Sys2, t.ToolID, '001'
from (values ('MO-1003', 'DRILL'), ('MO-1003', 'SAW'), ('MO-1004', 'DIE'), ('MO-1004', 'GAUGE')) t (TrNo, ToolID)
join DBA.MF_OrderHdr h on h.TrNo = t.TrNo
join DBA.MF_OrderDtl o on o.SiteID = h.SiteID and o.Sys = h.Sys and o.OperNo = 10
order by t.TrNo, t.ToolID;

insert into DBA.MF_PRTransHdr (TrNo, SiteID, EntityID, TrDate, TrManualRef, ItemID, Qty, Approved) values
    ('REQ-2001', 'PLANT1', 'MFG', current_date - 12, 'Showroom', 'CABINET', 4, 1),
    ('REQ-2002', 'PLANT1', 'MFG', current_date - 9, 'Trade fair', 'BENCH', 1, 1),
    ('REQ-2003', 'PLANT1', 'MFG', current_date - 2, 'Awaiting approval', 'BENCH', 3, 0);

insert into DBA.MF_PRTransMat (TrNo, ItemID, Qty) values
    ('REQ-2001', 'BOLT', 48), ('REQ-2001', 'NUT', 48), ('REQ-2001', 'STEEL', 20),
    ('REQ-2002', 'CABLE', 100), ('REQ-2002', 'MOTOR', 1),
    ('REQ-2003', 'MOTOR', 3);
