-- A refurbishing line gives its unit life back from the moment it is stored, and takes it along when it goes.

create or replace procedure DBA.LockRefurbishing(site text, document integer) language plpgsql as $$
begin
    perform from DBA.MF_ToolsRefurbishHdr where (SiteID, Sys) = (site, document) for no key update;
    if not found then
        raise exception 'The document no longer exists. Another user has deleted it.';
    end if;
end $$;

create or replace function DBA.NextRefurbishLineNo(site text, document integer) returns integer
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireIdleLimit();
    call DBA.LockRefurbishing(site, document);
    call DBA.RequireRightOf('MFT', site, document, 'form', 'Insert');
    return (select DBA.ReserveLineNumbers('MFT', site, document, coalesce(max(LineNo), 0), 1, 1)
            from DBA.MF_ToolsRefurbishDtl where (SiteID, Sys) = (site, document));
end $$;

create or replace procedure DBA.RefurbishUnit(line DBA.MF_ToolsRefurbishDtl) language plpgsql as $$
declare
    used_up numeric;
begin
    select Life - Remain into used_up from DBA.MF_ToolDtl
    where (ToolID, ToolNo) = (line.ToolID, line.ToolNo) for no key update;
    if line.Life < 0 then
        raise exception 'The refurbished life cannot be negative.';
    elsif line.Life > used_up then
        raise exception 'Maximal refurbish quantity is %', trim_scale(used_up);
    end if;
    update DBA.MF_ToolDtl set Remain = Remain + line.Life, RefurbNo = RefurbNo + 1
    where (ToolID, ToolNo) = (line.ToolID, line.ToolNo);
end $$;

create or replace function DBA.RequireToolUnit() returns trigger language plpgsql as $$
begin
    call DBA.LockRefurbishing(new.SiteID, new.Sys);
    if not exists (select from DBA.MF_ToolDtl where (ToolID, ToolNo) = (new.ToolID, new.ToolNo)) then
        raise exception 'Tool "%" has no unit "%".', new.ToolID, new.ToolNo;
    end if;
    return new;
end $$;

create or replace trigger CheckUnit before insert or update of ToolID, ToolNo on DBA.MF_ToolsRefurbishDtl
for each row execute function DBA.RequireToolUnit();

-- What a unit has used since its refurbishing is gone for good, so no more life can be taken back than it has left.
-- The line keeps `kept` of the life that it gave, on the same unit.
create or replace procedure DBA.TakeLifeBack(line DBA.MF_ToolsRefurbishDtl, kept integer) language plpgsql as $$
declare
    unit DBA.MF_ToolDtl;
begin
    select * into unit from DBA.MF_ToolDtl where (ToolID, ToolNo) = (line.ToolID, line.ToolNo) for no key update;
    if line.Life > kept and unit.Remain < line.Life - kept then
        raise exception 'Tool % % has already used % of its life and has % left, so % cannot be taken back.',
            line.ToolID, line.ToolNo, trim_scale(unit.Life - unit.Remain), trim_scale(unit.Remain), line.Life - kept;
    end if;
end $$;

create or replace function DBA.KeepToolLife() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if tg_op <> 'INSERT' then
        call DBA.TakeLifeBack(old, case when tg_op = 'UPDATE' and (new.ToolID, new.ToolNo) = (old.ToolID, old.ToolNo)
                                        then new.Life else 0 end);
        update DBA.MF_ToolDtl set Remain = Remain - old.Life, RefurbNo = RefurbNo - 1
        where (ToolID, ToolNo) = (old.ToolID, old.ToolNo);
    end if;
    if tg_op <> 'DELETE' then
        call DBA.RefurbishUnit(new);
    end if;
    return null;
end $$;

create or replace trigger KeepToolLife after insert or update of ToolID, ToolNo, Life or delete
on DBA.MF_ToolsRefurbishDtl for each row execute function DBA.KeepToolLife();

create or replace function DBA.KeepRefurbishing() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if tg_op = 'DELETE' then
        call DBA.ForgetDocument('MFT', old.SiteID, old.Sys);
        return old;
    end if;
    new.TrType := nullif(new.TrType, '');
    return new;
end $$;

create or replace trigger Keep before insert or update of TrType or delete on DBA.MF_ToolsRefurbishHdr
for each row execute function DBA.KeepRefurbishing();
