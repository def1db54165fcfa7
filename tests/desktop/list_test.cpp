/*
 * Drives a picker over a thousand items by scroll bar, keys and mouse. The fixture inserts the
 * items, opens the picker as a procedure and keeps its table, from which the tests read the rows
 * in sight. A completed choice lands in chosen, which stays empty if the picker is cancelled.
 */
#include "desktop/typist.h"
#include "platform/classes/picker.h"
#include "platform/classes/session.h"
#include "platform/records/items.h"
#include "support/test_database.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace qarvo {
namespace {

/// A picker of 1,000 items, which is more than a list keeps loaded.
class LongList : public DatabaseTest {
protected:
    LongList()
    {
        // Descriptions run against the item numbers: X1000 is "Part 1999" and X1999 is "Part
        // 1000". Sorting by description therefore turns the list around.
        execute("insert into DBA.INItem (ItemID, Description, UnitSetID, Inventory_Unit)"
                " select 'X' || n, 'Part ' || 2999 - n, UnitSetID, Inventory_Unit"
                " from DBA.INItem, generate_series(1000, 1999) n where ItemID = 'BOLT'");
        typist.open([this] { pickItem(); }).wait();
        list = static_cast<QTableView*>(typist.widget("Rows"));
    }

    void pickItem()
    {
        auto& item = buffer<INItem>();
        const Picker picker{.procedure = "Items",
                            .title = "Items",
                            .list = {.from = item,
                                     .where = {item.ItemID.qualifiedName() + " like 'X1%'"},
                                     .columns = {{"Item", item.ItemID}, {"Description", item.Description}},
                                     .sortedBy = &item.ItemID}};
        if (call(Request::select, [&] { run(picker); }) == Response::completed)
            chosen = item.ItemID.value();
    }

    /// Of the first row that is wholly in sight.
    [[nodiscard]] int numberOnTop() const
    {
        // The probe lies on the last pixel of one row's height. With rows of 20 pixels scrolled by
        // 5, the first row ends at 14 and the probe at 19 hits the next one, which is whole. The
        // leading X is cut off, so "X1541" gives 1541.
        return list->indexAt({5, list->rowHeight(0) - 1}).data().toString().mid(1).toInt();
    }
    [[nodiscard]] bool showsSelection() const
    {
        return list->viewport()->rect().contains(list->visualRect(list->currentIndex()).bottomLeft());
    }

    std::string chosen;
    Typist typist{database.as("clerk")};
    QTableView* list = nullptr;
};

TEST_F(LongList, ScrollsToBothEndsWithoutAJumpWhileItsRowsSlide)
{
    for (const auto action : {QScrollBar::SliderPageStepAdd, QScrollBar::SliderPageStepSub}) {
        // Paging stops once a step no longer changes the top row; no item has number 0, so the
        // first step is always taken.
        for (int before = 0; before != numberOnTop();) {
            before = numberOnTop();
            list->verticalScrollBar()->triggerAction(action);
            // The number is read before and after the wait, because rows loaded in the meantime
            // must not shift what is in sight.
            const int scrolledTo = numberOnTop();
            typist.wait();
            ASSERT_EQ(numberOnTop(), scrolledTo);
        }
        const QModelIndex last = list->model()->index(list->model()->rowCount() - 1, 0);
        if (action == QScrollBar::SliderPageStepAdd) {
            EXPECT_EQ(last.data().toString().toStdString(), "X1999");
        }
    }
    EXPECT_EQ(numberOnTop(), 1000);
}

TEST_F(LongList, FollowsTheKeysAndSendsLettersToItsLocator)
{
    // End reaches X1999, a page up and a page down lead back to it, and Up gives X1998.
    typist.type("<End><PgUp><PgDown><Up>");
    EXPECT_EQ(typist.selected("Item"), "X1998");
    EXPECT_TRUE(showsSelection());
    // The locator finds X1540 from the small letters, and Down goes one further.
    typist.type("<Home>x154<Tab><Down><Return>");
    EXPECT_EQ(chosen, "X1541");
}

TEST_F(LongList, SortsByItsHeaderAndChoosesByADoubleClick)
{
    QHeaderView* header = list->horizontalHeader();
    typist.click(header, {header->sectionViewportPosition(1) + 30, 5}).wait();
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(numberOnTop(), 1999);

    // Sorted by description the list begins X1999, X1998, X1997, so the third row is X1997.
    const QPoint thirdRow = list->visualRect(list->model()->index(2, 0)).center();
    QTest::mouseDClick(list->window()->windowHandle(), Qt::LeftButton, {},
                       list->viewport()->mapTo(list->window(), thirdRow));
    typist.wait();
    EXPECT_EQ(chosen, "X1997");
}

} // namespace
} // namespace qarvo
