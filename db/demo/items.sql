insert into DBA.INUnitSet values
    ('COUNT', 'Counted goods'), ('MASS', 'Weighed goods'), ('FLUID', 'Liquids'), ('REEL', 'Goods by length'),
    ('CUBE', 'Goods by volume');

insert into DBA.INUnitSetDtl (UnitSetID, No_, UnitID, Factor) values
    ('COUNT', 1, 'EA', 1), ('COUNT', 2, 'BOX', 12), ('COUNT', 3, 'CTN', 144),
    ('MASS', 1, 'KG', 1), ('MASS', 2, 'G', 0.001), ('MASS', 3, 'TON', 1000),
    ('FLUID', 1, 'L', 1), ('FLUID', 2, 'CAN', 5),
    ('REEL', 1, 'M', 1), ('REEL', 2, 'ROLL', 50),
    ('CUBE', 1, 'M3', 1), ('CUBE', 2, 'PC', 1);

insert into DBA.INItem (ItemID, Description, UnitSetID, Inventory_Unit, Unit2, LotKind, StdCost) values
    ('BOLT', 'Hex bolt M8 x 30', 'COUNT', 'EA', '', 0, 0.5),
    ('BOLT-SS', 'Hex bolt M8 x 30, stainless', 'COUNT', 'EA', '', 0, 0.9),
    ('BOLT-ZN', 'Hex bolt M6 x 30, zinc plated', 'COUNT', 'EA', '', 0, 0.3),
    ('BOLT-OLD', 'Hex bolt 5/16 inch', 'COUNT', 'EA', '', 0, 0.4),
    ('RIVET', 'Blind rivet 6 mm', 'COUNT', 'EA', '', 0, 0.1),
    ('NUT', 'Hex nut M8', 'COUNT', 'EA', '', 0, 0.2),
    ('WASHER', 'Flat washer M8', 'COUNT', 'EA', 'BOX', 0, 0.05),
    ('GASKET', 'Door gasket', 'COUNT', 'EA', '', 0, 3),
    ('MOTOR', 'Lift motor 24 V', 'COUNT', 'EA', '', 0, 400),
    ('STEEL', 'Steel sheet 1.2 mm', 'MASS', 'KG', '', 0, 2),
    ('WIRE', 'Welding wire 0.8 mm', 'MASS', 'KG', 'KG', 0, 6),
    ('RESIN', 'Epoxy resin', 'MASS', 'KG', 'KG', 1, 12),
    ('PAINT', 'Enamel paint, grey', 'FLUID', 'L', '', 1, 8),
    ('CABLE', 'Cable 3 x 1.5 mm', 'REEL', 'M', 'ROLL', 0, 1.5),
    ('TIMBER', 'Beech worktop blank', 'CUBE', 'M3', '', 0, 600),
    ('FREIGHT', 'Internal handling charge', 'COUNT', 'EA', '', 0, 25),
    ('CABINET', 'Steel cabinet, two doors', 'COUNT', 'EA', '', 0, 180),
    ('BENCH', 'Workbench, adjustable', 'COUNT', 'EA', '', 0, 720);

update DBA.INItem set Blocked = 1 where ItemID = 'BOLT-OLD';
update DBA.INItem set PriceBySecondUnit = 1 where ItemID = 'CABLE';
update DBA.INItem set VolumeItem = 1, PieceUnit = 'PC' where ItemID = 'TIMBER';
update DBA.INItem set ItemType = 3 where ItemID = 'FREIGHT';

insert into DBA.INSubstitute (ItemID, SubstituteID, Role_, Equivalence) values
    ('BOLT', 'BOLT-SS', 'A', 100), ('BOLT', 'BOLT-ZN', 'B', 50), ('BOLT', 'RIVET', 'C', 0),
    ('BOLT', 'BOLT-OLD', 'C', 100), ('BOLT-SS', 'BOLT', 'A', 100);

insert into DBA.INBaseComp1 values ('STORAGE', 'Storage furniture'), ('WORK', 'Work furniture');
insert into DBA.INBaseComp2 values ('STEEL', 'Steel body');
insert into DBA.INBaseComp3 values ('GREY', 'Light grey');
insert into DBA.INBaseComp4 values ('STD', 'Standard size');
