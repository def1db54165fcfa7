-- Movements of every kind and state, made one after the other as a clerk would make them.

create temporary table Movement as
select * from (values
    (1, 'MTP', 2, 'MO-1002', 'WH1', 'LINE1', 'posted'),
    (2, 'MT', 3, 'PTO-03-0002', 'WH1', 'LINE1', 'posted'),
    (3, 'MTP', 3, 'MO-1002', 'WH1', 'LINE1', 'approved'),
    (4, 'MTP', 3, 'MO-1002', 'WH1', 'LINE1', 'open'),
    (5, 'MTP', 3, 'MO-1002', 'WH1', 'LINE1', 'void'),
    (6, 'MTP', 3, 'MO-1004', 'WHLOT', 'CELL1', 'posted'),
    (7, 'MTP', 3, 'MO-1002', 'WHNEG', 'LINE1', 'approved'),
    (8, 'MTS', 3, 'MO-1002', 'WH1', 'LINE1', 'signed once'),
    (9, 'ISS', 3, 'MO-1002', 'LINE1', '', 'open'),
    (10, 'ISS', 3, 'MO-1002', 'LINE1', '', 'void'),
    (11, 'MR', 3, 'PRO-03-0002', 'LINE1', 'WH1', 'posted'),
    (12, 'MRP', 3, 'MO-1002', 'LINE1', 'WH1', 'approved'),
    (13, 'MRP', 3, 'MO-1004', 'CELL1', 'WHLOT', 'open'),
    (14, 'MRP', 3, 'MO-1002', 'LINE1', 'WH1', 'void'),
    (15, 'TT', 3, 'TTO-03-0002', 'TOOLCRIB', 'CELL1', 'approved'),
    (16, 'TTP', 3, 'MO-1004', 'TOOLCRIB', 'CELL1', 'approved'),
    (17, 'TTP', 3, 'MO-1004', 'TOOLCRIB', 'CELL1', 'open'),
    (18, 'TTP', 3, 'MO-1004', 'TOOLCRIB', 'CELL1', 'void'),
    (19, 'TR', 3, 'TRO-03-0002', 'CELL1', 'TOOLCRIB', 'approved'),
    (20, 'TRP', 3, 'MO-1004', 'CELL1', 'TOOLCRIB', 'approved'),
    (21, 'TRP', 3, 'MO-1004', 'CELL1', 'TOOLCRIB', 'open')
) m (Nr, TrType, PeriodID, Against, Source, Target, State);

-- A line against an order finds its order line by the item.
create temporary table MovementLine as
select * from (values
    (1, 1, 'WASHER', 100, 10, ''),
    (2, 1, 'BOLT', 120, 0, ''), (2, 3, 'NUT', 60, 0, ''),
    (3, 1, 'BOLT', 60, 10, ''), (3, 3, 'STEEL', 40, 20, ''),
    (4, 1, 'NUT', 24, 10, ''), (4, 3, 'WASHER', 50, 10, ''),
    (5, 1, 'STEEL', 10, 20, ''),
    (6, 1, 'RESIN', 0, 10, ''),
    (7, 1, 'STEEL', 30, 20, ''),
    (8, 1, 'RIVET', 100, 20, ''),
    (9, 1, 'BOLT', 64, 10, ''), (9, 3, 'STEEL', 20, 20, ''),
    (10, 1, 'BOLT', 8, 10, ''),
    (11, 1, 'BOLT', 6, 0, ''),
    (12, 1, 'BOLT', 10, 10, ''),
    (13, 1, 'RESIN', 0, 10, ''),
    (14, 1, 'BOLT', 4, 10, ''),
    (15, 1, 'DRILL', 1, 0, '004'), (15, 3, 'SAW', 1, 0, '004'),
    (16, 1, 'DIE', 1, 10, '001'), (16, 3, 'GAUGE', 1, 10, '001'), (16, 5, 'DIE', 1, 10, '002'),
    (17, 1, 'GAUGE', 1, 10, '002'),
    (18, 1, 'GAUGE', 1, 10, '003'),
    (19, 1, 'DRILL', 1, 0, '004'),
    (20, 1, 'GAUGE', 1, 10, '001'),
    (21, 1, 'DIE', 1, 10, '002')
) l (Nr, LineNo, ItemID, Qty, OperNo, ToolNo);

create temporary table MovementLot as
select * from (values (6, 1, 'R-1', 15), (6, 1, 'R-2', 5), (13, 1, 'R-1', 2)) t (Nr, LineNo, LotID, Qty);

do $$
declare
    m record;
    h DBA.INTransHdr;
begin
    for m in select * from Movement order by Nr loop
        insert into DBA.INTransHdr (SiteID, EntityID, PeriodID, XRPeriod, TrType, TrNo, TrDate, TrTime, DueDate1,
                                    DueDate2, TransCode, Mf, MfRet, LocationID, LocationID2, InvoiceNo, OrderNo,
                                    ProjectID, TrManualRef, TrManualRef2, TaxInvoiceNo, CurrencyID, Created_by)
        select 'PLANT1', 'MFG', m.PeriodID, m.PeriodID, m.TrType, DBA.INGetNewTrNo(m.TrType, m.PeriodID),
               dated, time '08:00' + m.Nr * interval '20 minutes', dated, dated, t.TransCode,
               case when t.UseMF >= 4 then 2 else 1 end, (t.UseMF in (3, 5))::integer, m.Source, m.Target,
               coalesce(o.TrNo, ''), mo.TrNo, coalesce(case t.UseProject when 1 then mo.ProjectID end, ''),
               coalesce(o.TrManualRef, 'Slip ' || 700 + m.Nr), coalesce(mo.TrManualRef, ''),
               coalesce(mo.TrManualRef2, ''), 'USD', 'clerk'
        from DBA.QZTrType t
        join DBA.QZPeriod p on p.PeriodID = m.PeriodID
        left join DBA.PSTransHdr o on o.TrNo = m.Against
        left join DBA.MF_OrderHdr mo on mo.TrNo = m.Against
        cross join greatest(p.PeriodStart + 20 + m.Nr / 3, o.TrDate) dated
        where t.TrType = m.TrType
        returning * into h;

        insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, Description, QT, UnitID, Qty, Qty2, String1,
                                    OrderLineNo, InvDiscAmt, UsePlanItem, Numeric1, Minus_, Changed_by)
        select h.SiteID, h.Sys, l.LineNo, l.ItemID, i.Description, l.Qty, i.Inventory_Unit, l.Qty,
               DBA.Unit_Conv(i.UnitSetID, i.Inventory_Unit, i.Unit2, l.Qty), l.ToolNo,
               coalesce(asked.LineNo, l.OperNo), plan, (plan <> 0 and h.MfRet = 0)::integer,
               case when tool.PKSys is not null then operation.Sys2 else 0 end,
               (h.LocationID = 'WHNEG')::integer, 'clerk'
        from MovementLine l
        join DBA.INItem i on i.ItemID = l.ItemID
        left join DBA.PSTransHdr o on o.TrNo = h.InvoiceNo
        left join DBA.PSTransDtl asked on (asked.SiteID, asked.Sys, asked.ItemID) = (o.SiteID, o.Sys, l.ItemID)
        left join DBA.MF_OrderHdr mo on mo.TrNo = h.OrderNo
        left join DBA.MF_OrderDtl operation
          on (operation.SiteID, operation.Sys, operation.OperNo) = (mo.SiteID, mo.Sys, l.OperNo)
        left join DBA.MF_OrderDtlMat material on (material.Sys2, material.ItemID) = (operation.Sys2, l.ItemID)
        left join DBA.MF_OrderDtlTools tool
          on (tool.Sys2, tool.ToolID, tool.ToolNo) = (operation.Sys2, l.ItemID, l.ToolNo) and h.MfRet = 0
        cross join coalesce(asked.PlanLinkKey, material.PKSys, tool.PKSys, 0) plan
        where l.Nr = m.Nr;

        insert into DBA.INTransLot (SiteID, Sys, LineNo, LotID, QT)
        select h.SiteID, h.Sys, LineNo, LotID, Qty from MovementLot where Nr = m.Nr;

        select * into h from DBA.INTransHdr where (SiteID, Sys) = (h.SiteID, h.Sys);
        if h.TransCode = 20 then
            call DBA.INCreate_INTransHdr_Approval(h.SiteID, h.Sys, h.TrType, h.NetAmt);
        end if;
        update DBA.INTransHdrApproval set Approved = 1, ApprovedDate = h.TrDate
        where (SiteID, Sys) = (h.SiteID, h.Sys) and ApproverNo = 1 and m.State not in ('open', 'void');

        if m.State = 'posted' then
            call DBA.IN_Post(h.SiteID, h.Sys);
        elsif m.State = 'void' then
            call DBA.IN_Void(h.SiteID, h.Sys, 'clerk');
        end if;
    end loop;
end $$;

drop table Movement, MovementLine, MovementLot;

update DBA.INTransHdr set Printed = 1 where TrNo in ('MT-03-0001', 'MR-03-0001', 'TT-03-0001', 'TR-03-0001');

-- What the module that issues stock would have noted on the plan.
update DBA.MF_OrderDtlMat material
set Qty_Act = d.Qty
from DBA.INTransDtl d
join DBA.INTransHdr h using (SiteID, Sys)
where h.TransCode = 6 and h.Void_ = 0 and d.InvDiscAmt = material.PKSys;
