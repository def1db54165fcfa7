// QARVO_SEED and QARVO_ACTIONS make other and longer runs; QARVO_TRACE=1 prints every action, for after a crash.
#include "hardship/random_clerk.h"

#include "hardship/documents.h"
#include "support/test_database.h"

#include <iostream>
#include <thread>

namespace qarvo {
namespace {

int fromEnvironment(const char* name, int usual)
{
    const char* value = std::getenv(name);
    return value ? Value(value).asInt() : usual;
}

class RandomClerks : public DatabaseTest {
protected:
    RandomClerks() { std::cout << "QARVO_SEED=" << seed_ << " QARVO_ACTIONS=" << actions_ << std::endl; }

    /// The users share the actions. They work at the same time, so only a run of one user can be repeated.
    void letWork(const std::vector<std::string>& logins)
    {
        const Rows before = achievements();
        std::deque<RandomClerk> clerks;
        {
            std::vector<std::jthread> threads;
            for (const std::string& login : logins) {
                const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
                const auto seed = static_cast<unsigned>(seed_ * 10000 + name.size() * 100 + threads.size());
                threads.emplace_back(&RandomClerks::supervise, this,
                                     std::ref(clerks.emplace_back(database.as(login), seed, watch_)),
                                     actions_ / static_cast<int>(logins.size()));
            }
        }
        const Rows after = achievements();
        std::cout << "Reached:";
        for (int column = 0; column < after.columnCount(); ++column)
            std::cout << ' ' << after.columnName(column) << ' '
                      << after.at(0, column).asInt() - before.at(0, column).asInt() << ';';
        std::cout << std::endl;
        if (std::getenv("QARVO_ACTIONS"))
            for (const auto& [what, times] : clerks.front().seen())
                std::cout << "  " << times << " x " << what << '\n';
    }

private:
    void supervise(RandomClerk& clerk, int actions) const
    {
        if (fromEnvironment("QARVO_TRACE", 0) != 0)
            clerk.trace = [](const std::string& action) { std::cout << action << std::endl; };
        Connection auditor(database.asOwner());
        while (actions > 0 && !HasFailure()) {
            actions -= std::max(1, clerk.visitAList(std::min(actions, 150)));
            const SqlResult audit = auditor.execute("select audit::text from DBA.Audit audit limit 1");
            const std::string problem =
                clerk.fileError() + (audit.error ? audit.error->text : std::string(audit.rows.text(0, 0)));
            EXPECT_EQ(problem, "") << "with QARVO_SEED=" << seed_ << ", after\n" << clerk.lastActions();
        }
    }

    Rows achievements()
    {
        return rows(R"(
            select count(*) filter (where Section = 'PS' and TrNo not like ':%') as orders,
                   (select count(*) from DBA.PSTransDtl) as "order lines",
                   count(*) filter (where Section = 'IN' and TrNo not like ':%') as movements,
                   (select count(*) from DBA.INTransDtl where ToolNo = '' and Qty > 0) as "material lines",
                   (select count(*) from DBA.INTransDtl where ToolNo <> '') as "tool lines",
                   (select count(*) from DBA.INTransLot) as lots,
                   (select count(*) from DBA.MF_ToolsRefurbishDtl) as "refurbished units",
                   sum(Approved) as approved, sum(Posted) as posted, sum(Void_) as void,
                   (select sum(Printed) from DBA.PSTransHdr) + (select sum(Printed) from DBA.INTransHdr) as printed
            from DBA.vDocuments)");
    }

    const FailureWatch watch_;
    const int seed_ = fromEnvironment("QARVO_SEED", 1);
    const int actions_ = fromEnvironment("QARVO_ACTIONS", 1500);
};

TEST_F(RandomClerks, BreakNothingAlone)
{
    const std::string lines = "select count(*) from DBA.vDocumentLines";
    const int before = ask(lines).asInt();
    letWork({"clerk"});
    EXPECT_GT(ask(lines).asInt(), before) << "he no longer finds his way through the forms";
}

TEST_F(RandomClerks, BreakNothingWithEverySettingOn)
{
    execute(R"(
        insert into DBA.QZConfig (ConfigKey, ConfigValue)
        select unnest('{IN_QuickForm51, MF_UseBOMTrf, IN_ENFORCE_SERVER_DATE, IN_SKIP_OVER_DESCRIPTION,
                        UseClearEntityOnTRType_, MF_UseBaseComp1}'::text[]), '1';
        call DBA.SetConfig('IN_QtyFormat51', '4');
        update DBA.QZSetup set lookup1 = 1, DtlLookup3 = 1, UseEntityType = 1;
        update DBA.QZApprovalSetUsers u set ApproverID = 'supervisor'
        where ApproverID = 'clerk'
          and not exists (select from DBA.QZApprovalSetUsers where RulePK = u.RulePK and ApproverID = 'supervisor'))");
    letWork({"supervisor"});
}

TEST_F(RandomClerks, BreakNothingInEachOthersWay)
{
    letWork({"clerk", "clerk", "clerk", "approver1", "supervisor"});
}

TEST_F(RandomClerks, WriteNothingWhenTheyMayOnlyLook)
{
    const Value before = ask(fingerprintOfDocuments);
    letWork({"viewer"});
    EXPECT_EQ(ask(fingerprintOfDocuments), before);
}

} // namespace
} // namespace qarvo
