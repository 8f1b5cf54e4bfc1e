#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "export/history/HistoryHostTest.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

using PelmorOrvia::abqOutputRequest;
using PelmorOrvia::abqStep;
using PelmorOrvia::Attributes;
using R = abqOutputRequest;

constexpr const char* kStructuralRequests = "abaqus structural output requests";
constexpr const char* kThermal = "abaqus thermal output requests";
constexpr const char* kNoRequest = "    WARNING: No output request is assigned for this step.";

// One general step whose output request is the simulation object 5 (or none), read from
// dialog objects made in memory.
class OutputRequestReaderTest : public HistoryHostTest {
  protected:
    void Load(int requestId = 5, const std::string& analysisType = "Structural") {
        NewHost();
        HostWithSolution(analysisType);
        builder.Step("Load", "General Analysis Step");
        if (requestId != -2) {
            builder.Set("output request in step", requestId);
        }
        LoadModel();
        model->GetGroupManager().Add(3, std::string("3.a"), {1, 2}, {7});
        model->GetGroupManager().Add(4, std::string("Top"), {5}, {});
    }

    // The step's record read with that dialog object (id 5), the model's contact count given.
    std::unique_ptr<abqStep> Read(const Attributes& dialog, const char* type = kStructuralRequests,
                                  int analysisType = 0, int contactCount = 0) {
        model->GetSsmoManager().Add(5, "requests", type, dialog);
        StepProxy step(&Steps(), 0);
        auto record = std::make_unique<abqStep>(model.get(), step, 1, 1, analysisType, false);
        record->outputRequest.contactCount = contactCount;
        record->readParameters(step, readingDeck);
        return record;
    }
};

// The result kinds: "result file type" cut into pieces of three (exact, lower case), else the
// three toggles; a kind changes only where its toggle attribute exists.
TEST_F(OutputRequestReaderTest, ResultKinds) {
    const struct {
        const char* label;
        const char* text;             // null: no "result file type"
        bool toggles;                 // the three toggles present (odb and dat on, fil off)
        std::array<int, 3> expected;  // odb, fil, dat
    } cases[] = {
        {"odb then dat", "odbdat", true, {1, 0, 1}},
        {"capitals select nothing", "ODB", true, {0, 0, 0}},
        {"none", "none", true, {0, 0, 0}},
        {"a shorter rest is ignored", "filda", true, {0, 1, 0}},
        {"pieces are counted from the start", "xodbdat", true, {0, 0, 0}},
        {"all three", "datfilodb", true, {1, 1, 1}},
        {"text without toggles changes nothing", "odb", false, {0, 1, 1}},
        {"the toggles without a text", nullptr, true, {1, 0, 1}},
        {"nothing at all", nullptr, false, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        Load();
        Attributes dialog;
        if (c.text != nullptr) {
            dialog.SetString("result file type", c.text);
        }
        if (c.toggles) {
            dialog.SetBool("ODBtoggle", true);
            dialog.SetBool("FILtoggle", false);
            dialog.SetBool("DATtoggle", true);
        }
        dialog.SetInteger("field or history", 1);
        const auto requestRecord = Read(dialog);
        const R& request = requestRecord->outputRequest;
        EXPECT_EQ((std::array<int, 3>{request.odb, request.fil, request.dat}), c.expected)
            << c.label;
        EXPECT_EQ(request.fieldOrHistory, c.expected[0] == 1 ? 1 : 0) << c.label;
        EXPECT_EQ(request.defined, 1) << c.label;
    }
}

// "dat summary" and "dat total" are read under the data-file toggle while the results or data
// file is on.
TEST_F(OutputRequestReaderTest, DataFileSummaryAndTotal) {
    const struct {
        const char* text;
        bool datToggle;
        int expected;
    } cases[] = {{"fil", true, 1}, {"dat", true, 1}, {"odb", true, 0}, {"dat", false, 0}};
    for (const auto& c : cases) {
        Load();
        Attributes dialog;
        dialog.SetString("result file type", c.text);
        if (c.datToggle) {
            dialog.SetBool("DATtoggle", false);
        }
        dialog.SetInteger("dat summary", 1);
        dialog.SetInteger("dat total", 1);
        const auto requestRecord = Read(dialog);
        const R& request = requestRecord->outputRequest;
        EXPECT_EQ(request.datSummary, c.expected) << c.text;
        EXPECT_EQ(request.datTotal, c.expected) << c.text;
    }
}

// The frequency: 1 while the switch is 0, else the value truncated toward zero; an unset value
// gives 1 and a warning, never -777777.
TEST_F(OutputRequestReaderTest, Frequency) {
    constexpr const char* kWarning =
        "    WARNING: No output frequency is specified for this step; 1 is used.";
    const struct {
        int onOff;  // -1: no switch
        double value;
        bool hasValue;
        int expected;
        bool warned;
    } cases[] = {
        {0, 7.0, true, 1, false},      {1, 5.9, true, 5, false}, {1, -2.5, true, -2, false},
        {1, -777777.0, true, 1, true}, {1, 0.4, true, 0, false}, {1, 1e12, true, 1, true},
        {-1, 5.0, true, 1, false},
    };
    for (const auto& c : cases) {
        Load();
        Attributes dialog;
        if (c.onOff >= 0) {
            dialog.SetInteger("output frequency", c.onOff);
        }
        if (c.hasValue) {
            dialog.SetDouble("specify output frequency", c.value);
        }
        EXPECT_EQ(Read(dialog)->outputRequest.frequency, c.expected) << c.value;
        EXPECT_EQ(Logged(kWarning), c.warned) << c.value;
    }
    // The thermal dialog's own pair.
    Load(5, "Thermal");
    Attributes thermal;
    thermal.SetInteger("thermal frequency", 1);
    thermal.SetDouble("specify thermal frequency", 3.0);
    thermal.SetInteger("output frequency", 1);
    thermal.SetDouble("specify output frequency", 9.0);
    EXPECT_EQ(Read(thermal, kThermal, 1)->outputRequest.frequency, 3);
}

// Key flags from the dialog's bools; an absent bool leaves its flag alone; MISESMAX is not read
// in a model with contact.
TEST_F(OutputRequestReaderTest, KeysPositionsAndSwitches) {
    Load();
    Attributes dialog;
    for (const char* name : {"stress var1", "stress var2", "strain var14", "uva var6", "rf var4",
                             "rf var7", "StrainEs", "energy var1", "contact var2"}) {
        dialog.SetBool(name, true);
    }
    dialog.SetBool("strain var1", false);
    dialog.SetInteger("elem output position", 2);
    dialog.SetInteger("variable enum", 0);
    dialog.SetBool("directions", true);
    dialog.SetInteger("section points", 1);
    dialog.SetStringList("specify section points", {"1, 3", "5"});
    dialog.SetBool("PRINTtoggle", true);
    dialog.SetInteger("print plastcity", 1);
    dialog.SetInteger("print solve", 1);
    const auto requestRecord = Read(dialog);
    const R& request = requestRecord->outputRequest;
    std::vector<R::Key> on;
    for (int key = 0; key < R::kKeyCount; ++key) {
        if (request.hasKey(static_cast<R::Key>(key))) {
            on.push_back(static_cast<R::Key>(key));
        }
    }
    EXPECT_EQ(on, (std::vector<R::Key>{R::S, R::MISESMAX, R::SSAVG, R::VR, R::SF, R::TRNOR, R::ELEN,
                                       R::ENER, R::CDSTRESS}));
    EXPECT_EQ(request.position, 2);
    EXPECT_EQ(request.variableMode, 0);
    EXPECT_EQ(request.directions, 1);
    EXPECT_EQ(request.sectionPoints, 1);
    EXPECT_EQ(request.sectionPointLines, (std::vector<std::string>{"1, 3", "5"}));
    EXPECT_EQ(request.printToggle, 1);
    EXPECT_EQ(request.printFlags, (std::array<int, 6>{0, 0, 0, 1, 0, 1}));

    Load();
    Attributes contact;
    contact.SetBool("stress var1", true);
    contact.SetBool("stress var2", true);
    contact.SetInteger("section points", 0);
    const auto withContactRecord = Read(contact, kStructuralRequests, 0, 1);
    const R& withContact = withContactRecord->outputRequest;
    EXPECT_TRUE(withContact.hasKey(R::S));
    EXPECT_FALSE(withContact.hasKey(R::MISESMAX));
    EXPECT_EQ(withContact.sectionPoints, 0);
    EXPECT_EQ(withContact.variableMode, 2);
}

// Selector = value + 1; 0 stores "ALL"; other values name a group (fixed for the deck) or, for
// "contact entity" 1, the master and slave regions (deck-safe, not fixed).
TEST_F(OutputRequestReaderTest, GroupsAndSurfaces) {
    Load();
    const PelmorOrvia::Uid master =
        model->GetRegionManager().Add(1, "outer.face", "Surface", Attributes(), {});
    const PelmorOrvia::Uid slave =
        model->GetRegionManager().Add(2, "inner, TYPE=NODE", "Surface", Attributes(), {});
    Attributes dialog;
    dialog.SetInteger("stress elset", 1);
    dialog.SetGroup("stress element set", 3);
    dialog.SetInteger("strain elset", 0);
    dialog.SetInteger("uva nset", 2);
    dialog.SetGroup("uva node set", 4);
    dialog.SetInteger("contact entity", 1);
    dialog.SetRegionUid("master surface", master);
    dialog.SetRegionUid("slave surface", slave);
    dialog.SetInteger("energy entity", 1);
    dialog.SetGroup("energy group", 3);
    const auto requestRecord = Read(dialog);
    const R& request = requestRecord->outputRequest;
    EXPECT_EQ(request.selectors, (std::array<int, 6>{2, 1, 3, 1, 2, 2}));
    EXPECT_EQ(request.setNames,
              (std::array<std::string, 7>{"ORVIA_3_a", "ALL", "Top", "", "outer.face",
                                          "inner_ TYPE_NODE", "ORVIA_3_a"}));
    EXPECT_EQ(request.leftOut, (std::array<unsigned char, 6>{}));
    EXPECT_TRUE(Logged("      ORVIA entity name 3.a  has been changed to ORVIA_3_a."));

    Load();
    Attributes nodes;
    nodes.SetInteger("contact entity", 2);
    nodes.SetGroup("contact nset", 4);
    const auto contactRecord = Read(nodes);
    const R& contact = contactRecord->outputRequest;
    EXPECT_EQ(contact.selectors[4], 3);
    EXPECT_EQ(contact.setNames[4], "Top");
}

// An unnamed group is named as the sets writer names it: its *ELSET for an element request,
// its *NSET for a node request.
TEST_F(OutputRequestReaderTest, AnUnnamedGroupGetsTheSetWritersGeneratedName) {
    Load();
    model->GetGroupManager().Add(5, std::string(), {1}, {7});
    Attributes dialog;
    dialog.SetInteger("stress elset", 1);
    dialog.SetGroup("stress element set", 5);
    dialog.SetInteger("uva nset", 2);
    dialog.SetGroup("uva node set", 5);
    const auto requestRecord = Read(dialog);
    const R& request = requestRecord->outputRequest;
    EXPECT_EQ(request.setNames[0], "ORVIA_ELSET_3");
    EXPECT_EQ(request.setNames[2], "ORVIA_NSET_3");
}

// A group the model does not have: a warning naming it, and the selector's lines left out.
TEST_F(OutputRequestReaderTest, MissingGroupIsLeftOutWithAWarning) {
    Load();
    Attributes dialog;
    dialog.SetInteger("forces nset", 1);
    dialog.SetGroup("forces node set", 9);
    dialog.SetBool("rf var1", true);
    dialog.SetBool("uva var1", true);
    dialog.SetBool("DATtoggle", true);
    auto record = Read(dialog);
    const R& request = record->outputRequest;
    EXPECT_EQ(request.leftOut, (std::array<unsigned char, 6>{0, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(
        Logged("    WARNING: The output request names the group 9 which is not in the "
               "model; that output is left out."));
    const std::string written =
        Written([&record](PelmorOrvia::wabDeck& deck) { record->outputRequest.wabFormat(deck); });
    // Only the whole model's displacement line is left; on the data file it names NALL.
    EXPECT_EQ(written.find("NSET="), written.find("NSET=NALL")) << written;
    EXPECT_EQ(written.find(" RF"), std::string::npos) << written;
    EXPECT_NE(written.find("*NODE PRINT, NSET=NALL, FREQUENCY=1\n U\n"), std::string::npos)
        << written;
}

// The thermal dialog: its four keys, its position and "thermal entity".
TEST_F(OutputRequestReaderTest, ThermalDialog) {
    const struct {
        int entity;  // -1: absent
        int selector;
        std::string name;
    } cases[] = {{-1, 1, ""}, {0, 1, "ALL"}, {1, 2, "Top"}, {2, 3, "ORVIA_3_a"}, {5, 1, ""}};
    for (const auto& c : cases) {
        Load(5, "Thermal");
        Attributes dialog;
        for (const char* name :
             {"thermal var1", "thermal var2", "thermal var3", "thermal var4", "stress var1"}) {
            dialog.SetBool(name, true);
        }
        dialog.SetInteger("thermal elem position", 3);
        dialog.SetInteger("elem output position", 1);
        if (c.entity >= 0) {
            dialog.SetInteger("thermal entity", c.entity);
        }
        dialog.SetGroup("thermal node set", 4);
        dialog.SetGroup("thermal elem set", 3);
        const auto requestRecord = Read(dialog, kThermal, 1);
        const R& request = requestRecord->outputRequest;
        EXPECT_EQ(request.selectors[0], c.selector) << c.entity;
        EXPECT_EQ(request.setNames[0], c.name) << c.entity;
        EXPECT_EQ(request.position, 3);
        EXPECT_TRUE(request.hasKey(R::NT) && request.hasKey(R::TEMP) && request.hasKey(R::RFL) &&
                    request.hasKey(R::HFL));
        EXPECT_FALSE(request.hasKey(R::S));
    }
}

// No output request: a warning, nothing defined, nothing written; an id without an object of
// the dialog's type raises the simulation-object manager's error.
TEST_F(OutputRequestReaderTest, NoRequestAndUnknownObject) {
    for (int id : {-2, -1}) {
        Load(id);
        auto record = Read(Attributes());
        EXPECT_EQ(record->outputRequest.defined, 0) << id;
        EXPECT_TRUE(Logged(kNoRequest)) << id;
        EXPECT_EQ(Written([&record](PelmorOrvia::wabDeck& deck) {
                      record->outputRequest.wabFormat(deck);
                  }),
                  "")
            << id;
    }
    Load(5);
    model->GetSsmoManager().Add(5, "requests", kThermal, Attributes());
    StepProxy step(&Steps(), 0);
    abqStep record(model.get(), step, 1, 1, 0, false);
    EXPECT_EQ(CatchException([&] { record.readParameters(step, readingDeck); }).title,
              "SsmoManager::cache index out of range");
}

}  // namespace
