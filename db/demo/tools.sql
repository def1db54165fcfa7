insert into DBA.MF_Tool values
    ('DRILL', 'Carbide drill 8 mm'), ('SAW', 'Circular saw blade 300 mm'),
    ('DIE', 'Louvre press die'), ('GAUGE', 'Thread gauge M8');

insert into DBA.INItem (ItemID, Description, ItemType, UnitSetID, Inventory_Unit, LotKind, StdCost)
select ToolID, Description, 4, 'COUNT', 'EA', 2, StdCost
from DBA.MF_Tool join (values ('DRILL', 45), ('SAW', 120), ('DIE', 900), ('GAUGE', 60)) cost (ToolID, StdCost)
    using (ToolID);

insert into DBA.MF_ToolDtl (ToolID, ToolNo, Life, Remain, MaxRefurb)
select ToolID, ToolNo, 100, Remain, 3
from DBA.MF_Tool cross join (values ('001', 60), ('002', 100), ('003', 25), ('004', 10)) unit (ToolNo, Remain);

insert into DBA.MF_ToolKit values
    ('KIT-CUT', 'Drilling and cutting kit'), ('KIT-PRESS', 'Press set-up kit'), ('KIT-NEW', 'Kit in preparation');

insert into DBA.MF_ToolKitDtl (ToolKitID, ToolID, Qty) values
    ('KIT-CUT', 'DRILL', 2), ('KIT-CUT', 'SAW', 1), ('KIT-PRESS', 'DIE', 1), ('KIT-PRESS', 'GAUGE', 1);
