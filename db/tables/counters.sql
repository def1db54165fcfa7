-- The last number drawn under each prefix.
create table if not exists DBA.NumberCounter (
    Prefix varchar(9) primary key,
    LastNo integer not null
);

-- The line numbers last handed out for a document: those above TakenAbove, up to LastLineNo.
create table if not exists DBA.LineCounter (
    Section    varchar(3) not null,
    SiteID     varchar(10) not null,
    Sys        integer not null,
    TakenAbove integer not null,
    LastLineNo integer not null,
    TakenBy    integer not null, -- server process of the connection that asked
    primary key (Section, SiteID, Sys)
);

-- The numbers that documents have been given, each claimed by the transaction that gave it. A claim's row stays locked
-- until that transaction ends, so whoever claims the same number meanwhile waits, and then sees the document.
create table if not exists DBA.NumberClaim (
    Number    text primary key,
    ClaimedAt timestamptz not null default now()
);
