#include "platform/access/sign_in.h"
#include "platform/data/private_cluster.h"
#include "platform/data/schema.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace qarvo {
namespace {

using testing::HasSubstr;
using testing::Optional;

class DurableCluster : public testing::Test {
protected:
    DurableCluster()
    {
        EXPECT_TRUE(mkdtemp(parent.data()));
        std::filesystem::permissions(parent, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    }
    ~DurableCluster() override { std::filesystem::remove_all(parent); }

    std::string parent = "/tmp/qarvo-test-XXXXXX";
};

std::string answer(const ConnectionSettings& settings, const std::string& statements)
{
    const SqlResult result = Connection(settings).executeScript(statements);
    return result.error ? result.error->text : std::string(result.rows.text(0, 0));
}

/// The rules of pg_hba.conf as the server reads them.
const std::string onlyTheSocket =
    "select string_agg(concat_ws(' ', type, database, user_name, auth_method), '; ') from pg_hba_file_rules";

TEST_F(DurableCluster, IsSharedAndKeepsItsRowsThroughACrash)
{
    const std::string folder = parent + "/a clerk's folder, too long for a socket" + std::string(80, '.');
    const std::string pidFile = folder + "/data/postmaster.pid";
    {
        PrivateCluster first(folder);
        ASSERT_EQ(first.start(), std::nullopt);
        EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
        EXPECT_EQ(answer(first.owner(), "show fsync"), "on");
        EXPECT_EQ(answer(first.owner(), "show listen_addresses"), "");
        EXPECT_EQ(answer(first.owner(), onlyTheSocket), "local {all} {all} trust");
        {
            PrivateCluster second(folder);
            ASSERT_EQ(second.start(), std::nullopt);
        }
        EXPECT_EQ(answer(first.owner(), "create table public.kept as select 'still here' as note"), "");

        pid_t server = 0;
        ASSERT_TRUE(std::ifstream(pidFile) >> server);
        kill(server, SIGKILL);
        std::ofstream(folder + "/data/pg_hba.conf", std::ios::app) << "host all all 127.0.0.1/32 trust\n";
        PrivateCluster third(folder);
        ASSERT_EQ(third.start(), std::nullopt);
        EXPECT_EQ(answer(third.owner(), "select note from public.kept"), "still here");
        EXPECT_EQ(answer(third.owner(), onlyTheSocket), "local {all} {all} trust") << "as an earlier version left it";
    }
    EXPECT_FALSE(std::filesystem::exists(pidFile)) << "the last to leave stops the server";
}

TEST_F(DurableCluster, LeavesAFolderOfOtherFilesAlone)
{
    std::ofstream(parent + "/letter.txt") << "Dear";
    EXPECT_THAT(PrivateCluster(parent).start(), Optional(HasSubstr("holds other files")));
}

using Schema = DatabaseTest;

TEST_F(Schema, InstallsAgainOverLiveDataButNotTheDemo)
{
    const Value orders = ask("select count(*) from DBA.PSTransHdr");
    Connection owner(database.asOwner());
    EXPECT_EQ(installSchema(owner, Contents::schemaOnly), std::nullopt);
    EXPECT_THAT(installSchema(owner, Contents::demoCompany), Optional(HasSubstr("new database")));
    EXPECT_EQ(ask("select count(*) from DBA.PSTransHdr"), orders);
}

TEST_F(Schema, OfAnotherVersionIsNeitherUsedNorOverwritten)
{
    ASSERT_TRUE(signIn(database.as("clerk")).context);
    execute("create or replace function DBA.SchemaVersion() returns integer language sql return 99");
    EXPECT_THAT(signIn(database.as("clerk")).refusal, HasSubstr("schema version 99"));
    Connection owner(database.asOwner());
    EXPECT_THAT(installSchema(owner, Contents::schemaOnly), Optional(HasSubstr("schema version 99")));
}

TEST_F(Schema, NeedsADatabaseInUtf8)
{
    const std::string name = ask("select current_database()").asText() + "_latin";
    execute("create database " + name + " template template0 encoding 'LATIN1' locale 'C'");
    Connection owner(inDatabase(database.asOwner(), name));
    EXPECT_THAT(installSchema(owner, Contents::schemaOnly), Optional(HasSubstr("UTF8")));
    EXPECT_THAT(checkSchema(owner), Optional(HasSubstr("not installed")));
    execute("drop database " + name + " with (force)");
}

} // namespace
} // namespace qarvo
