/*
 * Lays out one column for each menu and one button for each of its actions. Everything is read
 * once, when the page is built, so the actions must have their texts, shortcuts and tool tips by
 * then.
 */
#include "host/start_page.h"

#include "desktop/appearance.h"

#include <QBoxLayout>
#include <QCommandLinkButton>
#include <QLabel>
#include <QMenu>

namespace qarvo {
namespace {

QLayout* columnOf(const QMenu& menu)
{
    auto* heading = new QLabel(menu.title().remove('&'));
    QFont large = heading->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    heading->setFont(large);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->addWidget(heading);
    for (QAction* action : menu.actions()) {
        // The caption loses its mnemonic mark: "Transfer &Orders" becomes "Transfer Orders".
        auto* button = new QCommandLinkButton(action->text().remove('&'),
                                              action->toolTip() + "  (" + action->shortcut().toString() + ")");
        button->setIcon(drawing("list"));
        button->setFixedWidth(widthOfCharacters(*heading, 30));
        button->setAutoDefault(true); // so that Enter presses it
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The button triggers the menu's own action, so menu, key and button all run the same
        // deed.
        QObject::connect(button, &QCommandLinkButton::clicked, action, &QAction::trigger);
        column->addWidget(button);
    }
    column->addStretch();
    return column;
}

} // namespace

QWidget* newStartPage(const QList<QMenu*>& menus)
{
    auto* columns = new QHBoxLayout;
    columns->setSpacing(32);
    columns->addStretch();
    for (const QMenu* menu : menus)
        columns->addLayout(columnOf(*menu));
    columns->addStretch();

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Spare height is split 2 to 3, which sets the columns above the middle: of 500 pixels, 200 go
    // above.
    layout->addStretch(2);
    layout->addLayout(columns);
    layout->addStretch(3);
    return page;
}

} // namespace qarvo
