/*
 * Builds the Qt widget that stands for a control and keeps it in step with the views that the
 * procedure sends. The kind of control settles the widget's class once, at construction, where
 * clicks and choices are also connected to `ask`; from then on `present` writes each view into
 * that same widget. Text is written last, because what the user is typing may have to stay. Qt's
 * modified flag carries that decision: typing sets it, while presenting a text or taking the typed
 * one clears it.
 */
#include "desktop/control_widget.h"

#include "desktop/appearance.h"
#include "desktop/list_widget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

namespace qarvo {
namespace {

/// As wide as its characters. Only a long one gives way when room is short.
class Entry : public QLineEdit {
public:
    // A width of zero or less counts as 20 characters.
    Entry(int characters, QWidget* parent) : QLineEdit(parent), characters_(characters > 0 ? characters : 20)
    {
        // Maximum makes the size hint the upper limit: a layout may narrow the entry down to its
        // minimum, but never stretches it.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    // An entry for 60 characters asks for the width of 42 and can shrink to that of 18. One for 10
    // gives 12 both times, so it keeps its width.
    QSize sizeHint() const override { return sizeFor(40); }
    QSize minimumSizeHint() const override { return sizeFor(16); }

private:
    QSize sizeFor(int most) const
    {
        // Short fields hold codes in capitals, which are wider than digits.
        return {widthOfCharacters(*this, std::min(characters_, most) + 2) + 4, QLineEdit::sizeHint().height()};
    }

    int characters_;
};

// QPlainTextEdit has no limit of its own, so this one cuts off what goes beyond `maxLength`.
class Memo : public QPlainTextEdit {
public:
    Memo(int maxLength, QWidget* parent) : QPlainTextEdit(parent)
    {
        // Runs after every change of the text, its own removal included; by then the excess is
        // gone and it returns at once.
        connect(this, &QPlainTextEdit::textChanged, this, [this, maxLength] {
            // Counted in code points, so that a character that takes two UTF-16 units counts as
            // one.
            const qsizetype excess = toPlainText().toUcs4().size() - maxLength;
            // A `maxLength` of 0 sets no limit, and a text that was presented rather than typed is
            // left whole.
            if (maxLength == 0 || excess <= 0 || !document()->isModified())
                return;
            // The cut is made backwards from the cursor, not at the end of the text. With 100
            // allowed and 98 there, pasting 5 in the middle gives an excess of 3, and the last 3
            // pasted characters go.
            QTextCursor justTyped = textCursor();
            justTyped.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, static_cast<int>(excess));
            justTyped.removeSelectedText();
        });
    }

    QSize sizeHint() const override { return {widthOfCharacters(*this, 50), fontMetrics().height() * 4}; }
    QSize minimumSizeHint() const override { return {widthOfCharacters(*this, 16), fontMetrics().height() * 3}; }
};

class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    /// Some styles leave a long caption no air.
    QSize sizeHint() const override
    {
        // Measured with the mnemonic flag, so that the "&" takes no room. The height of 0 below
        // leaves the style's own height as it is.
        const int caption = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
        return QPushButton::sizeHint().expandedTo({caption + widthOfCharacters(*this, 3), 0});
    }
};

/// It changes when the procedure says so, not when it is clicked.
class Tick : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this on a click to flip the mark. With nothing done here, `clicked` is still
    // emitted and reaches `ask`, and the mark waits for `setChecked` in `presentField`.
    void nextCheckState() override {}
};

/// Scrolling past it chooses nothing.
class Drop : public QComboBox {
public:
    explicit Drop(QWidget* parent) : QComboBox(parent)
    {
        // The width follows the choices whenever `presentDrop` replaces them.
        setSizeAdjustPolicy(AdjustToContents);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        setMaxVisibleItems(16);
    }

    QSize minimumSizeHint() const override
    {
        // One very long choice must not hold the whole window wide, so the minimum stops at 24
        // characters; the height is not limited.
        return sizeHint().boundedTo({widthOfCharacters(*this, 24), QWIDGETSIZE_MAX});
    }

    /// With nothing chosen, Qt stands on the first choice without showing it, and Down would seem to skip it.
    void showPopup() override
    {
        QComboBox::showPopup();
        // Only the highlight in the popup moves. The drop's own current index stays at -1 until
        // the user picks something.
        if (currentIndex() < 0)
            view()->selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    }

protected:
    // An ignored wheel event goes on to the parent, so whatever lies around the drop can still
    // scroll.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

QLabel* newLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Otherwise Qt would guess at the format, and a caption that looks like markup would be
    // rendered as such.
    label->setTextFormat(Qt::PlainText);
    return label;
}

template <class Button>
Button* newButton(ControlId id, const ControlWidget::Ask& ask, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The lambda copies `id` and `ask`, so the connection does not depend on the caller's
    // references after this returns.
    QObject::connect(button, &Button::clicked, [=] { ask({.action = Input::Action::press, .control = id}); });
    return button;
}

// Makes the widget for the kind of control, or null for a group. Of the view it reads only what
// shapes the widget; the contents come with `present`. A button with an icon and no caption
// becomes a tool button, and stays one even if a later view has a caption.
QWidget* newField(ControlId id, const ControlView& view, const ControlWidget::Ask& ask, QWidget* parent)
{
    switch (view.kind) {
    case ControlKind::label:
    case ControlKind::image: return newLabel(parent);
    case ControlKind::display:
    case ControlKind::entry: return new Entry(view.width, parent);
    case ControlKind::memo: return new Memo(view.maxLength, parent);
    case ControlKind::tick: return newButton<Tick>(id, ask, parent);
    case ControlKind::button:
        if (view.caption.empty() && view.icon != Icon::none)
            return newButton<QToolButton>(id, ask, parent);
        return newButton<PushButton>(id, ask, parent);
    case ControlKind::lookup: return newButton<QToolButton>(id, ask, parent);
    case ControlKind::drop: {
        auto* drop = new Drop(parent);
        // Keeps the drop between 4 and 20 characters: a width of 2 gives 4, and one of 50 gives
        // 20.
        drop->setMinimumContentsLength(std::clamp(view.width, 4, 20));
        // Qt emits `activated` only for the user's choice, not for `setCurrentIndex`, so
        // presenting a view does not come back as input.
        QObject::connect(drop, &QComboBox::activated,
                         [=](int choice) { ask({.action = Input::Action::choose, .control = id, .index = choice}); });
        return drop;
    }
    case ControlKind::list: return new ListWidget(id, ask, parent);
    case ControlKind::frame: return new QGroupBox(parent);
    case ControlKind::sheet: {
        auto* sheet = new QTabWidget(parent);
        // The tab bar is a widget of its own, which the policy that the constructor sets on the
        // sheet does not reach.
        sheet->tabBar()->setFocusPolicy(Qt::NoFocus);
        return sheet;
    }
    case ControlKind::tab: return new QWidget(parent);
    case ControlKind::group: break;
    }
    return nullptr;
}

// The Qt widgets for these kinds have no place for a caption, so it goes into a label of its own.
bool hasPrompt(ControlKind kind)
{
    return kind == ControlKind::display || kind == ControlKind::entry || kind == ControlKind::memo ||
           kind == ControlKind::drop;
}

/// Every line of a form is as high as an entry, so that two forms side by side stay level.
int lineHeight()
{
    // Measured once, on an entry made for the purpose; the first call therefore needs a running
    // QApplication.
    static const int height = QLineEdit().sizeHint().height();
    return height;
}

/// What cannot be typed into has the colour of the window.
void colourAsReadOnly(QWidget& field, bool isReadOnly)
{
    // Starts from the application's palette, not the field's own, so that a field that can be
    // typed into again loses the window's colour.
    QPalette palette;
    if (isReadOnly)
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    // A locked document is still there to be read.
    QColor dimmed = palette.color(QPalette::Active, QPalette::Text);
    dimmed.setAlphaF(0.65F);
    // Entries, buttons and labels draw their text with different roles, so all three are dimmed.
    palette.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    field.setPalette(palette);
}

void embolden(QWidget& widget, bool isBold)
{
    QFont font;
    // Set both ways, so that a widget that was bold turns normal again.
    font.setBold(isBold);
    widget.setFont(font);
}

void presentLabel(QLabel& label, const ControlView& view)
{
    label.setBuddy(&label); // only a label with a buddy hides the "&"
    label.setText(qt(view.caption));
    label.setAlignment(Qt::AlignVCenter | (view.alignsRight ? Qt::AlignRight : Qt::AlignLeft));
    embolden(label, view.standsOut);
    colourAsWarning(label, view.standsOut);
}

void presentEntry(QLineEdit& entry, const ControlView& view)
{
    const bool isReadOnly = view.readOnly || view.kind == ControlKind::display;
    // A display is the same widget as an entry, but can never be typed into.
    entry.setReadOnly(isReadOnly);
    entry.setAlignment(Qt::AlignVCenter | (view.alignsRight ? Qt::AlignRight : Qt::AlignLeft));
    colourAsReadOnly(entry, isReadOnly);
}

void presentEntryText(QLineEdit& entry, const ControlView& view)
{
    const QString text = qt(view.text);
    // A number with its separators may be longer than what can be typed.
    const int limit = view.maxLength > 0 ? std::max<int>(view.maxLength, text.size()) : 32767;
    // The limit has to be set before the text, since QLineEdit cuts a text at its current limit.
    // With a `maxLength` of 6, "1,234.50" raises the limit to 8 and stays whole.
    if (entry.maxLength() != limit)
        entry.setMaxLength(limit);
    // An equal text is not set again, which would lose the cursor and the selection. A new one is
    // shown from its start.
    if (entry.text() != text) {
        entry.setText(text);
        entry.setCursorPosition(0);
    }
    // The flag may still be set when the text was equal and nothing was written; `isEdited` would
    // then take it for typing.
    entry.setModified(false);
}

void presentMemoText(QPlainTextEdit& memo, const ControlView& view)
{
    if (memo.toPlainText() != qt(view.text)) {
        // Keeps the limit in Memo, which listens to `textChanged`, from working on a text that the
        // procedure sent.
        const QSignalBlocker notTyped(memo);
        memo.setPlainText(qt(view.text));
    }
    memo.document()->setModified(false);
}

void presentDrop(QComboBox& drop, const ControlView& view)
{
    // The items are rebuilt only when one differs; the comparison stops at the first difference.
    bool same = drop.count() == std::ssize(view.choices);
    for (int choice = 0; same && choice < drop.count(); ++choice)
        same = drop.itemText(choice) == qt(view.choices[choice]);
    if (!same) {
        drop.clear();
        for (const std::string& choice : view.choices)
            drop.addItem(qt(choice));
    }
    // A stored value may be none of the choices.
    drop.setPlaceholderText(qt(view.text));
    // Comes after the filling, which can make the first choice current by itself. With -1 the drop
    // shows the placeholder, that is, the stored value.
    drop.setCurrentIndex(view.current);
    colourAsReadOnly(drop, false);
}

void presentButton(QAbstractButton& button, const ControlView& view)
{
    button.setText(qt(view.caption));
    button.setIcon(drawing(view.icon));
    if (auto* pushButton = qobject_cast<QPushButton*>(&button))
        pushButton->setDefault(view.isDefault);
}

void presentLookup(QToolButton& button, const ControlView& view)
{
    button.setIcon(drawing(view.icon == Icon::none ? Icon::lookup : view.icon));
    // `present` has just set the tip from the view, so this replaces an empty one and must run
    // after it.
    if (view.tip.empty())
        button.setToolTip("Look up (F4)");
}

} // namespace

ControlWidget::ControlWidget(ControlId id, const ControlView& view, const Ask& ask, QWidget* parent)
    : kind_(view.kind), field_(newField(id, view, ask, parent))
{
    if (!field_)
        return;
    // A click must not move the focus: it asks the procedure to.
    field_->setFocusPolicy(Qt::NoFocus);
    // Text dragged in would change a field without the focus ever being there.
    field_->setAcceptDrops(false);
    if (hasPrompt(kind_)) {
        prompt_ = newLabel(parent);
        prompt_->setBuddy(field_);
        prompt_->setMinimumHeight(lineHeight());
    }
    // Catches lookups and buttons that have only an icon, and makes them fit beside an entry on
    // the same line.
    if (qobject_cast<QToolButton*>(field_))
        field_->setFixedSize(lineHeight() + 2, lineHeight());
    if (kind_ == ControlKind::tick) {
        field_->setMinimumHeight(lineHeight());
        // Done once here, for the dimmed colours only; `presentField` does not colour ticks.
        colourAsReadOnly(*field_, false);
    }
}

// Brings the widget in line with the view. Everything but the text is applied each time, so a
// field can be locked or renamed while somebody is typing in it.
void ControlWidget::present(const ControlView& view, bool hasFocus)
{
    if (!field_)
        return;
    field_->setAccessibleName(qt(view.name));
    field_->setToolTip(plainTip(view.tip));
    // Containers stay enabled: each control inside says for itself.
    if (kind_ != ControlKind::tab && kind_ != ControlKind::sheet && kind_ != ControlKind::frame)
        field_->setEnabled(view.enabled);
    presentField(view);
    presentPrompt(view);

    // If "12" was presented and the user has made it "123", another view with "12" leaves the
    // typing alone, while one with "15" replaces it. Without the focus, the view wins in either
    // case.
    if (hasFocus && view.text == text_ && isEdited())
        return;
    text_ = view.text;
    if (auto* entry = qobject_cast<QLineEdit*>(field_))
        presentEntryText(*entry, view);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field_))
        presentMemoText(*memo, view);
}

void ControlWidget::presentPrompt(const ControlView& view)
{
    if (!prompt_)
        return;
    prompt_->setText(qt(view.caption));
    // A bold prompt marks a field that must be filled in.
    embolden(*prompt_, view.required);
}

void ControlWidget::presentField(const ControlView& view)
{
    // Goes by `kind_` and not by the view's kind, because the casts rely on the class that
    // `newField` chose.
    switch (kind_) {
    case ControlKind::label: return presentLabel(static_cast<QLabel&>(*field_), view);
    case ControlKind::image:
        return static_cast<QLabel*>(field_)->setPixmap(drawing(view.icon).pixmap(field_->fontMetrics().height()));
    case ControlKind::display:
    case ControlKind::entry: return presentEntry(static_cast<QLineEdit&>(*field_), view);
    case ControlKind::memo:
        static_cast<Memo*>(field_)->setReadOnly(view.readOnly);
        return colourAsReadOnly(*field_, view.readOnly);
    case ControlKind::tick:
        static_cast<Tick*>(field_)->setText(qt(view.caption));
        // `setChecked` does not emit `clicked`, so this sends nothing to `ask`.
        return static_cast<Tick*>(field_)->setChecked(view.checked);
    case ControlKind::drop: return presentDrop(static_cast<QComboBox&>(*field_), view);
    case ControlKind::button: return presentButton(static_cast<QAbstractButton&>(*field_), view);
    case ControlKind::lookup: return presentLookup(static_cast<QToolButton&>(*field_), view);
    case ControlKind::list:
        // A view without a list leaves the rows that are already shown.
        if (view.list)
            static_cast<ListWidget*>(field_)->present(view.list);
        return;
    case ControlKind::frame: return static_cast<QGroupBox*>(field_)->setTitle(qt(view.caption));
    case ControlKind::sheet:
    case ControlKind::tab:
    case ControlKind::group: return;
    }
}

// False for every widget that is neither an entry nor a memo, as they hold no typing.
bool ControlWidget::isEdited() const
{
    if (const auto* entry = qobject_cast<const QLineEdit*>(field_))
        return entry->isModified();
    const auto* memo = qobject_cast<const QPlainTextEdit*>(field_);
    return memo && memo->document()->isModified();
}

// Hands over the typing once: the flag is cleared, so a second call gives nothing until the user
// types again. A field that was emptied gives an empty string, which is not the same as nullopt.
// `text_` stays as it was, and the next `present` writes its text even if that equals the old one.
std::optional<std::string> ControlWidget::takeTyping()
{
    if (!isEdited())
        return std::nullopt;
    if (auto* entry = qobject_cast<QLineEdit*>(field_)) {
        entry->setModified(false);
        return entry->text().toStdString();
    }
    // Needs no check: only an entry or a memo can be edited, and the entry has been dealt with.
    auto* memo = static_cast<QPlainTextEdit*>(field_);
    memo->document()->setModified(false);
    return memo->toPlainText().toStdString();
}

void ControlWidget::selectText() const
{
    if (auto* entry = qobject_cast<QLineEdit*>(field_))
        entry->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field_))
        memo->moveCursor(QTextCursor::End); // a note is added to more often than it is replaced
}

} // namespace qarvo
