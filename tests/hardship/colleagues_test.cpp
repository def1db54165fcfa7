#include "database/server_rules.h"
#include "hardship/all_lists.h"
#include "hardship/patient_clerk.h"

namespace qarvo {
namespace {

using LockOrder = ServerTest;

// A colleague has the header and will want its rows next. Had the window taken its row first, each would wait for the
// other.
TEST_F(LockOrder, AWindowWaitsForTheHeaderBeforeItTakesARowOfTheDocument)
{
    const struct {
        void (*list)();
        std::string number;
        std::vector<Step> steps;
        std::string button;
        std::string headers, rows;
    } cases[] = {
        {tTransferOrder, "PTO-03-0003", {{"Lines"}, {"Qty", "7"}}, "OK", "PSTransHdr", "PSTransDtl"},
        {tTransferMaterialtoProd, "MTP-03-0002", {{"Lines"}, {"Quantity", "7"}}, "OK", "INTransHdr", "INTransDtl"},
        {tReturnMaterialtoWH,
         "MRP-03-0002",
         {{"Lines"}, {"Edit"}, {"Quantity", "1"}},
         "OK",
         "INTransHdr",
         "INTransLot"},
        {tReturnOrder, "PRO-03-0001", {}, "Unapprove", "PSTransHdr", "PSTransHdrApproval"},
    };
    for (const auto& race : cases) {
        SCOPED_TRACE(race.number);
        Clerk signedIn(database.as("clerk"));
        PatientClerk clerk(signedIn.open(race.list));
        clerk.take({{"Documents", race.number}, {"Documents"}});
        clerk.take(race.steps);

        Prompt colleague(database.asOwner());
        colleague.run("begin");
        const std::string sys =
            colleague.run("select Sys from DBA." + race.headers + " where TrNo = $1 for update", {race.number});
        auto messages = startWaiting([&] {
            clerk.take({{race.button}});
            return clerk.messages;
        });
        EXPECT_EQ(colleague.refusal("select from DBA." + race.rows + " where Sys = $1 for update nowait", {sys}), "");
        colleague.run("commit");
        EXPECT_EQ(messages.get(), "");
    }
}

TEST_F(LockOrder, ARemarkGetsItsNumberAfterAColleagues)
{
    Clerk signedIn(database.as("clerk"));
    Desk desk = signedIn.open(tReturnOrder).selectRow("No", "PRO-03-0003").key(Key::enter);
    desk.press("ADD").type("Remarks", "Mine");

    Prompt colleague(database.as("approver1"));
    colleague.run("begin");
    colleague.run("insert into DBA.QZAdditionalRemarks select SiteID, Sys, 'PS', 1, 'His' "
                  "from DBA.PSTransHdr where TrNo = 'PRO-03-0003'");
    afterWaitingFor(colleague, [&] { return desk.press("OK").title(); });
    EXPECT_EQ(table("select Number, Remarks from DBA.QZAdditionalRemarks where Remarks in ('Mine', 'His') order by 1"),
              "1 His, 2 Mine");
}

using DeletedMeanwhile = DatabaseTest;

TEST_F(DeletedMeanwhile, AnOrderSaysSoToItsNewLine)
{
    Clerk signedIn(database.as("clerk"));
    PatientClerk clerk(signedIn.open(tReturnOrder));
    clerk.take({{"Documents", "PRO-03-0003"}, {"Documents"}, {"Insert"}, {"Item ID", "BOLT"}, {"Qty", "1"}});
    execute("delete from DBA.PSTransHdr where TrNo = 'PRO-03-0003'");
    clerk.take({{"OK"}});
    EXPECT_EQ(clerk.messages, "File Error: The document no longer exists. Another user has deleted it.\n");
}

// Whichever of its lines the clerk reaches for, he hears once that the document is gone, and is back at the list.
TEST_F(DeletedMeanwhile, ADocumentSaysSoOnceWhenALineIsOpened)
{
    const struct {
        void (*list)();
        std::string number, headers, button;
    } cases[] = {
        {tTransferOrder, "PTO-03-0005", "PSTransHdr", "Insert"},
        {tTransferOrder, "PTO-03-0003", "PSTransHdr", "Change"},
        {tTransferMaterialtoProd, "MTP-03-0002", "INTransHdr", "Change"},
    };
    for (const auto& gone : cases) {
        SCOPED_TRACE(gone.number);
        Clerk signedIn(database.as("clerk"));
        PatientClerk clerk(signedIn.open(gone.list));
        clerk.take({{"Documents", gone.number}, {"Documents"}});
        execute("delete from DBA." + gone.headers + " where TrNo = $1", {gone.number});
        clerk.take({{gone.button}});
        EXPECT_EQ(clerk.messages, "Warning: This record has been deleted by another user.\n");
        EXPECT_EQ(clerk.openWindows(), 1U);
    }
}

} // namespace
} // namespace qarvo
