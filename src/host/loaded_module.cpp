#include "host/loaded_module.h"

#include "platform/classes/ini_class.h"
#include "platform/runtime/resources.h"

#include <dlfcn.h>

namespace qarvo {

LoadedModule::LoadedModule(const std::string& file, const std::string& settingsFile)
    : library_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!library_) {
        problem_ = std::string("The module cannot be loaded: ") + dlerror();
        return;
    }
    find_ = reinterpret_cast<FindExport>(dlsym(library_, entryPointName));
    const auto initialise = reinterpret_cast<InitOperation>(find(initOperationName));
    if (!initialise) {
        problem_ = file + " is not a module of this program.";
        return;
    }
    // The module keeps the first settings it is given until it is unloaded, and we may not be its last user.
    static IniClass settings;
    settings.init(settingsFile);
    initialise(nullptr, &settings);
}

LoadedModule::~LoadedModule()
{
    if (const ExportedProcedure release = find(killOperationName))
        release();
    if (library_)
        dlclose(library_);
}

std::string LoadedModule::usualFile()
{
    return libraryFolder() + "/libqarvo.so";
}

} // namespace qarvo
