/*
 * Sets two users against each other on one document and checks what the windows say and what the
 * tables hold afterwards. The first tests hold a lock in an open transaction while a window tries
 * to save, to prove the order of locking and numbering. The kit tests let two clerks choose from
 * equally stale forms. The last ones delete a document under an open form and expect one message
 * and a return to the list.
 */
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
    // Each case gives the steps to take before the colleague comes in, the button that starts the
    // saving, the header table that he locks and the table whose rows he reaches for next.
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
        // A step with a value selects or types it, and a step without one presses or opens. Here
        // the first finds the document in the list and the second opens it.
        clerk.take({{"Documents", race.number}, {"Documents"}});
        clerk.take(race.steps);

        Prompt colleague(database.asOwner());
        colleague.run("begin");
        // Locks the header row until the commit below, so the window's save has to wait for it.
        const std::string sys =
            colleague.run("select Sys from DBA." + race.headers + " where TrNo = $1 for update", {race.number});
        // Runs alongside the colleague's statements. It uses the clerk by reference, so its result
        // has to be collected before this round of the loop ends.
        auto messages = startWaiting([&] {
            clerk.take({{race.button}});
            return clerk.messages;
        });
        // With nowait PostgreSQL reports an error at once if a row is already locked. An empty
        // answer therefore proves that the waiting window holds none of them, and a wrong order
        // fails here instead of ending in a deadlock.
        EXPECT_EQ(colleague.refusal("select from DBA." + race.rows + " where Sys = $1 for update nowait", {sys}), "");
        // Has to come before the wait for the messages. The window cannot finish while the header
        // is locked, so the other way round the test would hang.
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
    // Takes number 1 in a transaction that is still open when the clerk presses OK. If the window
    // picked its number without waiting, it would choose 1 as well; by waiting it sees this row
    // and takes 2.
    colleague.run("insert into DBA.QZAdditionalRemarks select SiteID, Sys, 'PS', 1, 'His' "
                  "from DBA.PSTransHdr where TrNo = 'PRO-03-0003'");
    afterWaitingFor(colleague, [&] { return desk.press("OK").title(); });
    EXPECT_EQ(table("select Number, Remarks from DBA.QZAdditionalRemarks where Remarks in ('Mine', 'His') order by 1"),
              "1 His, 2 Mine");
}

using OneKit = ServerTest;

// Two clerks have opened the same tool order, which has no lines. Once the first has chosen a kit, the order has it
// and its tools, and the second, whose form has seen neither, hears so and changes nothing: not even if the first is
// still at it when he chooses.
TEST_F(OneKit, TheSecondClerkToChooseAKitIsRefused)
{
    // The kit, the fourth text field and the header note, joined by slashes. Where only the kit
    // was written, the other two are empty and the text is KIT-CUT//.
    const std::string cutting = "KIT-CUT/KIT-CUT 0/Drilling and cutting kit";
    const struct {
        void (*list)();
        std::string number;
        std::string theirs;
        bool firstStillAtIt;
        std::string kit; ///< as the first leaves it
    } cases[] = {
        {tTransferOrderTools, "TTO-03-0003", "KIT-CUT", false, cutting},
        {tTransferOrderTools, "TTO-03-0003", "KIT-PRESS", false, cutting},
        {tReturnOrderTools, "TRO-03-0003", "KIT-PRESS", false, "KIT-CUT//"},
        {tTransferOrderTools, "TTO-03-0003", "KIT-PRESS", true, "KIT-CUT//"},
        {tReturnOrderTools, "TRO-03-0003", "KIT-CUT", true, "KIT-CUT//"},
    };
    const std::string kitOf = "select concat_ws('/', String3, String4, HeaderNote) from DBA.PSTransHdr where Sys = $1";
    // trim_scale drops trailing zeros, so a quantity of 2.0000 reads as 2.
    const std::string linesOf = "select ItemID, trim_scale(Qty) from DBA.PSTransDtl where Sys = $1 order by LineNo";
    for (const auto& race : cases) {
        SCOPED_TRACE(race.number + " " + race.theirs + (race.firstStillAtIt ? " while the first is at it" : ""));
        const std::string sys = ask("select Sys from DBA.PSTransHdr where TrNo = $1", {race.number}).asText();
        execute("delete from DBA.PSTransDtl where Sys = $1", {sys});
        // Sets empty strings and not nulls, because concat_ws leaves nulls out together with their
        // slash. The lines go too, as a kit can be chosen only for an order without any.
        execute("update DBA.PSTransHdr set String3 = '', String4 = '', HeaderNote = '' where Sys = $1", {sys});
        const std::vector<Step> open{{"Documents", race.number}, {"Documents"}};
        // Both sessions belong to the same user, so the refusal cannot depend on who made the
        // first choice.
        Clerk firstSignedIn(database.as("clerk"));
        Clerk secondSignedIn(database.as("clerk"));
        PatientClerk first(firstSignedIn.open(race.list));
        PatientClerk second(secondSignedIn.open(race.list));
        first.take(open);
        // Both forms are open before either kit is chosen, so the second still shows an order
        // without kit or lines.
        second.take(open);

        std::string messages;
        if (race.firstStillAtIt) {
            // Does in SQL what the first window would do, but leaves it uncommitted. The second
            // clerk's choice has to wait for it and then judge the order as it stands after the
            // commit.
            Prompt colleague(database.as("clerk"));
            colleague.run("begin");
            colleague.run("update DBA.PSTransHdr set String3 = 'KIT-CUT' where Sys = $1", {sys});
            colleague.run("call DBA.MF_DownloadToolKit('PLANT1', $1, 'KIT-CUT')", {sys});
            messages = afterWaitingFor(colleague, [&] {
                second.take({{"Tool Kit ID", race.theirs}});
                return second.messages;
            });
        } else {
            first.take({{"Tool Kit ID", "KIT-CUT"}});
            EXPECT_EQ(first.messages, "");
            second.take({{"Tool Kit ID", race.theirs}});
            messages = second.messages;
        }
        // The refusal rests on the order having lines, not on the kits being different: it comes
        // even when the second clerk picks the same one.
        EXPECT_EQ(messages, "Warning: Tool Kit ID cannot be changed. This transaction has detail(s)\n");
        EXPECT_EQ(table(kitOf, {sys}), race.kit);
        EXPECT_EQ(table(linesOf, {sys}), "DRILL 2, SAW 1");

        // What the second's form shows of the kit is not written over the first's.
        second.take({{"OK"}});
        first.take({{"OK"}});
        EXPECT_EQ(table(kitOf, {sys}), race.kit);
        EXPECT_EQ(table(linesOf, {sys}), "DRILL 2, SAW 1");
        // Only the two lists remain, one for each clerk, so both forms closed on OK.
        EXPECT_EQ(first.openWindows() + second.openWindows(), 2U);
    }
}

using DeletedMeanwhile = DatabaseTest;

TEST_F(DeletedMeanwhile, AnOrderSaysSoToItsNewLine)
{
    Clerk signedIn(database.as("clerk"));
    PatientClerk clerk(signedIn.open(tReturnOrder));
    // The new line is filled in completely before the order is deleted, so nothing but the missing
    // order can stop the save.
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
        {tToolsRefurbishing, "RF-03-0002", "MF_ToolsRefurbishHdr", "ADD"},
        {tToolsRefurbishing, "RF-03-0001", "MF_ToolsRefurbishHdr", "Edit"},
    };
    for (const auto& gone : cases) {
        SCOPED_TRACE(gone.number);
        Clerk signedIn(database.as("clerk"));
        PatientClerk clerk(signedIn.open(gone.list));
        clerk.take({{"Documents", gone.number}, {"Documents"}});
        execute("delete from DBA." + gone.headers + " where TrNo = $1", {gone.number});
        clerk.take({{gone.button}});
        EXPECT_EQ(clerk.messages, "Warning: This record has been deleted by another user.\n");
        // The one window left is the list, so the document's form has closed by itself.
        EXPECT_EQ(clerk.openWindows(), 1U);
    }
}

// A form that has said that its document is gone has nothing left to do, and closes: the header form on its own OK,
// and a line form with its header. The clerk hears it once, and is back at the list.
TEST_F(DeletedMeanwhile, AFormThatFindsItsDocumentGoneSaysSoOnceAndCloses)
{
    // Two texts, depending on what the form was doing. Saving or changing a record that already
    // existed gives the warning, while adding a new line to a vanished document gives the file
    // error.
    const std::string deleted = "Warning: This record has been deleted by another user.\n";
    const std::string noDocument = "File Error: The document no longer exists. Another user has deleted it.\n";
    const struct {
        void (*list)();
        std::string number, headers;
        // The steps on either side of the deletion. Those before it may be empty, in which case
        // the header form is simply left open.
        std::vector<Step> before, after;
        std::string messages;
    } cases[] = {
        {tToolsRefurbishing, "RF-03-0002", "MF_ToolsRefurbishHdr", {}, {{"OK"}}, deleted},
        {tToolsRefurbishing,
         "RF-03-0001",
         "MF_ToolsRefurbishHdr",
         {{"ADD"}, {"Tool ID", "SAW"}, {"Tool No", "001"}, {"Refurbish Tool Life", "5"}},
         {{"OK"}},
         noDocument},
        {tTransferOrder, "PTO-03-0003", "PSTransHdr", {}, {{"OK"}}, deleted},
        {tReturnOrderTools, "TRO-03-0003", "PSTransHdr", {}, {{"OK"}}, deleted},
        {tReturnOrder,
         "PRO-03-0003",
         "PSTransHdr",
         {{"Insert"}, {"Item ID", "BOLT"}, {"Qty", "1"}},
         {{"OK"}},
         noDocument},
        {tTransferMaterialtoProd, "MTP-03-0002", "INTransHdr", {{"Change"}}, {{"Quantity", "7"}, {"OK"}}, deleted},
        {tReturnMaterialtoWH, "MRP-03-0002", "INTransHdr", {}, {{"OK"}}, deleted},
    };
    for (const auto& gone : cases) {
        SCOPED_TRACE(gone.number);
        Clerk signedIn(database.as("clerk"));
        PatientClerk clerk(signedIn.open(gone.list));
        clerk.take({{"Documents", gone.number}, {"Documents"}});
        clerk.take(gone.before);
        execute("delete from DBA." + gone.headers + " where TrNo = $1", {gone.number});
        clerk.take(gone.after);
        // Compares everything the clerk was told, so a second message from the header form, after
        // the line form has spoken, would fail the test.
        EXPECT_EQ(clerk.messages, gone.messages);
        EXPECT_EQ(clerk.openWindows(), 1U);
    }
}

} // namespace
} // namespace qarvo
