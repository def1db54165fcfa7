-- 1 when the substitute may be offered: it is not blocked, and a quantity of the item converts into its unit.
create or replace function DBA.MF_SubItemFilter(item text, substitute text) returns integer language sql stable as $$
    select count(*)::integer
    from DBA.INSubstitute s
    join DBA.INItem replaced on replaced.ItemID = s.ItemID
    join DBA.INItem offered on offered.ItemID = s.SubstituteID
    where s.ItemID = item and s.SubstituteID = substitute and s.SubstituteID <> s.ItemID and offered.Blocked = 0
      and DBA.Unit_Conv(replaced.UnitSetID, replaced.Inventory_Unit, offered.Inventory_Unit, 1000000) > 0
$$;
