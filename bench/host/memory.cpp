/*
 * Opens every list of the menu in one host, pages each to its end and then 500 pages back in the
 * last, printing the process's peak memory after both parts so that its growth can be read from
 * the output.
 */
#include "desktop/typist.h"
#include "host/menu_entries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

namespace qarvo {
namespace {

// VmHWM is a high-water mark: memory given back does not lower it.
void printPeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            std::cout << line << std::endl;
}

/// Works at the real host on the server that QARVO_SERVER names.
TEST(Host, OpensAllListsAndPagesToTheirEnds)
{
    Typist typist({.server = qEnvironmentVariable("QARVO_SERVER").toStdString(), .user = "clerk"});
    for (std::size_t list = 1; list <= menuEntries.size(); ++list) {
        typist.type(QString("<Ctrl+%1>").arg(list));
        const std::string first = typist.selected("No");
        typist.type(QString("<PgDown>").repeated(15)).type("<End>");
        // Without this, lists that did not move would pass for cheap ones.
        ASSERT_NE(typist.selected("No"), first);
    }
    ASSERT_EQ(typist.host().desktop().stages().size(), menuEntries.size());
    printPeakMemory();

    for (int turn = 0; turn < 10; ++turn)
        typist.type(QString("<PgUp>").repeated(50));
    printPeakMemory();
}

} // namespace
} // namespace qarvo
