/*
 * Plays the user of the program in tests. A Clerk signs in and starts procedures, and each gets a
 * terminal that hands its scene to the test and sleeps until an input comes. A Desk finds controls
 * by name in the latest scene, sends inputs, and waits until the procedure has drawn again or
 * ended, so tests need no pauses. Both threads meet in a Conversation and touch its state under
 * its mutex. A wrong name or a disabled control is recorded as a test failure, and the test goes
 * on.
 */
#include "support/clerk.h"

#include "platform/access/sign_in.h"
#include "platform/data/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace qarvo {

/// Where a procedure's thread and the test's take turns.
struct Conversation {
    std::mutex mutex;
    std::condition_variable turnChanged;
    Scene scene;
    std::optional<Input> input;
    // True while the procedure sleeps in await with its scene up to date. Sending clears it, so
    // that the old scene is not taken for the answer to the new input.
    bool waiting = false;
    // Set once by the terminal's destructor. From then on awaitScene returns the empty scene
    // without waiting.
    bool ended = false;
    // Stays set, so that every further await of a procedure on its way out gets a quit too.
    bool quitting = false;

    // Takes no turn away: without an input in between, repeated calls return the same scene.
    Scene awaitScene()
    {
        std::unique_lock lock(mutex);
        if (!turnChanged.wait_for(lock, std::chrono::minutes(2), [this] { return waiting || ended; })) {
            ADD_FAILURE() << "the procedure hangs";
            // Aborting ends the whole test program, since a thread that never takes its turn would
            // block the rest of the test as well.
            std::abort();
        }
        return scene;
    }

    // Input and flag change under one lock, so the procedure cannot wake to only half of it. An
    // input sent after the end is stored but not read.
    void send(Input sent)
    {
        awaitScene();
        const std::scoped_lock lock(mutex);
        input = std::move(sent);
        waiting = false;
        turnChanged.notify_all();
    }

    // Unlike send, this does not wait for a scene, so one slow procedure does not keep the others
    // from being told.
    void quit()
    {
        const std::scoped_lock lock(mutex);
        quitting = true;
        waiting = false;
        turnChanged.notify_all();
    }
};

namespace {

class ScriptedTerminal final : public Terminal {
public:
    explicit ScriptedTerminal(std::shared_ptr<Conversation> conversation) : conversation_(std::move(conversation)) {}

    ~ScriptedTerminal() override
    {
        const std::scoped_lock lock(conversation_->mutex);
        // The emptied scene is what makes isOpen false and top report that no window is open.
        conversation_->scene = {};
        conversation_->ended = true;
        conversation_->turnChanged.notify_all();
    }

    Input await(const Scene& scene) override
    {
        EXPECT_FALSE(Database::current().inTransaction()) << "a transaction waits for the user";
        Conversation& turn = *conversation_;
        std::unique_lock lock(turn.mutex);
        turn.scene = scene;
        // A scene drawn while quitting does not count as a turn, so awaitScene waits on for the
        // end.
        turn.waiting = !turn.quitting;
        turn.turnChanged.notify_all();
        turn.turnChanged.wait(lock, [&] { return turn.input || turn.quitting; });
        // Taking the input out leaves the place empty, so that it is used once. An input sent
        // before the quit is still delivered first.
        return std::exchange(turn.input, {}).value_or(Input{.action = Input::Action::quit});
    }

private:
    std::shared_ptr<Conversation> conversation_;
};

const ControlView& controlOf(const WindowView& window, ControlId id)
{
    return window.controls.at(static_cast<std::size_t>(id));
}

// Searches depth first and returns whether the wanted control lies in this branch. The tabs to
// turn are gathered on the way back up.
bool collectTabsBefore(const WindowView& window, const Layout& layout, ControlId wanted, std::vector<ControlId>& tabs)
{
    if (layout.control == wanted)
        return true;
    for (const Layout& child : layout.children) {
        if (!collectTabsBefore(window, child, wanted, tabs))
            continue;
        const bool isSheet =
            layout.control != noControl && controlOf(window, layout.control).kind == ControlKind::sheet;
        // The innermost sheet is handled first, so inserting at the front puts the outermost tab
        // first, the order in which they must be turned. A tab already in front is left out, and
        // so is the wanted control itself.
        if (isSheet && child.control != wanted && controlOf(window, layout.control).current != child.control)
            tabs.insert(tabs.begin(), child.control);
        return true;
    }
    return false;
}

/// Among controls of one name, one that is shown comes first; then one in sight, then one that is more than a caption.
ControlId findControl(const WindowView& window, const std::string& name, std::initializer_list<ControlKind> kinds = {})
{
    ControlId best = noControl;
    int bestRank = -1;
    for (ControlId id = 0; id < std::ssize(window.controls); ++id) {
        const ControlView& control = controlOf(window, id);
        const bool isOfKind = kinds.size() == 0 || std::find(kinds.begin(), kinds.end(), control.kind) != kinds.end();
        // No kinds means any kind, and an empty name matches any list, so tests can leave out the
        // name where a window has one list.
        if (!isOfKind || (control.name != name && !(name.empty() && control.kind == ControlKind::list)))
            continue;
        const bool isCaption = control.kind == ControlKind::tab || control.kind == ControlKind::frame ||
                               control.kind == ControlKind::label;
        // The weights make a shown button on a hidden tab, 4 + 2 + 0 = 6, win over the caption of
        // a shown tab in sight, 4 + 0 + 1 = 5.
        const int rank = (control.shown ? 4 : 0) + (isCaption ? 0 : 2) + (tabsBefore(window, id).empty() ? 1 : 0);
        // The comparison is strict, so among equals the one with the lowest id stays.
        if (rank > bestRank) {
            best = id;
            bestRank = rank;
        }
    }
    return best;
}

std::string namesIn(const WindowView& window)
{
    std::string names;
    for (const ControlView& control : window.controls)
        if (control.shown && !control.name.empty())
            names += " [" + control.name + "]";
    return names;
}

// The index counts hidden columns too and ignores the order on screen, because the cells of a row
// are stored by it.
std::optional<std::size_t> findColumn(const ListView& list, const std::string& header)
{
    for (std::size_t i = 0; i < list.columns.size(); ++i)
        if (list.columns[i].header == header && list.columns[i].shown)
            return i;
    ADD_FAILURE() << "the list shows no column \"" << header << '"';
    return std::nullopt;
}

// With duplicates the first place counts.
std::optional<int> placeOf(const std::vector<std::string>& texts, const std::string& text)
{
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found != texts.end())
        return static_cast<int>(found - texts.begin());
    ADD_FAILURE() << '"' << text << "\" is not among " << testing::PrintToString(texts);
    return std::nullopt;
}

} // namespace

// Gives the tabs to turn, outermost first, before the control is in sight. The result is empty if
// it is in sight already, or if the layout does not contain it.
std::vector<ControlId> tabsBefore(const WindowView& window, ControlId control)
{
    std::vector<ControlId> tabs;
    collectTabsBefore(window, *window.layout, control, tabs);
    return tabs;
}

class ScriptedScreen final : public Screen {
public:
    /// Not always the last one: the procedure may already have started another.
    static inline thread_local std::shared_ptr<Conversation> openedByThisThread;

    std::unique_ptr<Terminal> openTerminal() override
    {
        const std::scoped_lock lock(mutex_);
        // A use count of 1 means that neither a terminal nor a desk holds the conversation any
        // more, so it has ended and nobody can ask about it.
        std::erase_if(conversations_, [](const auto& earlier) { return earlier.use_count() == 1; });
        const auto& conversation = conversations_.emplace_back(std::make_shared<Conversation>());
        // A procedure started after the program was stopped has to quit at its first await.
        conversation->quitting = stopped_;
        openedByThisThread = conversation;
        return std::make_unique<ScriptedTerminal>(conversation);
    }

    void stopProgram() override
    {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
        for (const auto& conversation : conversations_)
            conversation->quit();
    }

    // Returns a copy, so the caller can wait for a scene without holding the mutex, which a
    // procedure needs to open another terminal.
    std::vector<std::shared_ptr<Conversation>> conversations()
    {
        const std::scoped_lock lock(mutex_);
        return conversations_;
    }

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<Conversation>> conversations_;
    bool stopped_ = false;
};

Clerk::Clerk(const ConnectionSettings& connection)
    : screen_(std::make_unique<ScriptedScreen>()), workplace_(std::make_unique<Workplace>(*screen_, connection))
{
    const SignInResult signedIn = signIn(connection);
    EXPECT_TRUE(signedIn.context) << signedIn.refusal;
    // A refused sign-in is recorded as a failure above, and an empty context lets the constructor
    // finish.
    context = signedIn.context.value_or(HostContext{});
}

Clerk::~Clerk()
{
    // Each procedure is first awaited, so that a box still on its way is noticed. This has to
    // precede stopProgram, after which scenes no longer count as turns.
    for (const auto& conversation : screen_->conversations())
        if (const auto box = conversation->awaitScene().message)
            ADD_FAILURE() << "a message box was left unread: " << box->caption << ": " << box->text;
    screen_->stopProgram();
}

Desk Clerk::open(std::function<void()> procedure)
{
    workplace_->start(std::move(procedure), {context});
    // The terminal is opened on the thread that calls start, so this finds the conversation just
    // started even if its procedure has meanwhile opened others. Taking it out leaves nothing for
    // a later call to mistake for its own.
    const auto conversation = std::exchange(ScriptedScreen::openedByThisThread, nullptr);
    conversation->awaitScene();
    return Desk(conversation);
}

// Meant for a procedure that another one has started. At least one conversation must exist.
Desk Clerk::lastStarted()
{
    const auto conversation = screen_->conversations().back();
    conversation->awaitScene();
    return Desk(conversation);
}

Scene Desk::scene() const
{
    return conversation_->awaitScene();
}

Desk& Desk::send(Input input)
{
    conversation_->send(std::move(input));
    // On return the procedure has dealt with the input, so the next question is answered from the
    // new scene.
    conversation_->awaitScene();
    return *this;
}

// Boxes and printouts that the test did not expect are reported and answered, so that the window
// behind them comes up. Tests that do expect one use message, confirm or printout, which read the
// scene directly.
std::shared_ptr<const WindowView> Desk::top()
{
    for (Scene now = scene(); now.message || now.printout; now = scene()) {
        ADD_FAILURE() << "unexpected "
                      << (now.message ? "message: " + now.message->caption + ": " + now.message->text : "printout");
        send({.action = Input::Action::answer});
    }
    if (const Scene now = scene(); !now.windows.empty())
        return now.windows.back();
    ADD_FAILURE() << "no window is open";
    // Callers use the result without a null check, and tabsBefore follows the layout pointer, so
    // both are supplied even here.
    return std::make_shared<WindowView>(WindowView{.layout = std::make_shared<Layout>()});
}

// Only reads, turning no tabs, and also finds hidden controls. For a missing one it returns a view
// that is neither shown nor enabled.
ControlView Desk::look(const std::string& name)
{
    const auto window = top();
    if (const ControlId id = findControl(*window, name); id != noControl)
        return controlOf(*window, id);
    ADD_FAILURE() << '"' << window->title << "\" has no \"" << name << "\", only" << namesIn(*window);
    return {.shown = false, .enabled = false};
}

// Brings a control into sight as a user would, by turning the tabs before it, and returns
// noControl after a failure.
ControlId Desk::reach(const std::string& name, std::initializer_list<ControlKind> kinds)
{
    const auto window = top();
    const ControlId id = findControl(*window, name, kinds);
    if (id == noControl || !controlOf(*window, id).shown) {
        ADD_FAILURE() << '"' << window->title << "\" shows no \"" << name << "\", only" << namesIn(*window);
        return noControl;
    }
    for (const ControlId tab : tabsBefore(*window, id))
        send({.action = Input::Action::focus, .control = tab});
    // Looked up again, because turning a tab lets the procedure run and may change what is
    // enabled. A tab is accepted even if disabled.
    const ControlView control = controlOf(*top(), id);
    if (control.enabled || control.kind == ControlKind::tab)
        return id;
    ADD_FAILURE() << '"' << name << "\" is disabled in \"" << window->title << '"';
    return noControl;
}

Desk& Desk::type(const std::string& entry, const std::string& text, Key leaveWith)
{
    const ControlId id = reach(entry, {ControlKind::entry, ControlKind::memo});
    if (id == noControl)
        return *this;
    if (top()->focus != id)
        send({.action = Input::Action::focus, .control = id});
    // The procedure may put the focus elsewhere in reply, so it is checked again before any text
    // is sent.
    if (const auto window = top(); window->focus != id || controlOf(*window, id).readOnly) {
        ADD_FAILURE() << "nothing can be typed into \"" << entry << '"';
        return *this;
    }
    // Text and leaving key travel in one input, so the procedure sees the finished entry at once.
    return send({.key = leaveWith, .typed = text});
}

Desk& Desk::press(const std::string& button)
{
    return send({.action = Input::Action::press, .control = reach(button, {ControlKind::button, ControlKind::lookup})});
}

Desk& Desk::lookUp(const std::string& entry)
{
    // Lookup buttons go by their entry's name, as in "Look up Lot ID".
    return press("Look up " + entry);
}

Desk& Desk::choose(const std::string& drop, const std::string& choice)
{
    const ControlId id = reach(drop, {ControlKind::drop});
    // The input carries the position, so the second of the choices is sent as 1. An unknown choice
    // is a failure and sends nothing.
    const auto index = id == noControl ? std::nullopt : placeOf(controlOf(*top(), id).choices, choice);
    return index ? send({.action = Input::Action::choose, .control = id, .index = *index}) : *this;
}

Desk& Desk::tick(const std::string& tick, bool ticked)
{
    const ControlId id = reach(tick, {ControlKind::tick});
    // A press turns the tick over, so nothing is sent if it already stands as wanted.
    if (id == noControl || controlOf(*top(), id).checked == ticked)
        return *this;
    return send({.action = Input::Action::press, .control = id});
}

Desk& Desk::clickInto(const std::string& control)
{
    return send({.action = Input::Action::focus, .control = reach(control, {})});
}

Desk& Desk::openTab(const std::string& tab)
{
    return send({.action = Input::Action::focus, .control = reach(tab, {ControlKind::tab})});
}

Desk& Desk::key(Key key, int rowsInSight)
{
    // Called for its check: a message box in front is reported and answered, instead of swallowing
    // the key.
    static_cast<void>(top());
    return send({.key = key, .index = rowsInSight});
}

Desk& Desk::alt(char accelerator)
{
    static_cast<void>(top());
    return send({.action = Input::Action::accelerator, .index = accelerator});
}

Desk& Desk::actOnRow(Input::Action action, const std::string& header, const std::string& text, const std::string& list)
{
    const ControlId id = reach(list, {ControlKind::list});
    // The row is found by its text in the named column, and with equal texts the first row is
    // taken. Texts are compared as column returns them, so an icon goes by its tip.
    const auto row = id == noControl ? std::nullopt : placeOf(column(header, list), text);
    return row ? send({.action = action, .control = id, .index = *row}) : *this;
}

Desk& Desk::selectRow(const std::string& column, const std::string& text, const std::string& list)
{
    return actOnRow(Input::Action::selectRow, column, text, list);
}

Desk& Desk::openRow(const std::string& column, const std::string& text, const std::string& list)
{
    return actOnRow(Input::Action::activateRow, column, text, list);
}

Desk& Desk::clickHeader(const std::string& column, const std::string& list)
{
    const ControlId id = reach(list, {ControlKind::list});
    const auto index = findColumn(listNamed(list), column);
    return index ? send({.action = Input::Action::clickHeader, .control = id, .index = static_cast<int>(*index)})
                 : *this;
}

bool Desk::hasMessage() const
{
    return scene().message.has_value();
}

// Answers the box and returns it as it was before the answer. The scene is read directly, since
// top would report the box as unexpected.
Message Desk::answer(bool yes)
{
    const std::optional<Message> box = scene().message;
    if (!box) {
        ADD_FAILURE() << "no message box is shown";
        return {};
    }
    EXPECT_TRUE(box->asks || !yes) << "not a question: " << box->text;
    // A plain notice is answered with 1 whatever was asked for, and a question with 1 for yes and
    // 0 for no.
    send({.action = Input::Action::answer, .index = yes || !box->asks ? 1 : 0});
    return *box;
}

Message Desk::message()
{
    return answer(false);
}

Message Desk::confirm()
{
    return answer(true);
}

Printout Desk::printout(bool completePrinting)
{
    const Scene now = scene();
    if (!now.printout) {
        ADD_FAILURE() << "nothing is being printed" << (now.message ? ": " + now.message->text : "");
        return {};
    }
    // Only a real printout can be completed; a preview is answered with 0 in either case.
    send({.action = Input::Action::answer, .index = completePrinting && !now.printout->isPreview ? 1 : 0});
    return *now.printout;
}

bool Desk::isOpen() const
{
    const Scene now = scene();
    return !now.windows.empty() || now.message || now.printout;
}

std::string Desk::title()
{
    return top()->title;
}

std::string Desk::hint()
{
    return top()->hint;
}

std::string Desk::focus()
{
    const auto window = top();
    return window->focus == noControl ? std::string() : controlOf(*window, window->focus).name;
}

std::string Desk::value(const std::string& control)
{
    const ControlView view = look(control);
    // A tick has no text of its own and reads as "1" or "0".
    return view.kind == ControlKind::tick ? std::to_string(int{view.checked}) : view.text;
}

std::vector<std::string> Desk::choices(const std::string& drop)
{
    return look(drop).choices;
}

bool Desk::isShown(const std::string& control)
{
    // Does not use look, because a missing control is a plain no here and not a failure.
    const auto window = top();
    const ControlId id = findControl(*window, control);
    return id != noControl && controlOf(*window, id).shown;
}

bool Desk::isEnabled(const std::string& control)
{
    return look(control).enabled;
}

bool Desk::isEditable(const std::string& control)
{
    const ControlView view = look(control);
    return view.shown && view.enabled && !view.readOnly;
}

bool Desk::shows(const std::string& text)
{
    const auto window = top();
    return std::any_of(window->controls.begin(), window->controls.end(), [&](const ControlView& control) {
        // The whole text must match. A label is compared by its caption, and a control on a tab
        // that is not in front counts if it is marked as shown.
        return control.shown && text == (control.kind == ControlKind::label ? control.caption : control.text);
    });
}

ListView Desk::listNamed(const std::string& name)
{
    const auto window = top();
    if (const ControlId id = findControl(*window, name, {ControlKind::list}); id != noControl)
        return *controlOf(*window, id).list;
    ADD_FAILURE() << '"' << window->title << "\" has no list \"" << name << '"';
    return {};
}

std::vector<std::string> Desk::headers(const std::string& list)
{
    const ListView view = listNamed(list);
    std::vector<std::string> headers;
    // The order holds indexes into the columns: with 2, 0, 1 the header of the third column comes
    // first.
    for (const int index : view.columnOrder)
        if (const ColumnView& column = view.columns.at(static_cast<std::size_t>(index)); column.shown)
            headers.push_back(column.header);
    return headers;
}

std::vector<std::string> Desk::column(const std::string& column, const std::string& list)
{
    const ListView view = listNamed(list);
    std::vector<std::string> texts;
    // A missing list or column yields no index, so the rows of an empty view are not touched.
    if (const auto index = findColumn(view, column))
        for (const std::vector<Cell>& row : *view.rows)
            texts.push_back(row[*index].icon == Icon::none ? row[*index].text : row[*index].tip);
    return texts;
}

std::string Desk::selected(const std::string& header, const std::string& list)
{
    const std::vector<std::string> texts = column(header, list);
    const int row = listNamed(list).selected;
    // The result is empty if no row is selected or the column was not found.
    return row >= 0 && row < std::ssize(texts) ? texts[static_cast<std::size_t>(row)] : std::string();
}

} // namespace qarvo
