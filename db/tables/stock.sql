-- What a location held before its first document. A tool unit is a lot of one.
create table if not exists DBA.INOpeningStock (
    ItemID     varchar(30) not null references DBA.INItem,
    LocationID varchar(10) not null references DBA.INLocation,
    LotID      varchar(30) not null default '',
    PeriodID   integer not null references DBA.QZPeriod,
    Qty        numeric(19,4) not null check (Qty > 0),
    primary key (ItemID, LocationID, LotID, PeriodID)
);

-- One row for each period in which something moved; the views carry it into the quiet periods that follow.
-- The rows with an empty LotID are the item's whole stock, lots included. Only BookStock writes here.
create table if not exists DBA.INStockBalance (
    ItemID     varchar(30) not null references DBA.INItem,
    LotID      varchar(30) not null,
    LocationID varchar(10) not null,
    PeriodID   integer not null,
    BeginQty   numeric(19,4) not null,
    InQty      numeric(19,4) not null,
    OutQty     numeric(19,4) not null,
    EndQty     numeric(19,4) not null generated always as (BeginQty + InQty - OutQty) stored,
    primary key (ItemID, LotID, LocationID, PeriodID)
) with (fillfactor = 80);

create index if not exists INStockBalance_ByLocation on DBA.INStockBalance (LocationID, ItemID, LotID, PeriodID);

-- A change to one balance. Negative quantities take an earlier move back.
do $$
begin
    if to_regtype('DBA.StockMove') is null then
        create type DBA.StockMove as (
            ItemID text, LotID text, LocationID text, PeriodID integer, InQty numeric, OutQty numeric
        );
    end if;
end $$;
