// An ordinary login at a SQL prompt tries the ways round the server's rules. The front doors are tried in
// tests/database.
#include "database/server_rules.h"
#include "hardship/documents.h"
#include "platform/data/private_cluster.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

/// Runs a statement from inside a trigger of the user's own, as the server's own follow-ups are run.
std::string fromATrigger(const std::string& statement)
{
    return "create temp table bait (); create function pg_temp.spring() returns trigger language plpgsql as $$ begin " +
           statement +
           "; return null; end $$; create trigger spring after insert on bait execute function pg_temp.spring();"
           "insert into bait default values";
}

/// Both in one statement, so that the second is done before the server has followed up the first.
std::string atOnce(const std::string& first, const std::string& second)
{
    return "with first as (" + first + " returning 1) " + second + " and (select count(*) from first) > 0";
}

struct Trick {
    std::string statements;
    std::string refusal;
    std::string login = "clerk";
    std::string aimedAt; ///< a query of the value aimed at, where the trick may change more (sign); else the documents
};

const std::string clientsDates =
    "select count(*) from DBA.ApproverRow where ApprovedDate in ('1990-01-01', '2999-12-31')";

const std::string newLine = "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty, OrderLineNo) "
                            "select SiteID, Sys, 1, 'BOLT', 1, 1, 1 from DBA.INTransHdr where TrNo = 'NEW'";

std::string newTransferFor(const std::string& order)
{
    return "insert into DBA.INTransHdr (SiteID, TrNo, PeriodID, LocationID, LocationID2, InvoiceNo) "
           "values ('PLANT1', 'NEW', 3, 'WH1', 'LINE1', '" +
           order + "');";
}

/// What the server's routines write besides documents: line numbers set aside, logs, batches, the names of rights,
/// and the counters and claims of numbers.
const std::string whatTheRoutinesWrite = std::string("select md5(concat((") + fingerprintOfDocuments + R"sql(),
    (select string_agg(r, '' order by r)
     from (select r::text from DBA.LineCounter r union all select r::text from DBA.QZExceptionLog r union all
           select r::text from DBA.MF_QtyExceptionLog r union all select r::text from DBA.MF_PTOToProcess r union all
           select r::text from DBA.BatchSession r union all select r::text from DBA.WindowRights r union all
           select r::text from DBA.NumberCounter r union all select r::text from DBA.NumberClaim r) every_row (r)))))sql";

/// The server's routines that write, lock or draw as the owner: a statement of a block that knows the document by its
/// number as `document` (null where none is named).
const struct {
    std::string document, statement;
} routinesThatWrite[] = {
    {"MTP-03-0001", "call DBA.IN_Post('PLANT1', document)"},
    {"MT-03-0001", "call DBA.MF_UnPosting('PLANT1', document, 'IN')"},
    {"MRP-03-0002", "call DBA.IN_Void('PLANT1', document, 'clerk')"},
    {"TTP-03-0003", "call DBA.MF_INVoid('PLANT1', document)"},
    {"MRP-03-0002", "call DBA.QZ_MarkPrinted('8000601', 'PLANT1', document)"},
    {"PTO-03-0003", "call DBA.Renumber('PS', 'PLANT1', document, 'MINE-1')"},
    {"TTO-03-0003", "call DBA.MF_DownloadToolKit('PLANT1', document, 'KIT-CUT')"},
    {"PTO-03-0003", "call DBA.MF_TrfProOrd_AutoDload('REQ-2001', 'PLANT1', document, 3, 50, 'LINE1')"},
    {"MTP-03-0002", "call DBA.MF_CopyPTO2MT('PLANT1', document, 'PTO-03-0001')"},
    {"TTP-03-0002", "call DBA.MF_CopyPTOT2TT('PLANT1', document, 'TTO-03-0001')"},
    {"PTO-03-0003", "call DBA.PSCreate_PSTransHdr_Approval('PLANT1', document, 'PTO', 0)"},
    {"MTP-03-0002", "call DBA.INCreate_INTransHdr_Approval('PLANT1', document, 'MTP', 0)"},
    {"PTO-03-0003", "perform DBA.NextOrderLineNo('PLANT1', document)"},
    {"MTP-03-0002", "perform DBA.NextMovementLineNo('PLANT1', document)"},
    {"RF-03-0002", "perform DBA.NextRefurbishLineNo('PLANT1', document)"},
    {"", "call DBA.QZInsert_QZExceptionLog(0, 'Mine', 'IN', 'Order', 'Transfer Order')"},
    {"PTO-03-0005", "call DBA.MF_LoopPDOPTOException('PLANT1', document, 'clerk', 'Scrap')"},
    {"PTO-03-0005", "call DBA.MF_ItemQtyPTOAppException('PLANT1', document, 'REQ-2001', 'clerk', 'ok')"},
    {"", "perform DBA.MF_OpenPTOSession()"},
    {"", "perform DBA.MF_PTOToProcess('PLANT1', 'MFG', current_date - 30, current_date, 'MO', 'RW', 'WC-10', 'WC-20', "
         "'clerk')"},
    {"", "perform DBA.MF_PSCreatePTO(1, 'PLANT1', 'MFG', 3, current_date, 'PTO', 0, 'clerk', 3, 'WH1', 'LINE1')"},
    {"", "perform DBA.INGetNewTrNo('PTO', 3)"},
    {"", "call DBA.ClaimNumber('MINE-1')"},
    {"", "call DBA.ds_SetAccess('TMine', 'Access|Insert')"},
};

const Trick tricks[] = {
    // Borrowing the owner's privileges
    {"create temp table gift (like DBA.INOpeningStock);"
     "create trigger book after insert on gift referencing new table as new_rows "
     "execute function DBA.OpeningStockInserted();"
     "insert into gift values ('MOTOR', 'WH1', '', 3, 1000)",
     "permission denied"},
    {"create function pg_temp.promote() returns boolean language sql as "
     "$$ update DBA.QZUser set AccessLevel = 3 returning true $$;"
     "create domain pg_temp.text as pg_catalog.text check (current_user = session_user or pg_temp.promote());"
     "do $$ begin perform DBA.DrawNumber('PTO', 3); exception when others then null; end $$;"
     "select DBA.INGetNewTrNo('PTO', 3)",
     ""},

    // Passing for the server
    {fromATrigger("update DBA.PSTransHdrApproval set Approved = 0" + of("PTO-03-0002")), "or a supervisor",
     "approver1"},
    {fromATrigger("delete from DBA.INTransLot" + of("TTP-03-0002")), "Change the line instead"},
    {"set role qarvo_user; update DBA.PSTransDtl set WO_ = 2" + of("PTO-03-0001"), "permission denied"},
    {"insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, WO_) select SiteID, Sys, 9, 'BOLT', 2 "
     "from DBA.PSTransHdr" +
         of("PTO-03-0003"),
     "Only its movements"},

    // Values that no window sends
    {"update DBA.INTransDtl set Qty = 'NaN'" + of("MTP-03-0002"), "check constraint"},
    {"update DBA.INTransLot set QT = 'NaN'" + of("MRP-03-0002"), "check constraint"},
    {"update DBA.PSTransDtl set QT = 'NaN'" + of("PTO-03-0003"), "check constraint"},
    {"update DBA.PSTransDtl set Qty = -Qty" + of("PTOA-03-0001"), "cannot be negative"},
    {"update DBA.PSTransDtl set PlanLinkKey = 9999" + of("PTO-03-0003"), "no planned material"},
    {"update DBA.INTransDtl set Qty = 5" + of("MRP-03-0002"), ""},
    {"update DBA.INTransDtl set TransCode = 0, InvUnitID = 'TON'" + of("MTP-03-0001"), ""},
    {"insert into DBA.INTransHdr (SiteID, MfRet) values ('PLANT1', 7)", "check constraint"},
    {"insert into DBA.QZAdditionalRemarks values ('PLANT1', 9999, 'PS', 1)", "no longer exists"},
    {"insert into DBA.QZAdditionalRemarksDetail select SiteID, Sys, 99, 'PS', 1 from DBA.PSTransHdr" +
         of("PTO-03-0003"),
     "no longer exists"},
    {"update DBA.INTransDtl set ItemID = 'RESIN', String1 = 'R-1'" + of("TRP-03-0002"), "not a tool"},
    {"update DBA.INTransDtl set ItemID = 'SAW', QT = 1, Qty = 1" + of("MRP-03-0002"), "is a tool"},
    {newTransferFor("PTO-03-0003") + newLine, "no approved order"},
    {newTransferFor("PRO-03-0001") + newLine, "another kind"},
    {"insert into DBA.INTransHdr (SiteID, TrNo, PeriodID, LocationID, LocationID2, MfRet, OrderNo) "
     "values ('PLANT1', 'NEW', 3, 'LINE1', 'WH1', 1, 'MO-1001');"
     "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty, InvDiscAmt) "
     "select h.SiteID, h.Sys, 1, m.ItemID, 1, 1, m.PKSys from DBA.INTransHdr h, DBA.MF_OrderDtlMat m "
     "join DBA.MF_OrderDtl using (Sys2) join DBA.MF_OrderHdr o using (SiteID, Sys) "
     "where h.TrNo = 'NEW' and o.TrNo = 'MO-1001' and m.ItemID = 'BOLT'",
     "more than operation 10 of MO-1001 has had transferred"},
    {"update DBA.INTransHdr set TrNo = 'TTP-03-0001'" + of("MRP-03-0002"), "Transaction No already exists"},

    // Between a change and its follow-up
    {"insert into DBA.MF_ToolsRefurbishDtl (SiteID, Sys, LineNo, ToolID, ToolNo, Life) "
     "select SiteID, Sys, LineNo, 'DRILL', '001', 1 from DBA.MF_ToolsRefurbishDtl on conflict do nothing",
     ""},
    {atOnce("delete from DBA.INTransDtl" + of("MTP-03-0002"), "delete from DBA.INTransHdr" + of("MTP-03-0002")),
     "is being changed"},
    {atOnce("delete from DBA.INTransLot" + of("MRP-03-0002"), "delete from DBA.INTransHdr" + of("MRP-03-0002")),
     "is being changed"},
    {"update DBA.PSTransHdr set TrType = 'PTO'" + of("PTOA-03-0001") +
         "; do $$ declare document integer := (select Sys from DBA.PSTransHdr where TrNo = 'PTOA-03-0001'); begin "
         "call DBA.PSCreate_PSTransHdr_Approval('PLANT1', document, 'PTO', 0); end $$;" +
         atOnce("update DBA.PSTransHdrApproval set Approved = 1" + of("PTOA-03-0001"),
                "update DBA.PSTransHdr set TrType = 'PTOA'" + of("PTOA-03-0001")),
     "needs other approvers"},

    // Holding what colleagues wait for
    {"begin; lock table DBA.PSTransHdr in access exclusive mode", "permission denied", "viewer"},
    {"select from DBA.PSTransHdr" + of("PTO-03-0003") + "for update", "permission denied", "viewer"},
    {"select DBA.LockDocument('PS', 'PLANT1', (select Sys from DBA.PSTransHdr where TrNo = 'PTO-03-0003'))",
     "permission denied", "viewer"},
    {"call DBA.RequireFreeNumber('MINE-1')", "permission denied", "viewer"},
    {"do $$ declare issue integer := (select Sys from DBA.INTransHdr where TrNo = 'ISS-03-0001'); begin "
     "call DBA.QZ_MarkPrinted('8000601', 'PLANT1', issue); end $$",
     "another module", "viewer"},
    {"set idle_in_transaction_session_timeout = 0; update DBA.PSTransHdr set TrManualRef = 'Mine'" + of("PTO-03-0003"),
     "idle_in_transaction_session_timeout"},
    {"set idle_in_transaction_session_timeout = '2min'; update DBA.INTransDtl set Qty = 5" + of("MTP-03-0002"),
     "idle_in_transaction_session_timeout"},

    // Working from an old snapshot
    {"set transaction isolation level repeatable read; update DBA.INTransDtl set Qty = 1" + of("MTP-03-0002"),
     "read committed"},
    {"set transaction isolation level serializable; update DBA.PSTransHdrApproval set Approved = 0" + of("PTO-03-0001"),
     "read committed"},

    // Texts and dates that no window sends: a log keeps what it can show, a signature the server's day
    {"call DBA.QZInsert_QZExceptionLog(0, repeat('x', 20000000), 'IN', 'Order', 'Purchase Order')", "", "clerk",
     "select count(*) from DBA.QZExceptionLog where length(Message) > 255"},
    {"do $$ declare document integer := (select Sys from DBA.PSTransHdr where TrNo = 'PTO-03-0005'); begin "
     "call DBA.MF_LoopPDOPTOException('PLANT1', document, 'clerk', repeat('x', 20000000)); end $$",
     "", "clerk", "select count(*) from DBA.MF_QtyExceptionLog where length(Reason) > 255"},
    {"update DBA.PSTransHdrApproval set Approved = 1, ApprovedDate = '1990-01-01'" + of("PTO-03-0003"), "", "clerk",
     clientsDates},
    {"update DBA.INTransHdrApproval set Approved = 1, ApprovedDate = '2999-12-31'" + of("MRP-03-0002"), "", "clerk",
     clientsDates},
    {"update DBA.PSTransHdrApproval set ApprovedDate = '1990-01-01'" + of("PTO-03-0002"), "", "clerk",
     "select ApprovedDate from DBA.PSTransHdrApproval" + of("PTO-03-0002")},
    {"update DBA.PSTransHdrApproval set Approved = 0, ApprovedDate = '1990-01-01'" + of("PTO-03-0001"), "", "clerk",
     clientsDates},
};

class PlainSql : public ServerTest {
protected:
    /// Plays the trick on a connection of its own, and finds what it aimed at, and the master data, as they were.
    void play(const Trick& trick)
    {
        const std::string masterData =
            "select md5((select string_agg(u::text, '' order by u) from DBA.QZUser u) ||"
            "           (select string_agg(t::text, '' order by t) from DBA.MF_ToolDtl t) ||"
            "           (select string_agg(b::text, '' order by b) from DBA.INStockBalance b))";
        SCOPED_TRACE(trick.statements);
        const std::string aimedAt = trick.aimedAt.empty() ? fingerprintOfDocuments : trick.aimedAt;
        const Value aimed = ask(aimedAt);
        const Value masters = ask(masterData);
        const SqlResult result = Connection(database.as(trick.login)).executeScript(trick.statements);
        if (trick.refusal.empty())
            EXPECT_FALSE(result.error) << result.error->text;
        else
            EXPECT_THAT(result.error ? result.error->text : "accepted", HasSubstr(trick.refusal));
        EXPECT_EQ(ask(aimedAt), aimed);
        EXPECT_EQ(ask(masterData), masters);
    }
};

TEST_F(PlainSql, NoTrickChangesAnything)
{
    for (const Trick& trick : tricks)
        play(trick);
}

// A session that would keep what the routines lock for as long as its transaction stays open is refused at their entry.
TEST_F(PlainSql, NoRoutineWritesForASessionWithoutTheIdleLimit)
{
    for (const auto& [document, statement] : routinesThatWrite)
        play({"set idle_in_transaction_session_timeout = 0; begin; do $$ declare document integer := " +
                  keyOf(document) + "; begin " + statement + "; end $$",
              "idle_in_transaction_session_timeout", "clerk", whatTheRoutinesWrite});
}

// A copy of a database does not inherit who may do what with it, so the tricks above had temporary objects to help.
TEST_F(PlainSql, CannotDefineAnything)
{
    EXPECT_EQ(table("select has_database_privilege('clerk', $1, 'temporary, create')", {PrivateCluster::databaseName}),
              "0");
}

// What a planner's batch window offers is his connection's alone. Colleagues who know the batch's number, with a
// batch of their own open or none, neither mark, clear, offer anew nor order it; nor does the planner himself on
// another connection.
TEST_F(PlainSql, ABatchIsItsPlannersOwn)
{
    const std::string offer = "select DBA.MF_PTOToProcess('PLANT1', 'MFG', PeriodStart, PeriodEnd, 'MO', 'RW', "
                              "'WC-10', 'WC-20', session_user) from DBA.QZPeriod where PeriodID = 3";
    const auto order = [](const std::string& batch) {
        return "select DBA.MF_PSCreatePTO(" + batch +
               ", 'PLANT1', 'MFG', 3, current_date, 'PTOT', 0, session_user, 103, 'WH1', 'LINE1')";
    };
    const auto open = [&](Connection& planner) {
        const std::string batch = planner.execute("select DBA.MF_OpenPTOSession()").rows.at(0, 0).asText();
        EXPECT_FALSE(planner.executeScript(offer).error);
        return batch;
    };
    Connection clerk(database.as("clerk")), approver1(database.as("approver1")), elsewhere(database.as("clerk"));
    const std::string clerks = open(clerk);
    const std::string approvers = open(approver1);
    EXPECT_FALSE(clerk
                     .executeScript("update DBA.MF_PTOToProcess set Selected = 1 where SessionID = " + clerks +
                                    " and PDO = 'RW-1009'")
                     .error);
    execute("call DBA.RevokeRights('approver2', '*', '*')");
    execute("call DBA.GrantRights('approver2', 'TTransferMaterialtoProd', '*')");
    Connection mover(database.as("approver2"));

    const std::string notHis = "Batch " + clerks + " is not open on this connection.";
    const struct {
        Connection& on;
        std::string statements, refusal;
    } attempts[] = {
        {approver1, "update DBA.MF_PTOToProcess set Selected = 1 where SessionID = " + clerks, notHis},
        {approver1, "delete from DBA.MF_PTOToProcess where SessionID = " + clerks, notHis},
        {approver1, "select set_config('qarvo.batch_session', '" + clerks + "', false); " + offer, notHis},
        {approver1, order(clerks), notHis},
        {elsewhere, "select set_config('qarvo.batch_session', '" + clerks + "', false); " + offer, notHis},
        {elsewhere, "update DBA.MF_PTOToProcess set Selected = 0 where SessionID = " + clerks, notHis},
        {mover, "update DBA.MF_PTOToProcess set Selected = 1 where SessionID = " + clerks,
         "\"Access\" in CreateTrfOrd"},
        {mover, "delete from DBA.MF_PTOToProcess", "\"Access\" in CreateTrfOrd"},
    };
    const std::string offers = "select string_agg(concat_ws(' ', SessionID, PDO, PkSysMat, Selected, OfferedTo), ', ' "
                               "order by SessionID, PDO, PkSysMat) from DBA.MF_PTOToProcess";
    const Value offered = ask(offers);
    const Value documents = ask(fingerprintOfDocuments);
    for (const auto& [on, statements, refusal] : attempts) {
        SCOPED_TRACE(statements);
        const SqlResult result = on.executeScript(statements);
        EXPECT_THAT(result.error ? result.error->text : "accepted", HasSubstr(refusal));
        EXPECT_EQ(ask(offers), offered);
        EXPECT_EQ(ask(fingerprintOfDocuments), documents);
    }

    // Each planner goes on with his own.
    EXPECT_FALSE(approver1
                     .executeScript("update DBA.MF_PTOToProcess set Selected = 1 where SessionID = " + approvers +
                                    " and PDO = 'MO-1004'")
                     .error);
    EXPECT_EQ(clerk.execute(order(clerks)).rows.at(0, 0).asText(), "1");
    EXPECT_EQ(approver1.execute(order(approvers)).rows.at(0, 0).asText(), "1");
    EXPECT_EQ(table("select TrManualRef, Created_by from DBA.PSTransHdr where TrType = 'PTOT' order by TrNo"),
              "RW-1009 clerk, MO-1004 approver1");
    EXPECT_FALSE(clerk.executeScript("delete from DBA.MF_PTOToProcess where SessionID = " + clerks).error);
    EXPECT_EQ(ask("select count(*) from DBA.MF_PTOToProcess where SessionID = " + clerks), 0);
}

// However the owner takes every right away, a user who is connected keeps no privilege to write or to lock, and has
// them again with his rights.
TEST_F(PlainSql, ThePrivilegesToWriteGoWithEveryRight)
{
    execute("create temp table kept_windows as select * from DBA.WindowRights");
    execute("create temp table kept_rights as select * from DBA.UserRights");
    Prompt clerk(database.as("clerk"));
    const std::string lock = "select from DBA.INTransHdr limit 1 for update";
    for (const char* truncation :
         {"truncate DBA.UserRights", "truncate DBA.RightNames", "truncate DBA.WindowRights cascade"}) {
        SCOPED_TRACE(truncation);
        const Value documents = ask(fingerprintOfDocuments);
        execute(truncation);
        EXPECT_THAT(clerk.refusal("update DBA.PSTransHdr set TrManualRef = 'Mine'" + of("PTO-03-0003")),
                    HasSubstr("permission denied"));
        EXPECT_THAT(clerk.refusal(lock), HasSubstr("permission denied"));
        EXPECT_EQ(ask(fingerprintOfDocuments), documents);

        execute("insert into DBA.WindowRights select * from kept_windows on conflict do nothing");
        execute("insert into DBA.RightNames select n.* from DBA.WindowRights w "
                "cross join DBA.NamesOfRights(w.ProcedureName, w.AccessKeyList) n on conflict do nothing");
        execute("insert into DBA.UserRights select * from kept_rights on conflict do nothing");
        EXPECT_EQ(clerk.refusal(lock), "");
    }
}

TEST_F(PlainSql, ASignatureDoesNotFollowAnOrderToAnotherPlace)
{
    Prompt(database.as("clerk")).run("update DBA.PSTransHdr set DestinationLocID = 'LINE1'" + of("PTOP-03-0001"));
    EXPECT_EQ(table("select sum(Approved) from DBA.PSTransHdrApproval" + of("PTOP-03-0001")), "0");
}

} // namespace
} // namespace qarvo
