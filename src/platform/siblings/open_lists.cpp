/*
 * Keeps a process-wide register of open document lists behind one mutex; an OpenList enters its
 * name when built and withdraws it when destroyed.
 */
#include "platform/siblings/open_lists.h"

#include <mutex>
#include <set>

namespace qarvo {
namespace {

std::mutex mutex;
std::multiset<std::string> procedures;

} // namespace

OpenList::OpenList(std::string procedure) : procedure_(std::move(procedure))
{
    const std::scoped_lock lock(mutex);
    procedures.insert(procedure_);
}

OpenList::~OpenList()
{
    const std::scoped_lock lock(mutex);
    // Erasing by iterator removes one entry, so another open list of the same name stays
    // registered.
    procedures.erase(procedures.find(procedure_));
}

std::vector<std::string> openLists()
{
    const std::scoped_lock lock(mutex);
    return {procedures.begin(), procedures.end()};
}

} // namespace qarvo
