-- The print buttons as delivered. A site may change them: an upgrade only adds the buttons that are missing.
-- The four further buttons of a material list print the same form, marked as a copy.

with form (ReportID, Section, ReportFile, Label, ReprintLabel, Buttons) as (
    values (8000301, 'PS', 'material_transfer_order.html', '&Print', 'Re&print', 5),
           (8000401, 'IN', 'material_transfer.html', 'Pri&nt', 'Repri&nt', 5),
           (8000501, 'PS', 'material_return_order.html', '&Print', 'Re&print', 5),
           (8000601, 'IN', 'material_return.html', 'Pri&nt', 'Repri&nt', 5),
           (8001202, 'PS', 'tool_transfer_order.html', '&Print', 'Re&print', 1),
           (8001203, 'IN', 'tool_transfer.html', 'Print', 'Reprint', 1),
           (8001207, 'PS', 'tool_return_order.html', '&Print', 'Re&print', 1),
           (8001208, 'IN', 'tool_return.html', 'Print', 'Reprint', 1),
           (8001209, 'MFT', 'tool_refurbishing.html', 'Print', 'Reprint', 1)
), button as (
    select (ReportID + n - 1)::text as ReportID, Section, ReportFile,
           case n when 1 then Label else format('Print%s (%s)', n, CopyName) end as Label,
           case n when 1 then ReprintLabel else format('Print%s (%s)', n, CopyName) end as ReprintLabel, CopyName
    from form
    join unnest(array['', 'Stores copy', 'Production copy', 'Accounts copy', 'File copy'])
        with ordinality as sheet (CopyName, n) on n <= Buttons
), added as (
    insert into DBA.QZ_PrintButtonReportFile (ReportID, Section, ReportFile, Label, ReprintLabel)
    select ReportID, Section, ReportFile, Label, ReprintLabel from button
    on conflict do nothing
    returning ReportID
)
insert into DBA.QZ_PrintButtonParameter (ReportID, ParameterName, ParameterType, ParameterKind, ParameterValue)
select ReportID, parameter.*
from added join button using (ReportID)
cross join lateral (values ('PrintedBy', 'String', 'S', 'CurrentLogin'),
                           ('PrintedOn', 'Date', 'S', 'Today'),
                           ('Copy', 'String', 'U', CopyName)) parameter;
