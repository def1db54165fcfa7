/*
 * Checks how a transfer order's line is tied to a production order, one of its operations and a
 * row of the plan. The entries depend on each other in that order: the item is checked against the
 * operation and the tick, so changing an earlier entry resets it. Most tests save a line through
 * the form and read its columns back, where PlanLinkKey holds the key of the plan row, or 0 for a
 * line without one. Rows added to the plan by a test must be there before the form looks for them.
 */
#include "orders/order_lines.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

class PlannedLines : public OrderLineTest {
protected:
    static constexpr const char* tick = "Use Item from planning";
    static constexpr const char* order = "PTO-03-0005"; // has steel alone

    // Leaves the form open with the item still to be entered, because the tests differ in how they
    // choose it.
    Desk addFor(const std::string& operation, bool planned)
    {
        auto form = add(order);
        return form.type("Prod. Order No", "MO-1001").tick(tick, planned).type("Operation No", operation);
    }
    std::string planKey(const std::string& item)
    {
        // An item can have several plan rows, and min settles on the one with the lowest key.
        return ask("select min(PKSys) from DBA.vMFO2PTO_Outstanding where TrNo = 'MO-1001' and ItemID = $1", {item})
            .asText();
    }
    std::string planAlso(const std::string& item, int quantity)
    {
        // Copies the operation from BOLT's row, so the new row is planned for the same operation
        // as BOLT.
        return ask("insert into DBA.MF_OrderDtlMat (Sys2, OperNo, ItemID, UnitID, Qty_Est)"
                   " select Sys2, OperNo, $2, 'EA', $3 from DBA.MF_OrderDtlMat where PKSys = $1 returning PKSys",
                   {planKey("BOLT"), item, quantity})
            .asText();
    }
    // Works on the last stored line, so the line must have been saved first.
    Desk substitute(const std::string& item)
    {
        return changeLast(order).press("Substitute").openRow("Substitute ID", item);
    }
};

// A refused number gives way to the last accepted one, MO-1001, with the focus kept on the field.
// For another entity even MO-1001 is refused, and as nothing was accepted before, the field ends
// up empty.
TEST_F(PlannedLines, OnlyARunningProductionOrderAtTheLinesLocationIsTaken)
{
    auto form = add(order);
    form.lookUp("Prod. Order No").openRow(form.headers().front(), "MO-1001");
    for (const char* number : {"MO-1003", "MO-1005", "MO-1006", "MO-1007", "MO-1008", "MO-0"}) {
        EXPECT_EQ(form.type("Prod. Order No", number).value("Prod. Order No"), "MO-1001") << number;
        EXPECT_EQ(form.focus(), "Prod. Order No");
    }
    clerk.context.currentEntityID = "SRV";
    EXPECT_EQ(add(order).type("Prod. Order No", "MO-1001").value("Prod. Order No"), "");
}

// Operation 30 belongs to MO-1001, not to MO-1002. Escape leaves the operation at 0, and a picked
// row is taken.
TEST_F(PlannedLines, AnOperationOfAnotherProductionOrderOpensThePicker)
{
    auto form = add(order);
    form.type("Prod. Order No", "MO-1002").type("Operation No", "30");
    EXPECT_EQ(form.title(), "Select Operation Number");
    EXPECT_EQ(form.key(Key::escape).focus(), "Operation No");
    EXPECT_EQ(form.value("Operation No"), "0");
    EXPECT_EQ(form.type("Operation No", "30").openRow("Oper. No", "20").value("Operation No"), "20");
}

// Without the tick a planned item is refused, while GASKET only brings a stock message and is
// saved with key 0. With the tick PAINT is refused at operation 10, since it is planned for 30.
TEST_F(PlannedLines, TheTickSaysWhetherTheItemMustBePlanned)
{
    auto unplanned = addFor("10", false);
    EXPECT_EQ(unplanned.type("Item ID", "BOLT").message().text,
              "Item BOLT used in planning.|Please choose another item or tick on option \"use item from planning\"!");
    EXPECT_EQ(unplanned.value("Item ID"), "");
    EXPECT_EQ(unplanned.type("Item ID", "GASKET").message().text,
              "Stock on hand of item GASKET at Location WH1 in periode 3 is Empty");
    unplanned.press("OK");
    EXPECT_EQ(lastLine(order, "ItemID, OrderNo, OrderLineNo, PlanLinkKey"), "GASKET MO-1001 10 0");

    EXPECT_EQ(addFor("10", true).type("Item ID", "PAINT").value("Item ID"), "");

    execute(
        "call DBA.SetConfig('MF_UseBOMTrf', '1'); call DBA.RevokeRights('clerk', 'FTransferOrderDtl', 'UseItemPlan')");
    auto withoutChoice = add(order);
    EXPECT_FALSE(withoutChoice.isShown(tick));
    EXPECT_EQ(withoutChoice.type("Item ID", "NUT").value("Item ID"), "");
}

// BOLT has two plan rows, told apart by their quantities of 120 and 7. The line must store the key
// of the row picked, and a look-up that was left must not lend its key to NUT. Picking the row of
// 7 again warns of a duplicate.
TEST_F(PlannedLines, ThePickedPlanRowCountsOnlyForItsOwnItem)
{
    const std::string secondRow = planAlso("BOLT", 7);
    addFor("10", true).lookUp("Item ID").openRow("Qty Orderred", "7.0000").press("OK");
    EXPECT_EQ(lastLine(order, "ItemID, PlanLinkKey"), "BOLT " + secondRow);

    addFor("10", true).lookUp("Item ID").key(Key::escape).type("Item ID", "NUT").press("OK");
    EXPECT_EQ(lastLine(order, "ItemID, PlanLinkKey"), "NUT " + planKey("NUT"));

    Desk repicked = addFor("10", true).lookUp("Item ID").openRow("Qty Orderred", "7.0000");
    EXPECT_EQ(repicked.message().text, "Possible duplicate items in this document.");
    repicked.lookUp("Item ID").openRow("Qty Orderred", "120.0000").press("OK");
    EXPECT_NE(lastLine(order, "PlanLinkKey"), secondRow);
}

// Each change is made twice: first the question is not confirmed and the state must stay whole,
// then it is confirmed and the item goes.
TEST_F(PlannedLines, ChangingWhatTheItemWasCheckedAgainstAsksAndResetsIt)
{
    const std::pair<std::string, std::function<void(Desk&)>> changes[] = {
        {"Order No", [](Desk& form) { form.type("Prod. Order No", "MO-1002"); }},
        {"operation no", [](Desk& form) { form.type("Operation No", "20"); }},
        {"this option", [](Desk& form) { form.tick(tick, false); }},
    };
    for (const auto& [what, makeChange] : changes) {
        auto form = addFor("10", true);
        const auto state = [&] {
            return form.value("Prod. Order No") + " " + form.value("Operation No") + " " + form.value(tick) + " " +
                   form.value("Item ID") + " " + form.value("Inventory Qty");
        };
        makeChange(form.type("Item ID", "BOLT").type("Qty", "5"));
        EXPECT_EQ(form.message().text, "Changing " + what + " will reset detail item.|Do you want to continue?");
        EXPECT_EQ(state(), "MO-1001 10 1 BOLT 5.00");
        makeChange(form);
        form.confirm();
        // The leading parts differ by change, so only the end is compared. Two blanks before 0.00
        // mean that the item between them is empty.
        EXPECT_THAT(state(), testing::EndsWith("  0.00")) << what;
        EXPECT_EQ(form.value("Description"), "");
    }
}

// The tick is fixed on a stored line, but the operation may change. That empties the item, and OK
// goes back to it until a new one is entered.
TEST_F(PlannedLines, AStoredLineMovedToAnotherOperationTakesANewItem)
{
    addFor("10", true).type("Item ID", "BOLT").press("OK");
    auto form = changeLast(order);
    EXPECT_FALSE(form.isEnabled(tick));
    form.type("Operation No", "30").confirm();
    EXPECT_EQ(form.press("OK").focus(), "Item ID");
    form.type("Item ID", "PAINT").press("OK");
    EXPECT_EQ(lastLine(order, "ItemID, OrderLineNo, PlanLinkKey"), "PAINT 30 " + planKey("PAINT"));
}

TEST_F(PlannedLines, ASubstituteIsConvertedFromTheLinesUnitByItsEquivalence)
{
    addFor("10", true).type("Item ID", "BOLT").type("Qty", "2").choose("Unit ID", "BOX").press("OK");

    auto refused = substitute("RIVET");
    EXPECT_THAT(refused.message().text, HasSubstr("RIVET has no equivalence"));
    refused.press("OK");
    EXPECT_EQ(lastLine(order, "ItemID, QT, UnitID"), "BOLT 2 BOX");

    substitute("BOLT-ZN").press("OK");
    // 2 BOX become 48 EA, 24 for each box. The key is 0 because BOLT-ZN has no plan row here.
    EXPECT_EQ(lastLine(order, "ItemID, QT, UnitID, Qty, PlanLinkKey"), "BOLT-ZN 48 EA 48 0");
}

// On an unplanned line the planned BOLT is refused as a substitute. On a planned line BOLT-ZN,
// given its own plan row, takes over with that row's key instead of BOLT's.
TEST_F(PlannedLines, APlannedSubstituteReplacesOnlyAPlannedItem)
{
    addFor("10", false).type("Item ID", "BOLT-SS").press("OK");
    auto unplanned = substitute("BOLT");
    EXPECT_THAT(unplanned.message().text, HasSubstr("Item BOLT used in planning."));
    EXPECT_EQ(unplanned.value("Item ID"), "BOLT-SS");

    const std::string key = planAlso("BOLT-ZN", 9);
    addFor("10", true).type("Item ID", "BOLT").press("OK");
    substitute("BOLT-ZN").press("OK");
    EXPECT_EQ(lastLine(order, "ItemID, PlanLinkKey"), "BOLT-ZN " + key);
}

} // namespace
} // namespace qarvo
