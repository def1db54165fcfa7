#pragma once

#include "platform/classes/window_manager.h"
#include "platform/data/pager.h"

namespace qarvo {

struct ListColumn {
    std::string header;
    std::reference_wrapper<const Field> field;
    std::optional<Picture> picture = {}; ///< the usual one of the field's type, unless given
    int width = 0;                       ///< in characters; the picture's usual width, unless given
    bool shown = true;
    std::function<Cell(const Value&)> draw = {}; ///< in place of the picture
};

/// A column that shows an icon where its field is not 0.
[[nodiscard]] ListColumn iconColumn(std::string header, const Field& field, Icon icon, std::string tip);

/// What a list shows: the rows of `from`, whose key must tell them apart. Conditions name each table by its record's
/// prefix. The selected row is put into the very records named here, and an empty list clears them.
struct ListSource {
    Record& from;
    std::vector<Join> joins = {};
    Sql where = {};
    std::vector<ListColumn> columns = {};
    const Field* sortedBy = nullptr; ///< at first; by key, unless given
    const Field* searchedBy =
        nullptr; ///< where to search for a text while the sort column holds none; the first text column, unless given
};

/// The controls above a list that search and sort it. The sort controls take no room unless they are given choices.
struct SearchBar {
    Entry<std::string> locator{"&Search:", Picture::text(40)};
    Button clear{Icon::clear, "Clear Locator", "Clear Locator"};
    Group sorting;
    Drop sortChoice{"Sort By:"};
    Button sort{Icon::refresh, "Sort", "Click again for reverse sorting,\nwithout changing the sort by."};

    [[nodiscard]] Item layout();
};

struct SortChoice {
    std::string name;
    std::reference_wrapper<const Field> field;
};

/// Shows database rows in a list, a stretch at a time; the server sorts and searches. Whenever the selection moves
/// or the list is loaded, the selected row is put into the records and a newSelection event is posted.
class ListBrowse final : public WindowComponent {
public:
    ListBrowse(WindowManager& manager, List& list);

    /// Before the window opens, which loads the list.
    void setUp(ListSource source);
    /// Replaces the condition; an open list starts again from its first row.
    void setFilter(Sql where);
    /// A condition that is asked for at opening and after every event: for rows that belong to a form's record.
    void followFilter(std::function<Sql()> where) { followed_ = std::move(where); }
    void showColumn(const Field& field, bool shown);
    void setHeader(const Field& field, std::string header);
    /// The list opens at the first row that meets the condition, if there is one.
    void startAt(Sql condition) { startAt_ = std::move(condition); }
    /// Keeps the order of the columns in the settings file.
    void saveBrowseFormat();

    /// The buttons, and with them Insert, Enter, Delete, the double click and the toolbar, call `form` with their
    /// request and the selected row in the records; then the list is reloaded. A button that is disabled, or hidden for
    /// want of a right, stops its keys too. In a view-only window rows are only opened, with a view request.
    void initUpdate(Button& insert, Button& change, Button& remove, std::function<void()> form);
    /// Enter and a double click press the button, if there is a row.
    void initActivate(Button& button) { activate_ = &button; }
    void initSearch(SearchBar& bar, std::vector<SortChoice> sortChoices = {});

    /// The rows are lines of this document. A line's form does not open once the document has gone, and if it has gone
    /// by the time the form returns, this window closes too. Either way the user is told once.
    void ownedBy(const Record& document) { document_ = &document; }
    /// May refuse a request before the form is called.
    std::function<Outcome(Request)> beforeUpdate;
    /// Runs when the form has answered and the list has been reloaded.
    std::function<void(Request, Response)> afterUpdate;

    /// Reads the rows again, and keeps the selected row or, if that has gone, its place.
    void reload();
    /// Sorts as a click on the field's header does: by that field, or the other way round if it is so sorted already.
    void forceHeaderClick(const Field& field);
    /// Puts the selected row back into the records, after other code has used them.
    void restoreRecords() const { pager_->load(selectedRow()); }
    [[nodiscard]] bool hasRows() const { return !rows_.empty(); }

    // For the window manager.
    [[nodiscard]] List& list() const { return list_; }
    [[nodiscard]] ToolbarView tools() const;
    void takeInput(const Input& input);

private:
    using Row = Pager::Row;
    using Direction = Pager::Direction;

    void open() override;
    void afterEvents() override;
    void reset() override { reload(); }

    void loadEnd(Direction direction, std::size_t count);
    void loadAround(const Row& row);
    void extend(Direction direction);
    void reloadAt(const Sql& condition);
    void selectAgain(const Row& earlier);
    void restart();
    void select(int index);
    void moveBy(int distance);
    void publish();
    void drawRows();
    [[nodiscard]] const Row* selectedRow() const;

    void takeKey(Key key, int rowsInSight);
    void pressIfAllowed(Button* button);
    void callUpdate(Request request);
    [[nodiscard]] bool hasLostDocument(const sql::Watch& sinceForm);
    void search();
    [[nodiscard]] std::vector<Sql> searchesFor(const std::string& text);
    void moveColumn(int from, int to);

    WindowManager& manager_;
    List& list_;
    std::optional<Pager> pager_;
    Sql where_;
    std::function<Sql()> followed_;
    Sql startAt_;
    std::vector<ListColumn> columns_;
    const Field* searchedBy_ = nullptr;
    std::vector<Row> rows_;
    ListView view_;
    bool isOpen_ = false;
    bool savesFormat_ = false;

    Button* insert_ = nullptr;
    Button* change_ = nullptr;
    Button* remove_ = nullptr;
    Button* activate_ = nullptr;
    SearchBar* searchBar_ = nullptr;
    std::function<void()> form_;
    const Record* document_ = nullptr;
};

} // namespace qarvo
