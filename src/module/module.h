#pragma once

namespace qarvo {

class ErrorClass;
class IniClass;

/// Takes the host's error and settings objects into use, where it gives them, and initialises the sibling modules.
/// Only the first call after loading does anything.
void initModule(ErrorClass* errors, IniClass* settings);

/// Releases the sibling modules, once. The module's own objects stay until it is unloaded.
void killModule();

} // namespace qarvo
