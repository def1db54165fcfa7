-- The stock with which the first period opened. GASKET has none anywhere.

insert into DBA.INOpeningStock (LocationID, ItemID, LotID, Qty, PeriodID)
select *, 1
from (values ('WH1', 'BOLT', '', 1164), ('WH1', 'NUT', '', 1084), ('WH1', 'WASHER', '', 1150),
             ('WH1', 'BOLT-SS', '', 300), ('WH1', 'BOLT-ZN', '', 600), ('WH1', 'BOLT-OLD', '', 40),
             ('WH1', 'RIVET', '', 2100), ('WH1', 'MOTOR', '', 5), ('WH1', 'STEEL', '', 540), ('WH1', 'WIRE', '', 75),
             ('WH1', 'CABLE', '', 500), ('WH1', 'TIMBER', '', 12), ('WH1', 'PAINT', '', 25),
             ('WH2', 'BOLT', '', 10), ('WH2', 'NUT', '', 200), ('WH2', 'MOTOR', '', 1),
             ('WHLOT', 'PAINT', 'P-1', 40), ('WHLOT', 'PAINT', 'P-2', 60),
             ('WHLOT', 'RESIN', 'R-1', 33), ('WHLOT', 'RESIN', 'R-2', 55),
             ('WHNEG', 'BOLT', '', 5), ('WHNEG', 'STEEL', '', 20),
             ('WHQA', 'MOTOR', '', 2), ('WHPRICE', 'MOTOR', '', 3), ('WHFAR', 'BOLT', '', 500),
             ('LINE1', 'PAINT', '', 10), ('LINENEG', 'BOLT', '', 5), ('CELL2', 'PAINT', 'P-1', 10)) stock;

insert into DBA.INOpeningStock (LocationID, ItemID, LotID, Qty, PeriodID)
select 'TOOLCRIB', ToolID, ToolNo, 1, 1 from DBA.MF_ToolDtl;
