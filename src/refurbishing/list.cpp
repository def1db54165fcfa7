#include "common/user_ranges.h"
#include "documents/document_list.h"
#include "platform/classes/session.h"
#include "platform/records/tools.h"
#include "refurbishing/refurbishing.h"

namespace qarvo {
namespace {

ListKind describe(const MF_ToolsRefurbishHdr& header)
{
    return {.procedure = "TToolsRefurbishing",
            .title = "Tools Refurbishing",
            .accessKeyList = "Access|Insert|Change|Delete|Print|Reprint|Preview|Restrict ChangeNo",
            .form = fToolsRefurbishing,
            .renumber = changeToolRefurbTrNo,
            .reports = {.reportID = "8001209",
                        .title = "Tools Refurbishing",
                        .permissionSection = "PS",
                        .printSection = "MFT",
                        .boundFields = {header.Sys, header.SiteID, header.EntityID, header.Printed, header.TrDate,
                                        header.TrNo, header.TrManualRef, header.TrManualRef2}},
            .sortChoices = {{"EntityID", header.EntityID},
                            {"Date", header.TrDate},
                            {"No", header.TrNo},
                            {"ManualRef", header.TrManualRef},
                            {"ManualRef2", header.TrManualRef2},
                            {"Printed", header.Printed}},
            .captions = {.print = "Print", .reprint = "Reprint"}};
}

class RefurbishingList final : public DocumentList {
public:
    explicit RefurbishingList(MF_ToolsRefurbishHdr& header) : DocumentList(describe(header), header)
    {
        browse_.setUp({.from = header,
                       .where = inUserRanges(header.SiteID, header.EntityID, header.PeriodID) &&
                                userMayUseOrHasNo(header.TrType, "MF_TrTypeUsers"),
                       .columns = {iconColumn("Pr", header.Printed, Icon::print, "Printed"),
                                   {"Entity", header.EntityID, {}, 6},
                                   {"Period", header.PeriodID, {}, 4},
                                   {"Date", header.TrDate},
                                   {"No", header.TrNo},
                                   {"Manual Ref.", header.TrManualRef},
                                   {"Manual Ref2.", header.TrManualRef2}},
                       .sortedBy = &header.TrDate,
                       .searchedBy = &header.TrNo});
    }
};

} // namespace

void tToolsRefurbishing()
{
    RefurbishingList(buffer<MF_ToolsRefurbishHdr>()).run();
}

} // namespace qarvo
