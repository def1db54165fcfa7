create or replace view DBA.OrderAudit (Subject, Problem) as
select 'Order ' || h.TrNo,
       format('its totals are %s and %s, but its lines add up to %s and %s', h.NetAmt, h.ControlTotal, l.Amount, l.QT)
from DBA.PSTransHdr h
left join (select SiteID, Sys, sum(Amount) as Amount, sum(QT) as QT from DBA.PSTransDtl group by SiteID, Sys) l
    using (SiteID, Sys)
where (h.NetAmt, h.ControlTotal) <> (coalesce(l.Amount, 0), coalesce(l.QT, 0))
union all
select 'Order ' || h.TrNo, format('it counts as fully moved, but line %s is open', l.LineNo)
from DBA.PSTransHdr h join DBA.PSTransDtl l using (SiteID, Sys)
where h.FullyMoved = 1 and l.WO_ = 0
union all
select 'Order ' || h.TrNo, 'a production order has the same number'
from DBA.PSTransHdr h join DBA.MF_OrderHdr using (TrNo)
union all
select 'Order ' || h.TrNo, format('line %s is linked to a planned material that does not exist', l.LineNo)
from DBA.PSTransHdr h join DBA.PSTransDtl l using (SiteID, Sys)
where l.PlanLinkKey <> 0 and not exists (select from DBA.MF_OrderDtlMat m where m.PKSys = l.PlanLinkKey);

create or replace view DBA.ApprovalAudit (Subject, Problem) as
select 'Document ' || d.TrNo, format('Approved is %s, which its approver rows do not bear out', d.Approved)
from DBA.vDocuments d
where d.Approved <> DBA.GetDetailApproved(d.SiteID, d.Sys, d.Section)
union all
select 'Document ' || d.TrNo, 'it is approved, but void, provisional or without lines'
from DBA.vDocuments d
where d.Approved = 1
  and (d.Void_ <> 0 or d.TrNo like ':%'
       or not exists (select from DBA.vDocumentLines l
                      where (l.Section, l.SiteID, l.Sys) = (d.Section, d.SiteID, d.Sys)))
union all
select 'Document ' || d.TrNo, 'its approvers are not numbered from 1 without gaps'
from DBA.vDocuments d join DBA.ApproverRow a using (Section, SiteID, Sys)
group by Section, SiteID, Sys, d.TrNo
having max(a.ApproverNo) <> count(*);

-- A line that is still being entered may have remarks already: its number is reserved.
create or replace view DBA.RemarkAudit (Subject, Problem) as
select format('Remark %s of %s %s/%s', r.Number, r.App, r.SiteID, r.Sys), 'its document does not exist'::text
from DBA.QZAdditionalRemarks r
where not exists (select from DBA.vDocuments d where (d.Section, d.SiteID, d.Sys) = (r.App, r.SiteID, r.Sys))
union all
select format('Remark %s of %s %s/%s', r.Number, r.App, r.SiteID, r.Sys), format('line %s does not exist', r.LineNo)
from DBA.QZAdditionalRemarksDetail r
where not exists (select from DBA.vDocumentLines l
                  where (l.Section, l.SiteID, l.Sys, l.LineNo) = (r.App, r.SiteID, r.Sys, r.LineNo))
  and not exists (select from DBA.LineCounter c
                  where (c.Section, c.SiteID, c.Sys) = (r.App, r.SiteID, r.Sys) and r.LineNo <= c.LastLineNo);

-- Numbers typed by hand may repeat; those that the server draws may not.
create or replace view DBA.RefurbishingAudit (Subject, Problem) as
select 'Refurbishing ' || h.TrNo, 'its generated number is used more than once'::text
from DBA.MF_ToolsRefurbishHdr h join DBA.MF_TrType t using (TrType)
where t.Numbering <> 1 and h.TrNo <> ''
group by h.TrNo
having count(*) > 1
union all
select format('Tool %s no %s', ToolID, ToolNo),
       format('%s of %s life remain after %s refurbishings, but it stands on %s lines', u.Remain, u.Life, u.RefurbNo,
              count(l.LineNo))
from DBA.MF_ToolDtl u left join DBA.MF_ToolsRefurbishDtl l using (ToolID, ToolNo)
group by ToolID, ToolNo, u.Remain, u.Life, u.RefurbNo
having u.Remain > u.Life or u.RefurbNo < count(l.LineNo);
