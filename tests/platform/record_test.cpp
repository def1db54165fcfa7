#include "platform/data/database.h"
#include "platform/records/orders.h"
#include "support/window_test.h"

namespace qarvo {
namespace {

class Records : public DatabaseTest {
protected:
    Records() { EXPECT_TRUE(order.fetchByNumber("PTO-03-0003")); }

    Value stored(const std::string& column)
    {
        return ask("select " + column + " from DBA.PSTransHdr where Sys = $1", {sys});
    }

    std::vector<std::string> failures;
    Database connection{database.as("clerk"), [this](const SqlError& error) {
                            EXPECT_FALSE(connection.inTransaction());
                            failures.push_back(error.text);
                        }};
    PSTransHdr order;
    const Value sys = ask("select Sys from DBA.PSTransHdr where TrNo = 'PTO-03-0003'");
};

TEST_F(Records, AWriteLeavesAloneWhatOthersChangedAndWhatTheServerKeeps)
{
    execute("update DBA.PSTransHdr set FooterNote = 'theirs' where Sys = $1", {sys});
    order.HeaderNote = "it's 100% mine; --";
    order.Approved = 1;
    ASSERT_TRUE(order.writeRow());

    EXPECT_EQ(stored("HeaderNote"), "it's 100% mine; --");
    EXPECT_EQ(stored("FooterNote"), "theirs");
    EXPECT_EQ(stored("Approved"), 0);

    const long long sent = connection.usage().statements;
    ASSERT_TRUE(order.writeRow());
    EXPECT_EQ(connection.usage().statements, sent) << "nothing has changed";
}

TEST_F(Records, WritingSomeFieldsKeepsTheOtherChangesUnwritten)
{
    order.HeaderNote = "later";
    order.String1 = "DAY";
    ASSERT_TRUE(order.writeOnly({order.String1}));
    EXPECT_EQ(stored("String1 || HeaderNote = 'DAY' || 'later'"), 0);
    ASSERT_TRUE(order.writeRow());
    EXPECT_EQ(stored("String1 || HeaderNote"), "DAYlater");
}

TEST_F(Records, WhatARollbackTookBackIsSentAgain)
{
    order.HeaderNote = "twice";
    EXPECT_FALSE(
        sql::transaction([&] { return order.writeRow() && (sql::run("select 1 / 0") || sql::run("select 1")); }));
    EXPECT_THAT(failures, testing::ElementsAre("division by zero"));
    EXPECT_NE(stored("HeaderNote"), "twice");

    ASSERT_TRUE(order.writeRow());
    EXPECT_EQ(stored("HeaderNote"), "twice");
}

TEST_F(Records, ARowThatHasGoneIsNeitherWrittenNorFound)
{
    execute("delete from DBA.PSTransHdr where Sys = $1", {sys});
    order.HeaderNote = "too late";
    EXPECT_FALSE(order.writeRow());
    EXPECT_EQ(failures.size(), 1U);
    EXPECT_TRUE(order.refetch().missing());
    EXPECT_EQ(order.TrNo, "");
}

TEST_F(Records, ANumberThatIsTooLargeIsRefused)
{
    for (const Decimal& number : {Decimal{1} / 0, Decimal{1'000'000'000'000'000}}) {
        order.Numeric1 = number;
        EXPECT_FALSE(order.writeRow());
    }
    EXPECT_THAT(failures, testing::Each("A number is too large to be stored."));
}

TEST_F(Records, ALostConnectionFailsOnceAndIsThenMadeAgain)
{
    ask("select pg_terminate_backend($1, 5000)", {sql::ask<int>("select pg_backend_pid()").value()});
    EXPECT_TRUE(order.refetch().failed());
    EXPECT_THAT(failures, testing::ElementsAre("The connection to the database was lost."));
    EXPECT_TRUE(order.fetchByNumber("PTO-03-0003"));
}

} // namespace
} // namespace qarvo
