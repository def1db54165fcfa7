/*
 * Finds the folders of an installation from the place of the loaded library, so no path has to be
 * configured.
 */
#include "platform/runtime/resources.h"

#include <dlfcn.h>

#include <filesystem>

namespace qarvo {

std::string libraryFolder()
{
    static const std::string folder = [] {
        Dl_info library{};
        // The static's own address lies in this library, so dladdr names the library's file.
        dladdr(&folder, &library);
        std::error_code ignored;
        return std::filesystem::canonical(library.dli_fname, ignored).parent_path().string();
    }();
    return folder;
}

std::string resourceFolder(std::string_view name)
{
    return std::filesystem::path(libraryFolder()).parent_path() / "share" / "qarvo" / name;
}

} // namespace qarvo
