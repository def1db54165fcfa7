// The nine lists, and the pickers over the large tables.
#include "bench.h"
#include "orders/materials/material_transfer_order.h"
#include "orders/tools/tool_transfer_order.h"
#include "pickers/order_pickers.h"
#include "pickers/production_pickers.h"
#include "platform/classes/session.h"
#include "platform/records/items.h"
#include "platform/records/orders.h"
#include "platform/records/production.h"
#include "platform/siblings/pickers.h"
#include "refurbishing/refurbishing.h"
#include "returnorders/materials/material_return_order.h"
#include "returnorders/tools/tool_return_order.h"
#include "returns/materials/material_return.h"
#include "returns/tools/tool_return.h"
#include "transfers/materials/material_transfer.h"
#include "transfers/tools/tool_transfer.h"

#include <algorithm>
#include <map>

namespace qarvo {
namespace {

// One list with what is needed to measure it: `type` begins the numbers of its documents, and
// `rows` is a table with its condition, to which measure() adds more conditions.
struct ListedKind {
    std::string name;
    void (*list)();
    std::string type;
    std::string rows; ///< for the bare query
};

// The bare query runs as the owner, so the clerk's types have to be named in it.
const std::string typesOfTheClerk = "select TrType from DBA.QZTrTypeUsers where LoginID = 'clerk'";

// The codes are put into a row comparison: "'P', 0" becomes (PS_, InvDiscChanged) = ('P', 0). The
// text starts with the table's name because the schema is put before it later.
std::string orders(const std::string& codes)
{
    return "PSTransHdr where (PS_, InvDiscChanged) = (" + codes + ") and TrType in (" + typesOfTheClerk + ")";
}

// Here the first code is the same for all kinds, so "1, 0" becomes (20, 1, 0).
std::string movements(const std::string& codes)
{
    return "INTransHdr where (TransCode, Mf, MfRet) = (20, " + codes + ") and TrType in (" + typesOfTheClerk + ")";
}

// The last kind has no condition of its own. Its "where true" is there so that " and ..." can
// follow as with the others.
const ListedKind kinds[] = {
    {"Transfer orders", tTransferOrder, "PTO", orders("'P', 0")},
    {"Transfers", tTransferMaterialtoProd, "MT", movements("1, 0")},
    {"Return orders", tReturnOrder, "PRO", orders("'S', 0")},
    {"Returns", tReturnMaterialtoWH, "MR", movements("1, 1")},
    {"Tool transfer orders", tTransferOrderTools, "TTO", orders("'P', 1")},
    {"Tool transfers", tTransferTools, "TT", movements("2, 0")},
    {"Tool return orders", tReturnOrderTools, "TRO", orders("'S', 1")},
    {"Tool returns", tReturnTools, "TR", movements("2, 1")},
    {"Refurbishings", tToolsRefurbishing, "RF", "MF_ToolsRefurbishHdr where true"},
};

/// The columns that no index sorts, by their headers.
const std::map<std::string, std::string> otherSorts{
    {"V", "Void_"},
    {"Pr", "Printed"},
    {"A", "Approved"},
    {"Entity", "EntityID"},
    {"Manual Ref.", "TrManualRef"},
    {"Manual Ref", "TrManualRef"},
    {"Other Ref.", "TrManualRef2"},
    {"From LocationID", "IntransitLocID"},
    {"From Location", "LocationID"},
    {"Total Cost", "NetAmt"},
};

/// It is still open, and no other number begins with it.
std::string numberOfLastJob(Company& company, const std::string& type)
{
    // The job with the highest JobNo gives the number, and the type goes before it.
    return type + company.ask("select Numbered from Bench.Job order by JobNo desc limit 1");
}

void find(Stopwatch& watch, Desk& desk, const std::string& column, const std::string& sought)
{
    watch.time("find", [&] { desk.type("Search", sought); });
    // Checked outside the timing: a search that ends on another row would make the time worthless.
    EXPECT_EQ(desk.selected(column), sought);
}

TEST(Lists, OpenPageAndFind)
{
    for (const ListedKind& kind : kinds) {
        compareCompanies(kind.name, [&](Company& company, Clerk& clerk) -> Round {
            return
                [&, list = clerk.open(kind.list), number = numberOfLastJob(company, kind.type)](auto& watch) mutable {
                    // Opens a second window of the same list, while `list` stays open for the
                    // other steps.
                    watch.time("open", [&] { clerk.open(kind.list); });
                    // Closed untimed, or each round would leave one more window open.
                    clerk.lastStarted().press("Exit");
                    watch.time("page to the end", [&] { list.key(Key::end); });
                    find(watch, list, "No", number);
                    // Untimed. It puts the list back in the order of the date, so that later
                    // rounds do not start from where the search left it.
                    list.clickHeader("Date");
                };
        });
    }
}

// One column's least times, in the list and as a plain query.
struct Sort {
    std::string header;
    BestTime inList = {};
    BestTime bare = {};

    // Needs a measurement first: both times start at infinity, and their quotient would be no
    // number.
    [[nodiscard]] double ratio() const { return inList.milliseconds() / bare.milliseconds(); }
};

void measure(Sort& sort, const ListedKind& kind, Desk& list)
{
    // The plain query is the yardstick for what the list does on a click: the same sort column,
    // with SiteID and Sys to settle ties, and a limited number of rows.
    const std::string page = "select * from DBA." + kind.rows +
                             " and SiteID = 'PLANT1' and EntityID between 'MFG' and 'SRV' and PeriodID = 3 order by " +
                             otherSorts.at(sort.header) + ", SiteID, Sys limit 61";
    // Sorts by another column first, so that the timed click does not find the list already in the
    // order it asks for.
    list.clickHeader("Date");
    sort.inList.take(millisecondsOf([&] { list.clickHeader(sort.header); }));
    sort.bare.take(millisecondsOf([&] { setting().large.rows(page); }));
}

TEST(Lists, OtherSorts)
{
    Clerk clerk(setting().large.asClerk());
    for (const ListedKind& kind : kinds) {
        Desk list = clerk.open(kind.list);
        std::vector<Sort> sorts;
        for (const std::string& header : list.headers())
            if (otherSorts.contains(header))
                measure(sorts.emplace_back(header), kind, list);

        // Whichever looks worst is measured again, until it is so by its merits and not by bad luck.
        const auto worst = [&]() -> Sort& { return *std::ranges::max_element(sorts, {}, &Sort::ratio); };
        // With five columns, five first measurements are followed by fifteen more. Each can lower
        // the list's time of the column that looks worst, and then another may take its place. At
        // least one column must have been found, or there would be no worst.
        for (std::size_t again = 0; again < 3 * sorts.size(); ++again)
            measure(worst(), kind, list);
        reportRatio(kind.name + ": worst other sort (" + worst().header + ")", worst().inList.milliseconds(),
                    worst().bare.milliseconds(), "bare query", 1.5);
        list.press("Exit");
    }
}

/// A picker shares the connection of the form that calls it, so it is opened again and again from one thread.
void comparePicker(const std::string& name, const std::function<void()>& picker, const std::string& column,
                   const std::function<std::string(Company&)>& sought)
{
    compareCompanies(name, [&](Company& company, Clerk& clerk) -> Round {
        // The loop runs on the window's own thread. Each choice completes the call and opens the
        // picker again; any other response ends the loop. The picker is copied because the thread
        // goes on after this function has returned.
        const Desk desk = clerk.open([picker] {
            while (call(Request::select, picker) == Response::completed) {
                // Or it would open at the row that was chosen last, and not where a new document's does.
                buffer<INItem>().clear();
                buffer<MF_OrderHdr>().clear();
                buffer<PSTransHdr>().clear();
            }
        });
        // The desk is copied into the round, since the local one is gone when the round is worked.
        // Naming it anew also drops the const, so that it can be typed into.
        return [&, desk = desk, key = sought(company)](Stopwatch& watch) mutable {
            find(watch, desk, column, key);
            // Select completes one call and makes the loop start the next, so this times choosing
            // a row and opening the picker again.
            watch.time("open", [&] { desk.press("Select"); });
        };
    });
}

TEST(Pickers, OpenAndFind)
{
    // Answers a function, since the number differs between the companies and is asked for in each.
    const auto lastOf = [](const char* type) {
        return [=](Company& company) { return numberOfLastJob(company, type); };
    };
    const auto lastItem = [](Company& company) {
        return company.ask("select Bench.Material(Materials - 1) from Bench.Size");
    };
    comparePicker("Item picker", tInItem, "Item ID", lastItem);
    comparePicker("Production orders for movements", selectProductionOrder, "No", lastOf("MO"));
    comparePicker(
        "Production orders for orders", [] { selectProductionOrderTrf("LINE1"); }, "No", lastOf("MO"));
    comparePicker(
        "Outstanding orders", [] { selectTransferOrder("P", Date::today()); }, "No", lastOf("PTO"));
    comparePicker(
        "Outstanding tool orders", [] { selectTransferOrderTools("P", Date::today()); }, "No", lastOf("TTO"));
}

TEST(Host, Memory)
{
    // Set before the host is started, which inherits it.
    setenv("QARVO_SERVER", setting().large.asClerk().server.c_str(), 1);
    // pclose waits for the host to end, and is not called if popen answered null. The single
    // quotes keep a path with blanks in one piece for the shell.
    const std::unique_ptr<FILE, int (*)(FILE*)> host(popen("'" QARVO_BENCH_HOST_FILE "' --gtest_brief=1", "r"), pclose);
    std::vector<double> megabytes;
    // Other output is passed over. The kernel gives the figure in kB, so 153,600 becomes 150 MB.
    for (char line[1000]; host && std::fgets(line, sizeof line, host.get());)
        if (double kilobytes = 0; std::sscanf(line, "VmHWM: %lf", &kilobytes) == 1)
            megabytes.push_back(kilobytes / 1024);
    // The host prints one figure after opening the lists and one after paging on; if it fails in
    // between, the second is missing. Both are needed below, so the test stops here.
    ASSERT_EQ(megabytes.size(), 2U) << QARVO_BENCH_HOST_FILE " failed";

    const double growth = megabytes[1] - megabytes[0];
    report("Host with nine lists paged to their ends", rounded(megabytes[0]) + " MB", "150 MB", megabytes[0] <= 150);
    report("Host's growth over 500 pages more", rounded(growth) + " MB", "2 MB", growth <= 2);
}

} // namespace
} // namespace qarvo
