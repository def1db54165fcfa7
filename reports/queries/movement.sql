with header as (
    select h.*, h.LocationID as FromID, h.LocationID2 as ToID, h.InvoiceNo as AgainstOrder,
           h.OrderNo as ProductionOrder, h.String3 as Extra3,
           (select count(*) from DBA.INTransDtl l where (l.SiteID, l.Sys) = (h.SiteID, h.Sys)) as LineCount
    from DBA.INTransHdr h
    where (h.SiteID, h.Sys) = ({{SiteID}}, {{Sys}})
)
{{>queries/described_header.sql}}
