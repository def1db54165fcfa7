/*
 * Tests the approval rules that the database itself enforces, by running plain SQL as different
 * users. Signing or unsigning changes an approver's row, and the tests then read the header's
 * Approved or look for a phrase in the refusal. The last two tests keep one session's transaction
 * open while another session has to wait for it.
 */
#include "database/server_rules.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

// Finds the row through session_user, so the connection decides who signs. The statement for
// unsigning names the approver instead, which lets a supervisor clear another's signature.
const std::string sign = "update DBA.PSTransHdrApproval set Approved = 1 where Sys = $1 and ApproverID = session_user";
const std::string unsign = "update DBA.PSTransHdrApproval set Approved = 0 where Sys = $1 and ApproverID = $2";

class Approval : public ServerRules {
protected:
    // Gives the approvers in order as number, name and signature, so "1 clerk 0" is a clerk who
    // has not signed.
    std::string approvers(const std::string& sys)
    {
        return table("select ApproverNo, ApproverID, Approved from DBA.PSTransHdrApproval where Sys = $1 order by 1",
                     {sys});
    }
};

TEST_F(Approval, TheHeaderFollowsTheRuleOfItsSet)
{
    struct Case {
        const char* type;
        std::vector<const char*> signers;
        const char* approved;
    };
    // Each case has an order type, its signers in turn and the expected header. The number of
    // signatures does not decide alone: for PTOG, clerk and approver1 leave it at 0, while
    // approver1 and supervisor bring it to 1.
    for (const Case& each : std::vector<Case>{{"PTO", {"clerk"}, "1"},
                                              {"PTON", {"clerk"}, "0"},
                                              {"PTOS", {"approver2"}, "0"},
                                              {"PTOS", {"approver2", "approver1"}, "1"},
                                              {"PTOG", {"clerk", "approver1"}, "0"},
                                              {"PTOG", {"approver1", "supervisor"}, "1"},
                                              {"PTOP", {"approver2"}, "0"},
                                              {"PTOP", {"approver2", "clerk"}, "1"}}) {
        SCOPED_TRACE(std::string(each.type) + " signed by " + each.signers.back());
        const auto sys = newOrder(each.type);
        addLine(sys, "BOLT", 1);
        save(sys);
        for (const char* signer : each.signers)
            Prompt(database.as(signer)).run(sign, {sys});
        EXPECT_EQ(header(sys, "Approved"), each.approved);
        EXPECT_EQ(clerk.run("select DBA.GetDetailApproved('PLANT1', $1, 'PS')", {sys}), each.approved);

        // Taking back the last signature must leave the header at 0, even where an earlier one
        // remains, as approver2's does in the second PTOS case.
        supervisor.run(unsign, {sys, each.signers.back()});
        EXPECT_EQ(header(sys, "Approved"), "0");
    }
}

TEST_F(Approval, GroupsTakeTurnsInBothDirections)
{
    const auto sys = order("PTOG-03-0001");
    const std::string secondMaySign = "select DBA.QZ_AllowedToApprove('PLANT1', $1, 'PS', 3, 2)";
    const std::string firstMayUnsign = "select DBA.QZ_AllowedToUnapprove('PLANT1', $1, 'PS', 1)";

    // The second group's turn comes only with approver1's signature, and the first can take its
    // own back only until approver2 has signed.
    EXPECT_EQ(clerk.run("select DBA.QZ_AllowedToApprove('PLANT1', $1, 'PS', 2, 1)", {sys}), "1");
    EXPECT_EQ(clerk.run(secondMaySign, {sys}), "0");
    approver1.run(sign, {sys});
    EXPECT_EQ(clerk.run(secondMaySign, {sys}), "1");
    EXPECT_EQ(clerk.run(firstMayUnsign, {sys}), "1");
    approver2.run(sign, {sys});
    EXPECT_EQ(clerk.run(firstMayUnsign, {sys}), "0");
}

TEST_F(Approval, ASignatureSurvivesStampsAndSavingButNoChangeInSubstance)
{
    const auto sys = order("PTOP-03-0001");
    // Neither a stamp nor a text field counts as substance, so approver1's signature has to
    // outlast this update.
    clerk.run("update DBA.PSTransDtl set Changed_by = 'somebody', String1 = 'GREY' where Sys = $1", {sys});
    // With clerk gone from the set, saving builds the list anew, and approver1 must still be
    // signed in it.
    execute("delete from DBA.QZApprovalSetUsers where ApproverID = 'clerk'");
    save(sys);
    EXPECT_EQ(approvers(sys), "1 approver1 1, 2 approver2 0");

    // Another item does count. The signature goes with the update itself, without a save, while
    // the approvers stay listed.
    clerk.run("update DBA.PSTransDtl set ItemID = 'NUT' where Sys = $1", {sys});
    EXPECT_EQ(approvers(sys), "1 approver1 0, 2 approver2 0");
}

TEST_F(Approval, AnOrderThatOutgrewItsApproversCannotBeSignedByThem)
{
    const auto sys = newOrder("PTOA");
    save(sys);
    EXPECT_EQ(approvers(sys), "1 clerk 0");

    // The line is not yet saved, so the list still names clerk alone. Signing has to be refused
    // until the save has added the supervisor.
    addLine(sys, "MOTOR", 3);
    EXPECT_THAT(clerk.refusal(sign, {sys}), HasSubstr("needs other approvers"));
    save(sys);
    clerk.run(sign, {sys});
    EXPECT_EQ(approvers(sys), "1 clerk 1, 2 supervisor 0");

    // Asks for the approvers again with an amount of 0. Clerk alone was enough for the empty order
    // above, and must not become so here.
    clerk.run("call DBA.PSCreate_PSTransHdr_Approval('PLANT1', $1, 'PTOA', 0)", {sys});
    EXPECT_EQ(header(sys, "Approved"), "0") << "understating the amount must not make one signature enough";
}

TEST_F(Approval, SigningIsTestedAgainOnTheCurrentRow)
{
    const auto sys = newOrder();
    save(sys);
    // The same order is refused for one reason after another: first it has no line, then a line
    // with quantity 0.
    EXPECT_THAT(clerk.refusal(sign, {sys}), HasSubstr("detail is empty"));
    addLine(sys, "BOLT", 0);
    EXPECT_THAT(clerk.refusal(sign, {sys}), HasSubstr("has no quantity"));
    // The line's quantity is still 0, but the refusal now has to name the number.
    clerk.run("update DBA.PSTransHdr set TrNo = '' where Sys = $1", {sys});
    EXPECT_THAT(clerk.refusal(sign, {sys}), HasSubstr("malformed transaction number"));
    EXPECT_THAT(clerk.refusal(sign, {order("PTO-03-0004")}), HasSubstr("is void"));
}

TEST_F(Approval, NobodySignsForAnotherAndOnlyASupervisorUnsignsForOne)
{
    // The statement names no approver, so it reaches clerk's row from the supervisor's connection.
    EXPECT_THAT(
        supervisor.refusal("update DBA.PSTransHdrApproval set Approved = 1 where Sys = $1", {order("PTO-03-0003")}),
        HasSubstr("Only clerk"));
    // approver1 is neither the signer nor a supervisor. The first test covers the permitted side,
    // where a supervisor clears the signatures of others.
    EXPECT_THAT(approver1.refusal(unsign, {order("PTO-03-0001"), "clerk"}), HasSubstr("or a supervisor"));
}

TEST_F(Approval, ItCannotBeTakenBackOnceGoodsHaveMovedOrTheMovementIsPosted)
{
    EXPECT_THAT(clerk.refusal(unsign, {order("PTO-03-0002"), "clerk"}), HasSubstr("Goods have moved"));

    const std::string unsignMovement = "update DBA.INTransHdrApproval set Approved = 0 "
                                       "where Sys = (select Sys from DBA.INTransHdr where TrNo = $1)";
    EXPECT_THAT(clerk.refusal(unsignMovement, {"MT-03-0001"}), HasSubstr("is posted"));
    // The counterpart: this movement's approval can be taken back, and its header follows.
    clerk.run(unsignMovement, {"MTP-03-0001"});
    EXPECT_EQ(table("select Approved from DBA.INTransHdr where TrNo = 'MTP-03-0001'"), "0");
}

TEST_F(Approval, TwoWhoSignAtOnceCompleteTheApproval)
{
    const auto sys = order("PTOS-03-0001");
    approver1.run("begin");
    approver1.run(sign, {sys});
    // PTOS needs both signatures, and approver1's is not yet committed when approver2 signs.
    // Without the wait, the second signing could miss the first and leave the header at 0.
    afterWaitingFor(approver1, [&] { return approver2.run(sign, {sys}); });
    EXPECT_EQ(header(sys, "Approved"), "1");
}

TEST_F(Approval, ALineThatArrivesWhileTheOrderIsBeingApprovedIsRefused)
{
    const auto sys = order("PTO-03-0003");
    clerk.run("begin");
    clerk.run(sign, {sys});
    // Wrapped in a function, because the insert has to be issued while clerk's transaction is
    // still open.
    const auto addNuts = [&] {
        return approver1.refusal(
            "insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty) values ('PLANT1', $1, 9, 'NUT', 1, 1)",
            {sys});
    };
    // When the insert starts, other sessions cannot yet see the approval. It has to wait for clerk
    // and then judge the order as approved, or a line would slip in unsigned.
    EXPECT_THAT(afterWaitingFor(clerk, addNuts), HasSubstr("is approved"));
}

} // namespace
} // namespace qarvo
