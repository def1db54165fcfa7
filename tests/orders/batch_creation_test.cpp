/*
 * Drives the window that turns the planned materials of production orders into transfer orders,
 * through its controls as a planner would, and then reads the outcome from the database. Process
 * fills a work table and moves the planner from the selection entries to the list of materials.
 * Marks set in that list decide what Create Trf Order puts on orders. The steps therefore have to
 * come in that order: fill in, Process, mark, create. Rights, periods and settings that a test
 * changes are mostly set before the window opens, since the window takes them up then.
 */
#include "orders/batch_window.h"
#include "orders/materials/material_transfer_order.h"
#include "support/window_test.h"
#include "transfers/materials/material_transfer.h"

namespace qarvo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class BatchCreation : public WindowTest {
protected:
    // Counts the rows of the whole table, whoever they belong to, so 0 means that no window has
    // left any behind.
    int workRows() { return ask("select count(*) from DBA.MF_PTOToProcess").asInt(); }
    // Joins the lines of one production order across its transfer orders, oldest order first, so a
    // text like "BOLT 120, NUT 120" also tells which was created first. trim_scale drops trailing
    // zeros: 120.00 reads as 120.
    std::string orderedFor(const std::string& productionOrder)
    {
        return ask("select string_agg(ItemID || ' ' || trim_scale(Qty), ', ' order by Sys, LineNo)"
                   " from DBA.PSTransDtl where OrderNo = $1",
                   {productionOrder})
            .asText();
    }
};

TEST_F(BatchCreation, MarkedMaterialsBecomeOrders)
{
    auto window = openFilledBatch(clerk);
    EXPECT_EQ(window.value("Rate"), "15,000.00");
    EXPECT_EQ(window.press("Process").focus(), "Materials");
    // Once the rows are gathered the selection may no longer change, and nothing can be created
    // because no row is marked yet.
    for (const char* control : {"Process", "Order Date", "Order Type", "Look up To Location ID", "Create Trf Order"})
        EXPECT_FALSE(window.isEnabled(control)) << control;

    // The total can be compared with the whole table only because no other planner has rows here.
    EXPECT_EQ(window.press("Select All").value("Total Selected"), std::to_string(workRows()));
    EXPECT_FALSE(window.press("Deselect All").isEnabled("Create Trf Order"));
    // Opening BOLT marks it, and Space and Enter mark the two rows below. Opening NUT, which is
    // one of these, takes its mark off again, so 3 marks become 2 and its S column is empty.
    window.openRow("Item ID", "BOLT").key(Key::down).key(Key::space).key(Key::down).key(Key::enter);
    EXPECT_EQ(window.openRow("Item ID", "NUT").value("Total Selected"), "2");
    EXPECT_EQ(window.selected("S"), "");

    window.tick("Round-Up Qty (in storage unit)").press("Create Trf Order");
    EXPECT_EQ(window.message().text, "1 production transfer order(s) created successfully.");
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(orderedFor("MO-1001"), "BOLT 120, STEEL 51");
    // The highest Sys is the order just created. Its locations are those typed in the window, not
    // values from the production order.
    EXPECT_EQ(ask("select concat_ws(' ', TrType, EntityID, XRPeriod, IntransitLocID, DestinationLocID, Created_by)"
                  " from DBA.PSTransHdr order by Sys desc"),
              Value("PTO MFG 3 WH1 LINE1 clerk"));
    // Only two rows were ordered, yet none remain: a successful create clears the unmarked rows as
    // well.
    EXPECT_EQ(workRows(), 0);
}

TEST_F(BatchCreation, TheNewOrdersShowInTheListAndAreApprovedAndTransferred)
{
    auto list = clerk.open(tTransferOrder);
    // The window is opened from the list here, so that the list has to show the new orders by
    // itself when the batch window closes.
    fillBatch(list.press("Create Trf Order")).press("Process").press("Select All").press("Create Trf Order").message();
    EXPECT_THAT(list.column("Manual Ref."), testing::IsSupersetOf({"MO-1001", "MO-1003"}));

    EXPECT_EQ(list.selectRow("Manual Ref.", "MO-1002").press("Approve").selected("A"), "Approved");
    // The sum covers these items on whatever production orders exist, so only its growth says
    // something about this transfer.
    const std::string transferred =
        "select sum(Qty_Transferred) from DBA.MF_OrderDtlMat where ItemID in ('BOLT', 'NUT')";
    const int before = ask(transferred).asInt();
    auto transfer = clerk.open(tTransferMaterialtoProd).key(Key::insert);
    // The number comes from the row selected in the list, which must still be the approved order
    // of MO-1002.
    transfer.choose("Transaction Type", "Transfer against an order").type("Transfer Order No", list.selected("No"));
    transfer.press("OK");
    EXPECT_EQ(ask(transferred).asInt(), before + 240);
}

TEST_F(BatchCreation, TwoPlannersKeepTheirOwnRowsAndOrderNothingTwice)
{
    Clerk colleague = signIn("approver1");
    auto first = openFilledBatch(clerk);
    auto second = openFilledBatch(colleague);
    // The idle window belongs to the same user as the second one, which shows that rows are kept
    // apart by window and not merely by user.
    auto idle = openFilledBatch(colleague);
    // All three gather their rows before anyone creates an order, so they hold the same BOLT
    // requirement at the same time.
    for (Desk* window : {&first, &second, &idle})
        window->press("Process");
    first.openRow("Item ID", "BOLT");
    second.openRow("Item ID", "BOLT").openRow("Item ID", "NUT");
    // Leaving with everything marked must order nothing and must not take away the rows of the
    // colleague's other window.
    idle.press("Select All").press("Exit");

    first.press("Create Trf Order").message();
    second.press("Create Trf Order").message();
    // Both planners marked BOLT, but it appears once: the second create passes over what the first
    // has ordered and still orders NUT.
    EXPECT_EQ(orderedFor("MO-1001"), "BOLT 120, NUT 120");
    EXPECT_EQ(workRows(), 0);
}

TEST_F(BatchCreation, AFailedCreateKeepsTheWindowAndItsMarks)
{
    auto window = openFilledBatch(clerk);
    window.press("Process").openRow("Item ID", "BOLT");
    // The period is closed only after Process, so the failure comes in the create step, when a
    // mark is already set.
    execute("update DBA.QZPeriod set PeriodStatus = 1 where PeriodID = 3");
    EXPECT_EQ(window.press("Create Trf Order").message().text, "Period 3 is not open.");
    EXPECT_EQ(window.value("Total Selected"), "1");

    execute("update DBA.QZPeriod set PeriodStatus = 0 where PeriodID = 3");
    // The same window succeeds without marking BOLT again, which proves that the mark survived the
    // failure.
    EXPECT_THAT(window.press("Create Trf Order").message().text, HasSubstr("1 production"));
}

TEST_F(BatchCreation, TheSelectionStaysOpenUntilItFindsSomething)
{
    auto window = openFilledBatch(clerk);
    // Two entries are wrong at once. Process stops at the first, Work Center, and comes to the
    // date only when that is put right.
    window.type("Work Center", "WC-0").type("Prod Order Date", "");
    EXPECT_EQ(window.press("Process").focus(), "Work Center");
    window.lookUp("Work Center").openRow("Work Center", "WC-10");
    EXPECT_EQ(window.press("Process").focus(), "Prod Order Date");
    // The range is now today to today, in which nothing is planned. The window gives a hint and
    // leaves Process enabled, so another range can be tried.
    window.type("Prod Order Date", Date::today().text()).press("Process");
    EXPECT_THAT(window.hint(), HasSubstr("No planned material"));
    EXPECT_TRUE(window.isEnabled("Process"));
}

TEST_F(BatchCreation, WrongEntriesAreRefused)
{
    // An empty message means that the entry is refused silently. The last field is what the entry
    // shows afterwards: dates are emptied, while locations return to the value that
    // openFilledBatch typed.
    struct Case {
        std::string entry, typed, message, left;
    };
    // The dates are measured against the filled range, which runs from 90 days ago to today.
    // Tomorrow as its start is thus already one day too late.
    const Case cases[] = {
        {"Order Date", "01-01-2001", "Transaction Date must be between", ""},
        {"Prod Order Date", Date::today().plusDays(1).text(), "greater than or equal with From PR Date!", ""},
        {"Prod Order Date to", "01-01-2001", "greater than or equal with From PR Date!", ""},
        {"Prod Order Date to", Date::today().plusDays(800).text(), "To PR Date must be smaller than or equal", ""},
        {"From Location ID", "WHQA", "", "WH1"},
        {"From Location ID", "LINE2", "", "WH1"},
        {"To Location ID", "WH1", "", "LINE1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " " + c.typed);
        // A new window for each case keeps an emptied entry from influencing the next one.
        auto window = openFilledBatch(clerk);
        window.type(c.entry, c.typed);
        if (!c.message.empty()) {
            EXPECT_THAT(window.message().text, HasSubstr(c.message));
        }
        EXPECT_EQ(window.value(c.entry), c.left);
        EXPECT_EQ(window.focus(), c.entry);
    }
}

TEST_F(BatchCreation, ATypeNeedsADateARatePeriodAndARate)
{
    auto window = clerk.open(createTrfOrd);
    EXPECT_THAT(window.choices("Order Type"), Not(Contains("Order numbered by hand")));
    EXPECT_THAT(window.choices("Order Type"), Not(Contains("Order for supervisors")));
    EXPECT_EQ(window.value("Entity ID"), "");
    // The first type finds no rate period, the second finds one without a rate. Process stays
    // disabled after either, and a type with both enables it.
    EXPECT_THAT(window.choose("Order Type", "Order at the export rate").message().text, HasSubstr("no appropriate"));
    EXPECT_THAT(window.choose("Order Type", "Order at the bank rate").message().text, HasSubstr("had not been set"));
    EXPECT_FALSE(window.isEnabled("Process"));
    EXPECT_EQ(window.choose("Order Type", "Order at the tax rate").value("Exchange Rate ID"), "103");
    EXPECT_TRUE(window.isEnabled("Process"));

    // Today lies outside period 4, so the window complains as it opens and has no order date. A
    // type cannot be chosen without one, because the date is needed to find the rate period.
    clerk.context.currentPeriod = 4;
    clerk.context.currentEntityID = "SRV";
    execute("call DBA.SetConfig('UseClearEntityOnTRType_', '1')");
    auto early = clerk.open(createTrfOrd);
    EXPECT_THAT(early.message().text, HasSubstr("Transaction Date must be between"));
    EXPECT_EQ(early.choose("Order Type", "Transfer order").message().text, "Please fill Order Date field first!");
    EXPECT_EQ(early.value("Order Type"), "");
    // With this setting the current entity is filled in although no type was accepted. In the
    // first window the entry was empty at that point.
    EXPECT_EQ(early.value("Entity ID"), "SRV");
}

// The order date is checked against the period alone. The rate period is the type's to find: it changes when the
// type is chosen again.
TEST_F(BatchCreation, AnOrderDateOutsideTheRatePeriodKeepsItUntilTheTypeIsChosenAgain)
{
    // Period 900 takes over the end date of period 3 and starts in two days. It has to be inserted
    // before period 3 is cut short to tomorrow, or it would copy the shortened end.
    execute("insert into DBA.QZXRPeriod select 900, XRType, current_date + 2, Date2 from DBA.QZXRPeriod"
            " where XRPeriod = 3; insert into DBA.QZXRate values (900, 'USD', 'IDR', 16000);"
            "update DBA.QZXRPeriod set Date2 = current_date + 1 where XRPeriod = 3");
    auto window = openFilledBatch(clerk);
    window.type("Order Date", Date::today().plusDays(2).text());
    EXPECT_FALSE(window.hasMessage());
    EXPECT_EQ(window.value("Exchange Rate ID") + " " + window.value("Rate"), "3 15,000.00");

    // Choosing the very same type is enough to look up the period again, and the date now falls in
    // 900 with its rate of 16,000.
    window.choose("Order Type", "Transfer order");
    EXPECT_EQ(window.value("Exchange Rate ID") + " " + window.value("Rate"), "900 16,000.00");
    window.press("Process").openRow("Item ID", "BOLT");
    EXPECT_THAT(window.press("Create Trf Order").message().text, HasSubstr("1 production"));
}

TEST_F(BatchCreation, RightsGovernTheDateAndRoundingUp)
{
    // Bars separate the names of the rights. Without the right to the date, the window still fills
    // in today, so orders can be dated.
    execute("call DBA.RevokeRights('clerk', 'CreateTrfOrd', 'TrDate|Round-up Qty')");
    auto window = clerk.open(createTrfOrd);
    EXPECT_EQ(window.value("Order Date"), Date::today().text());
    EXPECT_FALSE(window.isEditable("Order Date"));
    EXPECT_FALSE(window.isEnabled("Round-Up Qty (in storage unit)"));
}

} // namespace
} // namespace qarvo
