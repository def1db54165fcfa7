#pragma once

#include "desktop/desktop.h"
#include "host/loaded_module.h"
#include "host/sign_in_dialog.h"
#include "platform/classes/workplace.h"

#include <QMainWindow>
#include <QPointer>

class QStackedWidget;
class QTabWidget;

namespace qarvo {

/// The host's window: menu, toolbar, a tab for each open list, and who works where. It ends its procedures when it
/// goes.
class MainWindow : public QMainWindow, private MainFrame {
public:
    MainWindow(const LoadedModule& module, SignedInUser user);
    ~MainWindow() override;

    /// Runs a procedure on a thread of its own, with its first window in a new tab.
    void open(std::function<void()> procedure);
    [[nodiscard]] Desktop& desktop() { return desktop_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget& frameWindow() override { return *this; }
    QWidget* openPage() override;
    void showPage(QWidget& page) override;
    void closePage(QWidget& page) override;
    void frontChanged() override;
    void programStopped() override;

    void addSessionMenu();
    QList<QMenu*> addListMenus(const LoadedModule& module);
    void addHelpMenu();
    void showKeyHelp();
    /// To the window in front when the list of keys was opened, or to what is in front now if that has gone.
    void giveKeyboardBack();
    void addTools();
    void showWhereWeWork();
    void changeWhereWeWork();
    void turnToTab(int place);
    void closeTab(int place);
    [[nodiscard]] bool mayExit();

    struct Tool {
        QAction* action;
        bool ToolbarView::*isOffered;
    };

    SignInResult profile_;
    QStackedWidget* centre_;
    QTabWidget* tabs_;
    QLabel* whereWeWork_;
    QDialog* keyHelp_ = nullptr;
    QPointer<QWidget> keyHelpOpenedFrom_;
    std::vector<Tool> tools_;
    bool stopped_ = false;
    Desktop desktop_{*this};
    Workplace workplace_;
};

} // namespace qarvo
