// Each errand is run once for every statement that it sends, and each time another one fails.
// With QARVO_THOROUGH=1 those of the steps that lead up to the last fail too, which takes some minutes.
#include "hardship/all_lists.h"
#include "hardship/documents.h"
#include "hardship/patient_clerk.h"
#include "support/window_test.h"

#include <set>
#include <span>

namespace qarvo {
namespace {

// The last step is the one under test, and the steps before it only lead up to it, so there must
// be at least one. Both tests read the outcome before and after, and compare it with the expected
// answer.
struct Errand {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits or
    // underscores.
    std::string name;
    void (*list)();
    std::vector<Step> steps;
    std::string outcome;  ///< a query
    std::string expected; ///< its answer afterwards. If that is its answer before too, the errand must be refused.
    // SQL that runs before the tables are copied, so that each restoration returns to the arranged
    // state and not to the plain one.
    std::string arrangement = {};
    std::string login = "clerk";
};

// PrintToStringParamName turns this output into the name of each test.
void PrintTo(const Errand& errand, std::ostream* out) // NOLINT(readability-identifier-naming): GoogleTest's name
{
    *out << errand.name;
}

// The column may be any expression. After a deletion count(*) still gives a row with 0, where a
// plain column would give no row at all.
std::string document(const std::string& number, const std::string& column)
{
    return "select " + column + " from DBA.vDocuments where TrNo = '" + number + "'";
}

// The period is fixed at 3. The errands show the arithmetic: NUT in WH1 stands at 1000 with 24 on
// the line of MTP-03-0002, so raising that line to 30 leaves 994, and voiding the transfer gives
// 1024.
std::string stock(const std::string& item, const std::string& location, const std::string& lot = {})
{
    return "select EndQty from DBA.INStockBalance where (ItemID, LocationID, LotID, PeriodID) = ('" + item + "', '" +
           location + "', '" + lot + "', 3)";
}

// clang-format off
const Errand errands[] = {
    {"SavingANewOrder", tTransferOrder,
     {{"Ins"}, {"From Location ID", "WH1"}, {"To Location  ID", "LINE1"}, {"Insert"}, {"Item ID", "WIRE"},
      {"Qty", "2"}, {"OK"}, {"OK"}},
     "select count(*) from DBA.ApproverRow join DBA.vDocuments using (Section, SiteID, Sys) where TrNo = 'PTO-03-0008'",
     "1"},
    {"ChangingAnOrderLine", tTransferOrder, {{"Documents", "PTO-03-0003"}, {"Documents"}, {"Lines"}, {"Qty", "7"}, {"OK"}},
     "select l.Qty from DBA.PSTransDtl l join DBA.PSTransHdr using (Sys) where TrNo = 'PTO-03-0003' and LineNo = 1", "7"},
    {"CopyingAnOrderIntoATransfer", tTransferMaterialtoProd,
     {{"Ins"}, {"Transaction Type", "Transfer against an order"}, {"Transfer Order No", "PTO-03-0001"}, {"OK"}},
     "select count(*) from DBA.INTransHdr where InvoiceNo = 'PTO-03-0001' and TrNo = 'MT-03-0002'", "1"},
    {"ChangingATransferLine", tTransferMaterialtoProd,
     {{"Documents", "MTP-03-0002"}, {"Documents"}, {"Lines"}, {"Quantity", "30"}, {"OK"}}, stock("NUT", "WH1"), "994"},
    {"ChangingALot", tReturnMaterialtoWH,
     {{"Documents", "MRP-03-0002"}, {"Documents"}, {"Lines"}, {"Edit"}, {"Quantity", "3"}, {"OK"}},
     stock("RESIN", "CELL1", "R-1"), "12"},
    {"MovingATool", tTransferTools,
     {{"Documents", "TTP-03-0002"}, {"Documents"}, {"Insert"}, {"Operation No", "10"}, {"Look up Tool No"},
      {"Rows", "003"}, {"Rows"}, {"Remarks", "SAVED"}, {"OK"}},
     "select count(*) from DBA.INTransDtl where Remarks = 'SAVED' and ToolNo = '003' and Qty = 1", "1"},
    {"RefurbishingAUnit", tToolsRefurbishing,
     {{"Documents", "RF-03-0002"}, {"Documents"}, {"ADD"}, {"Tool ID", "DRILL"}, {"Tool No", "001"},
      {"Refurbish Tool Life", "5"}, {"OK"}},
     "select Remain from DBA.MF_ToolDtl where (ToolID, ToolNo) = ('DRILL', '001')", "65"},
    {"ApprovingInTheList", tTransferOrder, {{"Documents", "PTO-03-0003"}, {"Approve"}},
     document("PTO-03-0003", "Approved"), "1"},
    {"ApprovingInTheForm", tTransferMaterialtoProd, {{"Documents", "MTP-03-0002"}, {"Documents"}, {"Approve"}},
     document("MTP-03-0002", "Approved"), "1"},
    {"Unapproving", tReturnOrder, {{"Documents", "PRO-03-0001"}, {"Documents"}, {"Unapprove"}},
     document("PRO-03-0001", "Approved"), "0", "", "supervisor"},
    {"Posting", tTransferMaterialtoProd, {{"Documents", "MTP-03-0001"}, {"Post"}}, document("MTP-03-0001", "Posted"), "1"},
    {"Unposting", tReturnMaterialtoWH, {{"Documents", "MR-03-0001"}, {"Unpost"}}, document("MR-03-0001", "Posted"), "0"},
    {"VoidingAnOrder", tReturnOrderTools, {{"Documents", "TRO-03-0003"}, {"Void"}}, document("TRO-03-0003", "Void_"), "1"},
    {"VoidingATransfer", tTransferMaterialtoProd, {{"Documents", "MTP-03-0002"}, {"Void"}}, stock("NUT", "WH1"), "1024"},
    {"DeletingAnOrder", tTransferOrderTools, {{"Documents", "TTO-03-0003"}, {"Del"}},
     document("TTO-03-0003", "count(*)"), "0"},
    {"DeletingAReturn", tReturnTools, {{"Documents", "TRP-03-0002"}, {"Del"}}, document("TRP-03-0002", "count(*)"), "0"},
    {"DeletingARefurbishing", tToolsRefurbishing, {{"Documents", "RF-03-0002"}, {"Del"}},
     "select Remain from DBA.MF_ToolDtl where (ToolID, ToolNo) = ('DIE', '004')", "10"},
    {"Renumbering", tTransferOrder, {{"Documents", "PTO-03-0003"}, {"Change No"}, {"Change with TRNo", "NEW"}, {"OK"}},
     document("NEW", "count(*)"), "1", "", "supervisor"},
    {"OrderingInABatch", tTransferOrder,
     {{"Create Trf Order"}, {"Order Type", "Transfer order"}, {"Work Center", "WC-10"}, {"Work Center to", "WC-30"},
      {"Prod Order Date", Date::today().plusDays(-90).text()}, {"Prod Order Date to", Date::today().text()},
      {"Prod Order Type", "RW"},
      {"Prod Order Type to", "RW"}, {"From Location ID", "WH1"}, {"To Location ID", "LINE2"}, {"Process"},
      {"Select All"}, {"Create Trf Order"}},
     "select count(*) from DBA.PSTransDtl where OrderNo = 'RW-1009'", "2"},

    // What only the windows refuse, they must also refuse when they could not find out.
    {"ApprovingBeyondThePlan", tTransferOrder, {{"Documents", "PTO-03-0005"}, {"Approve"}},
     document("PTO-03-0005", "Approved"), "0"},
    {"ApprovingOutOfTurn", tTransferOrder, {{"Documents", "PTOS-03-0001"}, {"Documents"}, {"Approvers", "approver2"}, {"Approve"}},
     "select sum(a.Approved) from DBA.PSTransHdrApproval a join DBA.PSTransHdr using (Sys) where TrNo = 'PTOS-03-0001'",
     "0", "call DBA.RevokeRights('approver2', 'TTransferOrder', 'Approve')", "approver2"},
    {"ApprovingWithoutARequiredField", tReturnOrder, {{"Documents", "PRO-03-0003"}, {"Documents"}, {"Approve"}},
     document("PRO-03-0003", "Approved"), "0", "update DBA.QZSetup set lookup4 = 1"},
    {"UnapprovingForAClosedProductionOrder", tReturnMaterialtoWH,
     {{"Documents", "MRP-03-0001"}, {"Documents"}, {"Unapprove"}}, document("MRP-03-0001", "Approved"), "1",
     "update DBA.MF_OrderHdr set Status = 5 where TrNo = 'MO-1002'"},
    {"TransferringMoreThanWasOrdered", tTransferMaterialtoProd,
     {{"Ins"}, {"Transaction Type", "Transfer against an order"}, {"Transfer Order No", "PTO-03-0001"}, {"Lines"},
      {"Quantity", "25"}, {"OK"}},
     "select count(*) from DBA.INTransDtl where OrderNo = 'PTO-03-0001' and Qty > 24", "0"},
    {"DatingAnOrderOutsideThePeriod", tReturnOrder,
     {{"Documents", "PRO-03-0003"}, {"Documents"}, {"Date/Time", "01-01-2000"}, {"OK"}},
     "select count(*) from DBA.PSTransHdr where TrDate < '2001-01-01'", "0"},
    {"SavingWithoutARequiredField", tReturnOrder,
     {{"Documents", "PRO-03-0003"}, {"Documents"}, {"Manual Ref.", "SAVED"}, {"OK"}},
     "select count(*) from DBA.PSTransHdr where TrManualRef = 'SAVED'", "0", "update DBA.QZSetup set lookup4 = 1"},
    {"ChangingALineInAClosedPeriod", tTransferMaterialtoProd,
     {{"Documents", "MTP-03-0002"}, {"Documents"}, {"Lines"}, {"Quantity", "30"}, {"OK"}}, stock("NUT", "WH1"), "1000",
     "update DBA.QZPeriod set PeriodStatus = (select PeriodStatus from DBA.QZPeriod where PeriodID = 1)"},
    {"VoidingWithoutTheRight", tReturnOrder, {{"Documents", "PRO-03-0003"}, {"Void"}}, document("PRO-03-0003", "Void_"),
     "0", "", "viewer"},
};
// clang-format on

/// One go at an errand, in which the statement with a certain number fails.
struct Attempt {
    // The interception is in place before the list opens, so the statements of its opening are
    // counted too, as step 0. Numbers start at 0, and -1 lets everything through. The lambda keeps
    // a pointer to this object, so an attempt must stay where it was made.
    Attempt(const ConnectionSettings& user, const Errand& errand, int failing)
        : signedIn(user), clerk(signedIn.open([this, &errand, failing] {
              Database::current().intercept = [this, failing](const std::string& statement) {
                  sent.push_back({step, statement});
                  // The statement has just been added, so its number is the size less one. Its
                  // replacement is a cast that PostgreSQL rejects with an error quoting "failure",
                  // the word the test looks for in the messages.
                  return std::ssize(sent) - 1 == failing ? "select 'failure'::integer" : statement;
              };
              errand.list();
          }))
    {
    }

    // Steps go in one at a time so that the counter is already right when their statements arrive.
    // A second call continues the count: after two steps, the next is 3.
    void take(std::span<const Step> steps)
    {
        for (const Step& next : steps) {
            ++step;
            clerk.take({next});
        }
    }

    struct Sent {
        std::size_t step;
        std::string statement;
    };
    // These two must stay above signedIn and clerk. Members are built in order, and opening the
    // list already writes to them.
    std::vector<Sent> sent;
    std::size_t step = 0; ///< 0 while the list opens
    Clerk signedIn;
    PatientClerk clerk;
};

// Copies all tables once and puts them back between attempts, so that one database serves every
// failing statement of an errand.
class FailingStatements : public DatabaseTest, public testing::WithParamInterface<Errand> {
protected:
    FailingStatements()
    {
        execute(errand.arrangement);
        // The view gives each table its list of columns, without generated ones, since those
        // cannot be inserted. The replica role keeps ordinary triggers and foreign key checks
        // quiet in this session, so restoring sets off no rules and may take the tables in any
        // order.
        execute(R"(
            create schema snapshot;
            create view snapshot.tables as
            select attrelid::regclass as original, relname as name, string_agg(attname, ', ' order by attnum) as columns
            from pg_class join pg_attribute on attrelid = pg_class.oid and attnum > 0 and attgenerated = ''
            where relnamespace = 'dba'::regnamespace and relkind = 'r' group by attrelid, relname;
            set session_replication_role = replica)");
        execute(forEachTable("create table snapshot.%2$s as select %3$s from %1$s"));
        // Overriding the system value lets identity columns get their old numbers back instead of
        // new ones.
        restoration_ =
            forEachTable("delete from %1$s; insert into %1$s (%3$s) overriding system value table snapshot.%2$s");
    }

    std::string outcome() { return ask(errand.outcome).asText(); }
    // Runs before each attempt and so clears up after the previous one. Restoring every table is
    // costly, and is skipped when no document has changed. The audit has to come first, as it must
    // see what the attempt left behind.
    void auditAndRestore()
    {
        if (ask(fingerprintOfDocuments) == documents_)
            return;
        EXPECT_EQ(ask("select audit::text from DBA.Audit audit"), Value(""));
        execute(restoration_);
    }

    /// All of the last step. Where something is to be refused, also each different one that is read on the way there.
    std::vector<int> statementsToFail(bool isRefused)
    {
        // A rehearsal in which nothing fails. It shows that the errand works at all and records
        // which statements there are to fail.
        Attempt attempt(database.as(errand.login), errand, -1);
        attempt.take(errand.steps);
        EXPECT_EQ(outcome(), errand.expected) << "without any failure\n" << attempt.clerk.messages;

        const bool isThorough = std::getenv("QARVO_THOROUGH") != nullptr;
        std::set<std::string> known;
        std::vector<int> numbers;
        for (int number = 0; const auto& [step, statement] : attempt.sent) {
            // The step counter equals the number of steps during the last one. If an errand of two
            // steps sends statements in steps 0, 1, 2 and 2, numbers 2 and 3 are chosen. A refused
            // errand adds 0 and 1, or only 0 if both have the same text, because a check that
            // could not read its data must not let the errand pass.
            if (isThorough || step == errand.steps.size() || (isRefused && known.insert(statement).second))
                numbers.push_back(number);
            ++number;
        }
        return numbers;
    }

    const Errand& errand = GetParam();

private:
    // Fills the pattern once per table and joins the results with semicolons into one script: %1$s
    // is the original table, %2$s its bare name and %3$s its columns.
    std::string forEachTable(const std::string& pattern)
    {
        return ask("select string_agg(format($1, original, name, columns), ';') from snapshot.tables", {pattern})
            .asText();
    }

    // Taken before the constructor's body runs, and thus before the arrangement. An arrangement
    // that changed a document would make the fingerprints differ for good, and every attempt would
    // then restore.
    const Value documents_ = ask(fingerprintOfDocuments);
    std::string restoration_;
};

TEST_P(FailingStatements, AreShownAndLeaveNothingHalfDone)
{
    const std::string untouched = outcome();
    // An errand whose expected answer is already true beforehand is one that must be refused.
    const std::vector<int> statements = statementsToFail(untouched == errand.expected);
    // If the rehearsal went wrong, the recorded numbers prove nothing.
    ASSERT_FALSE(HasFailure());

    for (const int failing : statements) {
        auditAndRestore();
        Attempt attempt(database.as(errand.login), errand, failing);
        PatientClerk& clerk = attempt.clerk;
        attempt.take(std::span(errand.steps).first(errand.steps.size() - 1));
        // Taken just before the last step, because the steps leading up to it may rightly have
        // saved something or opened windows.
        const Value documents = ask(fingerprintOfDocuments);
        const std::size_t windows = clerk.openWindows();
        attempt.take(std::span(errand.steps).last(1));

        // Up to the failure an attempt sends what the rehearsal sent, so the number finds the same
        // statement. If it was never reached, at() throws and the test fails.
        const auto [step, statement] = attempt.sent.at(static_cast<std::size_t>(failing));
        SCOPED_TRACE("in step " + std::to_string(step) + " this failed: " + statement + '\n' + clerk.messages);
        EXPECT_THAT(clerk.messages, testing::HasSubstr("\"failure\""));
        // All or nothing. The finished state is allowed as well, since the failing statement may
        // be one that only reads after the work is saved. For a refused errand both values are the
        // same, so nothing may change.
        EXPECT_THAT(outcome(), testing::AnyOf(untouched, errand.expected));
        // Here the failure prevented the last step, so the documents must be as they were and the
        // form still open. Refused errands never get here, because their outcome is the expected
        // one.
        if (step == errand.steps.size() && outcome() != errand.expected) {
            EXPECT_EQ(ask(fingerprintOfDocuments), documents);
            EXPECT_EQ(clerk.openWindows(), windows) << "a form that closes says that it has saved";
            EXPECT_THAT(clerk.messages, testing::Not(testing::HasSubstr("success")));
            // The failing number has been used up, so this time every statement goes through. F5
            // comes first to read the data afresh.
            clerk.take({{"F5"}, errand.steps.back()});
            EXPECT_EQ(outcome(), errand.expected) << "at the second try\n" << clerk.messages;
        }
    }
}

// A site may keep rules of its own in triggers. Their plain exceptions are not our refusals, wherever they come.
TEST_P(FailingStatements, ASitesOwnRuleIsShownAsAFileError)
{
    const std::string untouched = outcome();
    const std::string refusal = "This site does not allow it.";
    Clerk signedIn(database.as(errand.login));
    PatientClerk clerk(signedIn.open(errand.list));
    // The steps leading up to the last run before the triggers exist, so only the last one meets
    // the site's rule.
    clerk.take(std::vector(errand.steps.begin(), errand.steps.end() - 1));
    // Statement triggers fire even when no row is touched, so any write to any table is stopped.
    // The fixture's own session, in the replica role, does not set them off.
    execute(R"(
        create function DBA.SiteRule() returns trigger language plpgsql as $$
        begin
            raise exception 'This site does not allow it.';
        end $$;
        do $$
        declare
            target regclass;
        begin
            for target in select oid::regclass from pg_class where relnamespace = 'dba'::regnamespace and relkind = 'r'
            loop
                execute format('create trigger SiteRule before insert or update or delete on %s'
                               ' for each statement execute function DBA.SiteRule()', target);
            end loop;
        end $$)");
    clerk.take({errand.steps.back()});
    // Cascade takes the triggers on all the tables away together with the function.
    execute("drop function DBA.SiteRule() cascade");

    EXPECT_THAT(clerk.messages, testing::Not(testing::HasSubstr("Warning: " + refusal)));
    // An errand that is refused anyway may stop before it writes anything, so the site's message
    // is required only of the others.
    if (errand.expected != untouched) {
        EXPECT_THAT(clerk.messages, testing::HasSubstr("File Error: " + refusal));
    }
    // Holds for both kinds, since the rule stops those that would otherwise succeed.
    EXPECT_EQ(outcome(), untouched);
}

INSTANTIATE_TEST_SUITE_P(, FailingStatements, testing::ValuesIn(errands), testing::PrintToStringParamName());

} // namespace
} // namespace qarvo
