/*
 * Brings the module's shared services up in two stages. Loading it runs `ModuleInitializer`, which
 * puts the module's own settings, errors and translator into `objectsInUse()`. `initModule` may
 * then replace settings and errors with the caller's, binds the files to the errors in use and
 * starts the siblings; `killModule` stops the siblings, and unloading undoes the rest.
 */
#include "module/module.h"

#include "module/file_inventory.h"
#include "platform/access/access.h"
#include "platform/classes/error_class.h"
#include "platform/classes/file_manager.h"
#include "platform/classes/objects_in_use.h"
#include "platform/classes/translator_class.h"
#include "platform/siblings/sibling_module.h"

#include <utility>

namespace qarvo {
namespace {

constexpr std::array<SiblingModule, 7> siblings{
    {{"HEXUN"}, {"BRELT"}, {"KELVARO"}, {"DUSMORE"}, {"GARTOX"}, {"PILVEN"}, {"NUVRELL"}}};

TranslatorClass moduleTranslator;
ErrorClass moduleErrors;
IniClass moduleIni;
bool initDone = false;
bool killDone = false;

void bindFiles(ErrorClass* errors)
{
    for (const std::string_view file : fileInventory)
        FileManager::setErrors(file, errors);
}

/// Brings the module's services up when it is loaded, and down when it is unloaded.
class ModuleInitializer {
public:
    ModuleInitializer()
    {
        ObjectsInUse& inUse = objectsInUse();
        moduleIni.init(".\\MF.INI", {0, 0});
        inUse.activeIni = &moduleIni;
        // An error object already in place is kept.
        if (!inUse.activeErrors)
            inUse.activeErrors = &moduleErrors;
        moduleTranslator.init(moduleIni);
        inUse.translator = &moduleTranslator;
        dsSetPath({.file = "DBA.SEC", .texts = {"", ""}, .numbers = {0, 1, 1}});
        accessSetUp().appNameDesc = "nuvrell";
        dsSetDefaultFont({.typeface = "Ms Sans Serif", .size = 8, .weight = 400, .further = {0, 0, 0, 0}});
    }

    ~ModuleInitializer()
    {
        ObjectsInUse& inUse = objectsInUse();
        dsCloseTables();
        inUse.translator = nullptr;
        moduleTranslator.kill();
        moduleIni.kill();
        bindFiles(nullptr);
        inUse.activeIni = nullptr;
        inUse.activeErrors = nullptr;
    }

    ModuleInitializer(const ModuleInitializer&) = delete;
    ModuleInitializer& operator=(const ModuleInitializer&) = delete;
};

// Must stay below the translator, errors and settings: objects in one file are built in order and
// destroyed in reverse, so those three outlive it.
const ModuleInitializer moduleInitializer;

} // namespace

void initModule(ErrorClass* errors, IniClass* settings)
{
    // Only the first call does anything, even after `killModule`, because the flag is never reset.
    if (std::exchange(initDone, true))
        return;
    if (errors)
        objectsInUse().activeErrors = errors;
    if (settings)
        objectsInUse().activeIni = settings;
    bindFiles(objectsInUse().activeErrors);
    for (const SiblingModule& sibling : siblings)
        sibling.init(errors, settings);
}

void killModule()
{
    if (std::exchange(killDone, true))
        return;
    for (const SiblingModule& sibling : siblings)
        sibling.kill();
}

} // namespace qarvo
