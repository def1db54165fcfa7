#include "host/loaded_module.h"
#include "host/sign_in_dialog.h"
#include "platform/data/private_cluster.h"
#include "platform/runtime/resources.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <fstream>

namespace qarvo {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What the dialog says after an attempt; empty if it let the user in.
std::string attempt(SignInDialog& dialog, const QString& login, const QString& password)
{
    dialog.show();
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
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
    ASSERT_FALSE(owner.executeScript("alter role clerk password 'open sesame'; create role stranger login").error);
    std::ofstream(cluster.folder() + "/data/pg_hba.conf") << "local all clerk scram-sha-256\nlocal all all trust\n";
    ASSERT_FALSE(owner.executeScript("select pg_reload_conf()").error);

    const ConnectionSettings shared = inDatabase(cluster.owner(), "shared");
    SignInDialog dialog(shared.server, "", {});
    EXPECT_THAT(attempt(dialog, "clerk", "open sesame"), HasSubstr("not installed"));

    QProcess installer;
    installer.start(QARVO_HOST_FILE, {"--install-schema", "--with-demo", "--server", shared.server.c_str(), "--user",
                                      shared.user.c_str()});
    ASSERT_TRUE(installer.waitForFinished(120'000));
    ASSERT_EQ(installer.exitCode(), 0) << installer.readAllStandardError().toStdString();

    EXPECT_THAT(attempt(dialog, "", ""), HasSubstr("Enter your user name"));
    EXPECT_THAT(attempt(dialog, "clerk", "barley"), AllOf(HasSubstr("password"), Not(HasSubstr("barley"))));
    EXPECT_THAT(attempt(dialog, "stranger", ""), HasSubstr("not a user of the system"));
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

TEST(ModuleFile, ThatIsMissingOrNotOursIsRefused)
{
    EXPECT_THAT(LoadedModule("/nowhere/libqarvo.so", "").problem(), HasSubstr("cannot be loaded"));
    EXPECT_THAT(LoadedModule(libraryFolder() + "/libqarvo_platform.so", "").problem(), HasSubstr("not a module"));
}

} // namespace
} // namespace qarvo
