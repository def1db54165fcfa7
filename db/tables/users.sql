-- A user is a database role of the same name, so no password is kept here.
create table if not exists DBA.QZUser (
    LoginID          varchar(12) primary key check (LoginID = lower(LoginID) and LoginID <> ''),
    UserName         varchar(50) not null default '',
    UserGroup        varchar(20) not null default '', -- members of "CHANGENO" may renumber documents
    AccessLevel      smallint not null default 1,     -- 3: supervisor
    SiteID           varchar(10) not null references DBA.QZSite,
    EntityID         varchar(10) not null references DBA.QZEntity,
    SiteID1          varchar(10) not null default '', -- the sites and entities that the user sees, ends included
    SiteID2          varchar(10) not null default '',
    Entity1          varchar(10) not null default '',
    Entity2          varchar(10) not null default '',
    INTrType         varchar(5) not null default '',  -- the type that a new document starts with
    ImmediateApprove smallint not null default 0,
    DefaultProjectID varchar(10) not null default ''
);

-- The names of a window's rights, separated by "|". The n-th name is bit n - 1 of a mask.
create table if not exists DBA.WindowRights (
    ProcedureName varchar(40) primary key,
    AccessKeyList text not null
);

-- Each name of a window's rights on a row of its own, with its bit, kept from DBA.WindowRights by a trigger, so that
-- a right is asked by its key. Name is the name in lower case, as rights are asked.
create table if not exists DBA.RightNames (
    ProcedureName varchar(40) not null references DBA.WindowRights on delete cascade,
    RightName     text not null,
    Name          text not null,
    Mask          bigint not null,
    primary key (ProcedureName, Mask)
);
create index if not exists RightNames_Name on DBA.RightNames (ProcedureName, Name);

create table if not exists DBA.UserRights (
    LoginID       varchar(12) not null references DBA.QZUser on delete cascade,
    ProcedureName varchar(40) not null,
    Mask          bigint not null default 0,
    primary key (LoginID, ProcedureName)
);

-- What a writer may do besides reading, as the parts of a grant: "insert (SiteID, Sys), delete" on "table"
-- "DBA.INTransLot". grants.sql fills it anew on every installation.
create table if not exists DBA.WriterPrivileges (
    Kind       text not null, -- "table" or "routine"
    Name       text not null,
    Privileges text not null,
    primary key (Kind, Name)
);
