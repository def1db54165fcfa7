/*
 * Pairs demo documents with the report that prints them and the texts expected on paper. Printing
 * looks up the document's internal number in the database and hands it to the report on a
 * procedure thread of the clerk's, so the caller gets a Desk from which to take the printout. A
 * separate script lengthens one order, for a form that has no texts listed.
 */
#pragma once

#include "common/print_buttons.h"
#include "support/clerk.h"

#include <vector>

namespace qarvo {

/// A demo document of each kind, and what its form must say, in this order.
struct PrintedForm {
    const char* name;
    const char* reportID;
    const char* title;
    // Goes to the report twice, as two arguments in a row.
    const char* section;
    const char* number;
    std::vector<const char*> texts;

    /// Prints it as its list would.
    [[nodiscard]] Desk print(Clerk& clerk) const
    {
        // The lambda keeps a pointer to this entry and runs on the procedure's thread, so the
        // entry must outlive that procedure; the constants below do.
        return clerk.open([this] {
            // Refurbishings are looked up in a table of their own: RF-03-0001 is sought by the
            // second half, with the same parameter.
            const auto sys = sql::ask<int>("select Sys from DBA.vDocuments where TrNo = $1 union all "
                                           "select Sys from DBA.MF_ToolsRefurbishHdr where TrNo = $1",
                                           {number});
            // A number found in neither table is passed on as 0.
            printReport({reportID, PrintMode::original, title, section, section, "PLANT1", sys.value_or(0), number});
        });
    }
};

// clang-format off
inline const std::vector<PrintedForm> printedForms{
    {"material-transfer-order", "8000301", "Production Transfer Order", "PS", "PTO-03-0002",
     {"Main store", "Assembly line 1", "BOLT", "MO-1002 / 10", "120", "Take the opened carton first.", "NUT",
      "Deliver before the morning break.", "Issued by stores"}},
    {"material-return-order", "8000501", "Production Return Order", "PS", "PRO-03-0003",
     {"Assembly line 1", "Main store", "Not approved", "NUT", "6", "Received by stores"}},
    {"tool-transfer-order", "8001202", "Production Transfer Order Tools", "PS", "TTO-03-0001",
     {"TOOLCRIB", "CELL1", "DRILL", "2", "SAW", "Issued by stores"}},
    {"tool-return-order", "8001207", "Production Return Order Tools", "PS", "TRO-03-0001",
     {"CELL1", "TOOLCRIB", "DIE", "Received by stores"}},
    {"material-transfer", "8000401", "Transfer Material to Production", "IN", "MTP-03-0004",
     {"WHLOT", "CELL1", "Posted", "MO-1004", "RESIN", "20", "Lot R-1 15", "Lot R-2 5", "Issued by stores"}},
    {"material-return", "8000601", "Return Material to Warehouse", "IN", "MR-03-0001",
     {"LINE1", "WH1", "PRO-03-0002", "BOLT", "6", "Received by stores"}},
    {"tool-transfer", "8001203", "Transfer tools to Production", "IN", "TTP-03-0001",
     {"TOOLCRIB", "CELL1", "DIE 001", "GAUGE 001", "DIE 002", "Issued by stores"}},
    {"tool-return", "8001208", "Return Tools to Warehouse", "IN", "TR-03-0001",
     {"CELL1", "TOOLCRIB", "DRILL 004", "Received by stores"}},
    {"tool-refurbishing", "8001209", "Tools Refurbishing", "MFT", "RF-03-0001",
     {"DRILL 004", "70", "SAW 004", "50", "Refurbished by"}},
};
// clang-format on

/// Fills PTO-03-0003 up to 200 lines, some with remarks or extra fields, and gives it all that a header can have.
inline constexpr const char* makeLongOrder = R"(
    insert into DBA.PSTransDtl (SiteID, Sys, LineNo, PeriodID, ItemID, Description, QT, UnitID, Qty, Remarks, String1)
    select SiteID, Sys, n, PeriodID, 'BOLT', 'Bolt, size ' || n || '.', n * 12.5, 'EA', n * 12.5,
           case when n % 7 = 0 then 'Count them twice: the last delivery was short, and the line stood still.' else '' end,
           case when n % 11 = 0 then 'BLUE' else '' end
    from DBA.PSTransHdr, generate_series(3, 200) n where TrNo = 'PTO-03-0003';

    update DBA.PSTransHdr
    set HeaderNote = E'Use the north door.\nAsk for Jürgen.', FooterNote = 'Bring the empty bins back.',
        ProjectID = 'P-100', DlvMtdID = 'FORKLIFT', String1 = 'NIGHT', String3 = 'URGENT', Numeric1 = 3, Date1 = TrDate
    where TrNo = 'PTO-03-0003')";

inline const PrintedForm longOrderForm{"long-order", "8000301", "Production Transfer Order", "PS", "PTO-03-0003"};

} // namespace qarvo
