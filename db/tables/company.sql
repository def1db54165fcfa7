-- Where and when documents are booked: sites, entities, periods and projects.

create table if not exists DBA.QZSite (
    SiteID      varchar(10) primary key,
    Description varchar(50) not null default ''
);

create table if not exists DBA.QZEntity (
    EntityID    varchar(10) primary key,
    Description varchar(50) not null default ''
);

-- Periods are numbered consecutively across year ends: the next period is PeriodID + 1.
create table if not exists DBA.QZPeriod (
    PeriodID     integer primary key,
    PeriodStart  date not null,
    PeriodEnd    date not null,
    PeriodStatus smallint not null default 0 check (PeriodStatus between 0 and 2), -- open, restricted, closed
    check (PeriodStart <= PeriodEnd)
);

create table if not exists DBA.QZProjects (
    ProjectID   varchar(10) primary key,
    Description varchar(50) not null default ''
);

create table if not exists DBA.QZDeliveryMtd (
    DlvMtdID    varchar(10) primary key,
    Description varchar(50) not null default ''
);
