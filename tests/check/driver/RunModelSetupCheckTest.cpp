#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CheckHostFixture.h"
#include "check/driver/CheckerFactory.h"
#include "check/driver/RunModelSetupCheck.h"
#include "check/lbc/AbaqusLbcChecker.h"
#include "check/material/AbaqusMaterialChecker.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/solution/AbaqusSolutionChecker.h"
#include "check/utils/CheckerUtils.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"

using PelmorOrvia::CheckerUtils;
using PelmorOrvia::ModelCheckLogger;
using PelmorOrvia::RunModelSetupCheck;

namespace {

constexpr const char* kNlgeom =
    "The NLGEOM flag must be set on the *STEP option if a hyperelastic or a hyperfoam material "
    "is used.";

// A step that needs neither loads nor constraints, so that the solution section stays quiet.
constexpr const char* kFrequencyStep = "Natural Frequency Extraction Step";

// The listing of one section without findings.
std::vector<std::string> QuietSection(const std::string& title) {
    return {"\n", title, std::string(title.size(), '-'), "", "Total: 0 errors and 0 warnings"};
}

const std::vector<std::string> kClosing = {"", "\nABAQUS Model Setup Check completed\n"};

// What the driver handed to the checkers it made.
struct Seen {
    std::vector<int> optionFlags;
    std::vector<int> modes;
    std::vector<CheckerUtils*> utilities;
    void Record(const PelmorOrvia::Checker& checker) {
        optionFlags.push_back(checker.GetOptionFlag());
        modes.push_back(checker.GetMode());
        utilities.push_back(checker.GetUtils());
    }
};

// A material checker that warns once and then fails as a rule would on an unreadable value.
class ThrowingMaterialChecker : public PelmorOrvia::AbaqusMaterialChecker {
  public:
    using AbaqusMaterialChecker::AbaqusMaterialChecker;
    int Run(int*, int*) override {
        ModelCheckLogger::Instance().Log(ModelCheckLogger::kWarning, "Material \"%s\" is odd.",
                                         "Steel");
        throw PelmorOrvia::Exception("No double property");
    }
};

// Makes the check's own checkers and notes what they were made with; the material checker
// throws when asked to.
class RecordingFactory : public PelmorOrvia::CheckerFactory {
  public:
    std::unique_ptr<PelmorOrvia::AbaqusMeshChecker> MakeMeshChecker(
        PelmorOrvia::FeModel& model, int flags, int mode, CheckerUtils* utilities) const override {
        auto checker = CheckerFactory::MakeMeshChecker(model, flags, mode, utilities);
        seen.Record(*checker);
        return checker;
    }
    std::unique_ptr<PelmorOrvia::AbaqusMaterialChecker> MakeMaterialChecker(
        PelmorOrvia::FeModel& model, int flags, int mode, CheckerUtils* utilities) const override {
        std::unique_ptr<PelmorOrvia::AbaqusMaterialChecker> checker =
            throwing ? std::make_unique<ThrowingMaterialChecker>(model, flags, mode, utilities)
                     : CheckerFactory::MakeMaterialChecker(model, flags, mode, utilities);
        seen.Record(*checker);
        return checker;
    }
    std::unique_ptr<PelmorOrvia::AbaqusSolutionChecker> MakeSolutionChecker(
        PelmorOrvia::FeModel& model, int flags, int mode, CheckerUtils* utilities) const override {
        auto checker = CheckerFactory::MakeSolutionChecker(model, flags, mode, utilities);
        seen.Record(*checker);
        return checker;
    }
    std::unique_ptr<PelmorOrvia::AbaqusLbcChecker> MakeLbcChecker(
        PelmorOrvia::FeModel& model, int flags, int mode, CheckerUtils* utilities) const override {
        auto checker = CheckerFactory::MakeLbcChecker(model, flags, mode, utilities);
        seen.Record(*checker);
        return checker;
    }

    bool throwing = false;
    mutable Seen seen;
};

class RunModelSetupCheckTest : public CheckHostTest {
  protected:
    RunModelSetupCheckTest() {
        builder.Fem("check_fem1.fem")
            .Node(3, 1, 0, 0)
            .Node(1, 0, 0, 0)
            .Node(2, 0, 1, 0)
            .MeshCollector("Plate", "ThinShell")
            .ElementCollector("Tris", "S3")
            .Element(20, {1, 2, 3})
            .Element(10, {3, 2, 1})
            .Sim("check_sim1.sim")
            .Solution("Solution 1", "Linear Statics")
            .Step("Modes", kFrequencyStep);
    }
    void Run(const PelmorOrvia::CheckerFactory& factory = PelmorOrvia::CheckerFactory()) {
        std::unique_ptr<FeModel> model = LoadedModel();
        RunModelSetupCheck(*model, &warnings, &errors, 3, 1, factory);
        elementsSorted = model->GetElemManager().IsSorted();
    }

    int warnings = 3;
    int errors = 4;
    bool elementsSorted = false;
};

TEST_F(RunModelSetupCheckTest, ACleanModelGivesFourQuietSectionsAndTheClosingNote) {
    RecordingFactory factory;
    Run(factory);
    EXPECT_EQ(Listing(), Joined({QuietSection("Mesh-Based Errors Summary"),
                                 QuietSection("Material-Based Errors Summary"),
                                 QuietSection("Solution-Based Errors Summary"),
                                 QuietSection("Load/BC-Based Errors Summary"), kClosing}));
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(errors, 4);
    EXPECT_TRUE(elementsSorted);

    // Every checker got bit 0 of the flags, the mode and the one utilities object.
    const Seen& seen = factory.seen;
    EXPECT_EQ(seen.optionFlags, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(seen.modes, (std::vector<int>{1, 1, 1, 1}));
    ASSERT_EQ(seen.utilities.size(), 4u);
    EXPECT_NE(seen.utilities[0], nullptr);
    EXPECT_EQ(seen.utilities[3], seen.utilities[0]);
}

TEST_F(RunModelSetupCheckTest, HyperelasticAndHyperfoamMaterialsNeedNonlinearGeometry) {
    struct Case {
        const char* label;
        const char* materialType;
        bool used;
        // Per step: -1 without the attribute, else its value.
        std::vector<int> nonlinearGeometry;
        bool error;
    };
    const Case cases[] = {
        {"Mooney-Rivlin, one step without the flag", "MooneyRivlinMaterial", true, {-1}, true},
        {"Mooney-Rivlin, no step at all", "MooneyRivlinMaterial", true, {}, true},
        {"Mooney-Rivlin, the flag off", "MooneyRivlinMaterial", true, {0}, true},
        {"Mooney-Rivlin, the second step has it", "MooneyRivlinMaterial", true, {-1, 1}, false},
        {"an unused Mooney-Rivlin", "MooneyRivlinMaterial", false, {-1}, false},
        {"a longer name", "MooneyRivlinMaterialX", true, {-1}, false},
        {"another case", "mooneyrivlinmaterial", true, {-1}, false},
        {"hyperfoam test data", "FoamMaterialTestData", true, {-1}, true},
        {"Marlow", "MarlowMaterial", true, {-1}, true},
        {"isotropic", "IsotropicMaterial", true, {-1}, false},
    };
    const std::string solutionTitle = "Solution-Based Errors Summary";
    const std::vector<std::string> noSteps = {
        "\n",
        solutionTitle,
        std::string(solutionTitle.size(), '-'),
        "",
        "ERROR",
        "No solution steps defined. Solution steps required for given solution.",
        "",
        "Total: 1 error and 0 warnings"};
    int label = 1;
    for (const Case& c : cases) {
        ModelCheckLogger::Release();
        db->Services().listing.clear();
        Logger().AddListWindowDestination(Services(), 20);
        Logger().SetLevels(true, true, true);
        const std::string suffix = std::to_string(label++);
        builder.Fem("case_fem" + suffix + ".fem").Material("Rubber", c.materialType, 1);
        if (std::string(c.materialType) == "IsotropicMaterial") {
            builder.Set("YoungsModulus", 2.1e5).Set("PoissonsRatio", 0.3);  // a sound one
        }
        builder.Node(1, 0, 0, 0)
            .MeshCollector("Masses" + suffix, "Collector")
            .ElementCollector("Masses" + suffix, "CONM2", "Point Mass")
            .Element(1, {1})
            .Sim("case_sim" + suffix + ".sim")
            .Solution("Solution " + suffix, "Nonlinear Statics");
        if (!c.used) {
            db->Entity(builder.Find(EntityKind::Material, "Rubber")).flags["used"] = false;
        }
        int step = 1;
        for (int flag : c.nonlinearGeometry) {
            builder.Step("Step " + suffix + "." + std::to_string(step++), kFrequencyStep);
            if (flag >= 0) {
                builder.Set("Nonlinear Geometry", flag == 1);
            }
        }

        std::unique_ptr<FeModel> model = LoadedModel();
        RunModelSetupCheck(*model, &warnings, &errors, 0, 0);
        const bool stepless = c.nonlinearGeometry.empty();
        const std::vector<std::string> quiet =
            Joined({QuietSection("Mesh-Based Errors Summary"),
                    QuietSection("Material-Based Errors Summary"),
                    stepless ? noSteps : QuietSection(solutionTitle),
                    QuietSection("Load/BC-Based Errors Summary")});
        const std::vector<std::string> expected =
            c.error ? Joined({quiet,
                              {"", "ERROR", kNlgeom, "", "Total: 1 error and 0 warnings"},
                              kClosing})
                    : Joined({quiet, kClosing});
        EXPECT_EQ(Listing(), expected) << c.label;
        EXPECT_EQ(ModelCheckLogger::TotalErrors(), (c.error ? 1 : 0) + (stepless ? 1 : 0))
            << c.label;
    }
}

TEST_F(RunModelSetupCheckTest, AFailingCheckerEndsTheCheckAtOnce) {
    RecordingFactory factory;
    factory.throwing = true;
    EXPECT_THROW(Run(factory), PelmorOrvia::Exception);
    EXPECT_EQ(Listing(), Joined({QuietSection("Mesh-Based Errors Summary"),
                                 {"\n", "Material-Based Errors Summary", std::string(29, '-'), "",
                                  "WARNING", "Material \"Steel\" is odd."}}));
    EXPECT_EQ(factory.seen.modes.size(), 2u);
    EXPECT_EQ(ModelCheckLogger::TotalWarnings(), 1);
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(errors, 4);
}

}  // namespace
