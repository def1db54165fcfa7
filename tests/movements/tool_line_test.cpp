/*
 * Puts tool movement lines through the transfer and return line forms as a clerk would, then
 * compares what the forms show with the rows they leave in the database. A test gets a movement
 * document, opens a line form on it as a Desk, and reads back the stored lines and lots with SQL.
 * Picking a unit already writes the line and its lot, while OK completes it and marks the
 * production plan, so several tests query the database before OK as well as after it. The two
 * fixtures differ in the form they open, and tests for refusals check both the message and that
 * the stored line has not changed.
 */
#include "movements/line_form_test.h"
#include "returns/tools/tool_return.h"
#include "transfers/tools/tool_transfer.h"

#include <thread>

namespace qarvo {
namespace {

using testing::Each;
using testing::ElementsAre;

struct ToolTransferLines : LineFormTest {
    ToolTransferLines() : LineFormTest(fTransferToolsDtl) {}

    // Tells which of the two planned tools carry the issued mark. With no marked row string_agg
    // yields null, which the tests read as an empty text. The query has no order by, so a test
    // that expects both tools could not rely on their sequence.
    std::string issuedToMo1003()
    {
        return ask("select string_agg(ToolID, ' ') from DBA.MF_OrderDtlTools "
                   "where IssuedFlag = 1 and ToolID in ('DRILL', 'SAW')")
            .asText();
    }
};

struct ToolReturnLines : LineFormTest {
    ToolReturnLines() : LineFormTest(fReturnToolsDtl) {}
};

TEST_F(ToolTransferLines, AUnitMovesWhenItIsTakenAndItsPlanIsMarkedOnOk)
{
    const std::string transfer = movement("TTP", "MO-1003", "TOOLCRIB", "CELL1");
    Desk form = addLine(transfer);
    // OK on an incomplete line does not close the form but moves the focus to the entry that is
    // missing, first the operation and then the tool.
    EXPECT_EQ(form.press("OK").focus(), "Operation No");
    EXPECT_EQ(said(form.type("Operation No", "25")), "Transfer Tools: Operation number 25 not found");
    EXPECT_EQ(form.type("Operation No", "10").press("OK").focus(), "Tool No");
    // On a transfer for a production order the number cannot be typed, so the unit has to come
    // from the lookup.
    EXPECT_FALSE(form.isEditable("Tool No"));

    form.tick("Use item from planning").lookUp("Tool No");
    EXPECT_EQ(form.title(), "Select Tool No");
    EXPECT_THAT(form.column("Tool ID"), ElementsAre("DRILL", "SAW"));
    form.openRow("Tool ID", "DRILL");
    // The line and its lot are already stored here, before OK has been pressed.
    EXPECT_EQ(lines(transfer, "ItemID, String1, Qty") + ", " + lots(transfer), "DRILL 001 1, 1 001 1");
    // With a unit taken there is a stored line behind the form, so Cancel is off. It comes back
    // once OK is refused, as a later test shows.
    EXPECT_FALSE(form.isEnabled("Cancel"));

    // Taking the saw must give the drill back. Both units are numbered 001, so a check on the
    // number alone would not notice a drill left at CELL1. DIE is left out because its own 001 is
    // there already.
    form.lookUp("Tool No").openRow("Tool ID", "SAW");
    EXPECT_EQ(ask("select string_agg(ItemID, ' ') from DBA.vINLot where (LocationID, LotID, PeriodID) = "
                  "('CELL1', '001', 3) and EndQty > 0 and ItemID <> 'DIE'"),
              "SAW")
        << "the same number of another tool is another unit";
    // Picking a unit does not touch the plan; the mark is set by OK.
    EXPECT_EQ(issuedToMo1003(), "");

    EXPECT_EQ(form.lookUp("Tool No").selected("Tool ID"), "SAW");
    // Exit leaves the lookup without a choice. Operation 20 is then refused because the unit
    // already taken is not in its plan, and the entry goes back to 10.
    form.press("Exit").type("Operation No", "20");
    EXPECT_EQ(form.value("Operation No"), "10") << "the saw is not planned there";
    form.press("OK");
    EXPECT_EQ(issuedToMo1003(), "SAW");
    // InvDiscAmt and Numeric1 hold the two-part key of the plan row, so the subselect turns the
    // stored key back into a tool name.
    EXPECT_EQ(lines(transfer, "UsePlanItem, (select ToolID from DBA.MF_OrderDtlTools where (PKSys, Sys2) = "
                              "(InvDiscAmt, Numeric1))"),
              "1 SAW");
}

TEST_F(ToolTransferLines, ARefusedUnitLeavesTheOneBeforeAndNoPlanKey)
{
    const std::string transfer = movement("TTP", "MO-1003", "TOOLCRIB", "CELL1");
    Desk form = addLine(transfer).type("Operation No", "10");
    form.lookUp("Tool No").openRow("Tool No", "003");
    // A copy of the stored line, compared again after the refusals to prove that none of them
    // wrote anything.
    const std::string taken = lines(transfer, "ItemID, String1, InvDiscAmt");

    // Without the tick, a unit that the plan uses may not be taken.
    form.lookUp("Tool No").openRow("Tool ID", "DRILL");
    EXPECT_EQ(said(form), "Warning: Tool ID = DRILL , Tool No = 001 used in planning.|Please choose another tool or "
                          "tick on option \"use item from planning\"!");
    form.lookUp("Tool No").openRow("Tool ID", "DIE"); // 001 is on the floor
    EXPECT_EQ(said(form), "Warning: Quantity Lot not available!");
    // message() takes the question without confirming it, so the tick does not change and unit 003
    // stays on the line for OK.
    form.tick("Use item from planning").message();
    form.press("OK");
    EXPECT_EQ(lines(transfer, "ItemID, String1, InvDiscAmt"), taken);
    EXPECT_EQ(issuedToMo1003(), "");
}

TEST_F(ToolTransferLines, ChangingTheTickEmptiesTheFormButTheLineKeepsItsUnitUntilAnotherIsTaken)
{
    // With this setting a new line starts with the tick set, which is why the planned saw can be
    // looked up without ticking first.
    execute("call DBA.SetConfig('MF_UseBOMTrf', '1')");
    const std::string transfer = movement("TTP", "MO-1003", "TOOLCRIB", "CELL1");
    Desk form = addLine(transfer).type("Operation No", "10").lookUp("Tool No").openRow("Tool ID", "SAW");
    // Confirming the change empties the tool entries, so OK asks for Tool No again, yet the stored
    // line still holds SAW 001.
    form.tick("Use item from planning", false).confirm();
    EXPECT_EQ(form.press("OK").focus(), "Tool No");
    EXPECT_EQ(lines(transfer, "ItemID, String1"), "SAW 001");

    form.tick("Use item from planning").lookUp("Tool No").openRow("Tool ID", "SAW").press("OK");
    EXPECT_FALSE(form.isOpen());
}

TEST_F(ToolTransferLines, AnOrderLineNamesTheToolAndItsNumberIsTyped)
{
    const std::string transfer = movement("TT", "TTO-03-0001", "TOOLCRIB", "CELL1");
    Desk form = addLine(transfer);
    EXPECT_FALSE(form.isEnabled("Use item from planning"));
    EXPECT_EQ(said(form.type("Order Line No", "8")), "Transfer Tools: Line No. 8 is not found");
    form.type("Order Line No", "1").type("Tool No", "002").type("Order Line No", "2");
    EXPECT_EQ(said(form.type("Tool No", "004")), "Warning: Quantity Lot not available!");
    // The two values are joined to check both at once: the tool stays SAW and the refused number
    // 004 is gone.
    EXPECT_EQ(form.value("Tool ID") + form.value("Tool No"), "SAW");
    EXPECT_THAT(form.lookUp("Tool No").column("Tool ID"), Each("SAW"));
    form.openRow("Tool No", "002");

    // A tool number stands for one unit, so a quantity of 2 is refused even for a number that is
    // in stock.
    EXPECT_EQ(said(form.type("Quantity", "2")),
              "Warning: Tool's quantity in this location is not enough.|Maximum available quantity = 1 EA");
    form.type("Quantity", "1").press("OK");
    // The final 0 is the plan key, which a line for a tool order does not have.
    EXPECT_EQ(lines(transfer, "OrderLineNo, ItemID, String1, Qty, InvDiscAmt"), "2 SAW 002 1 0");
}

TEST_F(ToolTransferLines, OfTwoClerksWhoTakeTheSameUnitAtOnceOneIsRefused)
{
    const std::string mine = movement("TT", "TTO-03-0001", "TOOLCRIB", "CELL1");
    const std::string his = movement("TT", "TTO-03-0001", "TOOLCRIB", "CELL1");
    Clerk colleague = signIn("approver1");
    Desk first = addLine(mine).type("Order Line No", "1");
    Desk second = open(colleague, Request::insert, his).type("Order Line No", "1");

    // Both see the unit on the shelf, and then wait for the tool's lock to write their lines.
    execute("begin; select from DBA.INItem where ItemID = 'DRILL' for update");
    // Both threads must be under way before the row lock is released, or one clerk could finish
    // before the other starts and the two would not compete.
    std::jthread typists[] = {std::jthread([&] { first.type("Tool No", "003"); }),
                              std::jthread([&] { second.type("Tool No", "003"); })};
    // Waits until two database sessions are blocked. The inner query keeps to sessions that hold
    // or await a lock on the line table of this database, as pg_locks covers the whole server. It
    // gives up after 2000 waits of 0.01 seconds, about 20 seconds, and the test then goes on.
    for (int tries = 0;
         tries < 2000 &&
         ask("select count(distinct pid) from pg_locks where not granted and pid in "
             "(select pid from pg_locks where relation = 'DBA.INTransDtl'::regclass "
             " and database = (select oid from pg_database where datname = current_database()))") != Value("2");
         ++tries)
        execute("select pg_sleep(0.01)");
    execute("commit");
    for (std::jthread& typist : typists)
        typist.join();

    // Either clerk may get the lock first, so the loser is found by his message.
    Desk& refused = first.hasMessage() ? first : second;
    EXPECT_EQ(said(refused), "Warning: Not enough stock of DRILL, tool no 003 at TOOLCRIB: 1 EA short.");
    // Joining the two results proves that one document has the unit and the other has no line.
    EXPECT_EQ(lines(mine, "String1") + lines(his, "String1"), "003");
    EXPECT_TRUE(refused.isEnabled("Cancel"));
    EXPECT_FALSE(refused.type("Tool No", "002").press("OK").isOpen());
}

TEST_F(ToolTransferLines, AStoredLineCanChangeItsUnitUnlessThatHasMovedOnOrTheDocumentIsLocked)
{
    Desk form = changeLine("TTP-03-0002");
    form.lookUp("Tool No").openRow("Tool No", "003").press("OK");
    EXPECT_EQ(lines("TTP-03-0002", "ItemID, String1") + ", " + lots("TTP-03-0002"), "GAUGE 003, 1 003 1");

    // Sends GAUGE 003 onwards with a return line. Exchanging it on the transfer would now take
    // away stock that the return has already used.
    execute("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, String1, QT, Qty, UnitID, OrderLineNo) "
            "select SiteID, Sys, 3, 'GAUGE', '003', 1, 1, 'EA', 10 from DBA.INTransHdr where TrNo = 'TRP-03-0002'");
    form = changeLine("TTP-03-0002").lookUp("Tool No").openRow("Tool No", "004");
    EXPECT_EQ(said(form), "Warning: Cannot change Tool No that causes negative stock!");
    EXPECT_EQ(form.value("Tool No"), "003");

    // The form was opened before the approval, so its buttons still respond and the refusal has to
    // come when they are used. A form opened afterwards has them disabled.
    approve("TTP-03-0002");
    EXPECT_EQ(said(form.lookUp("Tool No")), ": It cannot be changed.");
    EXPECT_EQ(said(form.press("OK")), ": Cannot insert/update approved transaction detail");
    form = changeLine("TTP-03-0002");
    EXPECT_FALSE(form.isEnabled("OK") || form.isEnabled("Look up Tool No"));
}

TEST_F(ToolTransferLines, ALineThatCanNoLongerBeConfirmedCanBeCancelled)
{
    const std::string ordered = movement("TT", "TTO-03-0001", "TOOLCRIB", "CELL1");
    Desk form = addLine(ordered).lookUp("Tool No").openRow("Tool ID", "DRILL").type("Order Line No", "2");
    form.press("OK").press("Cancel").confirm();
    EXPECT_EQ(lines(ordered, "ItemID"), "");

    const std::string voided = movement("TTP", "MO-1003", "TOOLCRIB", "CELL1");
    form = addLine(voided).type("Operation No", "10").tick("Use item from planning");
    form.lookUp("Tool No").openRow("Tool ID", "SAW");
    // The highest Sys is taken to be the document just created, so no other may be created in
    // between.
    execute("call DBA.IN_Void('PLANT1', $1, 'supervisor')", {ask("select max(Sys) from DBA.INTransHdr")});
    EXPECT_EQ(said(form.press("OK")), "File Error: Document " + voided + " is void and cannot be changed.");
    EXPECT_FALSE(form.press("Cancel").isOpen());
    EXPECT_EQ(issuedToMo1003(), "");
}

TEST_F(ToolTransferLines, AnotherUnitIsNeverStoredWithThePlanKeyOfTheLast)
{
    const std::string transfer = movement("TTP", "MO-1003", "TOOLCRIB", "CELL1");
    // The subselect gives null when the stored key matches no plan row, and the line then shows
    // its item alone.
    const std::string plannedTool = "ItemID, (select ToolID from DBA.MF_OrderDtlTools where PKSys = InvDiscAmt)";
    Desk form = addLine(transfer).type("Operation No", "10").tick("Use item from planning");
    form.lookUp("Tool No").openRow("Tool ID", "DRILL").press("OK");

    form = changeLine(transfer).lookUp("Tool No").openRow("Tool ID", "SAW");
    // The drill's key must go as soon as the saw is picked. The saw's own key follows with OK,
    // which turns SAW into SAW SAW.
    EXPECT_EQ(lines(transfer, plannedTool), "SAW");
    form.press("OK");
    EXPECT_EQ(lines(transfer, plannedTool), "SAW SAW");
}

TEST_F(ToolTransferLines, LessThanAWholeUnitIsStoredWithoutAQuantity)
{
    // Puts half a drill in stock under number 009. The clerk is warned, but the line is kept with
    // quantity 0.
    execute("insert into DBA.INOpeningStock (ItemID, LocationID, LotID, PeriodID, Qty) "
            "values ('DRILL', 'TOOLCRIB', '009', 1, 0.5)");
    const std::string transfer = movement("TT", "TTO-03-0001", "TOOLCRIB", "CELL1");
    Desk form = addLine(transfer).type("Order Line No", "1").type("Tool No", "009");
    EXPECT_EQ(said(form),
              "Warning: Item's quantity in this location is not enough.|Maximum available quantity = 0.5 EA");
    EXPECT_EQ(lines(transfer, "String1, Qty") + ", " + lots(transfer), "009 0, 1 009 0");
}

TEST_F(ToolTransferLines, FromTheListAUnitIsPickedWithTheLookupKey)
{
    Desk desk = clerk.open(tTransferTools);
    // The lookup key acts on whatever has the focus after the tab, so the tab order is tested too.
    desk.openRow("No", "TTP-03-0002").press("Insert").type("Operation No", "10").key(Key::tab).key(Key::lookup);
    desk.openRow("Tool ID", "SAW").key(Key::ok);
    EXPECT_THAT(desk.column("Tool ID", "Lines"), ElementsAre("GAUGE", "SAW"));
}

TEST_F(ToolReturnLines, APlannedUnitComesBackLikeAnyOtherAndIsLinkedToItsPlan)
{
    const std::string back = movement("TRP", "MO-1004", "CELL1", "TOOLCRIB");
    Desk form = addLine(back);
    EXPECT_FALSE(form.isShown("Use item from planning"));
    EXPECT_EQ(said(form.type("Operation No", "30")), "Transfer Tools: Operation number 30 not found");
    EXPECT_EQ(form.type("Operation No", "10").lookUp("Tool No").title(), "Select Item Tool");
    form.openRow("Tool ID", "DIE").press("OK");
    // A return stores UsePlanItem and Numeric1 as 0 and links to its plan through InvDiscAmt
    // alone, unlike a ticked transfer.
    EXPECT_EQ(lines(back, "String1, Qty, UsePlanItem, Numeric1, "
                          "(select ToolID from DBA.MF_OrderDtlTools where PKSys = InvDiscAmt)"),
              "001 1 0 0 DIE");

    form = addLine(movement("TRP", "MO-1001", "CELL1", "TOOLCRIB"));
    EXPECT_EQ(form.type("Operation No", "30").value("Operation No"), "30") << "a return has no range";
    form = addLine(movement("TR", "TRO-03-0001", "CELL1", "TOOLCRIB"));
    EXPECT_EQ(said(form.type("Order Line No", "2")), "Return Tools: Line No. 2 is not found");
}

} // namespace
} // namespace qarvo
