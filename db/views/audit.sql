-- Everything that the server keeps, recomputed: one row for each disagreement. A sound database has none.
create or replace view DBA.Audit (Subject, Problem) as
select * from DBA.OrderAudit
union all select * from DBA.ApprovalAudit
union all select * from DBA.RemarkAudit
union all select * from DBA.RefurbishingAudit
union all select * from DBA.BalanceAudit
union all select * from DBA.MovedQuantityAudit
union all select * from DBA.MovementAudit;
