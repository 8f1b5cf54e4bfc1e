/*
 * Loads the module's shared library and calls its dialog hooks and ChangeContext through looked-up
 * symbols, as a separately built caller would. It checks that exceptions thrown by a dialog stop
 * at the library's edge and that the context codes come through unchanged.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "TestPaths.h"
#include "caeapi/IPropertyTable.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"

namespace {

using Tarvik::Caeapi::IMaster;
using Tarvik::Caeapi::IPropertyTable;
using Tarvik::Caeapi::IPropertyValue;

// A dialog whose every answer throws what it was given.
class ThrowingDialog : public IPropertyTable {
  public:
    // The callable decides what is thrown, so one class serves for any exception type.
    explicit ThrowingDialog(std::function<void()> raise) : raise_(std::move(raise)) {}
    IPropertyValue* GetValue(const char*) const override { return Raise<IPropertyValue*>(); }
    IPropertyValue* GetEditableValue(const char*) override { return Raise<IPropertyValue*>(); }
    const char* GetName() const override { return Raise<const char*>(); }
    const char* GetTypeName() const override { return Raise<const char*>(); }

  private:
    template <class T>
    T Raise() const {
        raise_();
        // Reached only if the callable returns normally; it then gives a null pointer for the
        // types used here.
        return T();
    }
    std::function<void()> raise_;
};

// The hooks and ChangeContext, looked up by name in the module's shared library.
class DialogBoundaryTest : public ::testing::Test {
  protected:
    DialogBoundaryTest() {
        // The library's own data-management wrapper would outlive the test's host.
        db->GetSession().hasStavel = false;
    }
    // The library is unloaded before db and master are destroyed, because the body runs ahead of
    // the members' destructors. Function pointers from Entry() are invalid after this.
    ~DialogBoundaryTest() override {
        if (module != nullptr) {
            dlclose(module);
        }
    }
    // The cast checks nothing: Fn must match the exported function's real signature. A name that
    // isn't found gives null, so callers assert on the result before using it. The lookup also
    // needs the functions exported under unmangled names.
    template <class Fn>
    Fn Entry(const char* name) {
        return reinterpret_cast<Fn>(dlsym(module, name));
    }

    void* module = dlopen(orvia_test::kModulePath, RTLD_NOW | RTLD_LOCAL);
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::MemMaster master{db};
};

TEST_F(DialogBoundaryTest, NothingAHostDialogThrowsLeavesTheHooks) {
    ASSERT_NE(module, nullptr) << dlerror();
    using HookFn = int (*)(IMaster*, int, IPropertyTable*, int);
    using UpdateFn = int (*)(IMaster*, int, IPropertyTable*, int, const char*);
    const auto create = Entry<HookFn>("DialogCreate");
    const auto update = Entry<UpdateFn>("DialogUpdate");
    const auto apply = Entry<HookFn>("DialogApply");
    ASSERT_TRUE(create && update && apply);

    // The int isn't derived from std::exception, so a hook that caught only that base would let it
    // through and fail here.
    const std::function<void()> raisers[] = {
        [] { throw std::runtime_error("host failure"); },
        [] { throw 42; },
        [] { throw std::bad_alloc(); },
    };
    for (const auto& raise : raisers) {
        ThrowingDialog dialog(raise);
        EXPECT_EQ(create(&master, 0, &dialog, 0), 0);
        EXPECT_EQ(update(&master, 0, &dialog, 0, "AbqPliesSummary"), 0);
        EXPECT_EQ(apply(&master, 0, &dialog, 0), 0);
    }
}

TEST_F(DialogBoundaryTest, ChangeContextAnswersThroughTheLibrary) {
    ASSERT_NE(module, nullptr) << dlerror();
    const auto changeContext = Entry<int (*)(IMaster*, const char*)>("ChangeContext");
    ASSERT_NE(changeContext, nullptr);
    EXPECT_EQ(changeContext(&master, "SwitchActiveSolution|a|b|c|d|e|f"), 0);
    EXPECT_EQ(changeContext(&master, "BeginWizard"), 2);
    EXPECT_EQ(changeContext(nullptr, nullptr), 2);
}

}  // namespace
