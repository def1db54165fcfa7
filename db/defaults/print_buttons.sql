-- The print buttons as delivered. A site may change them: an upgrade only adds the buttons that are missing.
-- The four further buttons of a material list print the same form, marked as a copy.

with form (ReportID, Section, Prefix, ReportFile, Label, ReprintLabel, Buttons) as (
    values (8000301, 'PS', 'PST2', 'material_transfer_order.html', '&Print', 'Re&print', 5),
           (8000401, 'IN', 'INT4', 'material_transfer.html', 'Pri&nt', 'Repri&nt', 5),
           (8000501, 'PS', 'PST2', 'material_return_order.html', '&Print', 'Re&print', 5),
           (8000601, 'IN', 'INT4', 'material_return.html', 'Pri&nt', 'Repri&nt', 5),
           (8001202, 'PS', 'PST2', 'tool_transfer_order.html', '&Print', 'Re&print', 1),
           (8001203, 'IN', 'INT4', 'tool_transfer.html', 'Print', 'Reprint', 1),
           (8001207, 'PS', 'PST2', 'tool_return_order.html', '&Print', 'Re&print', 1),
           (8001208, 'IN', 'INT4', 'tool_return.html', 'Print', 'Reprint', 1),
           (8001209, 'MFT', 'MFTR', 'tool_refurbishing.html', 'Print', 'Reprint', 1)
), button as (
    select (ReportID + n - 1)::text as ReportID, Section, Prefix, ReportFile,
           case n when 1 then Label else 'Print' || n end as Label,
           case n when 1 then ReprintLabel else 'Print' || n end as ReprintLabel,
           (array['', 'Stores copy', 'Production copy', 'Accounts copy', 'File copy'])[n] as CopyName
    from form cross join generate_series(1, Buttons) n
), added as (
    insert into DBA.QZ_PrintButtonReportFile (ReportID, Section, ReportFile, Label, ReprintLabel)
    select ReportID, Section, ReportFile, Label, ReprintLabel from button
    on conflict do nothing
    returning ReportID
)
insert into DBA.QZ_PrintButtonParameter (ReportID, ParameterName, ParameterType, ParameterKind, ParameterValue)
select ReportID, parameter.*
from added join button using (ReportID)
cross join lateral (values ('SiteID', 'String', 'E', Prefix || ':SiteID'),
                           ('Sys', 'Number', 'E', Prefix || ':Sys'),
                           ('PrintedBy', 'String', 'S', 'CurrentLogin'),
                           ('PrintedOn', 'Date', 'S', 'Today'),
                           ('Copy', 'String', 'U', CopyName)) parameter;
