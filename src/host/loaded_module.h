#pragma once

#include "platform/classes/module_interface.h"

#include <string>

namespace qarvo {

/// The module, from loading and initialising to release and unloading. No procedure of it may outlive this.
class LoadedModule {
public:
    /// The module keeps this desktop's settings, such as the order of a list's columns, in `settingsFile`.
    LoadedModule(const std::string& file, const std::string& settingsFile);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    /// Beside the platform's library.
    [[nodiscard]] static std::string usualFile();

    /// Empty if it was loaded.
    [[nodiscard]] const std::string& problem() const { return problem_; }
    /// Null if the module exports nothing of that name.
    [[nodiscard]] ExportedProcedure find(const char* name) const { return find_ ? find_(name) : nullptr; }

private:
    void* library_ = nullptr;
    FindExport find_ = nullptr;
    std::string problem_;
};

} // namespace qarvo
