-- Types of orders (TransCode 50) and of stock movements (TransCode 20). A type's code begins its documents' numbers.
create table if not exists DBA.QZTrType (
    TrType           varchar(5) primary key check (TrType <> '' and TrType not like ':%'),
    Description      varchar(55) not null default '',
    TransCode        smallint not null default 0,
    UseMF            smallint not null default 0, -- 1 orders; 2, 3 material transfers, returns; 4, 5 those of tools
    RO_              smallint not null default 0,
    Numbering        smallint not null default 0, -- 1: numbered by hand
    UseTransferOrder smallint not null default 0, -- 1: a movement fulfils an order, not a production order
    UseProject       smallint not null default 0,
    SiteID           varchar(10) not null default '',
    EntityID         varchar(10) not null default '',
    XRType           varchar(5) not null default '',
    ApprovalSetID    varchar(10) not null default ''
);

create table if not exists DBA.QZTrTypeUsers (
    TrType  varchar(5) not null references DBA.QZTrType on delete cascade,
    LoginID varchar(12) not null references DBA.QZUser on delete cascade,
    primary key (TrType, LoginID)
);

-- Types of production orders (Transcode 1 and 2) and of tool refurbishing (Transcode 6).
create table if not exists DBA.MF_TrType (
    TrType    varchar(5) primary key check (TrType <> '' and TrType not like ':%'),
    TrName    varchar(50) not null default '',
    Transcode smallint not null default 0,
    Numbering smallint not null default 0,
    SiteID    varchar(10) not null default '',
    EntityID  varchar(10) not null default ''
);

create table if not exists DBA.MF_TrTypeUsers (
    TrType  varchar(5) not null references DBA.MF_TrType on delete cascade,
    LoginID varchar(12) not null references DBA.QZUser on delete cascade,
    primary key (TrType, LoginID)
);
