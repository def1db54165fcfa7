create table if not exists DBA.INUnitSet (
    UnitSetID   varchar(5) primary key,
    Description varchar(50) not null default ''
);

-- Factor is the unit's size in whatever measure the set's units share: each 1, box 12.
create table if not exists DBA.INUnitSetDtl (
    UnitSetID varchar(5) not null references DBA.INUnitSet on delete cascade,
    No_       smallint not null,
    UnitID    varchar(5) not null check (UnitID <> ''),
    Factor    numeric(19,8) not null default 1 check (Factor > 0),
    primary key (UnitSetID, No_),
    unique (UnitSetID, UnitID)
);

create table if not exists DBA.INItem (
    ItemID            varchar(30) primary key check (ItemID <> ''),
    Description       varchar(250) not null default '',
    ItemType          smallint not null default 1,     -- 3 trailer, 4 tool
    UnitSetID         varchar(5) not null default '',
    Inventory_Unit    varchar(5) not null default '',
    Unit2             varchar(5) not null default '',  -- secondary unit
    PriceBySecondUnit smallint not null default 0,
    LotKind           smallint not null default 0,     -- 1 kept in lots, 2 by serial number
    VolumeItem        smallint not null default 0,     -- 1: quantity is pieces x length x width x height
    PieceUnit         varchar(5) not null default '',
    Blocked           smallint not null default 0,
    StdCost           numeric(19,4) not null default 0 -- of one inventory unit, in the local currency
);

create index if not exists INItem_ByDescription on DBA.INItem (Description, ItemID);
create index if not exists INItem_ByType on DBA.INItem (ItemType, ItemID);
create index if not exists INItem_InLots on DBA.INItem (ItemID) where LotKind in (1, 2);

-- At an Equivalence of 50 (percent) it takes two of the substitute to replace one of the item.
create table if not exists DBA.INSubstitute (
    ItemID       varchar(30) not null references DBA.INItem on delete cascade,
    SubstituteID varchar(30) not null references DBA.INItem on delete cascade,
    Role_        varchar(1) not null default '',
    Equivalence  smallint not null default 100,
    primary key (ItemID, SubstituteID)
);

-- Four classifications of what a production order makes.
create table if not exists DBA.INBaseComp1 (
    ItemID      varchar(30) primary key,
    Description varchar(250) not null default ''
);

create table if not exists DBA.INBaseComp2 (like DBA.INBaseComp1 including all);
create table if not exists DBA.INBaseComp3 (like DBA.INBaseComp1 including all);
create table if not exists DBA.INBaseComp4 (like DBA.INBaseComp1 including all);
