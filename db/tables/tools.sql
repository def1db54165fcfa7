-- In stock a tool is the item of the same ID, and its unit the lot whose ID is the ToolNo.

create table if not exists DBA.MF_Tool (
    ToolID      varchar(30) primary key,
    Description varchar(40) not null default ''
);

create table if not exists DBA.MF_ToolDtl (
    ToolID    varchar(30) not null references DBA.MF_Tool on delete cascade,
    ToolNo    varchar(30) not null,
    Life      numeric(19,4) not null default 0,
    Remain    numeric(19,4) not null default 0,
    MaxRefurb integer not null default 0,
    RefurbNo  integer not null default 0,
    primary key (ToolID, ToolNo)
);

create index if not exists MF_ToolDtl_ByNumber on DBA.MF_ToolDtl (ToolNo);

create table if not exists DBA.MF_ToolKit (
    ToolKitID   varchar(30) primary key check (ToolKitID <> ''),
    Description varchar(100) not null default ''
);

create table if not exists DBA.MF_ToolKitDtl (
    ToolKitID varchar(30) not null references DBA.MF_ToolKit on delete cascade,
    ToolID    varchar(30) not null references DBA.INItem,
    Qty       integer not null default 1 check (Qty > 0),
    primary key (ToolKitID, ToolID)
);
