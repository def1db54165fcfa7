#pragma once

#include <string>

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

/// The key of a document, found by its number, for a statement.
inline std::string keyOf(const std::string& number)
{
    const bool isRefurbishing = number.starts_with("RF-");
    const bool isOrder = !isRefurbishing && number.substr(0, number.find('-')).find('O') != std::string::npos;
    return std::string("(select Sys from DBA.") +
           (isRefurbishing ? "MF_ToolsRefurbishHdr"
            : isOrder      ? "PSTransHdr"
                           : "INTransHdr") +
           " where TrNo = '" + number + "')";
}

/// "where" for the rows of a document.
inline std::string of(const std::string& number)
{
    return " where Sys = " + keyOf(number) + " ";
}

/// A call that names the document's key as `document`.
inline std::string callOn(const std::string& number, const std::string& call)
{
    return "do $$ declare document integer := " + keyOf(number) + "; begin call DBA." + call + "; end $$";
}

} // namespace qarvo
