#pragma once

namespace qarvo {

/// A query whose answer changes when anything in any document does.
inline constexpr const char* fingerprintOfDocuments = R"(
    select md5(string_agg(r, '' order by r))
    from (select r::text from DBA.PSTransHdr r union all select r::text from DBA.PSTransDtl r union all
          select r::text from DBA.INTransHdr r union all select r::text from DBA.INTransDtl r union all
          select r::text from DBA.INTransLot r union all select r::text from DBA.ApproverRow r union all
          select r::text from DBA.MF_ToolsRefurbishHdr r union all select r::text from DBA.MF_ToolsRefurbishDtl r
          union all select r::text from DBA.QZAdditionalRemarks r
          union all select r::text from DBA.QZAdditionalRemarksDetail r
         ) every_row (r))";

} // namespace qarvo
