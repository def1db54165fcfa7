/*
 * Maps file names, whatever their case, to error objects under one mutex. The map holds plain
 * pointers, so an object must outlive its binding.
 */
#include "platform/classes/file_manager.h"

#include "platform/classes/objects_in_use.h"
#include "platform/runtime/text.h"

#include <map>
#include <mutex>

namespace qarvo {
namespace {

std::mutex mutex;
std::map<std::string, ErrorClass*> errorsByFile;

} // namespace

void FileManager::setErrors(std::string_view file, ErrorClass* errors)
{
    const std::scoped_lock lock(mutex);
    // Null is stored, not erased; errorsOf treats it like a missing entry.
    errorsByFile[upperCase(file)] = errors;
}

ErrorClass& FileManager::errorsOf(std::string_view file)
{
    const std::scoped_lock lock(mutex);
    const auto bound = errorsByFile.find(upperCase(file));
    return bound != errorsByFile.end() && bound->second ? *bound->second : objectsInUse().errors();
}

} // namespace qarvo
