-- A transaction that sits idle keeps its locks, and every colleague who wants one of them waits. The server ends the
-- session of a user's transaction that has been idle for this long. The windows hold no transaction while they wait
-- for the user, so only a transaction left open at a prompt is ended.
create or replace function DBA.IdleTransactionLimit() returns text language sql immutable as $$
    select '1min'
$$;

-- Given to each user's role, and so in every database of the server, where a copy of this one is made too.
create or replace procedure DBA.LimitIdleTransactions(login text) language plpgsql as $$
begin
    execute format('alter role %I set idle_in_transaction_session_timeout = %L', login, DBA.IdleTransactionLimit());
end $$;

-- A user may set a longer time for his session, or none. Then he changes nothing, nor takes a lock that the server's
-- routines take for him: the rights triggers ask this of every statement of his, and each routine that he calls to
-- write, lock or draw asks it at its entry. What he locks before he sets it stays his until he ends the transaction.
create or replace procedure DBA.RequireIdleLimit() language plpgsql as $$
begin
    if current_setting('idle_in_transaction_session_timeout')::interval
           not between interval '1 millisecond' and DBA.IdleTransactionLimit()::interval
       and not DBA.IsAdministrator() then
        raise exception 'A session that changes documents ends a transaction left idle within %. '
                        'Set idle_in_transaction_session_timeout to % or less.',
                        DBA.IdleTransactionLimit(), DBA.IdleTransactionLimit();
    end if;
end $$;

create or replace function DBA.KeepIdleLimit() returns trigger language plpgsql as $$
begin
    call DBA.RequireIdleLimit();
    return null;
end $$;
