#pragma once

#include "platform/classes/list_browse.h"

namespace qarvo {

/// A window that lists rows for the user to choose one.
struct Picker {
    std::string procedure;
    std::string title;
    /// Over the thread's buffers, where the caller expects the chosen row.
    ListSource list;
    /// The field in which the caller leaves its present value; the list opens at that row.
    const Field* key = nullptr;
    /// Tells which of several rows with that value it is.
    Sql keyScope = {};
    std::vector<SortChoice> sortChoices = {};
    bool hasLocator = true;
    bool savesFormat = false;
    /// Runs whenever another row is highlighted, with that row in the records.
    std::function<void()> onHighlight = {};
};

/// Leaves the response with the thread: completed, with the chosen row in the records, or cancelled.
/// Without a select request the rows are only shown.
void run(Picker picker);

} // namespace qarvo
