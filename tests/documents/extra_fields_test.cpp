/*
 * Checks the configurable extra fields of documents and their lines through the windows, and then
 * in the tables. Each test first bends the set-up or the clerk's rights by SQL, then opens a form
 * and looks at which fields are shown, editable or required. Header tests run once per kind of
 * document as parameterised tests; line tests loop over chosen kinds or name a single document.
 * The order matters: set-up that a form reads on opening has to be changed before the form is
 * opened.
 */
#include "documents/order/extra_field_form.h"
#include "platform/classes/session.h"
#include "platform/records/orders.h"
#include "support/demo_kinds.h"

namespace qarvo {
namespace {

class ExtraFieldsOf : public WindowTest, public testing::WithParamInterface<DemoKind> {
protected:
    // A reference is enough, because GoogleTest keeps the parameter alive for as long as the test
    // runs.
    const DemoKind& kind = GetParam();
};

INSTANTIATE_TEST_SUITE_P(EveryKind, ExtraFieldsOf, testing::ValuesIn(everyKind), testing::PrintToStringParamName());

TEST_P(ExtraFieldsOf, AHeaderNeedsACodeOnlyForAFieldThatItShows)
{
    // Asks for codes in fields 1, 2 and 4, then takes two of them off the form: the fourth loses
    // its label here, the second its row for this kind in the next statement. Only the first is
    // left to be demanded, so OK stops at Shift.
    execute("update DBA.QZSetup set lookup1 = 1, lookup2 = 1, lookup4 = 1, Hdr4Name = ''");
    execute("delete from DBA.QZHeaderTransaction where ID = 'HT2' and Transcode = $1", {kind.extraFieldKind});
    Desk form = formOf(clerk, kind, kind.unapproved).press("OK");
    EXPECT_EQ(form.focus(), "Shift");
    EXPECT_FALSE(form.isShown("Cost Centre"));
    EXPECT_FALSE(form.isShown("Look up Priority"));

    // A code that is not in the list is wiped from the field instead of being kept for a later
    // complaint.
    EXPECT_EQ(form.type("Shift", "DUSK").value("Shift"), "");
    EXPECT_TRUE(form.lookUp("Shift").openRow("Description", "Night shift").shows("Night shift"));
    form.type("Pallets", "2.5").type("Needed By", "01-02-2030").press("OK");
    // Shows the stored forms: the row chosen by its description is saved as the code NIGHT, 2.5
    // gets four decimals, and 01-02-2030 is read day first, as 1 February.
    EXPECT_EQ(ask("select concat_ws(' ', String1, Numeric1, Date1) from " + kind.headers() + " where TrNo = $1",
                  {kind.unapproved}),
              "NIGHT 2.5000 2030-02-01");
}

TEST_P(ExtraFieldsOf, RightsHideSingleFieldsOrDisableAll)
{
    // One call revokes several rights, separated by bars. A numbered right hides its own field,
    // while the plain ExtraField right below leaves the fields in place but disables them.
    execute("call DBA.RevokeRights('clerk', $1, 'ExtraField2|ExtraField6')", {kind.formProcedure});
    Desk form = formOf(clerk, kind, kind.unapproved);
    EXPECT_TRUE(form.isEditable("Shift") && form.isEditable("Pallets"));
    EXPECT_FALSE(form.isShown("Cost Centre") || form.isShown("Needed By"));

    execute("call DBA.RevokeRights('clerk', $1, 'ExtraField')", {kind.formProcedure});
    // The form is still open from before the second revocation. A key press is enough for it to
    // take up the new rights, without being opened again.
    EXPECT_FALSE(form.key(Key::tab).isEditable("Shift") || form.isEditable("Pallets"));
}

using ExtraFields = WindowTest;

Desk firstLineOf(Clerk& user, const DemoKind& kind, const std::string& number)
{
    // No row is selected first, so Change acts on the line on which the form's list stands when it
    // opens.
    return formOf(user, kind, number).press("Change");
}

TEST_F(ExtraFields, WithoutAnyLabelThereIsNoTab)
{
    // Only the labels of the line fields are blanked. The header keeps its own, so its tab must
    // still be there, while the line form loses both the tab and the button.
    execute("update DBA.QZSetup set Dtl1Name = '', Dtl2Name = '', Dtl3Name = '', Dtl4Name = '', Dtl5Name = ''");
    Desk desk = formOf(clerk, returnOrders, "PRO-03-0001");
    EXPECT_TRUE(desk.isShown("Extra Fields"));
    EXPECT_FALSE(desk.press("Change").isShown("Extra Fields") || desk.isShown("Edit Extra Fields"));
}

TEST_F(ExtraFields, AToolOrdersThirdFieldIsItsKitAndNeverRequired)
{
    // This setting would make the third field compulsory. On tool orders that field holds the kit,
    // so the setting must not keep the order from being saved or approved.
    execute("update DBA.QZSetup set lookup3 = 1");
    for (const DemoKind& kind : {toolTransferOrders, toolReturnOrders}) {
        // Approving and withdrawing the approval leaves the order open again, so that it can be
        // approved once more at the end of the loop.
        Desk form = formOf(clerk, kind, kind.unapproved).press("Approve").press("Unapprove");
        EXPECT_TRUE(form.shows("ExtraField3 cannot be use in this transaction"));
        EXPECT_FALSE(form.isEditable("Priority") || form.isEnabled("Look up Priority"));
        execute("call DBA.RevokeRights('clerk', '" + kind.formProcedure + "', 'ExtraField3')");
        EXPECT_FALSE(form.key(Key::tab).shows("ExtraField3 cannot be use in this transaction"));
        // The Approve button goes dead once the approval has gone through, which shows that the
        // empty third field did not block it.
        EXPECT_FALSE(form.press("OK").press("Approve").isEnabled("Approve"));
    }
}

TEST_F(ExtraFields, ALineNeedsACodeOnlyForAFieldThatItShows)
{
    // The fifth field is required but, without its DT5 rows, shown for no kind, so it must not
    // hold up the save. The loop leaves out tool transfers and tool returns.
    execute("update DBA.QZSetup set DtlLookup3 = 1, DtlLookup5 = 1;"
            "delete from DBA.QZDetailTransaction where ID = 'DT5'");
    for (const DemoKind& kind : std::vector<DemoKind>{transferOrders, returnOrders, toolTransferOrders,
                                                      toolReturnOrders, materialTransfers, materialReturns}) {
        SCOPED_TRACE(kind.name);
        // Colour takes free text here, and the kind's name serves as the key by which the saved
        // line is found again below.
        Desk line = firstLineOf(clerk, kind, kind.unapproved).type("Colour", kind.name).press("OK");
        EXPECT_EQ(line.focus(), "Grade");
        EXPECT_EQ(line.type("Grade", "Z").value("Grade"), "");
        EXPECT_TRUE(line.type("Grade", "B").shows("Second grade"));
        line.type("Scrap %", "1.5").press("OK");
        EXPECT_EQ(ask("select String2 || Numeric1 from " + kind.lines() + " where String1 = $1", {kind.name}),
                  "B1.5000");
    }
}

TEST_F(ExtraFields, OneRightGovernsAllOfALinesFields)
{
    // The two line forms use different rights: on the return, one right locks all five fields; on
    // the approved order, another disables the button that leads to them.
    execute("call DBA.RevokeRights('clerk', 'FReturnMaterialtoWHDtl', 'Extra Field');"
            "call DBA.RevokeRights('clerk', 'FTransferOrderDtl', 'Extra Field 1')");
    Desk line = firstLineOf(clerk, materialReturns, materialReturns.unapproved);
    for (const char* field : {"Colour", "Grade", "Packing", "Reason", "Scrap %"})
        EXPECT_FALSE(line.isEditable(field)) << field;
    EXPECT_FALSE(firstLineOf(clerk, transferOrders, "PTO-03-0001").isEnabled("Edit Extra Fields"));
}

TEST_F(ExtraFields, OnAnApprovedLineTheyAloneCanStillBeChanged)
{
    execute("update DBA.QZSetup set DtlLookup1 = 1");
    EXPECT_FALSE(firstLineOf(clerk, transferOrders, "PTO-03-0003").isShown("Edit Extra Fields"));

    // Remarks is read-only on an approved line. The text is typed all the same, to prove that
    // saving the extra fields does not carry it along.
    Desk line = firstLineOf(clerk, transferOrders, "PTO-03-0001").type("Remarks", "smuggled");
    EXPECT_EQ(line.press("Edit Extra Fields").type("Colour", "OLIVE").value("Colour"), "") << "an inactive code";
    line.type("Colour", "BLUE").press("OK");
    // Finds the line by its new colour and expects empty remarks before the slash. Had the typed
    // text come through, the result would be smuggled/BOLT.
    EXPECT_EQ(ask("select Remarks || '/' || ItemID from DBA.PSTransDtl where String1 = 'BLUE'"), "/BOLT");
    EXPECT_TRUE(line.shows("Signal blue"));

    line.press("Edit Extra Fields").type("Colour", "GREY").press("Cancel").confirm();
    EXPECT_EQ(line.value("Colour"), "BLUE");
}

// Each field asks on its own whether the kind uses it, and a question that fails hides its field alone.
TEST_F(ExtraFields, AFieldWhoseSetUpCannotBeReadIsHiddenAndTheOthersOpen)
{
    Desk form = clerk.open([] {
        int asked = 0;
        // Counts only the statements that ask about line fields, since the increment is skipped
        // for others. The first question passes, the second is replaced by a cast that PostgreSQL
        // rejects, and later ones pass again, so Grade alone fails.
        Database::current().intercept = [&asked](const std::string& statement) {
            const bool asksForAField = statement.find("QZDetailTransaction") != std::string::npos;
            return asksForAField && ++asked == 2 ? std::string("select 'failure'::integer") : statement;
        };
        buffer<PSTransDtl>().fetchWhere(
            {"Sys = (select Sys from DBA.PSTransHdr where TrNo = 'PTO-03-0001') and LineNo = 1"});
        call(Request::change, [] { fPS_EditExtraFields1("Production Transfer Order"); });
        // The interceptor refers to the local counter, so it has to be removed before this
        // function returns.
        Database::current().intercept = nullptr;
    });
    const Message failure = form.message();
    EXPECT_EQ(failure.caption, "File Error");
    EXPECT_THAT(failure.text, testing::HasSubstr("\"failure\""));
    EXPECT_FALSE(form.isShown("Grade"));
    for (const char* field : {"Colour", "Packing", "Reason", "Scrap %"})
        EXPECT_TRUE(form.isEditable(field)) << field;
    form.type("Packing", "PALLET").press("OK");
    EXPECT_EQ(ask("select d.String3 from DBA.PSTransDtl d join DBA.PSTransHdr using (SiteID, Sys)"
                  " where TrNo = 'PTO-03-0001' and LineNo = 1"),
              Value("PALLET"));
}

} // namespace
} // namespace qarvo
