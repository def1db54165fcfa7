#pragma once

#include "platform/runtime/scene.h"

namespace qarvo {

/// The keys that the procedure handles. The focus is the procedure's, so Tab is among them.
enum class Key {
    none,
    tab,
    backTab,
    enter,
    escape,
    ok,             ///< Ctrl+Enter: the default button, from a note or a list too
    nextTab,        ///< Ctrl+PageDown, Ctrl+Tab
    previousTab,    ///< Ctrl+PageUp, Ctrl+Shift+Tab
    lookup,         ///< F4: the lookup button of the focused entry
    refresh,        ///< F5
    history,        ///< F8: what the focused field held when a record was last saved
    registerAccess, ///< Ctrl+F8: tells the access library the names of the window's rights
    // These go to the focused list, else to the window's main list; the toolbar sends them too.
    insert,
    change,
    remove,
    space,
    up,
    down,
    pageUp,
    pageDown,
    home,
    end,
};

/// One thing that the user did.
struct Input {
    enum class Action {
        key,         ///< `key`; for the page keys, `index` is the number of rows in sight
        accelerator, ///< Alt with the character in `index`
        focus,       ///< clicked into `control`; for a tab, brought it to the front
        press,       ///< a button, or a tick, which then changes
        choose,      ///< the choice `index` of a drop
        selectRow,   ///< the loaded row `index` of a list
        activateRow, ///< a double click on it
        clickHeader, ///< of the column `index`
        moveColumn,  ///< from the place `index` to the place `target`, counted from the left
        moreRows,    ///< scrolled to the end (`index` 1) or the start (-1) of the loaded rows
        activate,    ///< came back to this window from another procedure's
        close,       ///< the close box
        answer,      ///< to a message or printout: `index` is 1 for Yes, OK or printed, else 0
        quit,        ///< the program ends: every window cancels without asking
    };

    Action action = Action::key;
    Key key = Key::none;
    ControlId control = noControl;
    int index = 0;
    int target = 0;
    /// What was typed into the focused entry or memo since the last input. It is accepted first, and if it is
    /// refused the action is dropped. `moreRows` and `activate` leave the typing in the field and do not carry it.
    std::optional<std::string> typed;
};

/// Where one procedure's thread meets the user. It lives as long as the thread, and only that thread uses it.
class Terminal {
public:
    virtual ~Terminal() = default;

    /// Shows the scene and blocks until the user does something. Until the next call the procedure is busy.
    virtual Input await(const Scene& scene) = 0;
};

/// The desktop, or a scripted user in its place. Any thread may call it.
class Screen {
public:
    virtual ~Screen() = default;

    virtual std::unique_ptr<Terminal> openTerminal() = 0;
    /// Ends the program after a failure that the user has been told of: every terminal answers `quit` from now on.
    virtual void stopProgram() = 0;
};

} // namespace qarvo
