with line as (
    select l.*, l.String1 as Extra1, l.Numeric1 as ExtraNumber,
           case l.WO_ when 1 then 'written off' when 2 then 'all moved' end as Settled
    from DBA.PSTransDtl l
    where (l.SiteID, l.Sys) = ({{SiteID}}, {{Sys}})
)
{{>queries/described_lines.sql}}
