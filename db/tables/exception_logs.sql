create table if not exists DBA.QZExceptionLog (
    ID       bigint generated always as identity primary key,
    LoggedAt timestamptz not null default now(),
    LoginID  text not null default session_user,
    Severity integer not null default 0,
    Message  text not null,
    Section  text not null default '',
    Kind     text not null default '',
    Document text not null default ''
);

-- The items with which an approver let an order leave its plan. The rows outlive the order.
create table if not exists DBA.MF_QtyExceptionLog (
    ID         bigint generated always as identity primary key,
    LoggedAt   timestamptz not null default now(),
    LoginID    text not null,
    SiteID     varchar(10) not null,
    Sys        integer not null,
    TrNo       varchar(15) not null,
    PlanNo     text not null,                    -- the production request or production order
    ItemID     varchar(30) not null,
    QtyPlanned numeric(19,4) not null default 0, -- 0: not in the plan
    QtyOrdered numeric(19,4) not null default 0,
    Reason     text not null default ''
);
