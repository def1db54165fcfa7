#pragma once

#include <string>
#include <vector>

namespace qarvo {

/// Tells the data module of a document list for as long as it is open.
class OpenList {
public:
    explicit OpenList(std::string procedure);
    ~OpenList();
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;

private:
    std::string procedure_;
};

/// The procedures of the lists that are open now, on any thread.
[[nodiscard]] std::vector<std::string> openLists();

} // namespace qarvo
