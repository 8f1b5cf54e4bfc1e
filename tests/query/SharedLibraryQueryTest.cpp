/*
 * Loads the built module with dlopen, looks up its two exported queries by name and calls them
 * through plain function pointers, so a library that does not load or a missing export fails here.
 * The fixture holds the library open for the length of one test. The test builds three collectors,
 * asks about them by collector id, and then asks for the corners of two elements by label.
 */
#include <dlfcn.h>

#include <string>
#include <vector>

#include "TestPaths.h"
#include "memhost/MemErrorData.h"
#include "memhost/MemQueryData.h"
#include "query/fixtures/QueryHostFixture.h"

namespace {

using Memhost::MemErrorData;
using Memhost::MemQueryData;

// The queries as the host calls them: resolved by name in the module's shared library.
class SharedLibraryQueryTest : public QueryHostTest {
  protected:
    using QueryElementsFn = int (*)(Tarvik::Caeapi::IMaster*, int, int, int*, double*);
    using SolverLanguageFn = bool (*)(Tarvik::Caeapi::IMaster*, int, Tarvik::Caeapi::IQueryData*,
                                      Tarvik::Caeapi::IQueryData*, Tarvik::Caeapi::IErrorData*);

    // RTLD_NOW binds the library's symbols at load, so an unresolved one shows as a null module,
    // which the test must rule out before it calls Resolve.
    SharedLibraryQueryTest() : module(dlopen(orvia_test::kModulePath, RTLD_NOW | RTLD_LOCAL)) {}
    ~SharedLibraryQueryTest() override {
        if (module != nullptr) {
            dlclose(module);
        }
    }
    // Nothing checks the cast, so Fn has to match the real signature of the exported function. The
    // pointer must not be used after dlclose.
    template <class Fn>
    Fn Resolve(const char* name) {
        return reinterpret_cast<Fn>(dlsym(module, name));
    }

    void* module;
};

TEST_F(SharedLibraryQueryTest, TheThreeCollectorExample) {
    ASSERT_NE(module, nullptr) << dlerror();
    auto solverLanguage = Resolve<SolverLanguageFn>("QuerySolverLanguage");
    ASSERT_NE(solverLanguage, nullptr);
    builder.Physical("Shell 1.2", "Shell Property", 4).Set("element thickness", 1.2);
    builder.Physical("Solid", "Solid Property", 5);
    builder.Physical("Layup", "Laminate", 6).Ply("", 1.0, 0.0, 1);
    Mesh("Shells", "S4R", "Shell Property", "Shell 1.2");
    builder.Element(10, {1, 2, 3, 4});
    Mesh("Bricks", "C3D8", "Solid Property", "Solid");
    builder.Element(20, {1, 2, 3, 4, 5, 6, 7, 8});
    Mesh("Laminate", "S4R", "Shell Property", "Layup");
    builder.Element(30, {1, 2, 3, 4});
    std::vector<int> ids;
    for (const char* name : {"Shells", "Bricks", "Laminate"}) {
        ids.push_back(db->Entity(builder.Find(EntityKind::ElementCollector, name)).id);
    }
    MemQueryData data(ids);
    MemQueryData results;
    MemErrorData errors;
    const int before = LiveProxies();
    EXPECT_FALSE(solverLanguage(&master, 3, &data, &results, nullptr));
    EXPECT_TRUE(solverLanguage(&master, 3, &data, &results, &errors));
    EXPECT_EQ(LiveProxies(), before);
    // The arrays run parallel to ids. Shells is constant: flag 1, thickness 1.2, property id 4.
    // The laminate gets 0 although it has a single ply.
    EXPECT_EQ(results.resultInts, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(results.resultDoubles, (std::vector<double>{1.2, 0.0, 0.0}));
    EXPECT_EQ(results.resultIds, (std::vector<int>{4, 0, 0}));

    auto queryElements = Resolve<QueryElementsFn>("QueryElements");
    ASSERT_NE(queryElements, nullptr);
    std::vector<int> labels = {10, 30};
    std::vector<double> corners(8, 0.0);
    EXPECT_EQ(queryElements(&master, 1, 2, labels.data(), corners.data()), 0);
    // Four corners per label: 1.2 for element 10, and for element 30 the 1.0 of its one ply.
    EXPECT_EQ(corners, (std::vector<double>{1.2, 1.2, 1.2, 1.2, 1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(queryElements(&master, 1, 0, labels.data(), corners.data()), -1);
    EXPECT_EQ(LiveProxies(), before);
}

}  // namespace
