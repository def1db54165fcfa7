#pragma once

#include "platform/classes/request.h"
#include "platform/classes/workplace.h"

namespace qarvo {

class ScriptedScreen;
struct Conversation;

/// The tabs that must be brought to the front, outermost first, before a control is in sight.
[[nodiscard]] std::vector<ControlId> tabsBefore(const WindowView& window, ControlId control);

/// The windows of one procedure's thread, as a clerk sees and works them. Everything goes to the window on top, and
/// returns when the procedure waits again. Controls go by their caption without "&" and ":"; lists by their name,
/// which may be left out for the first one in sight.
///
/// The test fails on a message box that it does not ask for, on an action on a control that is hidden or disabled,
/// and on a hang. A control on another tab is reached by bringing that tab to the front.
class Desk {
public:
    explicit Desk(std::shared_ptr<Conversation> conversation) : conversation_(std::move(conversation)) {}

    /// Clicks into an entry, replaces its text, and leaves it with Tab or another key.
    Desk& type(const std::string& entry, const std::string& text, Key leaveWith = Key::tab);
    Desk& press(const std::string& button);
    /// Presses the lookup button of an entry.
    Desk& lookUp(const std::string& entry);
    Desk& choose(const std::string& drop, const std::string& choice);
    Desk& tick(const std::string& tick, bool ticked = true);
    Desk& clickInto(const std::string& control);
    Desk& openTab(const std::string& tab);
    Desk& key(Key key, int rowsInSight = 20);
    Desk& alt(char accelerator);
    /// Selects the first of the loaded rows that shows this text in this column.
    Desk& selectRow(const std::string& column, const std::string& text, const std::string& list = {});
    /// The same with a double click, which chooses the row in a picker and opens it in a list.
    Desk& openRow(const std::string& column, const std::string& text, const std::string& list = {});
    Desk& clickHeader(const std::string& column, const std::string& list = {});
    /// Anything else, unchecked.
    Desk& send(Input input);

    [[nodiscard]] bool hasMessage() const;
    /// Reads the message box, and closes it with OK or No.
    Message message();
    /// Reads the question, and answers Yes.
    Message confirm();
    /// Takes what is being printed or previewed.
    Printout printout(bool completePrinting = true);

    /// False once the procedure has ended.
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] std::string title();
    [[nodiscard]] std::string hint();
    /// The name of the control that has the focus.
    [[nodiscard]] std::string focus();
    /// The text of an entry, a display or a drop; "1" or "0" for a tick.
    [[nodiscard]] std::string value(const std::string& control);
    [[nodiscard]] std::vector<std::string> choices(const std::string& drop);
    /// False also if the window has no such control. A lookup button is called "Look up " and its entry's name.
    [[nodiscard]] bool isShown(const std::string& control);
    [[nodiscard]] bool isEnabled(const std::string& control);
    /// Shown, enabled and not read-only.
    [[nodiscard]] bool isEditable(const std::string& control);
    /// Whether any label or display that is shown has this text.
    [[nodiscard]] bool shows(const std::string& text);

    /// The headers of the columns that are shown.
    [[nodiscard]] std::vector<std::string> headers(const std::string& list = {});
    /// What the loaded rows show in a column; for an icon, its tip.
    [[nodiscard]] std::vector<std::string> column(const std::string& column, const std::string& list = {});
    /// The same for the selected row; empty if there is none.
    [[nodiscard]] std::string selected(const std::string& column, const std::string& list = {});

    [[nodiscard]] Scene scene() const;

private:
    [[nodiscard]] std::shared_ptr<const WindowView> top();
    [[nodiscard]] ControlView look(const std::string& name);
    [[nodiscard]] ControlId reach(const std::string& name, std::initializer_list<ControlKind> kinds);
    [[nodiscard]] ListView listNamed(const std::string& name);
    Desk& actOnRow(Input::Action action, const std::string& column, const std::string& text, const std::string& list);
    Message answer(bool yes);

    std::shared_ptr<Conversation> conversation_;
};

/// A signed-in user who sits where the desktop would. Windows that are still open when he goes are cancelled.
class Clerk {
public:
    explicit Clerk(const ConnectionSettings& connection);
    ~Clerk();

    /// As signed in; a test may change it before it opens a window.
    HostContext context;

    /// Starts a procedure on a thread of its own, as the host's menu does. To begin further in, pass a function that
    /// fills the buffers and globals, calls a form or picker with call(), and keeps what it wants to look at.
    Desk open(std::function<void()> procedure);
    /// The procedure that was started last, by a window too.
    Desk lastStarted();

private:
    std::unique_ptr<ScriptedScreen> screen_;
    std::unique_ptr<Workplace> workplace_;
};

} // namespace qarvo
