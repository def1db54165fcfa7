-- Which columns of a document stay open once approval, void or posting has closed it. Everything else stays as it
-- was signed or posted, whoever writes it.

-- What no user may write: the server fills it in, or keeps it from the rows that it follows.
create or replace function DBA.ServerKeptColumns(table_name text) returns text[]
language sql immutable as $$
    select case table_name
               when 'PSTransHdr' then '{Sys,Approved,Printed,NetAmt,ControlTotal,FullyMoved,MadeOn}'
               when 'PSTransDtl' then '{Amount,Qty2LockRef}'
               when 'INTransHdr' then '{Sys,Approved,Posted,Printed,Void_,NetAmt,ControlTotal,MadeOn}'
               when 'INTransDtl' then '{ToolNo,UnitPrice,Amount,Amount2,Taxable,COGSUnit,COGSUnit2,MovedAt}'
               when 'INTransLot' then '{OwnerLineNo,TransCode,ItemID,PeriodID,LocationID,LocationID2,UnitID,Qty}'
               when 'MF_ToolsRefurbishHdr' then '{Sys,Printed,MadeOn}'
               else '{}'
           end::text[]
$$;

-- What stays open under a lock ("approved" or "void", and "posted" for movements) for goods ("materials" or
-- "tools"): the columns that the server keeps, and those that the document's forms leave open then. The kinds differ
-- only where a row names the goods. The names are in lower case, as the rows' keys in jsonb are.
create or replace function DBA.ColumnsLeftOpen(table_name text, lock text, goods text) returns text[]
language plpgsql immutable as $$
begin
    return (
        select array(
            select lower(kept) from unnest(DBA.ServerKeptColumns(table_name)) kept
            union all
            select lower(open.ColumnName)
            from (values
                -- who saved it last
                ('PSTransHdr', 'Changed_by', null, null),
                ('PSTransDtl', 'Changed_by', null, null),
                ('INTransHdr', 'Changed_by', null, null),
                ('INTransDtl', 'Changed_by', null, null),
                -- a tool order's fourth extra field, which its form leaves open until the approval tab closes it
                ('PSTransHdr', 'String4', null, 'tools'),
                -- a tool movement's Other Ref. 2, which its form leaves open on an approved or void movement
                ('INTransHdr', 'TaxInvoiceNo', null, 'tools'),
                -- a line of an approved order is written off, and its extra fields have a form of their own
                ('PSTransDtl', 'WO_', 'approved', null),
                ('PSTransDtl', 'String1', 'approved', null),
                ('PSTransDtl', 'String2', 'approved', null),
                ('PSTransDtl', 'String3', 'approved', null),
                ('PSTransDtl', 'String4', 'approved', null),
                ('PSTransDtl', 'Numeric1', 'approved', null)
            ) open (TableName, ColumnName, Lock, Goods)
            where open.TableName = table_name and coalesce(open.Lock, ColumnsLeftOpen.lock) = ColumnsLeftOpen.lock
              and (open.Goods is null or open.Goods = ColumnsLeftOpen.goods))
    );
end $$;

-- Whether rows that a statement replaced by others differ in a column that is not open. Each row is matched by what
-- is held of it, so that a row that changed only where it is open finds its former self.
create or replace function DBA.ChangesHeld(open text[], removed jsonb[], added jsonb[]) returns boolean
language plpgsql immutable as $$
begin
    return (
        select exists (
            select
            from (select -1, r - open from unnest(removed) r
                  union all
                  select 1, r - open from unnest(added) r) held (Sign, Kept)
            group by held.Kept
            having sum(held.Sign) <> 0)
    );
end $$;
