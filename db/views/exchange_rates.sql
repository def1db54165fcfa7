-- What the local currency is worth in the company's second one.
create or replace view DBA.vSecondCurrencyRate as
select r.XRPeriod, r.Rate
from DBA.QZSetup s
join DBA.QZXRate r on (r.Ccy1, r.Ccy2) = (s.Ccy1, s.Ccy2)
where s.ID = 1;
