// Tool transfers and returns from their lists, through all the windows that a clerk passes.
#include "movements/movement_forms.h"

namespace qarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ToolRoad : MovementForms {
    // Finds the locations with a positive balance of this unit in period 3. A unit counted in two
    // places would give two names, so comparing with a single name also rules out duplicates.
    std::string whereIs(const std::string& tool, const std::string& number)
    {
        return ask("select string_agg(LocationID, ' ') from DBA.vINLot"
                   " where (ItemID, LotID, PeriodID) = ($1, $2, 3) and EndQty > 0",
                   {tool, number})
            .asText();
    }

    // Types into whatever has the focus, so a wrong focus order makes the test fail instead of
    // being hidden by a field name.
    static Desk& typeHere(Desk& desk, const std::string& text) { return desk.type(desk.focus(), text, Key::enter); }
};

TEST_F(ToolRoad, OrderedToolsGetTheirNumbersByKeyboardAndAreApprovedAndPrinted)
{
    Desk desk = clerk.open(tTransferTools).key(Key::insert).choose("Transaction Type", toolTransfers.orderType);
    typeHere(desk.key(Key::tab), toolTransfers.order).key(Key::ok);
    // The lines that came from the order have no tool numbers yet and therefore no quantity, which
    // stops the approval.
    EXPECT_EQ(desk.alt('A').message().text, "Access denied !|One or more item(s) has no quantity.");

    desk.key(Key::enter);
    // Each round opens the selected line, moves on to the number, stores it and goes one row down,
    // so the numbers land on the lines in list order.
    for (const char* number : {"001", "002", "003"})
        typeHere(desk.key(Key::change).key(Key::enter), number).key(Key::ok).key(Key::down);
    EXPECT_THAT(desk.column("Tool No"), ElementsAre("001", "002", "003"));
    EXPECT_EQ(whereIs("SAW", "003"), "CELL1");

    desk.key(Key::ok).alt('A');
    EXPECT_EQ(desk.selected("A"), "Approved");
    EXPECT_THAT(desk.press("Print").printout().html, HasSubstr("<b>003</b>"));
    EXPECT_TRUE(desk.isShown("Reprint"));
    EXPECT_EQ(desk.key(Key::enter).focus(), "Lines");
}

TEST_F(ToolRoad, APlannedToolComesBackAndEvenAVoidReturnKeepsItsTransferApproved)
{
    // Makes a production movement of the drill for MO-1003 in either list. Only the transfer form
    // stops at the tick, so the branch sets it there and a return skips it. The last two OK keys
    // close the line and then the document, which leaves the desk on the list.
    const auto move = [&](void (*list)(), const DemoMovements& kind) {
        Desk desk = clerk.open(list).key(Key::insert).choose("Transaction Type", kind.productionType);
        desk.type("Production Order No", "MO-1003").type(kind.storeEntry, "TOOLCRIB").key(Key::insert);
        typeHere(desk, "10");
        if (desk.focus() == "Use item from planning")
            desk.key(Key::space).key(Key::tab);
        return desk.key(Key::lookup).openRow("Tool ID", "DRILL").key(Key::ok).key(Key::ok);
    };
    Desk transfers = move(tTransferTools, toolTransfers).alt('A');
    EXPECT_EQ(whereIs("DRILL", "001"), "CELL1");
    Desk returns = move(tReturnTools, toolReturns);
    // The return has not been approved, yet the stock view already counts it.
    EXPECT_EQ(whereIs("DRILL", "001"), "TOOLCRIB");
    returns.alt('V').confirm();
    EXPECT_EQ(whereIs("DRILL", "001"), "CELL1");

    // Although the return is void and the drill is back at CELL1, its transfer cannot be
    // unapproved, and the void return is still listed under it.
    EXPECT_FALSE(transfers.key(Key::enter).isEnabled("Unapprove"));
    transfers.press("Returned");
    EXPECT_THAT(clerk.lastStarted().column("Tr No"), ElementsAre(returns.selected("No")));
}

TEST_F(ToolRoad, ATransferMissesItsExtraFieldsFirstAndAReturnLast)
{
    // Gives the movement types one approval set, so that a difference between the two lists cannot
    // come from their sets.
    execute("update DBA.QZTrType set ApprovalSetID = (select ApprovalSetID from DBA.QZTrType where TrType = 'PTOS')");
    // Both documents are saved under the new set before the extra fields become required below.
    for (const DemoMovements& kind : {toolTransfers, toolReturns})
        open(kind, kind.unapproved).press("OK");
    execute("update DBA.QZSetup set lookup1 = 1; update DBA.INTransHdr set String1 = '' where Mf = 2");
    Clerk second = signIn("approver2");
    Desk transfers = second.open(tTransferTools).selectRow("No", toolTransfers.unapproved).press("Approve");
    EXPECT_THAT(transfers.message().text, HasSubstr("extra fields"));
    Desk returns = second.open(tReturnTools).selectRow("No", toolReturns.unapproved).press("Approve");
    EXPECT_THAT(returns.message().text, HasSubstr("Another user must approve first."));

    // Each document now has an empty extra field and no quantity, so the fault that is reported
    // shows which check comes first: the field for a transfer, the quantity for a return.
    execute("update DBA.INTransDtl set QT = 0, Qty = 0"
            " where Sys in (select Sys from DBA.INTransHdr where TrNo in ($1, $2))",
            {toolTransfers.unapproved, toolReturns.unapproved});
    for (Desk* list : {&transfers, &returns})
        list->key(Key::enter).selectRow("Approver ID", "approver2", "Approvers").press("Approve");
    EXPECT_EQ(transfers.focus(), "Shift");
    EXPECT_THAT(returns.message().text, HasSubstr("has no quantity"));
}

} // namespace
} // namespace qarvo
