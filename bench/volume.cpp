// Many lines at once, and many clerks at once.
#include "bench.h"
#include "clerks.h"
#include "orders/materials/batch_creation.h"
#include "orders/materials/material_transfer_order.h"
#include "returnorders/materials/material_return_order.h"
#include "returns/materials/material_return.h"
#include "transfers/materials/material_transfer.h"

#include <algorithm>
#include <atomic>
#include <latch>
#include <random>
#include <thread>

namespace qarvo {
namespace {

using namespace std::chrono_literals;

// How often the slow figures are taken; the least of them counts.
constexpr int rounds = 3;

// The yardstick for a copy: the lines of a transfer that exists are inserted by one statement into
// a table that was emptied before the clock started.
double insertBare(Company& company, const std::string& transfer)
{
    company.rows("truncate Bench.BareLines");
    return millisecondsOf([&] {
        company.rows("insert into Bench.BareLines select * from DBA.INTransDtl"
                     " where (SiteID, Sys) = (select SiteID, Sys from DBA.INTransHdr where TrNo = $1)",
                     {transfer});
    });
}

/// One clerk in a company, copying orders of the given number of lines into movements.
class Copier {
public:
    explicit Copier(Company& company) : company_(company) {}

    // The order is made in the database before the clock starts, and the result is checked after
    // it has stopped, so the time is the clerk's alone.
    double transfer(int lines)
    {
        const std::string order = company_.ask("select Bench.NewApprovedOrder($1)", {lines});
        const double time = millisecondsOf([&] { moveGoods(transfers_, toProduction, order); });
        // Confirms that every line arrived and that the transfer is posted. The control total
        // comes to 5 for each line, so 1,000 lines make 5000 / 5 = "1000".
        EXPECT_EQ(
            company_.ask("select ControlTotal::integer / 5 from DBA.INTransHdr where InvoiceNo = $1 and Posted = 1",
                         {order}),
            std::to_string(lines));
        return time;
    }

    // Relies on the list still standing on the transfer that was made last.
    [[nodiscard]] std::string latest() { return transfers_.selected("No"); }

private:
    // The order of these three matters: the clerk is made from the company and the list from the
    // clerk, and they are destroyed in reverse.
    Company& company_;
    Clerk clerk_{company_.asClerk()};
    Desk transfers_ = clerk_.open(tTransferMaterialtoProd);
};

TEST(Volume, CopyApproveAndPost)
{
    Company& company = setting().large;
    Copier copier(company);
    BestTime thousand, bare, tenThousand;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        thousand.take(copier.transfer(1000));
        // Must come straight after the copy of 1,000 lines, as latest() names the transfer whose
        // lines are inserted.
        bare.take(insertBare(company, copier.latest()));
        tenThousand.take(copier.transfer(10'000));
    }
    reportRatio("Copy, approve and post 1,000 lines", thousand.milliseconds(), bare.milliseconds(), "bare insert", 10);
    // Ten times the lines may take twelve times as long, so a cost that grows faster than the
    // number of lines shows.
    reportRatio("Copy, approve and post 10,000 lines", tenThousand.milliseconds(), thousand.milliseconds(), "1,000",
                12);
}

/// The checks' share of the time is small, so it is taken more often. Both clerks copy as often, on connections as new,
/// or the least of one would be taken from more tries, or with plans that the other has yet to make.
TEST(Volume, CopyApproveAndPostUnchecked)
{
    constexpr int warmUpRounds = 2;
    // Comes first because the copy may be made here, and for that nobody may be connected to the
    // large company. The next line connects a clerk to it.
    Copier unchecked(largeWithoutChecks());
    Copier checked(setting().large);
    BestTime withChecks, withoutChecks;
    // Rounds -2 and -1 are dropped and six are counted. Who goes first changes in negative rounds
    // too, since -1 % 2 is -1 and not 0.
    for (int round = -warmUpRounds; round < 2 * rounds && !HasFailure(); ++round) {
        if (round == 0)
            withChecks = withoutChecks = {};
        alternately(
            round, [&] { withChecks.take(checked.transfer(1000)); },
            [&] { withoutChecks.take(unchecked.transfer(1000)); });
    }
    reportRatio("The server's checks: copy 1,000 lines, approve and post", withChecks.milliseconds(),
                withoutChecks.milliseconds(), "without them", 1.1);
}

double orderInBatch(Company& company, Clerk& planner, int materials)
{
    // Plans the materials anew each time, before the clock starts, so that the batch finds its
    // full number.
    company.rows("call Bench.PlanMaterials($1)", {materials});
    const std::string today = Date::today().text();
    Desk batch = planner.open(createTrfOrd).choose("Order Type", toProduction.orderType);
    // Each range begins and ends at the same value, which narrows the batch to one work center,
    // one day and one order type.
    batch.type("Work Center", "WC-10").type("Work Center to", "WC-10");
    batch.type("Prod Order Date", today).type("Prod Order Date to", today);
    batch.choose("Prod Order Type", "RW").choose("Prod Order Type to", "RW");
    batch.type("From Location ID", toProduction.from).type("To Location ID", toProduction.to);

    const double time = millisecondsOf([&] { batch.press("Process").press("Select All").press("Create Trf Order"); });
    // Ten materials go into one order, so 1,000 of them must give 100 orders.
    EXPECT_EQ(batch.message().text,
              std::to_string(materials / 10) + " production transfer order(s) created successfully.");
    return time;
}

TEST(Volume, Batch)
{
    Company& company = setting().large;
    Clerk planner(company.asClerk());
    BestTime thousand, tenThousand;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        thousand.take(orderInBatch(company, planner, 1000));
        tenThousand.take(orderInBatch(company, planner, 10'000));
    }
    reportRatio("A batch of 10,000 planned materials", tenThousand.milliseconds(), thousand.milliseconds(), "1,000",
                12);
}

/// Orders, transfers and returns three of the same five items, in any order, until told to stop.
void workTheRoad(const Company& company, unsigned seed, std::latch& ready, const std::stop_token& end,
                 std::atomic<int>& documents)
{
    // Each thread has a clerk and windows of its own; the number of documents is what they share,
    // and so it is atomic.
    Clerk clerk(company.asClerk());
    Desk transferOrders = clerk.open(tTransferOrder);
    Desk transfers = clerk.open(tTransferMaterialtoProd);
    Desk returnOrders = clerk.open(tReturnOrder);
    Desk returns = clerk.open(tReturnMaterialtoWH);
    std::vector<std::string> few{"M1000001", "M1000002", "M1000003", "M1000004", "M1000005"};
    // The seed is the clerk's number, so clerks shuffle differently from each other but alike in
    // every run.
    std::mt19937 random(seed);
    // Everybody waits until all windows are open, so that connecting is not part of the measured
    // time.
    ready.arrive_and_wait();

    // Asked between the rounds, so a round that has begun is finished and counted. One clerk's
    // failure stops them all.
    while (!end.stop_requested() && !testing::Test::HasFailure()) {
        // Clerks who take the same items in different orders are what would bring out a deadlock.
        std::ranges::shuffle(few, random);
        const std::vector<std::string> items(few.begin(), few.begin() + 3);
        moveGoods(transfers, toProduction, orderGoods(transferOrders, toProduction, items));
        EXPECT_EQ(transfers.selected("P"), "Posted");
        // The order and the movement that copies it. A full round adds four documents.
        documents += 2;
        moveGoods(returns, toWarehouse, orderGoods(returnOrders, toWarehouse, items));
        EXPECT_EQ(returns.selected("P"), "Posted");
        documents += 2;
    }
}

/// How many documents were made in how long.
struct Pace {
    double documents = 0;
    double milliseconds = 0;

    Pace& operator+=(const Pace& more)
    {
        // Adding both sides weighs each turn by its length: 100 documents in 1 s and 60 in 2 s
        // make 160 in 3 s, or 53 a second, and not the mean of 100 and 30.
        documents += more.documents;
        milliseconds += more.milliseconds;
        return *this;
    }
    [[nodiscard]] double perSecond() const { return documents * 1000 / milliseconds; }
};

Pace work(const Company& company, int clerks, std::chrono::milliseconds duration)
{
    std::atomic<int> documents = 0;
    // One more than the clerks, for this thread, which starts the clock once they are all ready.
    std::latch ready(clerks + 1);
    // One source for all, so that a single request stops the whole crowd. It is declared before
    // the threads, as are the latch and the counter, because they use all three until they are
    // joined.
    std::stop_source end;
    std::vector<std::jthread> crowd;
    crowd.reserve(clerks);
    // The number is captured by value, since the loop changes it while the threads start.
    for (int clerk = 0; clerk < clerks; ++clerk)
        crowd.emplace_back([&, clerk] { workTheRoad(company, clerk, ready, end.get_token(), documents); });
    ready.arrive_and_wait();
    const double time = millisecondsOf([&] {
        std::this_thread::sleep_for(duration);
        end.request_stop();
        // Joins the threads within the timing. What the clerks still finish after the request is
        // counted, so its time must be too.
        crowd.clear();
    });
    return {.documents = static_cast<double>(documents.load()), .milliseconds = time};
}

int deadlocksSoFar(Company& company)
{
    // The server counts since its statistics began, so callers take the difference of two
    // readings.
    return Value(company.ask("select deadlocks from pg_stat_database where datname = current_database()")).asInt();
}

TEST(Crowd, OnFewItems)
{
    Company& company = setting().large;
    // Asked for before any clerk of this test connects, since the copy may be made here.
    Company& unchecked = largeWithoutChecks();
    const int seconds = setting().secondsOfCrowd;
    const std::chrono::milliseconds crowdTime = std::chrono::seconds(seconds);
    const int deadlocksBefore = deadlocksSoFar(company);
    // Each company has the crowd in two turns, so that both have a turn early and one late.
    constexpr int turns = 2;
    // The first pace is the company with checks, the second the one without. The duration is that
    // of one company: 60 s make two turns of 30 s in each.
    const auto inTurns = [&](int clerks, std::chrono::milliseconds duration) {
        std::pair<Pace, Pace> paces;
        for (int turn = 0; turn < turns && !HasFailure(); ++turn)
            alternately(
                turn, [&] { paces.first += work(company, clerks, duration / turns); },
                [&] { paces.second += work(unchecked, clerks, duration / turns); });
        return paces;
    };
    // One clerk works long enough that what a new connection plans and compiles weighs no more than in a working day.
    const auto [alone, aloneUnchecked] = inTurns(1, std::max<std::chrono::milliseconds>(crowdTime / 2, 1s));
    const auto [together, togetherUnchecked] = inTurns(32, crowdTime);
    const std::string crowd = "32 clerks for " + std::to_string(seconds) + " s: ";
    // The pace is printed for information; what decides is whether any clerk met a failure.
    report(crowd + "documents a second",
           rounded(together.perSecond()) + ", beside one clerk's " + rounded(alone.perSecond()), "no refusal",
           !HasFailure());

    const int deadlocks = deadlocksSoFar(company) - deadlocksBefore;
    report(crowd + "deadlocks", std::to_string(deadlocks), "none", deadlocks == 0);
    // Five documents with four different numbers give "1". The answer is compared as text.
    const std::string duplicates = company.ask("select count(*) - count(distinct TrNo) from DBA.vDocuments");
    report(crowd + "duplicate numbers", duplicates, "none", duplicates == "0");

    // The checks may cost up to 15 percent of the pace, for one clerk as for the crowd.
    reportShare("The server's checks: one clerk's documents a second", alone.perSecond(), aloneUnchecked.perSecond(),
                "without them", 0.85);
    reportShare("The server's checks: 32 clerks' documents a second", together.perSecond(),
                togetherUnchecked.perSecond(), "without them", 0.85);
}

} // namespace
} // namespace qarvo
