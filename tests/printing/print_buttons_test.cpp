/*
 * Checks printing from the transfer order list and the filling of report templates. PrintButtons
 * selects an order, presses the list's buttons and reads back the printout, the message and the
 * stored Printed flag. OwnForm writes a template and its queries into a temporary folder, sets the
 * report up from the parameter table and prints it with a ReportEngine on that folder. Parameters,
 * context and extra query files have to be in place before print() is called.
 */
#include "orders/materials/material_transfer_order.h"
#include "platform/reports/report_set_up.h"
#include "support/window_test.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace qarvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class PrintButtons : public WindowTest {
protected:
    Desk listAt(const std::string& number)
    {
        Desk list = clerk.open(tTransferOrder);
        return list.selectRow("No", number);
    }
    bool isPrinted(const std::string& number)
    {
        return ask("select Printed from DBA.PSTransHdr where TrNo = $1", {number}) == 1;
    }
};

// The order of the steps matters: preview, extra copies and a print that is not completed come
// first and must leave the order unmarked. The one completed print then sets the flag and turns
// the button into Reprint.
TEST_F(PrintButtons, OnlyACompletedPrintMarksTheOrderAndTheNextIsAReprint)
{
    Desk list = listAt("PTO-03-0001");
    const Printout preview = list.press("Preview").printout();
    EXPECT_TRUE(preview.isPreview);
    EXPECT_EQ(preview.title, "Production Transfer Order PTO-03-0001");
    EXPECT_THAT(preview.html, AllOf(HasSubstr("PREVIEW"), HasSubstr("BOLT"), HasSubstr("Dewi Santoso")));
    EXPECT_THAT(list.press("Print2 (Stores copy)").printout().html, HasSubstr("Stores copy"));
    EXPECT_THAT(list.press("Print5 (File copy)").printout().html,
                AllOf(HasSubstr("File copy"), Not(HasSubstr("ORIGINAL"))));
    // Passing false stands for a print that was not completed.
    list.press("Print").printout(false);
    EXPECT_FALSE(isPrinted("PTO-03-0001"));

    const Printout original = list.press("Print").printout();
    EXPECT_FALSE(original.isPreview);
    EXPECT_THAT(original.html, AllOf(HasSubstr("ORIGINAL"), HasSubstr(Date::today().text() + " by clerk")));
    EXPECT_TRUE(isPrinted("PTO-03-0001"));
    EXPECT_THAT(list.press("Reprint").printout().html, HasSubstr("REPRINT"));
}

TEST_F(PrintButtons, NothingIsPrintedWithoutPermissionOrWithoutAFileInsideTheFolder)
{
    Desk list = listAt("PTO-03-0001");
    // Each update stays in force for the cases after it. The second one lifts the block again, so
    // from there on only the report file can be the reason.
    for (const std::string change : {"Blocked = 1", "Blocked = 0, ReportFile = 'gone.html'", "ReportFile = 'partials'",
                                     "ReportFile = '../db/schema.sql'", "ReportFile = '/etc/passwd'"}) {
        execute("update DBA.QZ_PrintButtonReportFile set " + change);
        const Scene scene = list.press("Print").scene();
        // The refusal is silent: there is neither a printout nor a message to read.
        ASSERT_FALSE(scene.printout || scene.message) << change;
    }
    EXPECT_FALSE(isPrinted("PTO-03-0001"));
}

TEST_F(PrintButtons, AnOrderThatWasVoidedOrDeletedMeanwhileIsNotPrinted)
{
    Desk list = listAt("PTO-03-0003");
    // The list was read before this update and still has the row selected, so the state of the
    // order must be looked up again at the press.
    execute("update DBA.PSTransHdr set Void_ = 1 where TrNo = 'PTO-03-0003'");
    EXPECT_FALSE(list.press("Print").scene().printout);

    list.selectRow("No", "PTO-03-0005");
    execute("delete from DBA.PSTransHdr where TrNo = 'PTO-03-0005'");
    EXPECT_THAT(list.press("Preview").message().text, HasSubstr("nothing to print"));
}

TEST_F(PrintButtons, ExpressionsSeeTheSelectedOrder)
{
    Desk list = listAt("PTO-03-0001");
    // Kind E makes the value an expression, here a text joined from the report's description and
    // the order's entity.
    const std::string setCopy = "update DBA.QZ_PrintButtonParameter set ParameterKind = 'E', ParameterValue = $1 "
                                "where (ReportID, ParameterName) = ('8000301', 'Copy')";
    execute(setCopy, {"QZT:Description & ' of ' & PST2:EntityID"});
    // Not completing this print keeps the order unprinted. Otherwise the button would be called
    // Reprint when the test presses Print below.
    EXPECT_THAT(list.press("Print").printout(false).html, HasSubstr("Transfer order of MFG"));
    EXPECT_TRUE(list.press("Preview").printout().isPreview);

    // A parameter that cannot be evaluated stops the print with a message naming the parameter,
    // and the order stays unmarked.
    execute(setCopy, {"GLO:PWD"});
    EXPECT_THAT(list.press("Print").message().text, HasSubstr("parameter Copy"));
    EXPECT_FALSE(isPrinted("PTO-03-0001"));
}

/// Forms that a site has written for itself.
class OwnForm : public WindowTest {
protected:
    OwnForm() { std::filesystem::create_directory(folder_); }
    ~OwnForm() override { std::filesystem::remove_all(folder_); }

    void write(const std::string& file, const std::string& text) const { std::ofstream(folder_ + "/" + file) << text; }
    // Writes the template and q.sql afresh for each call, so one test can print several times.
    // Further files that the template names must be written beforehand.
    Desk print(const std::string& form, const std::string& query = "")
    {
        write("material_transfer_order.html", form);
        write("q.sql", query);
        return clerk.open([this] {
            ReportEngine report(folder_);
            BoundNames document;
            document.bind("PST2:Sys", 21);
            // Nothing is printed when the parameters could not be set up; the clerk then finds
            // only the message.
            if (setUpReport(report, "8000301", document))
                report.qzPreviewPrint({"8000301", "Own", "PS", "PLANT1", 1, "N"}, PrintMode::original);
        });
    }
    void setParameters(const std::string& rows) { execute("insert into DBA.QZ_PrintButtonParameter values " + rows); }

private:
    // The process id keeps test programs that run side by side from deleting each other's folder.
    std::string folder_ = testing::TempDir() + "qarvo-forms-" + std::to_string(getpid());
};

TEST_F(OwnForm, GetsItsOwnParametersByKindAndType)
{
    // Kind S names a value of the session, E is an expression and U is taken as written. With
    // PST2:Sys bound to 21, E gives 21 * 100.5 = 2,110.5 and G gives day 32, which is 01-02-0001
    // as day 1 is 01-01-0001. The keyword in lower case, the unknown kind and the other report's
    // parameter come out empty. Sys stays 1, the number passed to the print, although a parameter
    // of that name says 2.
    setParameters(R"(('8000301', 'A', '', 'S', 'CurrentSite'), ('8000301', 'B', '', 'S', 'CurrentPeriod'),
                     ('8000301', 'C', '', 'S', 'CurrentEntity'), ('8000301', 'D', '', 'S', 'currentsite'),
                     ('8000301', 'E', 'Number', 'E', 'PST2:Sys * 100.5'), ('8000301', 'F', 'String', 'E', '2100'),
                     ('8000301', 'G', 'Date', 'E', 'PST2:Sys + 11'), ('8000301', 'H', 'Date', 'U', '32'),
                     ('8000301', 'I', 'Number', 'U', '007'), ('8000301', 'J', 'String', 'X', 'unknown kind'),
                     ('8000302', 'K', 'String', 'U', 'the neighbour'), ('8000301', 'Sys', 'Number', 'U', '2'),
                     ('8000301', 'Start', '', 'S', 'StartDate'), ('8000301', 'End', '', 'S', 'EndDate'))");
    EXPECT_EQ(print("{{A}}|{{B}}|{{C}}|{{D}}|{{E}}|{{F}}|{{G}}|{{H}}|{{I}}|{{J}}|{{K}}|{{Sys}}").printout().html,
              "PLANT1|3|MFG||2,110.5|2100|01-02-0001|01-02-0001|007|||1");

    const Rows period = rows("select PeriodStart, PeriodEnd from DBA.QZPeriod where PeriodID = 3");
    EXPECT_EQ(print("{{Start}} {{End}}").printout().html,
              period.at(0, 0).asDate().text() + " " + period.at(0, 1).asDate().text());
    // The context is read at each print. With this period both dates come out empty, so only the
    // user's name is left.
    clerk.context.currentPeriod = 99;
    EXPECT_EQ(print("{{End}}{{Start}}{{PrintedBy}}").printout().html, "clerk");
}

TEST_F(OwnForm, AValueIsNeitherMarkupNorSql)
{
    // The doubled quote is SQL's way of writing one quote inside a literal. The stored value thus
    // holds markup, a quote that would end a string, a comment mark and a placeholder.
    setParameters("('8000301', 'Note', 'String', 'U', '<b>''; drop table x; --{{Sys}}')");
    const std::string shown = "&lt;b&gt;&apos;; drop table x; --{{Sys}}";
    // The value passes through the query and back. Triple braces escape it just as double ones do,
    // and the placeholder inside it is not filled in. Other is no parameter, yet the query still
    // runs and gives an empty field.
    EXPECT_EQ(
        print("{{#q.sql}}{{Echo}}|{{{Echo}}}|{{Unset}}{{/q.sql}}", "select {{{Note}}} as Echo, {{Other}} as Unset")
            .printout()
            .html,
        shown + "|" + shown + "|");
}

TEST_F(OwnForm, DetailsStandUnderTheirOwnRow)
{
    const std::string form = "{{#q.sql}}{{LineNo}}({{#details.sql}}{{Lot}}{{/details.sql}}){{/q.sql}}";
    // The column of_LineNo ties each detail to the LineNo of the row around it: row 1 gets a and
    // c, row 2 gets none and row 3 gets b.
    write("details.sql", "select * from (values (1, 'a'), (3, 'b'), (1, 'c')) lots (of_LineNo, Lot)");
    EXPECT_EQ(print(form, "select generate_series(1, 3) as LineNo").printout().html, "1(ac)2()3(b)");
}

TEST_F(OwnForm, AFaultIsToldOnceAndNothingIsPrinted)
{
    // The leading letter is output from before the fault, which must not be printed either. Two
    // cases hold two faults each, and only the first may be told.
    const struct {
        const char *form, *query, *told;
    } faults[] = {
        {"{{#Sys}}open", "", "malformed"},
        {"a{{>../../etc/passwd}}{{>other.html}}", "", "passwd cannot be read"},
        {"a{{#gone.sql}}{{/gone.sql}}{{#q.sql}}{{/q.sql}}", "select 1 / 0", "gone.sql cannot be read"},
        {"a{{#q.sql}}{{/q.sql}}", "select 1 / 0", "division by zero"},
        {"a{{#q.sql}}{{/q.sql}}", "delete from DBA.QZAdditionalRemarks", "read-only"},
    };
    for (const auto& fault : faults) {
        Desk desk = print(fault.form, fault.query);
        EXPECT_THAT(desk.message().text, HasSubstr(fault.told));
        // The desk is closed after a single message, so no second one followed.
        EXPECT_FALSE(desk.isOpen()) << fault.told;
    }
    EXPECT_EQ(ask("select Printed from DBA.PSTransHdr where Sys = 1"), 0);
}

} // namespace
} // namespace qarvo
