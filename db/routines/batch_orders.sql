-- Transfer orders in a batch: a window opens a session, has planned materials offered, marks some and orders them.

-- Reserves a batch number and makes it the connection's, in place of the one that it had. What lost connections left
-- behind is removed, but what a colleague is removing at the same moment: nobody waits for another to open his window.
create or replace function DBA.MF_OpenPTOSession() returns integer
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    batch integer;
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRight('CreateTrfOrd', 'Access');
    delete from DBA.MF_PTOToProcess
    where (SessionID, PDO, PkSysMat) in (
        select SessionID, PDO, PkSysMat from DBA.MF_PTOToProcess
        where OfferedTo = pg_backend_pid() or OfferedTo not in (select pid from pg_stat_activity)
        for update skip locked);
    delete from DBA.BatchSession
    where SessionID in (
        select SessionID from DBA.BatchSession
        where OpenedBy = pg_backend_pid() or OpenedBy not in (select pid from pg_stat_activity)
        for update skip locked);
    loop
        insert into DBA.BatchSession values (nextval('DBA.BatchSessionNo'), DBA.ThisConnection(), pg_backend_pid())
        on conflict do nothing
        returning SessionID into batch;
        exit when batch is not null; -- the numbers go round, and one may still be open
    end loop;
    return set_config('qarvo.batch_session', batch::text, false)::integer;
end $$;

-- A batch is offered, marked, cleared and ordered only from the connection that opened it. Its number is no secret:
-- they follow each other.
create or replace procedure DBA.RequireOwnBatch(batch integer) language plpgsql as $$
begin
    if not exists (select from DBA.BatchSession where SessionID = batch and OpenedOn = DBA.ThisConnection())
       and not DBA.IsAdministrator() then
        raise exception 'Batch % is not open on this connection.', batch;
    end if;
end $$;

-- What a user marks or clears himself, once for each statement, however many rows: the rows of his own batches, under
-- the right to open the batch window.
create or replace function DBA.AllowedOffers() returns trigger language plpgsql as $$
declare
    own integer[];
    batch integer;
begin
    if not DBA.IsUsersStatement() then
        return null;
    end if;
    call DBA.RequireRight('CreateTrfOrd', 'Access');
    own := array(select SessionID from DBA.BatchSession where OpenedOn = DBA.ThisConnection());
    select SessionID into batch from old_rows where SessionID <> all (own) limit 1;
    if found then
        call DBA.RequireOwnBatch(batch);
    end if;
    return null;
end $$;

create or replace trigger Allowed after update on DBA.MF_PTOToProcess
referencing old table as old_rows for each statement execute function DBA.AllowedOffers();
create or replace trigger AllowedDelete after delete on DBA.MF_PTOToProcess
referencing old table as old_rows for each statement execute function DBA.AllowedOffers();

-- Offers what is planned and not yet ordered, unmarked, to the connection's session. Answers the number of rows.
create or replace function DBA.MF_PTOToProcess(site text, entity text, date_from date, date_to date,
                                               type_from text, type_to text, centre_from text, centre_to text,
                                               login text)
returns integer language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    batch integer := nullif(current_setting('qarvo.batch_session', true), '')::integer;
    planner text := DBA.ActingLogin(login);
    offered integer;
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRight('CreateTrfOrd', 'Access');
    if batch is null then
        raise exception 'No batch is open on this connection.';
    end if;
    call DBA.RequireOwnBatch(batch);
    delete from DBA.MF_PTOToProcess where SessionID = batch;

    insert into DBA.MF_PTOToProcess (SessionID, PDO, PkSysMat, TRDate, ItemID, ItemDescription, WCID, Qty, UnitID)
    select batch, h.TrNo, p.PKSys, h.TrDate, i.ItemID, i.Description, p.WCID, p.QtyOutstanding, i.Inventory_Unit
    from DBA.MF_OrderHdr h
    join DBA.MF_TrTypeUsers u on u.TrType = h.TrType and u.LoginID = planner
    join DBA.vMFO2PTO_Outstanding p on (p.SiteID, p.Sys) = (h.SiteID, h.Sys)
    join DBA.INItem i on i.ItemID = p.ItemID
    where h.SiteID = site and h.EntityID = entity and h.TrDate between date_from and date_to
      and h.TrType between type_from and type_to and p.WCID between centre_from and centre_to
      and h.Transcode in (1, 2) and h.Approved = 1 and h.Void_ = 0 and h.Status between 3 and 4
      and i.Blocked = 0 and p.QtyOutstanding > 0;
    get diagnostics offered = row_count;
    return offered;
end $$;

-- A batch has no header form to check its header.
create or replace procedure DBA.RequireBatchHeader(header DBA.PSTransHdr) language plpgsql as $$
begin
    if not exists (select from DBA.QZTrType t join DBA.QZTrTypeUsers u using (TrType)
                   where t.TrType = header.TrType and u.LoginID = header.Created_by
                     and t.TransCode = 50 and t.Numbering <> 1) then
        raise exception 'You cannot create orders of type "%" in a batch.', header.TrType;
    elsif not exists (select from DBA.QZPeriod where PeriodID = header.PeriodID and PeriodStatus = 0) then
        raise exception 'Period % is not open.', header.PeriodID;
    elsif not exists (select from DBA.QZPeriod
                      where PeriodID = header.PeriodID and header.TrDate between PeriodStart and PeriodEnd) then
        raise exception 'The order date must lie in period %.', header.PeriodID;
    elsif not exists (select from DBA.QZXRPeriod
                      where XRPeriod = header.XRPeriod and header.TrDate between Date1 and Date2) then
        raise exception 'Exchange Rate ID % does not hold the order date.', header.XRPeriod;
    elsif (select count(*) from DBA.INLocation
           where (LocationID, LocationType) in ((header.IntransitLocID, 1), (header.DestinationLocID, 3))) < 2 then
        raise exception 'A transfer order goes from a warehouse location to a production location.';
    end if;
end $$;

create or replace procedure DBA.AddBatchOrder(header DBA.PSTransHdr, wanted DBA.WantedItem[]) language plpgsql as $$
declare
    document integer;
    total numeric;
begin
    insert into DBA.PSTransHdr (SiteID, PeriodID, EntityID, XRPeriod, TrNo, TrManualRef, TrDate, TrTime, TrType,
                                ProjectID, Expected_Dlv, Expected_Arv, Created_by, CurrencyID,
                                IntransitLocID, DestinationLocID, TransCode, PS_, InvDiscChanged, OrderToSiteID)
    select header.SiteID, header.PeriodID, header.EntityID, header.XRPeriod,
           DBA.DrawNumber(header.TrType, header.PeriodID), header.TrManualRef, header.TrDate, localtime(0),
           header.TrType, header.ProjectID, header.TrDate, header.TrDate, header.Created_by, s.Ccy1,
           header.IntransitLocID, header.DestinationLocID, 50, 'P', 0, 'MF'
    from DBA.QZSetup s
    returning Sys into document;

    call DBA.AppendOrderLines(header.SiteID, document, '', wanted);
    select NetAmt into total from DBA.PSTransHdr where (SiteID, Sys) = (header.SiteID, document);
    call DBA.ChooseApprovers('PS', header.SiteID, document, header.TrType, total);
end $$;

-- Makes one order for each production order with marked rows, and answers how many.
-- What another planner has ordered since the rows were offered is not ordered again.
create or replace function DBA.MF_PSCreatePTO(batch integer, site text, entity text, period integer, order_date date,
                                              type_code text, round_up integer, login text, rate_period integer,
                                              from_location text, to_location text)
returns integer language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    header DBA.PSTransHdr;
    production record;
    created integer := 0;
begin
    call DBA.RequireIdleLimit();
    select site, entity, period, order_date, type_code, DBA.ActingLogin(login), rate_period, from_location, to_location
    into header.SiteID, header.EntityID, header.PeriodID, header.TrDate, header.TrType, header.Created_by,
         header.XRPeriod, header.IntransitLocID, header.DestinationLocID;
    -- The batch window opens from the list of transfer orders, under a right of its own.
    call DBA.RequireRight('TTransferOrder', 'Create Trf Order');
    call DBA.RequireRight('CreateTrfOrd', 'Access');
    call DBA.RequireOwnBatch(batch);
    call DBA.RequireBatchHeader(header);

    -- Planners of the same production order take turns here, and the next statement sees what the other ordered.
    perform from DBA.MF_OrderHdr
    where TrNo in (select PDO from DBA.MF_PTOToProcess where SessionID = batch and Selected = 1)
    order by TrNo
    for no key update;

    for production in
        select h.TrNo, h.ProjectID,
               array_agg((p.ItemID, case round_up when 1 then ceil(due.Qty) else due.Qty end, h.TrNo, p.OperNo, p.PKSys)
                         ::DBA.WantedItem order by p.OperNo, p.PKSys) as Wanted
        from DBA.MF_PTOToProcess marked
        join DBA.vMFO2PTO_Outstanding p on p.PKSys = marked.PkSysMat
        join DBA.MF_OrderHdr h on (h.SiteID, h.Sys) = (p.SiteID, p.Sys)
        join DBA.INItem i on i.ItemID = p.ItemID
        cross join least(marked.Qty, p.QtyOutstanding) as due (Qty)
        where marked.SessionID = batch and marked.Selected = 1 and due.Qty > 0
          and h.Void_ = 0 and h.Status between 3 and 4 and i.Blocked = 0
        group by h.TrNo, h.ProjectID
        order by h.TrNo
    loop
        header.TrManualRef := production.TrNo;
        header.ProjectID := production.ProjectID;
        call DBA.AddBatchOrder(header, production.Wanted);
        created := created + 1;
    end loop;
    return created;
end $$;
