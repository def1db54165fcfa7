/*
 * Checks what a login may do, both by the rights listed for each window and by the database
 * privileges that go with them. Tests change rights mostly as the owner, then look at the effect
 * through a user's own connection or in the catalog. Document types that are in use and routines
 * that run with their owner's privileges are held to their rules here too.
 */
#include "database/server_rules.h"

namespace qarvo {
namespace {

using testing::HasSubstr;
using StoredRights = ServerRules;

TEST_F(StoredRights, AreGivenByNameAtTheirPlaceInEachWindow)
{
    Prompt viewer(database.as("viewer"));
    const auto mask = [&](const char* window) { return viewer.run("select DBA.ds_Allowed($1)", {window}); };

    // All rights are revoked first, so the masks show just these two. A right's bit depends on the
    // window: Access is 1 in all three, while Preview is 32768, 16384 or 64.
    execute("call DBA.RevokeRights('viewer', '*', '*'); call DBA.GrantRights('viewer', '*', 'access|Preview')");
    EXPECT_EQ(mask("TTransferOrder"), "32769");
    EXPECT_EQ(mask("TReturnOrder"), "16385");
    EXPECT_EQ(mask("TToolsRefurbishing"), "65");
    EXPECT_EQ(mask("NoSuchWindow"), "0");

    // Only one window is named, so only its mask loses the bit: 16385 - 16384 = 1.
    execute("call DBA.RevokeRights('viewer', 'TReturnOrder', 'Preview')");
    EXPECT_EQ(mask("TReturnOrder"), "1");
    EXPECT_EQ(mask("TTransferOrder"), "32769");

    Prompt administrator(database.asOwner());
    // A right that the window does not have, or a misspelt login, must be an error and not a call
    // that silently does nothing.
    EXPECT_THAT(administrator.refusal("call DBA.GrantRights('viewer', 'TReturnOrder', 'Void|Create Trf Order')"),
                HasSubstr("has no right \"create trf order\""));
    EXPECT_NE(administrator.refusal("call DBA.RevokeRights('veiwer', '*', 'Void')"), "");
}

TEST_F(StoredRights, SigningInAnswersTheSessionsUserAndTodaysPeriod)
{
    EXPECT_EQ(
        supervisor.run("select concat_ws(' ', LoginID, SiteID, PeriodID, DBA.ds_CurrentLevel()) from DBA.SignIn()"),
        "supervisor PLANT1 3 3");
    // No row comes back for the owner, which table turns into an empty string.
    EXPECT_EQ(table("select LoginID from DBA.SignIn()"), "") << "the owner is no user of the system";
}

TEST_F(StoredRights, AnOrdinaryLoginWritesDocumentsAndNothingElse)
{
    // Insert and update can be granted on single columns, so one writable column is enough to list
    // a table. Delete, truncate and trigger are granted on whole tables only and need the other
    // check.
    const std::string writable =
        "select relname from pg_class where relnamespace = 'dba'::regnamespace and relkind in ('r', 'p', 'v') "
        "and (has_any_column_privilege($1, oid, 'insert, update') "
        "     or has_table_privilege($1, oid, 'delete, truncate, trigger')) "
        "order by 1";
    EXPECT_EQ(table(writable, {"clerk"}),
              "intransdtl, intranshdr, intranshdrapproval, intranslot, "
              "mf_ptotoprocess, mf_toolsrefurbishdtl, mf_toolsrefurbishhdr, pstransdtl, "
              "pstranshdr, pstranshdrapproval, qzadditionalremarks, qzadditionalremarksdetail");
    // Who may only look may lock nothing either, and so keeps nobody waiting.
    EXPECT_EQ(table(writable, {"viewer"}), "");

    // The clerk can write some of these tables, but not these columns: PSTransHdr is in the list
    // above, yet its Approved is refused. The text shows that the missing privilege stops the
    // statement, not a rule that runs later.
    for (const char* attempt :
         {"update DBA.PSTransHdr set Approved = 1", "update DBA.PSTransHdr set Printed = 0",
          "update DBA.PSTransDtl set Amount = 0", "insert into DBA.PSTransHdr (SiteID, Approved) values ('PLANT1', 1)",
          "update DBA.PSTransHdrApproval set ApproverID = 'clerk'", "delete from DBA.PSTransHdrApproval",
          "update DBA.MF_PTOToProcess set Qty = 1", "call DBA.GrantRights('clerk', '*', '*')",
          "call DBA.AddUser('friend', 'A friend', 'PLANT1', 'MFG', 3)", "call DBA.AllowType('clerk', 'PTOZ')",
          "call DBA.SetConfig('IN_QtyFormat51', '4')", "call DBA.ClearSignatures('PS', 'PLANT1', 1)",
          "create table DBA.Mine ()"})
        EXPECT_THAT(clerk.refusal(attempt), HasSubstr("permission denied")) << attempt;

    // Access comes second in this list, but its bit must stay 1, or the masks already stored would
    // change their meaning.
    clerk.run("call DBA.ds_SetAccess('TTransferOrder', 'Approve|Access')");
    EXPECT_EQ(table("select Mask from DBA.vRights where ProcedureName = 'TTransferOrder' and RightName = 'Access'"),
              "1");
}

// A user who holds a right to write in some window may write, and so lock, documents; whoever may only look may not.
// The privileges follow the rights however they are given.
TEST_F(StoredRights, LetWriteWhoeverHoldsARightToWrite)
{
    // The steps build on each other, so their order matters. Mask 3 lets the viewer write until
    // the window's list becomes Access|Preview; after that the same two bits stand for rights that
    // only look.
    const struct {
        std::string change;
        bool writes;
    } steps[] = {
        {"call DBA.GrantRights('viewer', 'TTransferOrder', 'Insert')", true},
        {"call DBA.RevokeRights('viewer', '*', 'Insert')", false},
        {"call DBA.GrantRights('viewer', '*', 'Restrict ChangeNo|TotalCost')", false},
        {"call DBA.GrantRights('viewer', 'FReturnOrderDtl', 'UnitID')", true},
        {"delete from DBA.UserRights where (LoginID, ProcedureName) = ('viewer', 'FReturnOrderDtl')", false},
        {"call DBA.GrantRights('viewer', 'CreateTrfOrd', 'Access')", true}, // a window that only writes
        {"call DBA.RevokeRights('viewer', 'CreateTrfOrd', 'Access')", false},
        {"update DBA.UserRights set Mask = 3 where (LoginID, ProcedureName) = ('viewer', 'TReturnOrder')", true},
        {"update DBA.WindowRights set AccessKeyList = 'Access|Preview' where ProcedureName = 'TReturnOrder'", false},
        {"call DBA.GrantRights('viewer', 'TReturnTools', 'Void')", true},
        {"delete from DBA.QZUser where LoginID = 'viewer'", false},
    };
    // Opened once for all steps, so each change must take effect in a session that is already
    // running.
    Prompt viewer(database.as("viewer"));
    for (const auto& [change, writes] : steps) {
        execute(change);
        // Locking a row needs the privilege to update, so this tests for it without changing any
        // data.
        EXPECT_EQ(viewer.refusal("select from DBA.INTransHdr limit 1 for update").empty(), writes) << change;
    }
}

TEST_F(StoredRights, ATypeThatDocumentsUseStaysAndKeepsItsUsers)
{
    Prompt administrator(database.asOwner());
    // Adds up the type's users in both tables, since a type is listed in one or the other. The 5
    // must still be there after the refused delete and rename.
    const std::string grants = "select (select count(*) from DBA.QZTrTypeUsers where TrType = $1)"
                               "     + (select count(*) from DBA.MF_TrTypeUsers where TrType = $1)";
    const std::pair<const char*, const char*> used[] = {
        {"QZTrType", "PTO"}, {"QZTrType", "MRP"}, {"QZTrType", "TTP"}, {"MF_TrType", "RF"}, {"MF_TrType", "MO"}};
    for (const auto& [types, type] : used) {
        const std::string refusal =
            "Transaction type " + std::string(type) + " is used by documents and cannot be removed or renamed.";
        const std::string which = " where TrType = '" + std::string(type) + "'";
        EXPECT_EQ(administrator.refusal("delete from DBA." + std::string(types) + which), refusal);
        EXPECT_EQ(administrator.refusal("update DBA." + std::string(types) + " set TrType = 'NEW'" + which), refusal);
        EXPECT_EQ(ask(grants, {type}), 5) << type;
    }

    // Only the code of a used type is fixed; its name may change. Types that no document uses can
    // be deleted.
    administrator.run("update DBA.MF_TrType set TrName = 'Refurbished' where TrType = 'RF'");
    administrator.run("delete from DBA.QZTrType where TrType = 'MTG'");
    administrator.run("delete from DBA.MF_TrType where TrType = 'RFH'");
    EXPECT_EQ(ask(grants, {"MTG"}), 0) << "they go with the type";
    EXPECT_EQ(ask(grants, {"RFH"}), 0);
}

TEST_F(StoredRights, EveryPrivilegedRoutinePinsItsSearchPath)
{
    // A routine without settings has a null proconfig. Without coalesce the condition would be
    // null for it, and the very routine that pins nothing would be left out of the result.
    EXPECT_EQ(table("select proname from pg_proc where pronamespace = 'dba'::regnamespace and prosecdef "
                    "and not coalesce(proconfig @> '{\"search_path=pg_catalog, pg_temp\"}', false)"),
              "");
}

} // namespace
} // namespace qarvo
