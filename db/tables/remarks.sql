-- Numbered free texts of a document and of a line; App is the document's section.
-- There is no foreign key, because a line's remarks may be entered before the line is stored.

create table if not exists DBA.QZAdditionalRemarks (
    SiteID  varchar(10) not null,
    Sys     integer not null,
    App     varchar(3) not null,
    Number  integer not null,
    Remarks varchar(1000) not null default '',
    primary key (SiteID, Sys, App, Number)
);

create table if not exists DBA.QZAdditionalRemarksDetail (
    SiteID  varchar(10) not null,
    Sys     integer not null,
    LineNo  integer not null,
    App     varchar(3) not null,
    Number  integer not null,
    Remarks varchar(1000) not null default '',
    primary key (SiteID, Sys, LineNo, App, Number)
);
