-- Production requests belong to production planning. An order names one in its "Other Ref.".

create table if not exists DBA.MF_PRTransHdr (
    TrNo        varchar(15) primary key check (TrNo <> ''),
    SiteID      varchar(10) not null default '',
    EntityID    varchar(10) not null default '',
    TrDate      date,
    TrManualRef varchar(25) not null default '',
    ItemID      varchar(30) not null default '',
    Qty         numeric(19,4) not null default 0,
    Approved    smallint not null default 0,
    Void_       smallint not null default 0
);

create table if not exists DBA.MF_PRTransMat (
    TrNo   varchar(15) not null references DBA.MF_PRTransHdr on delete cascade,
    ItemID varchar(30) not null references DBA.INItem,
    Qty    numeric(19,4) not null default 0, -- in the inventory unit
    primary key (TrNo, ItemID)
);
