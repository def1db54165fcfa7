-- Every kind offers every extra field. None is required until its lookup flag in QZSetup is set.

update DBA.QZSetup
set Hdr1Name = 'Shift', Hdr2Name = 'Cost Centre', Hdr3Name = 'Priority', Hdr4Name = 'Requested By',
    Hdr5Name = 'Pallets', HdrDate1 = 'Needed By',
    Dtl1Name = 'Colour', Dtl3Name = 'Grade', Dtl4Name = 'Packing', Dtl5Name = 'Reason', Dtl2Name = 'Scrap %';

with kind (Transcode) as (
    values ('Production Transfer Order'), ('Production Return Order'),
           ('Production Transfer Order Tools'), ('Production Return Order Tools'),
           ('Transfer Material to Production'), ('Return Material to Warehouse'),
           ('Transfer Tool to Production'), ('Return Tools to Warehouse')
), headers as (
    insert into DBA.QZHeaderTransaction select unnest('{HT1,HT2,HT3,HT4,NHT,DHT}'::text[]), Transcode from kind
)
insert into DBA.QZDetailTransaction select unnest('{DT1,DT3,DT4,DT5,NDT}'::text[]), Transcode from kind;

insert into DBA.QZHeader1 values ('DAY', 'Day shift'), ('NIGHT', 'Night shift');
insert into DBA.QZHeader2 values ('CC-10', 'Assembly'), ('CC-20', 'Finishing');
insert into DBA.QZHeader3 values ('NORMAL', 'With the next round'), ('URGENT', 'The line is waiting');
insert into DBA.QZHeader4 values ('FOREMAN', 'Line foreman'), ('PLANNER', 'Production planner');
insert into DBA.QZDetail1 values ('BLUE', 'Signal blue', 0), ('GREY', 'Light grey', 0), ('OLIVE', 'Olive green', 1);
insert into DBA.QZDetail2 values ('A', 'First grade'), ('B', 'Second grade');
insert into DBA.QZDetail3 values ('BIN', 'Loose in a bin'), ('PALLET', 'On a pallet');
insert into DBA.QZDetail4 values ('REWORK', 'Needed for rework'), ('SURPLUS', 'Left over');
