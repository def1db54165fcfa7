-- Final numbers read "PTO-03-0001": the type, the period and a count.

create or replace function DBA.IsNumberInUse(number text) returns boolean language plpgsql volatile as $$
begin
    return (
        select exists (select from DBA.PSTransHdr where TrNo = number)
            or exists (select from DBA.INTransHdr where TrNo = number)
            or exists (select from DBA.MF_OrderHdr where TrNo = number)
            or exists (select from DBA.MF_ToolsRefurbishHdr where TrNo = number)
    );
end $$;

-- The claim of a number for a document, made by the server's routines and triggers once they have asked what they
-- ask. Users claim through DBA.ClaimNumber: they may not write the claims themselves.
create or replace procedure DBA.HoldNumber(number text) language plpgsql as $$
begin
    call DBA.RequireIdleLimit();
    insert into DBA.NumberClaim values (number)
    on conflict on constraint NumberClaim_pkey do update set ClaimedAt = excluded.ClaimedAt;
end $$;

-- No key keeps the numbers of movements apart, so two users who want the same one take turns.
create or replace procedure DBA.RequireFreeNumber(number text) language plpgsql as $$
begin
    call DBA.HoldNumber(number);
    if DBA.IsNumberInUse(number) then
        -- The order form warns of it, as of the orders that it sees.
        raise exception 'Transaction No already exists' using errcode = 'QR001';
    end if;
end $$;

-- A document always has a number of its own: the provisional one, ":" and its key, or one that no other document of
-- any kind has. An order's movements know it by nothing else, and two slips must not print with one number.
-- Its claim is made as the owner, since the user's right to write the header is asked of the same statement.
create or replace function DBA.CheckNumber() returns trigger
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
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
    call DBA.RequireIdleLimit();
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

-- A number is drawn for a document that is being made, or that was made before it had one, in a list that offers its
-- type: under the right to insert or to change there, as its header is written. A type with no list here is another
-- module's.
create or replace procedure DBA.RequireDrawing(type_code text, lists text[]) language plpgsql as $$
begin
    if cardinality(lists) = 0 then
        if not DBA.IsAdministrator() then
            raise exception 'Documents of type % belong to another module.', type_code;
        end if;
    elsif not exists (select from unnest(lists) list where DBA.HoldsRight(list, 'Insert|Change')) then
        raise exception 'You do not have the right "Insert" or "Change" in %.', array_to_string(lists, ' or ');
    end if;
end $$;

-- The lists that offer a type of order or movement: an order type serves every kind of order, a movement type the kind
-- that its UseMF tells, as their forms offer them.
create or replace function DBA.ListsOfType(type_row DBA.QZTrType) returns setof text language sql stable as $$
    select w.List from DBA.vDocumentWindows w
    where (type_row.TransCode, type_row.UseMF, w.Section) = (50, 1, 'PS')
       or type_row.TransCode = 20 and type_row.UseMF between 2 and 5
          and (w.Section, w.Goods, w.Returns) = ('IN', type_row.UseMF / 2, type_row.UseMF % 2)
$$;

-- The list that offers a type of refurbishing.
create or replace function DBA.ListsOfType(type_row DBA.MF_TrType) returns setof text language sql stable as $$
    select List from DBA.vDocumentWindows where Section = 'MFT' and type_row.Transcode = 6
$$;

-- The next number of a type of order or movement.
create or replace function DBA.INGetNewTrNo(type_code text, period integer) returns text
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    type_row DBA.QZTrType;
    lists text[];
begin
    select * into type_row from DBA.QZTrType where TrType = type_code;
    if not found then
        raise exception 'There is no transaction type "%".', type_code;
    end if;
    lists := array(select DBA.ListsOfType(type_row));
    call DBA.RequireDrawing(type_code, lists);
    return DBA.DrawNumber(type_code, period);
end $$;

-- The next number of a type of refurbishing.
create or replace function DBA.GetNewMFNo(type_code text, period integer) returns text
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    type_row DBA.MF_TrType;
    lists text[];
begin
    select * into type_row from DBA.MF_TrType where TrType = type_code;
    if not found then
        raise exception 'There is no transaction type "%".', type_code;
    end if;
    lists := array(select DBA.ListsOfType(type_row));
    call DBA.RequireDrawing(type_code, lists);
    return DBA.DrawNumber(type_code, period);
end $$;

-- Whether a number looks drawn for a type, as "PTO-03-0001" does for PTO.
create or replace function DBA.LooksDrawnFor(number text, type_code text) returns boolean language sql immutable as $$
    select left(number, length(type_code) + 1) = type_code || '-'
           and substr(number, length(type_code) + 2) ~ '^[0-9]{2}-[0-9]{4,}$'
$$;

-- The types for which a number looks drawn, each with the lists that offer it.
create or replace function DBA.TypesOfNumber(number text) returns table (TrType text, List text)
language sql stable as $$
    select t.TrType, l.List from DBA.QZTrType t left join lateral DBA.ListsOfType(t) l (List) on true
    where DBA.LooksDrawnFor(number, t.TrType)
    union all
    select t.TrType, l.List from DBA.MF_TrType t left join lateral DBA.ListsOfType(t) l (List) on true
    where DBA.LooksDrawnFor(number, t.TrType)
$$;

-- Only writers may claim: whoever holds a claim keeps the colleagues who type the same number waiting. A claim asks
-- what a draw asks, in the lists of the number's type when it looks drawn; a number typed by hand may be any
-- document's.
create or replace procedure DBA.ClaimNumber(number text)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    type_code text;
    lists text[];
begin
    call DBA.RequireIdleLimit();
    select min(TrType), coalesce(array_agg(List) filter (where List is not null), '{}') into type_code, lists
    from DBA.TypesOfNumber(number);
    if type_code is null then
        lists := array(select List from DBA.vDocumentWindows);
    end if;
    call DBA.RequireDrawing(type_code, lists);
    call DBA.HoldNumber(number);
end $$;
