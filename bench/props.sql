-- What a measurement needs before the clock starts. These go through the triggers like any other document.

-- So many different materials, as far as the company has them, from anywhere but among the busy ones.
create or replace function Bench.SomeMaterials(how_many integer) returns table (Nr integer, ItemID text)
language sql as $$
    select Nr, Bench.Material(100 + (first + Nr::bigint * 7919) % (Materials - 100))
    from (select Materials, (random() * Materials)::integer as first from Bench.Size offset 0) size,
         generate_series(1, how_many) Nr
$$;

-- A transfer order that awaits the clerk's approval.
create or replace function Bench.NewOrder(lines integer) returns text language plpgsql as $$
declare
    h DBA.PSTransHdr;
    wanted DBA.WantedItem[] := array(select (ItemID, 5, null, null, null)::DBA.WantedItem from Bench.SomeMaterials(lines));
begin
    insert into DBA.PSTransHdr (SiteID, EntityID, PeriodID, XRPeriod, TrType, TrNo, TrTime, CurrencyID,
                                IntransitLocID, DestinationLocID)
    values ('PLANT1', 'MFG', 3, 3, 'PTO', DBA.INGetNewTrNo('PTO', 3), localtime(0), 'USD', 'WH1', 'LINE1')
    returning * into h;
    call DBA.AppendOrderLines(h.SiteID, h.Sys, '', wanted);
    call DBA.PSCreate_PSTransHdr_Approval(h.SiteID, h.Sys, h.TrType, 0);
    return h.TrNo;
end $$;

create or replace function Bench.NewApprovedOrder(lines integer) returns text language plpgsql as $$
declare
    number text := Bench.NewOrder(lines);
begin
    update DBA.PSTransHdrApproval set Approved = 1
    where (SiteID, Sys) = (select SiteID, Sys from DBA.PSTransHdr where TrNo = number);
    return number;
end $$;

-- A transfer to a production order, or a return from it, that awaits the clerk's approval.
create or replace function Bench.NewMovement(type_code text, source text, target text, items text[]) returns text
language plpgsql as $$
declare
    h DBA.INTransHdr;
begin
    insert into DBA.INTransHdr (SiteID, EntityID, PeriodID, XRPeriod, TrType, TrNo, TrTime, CurrencyID,
                                LocationID, LocationID2, OrderNo, MfRet)
    values ('PLANT1', 'MFG', 3, 3, type_code, DBA.INGetNewTrNo(type_code, 3), localtime(0), 'USD',
            source, target, 'MO-1002', (type_code = 'MRP')::integer)
    returning * into h;
    insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT, UnitID, Qty, OrderLineNo)
    select h.SiteID, h.Sys, 2 * Nr - 1, ItemID, 5, 'EA', 5, 10 from unnest(items) with ordinality line (ItemID, Nr);
    call DBA.INCreate_INTransHdr_Approval(h.SiteID, h.Sys, h.TrType, 0);
    return h.TrNo;
end $$;

create or replace function Bench.NewTransfer(lines integer) returns text language sql as $$
    select Bench.NewMovement('MTP', 'WH1', 'LINE1', array(select ItemID from Bench.SomeMaterials(lines)))
$$;

-- Its goods are brought to the floor first, and with them some of the busy item.
create or replace function Bench.NewReturn(lines integer) returns text language plpgsql as $$
declare
    items text[] := array(select ItemID from Bench.SomeMaterials(lines));
begin
    perform Bench.NewMovement('MTP', 'WH1', 'LINE1', items || Bench.Material(7));
    return Bench.NewMovement('MRP', 'LINE1', 'WH1', items);
end $$;

-- Rework orders of today with ten planned materials each, in place of those of the last call.
create or replace procedure Bench.PlanMaterials(how_many integer) language sql as $$
    update DBA.MF_OrderHdr set Status = 5 where TrType = 'RW' and Status between 3 and 4;

    with orders as (
        insert into DBA.MF_OrderHdr (SiteID, PeriodID, EntityID, TrType, Transcode, TrNo, TrDate, LocationID, Status,
                                     Approved)
        select 'PLANT1', 3, 'MFG', 'RW', 2, DBA.DrawNumber('RW', 3), current_date, 'LINE1', 3, 1
        from generate_series(1, how_many / 10)
        returning SiteID, Sys
    ), operations as (
        insert into DBA.MF_OrderDtl (SiteID, Sys, OperNo, WCID) select SiteID, Sys, 10, 'WC-10' from orders
        returning Sys2
    )
    insert into DBA.MF_OrderDtlMat (Sys2, OperNo, ItemID, UnitID, Qty_Est)
    select Sys2, 10, ItemID, 'EA', 5
    from (select Sys2, row_number() over () as Place from operations) operation
    join Bench.SomeMaterials(how_many) on (Nr + 9) / 10 = Place;
$$;

-- The yardstick for copying: the lines' table with its indexes, but without its triggers.
drop table if exists Bench.BareLines;
create table Bench.BareLines (like DBA.INTransDtl including all);
