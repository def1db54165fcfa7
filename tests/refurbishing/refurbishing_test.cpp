/*
 * Checks the refurbishing of tools from the list through the document to its lines, and what each
 * step does to the tool unit. A saved line credits its life to the unit at once, before the
 * document itself is saved, and deleting or cancelling takes it back. unit(), log() and
 * documents() read the database directly, so the tests see what was stored and not just what the
 * window shows. Many of the expected numbers rest on the demo data, which starts with two
 * documents, RF-03-0001 and RF-03-0002.
 */
#include "refurbishing/refurbishing.h"

#include "support/window_test.h"

namespace qarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Refurbishing : public WindowTest {
protected:
    // The type is chosen here because ADD stays disabled on a new document until there is one.
    Desk insert(const std::string& type = "Refurbishing")
    {
        return clerk.open(tToolsRefurbishing).key(Key::insert).choose("Transaction Type", type);
    }

    Desk listAt(const std::string& number) { return clerk.open(tToolsRefurbishing).selectRow("No", number); }

    // Leaves the line's form open and unsaved, so the caller decides how to press OK and what to
    // expect.
    static Desk& enterLine(Desk& desk, const std::string& tool, const std::string& unit, const std::string& life)
    {
        return desk.press("ADD").type("Tool ID", tool).type("Tool No", unit).type("Refurbish Tool Life", life);
    }

    /// The remaining life, and how often it has been refurbished.
    std::string unit(const std::string& tool, const std::string& number)
    {
        // trim_scale drops trailing zeros, so a stored 100.0000 with one refurbishment reads
        // 100/1.
        return ask("select trim_scale(Remain) || '/' || RefurbNo from DBA.MF_ToolDtl where (ToolID, ToolNo) = ($1, $2)",
                   {tool, number})
            .asText();
    }

    // Joins the entries into one text, which is empty as long as nothing has been logged.
    std::string log()
    {
        return ask("select string_agg(concat_ws('|', Message, Section, Kind, Document), ';') from DBA.QZExceptionLog")
            .asText();
    }

    int documents() { return ask("select count(*) from DBA.MF_ToolsRefurbishHdr").asInt(); }
};

TEST_F(Refurbishing, AWornUnitGetsItsLifeBackAndLosesItWithTheDocument)
{
    Desk desk = clerk.open(tToolsRefurbishing).key(Key::insert);
    EXPECT_EQ(desk.value("Transaction No"), "");
    EXPECT_THAT(desk.choices("Transaction Type"), ElementsAre("Refurbishing", "Refurbishing numbered by hand"));
    EXPECT_FALSE(desk.isEnabled("ADD"));
    EXPECT_FALSE(desk.isEnabled("OK"));
    // The typed number is given up when a type with automatic numbers is chosen. The field is then
    // locked, and the number is drawn on saving.
    desk.type("Transaction No", "REPLACED").choose("Transaction Type", "Refurbishing");
    EXPECT_FALSE(desk.isEditable("Transaction No"));

    EXPECT_EQ(desk.press("OK").message().text, "Detail transaction cannot be empty !");
    EXPECT_EQ(desk.focus(), "ADD");

    // The unit has 60 of its 100 left, so at most 40 can be given back: 41 is too much, 39.5 is
    // not whole, and 40 fills it up.
    enterLine(desk, "DRILL", "001", "41");
    EXPECT_EQ(desk.value("Remaining Life"), "60.0000");
    EXPECT_EQ(desk.press("OK").message().text, "Maximal refurbish quantity is 40");
    EXPECT_EQ(desk.focus(), "Refurbish Tool Life");
    EXPECT_THAT(desk.type("Refurbish Tool Life", "39.5").hint(), HasSubstr("whole number"));
    desk.type("Refurbish Tool Life", "40").press("OK");
    EXPECT_THAT(desk.column("Rerurbish Life"), ElementsAre("40.0000"));
    EXPECT_EQ(desk.press("OK").selected("No"), "RF-03-0003");
    EXPECT_EQ(unit("DRILL", "001"), "100/1");
    EXPECT_EQ(log(), "Supervisor (clerk) create transaction no RF-03-0003|MF|Transaction|Tools Refurbishing");

    // Reading the question without confirming it deletes nothing and must not leave a stamp on the
    // document.
    desk.key(Key::remove).message();
    EXPECT_EQ(ask("select Changed_by from DBA.MF_ToolsRefurbishHdr where TrNo = 'RF-03-0003'"), "");
    desk.key(Key::remove).confirm();
    EXPECT_THAT(desk.column("No"), ElementsAre("RF-03-0001", "RF-03-0002"));
    EXPECT_EQ(unit("DRILL", "001"), "60/0");
}

TEST_F(Refurbishing, CancellingANewDocumentTakesItsLinesAlong)
{
    Desk desk = insert();
    // Saving the line alone raises the unit from 25 to 100 and counts one refurbishment.
    // Cancelling the unsaved document has to undo both, and nothing is logged.
    enterLine(desk, "SAW", "003", "75").press("OK");
    EXPECT_EQ(unit("SAW", "003"), "100/1");
    desk.press("Cancel").confirm();
    EXPECT_EQ(unit("SAW", "003"), "25/0");
    EXPECT_EQ(documents(), 2);
    EXPECT_EQ(log(), "");
}

TEST_F(Refurbishing, ANumberTypedByHandIsRequiredAndMayRepeat)
{
    Desk desk = insert("Refurbishing numbered by hand");
    // The first OK saves the line. The second is for the document and is held up by the empty
    // number.
    enterLine(desk, "SAW", "003", "5").press("OK").press("OK");
    EXPECT_EQ(desk.focus(), "Transaction No");
    // This number already belongs to another document and is accepted all the same, so afterwards
    // two documents carry it.
    desk.type("Transaction No", "RF-03-0001").press("OK");
    EXPECT_EQ(ask("select count(*) from DBA.MF_ToolsRefurbishHdr where TrNo = 'RF-03-0001'"), 2);
}

TEST_F(Refurbishing, NeitherAClosedPeriodNorTheUnitsLimitOfRefurbishmentsStopsIt)
{
    // The unit has been refurbished once already, so a maximum of 1 is used up. The new line still
    // takes it from 80 to 100 and the count to 2.
    execute("update DBA.QZPeriod set PeriodStatus = 1 where PeriodID = 3;"
            "update DBA.MF_ToolDtl set MaxRefurb = 1 where (ToolID, ToolNo) = ('DRILL', '004')");
    Desk desk = insert();
    enterLine(desk, "DRILL", "004", "20").press("OK");
    EXPECT_EQ(desk.press("OK").selected("No"), "RF-03-0003");
    EXPECT_EQ(unit("DRILL", "004"), "100/2");
}

TEST_F(Refurbishing, AChangeStampsTheHeaderAndEveryLineAndASavedLineCanOnlyBeDeleted)
{
    Clerk colleague = signIn("approver1");
    Desk desk = colleague.open(tToolsRefurbishing).openRow("No", "RF-03-0001");
    EXPECT_FALSE(desk.isEnabled("Transaction Type"));
    EXPECT_FALSE(desk.isEnabled("Transaction No"));

    desk.openRow("Tool ID", "DRILL");
    // Shows the life before this refurbishment: the unit stands at 80, of which the line gave 70.
    EXPECT_EQ(desk.value("Remaining Life"), "10.0000");
    for (const char* input : {"Tool ID", "Look up Tool ID", "Tool No", "Look up Tool No", "Refurbish Tool Life"})
        EXPECT_FALSE(desk.isEnabled(input)) << input;
    // The first OK closes the line and the second saves the document. The unit must stay at 80, as
    // saving a stored line again may not credit it twice.
    desk.press("OK").type("Other Ref.", "Invoice 17").press("OK");
    EXPECT_EQ(unit("DRILL", "004"), "80/1");
    // Only the header's reference was changed, yet both lines must carry the new user's name too.
    EXPECT_EQ(ask("select count(*) from DBA.MF_ToolsRefurbishDtl line join DBA.MF_ToolsRefurbishHdr header "
                  "using (SiteID, Sys) where line.Changed_by = 'approver1' and header.Changed_by = 'approver1'"),
              2);
    EXPECT_THAT(log(), StartsWith("Supervisor (approver1) change transaction no RF-03-0001|"));

    desk.key(Key::enter).selectRow("Tool ID", "SAW").press("Delete").confirm();
    EXPECT_EQ(unit("SAW", "004"), "10/0");
}

TEST_F(Refurbishing, LifeThatTheUnitHasUsedSinceStaysWithTheDocumentAndItsLine)
{
    // The document gave this unit 70. With only 5 left, taking that back would leave it at -65, so
    // both the document and the line must refuse to go.
    execute("update DBA.MF_ToolDtl set Remain = 5 where (ToolID, ToolNo) = ('DRILL', '004')");
    const std::string refusal =
        "Tool DRILL 004 has already used 95 of its life and has 5 left, so 70 cannot be taken back.";
    // Collects the stamps of the lines in a fixed order, so that one comparison shows whether a
    // refused deletion touched one of them.
    const std::string stamps = "select string_agg(Changed_by, ',' order by LineNo) from DBA.MF_ToolsRefurbishDtl";
    const Value stamped = ask(stamps);

    Desk desk = listAt("RF-03-0001");
    // Confirming comes first and the refusal after it, so the check belongs to the deletion and
    // not to the question.
    desk.key(Key::remove).confirm();
    EXPECT_EQ(desk.message().text, refusal);
    EXPECT_THAT(desk.column("No"), ElementsAre("RF-03-0001", "RF-03-0002"));

    desk.key(Key::enter).selectRow("Tool ID", "DRILL").press("Delete").confirm();
    EXPECT_EQ(desk.message().text, refusal);
    EXPECT_THAT(desk.column("Tool ID"), ElementsAre("DRILL", "SAW"));
    EXPECT_EQ(unit("DRILL", "004"), "5/1");
    EXPECT_EQ(ask(stamps), stamped);
    EXPECT_EQ(ask("select Changed_by from DBA.MF_ToolsRefurbishHdr where TrNo = 'RF-03-0001'"), "");
}

TEST_F(Refurbishing, TheLifeLimitIsThatOfTheUnitAsItIsOnOk)
{
    // SAW 001 has 60 left, so a life of 70 allows 10 more. The 40 was entered while the line still
    // named DRILL and must be measured against the new tool.
    execute("update DBA.MF_ToolDtl set Life = 70 where (ToolID, ToolNo) = ('SAW', '001')");
    Desk desk = insert();
    enterLine(desk, "DRILL", "001", "40").type("Tool ID", "SAW", Key::ok);
    EXPECT_EQ(desk.message().text, "Maximal refurbish quantity is 10");

    // The life changes while the form is open. The second OK must read it again and allow 72.5 -
    // 60 = 12.5.
    execute("update DBA.MF_ToolDtl set Life = 72.5 where (ToolID, ToolNo) = ('SAW', '001')");
    const Message refusal = desk.press("OK").message();
    EXPECT_EQ(refusal.text, "Maximal refurbish quantity is 12.5");
    EXPECT_EQ(refusal.caption, "Information");
}

TEST_F(Refurbishing, OnlyAUnitOfTheLinesToolIsSaved)
{
    // Gives SAW a unit number that DRILL does not have, so 005 is a real number but wrong for the
    // line's tool.
    execute("insert into DBA.MF_ToolDtl (ToolID, ToolNo, Life, Remain) values ('SAW', '005', 100, 50)");
    Desk desk = insert().press("ADD");
    EXPECT_EQ(desk.press("OK").focus(), "Tool No");
    EXPECT_THAT(desk.lookUp("Tool No").column("Tool No"), IsEmpty());

    // DRL is no tool, so the picker opens and DRILL is taken from it. Typing 005 then opens the
    // picker of units, which lists those of DRILL only.
    desk.press("Exit").type("Tool ID", "DRL").openRow("Tool ID", "DRILL").type("Tool No", "005");
    EXPECT_THAT(desk.column("Tool No"), ElementsAre("001", "002", "003", "004"));
    // Leaving the picker without a choice does not make 005 valid, so OK goes back to the field.
    EXPECT_EQ(desk.press("Exit").press("OK").focus(), "Tool No");

    desk.lookUp("Tool No").openRow("Tool No", "003");
    EXPECT_EQ(desk.value("Remaining Life"), "25.0000");
    EXPECT_THAT(desk.press("OK").column("Tool No"), ElementsAre("003"));
}

TEST_F(Refurbishing, ARefusedDateMustBeTypedAgainBeforeOk)
{
    // Moves the clerk to period 4, so the date proposed for the new document lies outside it and
    // is refused as soon as the form opens.
    clerk.context.currentPeriod = clerk.context.period2 = 4;
    Desk desk = clerk.open(tToolsRefurbishing).key(Key::insert);
    const Message refusal = desk.message();
    EXPECT_THAT(refusal.text, StartsWith("Transaction Date must be between "));
    EXPECT_EQ(refusal.icon, MessageIcon::error);
    EXPECT_TRUE(desk.isEnabled("Cancel"));

    desk.choose("Transaction Type", "Refurbishing");
    // The line can be saved in spite of the refused date. The document's own OK is what sends the
    // clerk back to it.
    enterLine(desk, "DIE", "001", "10").press("OK").press("OK");
    EXPECT_EQ(desk.focus(), "Date/Time");
    EXPECT_EQ(log(), "");

    // The first day of the period is still inside it. The number drawn afterwards carries 04 and
    // begins its own count at 0001.
    desk.type("Date/Time", ask("select PeriodStart from DBA.QZPeriod where PeriodID = 4").asDate().text());
    EXPECT_EQ(desk.press("OK").selected("No"), "RF-04-0001");
}

TEST_F(Refurbishing, AFailedSaveDrawsNoNumberAndLogsNothing)
{
    Desk desk = insert();
    enterLine(desk, "DIE", "001", "10").press("OK");
    for (const std::string table : {"NumberCounter", "MF_ToolsRefurbishHdr", "QZExceptionLog"}) {
        // As the constraint is not valid, rows already stored are left unchecked, while every new
        // or changed row is rejected. This makes the save fail at a different table in each round.
        execute("alter table DBA." + table + " add constraint Broken check (false) not valid");
        EXPECT_EQ(desk.press("OK").message().caption, "File Error") << table;
        EXPECT_EQ(desk.value("Transaction No"), "");
        EXPECT_EQ(log(), "");
        execute("alter table DBA." + table + " drop constraint Broken");
    }
    // After three failed attempts the next number is still 0003, so none of them used one up.
    EXPECT_EQ(desk.press("OK").selected("No"), "RF-03-0003");
}

TEST_F(Refurbishing, TheFormsRightsGovernTheDateOfAStoredDocumentAndTheLineButtons)
{
    // The rights are those of the form. Without TrDate the date of a new document can still be
    // set, but not that of a stored one.
    execute("call DBA.RevokeRights('clerk', 'FToolsRefurbishing', 'TrDate|Insert')");
    EXPECT_TRUE(insert().isEditable("Date/Time"));

    Desk desk = listAt("RF-03-0002").key(Key::enter);
    EXPECT_FALSE(desk.isEnabled("Date/Time"));
    EXPECT_FALSE(desk.isShown("ADD"));
    EXPECT_TRUE(desk.isShown("Edit") && desk.isShown("Delete"));
    // The missing right stops the Insert key in the lines as well as the button, so the title is
    // still that of the document.
    EXPECT_EQ(desk.clickInto("Lines").key(Key::insert).title(), "Record Will Be Changed");

    execute("call DBA.RevokeRights('clerk', 'FToolsRefurbishing', 'Access')");
    // The message is a refusal and not the usual question, so there is nothing to confirm.
    EXPECT_FALSE(desk.press("Cancel").key(Key::remove).message().asks);
}

TEST_F(Refurbishing, TheListShowsTheUsersTypesAndDocumentsWithoutAType)
{
    // One document loses its type and the clerk loses the right to RF. The document without a type
    // remains visible, while the other one disappears from the list and RF from the choices.
    execute("update DBA.MF_ToolsRefurbishHdr set TrType = '' where TrNo = 'RF-03-0002';"
            "delete from DBA.MF_TrTypeUsers where (TrType, LoginID) = ('RF', 'clerk')");
    Desk desk = clerk.open(tToolsRefurbishing);
    EXPECT_THAT(desk.column("No"), ElementsAre("RF-03-0002"));
    EXPECT_THAT(desk.key(Key::insert).choices("Transaction Type"), ElementsAre("Refurbishing numbered by hand"));
}

TEST_F(Refurbishing, APrintedDocumentOffersReprint)
{
    Desk desk = listAt("RF-03-0002");
    EXPECT_THAT(desk.press("Preview").printout().html, HasSubstr("Die polishing"));
    // A preview does not count as printing, so the button changes only after the completed print
    // below.
    EXPECT_FALSE(desk.isShown("Reprint"));
    EXPECT_THAT(desk.press("Print").printout().html, HasSubstr("RF-03-0002"));
    EXPECT_EQ(desk.selected("Pr"), "Printed");
    EXPECT_TRUE(desk.isShown("Reprint") && !desk.isShown("Print"));
}

TEST_F(Refurbishing, TheListsRightsHideTheirButtonsWhicheverRowIsSelected)
{
    // These are the rights of the list, kept under another name than those of the form.
    execute("call DBA.RevokeRights('clerk', 'TToolsRefurbishing', 'Print|Preview|Delete')");
    Desk desk = listAt("RF-03-0002");
    for (const char* button : {"Print", "Reprint", "Preview"})
        EXPECT_FALSE(desk.isShown(button)) << button;
    EXPECT_TRUE(desk.selectRow("No", "RF-03-0001").isShown("Reprint"));
    EXPECT_FALSE(desk.key(Key::refresh).isShown("Print"));
    // Without the right the key does nothing, and both documents are still there.
    desk.key(Key::remove);
    EXPECT_EQ(documents(), 2);
}

TEST_F(Refurbishing, ANewNumberMustBeFreeAmongTheRefurbishingsOfAllSites)
{
    // Puts a number at another site, which must count as taken for this one too.
    execute("insert into DBA.MF_ToolsRefurbishHdr (SiteID, TrNo) values ('PLANT2', 'FAR-1')");
    EXPECT_FALSE(listAt("RF-03-0001").isShown("Change No"));

    Clerk supervisor = signIn("supervisor");
    Desk desk = supervisor.open(tToolsRefurbishing).selectRow("No", "RF-03-0001").press("Change No");
    EXPECT_EQ(desk.press("OK").focus(), "Change with TRNo");
    for (const char* taken : {"RF-03-0001", "RF-03-0002", "FAR-1"}) {
        const Message refusal = desk.type("Change with TRNo", taken).press("OK").message();
        EXPECT_EQ(refusal.caption + " " + refusal.text, "Warning! Transaction Number have been exists") << taken;
    }

    // The check for a free number can no longer read the table. It has to report the error instead
    // of taking the number as free.
    execute("revoke select on DBA.MF_ToolsRefurbishHdr from qarvo_user");
    // This is the number of a transfer order. It is free here, since only refurbishings are
    // compared.
    EXPECT_EQ(desk.type("Change with TRNo", "PTO-03-0001").press("OK").message().caption, "File Error");
    execute("grant select on DBA.MF_ToolsRefurbishHdr to qarvo_user");
    EXPECT_EQ(desk.press("OK").selected("No"), "PTO-03-0001");
    // The result is an empty Changed_by followed by a Printed of 1: renumbering leaves no stamp,
    // keeps the document marked as printed and, as the next line shows, logs nothing.
    EXPECT_EQ(ask("select Changed_by || Printed from DBA.MF_ToolsRefurbishHdr where TrNo = 'PTO-03-0001'"), "1");
    EXPECT_EQ(log(), "");
}

} // namespace
} // namespace qarvo
