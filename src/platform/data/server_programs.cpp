/*
 * Starts PostgreSQL's programs and shell scripts as child processes under an account that the
 * server accepts. launch() does the forking for both users: runAsServer() collects the output and
 * waits, while LastWill leaves a shell blocked on a pipe until its object or the process goes.
 * Both depend on pipe ends being closed at the right moment, since that is how a reader learns
 * that the other side is done.
 */
#include "platform/data/server_programs.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace qarvo {
namespace {

struct Account {
    uid_t user;
    gid_t group;
};

/// Nothing for root on a machine that has no account for the server.
std::optional<Account> serverAccount()
{
    if (geteuid() != 0)
        return Account{geteuid(), getegid()};
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    getpwnam_r("postgres", &entry, buffer.data(), buffer.size(), &found);
    return found ? std::optional(Account{found->pw_uid, found->pw_gid}) : std::nullopt;
}

struct Pipe {
    Pipe()
    {
        std::array ends{-1, -1};
        if (pipe2(ends.data(), O_CLOEXEC) == 0) {
            reading = Descriptor(ends[0]);
            writing = Descriptor(ends[1]);
        }
    }

    Descriptor reading;
    Descriptor writing;
};

Descriptor nowhere()
{
    return Descriptor(open("/dev/null", O_RDWR | O_CLOEXEC));
}

/// In a session of its own, so that a Ctrl+C meant for us does not reach it.
pid_t launch(std::vector<std::string> command, const Descriptor& input, const Descriptor& output)
{
    // The account and the arguments are prepared before the fork, because in a threaded program
    // the child may not safely allocate memory.
    const std::optional<Account> account = serverAccount();
    if (!account)
        return -1;
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child != 0)
        return child;
    setsid();
    dup2(input.number(), STDIN_FILENO);
    dup2(output.number(), STDOUT_FILENO);
    dup2(output.number(), STDERR_FILENO);
    // dup2() clears close-on-exec, so just the three standard streams survive. A leaked writing
    // end would keep some pipe's reader waiting.
    closefrom(STDERR_FILENO + 1);
    // The user is changed last, since after setuid() the process may no longer change its groups.
    // If a step fails, nothing is run as root.
    const bool isServer =
        geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(account->group) == 0 && setuid(account->user) == 0);
    if (isServer && chdir("/") == 0)
        execvp(arguments[0], arguments.data());
    _exit(127);
}

bool endsWell(pid_t child)
{
    // Stays -1 if there was no child or waiting failed, so both count as failure.
    int status = -1;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0;
}

} // namespace

Descriptor::~Descriptor()
{
    if (isOpen())
        close(number_);
}

std::string serverProgram(const std::string& name, const std::string& version)
{
    const auto ofVersion = [&](const std::string& major) { return "/usr/lib/postgresql/" + major + "/bin/" + name; };
    if (access(ofVersion(version).c_str(), X_OK) == 0)
        return ofVersion(version);
    // With 15 and 17 installed and no version given, this finds 17.
    for (int major = 40; major >= 15; --major) {
        if (std::string path = ofVersion(std::to_string(major)); access(path.c_str(), X_OK) == 0)
            return path;
    }
    return name; // other systems keep it on the search path
}

Problem reserveForServer(const std::string& folder)
{
    const std::optional<Account> account = serverAccount();
    if (!account)
        return "PostgreSQL does not run as root, and there is no account \"postgres\" to run it as.";
    if (chmod(folder.c_str(), S_IRWXU) != 0 || chown(folder.c_str(), account->user, account->group) != 0)
        return "Cannot use the folder " + folder + ": " + std::generic_category().message(errno);
    return std::nullopt;
}

Problem runAsServer(const std::vector<std::string>& command)
{
    Pipe output;
    const pid_t child = launch(command, nowhere(), output.writing);
    // While our own writing end is open, the loop below would never see the end of the output.
    output.writing = Descriptor();

    std::string printed;
    std::array<char, 1024> buffer{};
    for (ssize_t size = 0; (size = read(output.reading.number(), buffer.data(), buffer.size())) > 0;)
        printed.append(buffer.data(), size);
    // Waiting comes after reading, or a child that fills the pipe would block for good.
    if (endsWell(child))
        return std::nullopt;
    return printed.empty() ? "Cannot run " + command.front() + ". Is PostgreSQL installed?" : printed;
}

LastWill::LastWill(const std::string& script, const std::vector<std::string>& arguments)
{
    // Nothing is ever written to the pipe: the shell's read ends when the system closes our end.
    Pipe pipe;
    // The script runs although read fails at the end of input. "last-will" becomes $0, so the
    // arguments start at $1.
    std::vector<std::string> command{"/bin/sh", "-c", "read -r _; " + script, "last-will"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    executor_ = launch(command, pipe.reading, nowhere());
    lifeline_ = std::move(pipe.writing);
}

LastWill::~LastWill()
{
    // The pipe must close first: the shell waits for that, and we wait for the shell.
    lifeline_ = Descriptor();
    endsWell(executor_);
}

} // namespace qarvo
