/*
 * Cuts off the database server, or kills the client itself, in the middle of transfers, and checks
 * that confirmed work survives and unconfirmed work can still be finished. The fixture runs a
 * private server in a temporary folder. Clerks drive the windows against it while the test calls
 * crash() and later restart(), and ask() then reads the tables as the owner. The last test turns
 * this round: the client dies in a child process just before a commit, and a second clerk takes up
 * the document it left.
 */
#include "hardship/all_lists.h"
#include "hardship/patient_clerk.h"
#include "platform/data/private_cluster.h"
#include "support/window_test.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace qarvo {
namespace {

using testing::HasSubstr;

/// Up to the OK of its header, a transfer of one rivet.
std::vector<Step> transferOfARivet(const std::string& reference)
{
    // The OK at the end belongs to the line. Callers send the header's own OK separately, so that
    // they can crash something in between.
    return {{"Ins"},
            {"Transaction Type", "Transfer to a production order"},
            {"Production Order No", "MO-1001"},
            {"From Oper No", "10"},
            {"To Oper No", "10"},
            {"From Location ID", "WH1"},
            {"To Location ID", "LINE1"},
            {"Manual Ref.", reference},
            {"Insert"},
            {"Operation No", "10"},
            {"Item ID", "RIVET"},
            {"Quantity", "1"},
            {"OK"}};
}

// A transfer counts only once its number no longer starts with a colon and its control total
// equals the one rivet, so a header saved halfway yields 0.
const std::string finishedTransfers = "select count(*) from DBA.INTransHdr "
                                      "where TrManualRef = $1 and TrNo not like ':%' and ControlTotal = 1";

/// The durable server of a private database, which the test can cut off and start again.
class ServerCrash : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's in place, so parent_ is a real path only from
        // here on.
        ASSERT_TRUE(mkdtemp(parent_.data()));
        // mkdtemp opens the folder to its owner alone. With this bit another account can pass
        // through to the database folder inside.
        std::filesystem::permissions(parent_, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
        ASSERT_EQ(cluster_.emplace(parent_ + "/database").start(), std::nullopt);
    }

    ~ServerCrash() override
    {
        // The database lives below parent_, so the cluster has to go before its folder does.
        cluster_.reset();
        std::filesystem::remove_all(parent_);
    }

    [[nodiscard]] ConnectionSettings asClerk() const { return {.server = cluster_->owner().server, .user = "clerk"}; }

    /// Its processes end wherever they are, and write nothing more.
    void crash() const
    {
        const std::string pidFile = cluster_->folder() + "/data/postmaster.pid";
        pid_t server = 0;
        // The first line of the file is the server's process number. Without one the assertion
        // returns, because kill with 0 would signal the test's own process group.
        ASSERT_TRUE(std::ifstream(pidFile) >> server);
        // SIGQUIT makes PostgreSQL stop at once without a checkpoint, so the next start has to
        // recover from its log.
        kill(server, SIGQUIT);
        // The server removes this file as it exits, and only then can another start in the same
        // folder.
        while (std::filesystem::exists(pidFile))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    void restart() { ASSERT_EQ(cluster_->start(), std::nullopt); }

    [[nodiscard]] std::string ask(const std::string& query, const Parameters& parameters = {}) const
    {
        // A new connection for each question also works after a restart. An error comes back as
        // the answer, so a failed comparison shows its text.
        const SqlResult result = Connection(cluster_->owner()).execute(query, parameters);
        return result.error ? result.error->text : std::string(result.rows.text(0, 0));
    }

private:
    std::string parent_ = "/tmp/qarvo-test-XXXXXX";
    std::optional<PrivateCluster> cluster_;
};

TEST_F(ServerCrash, UnderLoadLosesNothingThatWasConfirmed)
{
    std::atomic<int> transfers = 0;
    // Ends the wait below if a clerk fails early, when twelve transfers might never be reached.
    std::atomic<int> stopped = 0;
    const auto transferUntilItFails = [&](PatientClerk clerk, const std::string& name) {
        std::vector<std::string> confirmed;
        while (clerk.messages.empty()) {
            const std::string reference = name + std::to_string(confirmed.size());
            clerk.take(transferOfARivet(reference));
            clerk.take({{"OK"}});
            // Only a transfer that passed both OKs without a message is confirmed. The one under
            // way at the crash may have gone either way, so it is not recorded.
            if (clerk.messages.empty()) {
                confirmed.push_back(reference);
                ++transfers;
            }
        }
        ++stopped;
        EXPECT_THAT(clerk.messages, HasSubstr("connection to the database"));
        clerk.take({{"Esc"}, {"Esc"}, {"Esc"}, {"Esc"}});
        EXPECT_EQ(clerk.openWindows(), 0) << clerk.messages;
        return confirmed;
    };

    Clerk signedIn(asClerk());
    // Declared after the session and the counters, so that these futures, which wait for their
    // threads when destroyed, go first.
    std::vector<std::future<std::vector<std::string>>> clerks;
    for (const char* name : {"A", "B", "C", "D"})
        clerks.push_back(std::async(std::launch::async, transferUntilItFails,
                                    PatientClerk(signedIn.open(tTransferMaterialtoProd)), name));
    while (transfers < 12 && stopped == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    crash();
    // Each clerk must have met the crash before the restart, or it could carry on with the new
    // server and never stop.
    for (const auto& clerk : clerks)
        clerk.wait();

    restart();
    for (auto& clerk : clerks)
        for (const std::string& reference : clerk.get())
            EXPECT_EQ(ask(finishedTransfers, {reference}), "1") << reference;
    EXPECT_EQ(ask("select audit::text from DBA.Audit audit"), "");
}

TEST_F(ServerCrash, WindowsSaySoCanBeLeftAndWorkAgainWhenItIsBack)
{
    Clerk signedIn(asClerk());
    PatientClerk waiting(signedIn.open(tTransferMaterialtoProd));
    waiting.take(transferOfARivet("WAITED"));
    // Once its lots have changed, this line can otherwise only be left with OK.
    PatientClerk leaving(signedIn.open(tReturnMaterialtoWH));
    leaving.take(
        {{"Documents", "MRP-03-0002"}, {"Documents"}, {"Lines"}, {"Edit"}, {"Quantity", "1"}, {"OK"}, {"Esc"}});
    ASSERT_EQ(leaving.openWindows(), 3);

    crash();
    waiting.take({{"OK"}});
    EXPECT_EQ(waiting.messages, "File Error: The connection to the database was lost.\n");
    leaving.take({{"OK"}, {"Esc"}, {"Esc"}, {"Esc"}});
    EXPECT_EQ(leaving.openWindows(), 0) << leaving.messages;
    EXPECT_THAT(PatientClerk(signedIn.open(tTransferOrder)).messages, HasSubstr("no connection to the database"));

    restart();
    // The form has kept its entries, so the same OK is enough once the server is back.
    waiting.take({{"OK"}});
    EXPECT_EQ(ask(finishedTransfers, {"WAITED"}), "1") << waiting.messages;
    EXPECT_THAT(signedIn.open(tTransferOrder).column("No"), testing::Contains("PTO-03-0001"));
}

using HostDeathTest = DatabaseTest;

TEST_F(HostDeathTest, LeavesADocumentThatCanBeFinished)
{
    // EXPECT_EXIT runs this in a child process, so the signal spares the test. The flag lets
    // earlier commits pass, and the signal comes before the statement is returned, so this commit
    // is never sent.
    const auto dieWhileSaving = [&] {
        bool isSaving = false;
        Clerk signedIn(database.as("clerk"));
        PatientClerk clerk(signedIn.open([&] {
            Database::current().intercept = [&](const std::string& statement) {
                if (isSaving && statement == "commit")
                    raise(SIGKILL);
                return statement;
            };
            tTransferMaterialtoProd();
        }));
        clerk.take(transferOfARivet("KILLED"));
        isSaving = true;
        clerk.take({{"OK"}});
    };
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ask(finishedTransfers, {"KILLED"}).asInt(), 0);

    Clerk signedIn(database.as("clerk"));
    PatientClerk clerk(signedIn.open(tTransferMaterialtoProd));
    clerk.take({{"Documents", "KILLED"}, {"Documents"}, {"OK"}});
    EXPECT_EQ(ask(finishedTransfers, {"KILLED"}).asInt(), 1) << clerk.messages;
}

} // namespace
} // namespace qarvo
