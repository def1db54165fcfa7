with line as (
    -- A tool line keeps its tool number and its operation's key where a material line keeps extra fields.
    select l.*, case h.Mf when 1 then l.String1 end as Extra1, case h.Mf when 1 then l.Numeric1 end as ExtraNumber
    from DBA.INTransDtl l
    join DBA.INTransHdr h using (SiteID, Sys)
    where (l.SiteID, l.Sys) = ({{SiteID}}, {{Sys}})
)
{{>queries/described_lines.sql}}
