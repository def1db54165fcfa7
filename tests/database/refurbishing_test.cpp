/*
 * Checks how much life refurbishing lines give back to a tool, and when the server refuses to give
 * it or to take it back. A test makes a header with newRefurbishing, adds lines to it with
 * refurbish, and reads the tool's remaining life and refurbishing count. The server numbers the
 * lines, so a header's Sys and a quantity are enough to add one.
 */
#include "database/server_rules.h"

namespace qarvo {
namespace {

class ToolLife : public ServerRules {
protected:
    std::string drill()
    {
        return table("select Remain, RefurbNo from DBA.MF_ToolDtl where ToolID = 'DRILL' and ToolNo = '001'");
    }

    static std::string newRefurbishing(Prompt& user)
    {
        return user.run("insert into DBA.MF_ToolsRefurbishHdr (SiteID) values ('PLANT1') returning Sys");
    }

    const std::string refurbish = "insert into DBA.MF_ToolsRefurbishDtl (SiteID, Sys, LineNo, ToolID, ToolNo, Life) "
                                  "values ('PLANT1', $1, DBA.NextRefurbishLineNo('PLANT1', $1), 'DRILL', '001', $2)";
};

// DRILL 001 starts with 60 left. Lines of 30 and 10 bring it to 100, deleting the first takes 30
// off again, and deleting the header takes off the 10 of the line still under it.
TEST_F(ToolLife, ALineGivesLifeBackUntilItIsDeleted)
{
    const auto sys = newRefurbishing(clerk);
    clerk.run(refurbish, {sys, 30});
    clerk.run(refurbish, {sys, 10});
    // A change that leaves Life alone must neither add the 40 again nor raise the count.
    clerk.run("update DBA.MF_ToolsRefurbishDtl set Changed_by = 'clerk' where Sys = $1", {sys});
    EXPECT_EQ(drill(), "100 2");

    clerk.run("delete from DBA.MF_ToolsRefurbishDtl where Sys = $1 and LineNo = 1", {sys});
    EXPECT_EQ(drill(), "70 1");
    EXPECT_NE(clerk.refusal(refurbish, {sys, -5}), "");
    clerk.run("delete from DBA.MF_ToolsRefurbishHdr where Sys = $1", {sys});
    EXPECT_EQ(drill(), "60 0");
}

TEST_F(ToolLife, TwoClerksCannotRestoreMoreThanWasUsedUp)
{
    const auto other = newRefurbishing(approver1);
    clerk.run("begin");
    clerk.run(refurbish, {newRefurbishing(clerk), 30});
    // 40 of the life is used up, so after the clerk's 30 only 10 can be restored. The waiting line
    // must be judged by what was committed meanwhile.
    EXPECT_EQ(afterWaitingFor(clerk,
                              [&] {
                                  return approver1.refusal(refurbish, {other, 30});
                              }),
              "Maximal refurbish quantity is 10");
}

TEST_F(ToolLife, WhatAUnitHasUsedSinceItsRefurbishingCannotBeTakenBack)
{
    // Other modules have recorded the wear of DRILL 004, which RF-03-0001 gave 70.
    execute("update DBA.MF_ToolDtl set Remain = 5 where (ToolID, ToolNo) = ('DRILL', '004')");
    const std::string theDrillsLine = " where ToolID = 'DRILL' and Sys = "
                                      "(select Sys from DBA.MF_ToolsRefurbishHdr where TrNo = 'RF-03-0001')";
    const std::string unit = "select Remain, RefurbNo from DBA.MF_ToolDtl where (ToolID, ToolNo) = ('DRILL', '004')";
    // Each statement with the life it would take back: all 70 when the line goes or moves to
    // another tool, 70 - 60 = 10 when it shrinks.
    const std::pair<std::string, int> takingBack[] = {
        {"delete from DBA.MF_ToolsRefurbishHdr where TrNo = 'RF-03-0001'", 70},
        {"delete from DBA.MF_ToolsRefurbishDtl" + theDrillsLine, 70},
        {"update DBA.MF_ToolsRefurbishDtl set ToolNo = '003'" + theDrillsLine, 70},
        {"update DBA.MF_ToolsRefurbishDtl set Life = 60" + theDrillsLine, 10},
    };
    for (const auto& [statement, life] : takingBack) {
        EXPECT_EQ(clerk.refusal(statement), "Tool DRILL 004 has already used 95 of its life and has 5 left, so " +
                                                std::to_string(life) + " cannot be taken back.")
            << statement;
        EXPECT_EQ(table(unit), "5 1");
    }
    // 70 - 66 = 4 fits into the 5 left, so 1 remains.
    clerk.run("update DBA.MF_ToolsRefurbishDtl set Life = 66" + theDrillsLine + " returning Life");
    EXPECT_EQ(table(unit), "1 1");
}

} // namespace
} // namespace qarvo
