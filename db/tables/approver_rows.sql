-- One row for each approver of a document. Orders ("PS") and movements ("IN") each have a partition,
-- which is what their windows read and sign; the routines serve both through the parent.

create table if not exists DBA.ApproverRow (
    Section          varchar(2) not null,
    SiteID           varchar(10) not null,
    Sys              integer not null,
    ApproverNo       smallint not null,
    ApproverID       varchar(12) not null,
    Approved         smallint not null default 0 check (Approved in (0, 1)),
    GroupNo          smallint not null default 0, -- 0: signs for nobody else
    ApprovedDate     date,
    RulePK           integer not null default 0,  -- the approval rule that the row was made from
    SignaturesNeeded integer not null default 0,  -- that rule's minimum at the time; 0: everybody
    primary key (SiteID, Sys, ApproverNo, Section)
) partition by list (Section);

create table if not exists DBA.PSTransHdrApproval partition of DBA.ApproverRow (
    Section default 'PS',
    foreign key (SiteID, Sys) references DBA.PSTransHdr on delete cascade
) for values in ('PS');

create table if not exists DBA.INTransHdrApproval partition of DBA.ApproverRow (
    Section default 'IN',
    foreign key (SiteID, Sys) references DBA.INTransHdr on delete cascade
) for values in ('IN');
