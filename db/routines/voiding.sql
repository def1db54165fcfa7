create or replace function DBA.MovementLines(site text, document integer) returns DBA.INTransDtl[]
language sql stable as $$
    select array(select d from DBA.INTransDtl d where (d.SiteID, d.Sys) = (site, document))
$$;

-- Takes back every move of a locked document's lines and lots.
create or replace procedure DBA.GiveStockBack(site text, document integer)
language plpgsql as $$
declare
    lots constant DBA.INTransLot[] := array(select t from DBA.INTransLot t where (t.SiteID, t.Sys) = (site, document));
    moves constant DBA.StockMove[] := DBA.LineMoves(DBA.MovementLines(site, document), -1) || DBA.LotMoves(lots, -1);
begin
    call DBA.BookStock(moves);
end $$;

-- Gives the stock back, and takes the document out of its order's and its plan's quantities. The lines stay.
create or replace procedure DBA.IN_Void(site text, document integer, login text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    movement constant DBA.INTransHdr := DBA.LockMovement(site, document);
    lines constant DBA.INTransDtl[] := DBA.MovementLines(site, document);
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('IN', site, document, 'list', 'Void');
    if movement.Void_ = 1 then
        raise exception 'Document % is already void.', movement.TrNo;
    elsif movement.Approved = 1 or movement.Posted = 1 then
        raise exception 'Document % is approved and cannot be voided.', movement.TrNo;
    end if;

    call DBA.GiveStockBack(site, document);
    update DBA.INTransHdr set Void_ = 1, Changed_by = DBA.ActingLogin(login) where (SiteID, Sys) = (site, document);
    call DBA.RecountOrderLines(lines);
    call DBA.RecountPlans(lines);
end $$;

-- The production side of a void. It recounts and does not subtract, so it cannot reverse anything twice.
create or replace procedure DBA.MF_INVoid(site text, document integer)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    movement constant DBA.INTransHdr := DBA.LockMovement(site, document);
    lines constant DBA.INTransDtl[] := DBA.MovementLines(site, document);
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('IN', site, document, 'list', 'Void');
    if movement.Void_ <> 1 then
        raise exception 'Document % is not void.', movement.TrNo;
    end if;
    call DBA.RecountPlans(lines);
end $$;
