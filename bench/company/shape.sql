-- The shape of a generated company, from which the other files fill the tables side by side, behind the triggers' back.
--
-- It is the demo company and a run of jobs. A job has a production order and one document of each of the nine kinds,
-- with three lines each. Seven jobs in ten lie in the current period. All but the latest are finished, so what is
-- outstanding is the few at the far end of the many. A third of the material lines share a hundred busy items.

create schema Bench;

create table Bench.Size as
select documents / 9 as Jobs, documents * 594 / 1000 as Materials, documents * 6 / 1000 as Tools
from cast(current_setting('bench.documents') as integer) documents;

create function Bench.Material(n bigint) returns text language sql immutable as $$ select 'M' || (1000000 + n)::text $$;
create function Bench.Tool(n bigint) returns text language sql immutable as $$ select 'T' || (1000000 + n)::text $$;

create table Bench.Kind as
select * from (values (0, 'PTO', 'MT', 1, 0, 'WH1', 'LINE1', 10),
                      (1, 'PRO', 'MR', 1, 1, 'LINE1', 'WH1', 2),
                      (2, 'TTO', 'TT', 2, 0, 'TOOLCRIB', 'CELL1', 1),
                      (3, 'TRO', 'TR', 2, 1, 'CELL1', 'TOOLCRIB', 1))
    kind (Slot, OrderType, MovementType, Mf, MfRet, Source, Target, Moved);

create table Bench.Job as
select JobNo, PeriodID, format('-0%s-%s', PeriodID, to_char(100 + JobNo, 'FM9999990000')) as Numbered,
       PeriodStart + ((least(PeriodEnd, current_date) - PeriodStart) * (Progress - Begins) / (Ends - Begins))::integer
           as TrDate,
       'Slip ' || JobNo::bigint * 7919 % 99991 as Reference,
       JobNo > Jobs - 70 - Jobs / 100 as IsOpen
from Bench.Size
cross join generate_series(1, Jobs) JobNo
cross join lateral (select JobNo::float / Jobs) job (Progress)
join (values (1, 0, 0.1), (2, 0.1, 0.3), (3, 0.3, 1)) share (PeriodID, Begins, Ends)
  on Progress > Begins and Progress <= Ends
join DBA.QZPeriod using (PeriodID)
order by JobNo;

-- An open job has moved half of what it ordered. The keys leave room for the demo's own rows.
create view Bench.Document as
select *, 1000 + 4 * JobNo + Slot as Sys, case when IsOpen then 2 * Moved else Moved end as Ordered
from Bench.Job cross join Bench.Kind;

create view Bench.JobLine as
select JobNo, LineNo, 1000 + Serial as PlanKey,
       Bench.Material(case LineNo when 1 then JobNo % 100 else Serial::bigint * 7919 % Materials end) as Material,
       Bench.Tool(Serial % Tools) as Tool, '00' || (Serial / Tools % 10)::text as Unit
from Bench.Job cross join Bench.Size cross join (values (1), (2), (3)) line (LineNo)
cross join lateral (select 3 * JobNo + LineNo) counted (Serial);

create view Bench.Line as
select d.*, LineNo, case Mf when 1 then Material else Tool end as ItemID, case Mf when 2 then Unit else '' end as ToolNo,
       case Slot when 0 then PlanKey else 0 end as PlanKey
from Bench.Document d join Bench.JobLine using (JobNo);

analyze Bench.Size, Bench.Kind, Bench.Job;
