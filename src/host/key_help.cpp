/*
 * Builds the dialog that lists the keys, as three titled groups on one sheet inside a scroll area,
 * with a Close button below. Each group comes from section(), which turns pairs of key and meaning
 * into form rows. The widgets inside start without a parent and get one when they are put into a
 * layout or the scroll area, so the dialog ends up owning them all. The size is computed last,
 * from the finished contents.
 */
#include "host/key_help.h"

#include "desktop/appearance.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

namespace qarvo {
namespace {

QGroupBox* section(const QString& title, std::initializer_list<std::pair<QString, QString>> keys)
{
    auto* box = new QGroupBox(title);
    auto* form = new QFormLayout(box);
    form->setHorizontalSpacing(16);
    // The key is marked up as rich text, so one that contains < or & would have to be escaped.
    for (const auto& [key, meaning] : keys)
        form->addRow("<b>" + key + "</b>", new QLabel(meaning));
    return box;
}

} // namespace

QDialog* newKeyHelp(QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle("Keys");
    auto* sheet = new QWidget;
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(QMargins()); // the dialog's own stand around it
    // These texts are literals with no link to the handling of the keys; whoever changes a key has
    // to change its row here too.
    grid->addWidget(section("In a form", {{"Tab, Enter", "Next field"},
                                          {"Shift+Tab", "Previous field"},
                                          {"F4", "Look the field up, or open its choices"},
                                          {"F8", "Repeat the field from the last record saved"},
                                          {"Space", "Tick, or press the button"},
                                          {"Ctrl+Tab", "Next tab; with Shift, the previous one"},
                                          {"Ctrl+Enter", "OK"},
                                          {"Escape", "Cancel"}}),
                    0, 0);
    grid->addWidget(section("In a list", {{"Insert", "New document or line"},
                                          {"Enter, F2", "Change it; in a picker, Enter chooses"},
                                          {"Delete", "Delete it"},
                                          {"Up, Down", "Previous and next row"},
                                          {"Page Up, Page Down", "Previous and next page"},
                                          {"Home, End", "First and last row"},
                                          {"Letters, then Tab", "Search in the column it is sorted by"},
                                          {"F5", "Read the list again"},
                                          {"Escape", "Close the list"}}),
                    0, 1);
    // Second row, spanning both columns under the two groups above.
    grid->addWidget(section("Everywhere", {{"Alt+letter", "The field, button or menu with that letter underlined"},
                                           {"Ctrl+1 to Ctrl+9", "Open a list"},
                                           {"F6", "Next open list"},
                                           {"F10", "The menu"},
                                           {"Ctrl+Q", "Exit"}}),
                    1, 0, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so its click arrives as rejected() and not as accepted().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // On a screen too small for them, with large type for one, the keys scroll and Close stays in sight.
    auto* scroller = new QScrollArea;
    // The sheet has its layout by now, as QScrollArea requires of a widget before it is handed
    // over.
    scroller->setWidget(sheet);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(scroller);
    layout->addWidget(buttons);
    // The keys' size is only known once the style has been applied to them.
    dialog->ensurePolished();
    const QMargins margins = layout->contentsMargins();
    // A sheet of 600 by 400 with margins of 9, a spacing of 6 and buttons 30 high asks for 618 by
    // 454, at which nothing needs to scroll.
    placeWindow(*dialog, sheet->sizeHint() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom() +
                                                                                         layout->spacing() +
                                                                                         buttons->sizeHint().height()));
    return dialog;
}

} // namespace qarvo
