/*
 * Plays a user at the main window: strings of keys become Qt events for the window that has the
 * focus, and the readers look at visible widgets by their accessible names. type() is typeAhead()
 * followed by wait(); after typeAhead() or open() alone, a reader may still see the state before
 * the keys. offscreen.h registers the QApplication that the widgets need, so a Typist can be built
 * only while tests run, as a member of a fixture for instance.
 */
#include "desktop/typist.h"

#include "desktop/offscreen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace qarvo {
namespace {

// A refused sign-in throws its reason, so no host is built for a user without a context.
SignedInUser signedIn(const ConnectionSettings& connection)
{
    SignInResult profile = signIn(connection);
    if (!profile.context)
        throw std::runtime_error(profile.refusal);
    return {connection, std::move(profile)};
}

} // namespace

// module_ is given a path in settings_, and host_ is given module_, so the members must stay
// declared in this order.
Typist::Typist(const ConnectionSettings& connection)
    : module_(LoadedModule::usualFile(), settings_.filePath("MF.INI").toStdString()),
      host_(module_, signedIn(connection))
{
    EXPECT_EQ(module_.problem(), "");
    host_.resize(1362, 700);
    host_.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host_));
}

Typist& Typist::typeAhead(const QString& keys)
{
    // Matches a name in angle brackets or else one character: "BOLT<Tab>" gives B, O, L, T and
    // then Tab, the only one with a capture.
    static const QRegularExpression oneKey("<([^<>]+)>|.");
    for (const QRegularExpressionMatch& key : oneKey.globalMatch(keys)) {
        // Looked up again for every key, since the key before may have opened or closed a window.
        QWindow* window = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : host_.windowHandle();
        if (key.hasCaptured(1)) {
            const QKeyCombination named = QKeySequence(key.captured(1))[0];
            QTest::keyClick(window, named.key(), named.keyboardModifiers());
        } else {
            // Qt's codes for letters are those of the capitals, so "b" goes out as Key_B with the
            // text "b". No Shift is reported, not even for a capital.
            const auto code = static_cast<Qt::Key>(key.captured().toUpper().front().unicode());
            QTest::sendKeyEvent(QTest::Click, window, code, key.captured(), Qt::NoModifier);
        }
    }
    return *this;
}

Typist& Typist::wait()
{
    const auto allWait = [this] {
        QCoreApplication::processEvents(); // a window that has just opened is yet to be activated
        return std::ranges::none_of(host_.desktop().stages(), &Stage::isBusy);
    };
    // Two quiet checks in a row are needed: the second handles events once more, and these may set
    // a procedure to work again. With no procedure open, the wait ends at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return allWait() && allWait(); }, 60'000)) << "a procedure hangs";
    return *this;
}

Typist& Typist::open(std::function<void()> procedure)
{
    host_.open(std::move(procedure));
    return *this;
}

Typist& Typist::click(QWidget* widget, QPoint where)
{
    // widget() returns null after it has recorded a failure, so a click on its result is then
    // simply left out. A null point, which (0, 0) also is, means the centre.
    if (widget) {
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(window, where.isNull() ? widget->rect().center() : where));
    }
    return *this;
}

WindowWidget* Typist::top()
{
    return host_.desktop().front() ? host_.desktop().front()->topWindow() : nullptr;
}

QWidget* Typist::widget(const std::string& control)
{
    for (QWidget* child : top() ? top()->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (child->isVisible() && child->accessibleName().toStdString() == control)
            return child;
    }
    // An open message box often tells why the control is missing, so its text goes into the
    // failure.
    ADD_FAILURE() << "\"" << control << "\" is not in sight in \"" << title() << "\". " << message();
    return nullptr;
}

std::string Typist::value(const std::string& control)
{
    const QWidget* field = widget(control);
    if (const auto* entry = qobject_cast<const QLineEdit*>(field))
        return entry->text().toStdString();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(field))
        return memo->toPlainText().toStdString();
    // A control of another kind gives an empty string without a failure.
    const auto* drop = qobject_cast<const QComboBox*>(field);
    return drop ? drop->currentText().toStdString() : "";
}

std::string Typist::selected(const std::string& column)
{
    for (const QTableView* list : top() ? top()->findChildren<QTableView*>() : QList<QTableView*>()) {
        // A selected row has one selected cell for each column, and the header picks the right
        // one. If nothing is selected or no header matches, the result is empty and the test does
        // not fail here.
        for (const QModelIndex& cell : list->selectionModel()->selectedIndexes()) {
            if (list->model()->headerData(cell.column(), Qt::Horizontal).toString().trimmed().toStdString() == column)
                return cell.data(Qt::AccessibleTextRole).toString().toStdString();
        }
    }
    return {};
}

std::string Typist::focus()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName().toStdString() : "";
}

std::string Typist::title()
{
    return top() ? top()->windowTitle().toStdString() : "";
}

std::string Typist::message()
{
    const Stage* stage = host_.desktop().front();
    // The notice may be missing or be another kind of window; the cast gives null for both.
    const auto* box = qobject_cast<const QMessageBox*>(stage ? stage->noticeWindow() : nullptr);
    return box ? box->text().toStdString() : "";
}

} // namespace qarvo
