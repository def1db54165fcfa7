-- Everything costs 2. A tool has ten units, which every job gives back.

insert into DBA.INItem (ItemID, Description, ItemType, LotKind, UnitSetID, Inventory_Unit, StdCost)
select ItemID, 'Part ' || left(md5(ItemID), 12), ItemType, LotKind, (select UnitSetID from DBA.INItem where ItemID = 'BOLT'),
       'EA', 2
from (select Bench.Material(generate_series(0, Materials - 1)), 1, 0 from Bench.Size
      union all
      select Bench.Tool(generate_series(0, Tools - 1)), 4, 2 from Bench.Size) item (ItemID, ItemType, LotKind);

insert into DBA.MF_Tool
select Bench.Tool(n), 'Cutter ' || n from Bench.Size, generate_series(0, Tools - 1) n;

insert into DBA.MF_ToolDtl (ToolID, ToolNo, Life, Remain, MaxRefurb, RefurbNo)
select Bench.Tool(n), '00' || u, 100, 50, 100, coalesce(Refurbished, 0)
from Bench.Size cross join generate_series(0, Tools - 1) n cross join generate_series(0, 9) u
left join (select Tool, Unit, count(*) as Refurbished from Bench.JobLine group by Tool, Unit) used
  on (Tool, Unit) = (Bench.Tool(n), '00' || u);

insert into DBA.INOpeningStock (ItemID, LocationID, LotID, PeriodID, Qty)
select Bench.Material(n), 'WH1', '', 1, 10000000 from Bench.Size, generate_series(0, Materials - 1) n
union all
select Bench.Tool(n), 'TOOLCRIB', '00' || u, 1, 1 from Bench.Size, generate_series(0, Tools - 1) n, generate_series(0, 9) u;
