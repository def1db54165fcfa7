#include "database/server_rules.h"

namespace qarvo {
namespace {

TEST_F(ServerRules, OfTwoMovementsThatAreGivenOneNumberAtOnceOneIsRefused)
{
    const auto movement = [&](const char* number) {
        return ask("select Sys from DBA.INTransHdr where TrNo = $1", {number});
    };
    const std::string renumber = "call DBA.Renumber('IN', 'PLANT1', $1, 'WANTED')";
    const Value second = movement("MRP-03-0002");
    execute("update DBA.QZUser set UserGroup = 'CHANGENO' where LoginID = 'clerk'"); // as the lists let him renumber
    clerk.run("begin");
    clerk.run(renumber, {movement("MTP-03-0002")});
    EXPECT_EQ(afterWaitingFor(clerk, [&] { return supervisor.refusal(renumber, {second}); }),
              "Transaction No already exists");
}

} // namespace
} // namespace qarvo
