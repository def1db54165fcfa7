/*
 * Follows whole pieces of work at the host, from an order or a transfer to its posting and
 * printing, with nothing but keys. typeInto finds a control by tabbing to it, so these tests also
 * fail if a control cannot be reached that way. After a document is saved, its number is read from
 * the selected row of the list, and SQL then confirms what the screens have shown. Numbers such as
 * PTO-03-0008 are expected in more than one test, so each must start from a database without the
 * documents of the others.
 */
#include "desktop/pdf_text.h"
#include "desktop/typist.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

#include <QDir>

namespace qarvo {
namespace {

using testing::HasSubstr;

/// From the host's menu to the printed transfer, through the real widgets and by keyboard alone.
class WholeRoad : public DatabaseTest {
protected:
    WholeRoad() { qputenv("QARVO_PRINT_FOLDER", prints.path().toLocal8Bit()); }
    ~WholeRoad() override { qunsetenv("QARVO_PRINT_FOLDER"); }

    /// Tabs on until the control has the focus, and types there.
    void typeInto(const std::string& control, const QString& keys)
    {
        // A control that already has the focus gets no Tab at all. The limit of 30 ends the search
        // where the Tab order goes round without meeting the control; the ASSERT leaves only this
        // function, and the calling test goes on.
        for (int stops = 0; Typist::focus() != control; ++stops) {
            ASSERT_LT(stops, 30) << "Tab does not reach " << control << " in " << typist.title() << typist.message();
            typist.type("<Tab>");
        }
        typist.type(keys);
    }

    void orderResin()
    {
        typist.type("<Ctrl+1><Ins>");
        typeInto("From Location ID", "WHLOT<Tab>");
        // The caption has two blanks, and the comparison with the focus is exact.
        typeInto("To Location  ID", "CELL1<Tab>");
        typist.type("<Ins>");
        typeInto("Item ID", "RESIN<Tab>");
        // This Ctrl+Return accepts the line, and the one after it the order.
        typeInto("Qty", "30<Ctrl+Return>");
        typist.type("<Ctrl+Return>");
    }

    void takeLot(const QString& lot, const QString& quantity)
    {
        // The blank presses the button that has the focus. Behind the lot, one Tab must lead to
        // the quantity.
        typeInto("ADD", " ");
        typeInto("Lot ID", lot + "<Tab>" + quantity + "<Ctrl+Return>");
    }

    QTemporaryDir prints;
    Typist typist{database.as("clerk")};
};

TEST_F(WholeRoad, AnOrderIsApprovedTransferredByLotsPostedPrintedAndShowsWhatIsOutstanding)
{
    orderResin();
    const std::string order = typist.selected("No");
    ASSERT_EQ(order, "PTO-03-0008");
    typist.type("<Alt+A>");

    typist.type("<Ctrl+2><Ins>");
    typeInto("Transaction Type", "<Down>");
    // A single Down must have reached this type; the keys that follow fit no other.
    ASSERT_EQ(typist.value("Transaction Type"), "Transfer against an order");
    typeInto("Transfer Order No", "<F4>" + QString::fromStdString(order) + "<Tab><Return>");
    EXPECT_EQ(typist.value("From Location ID"), "WHLOT");
    typeInto("Lines", "<Return>");
    takeLot("R-1", "20");
    takeLot("R-2", "4");
    // The two lots add up: 20 of R-1 and 4 of R-2.
    EXPECT_EQ(typist.value("Quantity"), "24.0000");
    typist.type("<Ctrl+Return><Ctrl+Return>");
    const std::string transfer = typist.selected("No");
    ASSERT_EQ(transfer, "MT-03-0002");

    typist.type("<Alt+A><Alt+P><Alt+N>");
    // The three flags are joined into one text, so "111" means approved, posted and printed.
    EXPECT_EQ(ask("select concat(Approved, Posted, Printed) from DBA.INTransHdr where TrNo = $1", {transfer}), "111");
    // What is left of lot R-2 once the 4 taken from it have been posted.
    EXPECT_EQ(
        ask("select EndQty from DBA.vINLot where (ItemID, LocationID, LotID, PeriodID) = ('RESIN', 'WHLOT', 'R-2', 3)"),
        46);
    const QFileInfoList printed = QDir(prints.path()).entryInfoList(QDir::Files);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(textOfPages(printed.front().filePath()).join("").toStdString(),
                AllOf(HasSubstr(transfer), HasSubstr(order), HasSubstr("R-2")));

    typist.type("<F6><Return><Alt+T>");
    EXPECT_EQ(typist.selected("No"), transfer);
    // 30 were ordered and 24 transferred, which leaves 6.
    EXPECT_EQ(typist.value("Outstanding Qty"), "6.0000");
}

TEST_F(WholeRoad, MaterialForAnOperationIsTransferredAndItsIssuesAndReturnsOpenBesideTheForm)
{
    // Read from the plan itself, before and after the transfer, so the test depends on the growth
    // of 25 and not on what the plan held at first.
    const auto transferredOfPlan = [this] {
        return ask("select m.Qty_Transferred from DBA.MF_OrderDtlMat m join DBA.MF_OrderDtl d using (Sys2) "
                   "join DBA.MF_OrderHdr h using (SiteID, Sys) where h.TrNo = 'MO-1002' and d.OperNo = 10 "
                   "and m.ItemID = 'BOLT'")
            .asDecimal();
    };
    const Decimal transferred = transferredOfPlan();

    typist.type("<Ctrl+2><Ins>");
    // Goes down the types until the right one shows, whatever its place; the limit stops the loop
    // if it is not offered.
    for (int stops = 0; typist.value("Transaction Type") != "Transfer to a production order"; ++stops) {
        ASSERT_LT(stops, 5) << typist.value("Transaction Type");
        typeInto("Transaction Type", "<Down>");
    }
    typeInto("Production Order No", "MO-1002<Tab>");
    typeInto("To Oper No", "10<Tab>");
    typeInto("From Location ID", "WH1<Tab>");
    // Nobody has typed this location; the form has filled it in.
    EXPECT_EQ(typist.value("To Location ID"), "LINE1");

    typeInto("Lines", "<Ins>");
    typist.type("20<Tab>");
    EXPECT_EQ(typist.message(), "Operation number 20 not found") << "it lies beyond the transfer's range";
    // Return closes the message, and the 10 then has to replace the refused 20 in the same field.
    typist.type("<Return>10<Tab>");
    typeInto("Use Item from planning", " ");
    typeInto("Item ID", "BOLT<Tab>");
    typeInto("Quantity", "25<Ctrl+Return>");
    typist.type("<Ctrl+Return>");
    const std::string transfer = typist.selected("No");
    ASSERT_EQ(transfer.substr(0, 7), "MTP-03-");
    EXPECT_EQ(transferredOfPlan().text(), (transferred + 25).text()) << "a saved line counts at once";

    // The last Return opens the posted transfer from the list, and the buttons pressed below are
    // on its form.
    typist.type("<Alt+A><Alt+P><Return>");
    EXPECT_EQ(ask("select concat(Approved, Posted) from DBA.INTransHdr where TrNo = $1", {transfer}), "11");
    typeInto("Issued", " ");
    EXPECT_EQ(typist.selected("Transaction No"), "ISS-03-0001");
    typist.type("<F6>");
    typeInto("Returned", " ");
    EXPECT_EQ(typist.selected("Transaction No"), "MRP-03-0001");
    // F6 goes from one open procedure to the next. With one list open a single F6 led back to the
    // form; with both open it takes two.
    typist.type("<F6><F6>");
    EXPECT_EQ(typist.selected("Item ID"), "BOLT") << "the form is still at work beside both lists";
    typist.type("<Ctrl+Return>");
    EXPECT_EQ(typist.selected("No"), transfer);
}

TEST_F(WholeRoad, APlannedLineTakesAnExtraFieldARemarkAndASubstituteByKeyboardAlone)
{
    // concat_ws leaves out nulls, so "planned" appears only for a line with a link to the plan.
    // The newest order must have just one line for this to be a single answer.
    const auto lastLine = [this] {
        return ask(
            "select concat_ws(' ', l.ItemID, l.QT, l.UnitID, l.String1, case when l.PlanLinkKey > 0 then 'planned' end,"
            " r.Remarks)"
            " from DBA.PSTransDtl l left join DBA.QZAdditionalRemarksDetail r using (SiteID, Sys, LineNo)"
            " where l.Sys = (select max(Sys) from DBA.PSTransHdr)");
    };
    typist.type("<Ctrl+1><Ins>");
    typeInto("From Location ID", "WH1<Tab>");
    typeInto("To Location  ID", "LINE1<Tab>");
    typist.type("<Ins>");
    typeInto("Prod. Order No", "MO-1001<Tab>");
    typeInto("Use Item from planning", " ");
    typeInto("Operation No", "10<Tab>");
    typeInto("Item ID", "BOLT<Tab>");
    typeInto("Qty", "2<Tab>");
    // The first Ctrl+PgDown leads to the extra field, the second to the remarks, where Ins opens a
    // window of its own.
    typist.type("<Ctrl+PgDown>GREY<Tab><Ctrl+PgDown><Ins>");
    ASSERT_EQ(typist.title(), "Additional Remarks");
    // One Ctrl+Return closes the remark and the next the line, which leaves the order in front.
    typist.type("Keep dry<Ctrl+Return><Ctrl+Return>");
    ASSERT_EQ(typist.title(), "Production Transfer Order") << typist.message();
    EXPECT_EQ(lastLine(), "BOLT 2.0000 EA GREY planned Keep dry");

    // Half as good, so twice as many; and not planned, so the line leaves the plan.
    typist.type("<F2>");
    typeInto("Substitute", " ");
    typist.type("<Down><Return>");
    EXPECT_EQ(typist.value("Qty"), "4.00");
    typist.type("<Ctrl+Return><Ctrl+Return>");
    // "planned" has gone, while the extra field and the remark have survived the change of item.
    EXPECT_EQ(lastLine(), "BOLT-ZN 4.0000 EA GREY Keep dry");
    EXPECT_EQ(typist.selected("No"), "PTO-03-0008");
}

} // namespace
} // namespace qarvo
