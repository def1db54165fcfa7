-- The planned materials that an open batch window offers, in the inventory unit.

create sequence if not exists DBA.BatchSessionNo as integer cycle;

create table if not exists DBA.MF_PTOToProcess (
    SessionID       integer not null,
    PDO             varchar(15) not null, -- production order
    PkSysMat        integer not null,
    TRDate          date,
    ItemID          varchar(30) not null default '',
    ItemDescription varchar(250) not null default '',
    WCID            varchar(10) not null default '',
    Qty             numeric(19,4) not null default 0,
    UnitID          varchar(5) not null default '',
    Selected        smallint not null default 0,
    OfferedTo       integer not null default pg_backend_pid(),
    primary key (SessionID, PDO, PkSysMat)
);

-- The open batches, each the connection's that opened it: only that connection offers, marks, clears and orders the
-- rows of its batch.
create table if not exists DBA.BatchSession (
    SessionID integer primary key,
    OpenedOn  text not null,   -- the connection, as DBA.ThisConnection() tells it
    OpenedBy  integer not null -- its server process, which tells when the connection is gone
);
