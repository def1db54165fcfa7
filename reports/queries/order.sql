with header as (
    select h.*, h.IntransitLocID as FromID, h.DestinationLocID as ToID, delivery.Description as DeliveryMethod,
           0 as Posted,
           -- A tool order keeps its kit where the others keep their third extra field.
           case h.InvDiscChanged when 1 then h.String3 end as ToolKit,
           case h.InvDiscChanged when 0 then h.String3 end as Extra3,
           (select max(l.OrderNo) from DBA.PSTransDtl l where (l.SiteID, l.Sys) = (h.SiteID, h.Sys)) as AnyOrderNo,
           (select count(*) from DBA.PSTransDtl l where (l.SiteID, l.Sys) = (h.SiteID, h.Sys)) as LineCount
    from DBA.PSTransHdr h
    left join DBA.QZDeliveryMtd delivery using (DlvMtdID)
    where (h.SiteID, h.Sys) = ({{SiteID}}, {{Sys}})
)
{{>queries/described_header.sql}}
