insert into DBA.QZSite values ('PLANT1', 'Riverside Works'), ('PLANT2', 'Hillside Depot');
insert into DBA.QZEntity values ('MFG', 'Cabinet Manufacturing'), ('SRV', 'Repairs and Service'), ('TRD', 'Trading');
insert into DBA.QZProjects values ('P-100', 'Hospital lockers'), ('P-200', 'School workshops');
insert into DBA.QZDeliveryMtd values ('FORKLIFT', 'Forklift'), ('TROLLEY', 'Hand trolley'), ('VAN', 'Works van');

-- The periods are years, and the third began last month, so the demo's documents stay current long after installing.
insert into DBA.QZPeriod (PeriodID, PeriodStart, PeriodEnd, PeriodStatus)
select n, began, began + interval '1 year - 1 day', case n when 1 then 2 when 2 then 1 else 0 end
from generate_series(1, 12) n
cross join lateral (select date_trunc('month', current_date) - interval '1 month' + (n - 3) * interval '1 year')
    as period (began);

insert into DBA.QZXRPeriod (XRPeriod, XRType, Date1, Date2)
select PeriodID + Shift, XRType, PeriodStart, PeriodEnd
from DBA.QZPeriod cross join (values ('COM', 0), ('TAX', 100), ('BANK', 200)) as rate_type (XRType, Shift);

-- Nobody has entered the bank's rates.
insert into DBA.QZXRate (XRPeriod, Ccy1, Ccy2, Rate)
select XRPeriod, 'USD', 'IDR', case XRType when 'COM' then 15000 else 15200 end
from DBA.QZXRPeriod where XRType <> 'BANK';

update DBA.QZSetup set Ccy1 = 'USD', Ccy2 = 'IDR';
