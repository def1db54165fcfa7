/*
 * Lets two clerks on separate connections collide over the same stock, document or order, and
 * checks what the later one is told. Most tests go through race, which leaves the clerk's
 * statement uncommitted while the colleague acts, so that the colleague has to wait and then
 * decide on the committed state. The last test lets two statements wait at once behind a third
 * connection.
 */
#include "database/storekeeper.h"

namespace qarvo {
namespace {

using testing::HasSubstr;
using Action = std::function<Refusal()>;

struct TwoClerks : StockTest {
    /// What the colleague is told when he acts while the clerk's statement is done but not yet committed.
    Refusal race(const Action& clerksAction, const Action& colleaguesAction)
    {
        // The open transaction keeps the locks of the clerk's action, which is what the colleague
        // runs into. Without it the action would commit at once and nobody would wait.
        clerk.run("begin");
        // An ASSERT cannot stand here, because it returns without a value and this function
        // returns a Refusal.
        EXPECT_EQ(clerksAction(), accepted);
        return afterWaitingFor(clerk, colleaguesAction);
    }

    Storekeeper colleague{database};
};

TEST_F(TwoClerks, OnlyOneGetsTheLastUnitWhateverPeriodTheyWorkIn)
{
    // The clerk stays in period 3 while the colleague works in 3 and then in 4; a unit taken in
    // the earlier period must be missing in the later one too.
    for (const int period : {3, 4}) {
        const int mine = clerk.open("MTP", "MO-1001", "WH2", "LINE1");
        const int his = colleague.open("MTP", "MO-1001", "WH2", "LINE2", period);
        EXPECT_EQ(race([&] { return clerk.add(mine, {"MOTOR"}); }, [&] { return colleague.add(his, {"MOTOR"}); }),
                  "Not enough stock of MOTOR at WH2: 1 EA short.");
        // Erasing the movement puts the motor back, so that the second round again starts with one
        // unit.
        ASSERT_EQ(clerk.erase(mine), accepted);
    }
}

TEST_F(TwoClerks, OnlyOneGetsAToolUnit)
{
    const LineEntry drill{.item = "DRILL", .toolNo = "002"};
    const int mine = clerk.open("TTP", "MO-1003", "TOOLCRIB", "CELL1");
    const int his = colleague.open("TTP", "MO-1003", "TOOLCRIB", "CELL2");
    EXPECT_THAT(race([&] { return clerk.add(mine, drill); }, [&] { return colleague.add(his, drill); }),
                HasSubstr("DRILL, tool no 002 at TOOLCRIB"));
    EXPECT_EQ(whereIs("DRILL", "002"), "CELL1 1");
}

TEST_F(TwoClerks, OnlyOnePostsADocument)
{
    const int transfer = movementNumbered("MTP-03-0001");
    EXPECT_EQ(
        race([&] { return clerk.call("IN_Post", transfer); }, [&] { return colleague.call("IN_Post", transfer); }),
        "Document MTP-03-0001 is already posted.");
}

TEST_F(TwoClerks, OnlyOneCopiesWhatRemainsOfAnOrder)
{
    const int mine = clerk.open("MT", "PTO-03-0001", "WH1", "LINE1");
    const int his = colleague.open("MT", "PTO-03-0001", "WH1", "LINE1");
    // The colleague's copy is accepted but brings no lines, because the clerk's copy has already
    // taken what was outstanding.
    EXPECT_EQ(race([&] { return clerk.call("MF_CopyPTO2MT", mine, "'PTO-03-0001'"); },
                   [&] { return colleague.call("MF_CopyPTO2MT", his, "'PTO-03-0001'"); }),
              accepted);
    EXPECT_EQ(linesOf(his, "ItemID"), "");
}

TEST_F(TwoClerks, NoLineSlipsIntoADocumentThatIsBeingApprovedOrVoided)
{
    const int transfer = movementNumbered("MTP-03-0002");
    EXPECT_THAT(race([&] { return clerk.approve(transfer); }, [&] { return colleague.change(transfer, "Qty = 1"); }),
                HasSubstr("is approved"));

    const int other = clerk.open("MTP", "MO-1001", "WH1", "LINE1");
    EXPECT_THAT(race([&] { return clerk.voidMovement(other); }, [&] { return colleague.add(other, {"BOLT"}); }),
                HasSubstr("is void"));
}

// Whichever of a change of a line and the posting of its movement comes second waits for the first: a posting takes
// the change along, and a change after the posting is refused.
TEST_F(TwoClerks, AChangeOfALineAndThePostingOfItsMovementTakeTurns)
{
    const int transfer = movementNumbered("MTP-03-0002");
    // Posting is tried only after an accepted approval; otherwise the refusal of the approval is
    // the result.
    const auto approveAndPost = [&](Storekeeper& who) {
        const Refusal approval = who.approve(transfer);
        return approval.empty() ? who.call("IN_Post", transfer) : approval;
    };
    // Distinct descriptions are joined, so a line with another text would show beside "Counted".
    // The number after them is the posted flag.
    const std::string state = "select string_agg(distinct d.Description, ', ') || ' ' || min(h.Posted) "
                              "from DBA.INTransHdr h join DBA.INTransDtl d using (SiteID, Sys) where h.Sys = $1";

    EXPECT_EQ(race([&] { return clerk.change(transfer, "Description = 'Counted'"); },
                   [&] { return approveAndPost(colleague); }),
              accepted);
    EXPECT_EQ(table(state, {transfer}), "Counted 1");

    // Posting and approval are both taken back, so that the second race can approve and post the
    // same movement again.
    ASSERT_EQ(clerk.call("MF_UnPosting", transfer, "'IN'"), accepted);
    ASSERT_EQ(clerk.refusal("update DBA.INTransHdrApproval set Approved = 0 where Sys = $1", {transfer}), accepted);
    EXPECT_EQ(race([&] { return approveAndPost(clerk); },
                   [&] { return colleague.change(transfer, "Description = 'Counted late'"); }),
              "Document MTP-03-0002 is posted and cannot be changed.");
    EXPECT_EQ(table(state, {transfer}), "Counted 1");
}

TEST_F(TwoClerks, ItemsInOppositeOrderDoNotDeadlock)
{
    const std::string twoLines = "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty) "
                                 "values ('PLANT1', $1, 1, $2, 1, 1), ('PLANT1', $1, 3, $3, 1, 1)";
    const int mine = clerk.open("MTP", "MO-1001", "WH1", "LINE1");
    const int his = colleague.open("MRP", "MO-1001", "LINE1", "WH1");

    // A third clerk holds the bolts, so that each of the two has taken what he can before either goes on.
    Storekeeper third(database);
    const int blocking = third.open("MTP", "MO-1001", "WH1", "LINE1");
    third.run("begin");
    ASSERT_EQ(third.add(blocking, {"BOLT"}), accepted);
    // The clerk names bolt then nut, the colleague nut then bolt. If locks were taken in the order
    // of the lines, the colleague would hold the nuts and wait for the bolts, while the clerk,
    // once given the bolts, would wait for the nuts.
    auto first = startWaiting([&] { return clerk.refusal(twoLines, {mine, "BOLT", "NUT"}); });
    auto second = startWaiting([&] { return colleague.refusal(twoLines, {his, "NUT", "BOLT"}); });
    // This must come before the results are fetched, since both statements wait for the bolts that
    // the third clerk holds.
    third.run("rollback");

    EXPECT_EQ(first.get(), accepted);
    EXPECT_EQ(second.get(), accepted);
}

} // namespace
} // namespace qarvo
