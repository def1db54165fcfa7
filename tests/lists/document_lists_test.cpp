/*
 * Drives the lists of eight kinds of document through simulated desks and compares what they show
 * with the demo database. A table gives the expectations per kind, and the first suite runs each
 * of its tests once for every row; the suites after it cover what only movement lists do. The
 * tests change rights, periods and stock by SQL, sometimes while a list is already open, because
 * much of what is checked is when a list notices such a change. Where two users could collide, two
 * desks are opened on the same document and used in turn.
 */
#include "platform/siblings/open_lists.h"
#include "support/demo_kinds.h"

namespace qarvo {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// An aggregate whose first initialiser is the demo kind itself, copied into the base; the
// expectations that differ from list to list follow it.
struct Kind : DemoKind {
    // The caption exactly as the window has it, since buttons are looked up by it: material
    // returns end theirs with a dot.
    const char* changeNo;
    std::size_t columns;
    std::size_t sortChoices;
};

const Kind kinds[] = {
    {transferOrders, "Change No", 12, 8},     {returnOrders, "Change No", 12, 8},
    {toolTransferOrders, "Change No", 13, 3}, {toolReturnOrders, "Change No", 12, 8},
    {materialTransfers, "Change No", 18, 9},  {materialReturns, "Change No.", 17, 9},
    {toolTransfers, "Change No", 14, 6},      {toolReturns, "Change No", 14, 8},
};

class EveryList : public WindowTest, public testing::WithParamInterface<Kind> {
protected:
    // Each call opens another window on the unapproved document, so two calls give two lists side
    // by side.
    Desk open() { return listAt(clerk, kind, kind.unapproved); }
    void revoke(const std::string& rights)
    {
        // Several rights go in one call, separated by bars, as in "Insert|Change|Delete".
        execute("call DBA.RevokeRights('clerk', $1, $2)", {kind.listProcedure, rights});
    }

    const Kind& kind = GetParam();
};

// The procedure's name becomes the name of the test instance, so it must be unique in the table
// and consist of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryList, testing::ValuesIn(kinds),
                         [](const auto& info) { return info.param.listProcedure; });

TEST_P(EveryList, ShowsItsOwnKindWithinTheUsersPeriodAndTypes)
{
    Desk list = open();
    EXPECT_THAT(openLists(), ElementsAre(kind.listProcedure));
    // An order's type takes three letters, as in PTO-03-0003. A movement is compared by two,
    // because one list mixes types: MTP-03-0002 and MT-03-0001 are both material transfers.
    EXPECT_THAT(list.column("No"), Each(StartsWith(kind.unapproved.substr(0, kind.isOrder ? 3 : 2))));
    EXPECT_THAT(list.column("Period"), Each("3"));
    EXPECT_EQ(list.headers().size(), kind.columns);
    // Asserted rather than expected: with no choices at all the loop below would pass without
    // having sorted anything.
    ASSERT_EQ(list.choices("Sort By").size(), kind.sortChoices);
    for (const std::string& choice : list.choices("Sort By"))
        EXPECT_THAT(list.choose("Sort By", choice).press("Sort").column("No"), Contains(kind.unapproved)) << choice;
    EXPECT_THAT(list.clickHeader("Date").type("Search", kind.unapproved).column("No"), ElementsAre(kind.unapproved));

    // Without a permitted transaction type nothing is left to list, and clearing the locator reads
    // the rows again.
    execute("delete from DBA.QZTrTypeUsers where LoginID = 'clerk'");
    EXPECT_THAT(list.press("Clear Locator").column("No"), ElementsAre());
    for (const char* button : {"Preview", "Approve", "Print", "Void"})
        EXPECT_FALSE(list.isEnabled(button)) << button;
    // Enter on an empty list must open no form, or Escape would close that form and leave the list
    // open.
    EXPECT_FALSE(list.key(Key::enter).key(Key::escape).isOpen());
    EXPECT_THAT(openLists(), ElementsAre());
}

TEST_P(EveryList, EachRightGovernsItsOwnButtonAndItsKeyAsSoonAsItIsTaken)
{
    Desk list = open();
    for (const char* right : {"Void", "Approve", "Preview", "Print"}) {
        EXPECT_TRUE(list.isShown(right)) << right;
        revoke(right);
        // The window stays open throughout; the refresh key is enough to make it ask for the
        // rights again.
        EXPECT_FALSE(list.key(Key::refresh).isShown(right)) << right;
    }
    const std::string title = list.title();
    revoke("Insert|Change|Delete");
    // Any form that opened would change the title, so one comparison covers all four keys. Alt+V
    // stands for the Void button, whose right the loop has taken.
    EXPECT_EQ(list.alt('v').key(Key::insert).key(Key::enter).key(Key::remove).title(), title);

    revoke("Access");
    Desk refused = clerk.open(kind.list);
    EXPECT_EQ(refused.message().caption, "AccessRestricted");
    EXPECT_FALSE(refused.isOpen());
}

TEST_P(EveryList, ChangeNoIsForSupervisorsAndForTheGroupThatIsNotRestricted)
{
    EXPECT_FALSE(open().isShown(kind.changeNo));
    EXPECT_TRUE(signIn("supervisor").open(kind.list).isShown(kind.changeNo));

    clerk.context.currentUserGroup = "ChangeNo";
    // This right works in reverse: having it hides the button from the group, and revoking it
    // brings the button back.
    execute("call DBA.GrantRights('clerk', $1, 'Restrict ChangeNo')", {kind.listProcedure});
    EXPECT_FALSE(open().isShown(kind.changeNo));
    revoke("Restrict ChangeNo");
    EXPECT_TRUE(open().isEditable(kind.changeNo));
}

TEST_P(EveryList, ARestrictedPeriodStopsInsertAndDeleteAndTheVoidingOfOrders)
{
    execute("update DBA.QZPeriod set PeriodStatus = 1 where PeriodID = 3");
    Desk list = open();
    const std::string title = list.title();
    EXPECT_EQ(list.key(Key::insert).key(Key::remove).title(), title);
    // Only orders lose Void in a restricted period; a movement keeps it.
    EXPECT_EQ(list.isEnabled("Void"), !kind.isOrder);
}

TEST_P(EveryList, VoidAsksAndThenLeavesNothingToDoWithTheDocument)
{
    Desk list = open();
    EXPECT_EQ(list.press("Void").message().text,
              "Are you sure you want to void this record ?|Voided records can not be restored.");
    // The question was read but not confirmed, so the document must still be unmarked.
    EXPECT_EQ(list.selected("V"), "");

    list.press("Void").confirm();
    EXPECT_EQ(list.selected("No"), kind.unapproved);
    EXPECT_EQ(list.selected("V"), "Void");
    for (const char* button : {"Preview", "Approve", "Print", "Void", kind.changeNo})
        EXPECT_FALSE(list.isEnabled(button)) << button;
}

TEST_P(EveryList, ADocumentApprovedWhileTheQuestionIsUpIsNotVoided)
{
    Desk list = open().press("Void");
    // The second list approves the document while the first still shows its question, so the
    // confirmation acts on an outdated row.
    open().press("Approve");
    list.confirm();
    EXPECT_EQ(list.message().caption, "File Error");
    // Joining both columns checks them at once: the result is "Approved" only if V is empty.
    EXPECT_EQ(list.selected("V") + list.selected("A"), "Approved");
}

TEST_P(EveryList, DeleteRemovesTheDocumentOnlyWhenConfirmed)
{
    Desk list = open();
    list.key(Key::remove).message();
    EXPECT_EQ(list.selected("No"), kind.unapproved);
    list.key(Key::remove).confirm();
    EXPECT_THAT(list.column("No"), Not(Contains(kind.unapproved)));
}

class MovementLists : public WindowTest {};

TEST_F(MovementLists, AMaterialListLocksAsSoonAsItsPeriodClosesAndAToolListOnlyWhenItOpens)
{
    for (const DemoMovements& kind : {materialTransfers, materialReturns, toolTransfers, toolReturns}) {
        SCOPED_TRACE(kind.name);
        Desk list = listAt(clerk, kind, kind.unapproved);
        execute("update DBA.QZPeriod set PeriodStatus = 1 where PeriodID = 3");
        const bool movesTools = kind.store == "TOOLCRIB";
        const std::string title = list.title();
        // The list was opened before the period closed. A tool list still opens the insert form,
        // which has to be cancelled; a material list stays where it is.
        EXPECT_EQ(list.key(Key::insert).title() != title, movesTools);
        if (movesTools)
            list.press("Cancel");
        execute("update DBA.QZPeriod set PeriodStatus = 0 where PeriodID = 3");
    }
}

// Whichever rule of the server refuses a Delete or a Void, the list shows its text as a file error: the stock rule
// too, of which the line forms warn.
TEST_F(MovementLists, AToolReturnWhoseUnitHasBeenIssuedAgainIsNeitherDeletedNorVoided)
{
    // Issues tool 002 of DIE once more on the transfer. Taking back its return would now leave the
    // tool crib one unit short.
    execute("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, String1, QT, Qty, UnitID, OrderLineNo) "
            "select SiteID, Sys, 3, 'DIE', '002', 1, 1, 'EA', 10 from DBA.INTransHdr where TrNo = 'TTP-03-0002'");
    Desk list = listAt(clerk, toolReturns, "TRP-03-0002");
    const auto refusal = [&list] {
        const Message box = list.message();
        return box.caption + ": " + box.text;
    };
    const std::string shortage = "File Error: Not enough stock of DIE, tool no 002 at TOOLCRIB: 1 EA short.";
    list.key(Key::remove).confirm();
    EXPECT_EQ(refusal(), shortage);
    list.selectRow("No", "TRP-03-0002").press("Void").confirm();
    EXPECT_EQ(refusal(), shortage);
    EXPECT_EQ(list.selectRow("No", "TRP-03-0002").selected("V"), "");
}

class MaterialMovementList : public WindowTest {
protected:
    Desk openAt(const std::string& number) { return clerk.open(tTransferMaterialtoProd).selectRow("No", number); }
};

TEST_F(MaterialMovementList, OfTwoClerksWhoPostTheSameTransferOneIsRefused)
{
    EXPECT_FALSE(openAt("MTP-03-0002").isEnabled("Post")) << "not approved";
    Desk first = openAt("MTP-03-0001");
    Desk second = openAt("MTP-03-0001");
    EXPECT_EQ(first.press("Post").selected("P"), "Posted");
    // The second list still shows the transfer as not posted, so its button can be pressed and the
    // refusal comes as a file error.
    EXPECT_EQ(second.press("Post").message().caption, "File Error");

    // After the refusal the same list can unpost, so it has caught up with the posting.
    EXPECT_EQ(second.press("Unpost").selected("P"), "");
    EXPECT_TRUE(first.press("Unpost").isEditable("Post")) << "there was nothing left to unpost";
}

TEST_F(MaterialMovementList, ATransferOfMoreThanTheStockIsNotPosted)
{
    Desk list = openAt("MTP-03-0005");
    EXPECT_EQ(list.press("Post").message().text,
              "There are some details that have minus quantity.|It must be recalculate first.");
    EXPECT_EQ(list.selected("P"), "");
}

TEST_F(MaterialMovementList, ARestrictedPeriodStopsUnpostingButNotPosting)
{
    execute("update DBA.QZPeriod set PeriodStatus = 1 where PeriodID = 3");
    EXPECT_FALSE(openAt("MTP-03-0001").press("Post").isEnabled("Unpost"));
}

TEST_F(MaterialMovementList, BothSidesAreVoidedOrNeither)
{
    // Under another name the procedure is not found and voiding fails at that call. The empty V
    // below shows that nothing of it was kept.
    execute("alter procedure DBA.MF_INVoid rename to Elsewhere");
    Desk list = openAt("MTP-03-0002");
    list.press("Void").confirm();
    EXPECT_EQ(list.message().caption, "File Error");
    EXPECT_EQ(list.selected("V"), "");
}

TEST_F(MaterialMovementList, CostsAndPostingHaveRightsOfTheirOwn)
{
    execute("call DBA.RevokeRights('clerk', 'TTransferMaterialtoProd', 'TotalCost|Post/Unpost|Print3')");
    Desk list = openAt("MTP-03-0001");
    // Without the right to total costs the cost columns are gone, which makes this quantity the
    // last header.
    EXPECT_EQ(list.headers().back(), "Qty Control Total");
    EXPECT_FALSE(list.isShown("Sort By"));
    EXPECT_FALSE(list.isShown("Print3 (Production copy)"));
    EXPECT_TRUE(list.isShown("Print4 (Accounts copy)"));
    EXPECT_EQ(list.alt('p').selected("P"), "");
}

} // namespace
} // namespace qarvo
