create or replace procedure DBA.RequirePostableLines(site text, document integer)
language plpgsql as $$
declare
    line record;
begin
    select d.LineNo, d.ItemID, d.LocationID into line
    from DBA.INTransDtl d
    where (d.SiteID, d.Sys) = (site, document) and d.Minus_ = 1
    order by d.LineNo limit 1;
    if found then
        raise exception 'Line % takes more of % than % held. It must be recalculated first.',
            line.LineNo, line.ItemID, line.LocationID
            using errcode = 'QR001'; -- the lists warn of it, as of the line that they see
    end if;

    select d.LineNo, d.ItemID, d.Qty, coalesce(lots.Qty, 0) as LotQty into line
    from DBA.INTransDtl d
    join DBA.INItem i on i.ItemID = d.ItemID and i.LotKind in (1, 2)
    join DBA.INLocation source on source.LocationID = d.LocationID
    join DBA.INLocation target on target.LocationID = d.LocationID2
    cross join lateral (
        select sum(t.Qty) as Qty from DBA.INTransLot t
        where (t.SiteID, t.Sys, t.OwnerLineNo) = (d.SiteID, d.Sys, d.LineNo)
    ) lots
    where (d.SiteID, d.Sys) = (site, document)
      and d.Qty <> coalesce(lots.Qty, case when DBA.NeedsLots(i, source, target) then 0 else d.Qty end)
    order by d.LineNo limit 1;
    if found then
        raise exception 'The lots of line % (%) add up to %, not to its quantity of %.',
            line.LineNo, line.ItemID, trim_scale(line.LotQty), trim_scale(line.Qty);
    end if;
end $$;

-- Makes a material movement final. Its stock has counted since its lines were saved.
create or replace procedure DBA.IN_Post(site text, document integer)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    movement constant DBA.INTransHdr := DBA.LockMovement(site, document);
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('IN', site, document, 'list', 'Post/Unpost');
    if movement.Mf = 2 then
        raise exception 'Document % moves tools, and those are not posted.', movement.TrNo;
    elsif movement.Void_ = 1 then
        raise exception 'Document % is void and cannot be posted.', movement.TrNo;
    elsif movement.Posted = 1 then
        raise exception 'Document % is already posted.', movement.TrNo;
    elsif movement.Approved <> 1 then
        raise exception 'Document % is not approved and cannot be posted.', movement.TrNo;
    end if;
    call DBA.RequirePostableLines(site, document);
    update DBA.INTransHdr set Posted = 1 where (SiteID, Sys) = (site, document);
end $$;

create or replace procedure DBA.MF_UnPosting(site text, document integer, section text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    movement DBA.INTransHdr;
begin
    call DBA.RequireIdleLimit();
    if section is distinct from 'IN' then
        raise exception 'Only movements can be unposted.';
    end if;
    movement := DBA.LockMovement(site, document);
    call DBA.RequireRightOf('IN', site, document, 'list', 'Post/Unpost');
    if movement.Posted <> 1 then
        raise exception 'Document % is not posted.', movement.TrNo;
    end if;
    update DBA.INTransHdr set Posted = 0 where (SiteID, Sys) = (site, document);
end $$;
