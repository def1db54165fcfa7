-- Ends a query that has read the lines of an order or a movement as "line".
-- The inventory and secondary units are given only where they say something that the line's own unit does not.
select l.*, row_number() over (order by l.LineNo) as Position, nullif(l.OrderLineNo, 0) as SourceNo,
       nullif(item.Inventory_Unit, l.UnitID) as InventoryUnit,
       case when l.Qty2 <> 0 and item.Unit2 not in (l.UnitID, item.Inventory_Unit) then item.Unit2 end as SecondaryUnit,
       concat_ws(', ', 'Length ' || trim_scale(nullif(l.Length_, 0)), 'Width ' || trim_scale(nullif(l.Width_, 0)),
                 'Height ' || trim_scale(nullif(l.Height, 0)), 'Diameter ' || trim_scale(nullif(l.Diameter, 0)))
           as Dimensions,
       concat_ws(', ', setup.Dtl1Name || ': ' || nullif(l.Extra1, ''), setup.Dtl3Name || ': ' || nullif(l.String2, ''),
                 setup.Dtl4Name || ': ' || nullif(l.String3, ''), setup.Dtl5Name || ': ' || nullif(l.String4, ''),
                 setup.Dtl2Name || ': ' || trim_scale(nullif(l.ExtraNumber, 0))) as ExtraFields
from line l
cross join DBA.QZSetup setup
left join DBA.INItem item on item.ItemID = l.ItemID
order by l.LineNo
