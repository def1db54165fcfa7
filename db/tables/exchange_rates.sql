-- A document takes the rate period of its type's XRType that holds its date.

create table if not exists DBA.QZXRPeriod (
    XRPeriod integer primary key,
    XRType   varchar(5) not null default '',
    Date1    date not null,
    Date2    date not null,
    check (Date1 <= Date2)
);

create index if not exists QZXRPeriod_ByType on DBA.QZXRPeriod (XRType, XRPeriod);

-- One unit of Ccy1 is worth Rate units of Ccy2.
create table if not exists DBA.QZXRate (
    XRPeriod integer not null references DBA.QZXRPeriod on delete cascade,
    Ccy1     varchar(3) not null,
    Ccy2     varchar(3) not null,
    Rate     numeric(19,4) not null default 0,
    primary key (XRPeriod, Ccy1, Ccy2)
);
