-- A type that documents use stays. Its users' grants would go with it, and its documents with them out of every list.
create or replace function DBA.KeepUsedType() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    isUsed boolean;
begin
    if tg_op = 'UPDATE' and new.TrType = old.TrType then
        return new;
    elsif tg_table_name = 'qztrtype' then
        isUsed := exists (select from DBA.PSTransHdr where TrType = old.TrType)
               or exists (select from DBA.INTransHdr where TrType = old.TrType);
    else
        isUsed := exists (select from DBA.MF_ToolsRefurbishHdr where TrType = old.TrType)
               or exists (select from DBA.MF_OrderHdr where TrType = old.TrType);
    end if;
    if isUsed then
        raise exception 'Transaction type % is used by documents and cannot be removed or renamed.', old.TrType;
    end if;
    if tg_op = 'DELETE' then
        return old;
    end if;
    return new;
end $$;

create or replace trigger KeepUsed before delete or update of TrType on DBA.QZTrType
for each row execute function DBA.KeepUsedType();

create or replace trigger KeepUsed before delete or update of TrType on DBA.MF_TrType
for each row execute function DBA.KeepUsedType();
