-- Users read everything and write documents. Master data, rights, balances and the columns that the server keeps
-- change only through the owner, or through routines and triggers that run as the owner.

call DBA.EnsureRole('qarvo_user', false);

grant usage on schema DBA to qarvo_user;
revoke all on all tables in schema DBA from qarvo_user;
grant select on all tables in schema DBA to qarvo_user;

-- Lets users insert, change and delete a table's rows, but for the named columns. A stored row keeps its document.
create or replace procedure DBA.GrantWriting(table_name text, server_kept text[]) language plpgsql as $$
declare
    target regclass := format('dba.%I', lower(table_name));
    insertable text;
    changeable text;
begin
    select string_agg(quote_ident(attname), ', '),
           string_agg(quote_ident(attname), ', ') filter (where attname not in ('siteid', 'sys'))
    into insertable, changeable
    from pg_catalog.pg_attribute
    where attrelid = target and attnum > 0 and not attisdropped
      and attname not in (select lower(kept) from unnest(server_kept) kept);
    execute format('grant insert (%s), update (%s), delete on %s to qarvo_user', insertable, changeable, target);
end $$;

call DBA.GrantWriting('PSTransHdr', '{Sys,Approved,Printed,NetAmt,ControlTotal,FullyMoved}');
call DBA.GrantWriting('PSTransDtl', '{Amount,Qty2LockRef}');
call DBA.GrantWriting('INTransHdr', '{Sys,Approved,Posted,Printed,Void_,NetAmt,ControlTotal}');
call DBA.GrantWriting('INTransDtl', '{ToolNo,UnitPrice,Amount,Amount2,Taxable,COGSUnit,COGSUnit2,MovedAt}');
call DBA.GrantWriting('INTransLot', '{OwnerLineNo,TransCode,ItemID,PeriodID,LocationID,LocationID2,UnitID,Qty}');
call DBA.GrantWriting('QZAdditionalRemarks', '{}');
call DBA.GrantWriting('QZAdditionalRemarksDetail', '{}');
call DBA.GrantWriting('MF_ToolsRefurbishHdr', '{Sys,Printed}');
call DBA.GrantWriting('MF_ToolsRefurbishDtl', '{}');

grant update (Approved, ApprovedDate) on DBA.PSTransHdrApproval, DBA.INTransHdrApproval to qarvo_user;
grant update (Selected), delete on DBA.MF_PTOToProcess to qarvo_user;
