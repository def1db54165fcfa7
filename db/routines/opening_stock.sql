create or replace function DBA.OpeningMoves(opening DBA.INOpeningStock, sign integer) returns setof DBA.StockMove
language sql immutable as $$
    select opening.ItemID::text, lot, opening.LocationID::text, opening.PeriodID, sign * opening.Qty, 0::numeric
    from (select '' union select opening.LotID::text) lots (lot)
$$;

create or replace function DBA.BookOpeningStock() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    moves DBA.StockMove[] := '{}';
begin
    if tg_op <> 'INSERT' then
        moves := array(select m from old_rows r, DBA.OpeningMoves(r, -1) m);
    end if;
    if tg_op <> 'DELETE' then
        moves := moves || array(select m from new_rows r, DBA.OpeningMoves(r, 1) m);
    end if;
    call DBA.BookStock(moves);
    return null;
end $$;

create or replace trigger BookInserted after insert on DBA.INOpeningStock
referencing new table as new_rows execute function DBA.BookOpeningStock();

create or replace trigger BookUpdated after update on DBA.INOpeningStock
referencing old table as old_rows new table as new_rows execute function DBA.BookOpeningStock();

create or replace trigger BookDeleted after delete on DBA.INOpeningStock
referencing old table as old_rows execute function DBA.BookOpeningStock();
