/*
 * Checks that no two documents get the same number, whether a routine or a typed value gives it,
 * and also across different kinds of documents. For the races, one user writes the number in an
 * open transaction, another tries the same number and has to wait, and the commit makes the second
 * attempt fail.
 */
#include "database/server_rules.h"

namespace qarvo {
namespace {

TEST_F(ServerRules, OfTwoMovementsThatAreGivenOneNumberAtOnceOneIsRefused)
{
    const auto movement = [&](const char* number) {
        return ask("select Sys from DBA.INTransHdr where TrNo = $1", {number});
    };
    const std::string renumber = "call DBA.Renumber('IN', 'PLANT1', $1, 'WANTED')";
    // Looked up before the race: the second action runs on a thread of its own while this one
    // keeps polling with ask, so the action uses nothing but the supervisor's prompt.
    const Value second = movement("MRP-03-0002");
    execute("update DBA.QZUser set UserGroup = 'CHANGENO' where LoginID = 'clerk'"); // as the lists let him renumber
    clerk.run("begin");
    clerk.run(renumber, {movement("MTP-03-0002")});
    EXPECT_EQ(afterWaitingFor(clerk, [&] { return supervisor.refusal(renumber, {second}); }),
              "Transaction No already exists");
}

class MovementNumbers : public ServerRules {
protected:
    /// A header as the windows first store it, with its provisional number.
    std::string newReturn(Prompt& user)
    {
        return user.run("insert into DBA.INTransHdr (SiteID, PeriodID, TrType, Mf, MfRet) "
                        "values ('PLANT1', 3, 'MRP', 1, 1) returning Sys");
    }

    const std::string typed = "update DBA.INTransHdr set TrNo = $2 where Sys = $1";
};

TEST_F(MovementNumbers, ATypedNumberMustBeThatOfNoOtherDocument)
{
    const std::string sys = newReturn(clerk);
    for (const char* taken : {"MR-03-0001", "TTP-03-0001", "ISS-03-0001", "PTO-03-0001", "MO-1001", "RF-03-0001"})
        EXPECT_EQ(clerk.refusal(typed, {sys, taken}), "Transaction No already exists") << taken;
    EXPECT_EQ(clerk.refusal("insert into DBA.INTransHdr (SiteID, TrNo) values ('PLANT1', 'MR-03-0001')"),
              "Transaction No already exists");
    // An order typed by hand is held to the same, whatever kind of document has the number.
    for (const char* taken : {"MR-03-0001", "RF-03-0001"})
        EXPECT_EQ(clerk.refusal("insert into DBA.PSTransHdr (SiteID, TrNo) values ('PLANT1', $1)", {taken}),
                  "Transaction No already exists")
            << taken;

    clerk.run(typed, {sys, "MR-03-0002"});
    // Writing the number that the document already has is no clash with itself.
    clerk.run("update DBA.INTransHdr set TrNo = 'MR-03-0002', TrManualRef = 'again' where Sys = $1 returning 1", {sys});
    // The typed 0002 counts as used, so the next number handed out is 0003.
    EXPECT_EQ(clerk.run("select DBA.INGetNewTrNo('MR', 3)"), "MR-03-0003");
}

TEST_F(MovementNumbers, OfTwoClerksWhoTypeOneNumberTheSecondIsTold)
{
    // Both headers are stored before the transaction begins, so the typed number is all that the
    // two clerks can compete for.
    const std::string mine = newReturn(clerk);
    const std::string his = newReturn(approver1);
    clerk.run("begin");
    clerk.run(typed + " returning 1", {mine, "MR-03-0009"});
    EXPECT_EQ(afterWaitingFor(clerk,
                              [&] {
                                  return approver1.refusal(typed, {his, "MR-03-0009"});
                              }),
              "Transaction No already exists");
    // The refused update leaves the provisional number, which is a colon and the header's Sys.
    EXPECT_EQ(table("select TrNo from DBA.INTransHdr where Sys = $1", {his}), ":" + his);
}

} // namespace
} // namespace qarvo
