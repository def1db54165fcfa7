-- Final numbers read "PTO-03-0001": the type, the period and a count.

create or replace function DBA.IsNumberInUse(number text) returns boolean language sql volatile as $$
    select exists (select from DBA.PSTransHdr where TrNo = number)
        or exists (select from DBA.INTransHdr where TrNo = number)
        or exists (select from DBA.MF_OrderHdr where TrNo = number)
        or exists (select from DBA.MF_ToolsRefurbishHdr where TrNo = number)
$$;

-- No key keeps the numbers of movements apart, so two users who want the same one take turns.
create or replace procedure DBA.RequireFreeNumber(number text) language plpgsql as $$
begin
    perform pg_advisory_xact_lock(hashtext('TrNo'), hashtext(number));
    if DBA.IsNumberInUse(number) then
        -- The order form warns of it, as of the orders that it sees.
        raise exception 'Transaction No already exists' using errcode = 'QR001';
    end if;
end $$;

-- A document always has a number of its own: the provisional one, ":" and its key, or one that no other document of
-- any kind has. An order's movements know it by nothing else, and two slips must not print with one number.
create or replace function DBA.CheckNumber() returns trigger language plpgsql as $$
begin
    if new.TrNo = '' or new.TrNo like ':%' then
        new.TrNo := ':' || new.Sys;
    elsif tg_op = 'INSERT' or new.TrNo <> old.TrNo then
        call DBA.RequireFreeNumber(new.TrNo);
    end if;
    return new;
end $$;

-- The counter's row stays locked until the caller's transaction ends, so no number is drawn twice.
create or replace function DBA.DrawNumber(type_code text, period integer) returns text language plpgsql as $$
declare
    number_prefix text := type_code || '-' || to_char(abs(period) % 100, 'FM00') || '-';
    drawn integer;
    number text;
begin
    loop
        insert into DBA.NumberCounter as c values (number_prefix, 1)
        on conflict (Prefix) do update set LastNo = c.LastNo + 1
        returning c.LastNo into drawn;
        number := number_prefix || to_char(drawn, 'FM9999990000');
        exit when not DBA.IsNumberInUse(number);
    end loop;
    if length(number) > 15 then
        raise exception 'The numbers of type % are used up for period %.', type_code, period;
    end if;
    return number;
end $$;

-- The next number of a type of order or movement.
create or replace function DBA.INGetNewTrNo(type_code text, period integer) returns text
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if not exists (select from DBA.QZTrType where TrType = type_code) then
        raise exception 'There is no transaction type "%".', type_code;
    end if;
    return DBA.DrawNumber(type_code, period);
end $$;

-- The next number of a type of refurbishing.
create or replace function DBA.GetNewMFNo(type_code text, period integer) returns text
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    if not exists (select from DBA.MF_TrType where TrType = type_code) then
        raise exception 'There is no transaction type "%".', type_code;
    end if;
    return DBA.DrawNumber(type_code, period);
end $$;
