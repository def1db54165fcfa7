-- What the triggers and counters would have kept.

truncate DBA.INStockBalance;
insert into DBA.INStockBalance (ItemID, LotID, LocationID, PeriodID, BeginQty, InQty, OutQty)
select ItemID, LotID, LocationID, PeriodID,
       sum(sum(InQty - OutQty)) over (partition by ItemID, LotID, LocationID order by PeriodID) - sum(InQty - OutQty),
       sum(InQty), sum(OutQty)
from DBA.vStockLedger
group by ItemID, LotID, LocationID, PeriodID;

insert into DBA.NumberCounter
select TrType || '-03-', 100 + Jobs
from Bench.Size, unnest(array(select unnest(array[OrderType, MovementType]) from Bench.Kind) || '{RF}') TrType
on conflict (Prefix) do update set LastNo = excluded.LastNo;

select setval(pg_get_serial_sequence('DBA.' || counted.Name, counted.Key), 1010 + 4 * Jobs)
from Bench.Size,
     (values ('PSTransHdr', 'sys'), ('INTransHdr', 'sys'), ('MF_ToolsRefurbishHdr', 'sys'), ('MF_OrderHdr', 'sys'),
             ('MF_OrderDtl', 'sys2'), ('MF_OrderDtlMat', 'pksys')) counted (Name, Key);
