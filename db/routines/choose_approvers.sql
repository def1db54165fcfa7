-- Who has to sign a document: the approvers of the rule that its type's approval set has for its amount.

-- The rule's key, or 0 for a type without approvers.
create or replace function DBA.ApprovalRuleFor(type_code text, amount numeric) returns integer
language plpgsql stable as $$
begin
    return (
        select coalesce((
            select r.PK
            from DBA.QZTrType t
            join DBA.QZApprovalSetDtl r on r.ApprovalSetID = t.ApprovalSetID
            where t.TrType = type_code
            order by greatest(r.FromAmount - amount, 0), r.FromAmount desc
            limit 1), 0)
    );
end $$;

-- The rule that the document's approvers were chosen by, or would be.
create or replace function DBA.GetPK_Approval(site text, document integer, doc_section text) returns integer
language plpgsql stable as $$
begin
    return (
        select coalesce(
            (select nullif(max(RulePK), 0) from DBA.ApproverRow
             where (Section, SiteID, Sys) = (doc_section, site, document)),
            (select DBA.ApprovalRuleFor(TrType, NetAmt) from DBA.vDocuments
             where (Section, SiteID, Sys) = (doc_section, site, document)),
            0)
    );
end $$;

-- Makes the approver rows anew. Whoever stays an approver keeps the signature: had the lines changed, it would be gone.
-- It is not carried to a rule that the stored document does not call for, where it might be enough by itself.
create or replace procedure DBA.ChooseApprovers(doc_section text, site text, document integer,
                                                type_code text, amount numeric)
language plpgsql as $$
declare
    header DBA.vDocuments := DBA.LockDocument(doc_section, site, document);
    rule_asked_for integer := DBA.ApprovalRuleFor(type_code, coalesce(amount, 0));
    rule_called_for integer := DBA.ApprovalRuleFor(header.TrType, header.NetAmt);
    stored DBA.ApproverRow[];
    wanted DBA.ApproverRow[];
begin
    if header.Approved = 1 or header.Void_ <> 0 then
        return;
    end if;

    stored := array(select a from DBA.ApproverRow a
                    where (a.Section, a.SiteID, a.Sys) = (doc_section, site, document) order by a.ApproverNo);
    wanted := array(
        select (doc_section, site, document, row_number() over signing_order, u.ApproverID,
                coalesce(s.Approved, 0), case when r.ApprovalGroup <> 0 then u.GroupNo else 0 end, s.ApprovedDate,
                r.PK, case when r.ApprovalPartial = 1 then greatest(r.ApprovalMinimal, 1) else 0 end)::DBA.ApproverRow
        from DBA.QZApprovalSetDtl r
        join DBA.QZApprovalSetUsers u on u.RulePK = r.PK
        left join unnest(stored) s on s.ApproverID = u.ApproverID and r.PK = rule_called_for
        where r.PK = rule_asked_for
        window signing_order as (order by case when r.ApprovalGroup <> 0 then u.GroupNo end, u.Position_, u.ApproverID)
        order by row_number() over signing_order);

    -- As a rule nothing has changed, and then a colleague who is signing this moment is not disturbed.
    if wanted is distinct from stored then
        delete from DBA.ApproverRow where (Section, SiteID, Sys) = (doc_section, site, document);
        insert into DBA.ApproverRow select * from unnest(wanted);
    end if;
end $$;

create or replace procedure DBA.PSCreate_PSTransHdr_Approval(site text, document integer,
                                                             type_code text, amount numeric)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('PS', site, document, 'list', 'Insert|Change');
    call DBA.ChooseApprovers('PS', site, document, type_code, amount);
end $$;

create or replace procedure DBA.INCreate_INTransHdr_Approval(site text, document integer,
                                                             type_code text, amount numeric)
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
    call DBA.RequireIdleLimit();
    call DBA.RequireRightOf('IN', site, document, 'list', 'Insert|Change');
    call DBA.ChooseApprovers('IN', site, document, type_code, amount);
end $$;
