-- Which kind of document offers which extra field. Transcode holds the kind's name, compared without case.

create collation if not exists DBA.IgnoringCase (provider = icu, locale = 'und-u-ks-level2', deterministic = false);

create table if not exists DBA.QZHeaderTransaction (
    ID        varchar(3) not null check (ID in ('HT1', 'HT2', 'HT3', 'HT4', 'NHT', 'DHT')),
    Transcode varchar(50) collate DBA.IgnoringCase not null,
    primary key (ID, Transcode)
);

create table if not exists DBA.QZDetailTransaction (
    ID        varchar(3) not null check (ID in ('DT1', 'DT3', 'DT4', 'DT5', 'NDT')),
    Transcode varchar(50) collate DBA.IgnoringCase not null,
    primary key (ID, Transcode)
);

-- The value lists of String1 to String4, of headers and of lines.

create table if not exists DBA.QZHeader1 (
    Code        varchar(80) primary key,
    Description varchar(255) not null default '',
    Inactive    smallint not null default 0
);

create table if not exists DBA.QZHeader2 (like DBA.QZHeader1 including all);
create table if not exists DBA.QZHeader3 (like DBA.QZHeader1 including all);
create table if not exists DBA.QZHeader4 (like DBA.QZHeader1 including all);
create table if not exists DBA.QZDetail1 (like DBA.QZHeader1 including all);
create table if not exists DBA.QZDetail2 (like DBA.QZHeader1 including all);
create table if not exists DBA.QZDetail3 (like DBA.QZHeader1 including all);
create table if not exists DBA.QZDetail4 (like DBA.QZHeader1 including all);
