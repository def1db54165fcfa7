#include "platform/classes/ini_class.h"
#include "platform/classes/objects_in_use.h"
#include "platform/classes/picker.h"
#include "platform/data/conditions.h"
#include "support/window_test.h"

namespace qarvo {
namespace {

using testing::ElementsAre;

struct Crate : Record {
    Crate() : Record("Crate", "C") {}

    IntField No{this, "No", Role::key};
    TextField Label{this, "Label", 20};
    DateField Packed{this, "Packed"};
};

struct ShelvedCrate : Crate {
    IntField Shelf{this, "Shelf"};
};

struct Shelf : Record {
    Shelf() : Record("Shelf", "SH") {}

    IntField No{this, "No", Role::key};
    TextField Mark{this, "Mark", 10};
    IntField Room{this, "Room"};
};

struct Room : Record {
    Room() : Record("Room", "RM") {}

    IntField No{this, "No", Role::key};
    TextField Name{this, "Name", 10};
};

/// 700 crates: more than a list ever holds, with many equal dates and a third without any.
class ListBrowsing : public WindowTest {
protected:
    ListBrowsing()
    {
        execute("create table DBA.Crate as select n as No, 'CR-' || lpad(n::text, 3, '0') as Label, "
                "case when n % 3 > 0 then date '2030-01-01' + n % 7 end as Packed from generate_series(1, 700) n;"
                "grant select on DBA.Crate to public");
    }

    Desk open()
    {
        return clerk.open([] {
            auto& crate = buffer<Crate>();
            run({.procedure = "Crates",
                 .title = "Crates",
                 .list = {.from = crate,
                          .columns = {{"No", crate.No}, {"Label", crate.Label}, {"Packed", crate.Packed}}},
                 .sortChoices = {{"Date", crate.Packed}},
                 .savesFormat = true});
        });
    }

    /// The first column of what a query finds.
    std::vector<std::string> found(const std::string& query)
    {
        const Rows read = rows(query);
        std::vector<std::string> values;
        values.reserve(read.count());
        for (int row = 0; row < read.count(); ++row)
            values.emplace_back(read.text(row, 0));
        return values;
    }

    std::vector<std::string> numbersBy(const std::string& order)
    {
        return found("select No from DBA.Crate order by " + order);
    }

    static std::vector<std::string> walk(Desk& list, Key key)
    {
        std::vector<std::string> seen{list.selected("No")};
        while (list.key(key).selected("No") != seen.back()) {
            seen.push_back(list.selected("No"));
            EXPECT_LE(list.column("No").size(), 300U);
        }
        return seen;
    }
};

TEST_F(ListBrowsing, EveryRowIsMetOnceInEitherDirectionAmongEqualAndEmptySortValues)
{
    Desk list = open();
    list.clickHeader("Packed");
    EXPECT_EQ(walk(list, Key::down), numbersBy("Packed, No"));
    EXPECT_EQ(walk(list, Key::up), numbersBy("Packed desc, No desc"));

    list.choose("Sort By", "Date").press("Sort").clickInto("Rows");
    EXPECT_EQ(walk(list, Key::down), numbersBy("Packed desc, No desc"));
}

TEST_F(ListBrowsing, AReloadKeepsTheRowOrElseItsPlace)
{
    Desk list = open();
    EXPECT_EQ(list.key(Key::end).key(Key::pageUp, 10).selected("No"), "690");
    execute("delete from DBA.Crate where No between 680 and 689");
    EXPECT_EQ(list.key(Key::refresh).selected("No"), "690");
    execute("delete from DBA.Crate where No = 690");
    EXPECT_EQ(list.key(Key::refresh).selected("No"), "691");
    EXPECT_EQ(list.key(Key::up).selected("No"), "679");
    EXPECT_EQ(list.key(Key::home).selected("No"), "1");
}

TEST_F(ListBrowsing, AReloadFollowsARowThatNowSortsElsewhere)
{
    Desk list = open();
    list.clickHeader("Label").selectRow("No", "5");
    for (const char* label : {"CR-400x", "CR-650x", "CR-002x"}) {
        execute("update DBA.Crate set Label = $1 where No = 5", {label});
        EXPECT_EQ(list.key(Key::refresh).selected("Label"), label);
    }
}

TEST_F(ListBrowsing, BlanksThatEndAStoredTextDoNotRepeatItsRow)
{
    execute("delete from DBA.Crate where No > 70; update DBA.Crate set Label = Label || '  '");
    Desk list = open();
    list.clickHeader("Label").key(Key::pageDown, 60);
    EXPECT_EQ(list.column("No"), numbersBy("Label"));
}

TEST_F(ListBrowsing, TheLocatorSearchesTheSortColumnOrElseTheText)
{
    Desk list = open();
    EXPECT_THAT(list.type("Search", "612").column("No"), ElementsAre("612"));
    EXPECT_EQ(list.focus(), "Rows");
    EXPECT_EQ(list.type("Search", "cr-69").column("No").size(), 10U);
    EXPECT_THAT(list.type("Search", "-700").column("No"), ElementsAre("700"));
    EXPECT_THAT(list.type("Search", "%").column("No"), ElementsAre());
    EXPECT_EQ(list.press("Clear Locator").selected("No"), "1");
    EXPECT_EQ(list.clickHeader("Packed").type("Search", "2-1-30").selected("Packed"), "02-01-2030");
}

TEST_F(ListBrowsing, SwappedColumnsAreRememberedWhereTheListAsksForIt)
{
    const std::string file = testing::TempDir() + "qarvo-columns-" + std::to_string(getpid()) + ".ini";
    IniClass settings;
    settings.init(file);
    objectsInUse().activeIni = &settings;
    Desk list = open();
    list.send(
        {.action = Input::Action::moveColumn, .control = list.scene().windows.back()->focus, .index = 2, .target = 0});
    list.key(Key::escape);

    settings.init(file);
    list = open();
    EXPECT_THAT(list.headers(), ElementsAre("Packed", "No", "Label"));
    list.key(Key::escape);
    objectsInUse().activeIni = nullptr;
    std::remove(file.c_str());
}

/// Crates on shelves in rooms, some on no shelf: the list leaves out the cold room's, and is sorted by the shelf.
TEST_F(ListBrowsing, JoinedRecordsFilterSortAndSearchAListAndFillEachRow)
{
    execute("alter table DBA.Crate add Shelf int; update DBA.Crate set Shelf = nullif(No % 13, 0);"
            "create table DBA.Shelf as select n as No, 'S' || (30 - n) as Mark, n % 3 as Room "
            "from generate_series(1, 12) n;"
            "create table DBA.Room as select n as No, (array['Cold', 'Hall', 'Yard'])[n + 1] as Name "
            "from generate_series(0, 2) n;"
            "grant select on DBA.Shelf, DBA.Room to public");
    Desk list = clerk.open([] {
        auto& crate = buffer<ShelvedCrate>();
        auto& shelf = buffer<Shelf>();
        auto& room = buffer<Room>();
        run({.procedure = "ShelvedCrates",
             .title = "Crates on shelves",
             .list = {.from = crate,
                      .joins = {{shelf, matches(shelf.No, crate.Shelf)}, {room, matches(room.No, shelf.Room)}},
                      .where = Sql{"coalesce(RM.Name, '') <> 'Cold'"},
                      .columns = {{"No", crate.No}, {"Shelf", shelf.Mark}, {"Room", room.Name}}}});
    });
    const std::string shelved = "DBA.Crate C left join DBA.Shelf SH on SH.No = C.Shelf left join DBA.Room RM on "
                                "RM.No = SH.Room where coalesce(RM.Name, '') <> 'Cold'";
    const auto column = [&](const std::string& what, const std::string& order, const std::string& also = "true") {
        return found("select " + what + " from " + shelved + " and " + also + " order by " + order);
    };
    ASSERT_EQ(column("C.No", "1").size(), 485U);
    EXPECT_EQ(walk(list, Key::down), column("C.No", "C.No"));
    list.clickHeader("Shelf");
    EXPECT_EQ(walk(list, Key::down), column("C.No", "SH.Mark, C.No"));
    EXPECT_EQ(walk(list, Key::up), column("C.No", "SH.Mark desc, C.No desc"));

    const std::vector<std::string> rooms = list.key(Key::home).column("Room");
    std::vector<std::string> expected = column("coalesce(RM.Name, '')", "SH.Mark, C.No");
    expected.resize(rooms.size());
    EXPECT_EQ(rooms, expected);
    EXPECT_EQ(list.type("Search", "S20").selected("No"), column("C.No", "C.No", "SH.Mark = 'S20'").front());
}

} // namespace
} // namespace qarvo
