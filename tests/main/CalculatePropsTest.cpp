/*
 * Runs CalculateProps against an in-memory host that holds a small steel box, and checks the
 * return code, the dialog values, the log and the error boxes. The dialog is one property table
 * record in the host database: a test sets its inputs through Option(), CalculateProps works on
 * the same record through the options proxy, and Option() then reads the results. Result fields
 * are often seeded with -1.0, so that a value left untouched differs from a computed one. The
 * loggers, the warning set and the time source outlive a single test, so the fixture's destructor
 * resets them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HostOperations.h"
#include "main/CalculateProps.h"
#include "massprops/fixtures/MassPropCapture.h"
#include "massprops/log/MassPropLog.h"
#include "massprops/log/MassPropMessages.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/ModelRecords.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "memhost/samples/MassBox.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/StreamLogDest.h"
#include "pelmor_api/model/FeModel.h"

using Memhost::ValueKind;
using Memhost::ValueKinds;

namespace {

constexpr const char* kEnvironment = "KESTI_ABAQUS_MASS_PROPS";

// A steel box of 3 x 3 x 3 bricks of 10 mm (7.85e-6 kg/mm³) with a dialog of the mass, the
// centre and the volume; the mass-property log is captured.
class CalculatePropsTest : public ::testing::Test {
  protected:
    CalculatePropsTest() {
        // A value inherited from the calling shell would send the log to the listing window, and
        // TheWholeBox expects that listing to stay empty.
        unsetenv(kEnvironment);
        CaptureMassPropLog(logged);

        Memhost::PropertyTableRecord record;
        record.name = "Mass Properties";
        record.typeName = "Mass Properties";
        for (const char* name : {"Total Mass", "X CG", "Y CG", "Z CG", "Volume"}) {
            Add(record, name, {ValueKind::Double});
        }
        Add(record, "Additional Information", {ValueKind::MultiString});
        Add(record, "Subset", {ValueKind::Integer});
        Add(record, "Subset Element List", {ValueKind::IntegerArray});
        tableKey = db->AddTable(record);
        options = std::make_unique<Memhost::MemPropertyTable>(db, tableKey);
        // Taken after the options proxy exists, so the baseline includes it. A test that compares
        // against it later finds only proxies that CalculateProps failed to release.
        baseline = db->Aids().LiveProxies();
    }
    // The body runs before the members are destroyed, so the log children are detached while the
    // stream behind logged still exists. The order matters for later tests too: a listing window
    // child left attached would carry this test's host into the next one, and a leftover warning
    // would show up in its results.
    ~CalculatePropsTest() override {
        unsetenv(kEnvironment);
        options.reset();
        PelmorOrvia::MassPropLogger().RemoveChild("capture");
        PelmorOrvia::MassPropLogger().RemoveChild("mass_prop_orvia_list_window");
        PelmorOrvia::MassPropMessages::Instance().Clear();
        PelmorOrvia::FeModel::ReleaseProcessWideObjects();
        PelmorOrvia::SetLocalTimeSource({});
    }

    static void Add(Memhost::PropertyTableRecord& record, const char* name, ValueKinds kinds) {
        Memhost::ValueRecord value;
        value.name = name;
        value.displayName = name;
        value.kinds = kinds;
        record.values.push_back(value);
    }
    // Returns a reference into the stored record, not a copy, so writing through it changes what
    // the dialog proxy sees. The name must be one the constructor added, because the index found
    // is used unchecked.
    Memhost::ValueRecord& Option(const std::string& name) {
        Memhost::PropertyTableRecord& table = db->Table(tableKey);
        return table.values[static_cast<std::size_t>(table.Find(name))];
    }
    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        std::istringstream in(logged.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    Memhost::EntityRecord& Fem() { return db->Entity(db->GetSession().workFem); }

    std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildMassBox(3);
    Memhost::MemMaster master{db};
    Memhost::Key tableKey = 0;
    std::unique_ptr<Memhost::MemPropertyTable> options;
    std::ostringstream logged;
    int baseline = 0;
};

// The edges are 3 x 10 = 30 mm, so the volume is 30 x 30 x 30 = 27000 mm³, the mass 7.85e-6 x
// 27000 = 0.21195 kg, and the centre lies at 15 mm on each axis. The box has no 1D or 2D elements,
// hence the zero length and area.
TEST_F(CalculatePropsTest, TheWholeBox) {
    EXPECT_EQ(CalculateProps(&master, options.get()), 0);
    EXPECT_NEAR(Option("Total Mass").real, 7.85e-6 * 27000.0, 1e-12);
    EXPECT_NEAR(Option("Volume").real, 27000.0, 1e-6);
    EXPECT_NEAR(Option("X CG").real, 15.0, 1e-9);
    EXPECT_NEAR(Option("Y CG").real, 15.0, 1e-9);
    EXPECT_NEAR(Option("Z CG").real, 15.0, 1e-9);
    EXPECT_TRUE(Option("Additional Information").strings.empty());
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "12:00:00 Begin Abaqus CalculateProps",
                            "12:00:00 Processing Full Model",
                            "12:00:00 Retrieving FeModel",
                            "12:00:00 FeModel retrieved",
                            "12:00:00 Computing mass properties",
                            "12:00:00 Total Length (1D elements): 0.00000E+00  ",
                            "12:00:00 Total Area (2D elements): 0.00000E+00  ",
                            "12:00:00 Mass properties computed",
                        }));
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    EXPECT_TRUE(db->Services().listing.empty());
}

// "Subset" 2: the listed elements, sorted, repeats and all.
TEST_F(CalculatePropsTest, AnElementList) {
    // Each brick has 10 x 10 x 10 = 1000 mm³. The list names 7 twice, yet the expected volume is
    // 2000 and not 3000: a repeated element is counted once.
    Option("Subset").integer = 2;
    Option("Subset").isNull = false;
    Option("Subset Element List").ints = {7, 3, 7};
    Option("Subset Element List").isNull = false;
    EXPECT_EQ(CalculateProps(&master, options.get()), 0);
    EXPECT_NEAR(Option("Volume").real, 2000.0, 1e-6);
    EXPECT_EQ(Logged()[1], "12:00:00 Processing Element List");
}

// "Subset" 1: only the active mesh collectors; the box's one collector is switched off.
TEST_F(CalculatePropsTest, TheActiveMeshCollectors) {
    Option("Subset").integer = 1;
    Option("Subset").isNull = false;
    db->Entity(Fem().Children("meshCollectors").at(0)).flags["active"] = false;
    // The seed shows that an empty selection is still a result: the volume must be overwritten
    // with 0, not left at -1.
    Option("Volume").real = -1.0;
    EXPECT_EQ(CalculateProps(&master, options.get()), 0);
    EXPECT_EQ(Option("Volume").real, 0.0);
    EXPECT_EQ(Logged()[1], "12:00:00 Processing Active Mesh Collectors");
}

TEST_F(CalculatePropsTest, APendingUpdateOrLabelConflictOnlyWarns) {
    Fem().flags["updatePending"] = true;
    Fem().flags["labelConflict"] = true;
    // The call answers 0 although nothing is computed. The seeded volume therefore has to survive,
    // and the log has to end with the two warnings, the label conflict before the pending update.
    // A caller can't tell this outcome from a computed one by the return code alone.
    Option("Volume").real = -1.0;
    EXPECT_EQ(CalculateProps(&master, options.get()), 0);
    EXPECT_EQ(Option("Volume").real, -1.0);
    const std::vector<std::string> lines = Logged();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "12:00:00 Assembly FEM labelling conflict detected");
    EXPECT_EQ(lines[5],
              "12:00:00 There is a pending design change requiring an update of the finite "
              "element model");
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST_F(CalculatePropsTest, FailuresShowTheTranslatedErrorBox) {
    db->Services().translations["ABAQUS CalculateProps error"] = "Fehler";
    db->Services().translations["Exception caught by CalculateProps"] = "Ausnahme";
    EXPECT_EQ(CalculateProps(&master, nullptr), -1);
    ASSERT_EQ(db->Services().errorBoxes.size(), 1u);
    EXPECT_EQ(db->Services().errorBoxes[0].title, "Fehler");
    EXPECT_EQ(db->Services().errorBoxes[0].message, "Ausnahme");

    // A dialog value of the wrong kind ends the run before anything is written.
    Option("Volume").kinds = {ValueKind::String};
    // The total mass has a valid kind here and only the volume is wrong. The mass staying at -1
    // shows that the values are not written one by one until the bad one is met.
    Option("Total Mass").real = -1.0;
    EXPECT_EQ(CalculateProps(&master, options.get()), -1);
    EXPECT_EQ(db->Services().errorBoxes.size(), 2u);
    EXPECT_EQ(Option("Total Mass").real, -1.0);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);

    EXPECT_EQ(CalculateProps(nullptr, options.get()), -1);
}

// Mass properties of a model the host gave in part are never answered: each answer the host
// refused or could not mean is logged, the box names them, and the dialog keeps its values.
TEST_F(CalculatePropsTest, AnAnswerTheHostRefusedFailsTheCallAndIsNamed) {
    // Each row makes one host operation give a bad answer and holds a piece of the text by which
    // the error box must name it. The answers differ in form, as a refusal, a minus one or a zero,
    // but must all end in the same kind of failure.
    const struct {
        const char* operation;
        orvia_test::Injected answer;
        const char* named;
    } cases[] = {
        // Read while the elements are summed: the dialog still keeps its values.
        {"IMaterial::GetPropertyTable", orvia_test::kRefused, "the property table of material"},
        {"IElementCollector::GetTypeName", orvia_test::kRefused, "the type name of element"},
        {"IMeshManager::GetNumMeshCollectors", orvia_test::kMinusOne, "mesh collectors"},
        {"INodeCollector::GetNextNode", orvia_test::kZero, "the nodes of node collector"},
    };
    // The rows share one host and one log, so the boxes, the log text and the seed are reset
    // before each run, and the injected answer is cleared right after it. Otherwise the count of
    // one box would fail from the second row on.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " answering " + c.answer.label);
        db->Services().errorBoxes.clear();
        logged.str("");
        Option("Total Mass").real = -1.0;
        orvia_test::Inject(db->Aids(), c.operation, 1, c.answer);
        EXPECT_EQ(CalculateProps(&master, options.get()), -1);
        db->Aids().ClearFailures();
        EXPECT_EQ(Option("Total Mass").real, -1.0);
        ASSERT_EQ(db->Services().errorBoxes.size(), 1u);
        const std::string& message = db->Services().errorBoxes[0].message;
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        EXPECT_EQ(message.rfind("Exception caught by CalculateProps: The host refused ", 0), 0u)
            << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_NE(logged.str().find("The host refused an answer the mass properties needed: "),
                  std::string::npos)
            << logged.str();
        EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    }
    // After all the failures the same host and dialog give the full result again, so a failed call
    // leaves nothing behind that disturbs the next one.
    EXPECT_EQ(CalculateProps(&master, options.get()), 0);
    EXPECT_NEAR(Option("Total Mass").real, 7.85e-6 * 27000.0, 1e-12);
}

// With the environment variable the log reaches the listing window, attached once; each call
// starts with an empty warning set.
TEST_F(CalculatePropsTest, TheListingWindowOnRequest) {
    setenv(kEnvironment, "", 1);
    EXPECT_EQ(CalculateProps(&master, options.get()), 0);
    EXPECT_EQ(CalculateProps(&master, options.get()), 0);
    EXPECT_EQ(db->Services().listingOpens, 1);
    const std::vector<std::string>& listing = db->Services().listing;
    // One run logs 8 lines, as in TheWholeBox, so two runs give 16 and the second starts at index
    // 8. A window attached again by the second call would receive its lines twice and make the
    // list longer.
    ASSERT_EQ(listing.size(), 16u);
    EXPECT_EQ(listing[0], "12:00:00 Begin Abaqus CalculateProps");
    EXPECT_EQ(listing[8], "12:00:00 Begin Abaqus CalculateProps");

    PelmorOrvia::MassPropMessages::Instance().WarnOnce("left over");
    EXPECT_EQ(CalculateProps(&master, options.get()), 0);
    EXPECT_TRUE(Option("Additional Information").strings.empty());
}

}  // namespace
