/*
 * Sends a query when it differs from the one last sent, and turns its rows into the drop's
 * choices. A reset forgets the last query, so that even an unchanged one is sent again.
 */
#include "platform/classes/lookup_drop.h"

namespace qarvo {

LookupDrop::LookupDrop(WindowManager& manager, Drop& drop, std::function<Sql()> query)
    : drop_(drop), query_(std::move(query))
{
    manager.addItem(*this);
}

void LookupDrop::refresh()
{
    Sql query = query_();
    if (query == loaded_)
        return;
    // Noted before sending, so a query that fails empties the drop and is not repeated after every
    // event.
    loaded_ = std::move(query);
    const Rows rows = sql::rows(loaded_.text, loaded_.parameters).value_or(Rows{});
    std::vector<Drop::Choice> choices;
    choices.reserve(rows.count());
    // With one column, columnCount() - 1 is 0 and the code is also the text; with two, column 1 is
    // the text.
    for (int row = 0; row < rows.count(); ++row)
        choices.push_back({std::string(rows.text(row, 0)), std::string(rows.text(row, rows.columnCount() - 1))});
    drop_.setChoices(std::move(choices));
}

void LookupDrop::reset()
{
    loaded_ = {};
    refresh();
}

} // namespace qarvo
