/*
 * Turns the WindowView that a procedure presents into Qt widgets, and the user's keys and clicks
 * into Input for the procedure. The constructor builds the widgets once; present() then compares
 * each later view with the one before and updates the same widgets. The procedure decides where
 * the focus is: a click only asks for it through ask_, and takeFocus() puts Qt's focus where the
 * view says. Typing stays in its field until completed() attaches it to an input. A control's id
 * is its index in both view_->controls and controls_, so a later view must keep the same controls
 * at the same places.
 */
#include "desktop/window_widget.h"

#include "desktop/appearance.h"
#include "desktop/arrangement.h"
#include "desktop/list_widget.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

namespace qarvo {
namespace {

using Action = Input::Action;

// Closing and Escape abandon the entry, so they go without its text. Requests for more rows and
// activations leave it in the field for a later input.
bool carriesTyping(const Input& input)
{
    const bool leaves = input.action == Action::close || (input.action == Action::key && input.key == Key::escape);
    return !leaves && input.action != Action::moreRows && input.action != Action::activate;
}

// Indexes isPlaced without a check, so it needs one element for each control of the view.
void collectControls(const Layout& node, std::vector<bool>& isPlaced)
{
    if (node.kind == Layout::Kind::control)
        isPlaced[node.control] = true;
    for (const Layout& child : node.children)
        collectControls(child, isPlaced);
}

} // namespace

WindowWidget::WindowWidget(std::shared_ptr<const WindowView> view, ControlWidget::Ask ask, QWidget* parent)
    : QWidget(parent), view_(std::move(view)), ask_(std::move(ask)), scroller_(new QScrollArea(this)),
      content_(new QWidget), hint_(new QLabel(this))
{
    std::vector<bool> isPlaced(view_->controls.size());
    if (view_->layout)
        collectControls(*view_->layout, isPlaced);
    // A control that the layout does not place still gets an entry in controls_, or the ids after
    // it would no longer match their indexes.
    const ControlView undrawn{.kind = ControlKind::group};
    for (ControlId id = 0; id < std::ssize(view_->controls); ++id)
        controls_.emplace_back(id, isPlaced[id] ? view_->controls[id] : undrawn, ask_, content_);
    // Needs the finished controls_, where it looks up the sheets and their pages. The captions
    // stay empty until presentTabs().
    if (view_->layout)
        addTabs(*view_->layout);

    // It scrolls only on a screen that is too small for it.
    scroller_->setWidget(content_);
    scroller_->setWidgetResizable(true);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);

    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    hint_->setContentsMargins(10, 2, 10, 3);
    // A long hint must not widen the window: it wraps at the width that the controls need.
    hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins({});
    frame->setSpacing(0);
    frame->addWidget(scroller_);
    frame->addWidget(hint_);
    presentControls();
    arrange(*view_, controls_, *content_);
}

// A tab's place in the QTabWidget equals its place among node.children; the click handler and
// presentTabs() both rely on that. The walk goes on below each sheet, so nested sheets get their
// tabs too.
void WindowWidget::addTabs(const Layout& node)
{
    if (auto* sheet = qobject_cast<QTabWidget*>(widgetOf(node.control))) {
        for (const Layout& tab : node.children)
            sheet->addTab(widgetOf(tab.control), {});
        // The handler keeps a copy of the children, because present() replaces the view that holds
        // them. Qt reports -1 for a click beside the tabs.
        connect(sheet, &QTabWidget::tabBarClicked, this, [this, tabs = node.children](int place) {
            if (place >= 0)
                ask_({.action = Action::focus, .control = tabs[place].control});
        });
    }
    for (const Layout& child : node.children)
        addTabs(child);
}

// An id out of range gives null as well, so callers can pass a focus or a layout node's control
// unchecked.
QWidget* WindowWidget::widgetOf(ControlId control) const
{
    return control >= 0 && control < std::ssize(controls_) ? controls_[control].field() : nullptr;
}

// Without a drawn focus the answer is a label, which fails the callers' tests for lists, sheets
// and pressable controls.
ControlKind WindowWidget::focusKind() const
{
    return widgetOf(view_->focus) ? view_->controls[view_->focus].kind : ControlKind::label;
}

void WindowWidget::present(std::shared_ptr<const WindowView> view)
{
    // After a click on control 3, a view with its focus on 3 leaves the cursor where the click put
    // it. If the procedure sends the focus to 5 instead, the text of 5 gets selected and an open
    // drop-down of 3 closes.
    if (view->focus != view_->focus) {
        selectsText_ = view->focus != clicked_;
        if (auto* drop = qobject_cast<QComboBox*>(widgetOf(clicked_)); drop && selectsText_)
            drop->hidePopup();
    } else if (view->focus != noControl && view->controls[view->focus].text != view_->controls[view->focus].text) {
        selectsText_ = true;
    }
    // A click counts for one view only, or a later move to the same control by keyboard would not
    // select its text.
    clicked_ = noControl;
    // A hint with which the window opened is no refusal.
    const bool hintChanged = view->hint != view_->hint;
    if (hintChanged)
        colourAsWarning(*hint_, true);

    // Has to be compared before view_ is replaced. New texts and captions alone do not call for a
    // new arrangement.
    const bool showsTheSame =
        std::ranges::equal(view->controls, view_->controls, {}, &ControlView::shown, &ControlView::shown);
    view_ = std::move(view);
    presentControls();
    if (!showsTheSame) {
        arrange(*view_, controls_, *content_);
        // The layouts settle first, one level at a time, and a window that has just opened must have arrived.
        for (const int milliseconds : {0, 50, 400})
            QTimer::singleShot(milliseconds, this, &WindowWidget::growToFit);
    } else if (hintChanged) {
        QTimer::singleShot(0, this, &WindowWidget::makeRoomForHint);
    }
}

void WindowWidget::presentControls()
{
    setWindowTitle(qt(view_->title));
    hint_->setText(qt(view_->hint));
    for (ControlId id = 0; id < std::ssize(controls_); ++id) {
        const ControlView& control = view_->controls[id];
        ControlWidget& widget = controls_[id];
        widget.present(control, id == view_->focus);
        // The page of a tab is left to its QTabWidget, which shows and hides it; presentTabs()
        // sets whether the tab itself can be seen.
        if (widget.field() && control.kind != ControlKind::tab)
            widget.field()->setVisible(control.shown);
        if (widget.prompt())
            widget.prompt()->setVisible(control.shown && !control.caption.empty());
    }
    if (view_->layout)
        presentTabs(*view_->layout);
}

void WindowWidget::presentTabs(const Layout& node)
{
    if (auto* sheet = qobject_cast<QTabWidget*>(widgetOf(node.control))) {
        for (int place = 0; place < sheet->count(); ++place) {
            const ControlView& tab = view_->controls[node.children[place].control];
            if (sheet->tabText(place) != qt(tab.caption))
                sheet->setTabText(place, qt(tab.caption));
            if (sheet->isTabVisible(place) != tab.shown)
                sheet->setTabVisible(place, tab.shown);
        }
        // Comes after the visibility, because Qt chooses another current tab by itself when the
        // current one is hidden.
        if (QWidget* front = widgetOf(view_->controls[node.control].current))
            sheet->setCurrentWidget(front);
    }
    for (const Layout& child : node.children)
        presentTabs(child);
}

void WindowWidget::takeFocus()
{
    QWidget* focus = widgetOf(view_->focus);
    window()->setAttribute(Qt::WA_KeyboardFocusChange); // or a button would not show that it has the focus
    if (!focus) {
        // The window itself takes the keyboard, so that no control keeps a focus that the
        // procedure does not know of.
        setFocus();
        return;
    }
    // Skipped if the focus is already there, so that a view without a move does not scroll the
    // window back.
    if (window()->focusWidget() != focus) {
        focus->setFocus(Qt::OtherFocusReason);
        scroller_->ensureWidgetVisible(focus);
    }
    // The wish is used up here: a second call for the same view does not select again over what
    // the user is typing.
    if (std::exchange(selectsText_, false))
        controls_[view_->focus].selectText();
}

std::optional<Input> WindowWidget::hear(const Keystroke& stroke)
{
    const ControlKind kind = focusKind();
    if (const Key key = procedureKey(stroke, kind); key != Key::none)
        return Input{.key = key};
    if (const int character = stroke.accelerator())
        return Input{.action = Action::accelerator, .index = character};

    const bool isPressable = kind == ControlKind::button || kind == ControlKind::lookup || kind == ControlKind::tick;
    if (isPressable && stroke.key == Qt::Key_Space)
        return Input{.action = Action::press, .control = view_->focus};
    if (kind == ControlKind::sheet && (stroke.key == Qt::Key_Left || stroke.key == Qt::Key_Right))
        return Input{.key = stroke.key == Qt::Key_Left ? Key::previousTab : Key::nextTab};
    // A button, lookup or tick does not get the key, or Qt might press it without the procedure.
    if (QWidget* focus = widgetOf(view_->focus); focus && !isPressable)
        stroke.sendTo(*focus);
    return std::nullopt;
}

ControlId WindowWidget::locatorFor(const Keystroke& stroke) const
{
    if (focusKind() != ControlKind::list || !stroke.types() || stroke.key == Qt::Key_Space)
        return noControl;
    const std::shared_ptr<const ListView>& list = view_->controls[view_->focus].list;
    const QWidget* locator = list ? widgetOf(list->locator) : nullptr;
    // isHidden() looks at the locator's own flag, so one on a tab page that is not in front still
    // counts.
    return locator && locator->isEnabled() && !locator->isHidden() ? list->locator : noControl;
}

bool WindowWidget::hasAccelerator(int character) const
{
    const QString marked = QString('&') + QChar(character);
    return std::ranges::any_of(view_->controls, [&](const ControlView& control) {
        return control.shown && qt(control.caption).contains(marked, Qt::CaseInsensitive);
    });
}

Input WindowWidget::completed(Input input)
{
    if (input.action == Action::key && (input.key == Key::pageUp || input.key == Key::pageDown))
        input.index = rowsInSight();
    if (carriesTyping(input) && widgetOf(view_->focus)) {
        input.typed = controls_[view_->focus].takeTyping();
        // If the focus is still here afterwards, the entry was refused or has done its work: the next key replaces it.
        selectsText_ = input.typed.has_value();
    }
    return input;
}

// The focused list comes first, then the first visible list in order of ids; a window without one
// counts as a single row.
int WindowWidget::rowsInSight() const
{
    if (const auto* focused = dynamic_cast<const ListWidget*>(widgetOf(view_->focus)))
        return focused->rowsInSight();
    for (const ControlWidget& control : controls_) {
        if (const auto* list = dynamic_cast<const ListWidget*>(control.field()); list && list->isVisible())
            return list->rowsInSight();
    }
    return 1;
}

// The press may land on a child of the field, such as the line edit inside a combo box, so
// ancestors are searched too.
void WindowWidget::pressedOn(const QWidget& widget)
{
    for (ControlId id = 0; id < std::ssize(controls_); ++id) {
        const ControlKind kind = view_->controls[id].kind;
        const QWidget* field = widgetOf(id);
        const bool isField = kind == ControlKind::entry || kind == ControlKind::memo || kind == ControlKind::drop;
        if (isField && field && field->isEnabled() && (field == &widget || field->isAncestorOf(&widget))) {
            // Set before asking, because present() reads it when the answer arrives.
            clicked_ = id;
            ask_({.action = Action::focus, .control = id});
        }
    }
}

QSize WindowWidget::sizeHint() const
{
    const int title = fontMetrics().horizontalAdvance(windowTitle()) + widthOfCharacters(*this, 16);
    content_->layout()->activate(); // nested layouts still remember their size without captions
    const QSize content = content_->sizeHint().expandedTo(content_->minimumSizeHint());
    return {std::max(content.width(), title), content.height() + hint_->sizeHint().height()};
}

/// Controls that were hidden when the window opened may need more room than it has.
void WindowWidget::growToFit()
{
    // Called from a timer, so the window may have been closed or maximized since.
    if (!isWindow() || !isVisible() || isMaximized())
        return;
    const QSize room = screen()->availableSize() - (frameSize() - size());
    resize(size().expandedTo(sizeHint().boundedTo(room)));
    // If the frame ends at 1100 and the usable screen at 1039, the window moves up by 61.
    if (const int overhang = frameGeometry().bottom() - screen()->availableGeometry().bottom(); overhang > 0)
        move(x(), y() - overhang);
}

/// A refusal longer than the window is wide takes more lines, and the window grows by them rather than squeeze its
/// fields. It does not shrink again, so that it does not jump at every refusal.
void WindowWidget::makeRoomForHint()
{
    // The height of the extra lines alone. With lines of 18 pixels, a refusal of three lines gives
    // 36 and the window grows by 36; a later one of two lines gives 18 and changes nothing, and
    // one of four gives 54 and adds only the missing 18.
    const int wrapped = hint_->heightForWidth(hint_->width()) - hint_->heightForWidth(QWIDGETSIZE_MAX);
    if (!isWindow() || !isVisible() || isMaximized() || wrapped <= hintGrowth_)
        return;
    resize(width(), height() + wrapped - hintGrowth_);
    hintGrowth_ = wrapped;
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The close button only asks: the window stays until the procedure has answered.
    event->ignore();
    askToClose();
}

} // namespace qarvo
