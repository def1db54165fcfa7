/*
 * Pictures the host program from signing in to a desktop with several lists open. The dialogs come
 * first because the user they yield is handed to the main window, and real Qt widgets are drawn
 * here instead of a clerk's desk.
 */
#include "host/key_help.h"
#include "host/main_window.h"
#include "host/menu_entries.h"
#include "screenshots/screenshots.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace qarvo {
namespace {

TEST_F(Screenshots, Host)
{
    const ConnectionSettings connection = database.as("clerk");
    SignInDialog signInDialog(connection.server, "clerk", {});
    shoot("host-sign-in", signInDialog);
    signInDialog.accept();
    // Queued before the call below, which is held up by its modal dialog: the timer fires while
    // that dialog is open, and closing it lets the call return.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        shoot("host-site-and-period", *dialog);
        dialog->close();
    });
    (void)askWhereToWork(signInDialog.user().profile, nullptr);

    const LoadedModule module(LoadedModule::usualFile(), "");
    MainWindow host(module, signInDialog.user());
    host.resize(1360, 700);
    shoot("host-start", host);
    shoot("host-keys", *newKeyHelp(&host));

    for (const int place : {5, 1, 0}) {
        if (const ExportedProcedure list = module.find(menuEntries.at(place).procedure))
            host.open(list);
    }
    // The lists load while events are processed, so the picture waits up to 60 seconds until no
    // stage is busy.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::none_of(host.desktop().stages(), &Stage::isBusy); }, 60'000));
    shoot("host", host);
}

} // namespace
} // namespace qarvo
