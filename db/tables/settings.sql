-- The company's set-up, in a single row: its currencies, and the labels of the extra fields.
-- A lookup flag of 1 makes its field required, and a code of its value list.
create table if not exists DBA.QZSetup (
    ID            integer primary key default 1 check (ID = 1),
    Ccy1          varchar(3) not null default '', -- local currency
    Ccy2          varchar(3) not null default '', -- foreign currency
    UseEntityType smallint not null default 0,    -- 1: a document takes the entity of its type
    Hdr1Name      varchar(25) not null default '',
    Hdr2Name      varchar(25) not null default '',
    Hdr3Name      varchar(25) not null default '',
    Hdr4Name      varchar(25) not null default '',
    Hdr5Name      varchar(25) not null default '', -- Numeric1
    HdrDate1      varchar(25) not null default '',
    lookup1       smallint not null default 0,
    lookup2       smallint not null default 0,
    lookup3       smallint not null default 0,
    lookup4       smallint not null default 0,
    Dtl1Name      varchar(25) not null default '', -- String1
    Dtl2Name      varchar(25) not null default '', -- Numeric1
    Dtl3Name      varchar(25) not null default '', -- String2
    Dtl4Name      varchar(25) not null default '', -- String3
    Dtl5Name      varchar(25) not null default '', -- String4
    DtlLookup1    smallint not null default 0,
    DtlLookup3    smallint not null default 0,
    DtlLookup4    smallint not null default 0,
    DtlLookup5    smallint not null default 0
);

insert into DBA.QZSetup default values on conflict do nothing;

-- Single settings by key. The scope "G", "G" is the whole company.
create table if not exists DBA.QZConfig (
    ConfigKey   varchar(50) not null,
    Scope1      varchar(20) not null default 'G',
    Scope2      varchar(20) not null default 'G',
    ConfigValue varchar(500) not null default '',
    primary key (ConfigKey, Scope1, Scope2)
);
