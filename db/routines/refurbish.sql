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

create or replace function DBA.KeepToolLife() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if tg_op <> 'INSERT' then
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
