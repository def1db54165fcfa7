-- The one rule of unit conversion, for the windows and the server.
-- The same unit gives the same quantity; an empty or unknown unit gives 0.
create or replace function DBA.Unit_Conv(unit_set text, from_unit text, to_unit text, quantity numeric)
returns numeric language plpgsql stable parallel safe as $$
begin
    if from_unit = to_unit and from_unit <> '' then
        return round(coalesce(quantity, 0), 4);
    end if;
    return coalesce((
        select round(quantity * f.Factor / t.Factor, 4)
        from DBA.INUnitSetDtl f
        join DBA.INUnitSetDtl t on t.UnitSetID = f.UnitSetID
        where f.UnitSetID = unit_set and f.UnitID = from_unit and t.UnitID = to_unit), 0);
end $$;

create or replace function DBA.QZ_CheckUnitSetID(item text) returns text language plpgsql stable as $$
begin
    return (
        select coalesce((select UnitSetID from DBA.INItem where ItemID = item), '')
    );
end $$;
