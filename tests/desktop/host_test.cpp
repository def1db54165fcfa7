/*
 * Checks the parts of the host around the lists: signing in to a shared server, the menus, the
 * list of keys and the loading of modules. The sign-in test builds a private server, installs the
 * schema with the real host program in a process of its own, and tries the same dialog before and
 * after. The menu tests drive a signed-in host by typed keys and inspect its widgets.
 */
#include "desktop/typist.h"
#include "host/key_help.h"
#include "host/loaded_module.h"
#include "host/sign_in_dialog.h"
#include "platform/data/private_cluster.h"
#include "platform/runtime/resources.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <fstream>

namespace qarvo {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What the dialog says after an attempt; empty if it let the user in.
std::string attempt(SignInDialog& dialog, const QString& login, const QString& password)
{
    // A successful attempt hides the dialog, so it is shown anew each time; its visibility
    // afterwards tells success from refusal.
    dialog.show();
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    // The dialog's first input field takes the user name and its last one the password.
    fields.front()->setText(login);
    fields.back()->setText(password);
    QTest::keyClick(fields.back(), Qt::Key_Return);
    return dialog.isVisible() ? dialog.findChild<QLabel*>("refusal")->text().toStdString() : "";
}

TEST(SharedServer, IsInstalledByOneCommandAndChecksPasswords)
{
    PrivateCluster cluster;
    ASSERT_EQ(cluster.start(), std::nullopt);
    Connection owner(cluster.owner());
    ASSERT_FALSE(owner.executeScript("create database shared").error);
    // The clerk gets a password, while the stranger may log in to the server but is not entered as
    // a user of the system.
    ASSERT_FALSE(owner.executeScript("alter role clerk password 'open sesame'; create role stranger login").error);
    // PostgreSQL takes the first line that matches, so the clerk must prove his password and
    // everyone else on the local socket is let in without one. The installer, which is given no
    // password, and the stranger's attempt both need the second line. The file counts only after
    // the reload that follows.
    std::ofstream(cluster.folder() + "/data/pg_hba.conf") << "local all clerk scram-sha-256\nlocal all all trust\n";
    ASSERT_FALSE(owner.executeScript("select pg_reload_conf()").error);

    const ConnectionSettings shared = inDatabase(cluster.owner(), "shared");
    SignInDialog dialog(shared.server, "", {});
    // The password is right here, so the refusal comes from the empty database and not from the
    // server's check.
    EXPECT_THAT(attempt(dialog, "clerk", "open sesame"), HasSubstr("not installed"));

    QProcess installer;
    installer.start(QARVO_HOST_FILE, {"--install-schema", "--with-demo", "--server", shared.server.c_str(), "--user",
                                      shared.user.c_str()});
    ASSERT_TRUE(installer.waitForFinished(120'000));
    ASSERT_EQ(installer.exitCode(), 0) << installer.readAllStandardError().toStdString();

    EXPECT_THAT(attempt(dialog, "", ""), HasSubstr("Enter your user name"));
    // The message may speak of the password but must not repeat what was typed.
    EXPECT_THAT(attempt(dialog, "clerk", "barley"), AllOf(HasSubstr("password"), Not(HasSubstr("barley"))));
    EXPECT_THAT(attempt(dialog, "stranger", ""), HasSubstr("not a user of the system"));
    // A leading space and a capital letter do not matter: " Clerk" signs in as clerk.
    EXPECT_EQ(attempt(dialog, " Clerk", "open sesame"), "");
    dialog.show(); // as after Escape from the site and period
    EXPECT_TRUE(dialog.findChild<QLabel*>("refusal")->isHidden()) << "the refusal of an earlier attempt is gone";

    const SignInResult& profile = dialog.user().profile;
    ASSERT_TRUE(profile.context);
    EXPECT_EQ(profile.context->currentSiteID, "PLANT1");
    EXPECT_EQ(profile.sites.size(), 1) << "only the sites that the user may see are offered";
}

TEST(SharedServer, ThatCannotBeReachedGetsAPlainMessage)
{
    SignInDialog dialog("host=/nowhere", "clerk", {});
    EXPECT_THAT(attempt(dialog, "clerk", "secret"), HasSubstr("Cannot sign in"));
}

/// The letter that Alt takes to a caption; none if it has no underlined letter.
QChar underlined(const QString& caption)
{
    // A doubled ampersand stands for a plain one, so the search steps over both characters. In "A
    // && &Go" it passes the pair at 2 and finds the one at 5, which gives "g". An ampersand at the
    // very end underlines nothing.
    for (qsizetype at = caption.indexOf('&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf('&', at + 2)) {
        if (caption[at + 1] != '&')
            return caption[at + 1].toLower();
    }
    return {};
}

using HostMenus = DatabaseTest;

TEST_F(HostMenus, TakeNoLetterThatAButtonOrFieldOfAListUnderlines)
{
    Typist typist(database.as("clerk"));
    std::map<QChar, QString> menus;
    // Menus without an underlined letter land under the null character, which is why captions
    // without a letter are let through before the result of the search counts.
    for (const QAction* menu : typist.host().menuBar()->actions())
        menus[underlined(menu->text())] = menu->text();

    const auto* tabs = typist.host().findChild<QTabWidget*>();
    // Each shortcut from Ctrl+1 to Ctrl+9 opens one more list in a tab of its own, so the number
    // of tabs equals the number of the list.
    for (int list = 1; list <= 9; ++list) {
        typist.type(QString("<Ctrl+%1>").arg(list));
        QWidget* page = tabs->currentWidget();
        ASSERT_EQ(tabs->count(), list);
        QStringList captions;
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            captions.append(button->text());
        // In a label an ampersand makes a shortcut only if the label has a buddy; other labels
        // count as empty captions.
        for (const QLabel* label : page->findChildren<QLabel*>())
            captions.append(label->buddy() ? label->text() : "");
        for (const QTabBar* bar : page->findChildren<QTabBar*>())
            for (int tab = 0; tab < bar->count(); ++tab)
                captions.append(bar->tabText(tab));
        for (const QString& caption : captions) {
            const auto menu = menus.find(underlined(caption));
            // The message is built only on failure, and then a menu was found, so menu->second is
            // never read at the end of the map.
            EXPECT_TRUE(caption.isEmpty() || underlined(caption).isNull() || menu == menus.end())
                << tabs->tabText(list - 1).toStdString() << ": " << caption.toStdString() << " and the menu "
                << menu->second.toStdString();
        }
    }
}

TEST(KeyHelp, FitsTheScreenWithLargeTypeAndKeepsCloseInSight)
{
    const QFont usual = QApplication::font();
    QFont large = usual;
    // The type is enlarged before the window is built, so that its layout is worked out with the
    // large letters; a 10 point font becomes 25 points.
    large.setPointSizeF(usual.pointSizeF() * 2.5);
    QApplication::setFont(large);
    QWidget host;
    host.show();
    QDialog* help = newKeyHelp(&host);
    help->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));

    const QRect screen = help->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(help->geometry())) << "the screen is smaller than the keys in this type";
    const QAbstractButton* close = help->findChild<QAbstractButton*>();
    EXPECT_TRUE(close->isVisible() && screen.contains(QRect(close->mapToGlobal(QPoint()), close->size())));
    delete help;
    QApplication::setFont(usual);
}

// Here no window manager hands the keyboard on when a window goes.
TEST_F(HostMenus, TheKeyboardComesBackFromTheListOfKeys)
{
    Typist typist(database.as("clerk"));
    const auto* tabs = typist.host().findChild<QTabWidget*>();
    // A dialog that is gone and one that is merely hidden both count as closed.
    const auto keyHelp = [&typist] {
        const auto* help = typist.host().findChild<QDialog*>();
        return help && help->isVisible();
    };
    typist.type("<F1>");
    ASSERT_TRUE(keyHelp());
    typist.type("<Escape>");
    EXPECT_FALSE(keyHelp());
    typist.type("<Ctrl+1>");
    EXPECT_EQ(tabs->count(), 1);

    typist.type("<F1>").type("<Escape>").type("<Insert>");
    EXPECT_EQ(Typist::focus(), "Date/Time") << "the list has the keyboard again, and opens a form";
    typist.type("<Escape>");
}

TEST(ModuleFile, ThatIsMissingOrNotOursIsRefused)
{
    EXPECT_THAT(LoadedModule("/nowhere/libqarvo.so", "").problem(), HasSubstr("cannot be loaded"));
    // This library exists, unlike the one before, so the refusal must come from what it contains.
    EXPECT_THAT(LoadedModule(libraryFolder() + "/libqarvo_platform.so", "").problem(), HasSubstr("not a module"));
}

} // namespace
} // namespace qarvo
