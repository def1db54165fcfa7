#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What a procedure shows while it waits: plain values, safe to hand to another thread.
namespace qarvo {

/// A control's place in WindowView::controls.
using ControlId = int;
inline constexpr ControlId noControl = -1;

enum class ControlKind {
    label,   ///< fixed text, in `caption`
    display, ///< a value that cannot be entered, in `text`
    entry,
    memo,
    tick,
    drop,
    button,
    lookup, ///< the small button beside an entry
    list,
    image,
    group, ///< only ties controls together; it is in no layout
    frame, ///< a box with a caption
    sheet,
    tab,
};

enum class Icon { none, yes, print, cross, clear, refresh, lookup };

/// The shape of a window; it does not change while the window is open. What is hidden takes no room.
struct Layout {
    enum class Kind {
        control, ///< with children if it is a frame or a tab (one), or a sheet (its tabs)
        row,
        column,
        form, ///< a line for each child, with the captions that begin the lines in a column of their own
        stretch,
    };

    Kind kind = Kind::column;
    ControlId control = noControl;
    std::vector<Layout> children;
};

struct ColumnView {
    std::string header;
    int width = 0; ///< in characters
    bool alignsRight = false;
    bool shown = true;
};

struct Cell {
    std::string text;
    Icon icon = Icon::none;
    std::string tip;
};

using Cells = std::vector<std::vector<Cell>>;

/// The stretch of a list's rows that is loaded. It slides as the user moves on.
struct ListView {
    std::vector<ColumnView> columns;
    std::vector<int> columnOrder; ///< the columns from left to right
    std::shared_ptr<const Cells> rows = std::make_shared<Cells>();
    int selected = -1;
    /// Numbers the rows so that one that stays loaded while the stretch slides keeps its number. It is no count.
    long long firstRowNumber = 0;
    bool moreBefore = false;
    bool moreAfter = false;
    int sortColumn = -1;
    bool descending = false;
    ControlId locator = noControl; ///< the entry that takes what is typed on the list
};

struct ControlView {
    ControlKind kind = ControlKind::label;
    std::string caption; ///< an entry's prompt or a button's text; "&" marks the accelerator
    std::string name;    ///< what a clerk, or a screen reader, calls it
    std::string tip;
    std::string text;
    Icon icon = Icon::none;

    bool shown = true;   ///< false inside a hidden container too, but true on a tab that is not in front
    bool enabled = true; ///< false inside a disabled container too
    bool readOnly = false;
    bool required = false;
    bool isDefault = false; ///< the button that Ctrl+Enter presses; Enter itself goes on to the next field
    bool standsOut = false; ///< a label that warns
    bool checked = false;

    int width = 0;     ///< characters to make room for
    int maxLength = 0; ///< 0 where there is no limit
    bool alignsRight = false;

    std::vector<std::string> choices;
    int current = -1;            ///< a drop's choice, or the ControlId of a sheet's front tab
    ControlId entry = noControl; ///< the entry that a lookup button serves
    std::shared_ptr<const ListView> list;
};

/// What the toolbar can do in a window at the moment.
struct ToolbarView {
    bool browse = false;
    bool insert = false;
    bool change = false;
    bool remove = false;
    bool history = false;
};

struct WindowView {
    long long id = 0; ///< differs for every window ever opened
    std::string title;
    std::string procedure;
    std::shared_ptr<const Layout> layout;
    std::vector<ControlView> controls;
    ControlId focus = noControl;
    std::string hint; ///< why the last entry was refused, for the window's foot
    ToolbarView toolbar;
};

enum class MessageIcon { none, error, question, exclamation, information };

struct Message {
    std::string text; ///< "|" breaks the line
    std::string caption;
    MessageIcon icon = MessageIcon::none;
    bool asks = false; ///< Yes and No, with No the default; otherwise OK alone
};

/// A filled form. The head of a table is repeated on each page, and the pages are numbered.
struct Printout {
    std::string title;
    std::string html;
    bool isPreview = false; ///< a preview only shows the pages, and offers no way to print them
};

/// All that one procedure's thread has on the screen. Only the last thing takes input: the message or the
/// printout if there is one, else the last window.
struct Scene {
    std::vector<std::shared_ptr<const WindowView>> windows;
    std::optional<Message> message;
    std::optional<Printout> printout;
};

} // namespace qarvo
