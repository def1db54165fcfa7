-- What a print button says and prints. Section names the header table of the printed documents.
create table if not exists DBA.QZ_PrintButtonReportFile (
    ReportID     varchar(10) primary key,
    Section      varchar(3) not null check (Section in ('PS', 'IN', 'MFT')),
    ReportFile   varchar(254) not null default '',
    Label        varchar(30) not null default '',
    ReprintLabel varchar(30) not null default '',
    Blocked      smallint not null default 0 -- 1: prints nothing
);

create table if not exists DBA.QZ_PrintButtonParameter (
    ReportID       varchar(10) not null references DBA.QZ_PrintButtonReportFile on delete cascade,
    ParameterName  varchar(20) not null,
    ParameterType  varchar(10) not null default 'String', -- "Date", "String", anything else a number
    ParameterKind  varchar(1) not null default 'U',       -- "S" system value, "E" expression, "U" literal
    ParameterValue varchar(255) not null default '',
    primary key (ReportID, ParameterName)
);
