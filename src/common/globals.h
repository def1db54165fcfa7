#pragma once

#include "platform/classes/session.h"

namespace qarvo {

/// What the movement forms and the line forms leave for their pickers and lists, and those for them.
/// Each thread has its own, and a started thread gets a copy.
struct ModuleGlobals {
    enum class ListMode { none = 0, issues = 1, returns = 2 };

    std::string orderNo;   ///< the open movement's production order
    int trfFromOperNo = 0; ///< its range of operations
    int trfToOperNo = 0;
    int pkSys = 0;      ///< the selected line's planned material or tool
    int sys2 = 0;       ///< the selected line's operation
    std::string toolID; ///< the selected line's unit, on a tool transfer
    std::string toolNo;
    ListMode check = ListMode::none;
    std::string selectedToolID; ///< the tool of the refurbishing line that is being entered
    int pickedPlanKey = 0;      ///< the row last highlighted in the order lines' picker of planned items
};

[[nodiscard]] inline ModuleGlobals& globals()
{
    return globalsOf<ModuleGlobals>();
}

} // namespace qarvo
