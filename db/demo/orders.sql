-- Orders of all four kinds, made the way the windows make them.

-- A line reads "BOLT 24 EA", followed for a planned material by its production order.
create procedure pg_temp.AddOrder(type_code text, kind text, from_location text, to_location text, reference text,
                                  lines text[], signed_by text[] default '{}', period integer default 3)
language plpgsql as $$
declare
    header DBA.PSTransHdr;
begin
    insert into DBA.PSTransHdr (SiteID, EntityID, PeriodID, XRPeriod, TrType, TrNo, TrManualRef, TrDate, TrTime,
                                Expected_Dlv, Expected_Arv, PS_, InvDiscChanged, IntransitLocID, DestinationLocID,
                                CurrencyID, Created_by)
    select 'PLANT1', 'MFG', period, period, type_code, DBA.INGetNewTrNo(type_code, period), reference, day, '08:30',
           day, day, case when kind like '%return' then 'S' else 'P' end, (kind like 'tool%')::integer,
           from_location, to_location, 'USD', 'clerk'
    from DBA.QZPeriod
    cross join lateral (select PeriodStart + 10 + count(*)::integer / 3 as day from DBA.PSTransHdr) earlier
    where PeriodID = period
    returning * into header;

    insert into DBA.PSTransDtl (SiteID, Sys, LineNo, PeriodID, LocationID, ItemID, Description, QT, UnitID, Qty, Qty2,
                                OrderNo, OrderLineNo, PlanLinkKey, Changed_by)
    select header.SiteID, header.Sys, line.No, period, to_location, i.ItemID, i.Description, word[2]::numeric, word[3],
           DBA.Unit_Conv(i.UnitSetID, word[3], i.Inventory_Unit, word[2]::numeric),
           DBA.Unit_Conv(i.UnitSetID, word[3], i.Unit2, word[2]::numeric),
           word[4], coalesce(p.OperNo, 0), coalesce(p.PKSys, 0), 'clerk'
    from unnest(lines) with ordinality as line (Words, No)
    cross join string_to_array(line.Words, ' ') word
    join DBA.INItem i on i.ItemID = word[1]
    left join DBA.vMFO2PTO_Outstanding p on p.TrNo = word[4] and p.ItemID = i.ItemID;

    select * into header from DBA.PSTransHdr where (SiteID, Sys) = (header.SiteID, header.Sys);
    call DBA.PSCreate_PSTransHdr_Approval(header.SiteID, header.Sys, type_code, header.NetAmt);
    update DBA.PSTransHdrApproval set Approved = 1, ApprovedDate = header.TrDate
    where (SiteID, Sys) = (header.SiteID, header.Sys) and ApproverID = any (signed_by);
end $$;

call pg_temp.AddOrder('PTO', 'transfer', 'WH1', 'LINE1', 'Line stock', '{BOLT 24 EA, NUT 2 BOX}', '{clerk}');
call pg_temp.AddOrder('PTO', 'transfer', 'WH1', 'LINE1', 'Cabinets, first half',
                      '{BOLT 120 EA MO-1002, NUT 120 EA MO-1002}', '{clerk}');
call pg_temp.AddOrder('PRO', 'return', 'LINE1', 'WH1', 'End of week', '{BOLT 10 EA}', '{clerk}');
call pg_temp.AddOrder('PRO', 'return', 'LINE1', 'WH1', 'Too many bolts', '{BOLT 12 EA}', '{clerk}');
call pg_temp.AddOrder('TTO', 'tool transfer', 'TOOLCRIB', 'CELL1', 'Bench frames', '{DRILL 2 EA, SAW 1 EA}', '{clerk}');
call pg_temp.AddOrder('TTO', 'tool transfer', 'TOOLCRIB', 'CELL1', 'Trial cut', '{DRILL 1 EA, SAW 1 EA}', '{clerk}');
call pg_temp.AddOrder('TRO', 'tool return', 'CELL1', 'TOOLCRIB', 'Pressing done', '{DIE 1 EA}', '{clerk}');
call pg_temp.AddOrder('TRO', 'tool return', 'CELL1', 'TOOLCRIB', 'Trial cut done', '{DRILL 1 EA}', '{clerk}');

call pg_temp.AddOrder('PTO', 'transfer', 'WH1', 'LINE1', 'Door hardware', '{BOLT 48 EA, WASHER 4 BOX}');
call pg_temp.AddOrder('PRO', 'return', 'LINE1', 'WH1', 'Spare nuts', '{NUT 6 EA}');
call pg_temp.AddOrder('TTO', 'tool transfer', 'TOOLCRIB', 'CELL2', 'Thread check', '{GAUGE 1 EA}');
call pg_temp.AddOrder('TRO', 'tool return', 'CELL1', 'TOOLCRIB', 'Gauge to calibrate', '{GAUGE 1 EA}');

call pg_temp.AddOrder('PTO', 'transfer', 'WH2', 'LINE2', 'Entered twice', '{STEEL 25 KG}');
call pg_temp.AddOrder('PRO', 'return', 'LINE2', 'WH2', 'Entered twice', '{STEEL 5 KG}');
call pg_temp.AddOrder('TTO', 'tool transfer', 'TOOLCRIB', 'CELL2', 'Entered twice', '{SAW 1 EA}');
call pg_temp.AddOrder('TRO', 'tool return', 'CELL2', 'TOOLCRIB', 'Entered twice', '{SAW 1 EA}');
update DBA.PSTransHdr set Void_ = 1 where TrManualRef = 'Entered twice';

call pg_temp.AddOrder('PTO', 'transfer', 'WH1', 'LINE1', 'Extra sheet', '{STEEL 100 KG MO-1002}');
call pg_temp.AddOrder('PTO', 'transfer', 'WHLOT', 'CELL1', 'Finishing', '{PAINT 2 CAN, RESIN 5 KG}', '{clerk}');
call pg_temp.AddOrder('PTO', 'transfer', 'WH1', 'LINE2', 'Wiring', '{CABLE 1 ROLL, GASKET 8 EA}', '{clerk}');
call pg_temp.AddOrder('PTOS', 'transfer', 'WH1', 'LINE1', 'Hinge pins', '{BOLT-SS 36 EA}');
call pg_temp.AddOrder('PTOG', 'transfer', 'WH1', 'LINE2', 'Welding', '{WIRE 15 KG}');
call pg_temp.AddOrder('PTOP', 'transfer', 'WH1', 'LINE2', 'Back panels', '{RIVET 1 CTN}', '{approver1}');
call pg_temp.AddOrder('PTOA', 'transfer', 'WH1', 'LINE2', 'Bench lifts', '{MOTOR 3 EA}');
call pg_temp.AddOrder('PTO', 'transfer', 'WH1', 'LINE1', 'Year before last', '{NUT 12 EA}', period => 1);
call pg_temp.AddOrder('PTO', 'transfer', 'WH1', 'LINE1', 'Last year', '{BOLT 12 EA}', period => 2);

drop procedure pg_temp.AddOrder;

update DBA.PSTransHdr set Printed = 1 where TrNo like '%-03-0002';

update DBA.PSTransDtl l set WO_ = 1
from DBA.PSTransHdr h
where (h.SiteID, h.Sys) = (l.SiteID, l.Sys) and h.TrNo = 'PTO-03-0007' and l.ItemID = 'GASKET';

insert into DBA.QZAdditionalRemarks (SiteID, Sys, App, Number, Remarks)
select SiteID, Sys, 'PS', 1, 'Deliver before the morning break.' from DBA.PSTransHdr where TrNo = 'PTO-03-0002';

insert into DBA.QZAdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks)
select SiteID, Sys, 1, 'PS', 1, 'Take the opened carton first.' from DBA.PSTransHdr where TrNo = 'PTO-03-0002';

insert into DBA.PSDtlSchedule (SiteID, Sys, LineNo, Expected_Arv, QT)
select SiteID, Sys, 1, TrDate + 2, 100 from DBA.PSTransHdr where TrNo = 'PTO-03-0005';
