#include "platform/data/private_cluster.h"

#include "platform/data/schema.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace qarvo {
namespace {

namespace fs = std::filesystem;

const std::string ownerName = "qarvo_owner";
const std::string socketName = "/.s.PGSQL.5432";

// The socket's folder is given from the data folder, because a socket's whole path may be too long.
const std::string privateOptions = "-p 5432 -c listen_addresses='' -c unix_socket_directories=..";
const std::string throwAwayOptions = " -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
                                     " -c wal_level=minimal -c max_wal_senders=0 -c max_connections=300"
                                     " -c dynamic_shared_memory_type=mmap";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string firstLine(const std::string& file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

std::string lastLines(const std::string& file)
{
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    std::string text;
    for (std::size_t i = lines.size() - std::min<std::size_t>(lines.size(), 4); i < lines.size(); ++i)
        text += "\n" + lines[i];
    return text;
}

std::string quotedSetting(const std::string& value)
{
    std::string text = "'";
    for (const char character : value) {
        if (character == '\'' || character == '\\')
            text += '\\';
        text += character;
    }
    return text + "'";
}

/// initdb also trusts connections from this machine over TCP, which the server's options alone keep closed. Whoever
/// can reach the socket's folder is this account, and nobody else is let in by any other way. Written anew on each
/// start, so that a cluster made by an earlier version loses those lines too.
Problem admitOnlyTheSocket(const std::string& dataFolder)
{
    // The file is rewritten in place, so that it keeps the owner that initdb gave it.
    std::ofstream file(dataFolder + "/pg_hba.conf", std::ios::trunc);
    file << "# Only the server's socket, in a folder that nobody else can enter.\n"
            "local all all trust\n";
    file.close();
    return file ? std::nullopt : Problem("Cannot write " + dataFolder + "/pg_hba.conf");
}

/// One program at a time starts or stops the server: the one that holds this.
Descriptor takeTurn(const std::string& folder)
{
    Descriptor turn(open((folder + "/turn.lock").c_str(), O_CREAT | O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0600));
    flock(turn.number(), LOCK_EX);
    return turn;
}

} // namespace

PrivateCluster::PrivateCluster(std::string folder) : folder_(fs::absolute(std::move(folder))), isDurable_(true) {}

PrivateCluster::~PrivateCluster()
{
    if (!isDurable_ || !inUse_.isOpen())
        return;
    const Descriptor turn = takeTurn(folder_);
    if (flock(inUse_.number(), LOCK_EX | LOCK_NB) == 0)
        (void)runAsServer({controlProgram(), "stop", "--pgdata", dataFolder(), "--mode=fast"});
    inUse_ = Descriptor();
}

std::string PrivateCluster::usualFolder()
{
    if (geteuid() == 0)
        return "/var/lib/qarvo/database";
    const std::string dataHome = environment("XDG_DATA_HOME");
    return (dataHome.empty() ? environment("HOME") + "/.local/share" : dataHome) + "/qarvo/database";
}

Problem PrivateCluster::start()
{
    if (Problem problem = claimFolder())
        return problem;
    const Descriptor turn = takeTurn(folder_);
    inUse_ = Descriptor(open(folder_.c_str(), O_DIRECTORY | O_CLOEXEC));
    const bool isAlone = flock(inUse_.number(), LOCK_EX | LOCK_NB) == 0;
    flock(inUse_.number(), LOCK_SH);

    if (Problem problem = createCluster())
        return problem;
    if (Problem problem = admitOnlyTheSocket(dataFolder()))
        return problem;
    if (Problem problem = startServer())
        return problem;
    return prepareCompany(isAlone);
}

ConnectionSettings PrivateCluster::owner() const
{
    const bool fits =
        (folder_ + socketName).size() < sizeof(sockaddr_un::sun_path) && folder_.find(',') == folder_.npos;
    const std::string host =
        fits ? folder_ : "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(inUse_.number());
    return inDatabase({.server = "host=" + quotedSetting(host) + " port=5432", .user = ownerName}, databaseName);
}

std::string PrivateCluster::controlProgram() const
{
    return serverProgram("pg_ctl", firstLine(dataFolder() + "/PG_VERSION"));
}

Problem PrivateCluster::claimFolder()
{
    std::error_code error;
    if (isDurable_) {
        fs::create_directories(folder_, error);
        // The folder is about to be closed to everyone else, so it must not be one that serves other ends.
        if (!error && !fs::is_empty(folder_, error) && !fs::exists(folder_ + "/turn.lock", error))
            return "The folder " + folder_ + " holds other files. The database needs a folder of its own.";
    } else {
        folder_ = (geteuid() == 0 ? fs::path("/tmp") : fs::temp_directory_path(error)) / "qarvo-XXXXXX";
        if (mkdtemp(folder_.data()))
            removal_.emplace(R"("$1" stop --pgdata "$2" --mode=immediate; rm -rf "$3")",
                             std::vector{controlProgram(), dataFolder(), folder_});
        else
            error.assign(errno, std::generic_category());
    }
    if (error)
        return "Cannot create the folder " + folder_ + ": " + error.message();
    return reserveForServer(folder_);
}

Problem PrivateCluster::createCluster() const
{
    std::error_code error;
    if (fs::exists(dataFolder(), error))
        return std::nullopt;

    // It gets its name when it is whole, so that an interrupted first start leaves nothing to trip over.
    const std::string unfinished = dataFolder() + ".new";
    fs::remove_all(unfinished, error);
    if (Problem problem =
            runAsServer({serverProgram("initdb"), "--pgdata", unfinished, "--username", ownerName, "--auth=trust",
                         "--encoding=UTF8", "--locale=C.UTF-8", isDurable_ ? "--data-checksums" : "--no-sync"}))
        return problem;
    fs::rename(unfinished, dataFolder(), error);
    return error ? Problem(error.message()) : std::nullopt;
}

Problem PrivateCluster::startServer() const
{
    const std::string log = folder_ + "/server.log";
    const std::string options = privateOptions + (isDurable_ ? "" : throwAwayOptions);
    Problem problem;
    // A server that has just crashed needs a moment: to recover, or for its last processes to go.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!Connection(inDatabase(owner(), "postgres")).open())
            return std::nullopt;
        problem = runAsServer({controlProgram(), "start", "--silent", "--timeout=600", "--pgdata", dataFolder(),
                               "--log", log, "--options", options});
        if (!problem)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return *problem + lastLines(log);
}

Problem PrivateCluster::prepareCompany(bool mayUpgrade) const
{
    Connection server(inDatabase(owner(), "postgres"));
    SqlResult result = server.execute("select from pg_database where datname = $1", {databaseName});
    if (!result.error && result.rows.count() == 0)
        result = server.executeScript(std::string("create database ") + databaseName);
    if (result.error)
        return result.error->text;

    Connection company(owner());
    const InstalledSchema installed = installedSchema(company);
    if (installed.problem || (installed.version > 0 && !mayUpgrade))
        return installed.problem;
    return installSchema(company, installed.version == 0 ? Contents::demoCompany : Contents::schemaOnly);
}

ConnectionSettings inDatabase(ConnectionSettings settings, const std::string& database)
{
    settings.server += " dbname=" + quotedSetting(database);
    return settings;
}

} // namespace qarvo
