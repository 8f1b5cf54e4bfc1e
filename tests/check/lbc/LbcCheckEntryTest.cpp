/*
 * Calls ModelCheck with a substitute checker factory to see how an exception raised deep in the
 * load rules surfaces at the entry point: as a return value of -1 and one error box. The fixture
 * installs the factory and CheckWithFaceLoad builds a single element with a pressure on one face.
 * The mesh, material and solution checkers do nothing, so a failure can come only from the load
 * and constraint checker. The factory pointer and the logger are shared by the whole process, so
 * the fixture resets both before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "check/driver/CheckerFactory.h"
#include "check/lbc/AbaqusLbcChecker.h"
#include "check/logging/ModelCheckLogger.h"
#include "check/material/AbaqusMaterialChecker.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/solution/AbaqusSolutionChecker.h"
#include "check/utils/CheckerUtils.h"
#include "main/ModelCheckEntry.h"
#include "pelmor_api/fixtures/FeModelHostFixture.h"

namespace {

using PelmorOrvia::ModelCheckLogger;

// The Abaqus load and constraint checker with both found flags set, as no solution checker of
// the Abaqus check sets them.
class FlaggedLbcChecker : public PelmorOrvia::AbaqusLbcChecker {
  public:
    using AbaqusLbcChecker::AbaqusLbcChecker;
    // The flags have to be set before the base Run, which picks its passes from them. With both
    // flags off, loads kept in the steps get no pass at all, and the face under test would never
    // be looked up.
    int Run(int* warnings, int* errors) override {
        GetUtils()->SetLoadsFound(true);
        GetUtils()->SetConstraintsFound(true);
        return AbaqusLbcChecker::Run(warnings, errors);
    }
};

// A checker whose rules are left out: the model here carries only what the load checker reads.
template <class C>
class Quiet : public C {
  public:
    using C::C;
    // Returns 0 and leaves both counters untouched, so a quiet checker adds nothing to the
    // outcome.
    int Run(int*, int*) override { return 0; }
};

// Quiet mesh, material and solution checkers, then the flagged load and constraint checker.
class FlaggedFactory : public PelmorOrvia::CheckerFactory {
  public:
    // The quiet checker is returned as a pointer to its base class, so the entry code calls the
    // overridden Run without knowing about the substitution.
    std::unique_ptr<PelmorOrvia::AbaqusMeshChecker> MakeMeshChecker(
        PelmorOrvia::FeModel& model, int flags, int mode,
        PelmorOrvia::CheckerUtils* utilities) const override {
        return std::make_unique<Quiet<PelmorOrvia::AbaqusMeshChecker>>(model, flags, mode,
                                                                       utilities);
    }
    std::unique_ptr<PelmorOrvia::AbaqusMaterialChecker> MakeMaterialChecker(
        PelmorOrvia::FeModel& model, int flags, int mode,
        PelmorOrvia::CheckerUtils* utilities) const override {
        return std::make_unique<Quiet<PelmorOrvia::AbaqusMaterialChecker>>(model, flags, mode,
                                                                           utilities);
    }
    std::unique_ptr<PelmorOrvia::AbaqusSolutionChecker> MakeSolutionChecker(
        PelmorOrvia::FeModel& model, int flags, int mode,
        PelmorOrvia::CheckerUtils* utilities) const override {
        return std::make_unique<Quiet<PelmorOrvia::AbaqusSolutionChecker>>(model, flags, mode,
                                                                           utilities);
    }
    std::unique_ptr<PelmorOrvia::AbaqusLbcChecker> MakeLbcChecker(
        PelmorOrvia::FeModel& model, int flags, int mode,
        PelmorOrvia::CheckerUtils* utilities) const override {
        return std::make_unique<FlaggedLbcChecker>(model, flags, mode, utilities);
    }
};

// The whole check through the entry point, over a model with one load on an element face.
class LbcCheckEntryTest : public FeModelHostTest {
  protected:
    // The logger is released first so that nothing logged by an earlier test carries over.
    LbcCheckEntryTest() {
        ModelCheckLogger::Release();
        SetModelCheckFactory(&factory);
    }
    // The factory is a member of this fixture and is destroyed after this body has run, so its
    // address must be withdrawn here; otherwise the entry code would be left with a dangling
    // pointer.
    ~LbcCheckEntryTest() override {
        SetModelCheckFactory(nullptr);
        ModelCheckLogger::Release();
    }
    // Builds one element whose connectivity is simply nodes 1 to n and puts the load on the given
    // face, counted from 0. The remainders spread the coordinates, for example node 7 lies at (7,
    // 1, 2); the shape is not meant to be a proper solid. Returns the result of ModelCheck, which
    // is -1 when the check was ended by an exception.
    int CheckWithFaceLoad(const std::string& subtype, const std::string& type, int nodes,
                          int face) {
        builder.Fem("entry_fem1.fem");
        std::vector<int> ids;
        for (int node = 1; node <= nodes; ++node) {
            builder.Node(node, node, node % 3, node % 5);
            ids.push_back(node);
        }
        builder.MeshCollector("Block mesh", "Collector").ElementCollector("Block", type, subtype);
        builder.Element(1, ids);
        builder.Sim("entry_sim1.sim").Solution("Solution 1", "Linear Statics");
        builder.Step("Step 1", "General Analysis Step");
        builder.Load("Face load", "2D3DFaceNormalPressure", "*DLOAD", "Pressure");
        // Location kind 2 is a face, here the given face of element 1.
        builder.Distribute({}).Location(2, 1, face, {});
        int warnings = 0;
        int errors = 0;
        return ModelCheck(&master, 0, 0, &warnings, &errors);
    }
    std::vector<std::string> BoxMessages() {
        std::vector<std::string> messages;
        for (const auto& box : db->Services().errorBoxes) {
            messages.push_back(box.message);
        }
        return messages;
    }

    FlaggedFactory factory;
};

// A hexahedron has faces 0 to 5, so 6 is the first invalid number. The text of the exception is
// appended to the title after a colon.
TEST_F(LbcCheckEntryTest, AFaceNumberPastTheElementsLastEndsTheCheckInTheEntry) {
    EXPECT_EQ(CheckWithFaceLoad("Solid Hex20", "C3D20", 20, 6), -1);
    EXPECT_EQ(BoxMessages(), (std::vector<std::string>{
                                 "Exception caught by ABAQUS Model Setup Check: Invalid edge/face "
                                 "nodes request"}));
}

// Even face 0 fails for a pyramid. This failure brings no text of its own, so the box holds the
// bare title, without a colon.
TEST_F(LbcCheckEntryTest, AFaceOfAPyramidEndsTheCheckAsAnUntitledFailure) {
    EXPECT_EQ(CheckWithFaceLoad("Solid Pyr5", "C3D5", 5, 0), -1);
    EXPECT_EQ(BoxMessages(),
              (std::vector<std::string>{"Exception caught by ABAQUS Model Setup Check"}));
}

TEST_F(LbcCheckEntryTest, TheLastFaceOfAHex20IsChecked) {
    // Face 5 is the highest valid one. The result is compared only with -1, since any other value
    // means that the check ran to its end.
    EXPECT_NE(CheckWithFaceLoad("Solid Hex20", "C3D20", 20, 5), -1);
    EXPECT_EQ(BoxMessages(), std::vector<std::string>{});
}

}  // namespace
