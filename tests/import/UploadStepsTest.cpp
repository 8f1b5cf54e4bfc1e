#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/ILbc.h"
#include "caeapi/ILbcGroup.h"
#include "caeapi/ISim.h"
#include "caeapi/ISolution.h"
#include "caeapi/ISolutionManager.h"
#include "caeapi/IStep.h"
#include "fixtures/ContactDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/sets/Ssmo.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace {

using Lines = std::vector<std::string>;
using namespace PelmorOrvia;

std::vector<std::string> HostSteps(Tarvik::Caeapi::IMaster& master);

// Decks of eight nodes and four bricks 11-14 (ContactDeckFixture) with the history a test gives;
// the whole upload runs, and a test may add records of its own to the model's LbcManager just
// before the steps are uploaded.
class UploadStepsTest : public ContactDeckFixture {
  protected:
    static std::string StepDeck(const std::string& body) {
        return "*HEADING\nsteps\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
               "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
               "*NSET, NSET=TIP\n7, 8\n*NSET, NSET=ROOT\n1, 2\n"
               "*ELEMENT, TYPE=C3D8, ELSET=BLOCK\n11, 1, 2, 3, 4, 5, 6, 7, 8\n"
               "12, 1, 2, 3, 4, 5, 6, 7, 8\n13, 1, 2, 3, 4, 5, 6, 7, 8\n"
               "14, 1, 2, 3, 4, 5, 6, 7, 8\n*ELSET, ELSET=TOP\n13, 14\n"
               "*SURFACE, NAME=S1\n11, S1\n*SURFACE, NAME=S2\n12, S2\n"
               "*SURFACE, NAME=S3\n13, S3\n*SURFACE, NAME=S4\n14, S4\n"
               "*SURFACE INTERACTION, NAME=INT\n*FRICTION\n0.1\n"
               "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
               "*SOLID SECTION, ELSET=BLOCK, MATERIAL=STEEL\n" +
               body;
    }

    void Import(const std::string& body, std::function<void()> beforeSteps = {}) {
        ImportDeck(StepDeck(body), std::move(beforeSteps));
    }
    void ImportDeck(const std::string& deck, std::function<void()> beforeSteps = {}) {
        AbaqusImporter& importer = Parse(deck);
        // A model the import can also send to the host.
        importer.model = nullptr;
        model = std::make_unique<FeModel>(&master, &beams, kImportNewMode, "ABAQUS", "Structural",
                                          "", "ideal.prt", "fem1.fem", "sim1.sim", nullptr, -1,
                                          false, 0, false, true);
        importer.model = model.get();
        importer.SetOperationRunner([&importer, beforeSteps](UploadOperation operation) {
            if (operation == UploadOperation::kSteps && beforeSteps) {
                beforeSteps();
            }
            return RunUploadOperation(operation, importer);
        });
        ASSERT_EQ(importer.Upload(false, false, false), 0) << Listing();
    }

    Solution& TheSolution() { return *model->GetActiveSolution(); }
    StepManager& Steps() { return TheSolution().GetStepManager(); }

    // "name | type | attributes" of every step.
    Lines StepLines() {
        Lines lines;
        for (int i = 0; i < Steps().NumSteps(); ++i) {
            lines.push_back(Steps().GetStep(i).name + " | " + Steps().GetStepType(i) + " | " +
                            DescribeAttributes(Steps().cache(i, 0)));
        }
        return lines;
    }

    // The requests the output request of deck step s holds one by one, one line each: keyword
    // code, group, variables, totals, frequency, options, position ("4 group 2 S,E 0 5 4 1").
    Lines EachRequest(int s = 1) {
        SsmoManager& ssmos = model->GetSsmoManager();
        for (int i = 0; i < ssmos.NumSsmos(); ++i) {
            if (ssmos.GetEntry(i).name != "Output_request_" + std::to_string(s)) {
                continue;
            }
            const Attributes& attributes = ssmos.cache(i, 0);
            const auto ints = [&attributes](const char* name) {
                return attributes[attributes.IndexOf(name)].ints;
            };
            const auto texts = [&attributes](const char* name) {
                return attributes[attributes.IndexOf(name)].strings;
            };
            const std::vector<std::int32_t> groups = ints(SsmoNames::kRequestGroups);
            const std::vector<std::int32_t> keywords = ints(SsmoNames::kRequestKeywords);
            Lines lines;
            for (std::size_t r = 0; r < keywords.size(); ++r) {
                const int group = groups.at(r);
                lines.push_back(std::to_string(keywords[r]) + " " +
                                (group < 0 ? "-" : "group " + std::to_string(group)) + " " +
                                texts(SsmoNames::kRequestVariables).at(r) + " " +
                                std::to_string(ints(SsmoNames::kRequestTotals).at(r)) + " " +
                                std::to_string(ints(SsmoNames::kRequestFrequencies).at(r)) + " " +
                                std::to_string(ints(SsmoNames::kRequestOptions).at(r)) + " " +
                                std::to_string(ints(SsmoNames::kRequestPositions).at(r)));
            }
            return lines;
        }
        return {};
    }

    // "card#tag" of every record of the manager.
    static std::string Contents(const LbcManager& lbcs) {
        std::string text;
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const LbcRecord& record = lbcs.GetRecord(i);
            text += (i > 0 ? " " : "") + record.card + "#" + std::to_string(record.tag);
        }
        return text;
    }
    // "step name: card#tag ..." of every step, then "solution: ..." when it holds anything.
    Lines Placement() {
        Lines lines;
        for (int i = 0; i < Steps().NumSteps(); ++i) {
            lines.push_back(Steps().GetStep(i).name + ": " +
                            Contents(AttAccessProxy<StepManager>(&Steps(), i).GetLbcManager()));
        }
        if (TheSolution().GetLbcManager().NumLbcs() > 0) {
            lines.push_back("solution: " + Contents(TheSolution().GetLbcManager()));
        }
        return lines;
    }

    // "name type | the attributes set true | the others that are not bools" of every output
    // request, with the number of its attributes.
    Lines Requests() {
        Lines lines;
        SsmoManager& ssmos = model->GetSsmoManager();
        for (int i = 0; i < ssmos.NumSsmos(); ++i) {
            const Ssmo& ssmo = ssmos.GetEntry(i);
            if (ssmo.typeName.find("output requests") == std::string::npos) {
                continue;
            }
            Attributes& attributes = ssmos.cache(i, 0);
            std::string flags;
            std::string others;
            int bools = 0;
            for (int a = 0; a < attributes.Size(); ++a) {
                const Attribute& attribute = attributes[a];
                if (attribute.type == ATT_BOOL) {
                    ++bools;
                    flags += attribute.boolValue ? " " + attribute.name : "";
                } else if (attribute.type == ATT_GROUP) {
                    others += " " + attribute.name + "=group " + std::to_string(attribute.intValue);
                } else if (attribute.name.rfind("request ", 0) == 0) {
                    continue;  // EachRequest's
                } else {
                    Attributes one;
                    one.Add(attribute);
                    others += " " + DescribeAttributes(one);
                }
            }
            lines.push_back(std::to_string(ssmo.id) + " " + ssmo.name + " " + ssmo.typeName + " " +
                            std::to_string(bools) + " |" + flags + " |" + others);
        }
        return lines;
    }

    // Adds a simulation object of the neutral name to the model's LbcManager.
    void AddObject(const std::string& neutralName, int tag, LbcCategory category,
                   const std::string& card, const std::vector<int>& elements = {}) {
        TargetSet set(TargetSet::kElements, elements);
        model->GetLbcManager().AddNew("", neutralName, card, "made here", tag, category,
                                      Attributes(), elements.empty() ? nullptr : &set,
                                      elements.empty() ? 0 : 1);
    }

    static const std::string kStatic;
};

const std::string UploadStepsTest::kStatic = "*STEP\n*STATIC\n";

// ---- Solution and steps ----------------------------------------------------------------------

// A deck without *STEP (and without boundaries or loads in its model data) gets no step: the
// solver computes nothing for it, and a deck the export wrote for a model without steps reads
// back as that model.
TEST_F(UploadStepsTest, ADeckWithoutStepsGetsTheSolutionAndNoStep) {
    Import(
        "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nROOT, 20.\nTIP, 20.\n3, 20.\n4, 20.\n5, 20.\n"
        "6, 20.\n");
    EXPECT_EQ(TheSolution().GetName(), "General Analysis");
    EXPECT_EQ(TheSolution().GetDescription(), "General Analysis");
    EXPECT_EQ(DescribeAttributes(TheSolution().GetAttributes()), "Default Temperature=20");
    EXPECT_EQ(StepLines(), Lines{});
    EXPECT_EQ(Requests(), Lines{});
}

TEST_F(UploadStepsTest, ProcedureAttributesByStepType) {
    Import(
        "*STEP, INC=50, NLGEOM=YES\n*STATIC, STABILIZE=0.0002\n0.1, 1.0\n*END STEP\n"
        "*STEP, PERTURBATION\n*STATIC\n*END STEP\n"
        "*STEP, PERTURBATION\n*FREQUENCY\n10\n*END STEP\n"
        "*STEP, PERTURBATION\n*BUCKLE\n5, 300.\n*END STEP\n"
        "*STEP\n*BUCKLE, EIGENSOLVER=LANCZOS\n4, 0.5\n*END STEP\n"
        "*STEP, NAME=Later\n*DYNAMIC\n0.1, 1.0\n*END STEP\n");
    EXPECT_EQ(
        StepLines(),
        (Lines{
            "STATIC_1 | General Analysis Step | Max Number of Increments=50 Nonlinear "
            "Geometry=true Unstable Problem Method=2 Stabilize Factor=0.0002 initDeltaT=0.1 "
            "totalT=1 minDeltaT=-777777 maxDeltaT=-777777",
            "STATIC_2 | Linear Perturbation Static Analysis Step | Nonlinear Geometry=false "
            "Unstable Problem Method=0 initDeltaT=-777777 totalT=-777777 minDeltaT=-777777 "
            "maxDeltaT=-777777",
            "FREQ_3 | Natural Frequency Extraction Step | Nonlinear Geometry=false "
            "Perturbation=true "
            "Eigen Value Extraction Method=1 Normalization Method=0 Mode Generation=0 NBModes=10 "
            "LowerFreq=0 UpperFreq=1e+10",
            "BUCKLE_4 | Eigenvalue Buckling Step | Nonlinear Geometry=false Perturbation=true "
            "Eigen Value Extraction Method=0 Mode Generation Subspace=1 NBModes=5 UpperFreq "
            "Subspace=300",
            "BUCKLE_5 | Eigenvalue Buckling Step | Nonlinear Geometry=false Eigen Value "
            "Extraction Method=1 Mode Generation=1 NBModes=4 LowerFreq=0.5 UpperFreq=-777777"}));
    // No step asks for output: none gets a request object.
    EXPECT_EQ(Requests(), Lines{});
    // The warnings, in order, name the procedure the import does not read, the *FREQUENCY whose
    // model has no mass, and the step it leaves out (a name does not make it a static step).
    const std::string listing = Listing();
    std::size_t warning = 0;
    for (const char* named :
         {": *DYNAMIC is not supported by the import: its blocks are skipped",
          ": *FREQUENCY needs *DENSITY of the model's materials, and material STEEL has none",
          ": step 6 has no procedure the import reads"}) {
        warning = listing.find("WARNING : ", warning + 1);
        ASSERT_NE(warning, std::string::npos) << named << "\n" << listing;
        EXPECT_EQ(listing.find(named, warning), listing.find(named)) << listing;
        EXPECT_LT(listing.find(named, warning), listing.find('\n', warning)) << named << listing;
    }
    EXPECT_EQ(listing.find("WARNING : ", warning + 1), std::string::npos) << listing;
}

// A step's *CONTROLS becomes the step control object the step names: its form, the field, and
// the values its data line gives (a blank one unset, so the writer writes it blank again).
TEST_F(UploadStepsTest, AStepsControlsAreTheObjectItNames) {
    Import(kStatic + "*CONTROLS, PARAMETERS=FIELD, FIELD=DISPLACEMENT\n0.005, 0.01, , 2.5\n" +
           "*END STEP\n" + kStatic + "*END STEP\n" + kStatic +
           "*CONTROLS, PARAMETERS=TIME INCREMENTATION\n4, 8,\n*END STEP\n");
    SsmoManager& ssmos = model->GetSsmoManager();
    Lines objects;
    for (int i = 0; i < ssmos.NumSsmos(); ++i) {
        const Ssmo& ssmo = ssmos.GetEntry(i);
        if (ssmo.typeName == SsmoTypes::kAbaqusStepControlParameters) {
            objects.push_back(std::to_string(ssmo.id) + " " + ssmo.name + " | " +
                              DescribeAttributes(ssmos.cache(i, 0)));
        }
    }
    ASSERT_EQ(objects,
              (Lines{"1 Controls_1 | step control parameter=2 control parameters=3 parameter "
                     "field=1 ratio1 criterion=0.005 ratio2 criterion=0.01 user-defined average "
                     "flux=2.5",
                     "2 Controls_3 | step control parameter=2 control parameters=0 I0=4 IR=8"}));
    const Lines steps = StepLines();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NE(steps[0].find("control parameters in step=1"), std::string::npos) << steps[0];
    EXPECT_EQ(steps[1].find("control parameters in step"), std::string::npos) << steps[1];
    EXPECT_NE(steps[2].find("control parameters in step=2"), std::string::npos) << steps[2];
}

// The frequency warnings, by the field that gives each limit: under Lanczos the smallest in
// field 2 and the largest in field 3 (NORMALIZATION or not), under subspace the largest in field
// 2 and no smallest.
TEST_F(UploadStepsTest, BlankFrequencyLimitsAreWarnedAbout) {
    const std::string upper =
        "      WARNING : Upper limit of frequency is blank on the deck. \n"
        "      WARNING : It has been changed to 1.0E10 in ORVIA. Proceed with caution.\n";
    const std::string lower =
        "      WARNING : Lower limit of frequency is blank on the deck. \n"
        "      WARNING : It has been changed to 0.0 in ORVIA. Proceed with caution.\n";
    struct Case {
        const char* keyword;
        const char* line;
        std::string warnings;
        const char* limits;
    };
    const Case cases[] = {
        // (The shift, field 4, is named by the reader as not read: the count alone.)
        {"*FREQUENCY, EIGENSOLVER=LANCZOS", "10, , , 2.", "",
         "Mode Generation=0 NBModes=10 LowerFreq=0 UpperFreq=1e+10"},
        {"*FREQUENCY, EIGENSOLVER=LANCZOS", "10, , 100.", lower,
         "Mode Generation=1 NBModes=10 LowerFreq=0 UpperFreq=100"},
        {"*FREQUENCY", "10, 5.", upper, "Mode Generation=1 NBModes=10 LowerFreq=5 UpperFreq=1e+10"},
        {"*FREQUENCY, EIGENSOLVER=LANCZOS, NORMALIZATION=MASS", "10, , 100.", lower,
         "Mode Generation=1 NBModes=10 LowerFreq=0 UpperFreq=100"},
        // (A mode count that is no whole number, "1e20", leaves its line out at the reader,
        // named there: the solver refuses it.)
        {"*FREQUENCY, EIGENSOLVER=SUBSPACE", "10, 100.", "",
         "Mode Generation=1 NBModes=10 LowerFreq=0 UpperFreq=100"},
        // A solver the host has not (AMS, named at its keyword line) is read as LANCZOS, whose
        // fields are AMS's.
        {"*FREQUENCY, EIGENSOLVER=AMS", "10, 1., 100.", "",
         "Eigen Value Extraction Method=1 Normalization Method=0 Mode Generation=1 NBModes=10 "
         "LowerFreq=1 UpperFreq=100"},
        // (Its shift, field 3, is named by the reader as not read: the count alone.)
        {"*FREQUENCY, EIGENSOLVER=SUBSPACE, NORMALIZATION=MASS", "10, , 100.", "",
         "Mode Generation=0 NBModes=10 LowerFreq=0 UpperFreq=1e+10"},
    };
    for (const Case& c : cases) {
        Import(kStatic + "*END STEP\n*STEP\n" + c.keyword + "\n" + c.line + "\n*END STEP\n");
        const std::string listing = Listing();
        const std::size_t first = listing.find("      WARNING : ");
        const std::string warnings =
            first == std::string::npos ? "" : listing.substr(first, c.warnings.size());
        EXPECT_EQ(warnings, c.warnings) << c.keyword << " " << c.line;
        EXPECT_NE(StepLines()[1].find(c.limits), std::string::npos)
            << c.keyword << " " << c.line << "\n"
            << StepLines()[1];
    }
}

// *HEAT TRANSFER without STEADY STATE is transient; DELTMX and the data line's increments (a
// blank one not set) go with it, INC as for every step.
TEST_F(UploadStepsTest, AHeatTransferStepKeepsItsProcedure) {
    Import(
        "*STEP, INC=40, NAME=WARM\n*HEAT TRANSFER, DELTMX=5.\n0.5, 4., , 1.\n*END STEP\n"
        "*STEP, NAME=HOLD\n*HEAT TRANSFER, STEADY STATE\n1., 2.\n*END STEP\n");
    EXPECT_EQ(StepLines(),
              (Lines{"WARM | Steady State | Max Number of Increments=40 Nonlinear Geometry=false "
                     "Transient=true DELTMX=5 initDeltaT=0.5 totalT=4 minDeltaT=-777777 "
                     "maxDeltaT=1",
                     "HOLD | Steady State | Nonlinear Geometry=false Transient=false "
                     "initDeltaT=1 totalT=2 minDeltaT=-777777 maxDeltaT=-777777"}));
}

// A procedure names the material constants it needs where the materials its sections take lack
// them (both solvers stop on such a deck, or compute with nothing in their place), at its own
// keyword line: a transient *HEAT TRANSFER needs *DENSITY and *SPECIFIC HEAT of each, and
// initial temperatures; any *HEAT TRANSFER *CONDUCTIVITY of each; a *FREQUENCY a *DENSITY of
// one at least.
TEST_F(UploadStepsTest, AProcedureNamesTheMaterialConstantsItLacks) {
    const std::string conductivity = "*CONDUCTIVITY\n50.\n";
    const std::string heat = "*DENSITY\n7.8E-9\n*SPECIFIC HEAT\n4.6E8\n";
    const std::string start =
        "*NSET, NSET=EVERY\n1, 2, 3, 4, 5, 6, 7, 8\n"
        "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nEVERY, 20.\n";
    const std::string transient = "*HEAT TRANSFER\n1., 10.\n";
    const std::string steady = "*HEAT TRANSFER, STEADY STATE\n1., 1.\n";
    const std::string frequency = "*FREQUENCY\n5\n";
    const std::string lacks = " of each material its elements take, and material STEEL has none";
    const std::string isTransient = "*HEAT TRANSFER (transient: no STEADY STATE)";
    struct Case {
        std::string properties;
        std::string before;
        std::string procedure;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {conductivity,
         "",
         transient,
         {isTransient + " needs *DENSITY" + lacks, isTransient + " needs *SPECIFIC HEAT" + lacks,
          isTransient + " in a deck without *INITIAL CONDITIONS, TYPE=TEMPERATURE: every node "
                        "starts at 0"}},
        {conductivity + heat, start, transient, {}},
        {conductivity + "*DENSITY\n7.8E-9\n",
         start,
         transient,
         {isTransient + " needs *SPECIFIC HEAT" + lacks}},
        {conductivity, "", steady, {}},
        {heat, "", steady, {"*HEAT TRANSFER needs *CONDUCTIVITY" + lacks}},
        {"*ELASTIC\n100000., 0.3\n",
         "",
         frequency,
         {"*FREQUENCY needs *DENSITY of the model's materials, and material STEEL has none"}},
        {"*ELASTIC\n100000., 0.3\n*DENSITY\n8.4E-9\n", "", frequency, {}},
    };
    const std::string elastic = "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n";
    for (const Case& c : cases) {
        std::string deck = StepDeck(c.before + "*STEP\n" + c.procedure + "*END STEP\n");
        deck.replace(deck.find(elastic), elastic.size(), "*MATERIAL, NAME=STEEL\n" + c.properties);
        ImportDeck(deck);
        const auto at = deck.find("\n" + c.procedure) + 1;
        const std::string line =
            "line " + std::to_string(1 + std::count(deck.begin(), deck.begin() + at, '\n')) + ": ";
        const std::string listing = Listing();
        SCOPED_TRACE(deck + "\n" + listing);
        std::size_t named = 0;
        for (const char* any : {" needs *", " in a deck without *INITIAL CONDITIONS"}) {
            for (auto found = listing.find(any); found != std::string::npos;
                 found = listing.find(any, found + 1)) {
                ++named;
            }
        }
        EXPECT_EQ(named, c.named.size());
        for (const std::string& what : c.named) {
            EXPECT_NE(listing.find(line + what), std::string::npos) << line + what;
        }
    }
}

// *STEP, AMPLITUDE= is named only where it is not the solver's default for the procedure (a
// heat-transfer step applies its loads at once, a static step ramps them): the host's step does
// not hold it.
TEST_F(UploadStepsTest, AStepAmplitudeOtherThanTheDefaultIsNamed) {
    Import(
        "*STEP, AMPLITUDE=RAMP\n*HEAT TRANSFER\n0.5, 4.\n*END STEP\n"  // 38-41
        "*STEP, AMPLITUDE=STEP\n*HEAT TRANSFER\n0.5, 4.\n*END STEP\n"  // 42-45
        "*STEP, AMPLITUDE=RAMP\n*STATIC\n*END STEP\n");                // 46-48
    const std::string listing = Listing();
    const std::string named =
        ", line 38: *STEP parameter AMPLITUDE=RAMP is not held by the host: "
        "the step's loads come back as the solver applies them by default "
        "(STEP)";
    const std::size_t at = listing.find(named);
    EXPECT_NE(at, std::string::npos) << listing;
    EXPECT_EQ(listing.find("*STEP parameter AMPLITUDE", at + named.size()), std::string::npos)
        << listing;
    EXPECT_EQ(StepLines().size(), 3u);
}

// A step of an unsupported procedure, named or not, is skipped with a warning at its own *STEP
// line (a *STEP line without parameters too), the later steps keep their deck numbers, and a
// step that asks for no output gets no request.
TEST_F(UploadStepsTest, UnsupportedStepsAndTheirOutputRequests) {
    Import(
        "*STEP\n*HEAT TRANSFER, STEADY STATE\n*NODE PRINT\nNT\n*END STEP\n"
        "*STEP\n*DYNAMIC\n*END STEP\n"
        "*STEP, NAME=Move\n*DYNAMIC\n*NODE PRINT\nU\n*END STEP\n"
        "*STEP, NAME=Quiet\n*STATIC\n*END STEP\n");
    EXPECT_EQ(StepLines(),
              (Lines{"HEAT_TRANSFER_1 | Steady State | Nonlinear Geometry=false Transient=false "
                     "initDeltaT=-777777 totalT=-777777 minDeltaT=-777777 maxDeltaT=-777777 "
                     "output request in step=1",
                     "QUIET | General Analysis Step | Nonlinear Geometry=false Unstable Problem "
                     "Method=0 initDeltaT=-777777 totalT=-777777 minDeltaT=-777777 "
                     "maxDeltaT=-777777"}));
    EXPECT_EQ(Requests(), (Lines{"1 Output_request_1 abaqus thermal output requests 7 | "
                                 "DATtoggle thermal var1 |"}));
    const std::string tail =
        " has no procedure the import reads (*STATIC, *BUCKLE, *FREQUENCY, "
        "*HEAT TRANSFER): the step is left out with its loads [left out]\n";
    EXPECT_NE(Listing().find(", line 43: step 2" + tail), std::string::npos) << Listing();
    EXPECT_NE(Listing().find(", line 46: step 3" + tail), std::string::npos) << Listing();
}

// Sets named by output requests refer to their groups; a set that is no group leaves its row
// out; FREQUENCY and POSITION.
TEST_F(UploadStepsTest, OutputRequestsReferToGroups) {
    Import(kStatic +
           "*EL PRINT, ELSET=TOP, FREQUENCY=5, POSITION=CENTROIDAL\nS, E\n"
           "*NODE PRINT, NSET=MISSING\nU\n*NODE FILE, NSET=TIP\nRF\n*END STEP\n");
    EXPECT_EQ(Requests(),
              (Lines{"1 Output_request_1 abaqus structural output requests 45 | FILtoggle "
                     "DATtoggle uva var1 rf var1 stress var1 strain var1 | stress elset=1 stress "
                     "element set=group 2 strain elset=1 strain element set=group 2 forces nset=1 "
                     "forces node set=group 3 output frequency=1 specify output frequency=5 elem "
                     "output position=1"}));
    // Each request as the deck gives it; the one on the missing set on the whole model.
    EXPECT_EQ(EachRequest(),
              (Lines{"4 group 2 S,E 0 5 4 1", "1 - U 0 -1 0 0", "2 group 3 RF 0 -1 4 0"}));
    // Named at the request's own line, as its set parameter: the request itself comes back, on
    // the whole model, so only NSET is lost (named once, though it feeds two rows).
    const std::string named =
        " parameter NSET (MISSING): the host does not hold the set as a group";
    const std::size_t at = Listing().find(named);
    ASSERT_NE(at, std::string::npos) << Listing();
    const std::size_t start = Listing().rfind('\n', at) + 1;
    EXPECT_NE(Listing().substr(start, at - start).find(", line "), std::string::npos) << Listing();
    EXPECT_NE(Listing().substr(start, at - start).find(": *NODE"), std::string::npos) << Listing();
    EXPECT_EQ(Listing().find(named, at + 1), std::string::npos) << Listing();
}

// The deck writer's sets of every node and every element (NALL, EALL) are no groups: a request
// on them asks for the whole model, which the export writes on those sets again. A deck that
// does not define them names sets the solver does not know (it drops the request): named, as
// any set the deck does not define.
TEST_F(UploadStepsTest, OutputRequestsOnTheWriterSetsAskForTheWholeModel) {
    const std::string requests =
        kStatic + "*NODE PRINT, NSET=NALL\nU\n*EL PRINT, ELSET=EALL\nS\n*END STEP\n";
    Import("*NSET, NSET=NALL, GENERATE\n1, 8\n*ELSET, ELSET=EALL\nBLOCK, TOP\n" + requests);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_NE(Requests()[0].find("stress elset=0 uva nset=0"), std::string::npos) << Requests()[0];
    EXPECT_EQ(Listing().find("WARNING"), std::string::npos) << Listing();

    Import(requests);
    ASSERT_EQ(Requests().size(), 1u);
    for (const char* named : {"*NODE PRINT parameter NSET (NALL): the host does not hold the set",
                              "*EL PRINT parameter ELSET (EALL): the host does not hold the set"}) {
        EXPECT_NE(Listing().find(named), std::string::npos) << Listing();
    }
}

// The request's result files are those the deck's keywords name (PRINT the data file, FILE the
// results file, OUTPUT the database, under *OUTPUT, FIELD); a keyword line without variables
// names none, and a step whose requests name none keeps the data and results files.
TEST_F(UploadStepsTest, OutputRequestFilesFollowTheKeywords) {
    struct Case {
        const char* requests;
        const char* files;
    };
    const Case cases[] = {
        {"*NODE PRINT, NSET=TIP\nU\n", "DATtoggle"},
        {"*NODE FILE, NSET=TIP\nU\n*EL FILE, ELSET=TOP\nS\n", "FILtoggle"},
        {"*NODE OUTPUT, NSET=TIP\nU\n", "ODBtoggle"},
        {"*EL PRINT, ELSET=TOP\nS\n*EL FILE\n*NODE FILE\n*OUTPUT, DIAGNOSTICS=NO\n", "DATtoggle"},
        {"*ELEMENT OUTPUT, ELSET=TOP\nS\n*NODE PRINT, NSET=TIP\nRF\n", "DATtoggle ODBtoggle"},
        {"*NODE PRINT, FREQUENCY=2\n", "FILtoggle DATtoggle"},
    };
    for (const Case& c : cases) {
        Import(kStatic + c.requests + "*END STEP\n");
        const Lines requests = Requests();
        ASSERT_EQ(requests.size(), 1u) << c.requests;
        const std::string& request = requests.front();
        std::istringstream words(request.substr(0, request.find(" | ", request.find(" | ") + 1)));
        std::string files;
        for (std::string word; words >> word;) {
            if (word.size() > 6 && word.compare(word.size() - 6, 6, "toggle") == 0) {
                files += (files.empty() ? "" : " ") + word;
            }
        }
        EXPECT_EQ(files, c.files) << c.requests << "\n" << request;
        const bool database = std::string(c.files).find("ODB") != std::string::npos;
        EXPECT_EQ(request.find("field or history=0") != std::string::npos, database) << request;
    }
}

// A position whose words the keyword line ran together still reads as the position it names.
TEST_F(UploadStepsTest, APositionOfSeveralWordsReads) {
    Import(kStatic + "*EL PRINT, ELSET=TOP, POSITION=AVERAGED AT NODES\nS\n*END STEP\n");
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_NE(Requests()[0].find("elem output position=2"), std::string::npos) << Requests()[0];
}

// A bare STABILIZE asks for stabilization with the default factor, never for none.
TEST_F(UploadStepsTest, ABareStabilizeTakesTheDefaultFactor) {
    Import("*STEP\n*STATIC, STABILIZE\n0.1, 1.0\n*END STEP\n");
    ASSERT_EQ(StepLines().size(), 1u);
    EXPECT_NE(StepLines()[0].find("Unstable Problem Method=2 Stabilize Factor=0.0002"),
              std::string::npos)
        << StepLines()[0];
}

// ---- Placement -------------------------------------------------------------------------------

TEST_F(UploadStepsTest, LoadsAreCarriedUntilOpNew) {
    Import(kStatic + "*CLOAD\nTIP, 1, 10.\n*END STEP\n" + kStatic + "*END STEP\n" + kStatic +
           "*CLOAD, OP=NEW\nTIP, 2, 5.\n*END STEP\n");
    EXPECT_EQ(Placement(),
              (Lines{"STATIC_1: *CLOAD#1", "STATIC_2: *CLOAD#1", "STATIC_3: *CLOAD#2"}));
    EXPECT_EQ(StepLines()[2].find("OPLOAD=true") != std::string::npos, true) << StepLines()[2];
}

// A load is one record, placed into every step it is active in: carried by reference until a
// step changes it (a member restated, a zero line, OP=NEW), never copied per step. The third step
// restates node 7 of the second step's TIP load: what is left of it (node 8) is the third step's
// copy (#4); the fourth step's zero line takes that away (its block goes, positions close up).
TEST_F(UploadStepsTest, ALoadIsOneRecordPlacedIntoEveryStepItIsActiveIn) {
    Import(kStatic + "*CLOAD\n7, 1, 10.\n*END STEP\n" + kStatic +
           "*CLOAD\nTIP, 2, 1.\n*END STEP\n" + kStatic +
           "*CLOAD\n7, 1, 30.\n7, 2, 3.\n*END STEP\n" + kStatic + "*CLOAD\n8, 2, 0.\n*END STEP\n" +
           kStatic + "*CLOAD, OP=NEW\n8, 1, 5.\n*END STEP\n" + kStatic + "*END STEP\n");
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: *CLOAD#1", "STATIC_2: *CLOAD#2 *CLOAD#1",
                                  "STATIC_3: *CLOAD#3 *CLOAD#4", "STATIC_4: *CLOAD#3",
                                  "STATIC_5: *CLOAD#5", "STATIC_6: *CLOAD#5"}));
    EXPECT_EQ(model->GetLbcManager().NumLbcs(), 5);
    ASSERT_TRUE(importer->SendToORVIA(ImportOffsets(), nullptr));
    const std::string force = "ComponentForceField";
    EXPECT_EQ(HostSteps(master),
              (Lines{"STATIC_1 (General Analysis Step): " + force + " | |",
                     "STATIC_2 (General Analysis Step): " + force + " " + force + " | |",
                     "STATIC_3 (General Analysis Step): " + force + " " + force + " | |",
                     "STATIC_4 (General Analysis Step): " + force + " | |",
                     "STATIC_5 (General Analysis Step): " + force + " | |",
                     "STATIC_6 (General Analysis Step): " + force + " | |"}));
}

// A perturbation step's loads are its own: it takes the general steps' constraints (the base
// state's ROOT support, #1 again, beside its own TIP support) but none of their loads (a frequency
// step no loads at all), and nothing of it goes on: the next general step takes the base state
// from the last general step. Every perturbation procedure alike.
TEST_F(UploadStepsTest, PerturbationStepsHoldOnlyTheirOwnLoads) {
    const struct {
        const char* label;
        const char* step;
        Lines placement;
    } procedures[] = {
        {"static perturbation",
         "*STEP, PERTURBATION\n*STATIC\n",
         {"STATIC_1: *BOUNDARY#1 *CLOAD#2", "STATIC_2: *BOUNDARY#3 *CLOAD#4 *BOUNDARY#1",
          "STATIC_3: *BOUNDARY#1 *CLOAD#2"}},
        {"buckle",
         "*STEP\n*BUCKLE\n2\n",
         {"STATIC_1: *BOUNDARY#1 *CLOAD#2", "BUCKLE_2: *BOUNDARY#3 *CLOAD#4 *BOUNDARY#1",
          "STATIC_3: *BOUNDARY#1 *CLOAD#2"}},
        {"frequency",
         "*STEP\n*FREQUENCY\n2\n",
         {"STATIC_1: *BOUNDARY#1 *CLOAD#2", "FREQ_2: *BOUNDARY#3 *BOUNDARY#1",
          "STATIC_3: *BOUNDARY#1 *CLOAD#2"}},
    };
    for (const auto& c : procedures) {
        SCOPED_TRACE(c.label);
        Import(kStatic + "*BOUNDARY\nROOT, 1, 3\n*CLOAD\nTIP, 1, 10.\n*END STEP\n" + c.step +
               "*BOUNDARY\nTIP, 3, 3\n*CLOAD\nTIP, 2, 5.\n*END STEP\n" + kStatic + "*END STEP\n");
        EXPECT_EQ(Placement(), c.placement);
    }
}

TEST_F(UploadStepsTest, BoundaryConditionsAfterOpNewComeFromThatStepOnly) {
    Import(kStatic + "*BOUNDARY\nROOT, 1, 3\n*END STEP\n" + kStatic + "*END STEP\n" + kStatic +
           "*BOUNDARY, OP=NEW\nROOT, 1, 1\n*END STEP\n" + kStatic + "*END STEP\n");
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: *BOUNDARY#1", "STATIC_2: *BOUNDARY#1",
                                  "STATIC_3: *BOUNDARY#2", "STATIC_4: *BOUNDARY#2"}));
    EXPECT_NE(StepLines()[2].find("OPBOUNDARY=true"), std::string::npos) << StepLines()[2];
    EXPECT_NE(StepLines()[0].find("OPBOUNDARY=false"), std::string::npos) << StepLines()[0];
}

TEST_F(UploadStepsTest, ContactPairsFollowTheirModelChanges) {
    Import("*CONTACT PAIR, INTERACTION=INT\nS1, S2\n*CONTACT PAIR, INTERACTION=INT\nS3, S4\n" +
           kStatic + "*END STEP\n" + kStatic +
           "*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE\nS1, S2\n*END STEP\n" + kStatic +
           "*END STEP\n" + kStatic + "*MODEL CHANGE, TYPE=CONTACT PAIR, ADD\nS1, S2\n*END STEP\n");
    const std::string pair = "*CONTACT PAIR/*SURFACE";
    EXPECT_EQ(Placement(),
              (Lines{"STATIC_1: " + pair + "#1 " + pair + "#2", "STATIC_2: " + pair + "#2",
                     "STATIC_3: " + pair + "#2", "STATIC_4: " + pair + "#1 " + pair + "#2"}));
}

// A change line on two surfaces no *CONTACT PAIR pairs (the solver stops on it) is named and
// left out; the pairs stay as they were.
TEST_F(UploadStepsTest, AContactPairChangeOfNoPairIsNamedAndLeftOut) {
    Import("*CONTACT PAIR, INTERACTION=INT\nS1, S2\n" + kStatic +
           "*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE\nS2, S1\n3, 4\n*END STEP\n");
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: *CONTACT PAIR/*SURFACE#1"}));
    for (const char* pair : {"S2 with surface S1", "3 with surface 4"}) {
        EXPECT_NE(
            Listing().find(std::string("no *CONTACT PAIR before this line pairs surface ") + pair),
            std::string::npos)
            << Listing();
    }
}

// Two CONTACT PAIR changes of several lines each in one step: every line takes its own
// change's ADD or REMOVE.
TEST_F(UploadStepsTest, EveryLineOfAContactPairModelChangeTakesItsOwnChange) {
    Import(
        "*CONTACT PAIR, INTERACTION=INT\nS1, S2\n*CONTACT PAIR, INTERACTION=INT\nS3, S4\n"
        "*CONTACT PAIR, INTERACTION=INT\nS2, S1\n*CONTACT PAIR, INTERACTION=INT\nS4, S3\n" +
        kStatic + "*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE\nS1, S2\nS3, S4\nS2, S1\n*END STEP\n" +
        kStatic +
        "*MODEL CHANGE, TYPE=CONTACT PAIR, ADD\nS1, S2\nS3, S4\n"
        "*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE\nS4, S3\nS2, S1\n*END STEP\n");
    const std::string pair = "*CONTACT PAIR/*SURFACE";
    EXPECT_EQ(Placement(),
              (Lines{"STATIC_1: " + pair + "#4", "STATIC_2: " + pair + "#1 " + pair + "#2"}));
}

// Without steps the ties go to the solution; a contact pair stays in the model, in no step, as
// when every step of a deck is left out.
TEST_F(UploadStepsTest, WithoutStepsTiesGoToTheSolutionAndContactPairsToNoStep) {
    Import("*CONTACT PAIR, INTERACTION=INT\nS1, S2\n",
           [this] { AddObject("Abaqus Surface Tie", 1, eSIMULATION_OBJECT, "*TIE"); });
    EXPECT_EQ(Placement(), (Lines{"solution: *TIE#1"}));
}

TEST_F(UploadStepsTest, TiesGoToTheSolutionOnce) {
    Import(kStatic + "*END STEP\n" + kStatic + "*END STEP\n",
           [this] { AddObject("Manual Abaqus Surface Tie", 1, eSIMULATION_OBJECT, "*TIE"); });
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: ", "STATIC_2: ", "solution: *TIE#1"}));
}

// An element removal of a later step is placed there and carried until a step adds the
// elements back.
TEST_F(UploadStepsTest, ElementRemovalsLastUntilTheElementsComeBack) {
    const std::string remove = "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n12, 11\n";
    const std::string add = "*MODEL CHANGE, TYPE=ELEMENT, ADD\n11, 12\n";
    Import(kStatic + "*END STEP\n" + kStatic + remove + "*END STEP\n" + kStatic + "*END STEP\n");
    EXPECT_EQ(Placement(),
              (Lines{"STATIC_1: ", "STATIC_2: *MODEL CHANGE#1", "STATIC_3: *MODEL CHANGE#1"}));
    Import(kStatic + remove + "*END STEP\n" + kStatic + "*END STEP\n" + kStatic + add +
           "*END STEP\n" + kStatic + "*END STEP\n");
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: *MODEL CHANGE#1", "STATIC_2: *MODEL CHANGE#1",
                                  "STATIC_3: ", "STATIC_4: "}));
}

// A skipped step gets nothing, but its loads go on as the solver carries them: the third step adds
// a load, so it holds the first step's load and the skipped step's beside its own (the copies
// the third step is given of them are those records again).
TEST_F(UploadStepsTest, ASkippedStepDoesNotShiftThePlacement) {
    Import(kStatic +
           "*CLOAD\nTIP, 1, 10.\n*END STEP\n*STEP\n*DYNAMIC\n*CLOAD\nTIP, 2, 5.\n"
           "*END STEP\n" +
           kStatic + "*CLOAD\nROOT, 3, 1.\n*END STEP\n");
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: *CLOAD#1", "STATIC_3: *CLOAD#4 *CLOAD#2 *CLOAD#1"}));
    // A name does not bring a step the import leaves out back.
    Import(kStatic +
           "*CLOAD\nTIP, 1, 10.\n*END STEP\n*STEP, NAME=SHAKE\n*DYNAMIC\n*CLOAD\nTIP, 2, 5.\n"
           "*END STEP\n" +
           kStatic + "*END STEP\n");
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: *CLOAD#1", "STATIC_3: *CLOAD#2 *CLOAD#1"}));
}

// Every record of a carried block goes on (two nodes with their own values are two records);
// film conditions are carried under their card "*FILM".
TEST_F(UploadStepsTest, EveryRecordOfACarriedBlockIsCarried) {
    Import(kStatic + "*CLOAD\n7, 1, 10.\n8, 1, 20.\n*SFILM\nS1, F, 20., 5.\n*END STEP\n" + kStatic +
               "*END STEP\n",
           [this] { AddObject("filmConvection", 2, eCONSTRAINT, "*FILM"); });
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: *CLOAD#1 *CLOAD#1 *FILM#2",
                                  "STATIC_2: *FILM#2 *CLOAD#1 *CLOAD#1"}));
}

// A contact interference whose tag is also the position of a *BOUNDARY block is placed once, by
// the step of its interference.
TEST_F(UploadStepsTest, AnInterferenceIsPlacedOnlyAsAnInterference) {
    Import(kStatic + "*BOUNDARY\nROOT, 1, 3\n*END STEP\n" + kStatic +
           "*CONTACT INTERFERENCE, SHRINK\nS1, S2, 0.1\n*END STEP\n");
    EXPECT_EQ(Placement(),
              (Lines{"STATIC_1: *BOUNDARY#1", "STATIC_2: *CONTACT INTERFERENCE#1 *BOUNDARY#1"}));
}

// The records the tie, model-change and interference uploads make are placed by the same rules
// as the records made by hand above.
TEST_F(UploadStepsTest, TiesRemovalsAndInterferencesOfTheDeck) {
    Import("*TIE, NAME=GLUE\nS3, S4\n" + kStatic + "*BOUNDARY\nROOT, 1, 3\n*END STEP\n" + kStatic +
           "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n12, 11\n*CONTACT INTERFERENCE, SHRINK\n"
           "S1, S2, 0.1\n*END STEP\n" +
           kStatic + "*END STEP\n");
    EXPECT_EQ(Placement(), (Lines{"STATIC_1: *BOUNDARY#1",
                                  "STATIC_2: *MODEL CHANGE#1 *CONTACT INTERFERENCE#1 *BOUNDARY#1",
                                  "STATIC_3: *MODEL CHANGE#1 *BOUNDARY#1", "solution: *TIE#1"}));
}

// A deck the export wrote heads each load and constraint with its name and type, and writes
// every one a step holds into that step. The records take the headers' names; a record that a
// later step writes again unchanged is the earlier one, placed into that step as well (by
// reference: one record, named once), restated without OP=NEW (the root support) or after it
// (the pull). A header of another type names nothing (a generated name), and two equal loads of
// one step are two records under their one name: they add.
TEST_F(UploadStepsTest, HeadersNameTheRecordsAndARestatementIsTheRecordAgain) {
    const auto header = [](const std::string& name, const std::string& type) {
        return "**%\n**%Comment " + name + " (" + type + ")\n**%\n";
    };
    const std::string force = "ComponentForceField";
    const std::string root =
        header("Root support", "fixedTranslationConstraint") + "*BOUNDARY\nROOT, 1, 3\n";
    const std::string pull = header("Pull", force) + "*CLOAD\nTIP, 1, 10.\n";
    const std::string twice = header("Twice", force);
    Import(kStatic + root + pull + "*END STEP\n" + kStatic + root + header("Push", force) +
           "*CLOAD, OP=NEW\n7, 2, 5.\n" + pull + "*END STEP\n" + kStatic + twice +
           "*CLOAD, OP=NEW\n7, 3, 1.\n" + twice + "*CLOAD\n7, 3, 1.\n" +
           header("Odd", "otherType") + "*CLOAD\n8, 3, 1.\n*END STEP\n");
    EXPECT_EQ(Placement(),
              (Lines{"STATIC_1: *BOUNDARY#1 *CLOAD#2", "STATIC_2: *BOUNDARY#1 *CLOAD#4 *CLOAD#2",
                     "STATIC_3: *CLOAD#6 *CLOAD#7 *CLOAD#8 *BOUNDARY#1"}));
    Lines names;
    const LbcManager& lbcs = model->GetLbcManager();
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        const LbcRecord& record = lbcs.GetRecord(i);
        names.push_back("#" + std::to_string(record.tag) + " " + record.name);
    }
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 6U);
    EXPECT_EQ(Lines(names.begin(), names.end() - 1),
              (Lines{"#1 Root support", "#2 Pull", "#4 Push", "#6 Twice", "#7 Twice"}));
    EXPECT_EQ(names.back().rfind("#8 Components_", 0), 0U) << names.back();
}

// A restatement is the record again only with the same values and the same targets: among
// loads of one size on sets of one size (TIP and OTHER hold two nodes each), each later step's
// load finds the earlier one it restates, by value and by node ids; a header's name given again
// with another value is a record of its own under that name.
TEST_F(UploadStepsTest, ARestatementIsTheRecordOfTheSameValuesAndTargets) {
    const auto pull = [](const std::string& value) {
        // (A comment line other than "**%" ends what the header names.)
        return "**%\n**%Comment Pull (ComponentForceField)\n**%\n*CLOAD\n5, 3, " + value +
               "\n** -\n";
    };
    Import("*NSET, NSET=OTHER\n6, 8\n" + kStatic + "*CLOAD\nTIP, 2, 1.\n*CLOAD\nOTHER, 2, 1.\n" +
           pull("10.") + "*END STEP\n" + kStatic +
           "*CLOAD, OP=NEW\nOTHER, 2, 1.\n*CLOAD\nTIP, 2, 2.\n" + pull("20.") + "*END STEP\n" +
           kStatic + "*CLOAD, OP=NEW\nTIP, 2, 1.\n" + pull("10.") + "*END STEP\n");
    EXPECT_EQ(Placement(),
              (Lines{"STATIC_1: *CLOAD#1 *CLOAD#2 *CLOAD#3", "STATIC_2: *CLOAD#2 *CLOAD#5 *CLOAD#6",
                     "STATIC_3: *CLOAD#1 *CLOAD#3"}));
    Lines pulls;
    const LbcManager& lbcs = model->GetLbcManager();
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        if (lbcs.GetRecord(i).name == "Pull") {
            pulls.push_back("#" + std::to_string(lbcs.GetRecord(i).tag));
        }
    }
    EXPECT_EQ(pulls, (Lines{"#3", "#6"}));
}

// ---- What the host receives ------------------------------------------------------------------

// "step name (type): load, constraint and object type names" of the host's steps.
std::vector<std::string> HostSteps(Tarvik::Caeapi::IMaster& master) {
    using namespace Tarvik::Caeapi;
    std::vector<std::string> lines;
    std::unique_ptr<ISim> sim(master.GetWorkSim());
    std::unique_ptr<ISolutionManager> solutions(sim->GetSolutionManager());
    std::unique_ptr<ISolution> solution(solutions->GetActiveSolution());
    for (int i = 0; i < solution->GetNumSteps(); ++i) {
        std::unique_ptr<IStep> step(solution->GetStep(i));
        std::string line = std::string(step->GetName()) + " (" + step->GetType() + ")";
        line += ":";
        for (int kind : {kLoadGroup, kConstraintGroup, kSimulationObjectGroup}) {
            std::unique_ptr<ILbcGroup> group(step->GetLbcGroup(kind));
            for (int k = 0; group != nullptr && k < group->GetNumLbcs(); ++k) {
                std::unique_ptr<ILbc> lbc(group->GetLbc(k));
                line += std::string(" ") + lbc->GetNeutralName();
            }
            line += kind != kSimulationObjectGroup ? " |" : "";
        }
        lines.push_back(line);
    }
    return lines;
}

TEST_F(UploadStepsTest, TheHostStepsHoldTheirLoadsConstraintsAndContactPairs) {
    Import("*CONTACT PAIR, INTERACTION=INT\nS1, S2\n" + kStatic +
           "*BOUNDARY\nROOT, ENCASTRE\n*CLOAD\nTIP, 3, -10.\n*END STEP\n" + kStatic +
           "*CLOAD, OP=NEW\nTIP, 3, -20.\n*END STEP\n");
    ASSERT_TRUE(importer->SendToORVIA(ImportOffsets(), nullptr));
    EXPECT_EQ(HostSteps(master), (Lines{"STATIC_1 (General Analysis Step): ComponentForceField | "
                                        "fixedConstraint | Manual Surface to Surface Contact",
                                        "STATIC_2 (General Analysis Step): ComponentForceField | "
                                        "fixedConstraint | Manual Surface to Surface Contact"}));
}

}  // namespace
