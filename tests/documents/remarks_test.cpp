/*
 * Exercises the remarks that hang on a document or on one of its lines, from entering them in the
 * form to finding them in the list or the table. A remark on an existing order is stored as soon
 * as its own OK is pressed, whereas one on a new line shares that line's fate.
 */
#include "support/demo_kinds.h"

namespace qarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Remarks = WindowTest;

Desk& addRemark(Desk& form, const std::string& text)
{
    return form.press("ADD").type("Remarks", text).press("OK");
}

TEST_F(Remarks, AreWrittenAtOnceAndNumberedWithinTheirOrder)
{
    for (const DemoKind& kind : {transferOrders, toolReturnOrders}) {
        Desk form = formOf(clerk, kind, kind.unapproved);
        for (const char* text : {"first", "second", "third"})
            addRemark(form, text);
        form.openRow("No", "2", "Remarks").type("Remarks", "it's changed").press("OK");
        form.selectRow("No", "1", "Remarks").key(Key::remove).confirm();
        // Cancel closes the order without saving, and Enter opens it again from the list. The
        // remarks survive this, and 2 and 3 keep their numbers although 1 is gone.
        form.press("Cancel").key(Key::enter);
        EXPECT_THAT(form.column("No", "Remarks"), ElementsAre("2", "3"));
        EXPECT_THAT(form.column("Remarks", "Remarks"), ElementsAre("it's changed", "third"));
    }
}

TEST_F(Remarks, TwoClerksWhoAddOneAtTheSameTimeBothKeepIt)
{
    Clerk colleague = signIn("approver1");
    // This remark is begun first but saved last, and it lands second: the number is given on OK,
    // not on ADD.
    Desk mine = formOf(clerk, returnOrders, "PRO-03-0003").press("ADD").type("Remarks", "mine");
    Desk theirs = formOf(colleague, returnOrders, "PRO-03-0003");
    addRemark(theirs, "theirs");
    EXPECT_THAT(mine.press("OK").column("Remarks", "Remarks"), ElementsAre("theirs", "mine"));
}

TEST_F(Remarks, OfANewLineFollowItThroughABatchAndGoIfItIsCancelled)
{
    // With this setting the line form stays open for a next line after OK, so its remarks must
    // start empty.
    execute("call DBA.SetConfig('IN_QuickForm51', '1')");
    Desk line = formOf(clerk, toolTransferOrders, "TTO-03-0003").press("Insert").type("Tool ID", "SAW");
    addRemark(line, "kept").press("OK");
    EXPECT_THAT(line.column("Remarks", "Remarks"), IsEmpty());
    addRemark(line, "dropped").press("Cancel").confirm();
    EXPECT_EQ(
        ask("select string_agg(r.Remarks || ' ' || coalesce(ItemID, '?'), ',') from DBA.QZAdditionalRemarksDetail r"
            " left join DBA.PSTransDtl using (SiteID, Sys, LineNo) where r.Remarks in ('kept', 'dropped')"),
        "kept SAW");
}

TEST_F(Remarks, TheKeysObeyTheLockAndTheRights)
{
    // An unchanged title shows that the key opened no window.
    const auto expectKeyIgnored = [](Desk& form, Key key) {
        const std::string title = form.title();
        EXPECT_EQ(form.clickInto("Remarks").key(key).title(), title);
    };
    Desk approved = formOf(clerk, transferOrders, "PTO-03-0002");
    expectKeyIgnored(approved, Key::insert);
    expectKeyIgnored(approved, Key::remove);
    EXPECT_TRUE(approved.isEnabled("Edit"));

    Desk form = formOf(clerk, returnOrders, "PRO-03-0003");
    addRemark(form, "stays");
    execute("call DBA.RevokeRights('clerk', 'FReturnOrder', 'Insert Remarks|Change Remarks|Delete Remarks')");
    for (const Key key : {Key::insert, Key::enter, Key::remove})
        expectKeyIgnored(form, key);
}

} // namespace
} // namespace qarvo
