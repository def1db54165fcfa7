/*
 * Builds the host's frame and carries control between the user, the open lists and the loaded
 * module. The constructor makes menu entries from the procedures the module has, and the start
 * page makes its buttons from those same entries. Choosing one starts its procedure through
 * `workplace_` with the context in `profile_`; `openPage` then provides the tab and `closePage`
 * takes it away, returning to the start page after the last. Menus, tabs and tools reach a list
 * through its `Stage`, looked up in `desktop_` at the moment of use.
 */
#include "host/main_window.h"

#include "desktop/appearance.h"
#include "host/key_help.h"
#include "host/menu_entries.h"
#include "host/start_page.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace qarvo {
namespace {

/// Its shortcut works in the procedures' own windows too.
QAction* addEverywhere(QMenu& menu, const QString& caption, const QKeySequence& keys, const std::function<void()>& deed)
{
    QAction* action = menu.addAction(caption, keys, deed);
    action->setShortcutContext(Qt::ApplicationShortcut);
    // Holding the keys down runs the deed once; with repeat, a held Ctrl+1 would start list after
    // list.
    action->setAutoRepeat(false);
    return action;
}

// A code without an offer is shown bare, so a context that names an unlisted site or period can
// still be displayed.
QString described(const std::vector<Offer>& offers, const std::string& code)
{
    const auto offer = std::ranges::find(offers, code, &Offer::code);
    return qt(offer == offers.end() ? code : code + " - " + offer->description);
}

} // namespace

// `workplace_` is built from `desktop_`, so `desktop_` must stay declared before it in the class.
// The order of the calls counts too: menus appear in the bar as they are added, the start page
// needs the finished list menus, and `frontChanged` needs the tools.
MainWindow::MainWindow(const LoadedModule& module, SignedInUser user)
    : profile_(std::move(user.profile)), centre_(new QStackedWidget), tabs_(new QTabWidget), whereWeWork_(new QLabel),
      workplace_(desktop_, std::move(user.connection))
{
    setWindowIcon(drawing("qarvo"));
    // The standard context menu of a main window would let the user hide the toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);
    addSessionMenu();
    auto* start = new QScrollArea;
    start->setWidget(newStartPage(addListMenus(module)));
    start->setWidgetResizable(true);
    start->setFrameShape(QFrame::NoFrame);
    start->setFocusPolicy(Qt::NoFocus);
    addHelpMenu();
    addTools();

    tabs_->setDocumentMode(true);
    tabs_->setTabsClosable(true);
    // Neither the tabs nor their bar take the keyboard, so a click on them leaves it to the lists.
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Unlike a change of the current tab, a click is also reported for the tab already shown,
    // which brings its list to the front again. A click beside the tabs reports -1.
    connect(tabs_, &QTabWidget::tabBarClicked, this, &MainWindow::turnToTab);
    connect(tabs_, &QTabWidget::tabCloseRequested, this, &MainWindow::closeTab);
    centre_->addWidget(start);
    centre_->addWidget(tabs_);
    setCentralWidget(centre_);

    whereWeWork_->setTextFormat(Qt::PlainText);
    whereWeWork_->setIndent(6);
    // The width of the text is ignored, so that a long site or period name cannot force the window
    // wider.
    whereWeWork_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addPermanentWidget(whereWeWork_, 1);
    showWhereWeWork();
    frontChanged();
    placeWindow(*this, {widthOfCharacters(*this, 190), fontMetrics().height() * 56});
}

MainWindow::~MainWindow()
{
    // The window can go without a close event, so the procedures are stopped here as well, while
    // the members are still whole. After an accepted close this is the second call.
    desktop_.stopProgram();
}

void MainWindow::addSessionMenu()
{
    QMenu* menu = menuBar()->addMenu("S&ession");
    menu->addAction("&Site and Period...", this, &MainWindow::changeWhereWeWork);
    addEverywhere(*menu, "&Next List", Qt::Key_F6, [this] {
        // The check also keeps the remainder from dividing by zero. With three tabs and the last
        // one current, (2 + 1) % 3 turns to tab 0.
        if (tabs_->count() > 0)
            turnToTab((tabs_->currentIndex() + 1) % tabs_->count());
    });
    menu->addSeparator();
    addEverywhere(*menu, "E&xit", Qt::CTRL | Qt::Key_Q, [this] { close(); });
    new QShortcut(
        Qt::Key_F10, this, [this, menu] { menuBar()->setActiveAction(menu->menuAction()); }, Qt::ApplicationShortcut);
}

QList<QMenu*> MainWindow::addListMenus(const LoadedModule& module)
{
    QList<QMenu*> menus;
    int number = 0;
    for (const MenuEntry& list : menuEntries) {
        // The number goes up for skipped entries too, so a key belongs to its entry: if the first
        // procedure is absent, the second still has Ctrl+2.
        const QKeySequence keys(QString("Ctrl+%1").arg(++number));
        const ExportedProcedure procedure = module.find(list.procedure);
        if (!procedure)
            continue;
        // Only the latest menu is compared, so entries of one menu must stand together in
        // `menuEntries`, or its title would appear twice. A menu without any procedure is not
        // made.
        if (menus.isEmpty() || menus.back()->title() != list.menu)
            menus.append(menuBar()->addMenu(list.menu));
        addEverywhere(*menus.back(), list.caption, keys, [this, procedure] {
            open(procedure);
        })->setToolTip(list.purpose);
    }
    return menus;
}

void MainWindow::addHelpMenu()
{
    addEverywhere(*menuBar()->addMenu("&Help"), "&Keys", Qt::Key_F1, [this] {
        showKeyHelp();
    })->setIcon(drawing("help"));
}

void MainWindow::showKeyHelp()
{
    if (!keyHelp_) {
        keyHelp_ = newKeyHelp(this);
        // Without a window manager nobody else gives the keyboard back, and the next key would go nowhere.
        connect(keyHelp_, &QDialog::finished, this, &MainWindow::giveKeyboardBack);
    }
    // Asked again while the help is showing, this must not record the help itself as the window to
    // go back to.
    if (!keyHelp_->isVisible())
        keyHelpOpenedFrom_ = QApplication::activeWindow();
    keyHelp_->show();
    keyHelp_->activateWindow();
}

void MainWindow::giveKeyboardBack()
{
    // The pointer is null once that window has been destroyed, and the main window then takes its
    // place. For the main window the keyboard goes to the list in front, if there is one.
    QWidget* window = keyHelpOpenedFrom_ ? keyHelpOpenedFrom_.data() : this;
    if (Stage* stage = window == this ? desktop_.front() : desktop_.stageOf(*window))
        stage->bringToFront();
    else
        window->activateWindow();
}

void MainWindow::addTools()
{
    QToolBar* bar = addToolBar("Toolbar");
    bar->setMovable(false);
    const int iconSide = fontMetrics().height() * 5 / 4;
    bar->setIconSize({iconSide, iconSide});
    const auto add = [&](const char* icon, const QString& name, const QString& keyName, Key key,
                         bool ToolbarView::*isOffered) {
        // The list is looked up at each press, so one action serves whichever list is in front by
        // then.
        QAction* action = bar->addAction(drawing(icon), name, [this, key] {
            if (Stage* stage = desktop_.front()) {
                stage->bringToFront();
                stage->tell({.key = key});
            }
        });
        action->setToolTip(name + " (" + keyName + ")");
        auto* button = static_cast<QToolButton*>(bar->widgetForAction(action));
        button->setFocusPolicy(Qt::NoFocus);
        if (isOffered != &ToolbarView::browse)
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tools_.push_back({action, isOffered});
    };
    add("first", "First row", "Home", Key::home, &ToolbarView::browse);
    add("page_up", "Previous page", "Page Up", Key::pageUp, &ToolbarView::browse);
    add("up", "Previous row", "Up", Key::up, &ToolbarView::browse);
    add("down", "Next row", "Down", Key::down, &ToolbarView::browse);
    add("page_down", "Next page", "Page Down", Key::pageDown, &ToolbarView::browse);
    add("last", "Last row", "End", Key::end, &ToolbarView::browse);
    bar->addSeparator();
    add("insert", "Insert", "Insert", Key::insert, &ToolbarView::insert);
    add("change", "Change", "F2", Key::change, &ToolbarView::change);
    add("remove", "Delete", "Delete", Key::remove, &ToolbarView::remove);
    bar->addSeparator();
    add("history", "Repeat Field", "F8", Key::history, &ToolbarView::history);
}

void MainWindow::showWhereWeWork()
{
    const HostContext& context = *profile_.context;
    setWindowTitle(QString("QARVO - %1 at %2").arg(qt(context.currentLogin), qt(context.currentSiteID)));
    whereWeWork_->setText(QStringList{"User: " + qt(context.currentLogin + " - " + profile_.userName),
                                      "Site: " + described(profile_.sites, context.currentSiteID),
                                      "Entity: " + qt(context.currentEntityID),
                                      "Period: " + described(profile_.periods, std::to_string(context.currentPeriod))}
                              .join("     |     "));
}

void MainWindow::changeWhereWeWork()
{
    // An open list keeps the period it was started in, and the status line would then be wrong for it.
    if (desktop_.front()) {
        QMessageBox::information(this, "Site and Period", "Close the open lists first.");
    } else if (std::optional<HostContext> context = askWhereToWork(profile_, this)) {
        profile_.context = std::move(context);
        showWhereWeWork();
    }
}

void MainWindow::open(std::function<void()> procedure)
{
    workplace_.start(std::move(procedure), {.host = *profile_.context});
}

QWidget* MainWindow::openPage()
{
    auto* page = new QWidget;
    (new QVBoxLayout(page))->setContentsMargins({});
    tabs_->addTab(page, "Opening...");
    // The tab follows the title of its page. Its place is looked up each time because closing
    // other tabs shifts it, and "&" is doubled since a single one would mark a shortcut letter.
    connect(page, &QWidget::windowTitleChanged, this,
            [this, page](QString title) { tabs_->setTabText(tabs_->indexOf(page), title.replace("&", "&&")); });
    centre_->setCurrentWidget(tabs_);
    return page;
}

void MainWindow::showPage(QWidget& page)
{
    tabs_->setCurrentWidget(&page);
}

void MainWindow::closePage(QWidget& page)
{
    // Removing a tab does not delete its page, hence the separate deletion, which waits for the
    // event loop.
    tabs_->removeTab(tabs_->indexOf(&page));
    page.deleteLater();
    if (tabs_->count() == 0) {
        // Index 0 is the start page, because the constructor adds it first.
        centre_->setCurrentIndex(0);
        activateWindow();
    }
}

void MainWindow::turnToTab(int place)
{
    if (Stage* stage = place < 0 ? nullptr : desktop_.stageOf(*tabs_->widget(place))) {
        desktop_.turnTo(*stage);
        tabs_->setCurrentIndex(place);
        stage->bringToFront();
    }
}

// Never removes the tab itself. A list with windows open is only turned to; otherwise its top
// window is asked to close, and the tab stays until `closePage`.
void MainWindow::closeTab(int place)
{
    Stage* stage = desktop_.stageOf(*tabs_->widget(place));
    if (stage && stage->hasWindowsOpen())
        turnToTab(place);
    else if (stage && stage->topWindow())
        stage->topWindow()->askToClose();
}

void MainWindow::frontChanged()
{
    const ToolbarView offered = desktop_.front() ? desktop_.front()->toolbar() : ToolbarView{};
    for (const Tool& tool : tools_)
        tool.action->setEnabled(offered.*tool.isOffered);
}

void MainWindow::programStopped()
{
    // Must be set before `close`, which runs `closeEvent` at once: `mayExit` then agrees without a
    // question.
    stopped_ = true;
    close();
}

bool MainWindow::mayExit()
{
    const auto isAtWork = [](const Stage* stage) { return stage->hasWindowsOpen(); };
    if (stopped_ || std::ranges::none_of(desktop_.stages(), isAtWork))
        return true;
    if (QMessageBox::question(this, "Exit",
                              "There are windows still open. What has not been saved in them will be "
                              "cancelled.\n\nExit anyway?",
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        return true;
    // They went on while the question stood, so look again.
    const std::vector<Stage*> stages = desktop_.stages();
    if (const auto atWork = std::ranges::find_if(stages, isAtWork); atWork != stages.end()) {
        desktop_.turnTo(**atWork);
        (*atWork)->bringToFront();
    }
    // The program may have stopped while the question stood; then the window closes even after a
    // No.
    return stopped_;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(mayExit());
    if (event->isAccepted())
        desktop_.stopProgram();
}

} // namespace qarvo
