/*
 * Step records are checked here from two sides: by the exact text they write for the step line and
 * procedure, and by the fields they hold after reading a step. Each test describes a small model
 * to the builder, loads it and only then asks for a record, since steps and elements have to exist
 * before LoadModel. The table tests start every row on a new host, so index 0 is that row's own
 * first step. The fixed-output test builds its record by hand, because it has to change a field
 * between construction and reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "HistoryHostTest.h"
#include "export/output/abqOutputRequest.h"

namespace {

using PelmorOrvia::abqOutputRequest;
using PelmorOrvia::abqStep;

// The type string chooses the procedure. In a structural solution the first two give *STATIC, the
// second with PERTURBATION on the step line, and the others give *BUCKLE and *FREQUENCY. In a
// thermal solution the general step gives *HEAT TRANSFER instead.
constexpr const char* kGeneralStep = "General Analysis Step";
constexpr const char* kPerturbation = "Linear Perturbation Static Analysis Step";
constexpr const char* kBuckling = "Eigenvalue Buckling Step";
constexpr const char* kFrequencyStep = "Natural Frequency Extraction Step";

// Adds nothing to the shared fixture and only gives these tests their own suite name.
class StepRecordTest : public HistoryHostTest {};

// One row of the header table: the solution and step to build, and the text expected from them.
struct HeaderCase {
    const char* label;
    const char* analysisType;
    // Goes to Header apart from analysisType, so a row has to keep the two in agreement:
    // Structural is paired with 0, Thermal with 1, Axisymmetric Structural with 2 and Thermal
    // Structural with 4.
    int code;
    const char* name;
    const char* type;
    // Called for each row without a check, so it must hold something callable; an empty
    // std::function would throw.
    std::function<void(Memhost::HostBuilder&)> attributes;
    // Decides whether RIKS may appear: the same unstable-problem setting writes "*STATIC, RIKS" on
    // the last step but plain "*STATIC" before it, while NLGEOM=YES stays in both.
    bool lastStep;  // false: a second step follows
    // Compared character by character, padding included. INC is right-aligned in 10 columns and
    // the mode count in 11, so 250 follows seven blanks and a mode count of 10 follows nine.
    std::string expected;
};

// The "*STEP" line, its title line and the procedure with its data line, by step type and
// attributes.
TEST_F(StepRecordTest, StepLineAndProcedure) {
    const auto none = [](Memhost::HostBuilder&) {};
    // A mode count of 0 in its 11 columns, expected where the step has no NBModes attribute.
    const std::string zero = "          0";
    // Time data come out as initial increment, total time and minimum increment, with unset values
    // left empty between the commas. One value above 1e-10 is enough for the line: a minimum of
    // 0.5 brings an initial 1e-11 along as " 1E-11,, 0.5,". With 1e-10 and 0.0 nothing is above
    // the limit and the line is dropped.
    const std::vector<HeaderCase> cases = {
        {"riks on the last step", "Structural", 0, "Load", kGeneralStep,
         [](auto& b) { b.Set("Unstable Problem Method", 1).Set("Nonlinear Geometry", false); },
         true, "*STEP, NLGEOM=YES, NAME=Load\nLoad\n*STATIC, RIKS\n"},
        {"riks before the last step", "Structural", 0, "Load", kGeneralStep,
         [](auto& b) { b.Set("Unstable Problem Method", 1); }, false,
         "*STEP, NLGEOM=YES, NAME=Load\nLoad\n*STATIC\n"},
        {"stabilize", "Structural", 0, "Load", kGeneralStep,
         [](auto& b) { b.Set("Unstable Problem Method", 2).Set("Stabilize Factor", 0.0002); }, true,
         "*STEP, NAME=Load\nLoad\n*STATIC, STABILIZE= 2E-04\n"},
        {"increments and nonlinear geometry", "Axisymmetric Structural", 2, "Load", kGeneralStep,
         [](auto& b) { b.Set("Max Number of Increments", 250).Set("Nonlinear Geometry", true); },
         true, "*STEP, INC=       250, NLGEOM=YES, NAME=Load\nLoad\n*STATIC\n"},
        {"a blank name", "Structural", 0, " ", kGeneralStep, none, true, "*STEP\n*STATIC\n"},
        {"a name that would add a parameter and a keyword", "Structural", 0,
         "a, NLGEOM=NO\n*END STEP", kGeneralStep, none, true,
         "*STEP, NAME=a_ NLGEOM_NO_*END STEP\na_ NLGEOM_NO_*END STEP\n*STATIC\n"},
        {"a name starting a keyword", "Structural", 0, "*HEADING", kGeneralStep, none, true,
         "*STEP, NAME=_HEADING\n_HEADING\n*STATIC\n"},
        {"time data, one value above the limit", "Structural", 0, "S", kGeneralStep,
         [](auto& b) { b.Set("minDeltaT", 0.5).Set("initDeltaT", 1e-11); }, true,
         "*STEP, NAME=S\nS\n*STATIC\n 1E-11,, 0.5,\n"},
        {"time data all at or below the limit", "Structural", 0, "S", kGeneralStep,
         [](auto& b) { b.Set("initDeltaT", 1e-10).Set("totalT", 0.0); }, true,
         "*STEP, NAME=S\nS\n*STATIC\n"},
        {"arc-length data: four of eight on the line", "Structural", 0, "S", kGeneralStep,
         [](auto& b) {
             // With RIKS the arc-length values take the place of the time data. The initial 0.1
             // and the total 1.0 reach the line, while maxLamuda is set to show that it does not.
             b.Set("Unstable Problem Method", 1)
                 .Set("initDeltaL", 0.1)
                 .Set("totalL", 1.0)
                 .Set("maxLamuda", 2.0);
         },
         true, "*STEP, NLGEOM=YES, NAME=S\nS\n*STATIC, RIKS\n 0.1, 1.,,\n"},
        {"perturbation", "Structural", 0, "P", kPerturbation,
         [](auto& b) { b.Set("Max Number of Increments", 5).Set("totalT", 1.0); }, true,
         "*STEP, PERTURBATION, NAME=P\nP\n*STATIC\n, 1.,,\n"},
        {"frequency, mass normalization", "Structural", 0, "F", kFrequencyStep,
         [](auto& b) {
             // Mode Generation 0 asks for a number of modes only, so both frequency bounds are
             // dropped and the data line is just the count. Normalization 1 is the value that
             // writes MASS.
             b.Set("Normalization Method", 1)
                 .Set("Eigen Value Extraction Method", 0)
                 .Set("Mode Generation", 0)
                 .Set("NBModes", 10)
                 .Set("LowerFreq", 0.0)
                 .Set("UpperFreq", 0.0);
         },
         true,
         "*STEP, NAME=F\nF\n*FREQUENCY, EIGENSOLVER=SUBSPACE, NORMALIZATION=MASS\n" +
             std::string(" ") + "        10,\n"},
        {"frequency, normalization out of range", "Structural", 0, "F", kFrequencyStep,
         [](auto& b) {
             // A normalization of 7 writes no parameter at all, and with no extraction method
             // given a frequency step uses LANCZOS. Mode Generation 1 adds both bounds after the
             // count.
             b.Set("Normalization Method", 7)
                 .Set("Mode Generation", 1)
                 .Set("NBModes", 4)
                 .Set("LowerFreq", 1.0)
                 .Set("UpperFreq", 50.0);
         },
         true,
         "*STEP, NAME=F\nF\n*FREQUENCY, EIGENSOLVER=LANCZOS\n"
         "          4, 1., 50.,\n"},
        {"frequency, subspace over a range", "Structural", 0, "F", kFrequencyStep,
         [](auto& b) {
             // The same range as in the row above, but SUBSPACE carries only the upper bound: 50
             // is written and the lower 1.0 is lost. Normalization 2 adds no parameter either.
             b.Set("Normalization Method", 2)
                 .Set("Eigen Value Extraction Method", 0)
                 .Set("Mode Generation", 1)
                 .Set("NBModes", 4)
                 .Set("LowerFreq", 1.0)
                 .Set("UpperFreq", 50.0);
         },
         true, "*STEP, NAME=F\nF\n*FREQUENCY, EIGENSOLVER=SUBSPACE\n          4, 50.,\n"},
        {"frequency without mode generation", "Structural", 0, "F", kFrequencyStep, none, true,
         "*STEP, NAME=F\nF\n*FREQUENCY, EIGENSOLVER=LANCZOS\n" + zero + ",  0., " + " 0.,\n"},
        {"frequency only, subspace", "Structural", 0, "F", kFrequencyStep,
         [](auto& b) {
             // Mode Generation 2 gives SUBSPACE the same layout as a range, the count and then the
             // upper bound 9.
             b.Set("Eigen Value Extraction Method", 0)
                 .Set("Mode Generation", 2)
                 .Set("NBModes", 3)
                 .Set("LowerFreq", 1.0)
                 .Set("UpperFreq", 9.0);
         },
         true, "*STEP, NAME=F\nF\n*FREQUENCY, EIGENSOLVER=SUBSPACE\n          3, 9.,\n"},
        {"buckling, lanczos over a range", "Structural", 0, "B", kBuckling,
         [](auto& b) {
             // Buckling with LANCZOS takes its mode choice from "Mode Generation" and writes both
             // bounds, as a frequency step does.
             b.Set("Eigen Value Extraction Method", 1)
                 .Set("Mode Generation", 1)
                 .Set("NBModes", 6)
                 .Set("LowerFreq", 0.5)
                 .Set("UpperFreq", 8.0);
         },
         true,
         "*STEP, NAME=B\nB\n*BUCKLE, EIGENSOLVER=LANCZOS\n"
         "          6, 0.5, 8.,\n"},
        {"buckling, subspace modes only", "Structural", 0, "B", kBuckling,
         [](auto& b) {
             // For SUBSPACE buckling the mode choice comes from an attribute of its own, "Mode
             // Generation Subspace". The later row that sets extraction method 0 without it
             // expects LANCZOS and no data line.
             b.Set("Eigen Value Extraction Method", 0)
                 .Set("Mode Generation Subspace", 0)
                 .Set("NBModes", 2);
         },
         true, "*STEP, NAME=B\nB\n*BUCKLE, EIGENSOLVER=SUBSPACE\n          2,\n"},
        {"frequency about the preload", "Structural", 0, "F", kFrequencyStep,
         [](auto& b) {
             // "Perturbation" only adds its parameter to the step line; the procedure and its data
             // line stay those of an ordinary frequency step.
             b.Set("Perturbation", true)
                 .Set("Mode Generation", 0)
                 .Set("NBModes", 10)
                 .Set("LowerFreq", 0.0)
                 .Set("UpperFreq", 0.0);
         },
         true, "*STEP, PERTURBATION, NAME=F\nF\n*FREQUENCY, EIGENSOLVER=LANCZOS\n         10,\n"},
        {"buckling about the preload", "Structural", 0, "B", kBuckling,
         [](auto& b) {
             b.Set("Perturbation", true)
                 .Set("Eigen Value Extraction Method", 0)
                 .Set("Mode Generation Subspace", 0)
                 .Set("NBModes", 2);
         },
         true, "*STEP, PERTURBATION, NAME=B\nB\n*BUCKLE, EIGENSOLVER=SUBSPACE\n          2,\n"},
        {"frequency not about the preload", "Structural", 0, "F", kFrequencyStep,
         [](auto& b) {
             // An explicit false gives the same step line as leaving the attribute out.
             b.Set("Perturbation", false)
                 .Set("Mode Generation", 0)
                 .Set("NBModes", 10)
                 .Set("LowerFreq", 0.0)
                 .Set("UpperFreq", 0.0);
         },
         true, "*STEP, NAME=F\nF\n*FREQUENCY, EIGENSOLVER=LANCZOS\n         10,\n"},
        {"buckling without a mode generation: no data line", "Structural", 0, "B", kBuckling,
         [](auto& b) { b.Set("Eigen Value Extraction Method", 0); }, true,
         "*STEP, NAME=B\nB\n*BUCKLE, EIGENSOLVER=LANCZOS\n"},
        {"thermal structural counts as thermal", "Thermal Structural", 4, "T", kGeneralStep,
         [](auto& b) { b.Set("Max Number of Increments", 9).Set("Nonlinear Geometry", true); },
         true, "*STEP, NAME=T\nT\n*HEAT TRANSFER, STEADY STATE\n"},
        {"a transient heat transfer with DELTMX, INC and its increments", "Thermal", 1, "H",
         "Steady State",
         [](auto& b) {
             // Transient replaces STEADY STATE by the DELTMX parameter and brings in INC and the
             // time data. The steady thermal row above sets 9 increments and nonlinear geometry,
             // and neither is written.
             b.Set("Transient", true)
                 .Set("DELTMX", 5.0)
                 .Set("Max Number of Increments", 40)
                 .Set("initDeltaT", 0.5)
                 .Set("totalT", 4.0);
         },
         true,
         "*STEP, INC=        40, NAME=H\nH\n*HEAT TRANSFER, DELTMX= 5.\n"
         " 0.5, 4.,,\n"},
        {"a steady heat transfer step of a structural solution", "Structural", 0, "H",
         "Steady State", [](auto& b) { b.Set("Transient", false); }, true,
         "*STEP, NAME=H\nH\n*HEAT TRANSFER, STEADY STATE\n"},
        {"an unknown structural step type writes no procedure", "Structural", 0, "X",
         "Response Spectrum Step", none, true, "*STEP, NAME=X\nX\n"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.label);
        NewHost();
        HostWithSolution(c.analysisType);
        builder.Step(c.name, c.type);
        // Set acts on the step added last, so the row's attributes must go in before "Next" is
        // added.
        c.attributes(builder);
        if (!c.lastStep) {
            // The following step has the same type and no attributes; it is there only so that
            // step 0 is no longer the last.
            builder.Step("Next", c.type);
        }
        LoadModel();
        EXPECT_EQ(Header(0, c.code), c.expected);
    }
}

// The "FREQUENCY ONLY" rows above use odd separators; the Lanczos one is " " then ", ".
TEST_F(StepRecordTest, FrequencyOnlyLanczosRow) {
    HostWithSolution();
    builder.Step("F", kFrequencyStep)
        .Set("Eigen Value Extraction Method", 1)
        .Set("Mode Generation", 2)
        .Set("NBModes", 3)
        .Set("LowerFreq", 1.0)
        .Set("UpperFreq", 9.0);
    LoadModel();
    // Each bound has two blanks before it here, against one in the LANCZOS range rows, so the two
    // layouts cannot share an expected string.
    EXPECT_EQ(Header(0),
              "*STEP, NAME=F\nF\n*FREQUENCY, EIGENSOLVER=LANCZOS\n"
              "          3,  1.,  9.,\n");
}

TEST_F(StepRecordTest, BucklingWithHybridElementsSwitchesToSubspace) {
    HostWithSolution();
    // One hybrid element among three is enough to force the switch. Its collector comes second, so
    // a check that looked only at the first element type would miss it.
    builder.MeshCollector("Blocks", "Solid")
        .ElementCollector("Plain", "C3D8")
        .Element(1, {1, 2, 3, 4, 5, 6, 7, 8})
        .Element(2, {1, 2, 3, 4, 5, 6, 7, 8})
        .ElementCollector("Hybrid", "C3D8H")
        .Element(3, {1, 2, 3, 4, 5, 6, 7, 8});
    // LANCZOS is asked for explicitly, so SUBSPACE in the output can only come from the hybrid
    // elements.
    builder.Step("B", kBuckling)
        .Set("Eigen Value Extraction Method", 1)
        .Set("Mode Generation", 1)
        .Set("NBModes", 6)
        .Set("LowerFreq", 0.5)
        .Set("UpperFreq", 8.0);
    LoadModel();
    // The range line of the subspace solver carries only the upper frequency.
    EXPECT_EQ(Header(0), "*STEP, NAME=B\nB\n*BUCKLE, EIGENSOLVER=SUBSPACE\n          6, 8.,\n");
    // The solver is changed without stopping the export, so the log is where the user learns of
    // it; these texts must match letter for letter.
    EXPECT_TRUE(Logged("*** WARNING ***")) << logged.str();
    EXPECT_TRUE(Logged("   Abaqus does not support hybrid element type with LANCZOS eigensolver."));
    EXPECT_TRUE(Logged("   The exporter is swithiching to SUBSPACE eigensolver."));
}

TEST_F(StepRecordTest, HybridElementTypes) {
    // An H counts at the end of the type, before a trailing S and as the whole name; types without
    // an H are not hybrid.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"C3D8H", true}, {"C3D10HS", true}, {"C3D8", false}, {"CPE4", false}, {"H", true}};
    for (const auto& [type, hybrid] : cases) {
        SCOPED_TRACE(type);
        NewHost();
        HostWithSolution();
        // A plain collector always comes first, so a true result has to come from the second one.
        builder.MeshCollector("Mesh", "Solid")
            .ElementCollector("Plain", "C3D4")
            .Element(1, {1, 2, 3, 4})
            .ElementCollector("Tested", type)
            .Element(2, {1, 2, 3, 4});
        builder.Step("S", kGeneralStep);
        LoadModel();
        EXPECT_EQ(Record(0)->hasHybridElements(), hybrid);
    }
}

TEST_F(StepRecordTest, BucklingWithoutExtractionMethodThrows) {
    HostWithSolution();
    // Mode Generation is given so that the extraction method is the missing attribute. Buckling
    // has no default for it, unlike a frequency step, which falls back to LANCZOS.
    builder.Step("B", kBuckling).Set("Mode Generation", 1);
    LoadModel();
    // The error is raised while the record is obtained, before anything is written, and its
    // message has to name the missing attribute.
    const CaughtException caught = CatchException([this] { Record(0); });
    EXPECT_NE(caught.what.find("Eigen Value Extraction Method"), std::string::npos) << caught.what;
}

// KESTI_ABAQUS_FIL_RESULTS_ALL exactly "YES" replaces the dialog by fixed selections.
TEST_F(StepRecordTest, FixedOutputSelections) {
    using R = abqOutputRequest;
    struct Case {
        const char* label;
        const char* value;  // nullptr: unset
        const char* analysisType;
        int code;
        const char* type;
        // Above zero it changes the structural selection: RF, E and ELEN give way to SF, TSHR,
        // CFAILURE and SE.
        int sectionPointCount;
        // An empty list marks a row where the fixed selection must not apply; the checks below
        // derive their other expectations from that.
        std::vector<R::Key> on;
        bool fileFlags;  // odb 0, fil 1, dat 0
        int sectionPointFlag;
    };
    const std::vector<Case> cases = {
        {"thermal", "YES", "Thermal", 1, kGeneralStep, 0, {R::NT, R::HFL, R::RFL}, true, 0},
        {"structural",
         "YES",
         "Structural",
         0,
         kGeneralStep,
         0,
         {R::U, R::RF, R::S, R::E, R::ELEN},
         true,
         0},
        {"general with section points",
         "YES",
         "Structural",
         0,
         kGeneralStep,
         3,
         {R::U, R::SF, R::S, R::TSHR, R::CFAILURE, R::SE},
         true,
         0},
        {"perturbation with section points",
         "YES",
         "Structural",
         0,
         kPerturbation,
         3,
         {R::U, R::SF, R::S, R::TSHR, R::CFAILURE, R::SE},
         true,
         1},
        {"frequency",
         "YES",
         "Structural",
         0,
         kFrequencyStep,
         0,
         {R::U, R::RF, R::S, R::E},
         false,
         0},
        {"lower case is the dialog", "yes", "Structural", 0, kGeneralStep, 0, {}, false, 0},
        {"unset is the dialog", nullptr, "Structural", 0, kGeneralStep, 0, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewHost();
        // A null value skips the assignment, which tests an unset variable rather than an empty
        // one. The value has to be in place before readParameters runs.
        if (c.value != nullptr) {
            Services().environment["KESTI_ABAQUS_FIL_RESULTS_ALL"] = c.value;
        }
        HostWithSolution(c.analysisType);
        builder.Step("S", c.type).Set("Eigen Value Extraction Method", 0);
        LoadModel();
        StepProxy step(&Steps(), 0);
        // The record is made directly because the section point count must be set after
        // construction and before readParameters, whose key selection depends on it.
        abqStep record(model.get(), step, 1, 1, c.code, false);
        record.sectionPointCount = c.sectionPointCount;
        record.readParameters(step, readingDeck);
        const R& request = record.outputRequest;
        std::vector<R::Key> on;
        // Scanning the whole key range also catches keys that are on but not expected.
        for (int k = 0; k < R::kKeyCount; ++k) {
            if (request.hasKey(static_cast<R::Key>(k))) {
                on.push_back(static_cast<R::Key>(k));
            }
        }
        std::sort(on.begin(), on.end());
        // The rows list their keys in reading order, so both lists are sorted to compare them as
        // sets.
        std::vector<R::Key> expected = c.on;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(on, expected);
        const bool fixed = !c.on.empty();
        // These steps have no output request of their own, so when the variable does not apply the
        // request stays undefined and without a position.
        EXPECT_EQ(request.defined, fixed ? 1 : 0);
        EXPECT_EQ(request.position, fixed ? R::kNodes : R::kNoPosition);
        // Only the data-file flag differs between rows: the fixed thermal and static selections
        // turn it off, while the frequency selection leaves it at 1, as in the dialog rows. The
        // results file is on throughout.
        EXPECT_EQ(request.dat, c.fileFlags ? 0 : 1);
        EXPECT_EQ(request.fil, 1);
        // Expected on only for the perturbation step with section points; a general step with the
        // same count of 3 keeps 0.
        EXPECT_EQ(request.sectionPoints, c.sectionPointFlag);
    }
}

}  // namespace
