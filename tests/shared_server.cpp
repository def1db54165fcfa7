// Starts the one server of a ctest run, and writes its address to the given file. A process stays behind that
// holds the server until ctest has ended, however it ends.

#include "platform/data/private_cluster.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iostream>

namespace {

int holdServer(const char* addressFile, pid_t ctest, int ready)
{
    setsid();
    qarvo::PrivateCluster cluster;
    if (const qarvo::Problem problem = cluster.start()) {
        std::cerr << *problem << '\n';
        return EXIT_FAILURE;
    }
    std::ofstream(addressFile) << cluster.owner().server << '\n' << cluster.owner().user << '\n';
    if (write(ready, "!", 1) != 1)
        return EXIT_FAILURE;

    // ctest waits for a test's output to be closed.
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    while (kill(ctest, 0) == 0)
        usleep(100'000);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const pid_t ctest = getppid();
    closefrom(STDERR_FILENO + 1);
    std::array<int, 2> ready{};
    if (argc != 2 || pipe(ready.data()) != 0)
        return EXIT_FAILURE;
    if (fork() == 0)
        return holdServer(argv[1], ctest, ready[1]);

    close(ready[1]);
    char sign = 0;
    return read(ready[0], &sign, 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
