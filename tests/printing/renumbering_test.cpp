/*
 * Checks the Change No button on the transfer order list and the material transfer list, worked by
 * a supervisor. renumber() selects a document and opens the form; refusalOf() tries a number and
 * returns the message, leaving the form open for the next attempt. One test covers which numbers
 * are accepted, the other what happens when the document changes while the form is open.
 */
#include "orders/materials/material_transfer_order.h"
#include "support/window_test.h"
#include "transfers/materials/material_transfer.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

class Renumbering : public WindowTest {
protected:
    Desk renumber(void (*list)(), const std::string& number)
    {
        Desk desk = supervisor.open(list);
        return desk.selectRow("No", number).press("Change No");
    }
    static std::string refusalOf(Desk& desk, const std::string& number)
    {
        return desk.type("Change with TRNo", number).press("OK").message().text;
    }

    Clerk supervisor = signIn("supervisor");
};

TEST_F(Renumbering, TakesOnlyANumberThatIsFinalAndFree)
{
    // Both lists go through the same steps. The quote in the first new number shows that it is
    // handled as a value and not as part of a statement.
    const struct {
        void (*list)();
        const char *number, *table, *newNumber;
    } kinds[] = {{tTransferOrder, "PTO-03-0003", "PSTransHdr", "O'1"},
                 {tTransferMaterialtoProd, "MTP-03-0002", "INTransHdr", "M-1"}};
    for (const auto& kind : kinds) {
        Desk desk = renumber(kind.list, kind.number);
        EXPECT_EQ(desk.value("TRNo"), kind.number);
        EXPECT_THAT(refusalOf(desk, ""), HasSubstr("Enter the new number"));
        EXPECT_THAT(refusalOf(desk, " :7"), HasSubstr("cannot begin"));
        // The same three numbers are refused for both kinds of document.
        for (const char* taken : {"TRO-03-0004", "MR-03-0001", "MO-1001"})
            EXPECT_EQ(refusalOf(desk, taken), "Transaction No already exists");
        EXPECT_EQ(desk.focus(), "Change with TRNo");

        desk.type("Change with TRNo", kind.newNumber).press("OK");
        EXPECT_EQ(desk.selected("No"), kind.newNumber);
        EXPECT_EQ(ask(std::string("select Changed_by from DBA.") + kind.table + " where TrNo = $1", {kind.newNumber}),
                  "supervisor");

        // Cancel drops the typed number, and the list stays on the row as last renumbered.
        desk.press("Change No").type("Change with TRNo", "UNWANTED").press("Cancel");
        EXPECT_EQ(desk.selected("No"), kind.newNumber);
    }
}

TEST_F(Renumbering, LooksAgainAtWhatHasBecomeOfTheDocument)
{
    const struct {
        const char *number, *meanwhile, *refusal;
    } cases[] = {
        {"PTO-03-0003",
         "update DBA.PSTransHdrApproval set Approved = 1 where Sys = (select Sys from DBA.PSTransHdr where TrNo = $1)",
         "is approved"},
        {"PTO-03-0005", "update DBA.PSTransHdr set Void_ = 1 where TrNo = $1", "is void"},
        {"PTOS-03-0001", "delete from DBA.PSTransHdr where TrNo = $1", "no longer exists"},
        {"PTOG-03-0001", "insert into DBA.INTransHdr (SiteID, InvoiceNo) values ('PLANT1', $1)", "a movement refers"},
    };
    // The statement runs after the form has opened, so only a check made on OK can notice it. All
    // four cases try the same new number, which must not be stored once.
    for (const auto& [number, meanwhile, refusal] : cases) {
        Desk desk = renumber(tTransferOrder, number);
        execute(meanwhile, {number});
        EXPECT_THAT(refusalOf(desk, "NEW"), HasSubstr(refusal));
    }
    EXPECT_EQ(ask("select count(*) from DBA.PSTransHdr where TrNo = 'NEW'"), 0);
}

} // namespace
} // namespace qarvo
