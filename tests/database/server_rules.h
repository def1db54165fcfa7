#pragma once

#include "support/test_database.h"

#include <gmock/gmock.h>

#include <future>

namespace qarvo {

/// One user at a prompt: no window stands between the statements and the server's rules.
class Prompt {
public:
    explicit Prompt(ConnectionSettings settings) : connection_(std::move(settings)) {}

    /// The first value that the statement answers. The test fails if it is refused.
    std::string run(const std::string& statement, const Parameters& parameters = {})
    {
        const SqlResult result = connection_.execute(statement, parameters);
        if (result.error)
            ADD_FAILURE() << result.error->text << "\nin: " << statement;
        return result.rows.at(0, 0).asText();
    }

    /// What the server says against the statement; empty if it went through.
    [[nodiscard]] std::string refusal(const std::string& statement, const Parameters& parameters = {})
    {
        const SqlResult result = connection_.execute(statement, parameters);
        return result.error ? result.error->text : "";
    }

private:
    Connection connection_;
};

/// What the tests of the server's rules need of the owner: to read, and to see who waits for a lock.
class ServerTest : public DatabaseTest {
protected:
    /// The rows of a query, as "a b, c d".
    std::string table(const std::string& query, const Parameters& parameters = {})
    {
        const Rows result = rows(query, parameters);
        std::string text;
        for (int row = 0; row < result.count(); ++row)
            for (int column = 0; column < result.columnCount(); ++column)
                text += (column > 0 ? " " : row > 0 ? ", " : "") + result.at(row, column).asText();
        return text;
    }

    /// Starts an action that must wait for a lock, and returns once it does.
    std::future<std::string> startWaiting(const std::function<std::string()>& action)
    {
        const std::string waiting =
            "select count(*) from pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'";
        const int before = ask(waiting).asInt();
        auto answer = std::async(std::launch::async, action);
        while (ask(waiting).asInt() == before) {
            if (answer.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready) {
                ADD_FAILURE() << "The second user did not wait for the first.";
                break;
            }
        }
        return answer;
    }

    /// Starts `second` while the transaction of `first` is open, and commits that once `second` waits for it.
    std::string afterWaitingFor(Prompt& first, const std::function<std::string()>& second)
    {
        auto answer = startWaiting(second);
        first.run("commit");
        return answer.get();
    }
};

/// The demo's users, and the steps of an order. All documents lie at one site, so a test knows one by its Sys.
class ServerRules : public ServerTest {
protected:
    std::string order(const std::string& number)
    {
        return ask("select Sys from DBA.PSTransHdr where TrNo = $1", {number}).asText();
    }

    std::string newOrder(const std::string& type = "PTO")
    {
        return clerk.run(
            "insert into DBA.PSTransHdr (SiteID, PeriodID, TrType, TrNo, IntransitLocID, DestinationLocID) "
            "values ('PLANT1', 3, $1::text, DBA.INGetNewTrNo($1, 3), 'WH1', 'LINE1') returning Sys",
            {type});
    }

    /// With a production order, the line is linked to that order's plan for the item if it has one.
    void addLine(const std::string& sys, const std::string& item, int quantity, const std::string& production = {})
    {
        clerk.run("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty, OrderNo, PlanLinkKey) "
                  "select 'PLANT1', $1::integer, DBA.NextOrderLineNo('PLANT1', $1), $2::text, $3::numeric, $3, "
                  "       $4::text, coalesce(min(PKSys), 0) "
                  "from DBA.vMFO2PTO_Outstanding where TrNo = $4 and ItemID = $2",
                  {sys, item, quantity, production});
    }

    /// What OK does on the header form.
    void save(const std::string& sys)
    {
        clerk.run("call DBA.PSCreate_PSTransHdr_Approval('PLANT1', $1, $2, $3)",
                  {sys, header(sys, "TrType"), header(sys, "NetAmt")});
    }

    std::string header(const std::string& sys, const std::string& column)
    {
        return ask("select " + column + " from DBA.PSTransHdr where Sys = $1", {sys}).asText();
    }

    Prompt clerk{database.as("clerk")};
    Prompt approver1{database.as("approver1")};
    Prompt approver2{database.as("approver2")};
    Prompt supervisor{database.as("supervisor")};
};

} // namespace qarvo
