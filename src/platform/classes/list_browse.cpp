/*
 * Drives a list that holds only a stretch of its rows and reads more as the user moves. The pager
 * reads rows into rows_, drawRows turns them into cells, and publish hands the view to the list
 * control; select also restores the records and posts the event. setUp must come before open, and
 * until open nothing is loaded or published. where_ is the list's own condition, while the pager's
 * filter may also carry a search, which restart removes. Input arrives through takeInput, and the
 * forms for insert, change and delete run through callUpdate, which reloads afterwards.
 */
#include "platform/classes/list_browse.h"

#include "platform/classes/ini_class.h"
#include "platform/classes/objects_in_use.h"
#include "platform/classes/session.h"
#include "platform/classes/update_form.h"
#include "platform/data/conditions.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <numeric>

namespace qarvo {
namespace {

constexpr std::size_t pageRows = 60;
// At most 300 rows are kept, five pages of 60.
constexpr std::size_t mostRows = 5 * pageRows;

// A column's own picture wins; otherwise text is as wide as its field and other types use their
// usual picture.
Picture pictureOf(const ListColumn& column)
{
    const Field& field = column.field;
    return column.picture.value_or(field.type() == ValueType::text ? Picture::text(field.width())
                                                                   : Picture::of(field.type()));
}

Cell draw(const ListColumn& column, const Value& value)
{
    if (column.draw)
        return column.draw(value);
    std::string text = pictureOf(column).format(value);
    // A line break would not fit a row of one line, so it becomes a space.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return {std::move(text)};
}

/// Cuts off the row that was read only to learn whether there are more.
bool trimToCount(std::vector<Pager::Row>& rows, std::size_t count)
{
    // With a count of 60 and 61 rows read, the last is dropped and the answer is true; with 60 or
    // fewer nothing is cut.
    const bool more = rows.size() > count;
    rows.resize(std::min(rows.size(), count));
    return more;
}

Sql beginsWith(const Field& field, const std::string& text)
{
    // The highest code point closes the range: for "AB" it runs from "AB" up to "AB" followed by
    // that character.
    constexpr std::string_view lastCharacter = "\U0010FFFF";
    const std::string name = field.qualifiedName();
    return {name + " >= $1 and " + name + " < $2", {text, text + std::string(lastCharacter)}};
}

// A button that was never set counts as not allowed, so keys and tools need no test for null.
bool isAllowed(const Button* button)
{
    return button && button->isEnabled() && !button->isHiddenFor(Reason::rights);
}

} // namespace

ListColumn iconColumn(std::string header, const Field& field, Icon icon, std::string tip)
{
    return {.header = std::move(header),
            .field = field,
            .width = 2,
            .draw = [icon, tip = std::move(tip)](const Value& value) {
                return value.isEmpty() ? Cell{} : Cell{.icon = icon, .tip = tip};
            }};
}

Item SearchBar::layout()
{
    locator.setTip("Enter search data and press tab...");
    locator.setWidth(20);
    clear.setSkipped();
    return Row{locator, clear, stretch, sorting(Row{sortChoice, sort})};
}

ListBrowse::ListBrowse(WindowManager& manager, List& list) : manager_(manager), list_(list)
{
    manager.addItem(*this);
    manager.addList(*this);
}

void ListBrowse::setUp(ListSource source)
{
    pager_.emplace(source.from, std::move(source.joins));
    pager_->sortedBy = source.sortedBy;
    // Both start out equal; a search later narrows the pager's filter alone.
    pager_->filter = where_ = std::move(source.where);
    columns_ = std::move(source.columns);
    searchedBy_ = source.searchedBy;
    // Unless the source names a field, the first shown text column becomes the one searched when
    // the sort column does not suit the text.
    for (const ListColumn& column : columns_)
        if (!searchedBy_ && column.shown && column.field.get().type() == ValueType::text)
            searchedBy_ = &column.field.get();
    view_.columnOrder.resize(columns_.size());
    std::iota(view_.columnOrder.begin(), view_.columnOrder.end(), 0);
}

void ListBrowse::setFilter(Sql where)
{
    where_ = std::move(where);
    restart();
}

void ListBrowse::showColumn(const Field& field, bool shown)
{
    // Columns are found by the address of their field, so the caller must pass the same Field
    // object, not an equal one.
    for (ListColumn& column : columns_)
        if (&column.field.get() == &field)
            column.shown = shown;
    publish();
}

void ListBrowse::setHeader(const Field& field, std::string header)
{
    const auto column =
        std::find_if(columns_.begin(), columns_.end(), [&](const ListColumn& c) { return &c.field.get() == &field; });
    if (column != columns_.end())
        column->header = std::move(header);
    publish();
}

void ListBrowse::open()
{
    if (!pager_)
        return;
    // A followed condition is asked for anew here, so the first load already uses its present
    // value.
    if (followed_)
        pager_->filter = where_ = followed_();
    isOpen_ = true;
    // The change button is left alone, as in a view-only window it opens the form for viewing.
    for (Button* button : {insert_, remove_})
        if (button)
            button->enable(!manager_.isViewOnly(), Reason::view);
    if (searchBar_) {
        searchBar_->locator.setReadOnly(false, Reason::view);
        searchBar_->sortChoice.setReadOnly(false, Reason::view);
    }
    if (startAt_.text.empty())
        reload();
    else
        reloadAt(startAt_);
}

// Loading

void ListBrowse::loadEnd(Direction direction, std::size_t count)
{
    // One row more than wanted is asked for, to learn whether the list goes on. A failed read is
    // treated as no rows.
    auto rows = pager_->read(direction, nullptr, count + 1).value_or(std::vector<Row>{});
    const bool more = trimToCount(rows, count);
    const bool fromStart = direction == Direction::forward;
    // A backward read brings the last row first, so it is turned into list order.
    if (!fromStart)
        std::reverse(rows.begin(), rows.end());
    rows_ = std::move(rows);
    view_.moreAfter = fromStart && more;
    view_.moreBefore = !fromStart && more;
    // The true number of the last page is unknown. Adding 600 puts it beyond all rows loaded
    // before, which are 300 at most.
    view_.firstRowNumber = fromStart ? 0 : view_.firstRowNumber + 2 * static_cast<long long>(mostRows);
    drawRows();
}

void ListBrowse::loadAround(const Row& row)
{
    auto before = pager_->read(Direction::backward, &row, pageRows + 1);
    // The row itself is included in the forward read only, so it appears once and its index is the
    // number of rows before it.
    auto after = before ? pager_->read(Direction::forward, &row, pageRows + 1, true) : std::nullopt;
    // If either read fails, the rows already loaded stay and the selection is renewed.
    if (!after)
        return select(view_.selected);
    view_.moreBefore = trimToCount(*before, pageRows);
    view_.moreAfter = trimToCount(*after, pageRows);
    const int place = static_cast<int>(before->size());
    // Keeps the number of the selected row: with first number 0, row 70 selected and 60 rows
    // before it, the stretch now starts at 10 and the row is still 70.
    view_.firstRowNumber += view_.selected - place;
    rows_.assign(before->rbegin(), before->rend());
    rows_.insert(rows_.end(), after->begin(), after->end());
    drawRows();
    select(place);
}

/// Reads a page beyond one end of the loaded rows, and lets go of as many at the other.
void ListBrowse::extend(Direction direction)
{
    const bool forward = direction == Direction::forward;
    // A reference to the flag of the end being extended, so that the trim below updates the view
    // itself.
    bool& more = forward ? view_.moreAfter : view_.moreBefore;
    auto page = more ? pager_->read(direction, forward ? &rows_.back() : &rows_.front(), pageRows + 1) : std::nullopt;
    if (!page)
        return;
    more = trimToCount(*page, pageRows);
    // With 280 rows and a page of 60, 40 must go. Taking the maximum first keeps the unsigned
    // difference from going below zero when there is still room.
    const auto surplus = static_cast<int>(std::max(rows_.size() + page->size(), mostRows) - mostRows);
    if (forward) {
        rows_.erase(rows_.begin(), rows_.begin() + surplus);
        rows_.insert(rows_.end(), page->begin(), page->end());
    } else {
        rows_.erase(rows_.end() - surplus, rows_.end());
        // The page was read backward, so it is inserted in reverse.
        rows_.insert(rows_.begin(), page->rbegin(), page->rend());
    }
    (forward ? view_.moreBefore : view_.moreAfter) |= surplus > 0;
    // Indexes fall by the rows cut off in front, or rise by the rows put there. The first number
    // moves the opposite way, so each row keeps its number.
    const int shift = forward ? surplus : -static_cast<int>(page->size());
    view_.firstRowNumber += shift;
    view_.selected -= shift;
    drawRows();
    // A selected row that is still loaded needs no new event. One that was cut off is replaced by
    // the nearest loaded row, through select.
    if (selectedRow())
        publish();
    else
        select(view_.selected);
}

void ListBrowse::afterEvents()
{
    // Only a changed condition restarts the list; otherwise every round of events would drop the
    // search and the selection.
    if (Sql where = followed_ ? followed_() : where_; where != where_)
        setFilter(std::move(where));
}

void ListBrowse::reload()
{
    if (!isOpen_)
        return;
    // Copied, because loading replaces the rows that selectedRow points into.
    const std::optional<Row> selected = selectedRow() ? std::optional(*selectedRow()) : std::nullopt;
    // A row among the first 60 of the list is reached by reading from the start, which also brings
    // in rows added before it. One further down needs its surroundings.
    if (selected && (view_.moreBefore || view_.selected >= static_cast<int>(pageRows)))
        loadAround(*selected);
    else
        loadEnd(Direction::forward, pageRows);
    if (selected)
        selectAgain(*selected);
    else
        select(view_.selected);
}

/// A new sort value, or new rows before it, may have taken the row out of the stretch that is loaded.
void ListBrowse::selectAgain(const Row& earlier)
{
    const auto same =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return pager_->isSameRow(row, earlier); });
    if (same != rows_.end())
        return select(static_cast<int>(same - rows_.begin()));
    const bool allAreLoaded = !view_.moreBefore && !view_.moreAfter;
    // The database is asked only if some rows are not loaded. If the row is not found, the old
    // index is kept, so after a deletion the next row is selected, or the last one.
    if (const std::optional<Row> moved = allAreLoaded ? std::nullopt : pager_->find(pager_->hasKeyOf(earlier)))
        return loadAround(*moved);
    select(view_.selected);
}

void ListBrowse::reloadAt(const Sql& condition)
{
    if (const std::optional<Row> row = pager_->find(condition))
        loadAround(*row);
    else
        reload();
}

/// From the first row, with no search.
void ListBrowse::restart()
{
    if (searchBar_)
        searchBar_->locator.clear();
    pager_->filter = where_;
    // Without a selection reload begins at the first row, and select then turns -1 into 0.
    view_.selected = -1;
    reload();
}

void ListBrowse::select(int index)
{
    // With 3 rows, index 7 becomes 2 and -5 becomes 0. An empty list gives -1, which std::clamp
    // could not do, as its upper bound would lie below the lower.
    view_.selected = std::min(std::max(index, 0), static_cast<int>(rows_.size()) - 1);
    restoreRecords();
    publish();
    // Posted last, once the records are restored and the view is published.
    manager_.post({EventType::newSelection, &list_});
}

void ListBrowse::moveBy(int distance)
{
    // extend reads one page at a time, so a longer move could leave the loaded rows.
    distance = std::clamp(distance, -static_cast<int>(pageRows), static_cast<int>(pageRows));
    if (const int target = view_.selected + distance; target < 0 || target >= std::ssize(rows_))
        extend(distance > 0 ? Direction::forward : Direction::backward);
    // The index is read again because extend may have shifted it: at 299 of 300 rows, a full page
    // read below moves it to 239, and one step down selects 240.
    select(view_.selected + distance);
}

const Pager::Row* ListBrowse::selectedRow() const
{
    return view_.selected >= 0 && view_.selected < std::ssize(rows_) ? &rows_[static_cast<std::size_t>(view_.selected)]
                                                                     : nullptr;
}

void ListBrowse::drawRows()
{
    // A new set is built instead of changing the old one, which a view handed out earlier may
    // still share.
    auto cells = std::make_shared<Cells>();
    cells->reserve(rows_.size());
    for (const Row& row : rows_) {
        // Hidden columns get a cell too, so that cells and columns share their indexes.
        std::vector<Cell>& drawn = cells->emplace_back();
        drawn.reserve(columns_.size());
        for (const ListColumn& column : columns_)
            drawn.push_back(draw(column, pager_->valueOf(row, column.field)));
    }
    view_.rows = std::move(cells);
}

void ListBrowse::publish()
{
    // Columns can thus be changed before the list is open; open publishes them.
    if (!isOpen_)
        return;
    view_.columns.clear();
    // Stays -1 if the list is sorted by a field that is not among its columns.
    view_.sortColumn = -1;
    for (const ListColumn& column : columns_) {
        if (&column.field.get() == pager_->sortedBy)
            view_.sortColumn = static_cast<int>(view_.columns.size());
        const Picture picture = pictureOf(column);
        view_.columns.push_back({column.header, column.width > 0 ? column.width : picture.usualWidth(),
                                 picture.isNumber() && !column.draw, column.shown});
    }
    view_.descending = pager_->descending;
    view_.locator = searchBar_ ? searchBar_->locator.id() : noControl;
    list_.setContents(view_);
}

// Keys and clicks

void ListBrowse::takeInput(const Input& input)
{
    using Action = Input::Action;
    if (!isOpen_)
        return;
    switch (input.action) {
    // At least one row counts as in sight, so paging always asks for a move.
    case Action::key: return takeKey(input.key, std::max(input.index, 1));
    case Action::selectRow: return select(input.index);
    // The row is selected first, so that the button pressed by Enter acts on it.
    case Action::activateRow: select(input.index); return takeKey(Key::enter, 0);
    case Action::moreRows: return extend(input.index > 0 ? Direction::forward : Direction::backward);
    case Action::moveColumn: return moveColumn(input.index, input.target);
    case Action::clickHeader:
        if (input.index >= 0 && input.index < std::ssize(columns_))
            forceHeaderClick(columns_[static_cast<std::size_t>(input.index)].field);
        return;
    default: return;
    }
}

void ListBrowse::takeKey(Key key, int rowsInSight)
{
    switch (key) {
    case Key::insert: return pressIfAllowed(insert_);
    case Key::change: return pressIfAllowed(change_);
    case Key::remove: return pressIfAllowed(remove_);
    // Enter falls back on the change button where no button was set to activate a row; Space does
    // not.
    case Key::enter: return pressIfAllowed(activate_ ? activate_ : change_);
    case Key::space: return pressIfAllowed(activate_);
    case Key::up: return moveBy(-1);
    case Key::down: return moveBy(1);
    case Key::pageUp: return moveBy(-rowsInSight);
    case Key::pageDown: return moveBy(rowsInSight);
    case Key::home:
        // Reads only if the first row is not loaded already; the end key works likewise.
        if (view_.moreBefore)
            loadEnd(Direction::forward, pageRows);
        return select(0);
    case Key::end:
        if (view_.moreAfter)
            loadEnd(Direction::backward, pageRows);
        // One past the last index, which select brings back to the last row.
        return select(static_cast<int>(rows_.size()));
    default: return;
    }
}

void ListBrowse::pressIfAllowed(Button* button)
{
    // Insert is the only button that may be pressed while the list is empty.
    if (isAllowed(button) && (button == insert_ || hasRows()))
        manager_.press(*button);
}

ToolbarView ListBrowse::tools() const
{
    return {.browse = hasRows(),
            .insert = isAllowed(insert_),
            .change = isAllowed(change_) && hasRows(),
            .remove = isAllowed(remove_) && hasRows()};
}

// Insert, change and delete

void ListBrowse::initUpdate(Button& insert, Button& change, Button& remove, std::function<void()> form)
{
    insert_ = &insert;
    change_ = &change;
    remove_ = &remove;
    form_ = std::move(form);
    manager_.onAccepted(insert, [this] { callUpdate(Request::insert); });
    manager_.onAccepted(change, [this] { callUpdate(manager_.isViewOnly() ? Request::view : Request::change); });
    manager_.onAccepted(remove, [this] { callUpdate(Request::remove); });
}

void ListBrowse::callUpdate(Request request)
{
    if (request != Request::insert && !hasRows())
        return;
    restoreRecords();
    // Told here, the user is not told again by the line's form and then once more when it closes.
    if ((document_ && !documentStillExists(*document_, manager_)) ||
        (beforeUpdate && beforeUpdate(request) == Outcome::stop))
        return;
    // Begins just before the form, so that hasLostDocument can tell whether a statement failed
    // while it was open.
    const sql::Watch sinceForm;
    const Response response = call(request, form_);
    if (request == Request::insert && response == Response::completed) {
        // The new row is shown even if the search in force would not find it.
        pager_->filter = where_;
        if (searchBar_)
            searchBar_->locator.clear();
        // The key is that of the record the form has just added, so the new row ends up selected
        // wherever the sort places it.
        reloadAt(pager_->hasCurrentKey());
    } else {
        reload();
    }
    manager_.focus(list_);
    // When the document has gone the window is closing, so afterUpdate is not called.
    if (document_ && hasLostDocument(sinceForm))
        return;
    if (afterUpdate)
        afterUpdate(request, response);
}

bool ListBrowse::hasLostDocument(const sql::Watch& sinceForm)
{
    // Anything but a clear yes, such as a question that got no answer, leaves the window open.
    if (!document_->documentIsGone().isYes())
        return false;
    // A line's form that failed because the document had gone has said so.
    if (!sinceForm.failed())
        static_cast<void>(stillExists(Found(false)));
    manager_.close(Response::cancelled);
    return true;
}

// Sorting and searching

void ListBrowse::initSearch(SearchBar& bar, std::vector<SortChoice> sortChoices)
{
    searchBar_ = &bar;
    manager_.onAccepted(bar.locator, [this] { search(); });
    manager_.onAccepted(bar.clear, [this] { restart(); });

    std::vector<Drop::Choice> names;
    names.reserve(sortChoices.size());
    for (const SortChoice& choice : sortChoices)
        names.push_back({choice.name, choice.name});
    // Must come before the names are moved away below. Without choices the sort controls are
    // hidden.
    bar.sorting.show(!names.empty(), Reason::setUp);
    bar.sortChoice.setChoices(std::move(names));
    // The handler keeps the choices itself, in the order of the names, so the index in the drop
    // list fits both.
    manager_.onAccepted(bar.sort, [this, choices = std::move(sortChoices)] {
        if (const int chosen = searchBar_->sortChoice.currentIndex(); chosen >= 0)
            forceHeaderClick(choices[static_cast<std::size_t>(chosen)].field);
        else
            reload();
    });
}

void ListBrowse::forceHeaderClick(const Field& field)
{
    // Must be worked out before sortedBy changes. The first click on a column sorts upward, the
    // second downward, the third upward again; another column starts upward.
    pager_->descending = pager_->sortedBy == &field && !pager_->descending;
    pager_->sortedBy = &field;
    restart();
}

/// The conditions to try in turn. A text is first sought as a beginning, which an index finds at once.
std::vector<Sql> ListBrowse::searchesFor(const std::string& text)
{
    const Field* field = pager_->sortedBy ? pager_->sortedBy : &columns_.front().field.get();
    // A sort column that is not text is searched for the exact value. Text that cannot be parsed
    // as its type goes to the searched text field instead, or finds nothing if there is none.
    if (field->type() != ValueType::text) {
        if (const auto value = Picture::of(field->type()).parse(text))
            return {is(*field, *value)};
        if (!searchedBy_)
            return {{"false"}};
        field = searchedBy_;
    }
    // The list is then sorted by the field searched, so the matches stand in its order.
    pager_->sortedBy = field;
    // For "ab1" the searches are a beginning "ab1", a beginning "AB1", and last "ab1" anywhere in
    // any case. Text already in capitals skips the second.
    std::vector<Sql> searches{beginsWith(*field, text)};
    if (upperCase(text) != text)
        searches.push_back(beginsWith(*field, upperCase(text)));
    searches.push_back({"strpos(upper(" + field->qualifiedName() + "), upper($1)) > 0", {text}});
    return searches;
}

void ListBrowse::search()
{
    manager_.focus(list_);
    const std::string text(trimmed(searchBar_->locator.value()));
    if (text.empty())
        return restart();
    const sql::Watch watch;
    for (const Sql& condition : searchesFor(text)) {
        // Each try starts from the list's own condition, so searches replace one another and do
        // not add up.
        pager_->filter = where_ && condition;
        loadEnd(Direction::forward, pageRows);
        // A failure ends the tries as well, since the next condition would probably fail too and
        // be reported again.
        if (hasRows() || watch.failed())
            break;
    }
    select(0);
}

// The order of the columns

void ListBrowse::saveBrowseFormat()
{
    savesFormat_ = true;
    const IniClass* settings = objectsInUse().activeIni;
    std::vector<int> order;
    for (const std::string& column : split(settings ? settings->section(manager_.procedure())["ColumnOrder"] : "", ','))
        order.push_back(Value(column).asInt());
    // The stored order counts only if it names each column exactly once: with three columns
    // "2,0,1" is taken, but "2,0" or "0,0,1" leaves the order as it is.
    if (std::is_permutation(order.begin(), order.end(), view_.columnOrder.begin(), view_.columnOrder.end()))
        view_.columnOrder = std::move(order);
}

void ListBrowse::moveColumn(int from, int to)
{
    std::vector<int>& order = view_.columnOrder;
    if (std::min(from, to) < 0 || std::max(from, to) >= std::ssize(order))
        return;
    // The column ends at index `to` of the new order: moving 0 to 2 turns 0,1,2,3 into 1,2,0,3.
    const int moved = order[static_cast<std::size_t>(from)];
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, moved);
    publish();

    // Stored under the window's procedure name, and only if saveBrowseFormat was called and
    // settings are in use; otherwise the move lasts as long as this list.
    if (IniClass* settings = objectsInUse().activeIni; savesFormat_ && settings) {
        std::vector<std::string> columns;
        columns.reserve(order.size());
        for (const int column : order)
            columns.push_back(std::to_string(column));
        settings->update(manager_.procedure(), "ColumnOrder", join(columns, ","));
    }
}

} // namespace qarvo
