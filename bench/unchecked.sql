-- The server's checks, turned off in a copy of a company so that what they cost shows beside it. Only triggers that
-- look and refuse are here: each one that books stock, completes a row or writes anything stays on, so the windows do
-- the same work in both companies. A trigger that is not found stops the bench, and so does a rights trigger that the
-- list leaves out, or the two companies would differ in more, or in less, than the checks.
--
-- Some checks are part of a trigger or a routine that also does work, and so cost the same in both: the rights that
-- the server's routines ask at their entry, the number of a new order (its trigger also gives the provisional one),
-- the lines of a posted movement and of a signed order, the plans' transferred quantities and the tools' life.
do $$
declare
    turned_off text[];
    guard record;
    missing text;
begin
    for guard in
        select TableName, TriggerName
        from unnest(array['PSTransHdr', 'INTransHdr', 'MF_ToolsRefurbishHdr', 'PSTransDtl', 'INTransDtl',
                          'MF_ToolsRefurbishDtl', 'INTransLot', 'QZAdditionalRemarks', 'QZAdditionalRemarksDetail'])
                 TableName
        cross join unnest(array['Allowed', 'AllowedChange', 'AllowedDelete']) TriggerName
        union all
        select * from (values
            -- the rights to sign
            ('PSTransHdrApproval', 'Allowed'),
            ('INTransHdrApproval', 'Allowed'),
            -- a batch's marks, its own connection's
            ('MF_PTOToProcess', 'Allowed'),
            ('MF_PTOToProcess', 'AllowedDelete'),
            -- what an approved or void order keeps
            ('PSTransHdr', 'Guard'),
            -- what a posted, approved or void movement keeps
            ('INTransHdr', 'Final'),
            -- a movement's number that another document has; the provisional one is given by Complete before it
            ('INTransHdr', 'Number'),
            -- a transaction type that documents use
            ('QZTrType', 'KeepUsed'),
            ('MF_TrType', 'KeepUsed')) named (TableName, TriggerName)
    loop
        if not exists (select from pg_catalog.pg_trigger
                       where tgrelid = to_regclass('DBA.' || guard.TableName) and tgname = lower(guard.TriggerName)) then
            raise exception 'The bench would turn off the check %.% of the server, which it no longer has.',
                guard.TableName, guard.TriggerName;
        end if;
        execute format('alter table DBA.%s disable trigger %s', guard.TableName, guard.TriggerName);
        turned_off := turned_off || lower(guard.TableName || '.' || guard.TriggerName);
    end loop;

    -- that a session which writes ends a transaction left idle in time: on every table that users write
    for guard in
        select c.relname as TableName from pg_catalog.pg_trigger t join pg_catalog.pg_class c on c.oid = t.tgrelid
        where t.tgfoid = 'DBA.KeepIdleLimit'::regproc
    loop
        execute format('alter table DBA.%s disable trigger KeepIdleLimit', guard.TableName);
        turned_off := turned_off || lower(guard.TableName || '.KeepIdleLimit');
    end loop;

    select string_agg(c.relname || '.' || t.tgname, ', ') into missing
    from pg_catalog.pg_trigger t
    join pg_catalog.pg_class c on c.oid = t.tgrelid
    where t.tgfoid in ('DBA.AllowedHeader'::regproc, 'DBA.AllowedLines'::regproc, 'DBA.AllowedParts'::regproc,
                       'DBA.AllowedSignatures'::regproc, 'DBA.AllowedOffers'::regproc)
      and c.relname || '.' || t.tgname <> all (turned_off);
    if missing is not null then
        raise exception 'The bench leaves the rights triggers % of the server on.', missing;
    end if;
end $$;
