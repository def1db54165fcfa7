#include "common/globals.h"
#include "pickers/item_pickers.h"
#include "pickers/movement_lists.h"
#include "pickers/order_pickers.h"
#include "pickers/production_pickers.h"
#include "pickers/tool_pickers.h"
#include "platform/records/items.h"
#include "platform/records/movements.h"
#include "platform/records/orders.h"
#include "platform/records/stock.h"
#include "platform/siblings/pickers.h"
#include "support/window_test.h"

namespace qarvo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Pickers : public WindowTest {
protected:
    Desk pick(std::function<void()> picker)
    {
        return clerk.open([this, picker = std::move(picker)] { response = call(Request::select, picker); });
    }

    int planKey(const std::string& order, const std::string& item)
    {
        return ask("select PKSys from DBA.vMFO2PTO_Outstanding where TrNo = $1 and ItemID = $2", {order, item}).asInt();
    }

    Response response = Response::none;
};

void linesOf(const std::string& number)
{
    PSTransHdr order;
    order.fetchByNumber(number);
    selectOperNoTransfer2(order.SiteID.value() + "   ", order.Sys);
}

void editMovement(const std::string& productionOrder, int operation)
{
    globals().orderNo = buffer<INTransHdr>().OrderNo = productionOrder;
    buffer<INTransHdr>().SiteID = "PLANT1";
    buffer<INTransDtl>().LocationID = "WH1";
    buffer<INTransDtl>().OrderLineNo = operation;
}

TEST_F(Pickers, EachOffersWhatItShouldAndNothingElse)
{
    const Date late = Date::today().plusDays(400);
    const struct {
        std::function<void()> picker;
        const char* column;
        std::vector<std::string> rows;
    } cases[] = {
        {[] { linesOf("PTO-03-0001"); }, "Item ID", {"BOLT", "NUT"}},
        {[] { linesOf("none"); }, "Item ID", {}},
        {[] { selectProductionOrderTrf("LINE1"); }, "No", {"MO-1001", "MO-1002", "MO-1008"}},
        {[] { host().currentPeriod = 4, selectProductionOrderTrf("LINE1"); }, "No", {"MO-1008"}},
        {[] { host().currentEntityID = "SRV", selectProductionOrderTrf("LINE1"); }, "No", {}},
        {[=] { selectTransferOrder("P", late); }, "No", {"PTO-03-0001", "PTO-03-0002", "PTO-03-0006", "PTO-03-0007"}},
        {[=] { selectTransferOrder("S", late); }, "No", {"PRO-03-0001", "PRO-03-0002"}},
        {[=] { selectTransferOrder("P", late.plusDays(-800)); }, "No", {}},
        {[=] { host().currentLogin = "nobody", selectTransferOrder("P", late); }, "No", {}},
        {[=] { host().currentLogin = "nobody", selectTransferOrderTools("P", late); }, "No", {"TTO-03-0001"}},
        {[] { selectOperNoTransferPto("MO-1001"); }, "Oper. No", {"10", "20", "30"}},
        {[] { globals() = {.orderNo = "MO-1001", .trfFromOperNo = 20, .trfToOperNo = 30}, selectOperNoTransfer(); },
         "Oper. No",
         {"20", "30"}},
        {[] { ptoItemSubstitute("NUT"); }, "Substitute ID", {}},
        {[] { chooseItemProdPto("MO-1001", 10, 1); }, "Qty Orderred", {"120.0000", "120.0000"}},
        {[] { editMovement("MO-1001", 20), choseItemProduction(1, 1); }, "Item ID", {"STEEL"}},
        {[] { editMovement("MO-1003", 10), selectItemProduction(); }, "Item ID", {}},
        {[] { selectMfLocationTrf(LocationChoice::warehouse); },
         "Location ID",
         {"TOOLCRIB", "WH1", "WH2", "WHBLOCK", "WHFAR", "WHLOT", "WHNEG", "WHPRICE", "WHQA"}},
        {[] { selectMfLocationTrf(LocationChoice::production); },
         "Location ID",
         {"CELL1", "CELL2", "LINE1", "LINE2", "LINEBLOCK", "LINENEG"}},
        {[] { selectMfLocationTrf(LocationChoice::both); },
         "Location ID",
         {"CELL1", "CELL2", "LINE1", "LINE2", "LINEBLOCK", "LINENEG", "TOOLCRIB", "WH1", "WH2", "WHBLOCK", "WHFAR",
          "WHLOT", "WHNEG", "WHPRICE", "WHQA"}},
        {selectMfInItemTransfrTool, "Item ID", {"DIE", "DRILL", "GAUGE", "SAW"}},
        {[] { tQzDetail(1); }, "Code", {"BLUE", "GREY"}},
    };
    for (const auto& [picker, column, rows] : cases) {
        Desk desk = pick(picker);
        EXPECT_THAT(desk.column(column), ElementsAreArray(rows)) << desk.title();
        desk.key(Key::escape);
    }
}

TEST_F(Pickers, EveryOneOfTheOthersHasRowsInTheDemo)
{
    const std::function<void()> pickers[] = {selectPsQzXrPeriod,
                                             selectQzXrPeriodCom,
                                             selectRequest,
                                             selectMfProject,
                                             selectMfWorkCenter,
                                             selectTool,
                                             tToolKit,
                                             tQzDeliveryMtd,
                                             [] { chooseItemProdPto("", 0, 0); },
                                             [] { choseItemProduction(0, 1); },
                                             selectProductionOrder,
                                             [] { selectOperationNo("MO-1002"); },
                                             [] { tQzHeader(4); },
                                             [] { ptoItemSubstitute("BOLT"); },
                                             [] { editMovement("MO-1001", 0), selectMfLocationTrf2(); }};
    for (const auto& picker : pickers) {
        Desk desk = pick(picker);
        const std::string title = desk.title();
        EXPECT_FALSE(desk.press("Select").isOpen()) << title;
        EXPECT_EQ(response, Response::completed) << title;
    }
}

TEST_F(Pickers, TheChosenRowIsLeftInTheBuffersAndLeavingAnswersCancelled)
{
    std::string chosen;
    pick([&] {
        linesOf("PTO-03-0001");
        chosen =
            buffer<PSTransDtl>().QT.value().text() + " " + buffer<PSTransDtl>().UnitID + " " + buffer<INItem>().ItemID;
    }).openRow("Item ID", "NUT");
    EXPECT_EQ(response, Response::completed);
    EXPECT_EQ(chosen, "2 BOX NUT");

    int highlighted = 0;
    pick([&] {
        selectItemProductionPto("MO-1001", 10);
        highlighted = globals().pickedPlanKey;
    })
        .key(Key::down)
        .press("Exit");
    EXPECT_EQ(response, Response::cancelled);
    EXPECT_EQ(highlighted, planKey("MO-1001", "NUT"));
}

TEST_F(Pickers, ToolUnitsAreOfferedWhereTheyAreOrHaveBeenUnlessTheirToolIsBlocked)
{
    execute("update DBA.INItem set Blocked = 1 where ItemID in ('SAW', 'RESIN')");
    std::string chosen;
    const auto offer = [&](const std::string& location, short onlyLineItem, short usePlanning) {
        return pick([=, &chosen] {
            editMovement("MO-1003", 10);
            buffer<INTransDtl>().LocationID = location;
            buffer<INTransDtl>().ItemID = "DIE";
            choseItemTools(onlyLineItem, usePlanning);
            chosen = buffer<INLot>().LotID + " " + buffer<INItemBalance>().ItemID;
        });
    };
    const auto listed = [](Desk desk, const std::string& column) {
        const std::vector<std::string> rows = desk.column(column);
        desk.press("Exit");
        return rows;
    };
    EXPECT_THAT(listed(offer("TOOLCRIB", 1, 1), "Tool ID"), ElementsAre("DRILL"));
    EXPECT_THAT(listed(offer("CELL1", 0, 1), "Tool ID"), ElementsAre());
    EXPECT_THAT(listed(offer("CELL1", 1, 0), "Stock In Hand"), ElementsAre("1.0000", "0.0000"));
    EXPECT_THAT(listed(offer("CELL1", 2, 0), "Tool ID"), ElementsAre());
    offer("CELL1", 0, 0).openRow("Tool No", "004");
    EXPECT_EQ(chosen, "004 DRILL");
}

TEST_F(Pickers, ABaseComponentIsShownOnlyWhereItIsSwitchedOn)
{
    execute("call DBA.SetConfig('MF_UseBaseComp2', 'yes')");
    const auto headers = pick([] { selectProductionOrderTrf("LINE1"); }).headers();
    EXPECT_EQ(headers.size(), 9U);
    EXPECT_EQ(headers.back(), "Base Component 2");
}

TEST_F(Pickers, AnOrderLineShowsWhatHasMovedAndWhatIsOutstanding)
{
    const auto open = [&](const std::string& order, const std::string& item) {
        const int line = ask("select LineNo from DBA.PSTransDtl join DBA.PSTransHdr using (SiteID, Sys) "
                             "where TrNo = $1 and ItemID = $2",
                             {order, item})
                             .asInt();
        return clerk.open([=] { ptoTransferred(order, line); });
    };
    Desk half = open("PTO-03-0002", "NUT");
    EXPECT_THAT(half.column("No"), ElementsAre("MT-03-0001"));
    EXPECT_EQ(half.value("Outstanding Qty"), "60.0000");
    EXPECT_FALSE(half.shows(" Write Off"));

    Desk untouched = open("PTO-03-0001", "NUT");
    EXPECT_EQ(untouched.value("Outstanding Qty"), "2.0000");
    EXPECT_EQ(untouched.value("Outstanding Qty in the inventory unit"), "24.0000");
    EXPECT_TRUE(open("PTO-03-0007", "GASKET").shows(" Write Off"));
}

TEST_F(Pickers, IssuesAndReturnsOfAPlannedMaterialLeaveOutVoidDocuments)
{
    const auto open = [&](ModuleGlobals::ListMode mode) {
        return clerk.open([mode, key = planKey("MO-1002", "BOLT")] {
            host().transCode = 20;
            globals() = {.orderNo = "MO-1002", .pkSys = key, .check = mode};
            selectInTransHdr();
        });
    };
    Desk issues = open(ModuleGlobals::ListMode::issues);
    EXPECT_EQ(issues.title(), "Issue Material for Production Order = MO-1002");
    EXPECT_THAT(issues.column("Transaction No"), ElementsAre("ISS-03-0001"));
    EXPECT_THAT(open(ModuleGlobals::ListMode::returns).column("Transaction No"), ElementsAre("MRP-03-0001"));
}

} // namespace
} // namespace qarvo
