-- Whoever changes stock locks the document first and then its items, all at once and in order. An item's lock
-- covers its balances at every location and in every lot, and the order lines that ask for it.
create or replace procedure DBA.LockItems(items text[])
language plpgsql as $$
begin
    call DBA.RequireReadCommitted();
    perform from DBA.INItem where ItemID = any (items) order by ItemID for no key update;
end $$;

-- The moves that take a quantity from one location to another. An empty location lies outside the stock.
create or replace function DBA.MovesBetween(
    item text, lot text, source text, target text, period integer, quantity numeric)
returns setof DBA.StockMove
language sql immutable as $$
    select item, lot, side.LocationID, period, side.InQty, side.OutQty
    from (values (source, 0, quantity), (target, quantity, 0)) side (LocationID, InQty, OutQty)
    where side.LocationID <> '' and quantity <> 0
$$;

create or replace function DBA.NetMoves(moves DBA.StockMove[]) returns DBA.StockMove[]
language sql immutable as $$
    select array(
        select row(ItemID, LotID, LocationID, PeriodID, sum(InQty), sum(OutQty))::DBA.StockMove
        from unnest(moves)
        group by ItemID, LotID, LocationID, PeriodID
        having sum(InQty) <> 0 or sum(OutQty) <> 0)
$$;

-- A later period may already have used what an earlier one gives up, so every period from the move's on is tested.
-- No location may owe a tool unit: it would be in two other places.
create or replace procedure DBA.RefuseShortage(moves DBA.StockMove[])
language plpgsql as $$
declare
    short record;
begin
    select b.ItemID, b.LotID, b.LocationID, b.EndQty, i.ItemType, i.Inventory_Unit into short
    from unnest(moves) m
    join DBA.INStockBalance b
      on (b.ItemID, b.LotID, b.LocationID) = (m.ItemID, m.LotID, m.LocationID) and b.PeriodID >= m.PeriodID
    join DBA.INItem i on i.ItemID = b.ItemID
    left join DBA.INLocation l on l.LocationID = b.LocationID
    where m.InQty < m.OutQty and b.EndQty < 0
      and (l.AllowMinus is distinct from 1 or (i.ItemType = 4 and b.LotID <> ''))
    order by b.ItemID, b.LotID desc, b.EndQty
    limit 1;

    if found then
        raise exception 'Not enough stock of % at %: % % short.',
            concat_ws(case short.ItemType when 4 then ', tool no ' else ', lot ' end,
                      short.ItemID, nullif(short.LotID, '')),
            short.LocationID, trim_scale(-short.EndQty), short.Inventory_Unit
            using errcode = 'QR001'; -- the line forms warn of it, as of the stock that they see
    end if;
end $$;

create or replace procedure DBA.RefuseSplitTools(moves DBA.StockMove[])
language plpgsql as $$
declare
    split record;
begin
    select m.ItemID, m.LotID into split
    from unnest(moves) m
    join DBA.INItem i on i.ItemID = m.ItemID and i.ItemType = 4
    where m.LotID <> '' and m.InQty > m.OutQty
      and exists (
          select from DBA.INStockBalance b
          where (b.ItemID, b.LotID) = (m.ItemID, m.LotID) and b.LocationID <> m.LocationID
          group by b.LocationID
          having sum(b.InQty - b.OutQty) > 0)
      and (select sum(b.InQty - b.OutQty) from DBA.INStockBalance b
           where (b.ItemID, b.LotID, b.LocationID) = (m.ItemID, m.LotID, m.LocationID)) > 0
    limit 1;

    if found then
        raise exception 'Tool %, tool no % cannot be in two places at once.', split.ItemID, split.LotID;
    end if;
end $$;

-- The one writer of balances. It reads by key only: a scan, chosen while the table is small, would be repeated for
-- each row of the very statement that makes it large.
create or replace procedure DBA.BookStock(moves DBA.StockMove[])
language plpgsql set enable_seqscan = off set jit = off as $$
declare
    items constant text[] := array(select distinct ItemID from unnest(moves));
    net constant DBA.StockMove[] := DBA.NetMoves(moves);
begin
    call DBA.LockItems(items);

    insert into DBA.INStockBalance as b (ItemID, LotID, LocationID, PeriodID, BeginQty, InQty, OutQty)
    select m.ItemID, m.LotID, m.LocationID, m.PeriodID,
           coalesce((select earlier.EndQty from DBA.INStockBalance earlier
                     where (earlier.ItemID, earlier.LotID, earlier.LocationID) = (m.ItemID, m.LotID, m.LocationID)
                       and earlier.PeriodID < m.PeriodID
                     order by earlier.PeriodID desc limit 1), 0),
           m.InQty, m.OutQty
    from unnest(net) m
    on conflict (ItemID, LotID, LocationID, PeriodID)
    do update set InQty = b.InQty + excluded.InQty, OutQty = b.OutQty + excluded.OutQty;

    update DBA.INStockBalance b
    set BeginQty = b.BeginQty + carried.Qty
    from (
        select later.ItemID, later.LotID, later.LocationID, later.PeriodID, sum(m.InQty - m.OutQty) as Qty
        from unnest(net) m
        join DBA.INStockBalance later
          on (later.ItemID, later.LotID, later.LocationID) = (m.ItemID, m.LotID, m.LocationID)
         and later.PeriodID > m.PeriodID
        group by later.ItemID, later.LotID, later.LocationID, later.PeriodID
    ) carried
    where (b.ItemID, b.LotID, b.LocationID, b.PeriodID)
        = (carried.ItemID, carried.LotID, carried.LocationID, carried.PeriodID);

    call DBA.RefuseShortage(net);
    if exists (select from unnest(net) where LotID <> '') then
        call DBA.RefuseSplitTools(net);
    end if;
end $$;
