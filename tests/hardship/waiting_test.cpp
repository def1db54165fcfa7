// Whoever holds a lock keeps the colleagues who want it waiting. A user who may only look holds nothing that anybody
// waits for, and whoever leaves a transaction idle gives up what it holds after a while.
#include "database/server_rules.h"
#include "hardship/all_lists.h"
#include "hardship/patient_clerk.h"

#include <thread>

namespace qarvo {
namespace {

using testing::HasSubstr;

const std::string changeTheOrder = "update DBA.PSTransHdr set TrManualRef = 'Mine' where TrNo = 'PTO-03-0003'";
const std::string theOrder = "(select Sys from DBA.PSTransHdr where TrNo = 'PTO-03-0003')";
const std::string typedNumber = "insert into DBA.INTransHdr (SiteID, TrNo) values ('PLANT1', 'MINE-1')";

using LookingUser = ServerTest;

TEST_F(LookingUser, HoldsNothingThatAColleagueWaitsFor)
{
    const struct {
        std::string attempt; ///< by the viewer, whose transaction stays open
        std::string work;    ///< what the clerk then does, which would wait for it
    } holds[] = {
        {"lock table DBA.PSTransHdr in access exclusive mode", changeTheOrder},
        {"lock table DBA.PSTransDtl in share mode",
         "update DBA.PSTransDtl set Description = 'Mine' where Sys = " + theOrder},
        {"select from DBA.PSTransHdr where TrNo = 'PTO-03-0003' for update", changeTheOrder},
        {"select from DBA.PSTransHdr where TrNo = 'PTO-03-0003' for share", changeTheOrder},
        {"select DBA.LockDocument('PS', 'PLANT1', " + theOrder + ")", changeTheOrder},
        {"select DBA.INGetNewTrNo('PTO', 3)", "select DBA.INGetNewTrNo('PTO', 3)"},
        {"select DBA.INGetNewTrNo('MTP', 3)", "select DBA.INGetNewTrNo('MTP', 3)"},
        {"select DBA.GetNewMFNo('RF', 3)", "select DBA.GetNewMFNo('RF', 3)"},
        {"select pg_advisory_xact_lock(hashtext('TrNo'), hashtext('MINE-1'))", typedNumber},
        {"call DBA.RequireFreeNumber('MINE-1')", typedNumber},
        {"call DBA.ds_SetAccess('TTransferOrder', 'Access')", "call DBA.ds_SetAccess('TTransferOrder', 'Access')"},
        {"select DBA.MF_OpenPTOSession()", "select DBA.MF_OpenPTOSession()"},
    };
    // What a batch window left behind when its connection was lost, and the next one to open clears away.
    execute("insert into DBA.MF_PTOToProcess (SessionID, PDO, PkSysMat, OfferedTo) values (0, 'MO-1001', 0, 0)");
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.attempt);
        Connection viewer(database.as("viewer"));
        (void)viewer.executeScript("begin; " + hold.attempt);
        const SqlResult worked = Connection(database.as("clerk"))
                                     .executeScript("set lock_timeout = '100ms'; begin; " + hold.work + "; rollback");
        EXPECT_FALSE(worked.error) << worked.error->text;
        (void)viewer.executeScript("rollback");
    }
    execute("delete from DBA.MF_PTOToProcess");
}

class IdleTransactions : public ServerTest {
protected:
    /// A shorter time than the installer's, for one user in this database.
    void allow(const std::string& login, const std::string& time)
    {
        execute("do $$ begin execute format('alter role " + login +
                " in database %I set idle_in_transaction_session_timeout = %L', current_database(), '" + time +
                "'); end $$");
    }
};

TEST_F(IdleTransactions, EndForEveryUserAfterAMinute)
{
    for (const char* login : {"clerk", "approver1", "approver2", "supervisor", "viewer"})
        EXPECT_EQ(Prompt(database.as(login)).run("show idle_in_transaction_session_timeout"), "1min") << login;
}

// A window holds no transaction while it waits for the user, however long he takes.
TEST_F(IdleTransactions, LeaveAFormThatWaitsForTheUserAlone)
{
    allow("clerk", "300ms");
    Clerk signedIn(database.as("clerk"));
    PatientClerk clerk(signedIn.open(tTransferOrder));
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); };
    for (const std::vector<Step>& steps : std::vector<std::vector<Step>>{
             {{"Documents", "PTO-03-0003"}, {"Documents"}}, {{"Lines"}}, {{"Qty", "7"}}, {{"OK"}}, {{"OK"}}}) {
        pause();
        clerk.take(steps);
    }
    EXPECT_EQ(clerk.messages, "");
    EXPECT_EQ(table("select trim_scale(Qty) from DBA.PSTransDtl where Sys = " + theOrder + " order by LineNo limit 1"),
              "7");
}

// What the server leaves to a prompt: a writer who turns the limit off keeps what he locks, and so does one who may
// only look his lock of reading, for which no clerk waits, but an installation would.
TEST_F(IdleTransactions, AreLeftOpenByWhoeverTurnsTheLimitOff)
{
    allow("approver1", "200ms");
    allow("viewer", "200ms");
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); };
    const auto clerkChangesTheOrder = [&] {
        const SqlResult result =
            Connection(database.as("clerk")).executeScript("set lock_timeout = '100ms'; " + changeTheOrder);
        return result.error ? result.error->text : "changed";
    };
    const auto installerLocks = [&] {
        const SqlResult result = Connection(database.asOwner())
                                     .executeScript("begin; lock table DBA.PSTransHdr in access exclusive mode nowait; "
                                                    "rollback");
        return result.error ? result.error->text : "locked";
    };

    Connection viewer(database.as("viewer"));
    (void)viewer.executeScript(
        "set idle_in_transaction_session_timeout = 0; begin; select count(*) from DBA.PSTransHdr");
    pause();
    EXPECT_EQ(clerkChangesTheOrder(), "changed");
    EXPECT_THAT(installerLocks(), HasSubstr("could not obtain lock"));
    (void)viewer.executeScript("rollback");

    Connection writer(database.as("approver1"));
    (void)writer.executeScript("set idle_in_transaction_session_timeout = 0; begin; "
                               "select from DBA.PSTransHdr where TrNo = 'PTO-03-0003' for update");
    pause();
    EXPECT_THAT(clerkChangesTheOrder(), HasSubstr("lock timeout"));
    (void)writer.executeScript("rollback");
    EXPECT_EQ(installerLocks(), "locked");
}

} // namespace
} // namespace qarvo
