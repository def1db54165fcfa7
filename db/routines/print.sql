-- What the print buttons ask. The report identifier alone tells which documents are meant: the refurbishing list
-- passes the orders' section, and the keys of the three header tables can coincide.

-- A button's caption. The identifier followed by "R" asks for that of Reprint.
create or replace function DBA.QZ_LabelReportID(report text) returns text language sql stable as $$
    select coalesce((select Label from DBA.QZ_PrintButtonReportFile where ReportID = rtrim(report)),
                    (select ReprintLabel from DBA.QZ_PrintButtonReportFile where ReportID || 'R' = rtrim(report)),
                    '')
$$;

create or replace function DBA.QZ_CallReportID(report text) returns text language sql stable as $$
    select coalesce((select ReportFile from DBA.QZ_PrintButtonReportFile where ReportID = rtrim(report)), '')
$$;

-- The mode asked for, or 0, which prints nothing, for a blocked report or a document that is void or gone.
create or replace function DBA.QZ_PermissionReportID(report text, number text, ignored_section text, print_mode integer)
returns integer language plpgsql stable as $$
begin
    return (
        select coalesce((
            select print_mode
            from DBA.QZ_PrintButtonReportFile r
            where r.ReportID = rtrim(report) and r.Blocked = 0
              and case r.Section
                  when 'MFT' then exists (select from DBA.MF_ToolsRefurbishHdr where TrNo = number)
                  else exists (select from DBA.vDocuments d where d.Section = r.Section and d.TrNo = number and d.Void_ = 0)
                  end), 0)
    );
end $$;

-- The document that a report's Preview button means.
create or replace function DBA.QZ_ReportSubject(report text, site text, document integer)
returns table (Section text, TrNo text) language sql stable as $$
    select d.Section, d.TrNo
    from DBA.QZ_PrintButtonReportFile r
    join (select Section, SiteID, Sys, TrNo from DBA.vDocuments
          union all
          select 'MFT', SiteID, Sys, TrNo from DBA.MF_ToolsRefurbishHdr) d on d.Section = r.Section
    where r.ReportID = rtrim(report) and (d.SiteID, d.Sys) = (site, document)
$$;

-- Only what may be printed is marked printed, by a user who may print it from its list.
create or replace procedure DBA.QZ_MarkPrinted(report text, site text, document integer)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
declare
    subject record;
begin
    call DBA.RequireIdleLimit();
    select * into subject from DBA.QZ_ReportSubject(report, site, document);
    if found then
        call DBA.RequireRightOf(subject.Section, site, document, 'list', 'Print|Reprint');
        if DBA.QZ_PermissionReportID(report, subject.TrNo, subject.Section, 1) = 0 then
            raise exception 'Document % may not be printed, so it is not marked printed.', subject.TrNo;
        end if;
    end if;

    case (select Section from DBA.QZ_PrintButtonReportFile where ReportID = rtrim(report))
    when 'PS' then
        update DBA.PSTransHdr set Printed = 1 where (SiteID, Sys) = (site, document);
    when 'IN' then
        update DBA.INTransHdr set Printed = 1 where (SiteID, Sys) = (site, document);
    when 'MFT' then
        update DBA.MF_ToolsRefurbishHdr set Printed = 1 where (SiteID, Sys) = (site, document);
    else
        raise exception 'There is no report "%".', report;
    end case;
end $$;
