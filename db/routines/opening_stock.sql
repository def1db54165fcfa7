create or replace procedure DBA.BookOpeningStock(removed DBA.INOpeningStock[], added DBA.INOpeningStock[])
language plpgsql as $$
declare
    moves constant DBA.StockMove[] := array(
        select m
        from (select -1 as Sign, * from unnest(removed) union all select 1, * from unnest(added)) o,
             lateral (select '' union all select o.LotID::text where o.LotID <> '') lots (lot),
             DBA.MovesBetween(o.ItemID, lot, '', o.LocationID, o.PeriodID, o.Sign * o.Qty) m);
begin
    call DBA.BookStock(moves);
end $$;

create or replace function DBA.OpeningStockInserted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    added constant DBA.INOpeningStock[] := array(select r::DBA.INOpeningStock from new_rows r);
begin
    call DBA.BookOpeningStock('{}', added);
    return null;
end $$;

create or replace trigger BookInserted after insert on DBA.INOpeningStock
referencing new table as new_rows execute function DBA.OpeningStockInserted();

create or replace function DBA.OpeningStockUpdated() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    removed constant DBA.INOpeningStock[] := array(select r::DBA.INOpeningStock from old_rows r);
    added constant DBA.INOpeningStock[] := array(select r::DBA.INOpeningStock from new_rows r);
begin
    call DBA.BookOpeningStock(removed, added);
    return null;
end $$;

create or replace trigger BookUpdated after update on DBA.INOpeningStock
referencing old table as old_rows new table as new_rows execute function DBA.OpeningStockUpdated();

create or replace function DBA.OpeningStockDeleted() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    removed constant DBA.INOpeningStock[] := array(select r::DBA.INOpeningStock from old_rows r);
begin
    call DBA.BookOpeningStock(removed, '{}');
    return null;
end $$;

create or replace trigger BookDeleted after delete on DBA.INOpeningStock
referencing old table as old_rows execute function DBA.OpeningStockDeleted();
