create table if not exists DBA.INWarehouse (
    WarehouseID   varchar(10) primary key,
    Description   varchar(50) not null default '',
    SiteID        varchar(10) not null default '',
    EntityID      varchar(10) not null default '',
    UnitPriceFlag smallint not null default 0 -- 1: movements into it show unit prices
);

create table if not exists DBA.INLocation (
    LocationID   varchar(10) primary key check (LocationID <> ''),
    Description  varchar(50) not null default '',
    WarehouseID  varchar(10) not null default '',
    LocationType smallint not null default 1, -- 1 warehouse, 3 production
    QA_          smallint not null default 0, -- 1: its stock awaits inspection
    Blocked      smallint not null default 0,
    LotTracked   smallint not null default 0,
    AllowMinus   smallint not null default 0,
    Building     varchar(10) not null default '',
    Hall         varchar(10) not null default '',
    Aisle        varchar(10) not null default '',
    Column_ID    varchar(10) not null default '',
    Row_ID       varchar(10) not null default '',
    Bin_ID       varchar(10) not null default '',
    CapacityM3   numeric(19,4) not null default 0
);
