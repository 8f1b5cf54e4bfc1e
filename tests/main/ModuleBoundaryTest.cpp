#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "TestPaths.h"

// The catcher is a second shared object: it calls into a build of the module's shared library
// that has one extra entry which throws, and catches what comes out by the module's exception
// types. That only works when the exception classes' typeinfo crosses the library boundary.
TEST(ModuleBoundary, ExceptionsThrownInTheModuleAreCaughtOutside) {
    void* catcher = dlopen(ORVIA_CATCHER_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(catcher, nullptr) << dlerror();
    using CatchFn = int (*)(const char*, char*, int);
    auto catchFromModule = reinterpret_cast<CatchFn>(dlsym(catcher, "OrviaCatchFromModule"));
    ASSERT_NE(catchFromModule, nullptr);

    char text[128] = {};
    EXPECT_EQ(catchFromModule("Thickness", text, sizeof text), 1);
    EXPECT_EQ(std::string(text), "Unknown Property|Unknown Property ( Thickness ) |Thickness");
    dlclose(catcher);
}

TEST(ModuleBoundary, TheModuleResolvesItsEntryPointsByName) {
    void* module = dlopen(orvia_test::kModulePath, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    for (const char* name : {"ModuleVersion", "Initialize", "Shutdown", "DialogClose"}) {
        EXPECT_NE(dlsym(module, name), nullptr) << name;
    }
    EXPECT_EQ(dlsym(module, "_ZN6Pelmor14CheckInvariantEb"), nullptr)
        << "internal functions stay hidden";
    using VersionFn = int (*)(int, int*, int*);
    auto version = reinterpret_cast<VersionFn>(dlsym(module, "ModuleVersion"));
    int moduleVersion = 0;
    int accepted = 0;
    EXPECT_EQ(version(80003, &moduleVersion, &accepted), 1);
    EXPECT_EQ(moduleVersion, 80003);
    dlclose(module);
}
