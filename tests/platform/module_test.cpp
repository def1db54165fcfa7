#include "platform/access/access.h"
#include "platform/classes/error_class.h"
#include "platform/classes/file_manager.h"
#include "platform/classes/ini_class.h"
#include "platform/classes/module_interface.h"
#include "platform/classes/objects_in_use.h"
#include "platform/siblings/sibling_module.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <thread>

namespace qarvo {
namespace {

class Module : public testing::Test {
protected:
    Module()
    {
        SiblingModule::setListener([this](std::string_view name, auto operation, ErrorClass* errors, IniClass* ini) {
            told += std::string(operation == SiblingModule::Operation::init ? "+" : "-") + std::string(name) +
                    (errors ? "e" : "") + (ini ? "i" : "") + " ";
        });
    }

    ~Module() override
    {
        SiblingModule::setListener({});
        if (library)
            dlclose(library);
    }

    void SetUp() override { ASSERT_TRUE(library) << dlerror(); }

    ExportedProcedure find(const char* name) const
    {
        return reinterpret_cast<FindExport>(dlsym(library, entryPointName))(name);
    }
    void init(ErrorClass* errors, IniClass* ini) const
    {
        reinterpret_cast<InitOperation>(find(initOperationName))(errors, ini);
    }

    ErrorClass hostErrors;
    IniClass hostIni;
    std::string told;
    void* library = dlopen(QARVO_MODULE_FILE, RTLD_LAZY);
};

TEST_F(Module, TakesWhatTheHostGivesOnceAndPassesItOnUnchanged)
{
    ErrorClass* const ownErrors = objectsInUse().activeErrors;
    ASSERT_TRUE(ownErrors);
    EXPECT_EQ(objectsInUse().activeIni.load()->fileName(), ".\\MF.INI");

    init(nullptr, &hostIni);
    init(&hostErrors, nullptr);
    EXPECT_EQ(objectsInUse().activeIni, &hostIni);
    EXPECT_EQ(objectsInUse().activeErrors, ownErrors);
    EXPECT_EQ(told, "+HEXUNi +BRELTi +KELVAROi +DUSMOREi +GARTOXi +PILVENi +NUVRELLi ");
}

TEST_F(Module, IsReleasedOnceAndLeavesNothingBehindWhenUnloaded)
{
    find(killOperationName)();
    find(killOperationName)();
    EXPECT_EQ(told, "-HEXUN -BRELT -KELVARO -DUSMORE -GARTOX -PILVEN -NUVRELL ");

    init(&hostErrors, nullptr);
    EXPECT_EQ(&FileManager::errorsOf("PSTransHdr"), &hostErrors);
    EXPECT_EQ(find("NOSUCHWINDOW@F"), nullptr);

    dlclose(std::exchange(library, nullptr));
    EXPECT_EQ(objectsInUse().activeErrors, nullptr);
    EXPECT_EQ(objectsInUse().activeIni, nullptr);
    EXPECT_NE(&FileManager::errorsOf("PSTransHdr"), &hostErrors);
}

TEST_F(Module, SetsUpTheAccessLibraryAndItsSettingsWithTheirValues)
{
    const AccessSetUp& setUp = accessSetUp();
    EXPECT_EQ(setUp.path.file, "DBA.SEC");
    EXPECT_THAT(setUp.path.texts, testing::ElementsAre("", ""));
    EXPECT_THAT(setUp.path.numbers, testing::ElementsAre(0, 1, 1));
    EXPECT_EQ(setUp.appNameDesc, "nuvrell");
    EXPECT_EQ(setUp.font.typeface, "Ms Sans Serif");
    EXPECT_EQ(setUp.font.size, 8);
    EXPECT_EQ(setUp.font.weight, 400);
    EXPECT_THAT(setUp.font.further, testing::ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(objectsInUse().activeIni.load()->numbers(), testing::ElementsAre(0, 0));
}

// The thread that loaded the module, and any other that runs in it outside a window procedure, has an error status
// of its own, which lasts as long as the thread.
TEST_F(Module, EveryThreadHasAnErrorStatusOfItsOwn)
{
    ErrorClass& errors = objectsInUse().errors();
    errors.setProcedureName("Loader");
    std::string seenElsewhere;
    const auto enterAndLeave = [&] {
        seenElsewhere += "[" + errors.getProcedureName() + "]";
        errors.setProcedureName("Elsewhere");
        seenElsewhere += errors.getProcedureName();
    };
    std::thread(enterAndLeave).join();
    std::thread(enterAndLeave).join();
    EXPECT_EQ(seenElsewhere, "[]Elsewhere[]Elsewhere");
    EXPECT_EQ(errors.getProcedureName(), "Loader");
    errors.setProcedureName();
    EXPECT_EQ(errors.getProcedureName(), "");
}

} // namespace
} // namespace qarvo
