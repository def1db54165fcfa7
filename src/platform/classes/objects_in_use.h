#pragma once

#include <atomic>

namespace qarvo {

class ErrorClass;
class IniClass;
class TranslatorClass;

/// The objects that all windows work with. The loaded module points them at its own or the host's.
struct ObjectsInUse {
    std::atomic<ErrorClass*> activeErrors = nullptr;
    std::atomic<IniClass*> activeIni = nullptr;
    std::atomic<TranslatorClass*> translator = nullptr;

    /// The error object in use, or a plain one while no module is loaded.
    [[nodiscard]] ErrorClass& errors() const;
};

[[nodiscard]] ObjectsInUse& objectsInUse();

} // namespace qarvo
