/*
 * Runs one deck through parsing, the uploads and the transfer to the host, then checks the host's
 * own objects instead of the importer's records. The load records are looked up by their ids, and
 * their property tables are read by property name; the friction change is found separately,
 * through the SSMO manager. The transfer must come after the uploads, because the host lookups
 * rely on what it creates. Tables and values come back as raw pointers that the test must release,
 * so a small holder keeps them alive until the checks are over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContactDeckFixture.h"
#include "caeapi/IBoolValue.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/IFieldValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/ILbc.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IRegion.h"
#include "caeapi/IRegionValue.h"
#include "caeapi/ISsmo.h"
#include "caeapi/ISsmoValue.h"
#include "caeapi/ITable.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

namespace caeapi = Tarvik::Caeapi;

// A bolt on element 11 pulled by 1000, one on element 12 shortened by 0.1, a surface bolt on CUT
// pulled by 500; a shrink fit of A on B; a friction change of INT1 with an amplitude.
const std::string kBody =
    "*SURFACE, NAME=A\n11, S3\n*SURFACE, NAME=B\n12, S4\n*SURFACE, NAME=CUT\n13, S1\n"
    "*SURFACE INTERACTION, NAME=INT1\n*FRICTION\n0.3\n*CONTACT PAIR, INTERACTION=INT1\nA, B\n"
    "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n"
    "*PRE-TENSION SECTION, ELEMENT=11, NODE=9\n"
    "*PRE-TENSION SECTION, ELEMENT=12, NODE=8\n"
    "*PRE-TENSION SECTION, SURFACE=CUT, NODE=100\n"
    "*STEP\n*STATIC\n*CLOAD\n9, 1, 1000.\n*BOUNDARY\n8, 1, 1, 0.1\n*CLOAD\n100, 1, 500.\n"
    "*CONTACT INTERFERENCE, SHRINK\nA, B, 0.05\n"
    "*CHANGE FRICTION, INTERACTION=INT1, AMPLITUDE=RAMP\n*FRICTION\n0.1\n*END STEP\n";

// Host property tables and values, kept for the test's length.
class HostValues {
  public:
    // Takes ownership of the table and hands the same pointer back, which stays valid as long as
    // this object lives.
    caeapi::IPropertyTable* Keep(caeapi::IPropertyTable* table) {
        tables_.emplace_back(table);
        return table;
    }
    template <class Value>
    Value* Get(caeapi::IPropertyTable* table, const char* name) {
        // Stored before the cast, so the value is released even when it turns out to be of another
        // type; the caller only borrows the result.
        values_.emplace_back(table->GetValue(name));
        auto* value = dynamic_cast<Value*>(values_.back().get());
        EXPECT_NE(value, nullptr) << name;
        return value;
    }

  private:
    std::vector<std::unique_ptr<caeapi::IPropertyTable>> tables_;
    // Declared after the tables, so the values are destroyed before the tables they were read
    // from.
    std::vector<std::unique_ptr<caeapi::IPropertyValue>> values_;
};

class ContactLoadsReadbackTest : public ContactDeckFixture {};

// What the three converters made reaches the host under the names the export reads back.
TEST_F(ContactLoadsReadbackTest, TheHostHoldsBoltsInterferencesAndFrictionChanges) {
    PelmorOrvia::AbaqusImporter& importer = Parse(Deck(kBody));
    UseHostModel(importer);
    // A fatal assertion inside a helper only leaves that helper, so the test has to stop here
    // itself.
    ASSERT_FALSE(HasFatalFailure());
    // Surfaces go first: the contact pair and the interference refer to the regions made from
    // them.
    PelmorOrvia::UploadSurfaces(importer);
    ASSERT_EQ(PelmorOrvia::UploadContactPairs(importer), 0);
    ASSERT_EQ(importer.UploadBoltPreLoads(), 0);
    ASSERT_EQ(importer.UploadContactInterferences(), 0);
    ASSERT_EQ(PelmorOrvia::UploadChangeFriction(importer), 0);
    ASSERT_EQ(importer.SendToORVIA(PelmorOrvia::ImportOffsets(), nullptr), true);
    HostValues host;

    // Records stand in upload order, so this list also fixes the indices used below: 0 is the
    // contact pair, 1 to 3 the bolts in deck order, 4 the interference. The friction change is no
    // load record and does not appear here.
    PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    std::vector<std::string> types;
    std::vector<caeapi::IPropertyTable*> tables;
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        const auto lbc = lbcs.FindHostLbc(lbcs.GetRecord(i).id);
        ASSERT_NE(lbc, nullptr) << i;
        types.push_back(lbc->GetNeutralName());
        tables.push_back(host.Keep(lbc->GetPropertyTable()));
    }
    ASSERT_EQ(types, (std::vector<std::string>{
                         "Manual Surface to Surface Contact", "Abaqus1DBoltPreLoadForce",
                         "Abaqus1DBoltPreLoadAdjustment", "Abaqus3DBoltPreLoadForce",
                         "Manual Abaqus Contact Interference"}));
    // A bolt takes its load from its pre-tension node: the *CLOAD of 1000 on node 9 becomes the
    // force of element 11's bolt, while the *BOUNDARY of 0.1 on node 8 becomes an adjustment.
    EXPECT_EQ(host.Get<caeapi::IDoubleValue>(tables[1], "Force")->GetValue(), 1000.0);
    EXPECT_EQ(host.Get<caeapi::IDoubleValue>(tables[2], "Adjustment")->GetValue(), 0.1);
    EXPECT_EQ(host.Get<caeapi::IDoubleValue>(tables[3], "Force")->GetValue(), 500.0);
    const auto regionName = [&host](caeapi::IPropertyTable* table, const char* name) {
        std::unique_ptr<caeapi::IRegion> region(
            host.Get<caeapi::IRegionValue>(table, name)->GetRegion());
        // The name is copied into a string because the region is released on return.
        return region != nullptr ? std::string(region->GetName()) : std::string("none");
    };
    EXPECT_EQ(regionName(tables[3], "Source Region"), "CUT");

    // Option 2 stands for SHRINK. The data line "A, B, 0.05" gives the target first and the source
    // second.
    EXPECT_EQ(host.Get<caeapi::IIntegerValue>(tables[4], "Options")->GetValue(), 2);
    EXPECT_EQ(host.Get<caeapi::IDoubleValue>(tables[4], "allowable interference")->GetValue(),
              0.05);
    EXPECT_EQ(regionName(tables[4], "Target Region"), "A");
    EXPECT_EQ(regionName(tables[4], "Source Region"), "B");

    // The friction change (id 2) refers to the host object of INT1 and holds its amplitude.
    const auto change = model->GetSsmoManager().FindHostSsmo(2);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(std::string(change->GetTypeName()), "abaqus change friction definition");
    caeapi::IPropertyTable* changeTable = host.Keep(change->GetPropertyTable());
    std::unique_ptr<caeapi::ISsmo> interaction(
        host.Get<caeapi::ISsmoValue>(changeTable, "select surface interaction")->GetSsmo());
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(std::string(interaction->GetName()), "INT1");
    EXPECT_EQ(host.Get<caeapi::IBoolValue>(changeTable, "amplitude toggle")->GetValue(), true);
    std::unique_ptr<caeapi::ITable> curve(
        host.Get<caeapi::IFieldValue>(changeTable, "amplitude curve")->GetField());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(std::string(curve->GetName()), "RAMP");
    // RAMP's data line holds two time and value pairs, (0, 0) and (1, 1), hence two rows.
    EXPECT_EQ(curve->GetNumRows(), 2);
    EXPECT_EQ(host.Get<caeapi::IIntegerValue>(changeTable, "rough contact")->GetValue(), 5);
}

}  // namespace
