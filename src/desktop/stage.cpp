/*
 * Shows the windows and the notice of the current scene and passes the user's input on, one piece
 * at a time. Keys and widget requests join one queue, held_; sending a piece makes the stage busy,
 * and the rest waits until present brings the next scene. A waiting key is then heard by whatever
 * is in front by that time. Windows that have closed linger in leaving_ until the keyboard has
 * moved on, so that quick typing is not lost between two windows.
 */
#include "desktop/stage.h"

#include "desktop/appearance.h"

#include <QApplication>
#include <QLayout>
#include <QScopedValueRollback>
#include <QWindow>

namespace qarvo {
namespace {

using Action = Input::Action;

// Qt's ancestor test stops at the edge of a window, so a dialog does not count as contained in the
// window that is its parent.
bool contains(const QWidget* container, const QWidget& widget)
{
    return container && (container == &widget || container->isAncestorOf(&widget));
}

// Zero stands for anything that is not a list, including a control number out of range.
long long firstRowNumber(const WindowView& window, ControlId control)
{
    const bool isList = control >= 0 && control < std::ssize(window.controls) && window.controls[control].list;
    return isList ? window.controls[control].list->firstRowNumber : 0;
}

/// It may be the one whose signal is being handled, so it is only deleted later.
void discard(QWidget* widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
}

/// The window system has caught up with showing it, and the keyboard is with another.
bool hasHadItsTurn(const QWidget& window)
{
    for (const QWidget* active = QApplication::activeWindow(); active; active = active->parentWidget()) {
        if (active == &window) // the windows that it opened would go with it
            return false;
    }
    return window.isHidden() || window.windowHandle()->isExposed();
}

} // namespace

Stage::Stage(std::function<void(Input)> deliver, QWidget* host, QWidget* page)
    : deliver_(std::move(deliver)), host_(host), page_(page)
{
    patience_.setSingleShot(true);
    patience_.setInterval(300);
    connect(&patience_, &QTimer::timeout, this, [this] { showBusyCursor(true); });
    // Also covers the wait for the first scene.
    patience_.start();
    if (page)
        page->installEventFilter(this);
}

// Closing the notice and the windows may move them into leaving_, so that list is emptied last.
Stage::~Stage()
{
    closeNotice();
    closeWindowsFrom(0);
    std::ranges::for_each(leaving_, discard);
}

// Input that widgets ask for while the windows are being updated is queued, since a stage that has
// sent something is still busy then. The flag must fall before the notice is made: a printout may
// be answered at once, and a busy stage ignores answers. The queue is replayed last, when the
// keyboard's target is settled.
void Stage::present(const Scene& scene, bool isInFront)
{
    isInFront_ = isInFront;
    patience_.stop();
    // Done while the old top window is still there, as it is the one that may carry the busy
    // cursor.
    showBusyCursor(false);

    const QWidget* frontBefore = front();
    const bool hadNotice = notice_.window;
    closeNotice();
    presentWindows(scene);
    busy_ = false;
    presentNotice(scene);

    if (isInFront_ && (hadNotice || front() != frontBefore)) {
        // An open popup would take the queued keys meant for the new front.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        bringToFront();
    }
    if (!notice_.window && topWindow() && topWindow()->isVisible())
        topWindow()->takeFocus();
    replay();
}

void Stage::presentWindows(const Scene& scene)
{
    std::size_t kept = 0;
    // Windows are kept as long as their ids match from the bottom up. With 1, 2, 3 open and a
    // scene of 1, 2, 4, the first two stay, 3 is closed and 4 is opened.
    for (; kept < std::min(windows_.size(), scene.windows.size()); ++kept) {
        if (!windows_[kept] || windows_[kept]->view().id != scene.windows[kept]->id)
            break;
        // A lower window whose view is the very same object has nothing new to show. The top one
        // is presented in any case.
        if (&windows_[kept]->view() != scene.windows[kept].get() || kept + 1 == scene.windows.size())
            windows_[kept]->present(scene.windows[kept]);
    }
    closeWindowsFrom(kept);
    for (; kept < scene.windows.size(); ++kept)
        openWindow(scene.windows[kept]);
    if (page_ && !windows_.empty())
        page_->setWindowTitle(windows_.front()->windowTitle());
}

void Stage::openWindow(const std::shared_ptr<const WindowView>& view)
{
    // The id ties the input to this window, so it can be dropped if another is on top when its
    // turn comes.
    const auto ask = [stage = QPointer(this), id = view->id](Input input) {
        if (stage)
            stage->hold(std::move(input), id);
    };
    // With a page, the bottom window is a part of that page instead of a window of its own.
    if (page_ && windows_.empty()) {
        page_->layout()->addWidget(windows_.emplace_back(new WindowWidget(view, ask, page_)));
        windows_.back()->show();
        return;
    }
    auto* window = new WindowWidget(view, ask, front() ? front()->window() : host_.data());
    windows_.emplace_back(window);
    window->setWindowFlag(Qt::Dialog);
    // The style must be applied first, or the size hint could be taken with other fonts and
    // spacing.
    window->ensurePolished();
    placeWindow(*window, window->sizeHint());
    showWindow(window);
}

void Stage::closeWindowsFrom(std::size_t first)
{
    for (; windows_.size() > first; windows_.pop_back())
        dismiss(windows_.back());
}

/// Keys are lost between the end of the window that has the keyboard and the window system's choice of the next.
/// So a window stays, and passes its keys on, until the keyboard has left it.
void Stage::dismiss(QWidget* window)
{
    // Embedded or invisible windows, and those of a stage that is not in front, have no keyboard
    // to hand over and go at once.
    if (!window || !window->isWindow() || !window->isVisible() || !isInFront_)
        return discard(window);
    // Entries already deleted would spoil the count below.
    std::erase(leaving_, nullptr);
    leaving_.emplace_back(window);
    // One that is closed before it has quite opened may yet be given the keyboard, and more than once.
    if (window == QApplication::activeWindow() && leaving_.size() == 1 && !hasBacklog())
        window->installEventFilter(this);
    // The window is checked every 250 ms. Counting down from 6 to 0 makes seven checks, so it is
    // gone after about 1.75 seconds even if the keyboard never leaves it.
    discardWhenLeft(window, 6);
}

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete): the analyser cannot count the references of a QPointer
void Stage::discardWhenLeft(const QPointer<QWidget>& window, int tries)
{
    QTimer::singleShot(250, this, [this, window, tries] {
        if (!window || tries == 0 || (!hasBacklog() && hasHadItsTurn(*window)))
            return discard(window);
        // The keyboard is still with the closed window, so the real front asks for it again.
        if (isInFront_ && window == QApplication::activeWindow())
            bringToFront();
        discardWhenLeft(window, tries - 1);
    });
}
// NOLINTEND(clang-analyzer-cplusplus.NewDelete)

void Stage::presentNotice(const Scene& scene)
{
    // An answered dialog stays visible for a while and could be answered again; the busy flag, set
    // by the first answer, makes the second one void. Yes is sent as index 1, no as 0.
    const auto answer = [stage = QPointer(this)](bool yes) {
        if (!stage || stage->busy_)
            return;
        stage->closeNotice();
        if (stage->isInFront_)
            stage->bringToFront();
        stage->send({.action = Action::answer, .index = yes});
    };
    QWidget* parent = front() ? front()->window() : host_.data();
    // A message takes precedence if the scene has a printout too.
    if (scene.message)
        notice_ = noticeOf(*scene.message, answer, parent);
    else if (scene.printout)
        notice_ = noticeOf(*scene.printout, answer, parent);
    showWindow(notice_.window);
}

void Stage::closeNotice()
{
    // The member is emptied first, so front() no longer names the notice while it is being
    // dismissed.
    dismiss(std::exchange(notice_, {}).window);
}

void Stage::showWindow(QWidget* window) const
{
    if (!window || !window->isWindow())
        return;
    // Must be set before the window is shown, or a stage in the background would take the
    // keyboard. The windows also follow the page: while it is hidden, so are they.
    window->setAttribute(Qt::WA_ShowWithoutActivating, !isInFront_);
    window->setVisible(!page_ || !page_->isHidden());
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    // Besides the page, only a dismissed window is watched. Its losing the keyboard is the moment
    // it can go, without waiting for the timer.
    if (watched != page_ && event->type() == QEvent::WindowDeactivate)
        discard(static_cast<QWidget*>(watched));
    if (watched == page_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        for (WindowWidget* window : windows_)
            showWindow(window);
        showWindow(notice_.window);
    }
    return false;
}

// The notice comes before the top window, and that before the page. Null if there is none of them.
QWidget* Stage::front() const
{
    if (notice_.window)
        return notice_.window;
    return topWindow() ? topWindow() : page_.data();
}

void Stage::bringToFront()
{
    QWidget* widget = front();
    if (!widget || !widget->isVisible())
        return;
    widget->window()->raise();
    widget->activateWindow();
    if (widget == topWindow())
        topWindow()->takeFocus();
    else if (widget == page_)
        page_->setFocus();
}

// Windows on their way out still belong here, so that keys typed into them are not taken for
// someone else's.
bool Stage::owns(const QWidget& widget) const
{
    const auto holdsIt = [&](const QWidget* window) { return contains(window, widget); };
    return holdsIt(page_) || holdsIt(notice_.window) || std::ranges::any_of(windows_, holdsIt) ||
           std::ranges::any_of(leaving_, holdsIt);
}

bool Stage::blocks(const QWidget& widget) const
{
    // With nothing in front, every widget is blocked.
    return !contains(front(), widget);
}

bool Stage::wants(const Keystroke& stroke, const QWidget& receiver) const
{
    // A dialog that reads its own keys needs help only with those typed elsewhere.
    if (notice_.window && notice_.readsKeysItself)
        return blocks(receiver);
    const int accelerator = stroke.accelerator();
    // Plain keys are always wanted, and accelerators too while busy or with windows open.
    // Otherwise an accelerator is only claimed if the top window has it, which leaves the others
    // to the surrounding program.
    if (!accelerator || busy_ || hasWindowsOpen())
        return true;
    return topWindow() && topWindow()->hasAccelerator(accelerator);
}

ToolbarView Stage::toolbar() const
{
    return topWindow() && !notice_.window ? topWindow()->view().toolbar : ToolbarView{};
}

void Stage::type(const Keystroke& stroke)
{
    // Even an idle stage queues the key first, so it cannot overtake earlier input.
    held_.emplace_back(Typed{stroke});
    replay();
}

void Stage::tell(const Input& input)
{
    hold(input, anyWindow);
}

void Stage::pressedOn(const QWidget& widget)
{
    if (contains(topWindow(), widget))
        topWindow()->pressedOn(widget);
}

void Stage::hold(Input input, long long window)
{
    // Remembers which rows the user was looking at, as the list may have moved on before the input
    // is replayed.
    const long long firstRow = topWindow() ? firstRowNumber(topWindow()->view(), input.control) : 0;
    const Deed deed{std::move(input), window, firstRow};
    // What a replayed key makes a widget ask for comes before the keys behind it.
    if (replaying_)
        held_.emplace_front(deed);
    else
        held_.emplace_back(deed);
    replay();
}

void Stage::replay()
{
    // A handler that queues more input lands here again; the loop already running picks it up.
    if (replaying_)
        return;
    const QScopedValueRollback replaying(replaying_, true);
    // Sending sets busy_, so the loop stops after one piece and goes on with the next scene.
    while (!busy_ && !held_.empty()) {
        const auto next = std::move(held_.front());
        // Removed before it is handled, because handling may put something new at the head of the
        // queue.
        held_.pop_front();
        std::visit([this](const auto& what) { replay(what); }, next);
    }
}

void Stage::replay(const Typed& typed)
{
    WindowWidget* window = topWindow();
    if (notice_.window) {
        Notice(notice_).hear(typed.stroke); // a copy, since the answer ends the notice
    } else if (QWidget* popup = QApplication::activePopupWidget(); popup && isInFront_) {
        typed.stroke.sendTo(popup->focusWidget() ? *popup->focusWidget() : *popup);
    } else if (!window) {
        return;
    } else if (const ControlId locator = window->locatorFor(typed.stroke);
               locator != noControl && !typed.soughtLocator) {
        // The key goes back to the head of the queue, marked, while the focus moves to the
        // locator. When the next scene arrives it is replayed there, and the mark stops it from
        // seeking the locator again.
        held_.emplace_front(Typed{typed.stroke, true});
        send({.action = Action::focus, .control = locator});
    } else if (const std::optional<Input> input = window->hear(typed.stroke)) {
        send(window->completed(*input));
    }
}

void Stage::replay(Deed deed)
{
    // A click was meant for what the user saw, and not for a window that has opened since.
    WindowWidget* window = topWindow();
    if (notice_.window || !window || (deed.window != anyWindow && deed.window != window->view().id))
        return;
    const WindowView& view = window->view();
    Input& input = deed.input;
    // The focus is already there, so asking would only cost a wait.
    if (input.action == Action::focus && input.control == view.focus)
        return;
    if (input.action == Action::selectRow || input.action == Action::activateRow) {
        // Translates the row to the list as it is now. Row 3 of a list that began at 100 is row 13
        // if it begins at 90, and is dropped at -17 if it begins at 120.
        const long long row = input.index + deed.firstRowNumber - firstRowNumber(view, input.control);
        if (row < 0 || row >= std::ssize(*view.controls[input.control].list->rows))
            return;
        input.index = static_cast<int>(row);
    }
    send(window->completed(input));
}

void Stage::send(const Input& input)
{
    // Set before delivering: if the next scene arrives during the call, it clears the flag, and
    // setting it afterwards would leave the stage busy for good.
    busy_ = true;
    patience_.start();
    deliver_(input);
}

void Stage::showBusyCursor(bool shows)
{
    for (QWidget* widget : {page_.data(), static_cast<QWidget*>(topWindow())}) {
        if (widget && shows)
            widget->setCursor(Qt::BusyCursor);
        else if (widget)
            widget->unsetCursor();
    }
}

} // namespace qarvo
