-- Orders ("PS") and movements ("IN") side by side, for the rules that they share.

create or replace view DBA.vDocuments as
select 'PS'::text as Section, SiteID, Sys, TrNo, TrType, Approved, 0::smallint as Posted, Void_, NetAmt
from DBA.PSTransHdr
union all
select 'IN', SiteID, Sys, TrNo, TrType, Approved, Posted, Void_, NetAmt
from DBA.INTransHdr
where TransCode = 20;

create or replace view DBA.vDocumentLines as
select 'PS'::text as Section, SiteID, Sys, LineNo, QT from DBA.PSTransDtl
union all
select 'IN', SiteID, Sys, LineNo, QT from DBA.INTransDtl;
