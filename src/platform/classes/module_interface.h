#pragma once

/// How a host finds its way into a module that it has loaded.
namespace qarvo {

class ErrorClass;
class IniClass;

/// The address of an exported procedure. Its true type follows from the parameter code at the end of its name;
/// "@F" alone is this very type.
using ExportedProcedure = void (*)();
using InitOperation = void (*)(ErrorClass* errors, IniClass* settings);

/// A module's one C entry point answers the procedure of that name, or null.
using FindExport = ExportedProcedure (*)(const char* name);

inline constexpr const char* entryPointName = "qarvo_find_export";
inline constexpr const char* initOperationName = "QARVO:INIT@F10ERRORCLASS8INICLASS";
inline constexpr const char* killOperationName = "QARVO:KILL@F";

} // namespace qarvo
