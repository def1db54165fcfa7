-- The order in which groups sign. The windows ask: the server does not insist, because a list approves out of turn.

-- 1 when every earlier group has a signature. Without groups, when every earlier approver has signed.
create or replace function DBA.QZ_AllowedToApprove(site text, document integer, doc_section text,
                                                   approver_no integer, group_no integer)
returns integer language plpgsql stable as $$
begin
    return (
        select (not exists (
            select from DBA.ApproverRow
            where (Section, SiteID, Sys) = (doc_section, site, document)
              and case when group_no > 0 then GroupNo < group_no else ApproverNo < approver_no end
            group by DBA.Vote(GroupNo, ApproverNo)
            having max(Approved) = 0))::integer
    );
end $$;

-- 1 when no later group has a signature.
create or replace function DBA.QZ_AllowedToUnapprove(site text, document integer, doc_section text, group_no integer)
returns integer language plpgsql stable as $$
begin
    return (
        select (not exists (
            select from DBA.ApproverRow
            where (Section, SiteID, Sys) = (doc_section, site, document) and GroupNo > group_no and Approved = 1))::integer
    );
end $$;
