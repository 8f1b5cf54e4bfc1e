#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ContactDeckFixture.h"
#include "ListedAtItsLine.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/ILbc.h"
#include "caeapi/IPointValue.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IRegion.h"
#include "caeapi/IRegionValue.h"
#include "caeapi/ISsmo.h"
#include "caeapi/ISsmoValue.h"
#include "caeapi/ITargetSet.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/sets/Ssmo.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/values/TargetSet.h"

namespace {

using Lines = std::vector<std::string>;

class UploadContactPairsTest : public ContactDeckFixture {
  protected:
    // Parses the deck and runs the surface and contact-pair uploads.
    PelmorOrvia::AbaqusImporter& Upload(const std::string& body,
                                        const std::string& elementType = "C3D8") {
        PelmorOrvia::AbaqusImporter& importer = Parse(Deck(kSurfaces + body, elementType));
        UploadSurfaces(importer);
        EXPECT_EQ(UploadContactPairs(importer), 0);
        return importer;
    }
    // "name | type | tag | attributes" of every contact object.
    Lines Objects() {
        Lines lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const PelmorOrvia::LbcRecord& record = lbcs.GetRecord(i);
            EXPECT_EQ(record.card, "*CONTACT PAIR/*SURFACE");
            EXPECT_EQ(record.subtype, "Manual / Automatic Pairing");
            EXPECT_EQ(record.category, PelmorOrvia::eSIMULATION_OBJECT);
            EXPECT_TRUE(record.targetSets.empty());
            lines.push_back(record.name + " | " + record.neutralName + " | " +
                            std::to_string(record.tag) + " | " +
                            DescribeAttributes(record.attributes));
        }
        return lines;
    }
    // "id name type | attributes" of every simulation object.
    Lines Ssmos() {
        Lines lines;
        PelmorOrvia::SsmoManager& ssmos = model->GetSsmoManager();
        for (int i = 0; i < ssmos.NumSsmos(); ++i) {
            const PelmorOrvia::Ssmo& ssmo = ssmos.GetEntry(i);
            lines.push_back(std::to_string(ssmo.id) + " " + ssmo.name + " " + ssmo.typeName +
                            " | " + DescribeAttributes(ssmos.cache(i, 0)));
        }
        return lines;
    }

    const std::string kSurfaces =
        "*ELSET, ELSET=PAIRED\n13, 14\n*SURFACE, NAME=SLAVE1\n11, S1\n*SURFACE, NAME=MASTER1\n"
        "12, S2\n*SURFACE, NAME=A\n11, S3\n*SURFACE, NAME=B\n12, S4\n*SURFACE, NAME=C\n"
        "PAIRED, S5\n*SURFACE, NAME=U\n13\n*SURFACE, NAME=N, TYPE=NODE\n1\n";
};

const std::string kPlain = "Manual Surface to Surface Contact";

// Target side = first names, source side = second names; pairs naming one interaction share its
// parameter object; linear overclosure with NO SEPARATION and a coefficient-only friction.
TEST_F(UploadContactPairsTest, PairsShareTheParameterObjectOfTheirInteraction) {
    Upload(
        "*SURFACE INTERACTION, NAME=INT1\n"
        "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR, NO SEPARATION\n1000.\n"
        "*FRICTION\n0.3\n"
        "*CONTACT PAIR, INTERACTION=INT1, SMALL SLIDING, ADJUST=0.5, TYPE=SURFACE TO SURFACE\n"
        "SLAVE1, MASTER1\n*CONTACT PAIR, INTERACTION=INT1\nA, B\n");
    EXPECT_EQ(Objects(), (Lines{
                             "INT1_pair1 | " + kPlain +
                                 " | 1 | contact pair ssmo=1 Source Region=MASTER1 Target "
                                 "Region=SLAVE1",
                             "INT1_pair2 | " + kPlain +
                                 " | 2 | contact pair ssmo=1 Source Region=B Target Region=A",
                         }));
    EXPECT_EQ(Ssmos(), (Lines{"1 INT1 contact pair param | sliding type=1 adjust=0.5 pressure "
                              "overclosure=0 linear pressure overclosure=1000 contact surface "
                              "behavior=2 define friction=true rough contact=5 static friction "
                              "coefficient=0.3 type option=1"}));
}

// The friction model by ROUGH, a bare *FRICTION read as ROUGH, HARD contact.
TEST_F(UploadContactPairsTest, FrictionRowsFollowTheRoughOption) {
    Upload(
        "*SURFACE INTERACTION, NAME=R\n*FRICTION, ROUGH\n"
        "*SURFACE INTERACTION, NAME=BARE\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n"
        "*FRICTION\n"
        "*SURFACE INTERACTION, NAME=E\n*FRICTION, ELASTIC SLIP=0.01\n0.2\n"
        "*SURFACE INTERACTION, NAME=NONE\n"
        "*CONTACT PAIR, INTERACTION=R\nA, B\n*CONTACT PAIR, INTERACTION=BARE\nA, B\n"
        "*CONTACT PAIR, INTERACTION=E\nA, B\n*CONTACT PAIR, INTERACTION=NONE\nA, B\n");
    EXPECT_EQ(Ssmos(),
              (Lines{
                  "1 R contact pair param | define friction=true rough contact=0 static "
                  "friction coefficient=0 type option=0",
                  "2 BARE contact pair param | contact surface behavior=0 define friction=true "
                  "rough contact=0 static friction coefficient=0 type option=0",
                  "3 E contact pair param | define friction=true rough contact=1 static "
                  "friction coefficient=0.2 elastic slip=0.01 type option=0",
                  "4 NONE contact pair param | type option=0",
              }));
}

// Each pressure-overclosure law the host holds comes in with its data line's values; TABULAR,
// which it does not hold, comes in as HARD and is named by the reader.
TEST_F(UploadContactPairsTest, PressureOverclosureLawsKeepTheirValues) {
    Upload(
        "*SURFACE INTERACTION, NAME=EXP\n"
        "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=EXPONENTIAL\n1.5e-7, 6.5\n"
        "*SURFACE INTERACTION, NAME=TIE\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TIED\n1.e9\n"
        "*SURFACE INTERACTION, NAME=TAB\n"
        "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TABULAR\n0., 0.\n10., 0.1\n"
        "*CONTACT PAIR, INTERACTION=EXP\nA, B\n*CONTACT PAIR, INTERACTION=TIE\nA, B\n"
        "*CONTACT PAIR, INTERACTION=TAB\nA, B\n");
    EXPECT_EQ(Ssmos(),
              (Lines{
                  "1 EXP contact pair param | exponential clearance=1.5e-07 exponential "
                  "pressure=6.5 contact surface behavior=3 define friction=false type option=0",
                  "2 TIE contact pair param | linear pressure overclosure=1e+09 contact surface "
                  "behavior=4 define friction=false type option=0",
                  "3 TAB contact pair param | contact surface behavior=0 define friction=false "
                  "type option=0",
              }));
}

// Sides of several surfaces become combined regions labelled by the pair; one attribute list
// serves both. Unlabelled faces make an Elements region; unresolved sides are reported and
// their pairs left out.
TEST_F(UploadContactPairsTest, SidesOfSeveralSurfacesAreCombined) {
    Upload(
        "*CONTACT PAIR, INTERACTION=I\nA, C\nB, C\n"
        "*CONTACT PAIR, INTERACTION=I\nA, N\nU, N\n"
        "*CONTACT PAIR, INTERACTION=I\nMISSING, B\n"
        "*CONTACT PAIR, INTERACTION=I\nA, N\nN, C\n*CONTACT PAIR, INTERACTION=I\n");
    const Lines regions = Regions();
    EXPECT_EQ(Lines(regions.begin() + 7, regions.end()),
              (Lines{
                  "1 Combined_Surface_A | SurfaceDefType=0 | Element Faces: 11/2 12/3",
                  "1 Combined_surface_C | SurfaceDefType=0 | Element Faces: 13/4 14/4",
                  "2 Combined_Surface_A | SurfaceDefType=0 ElemFreeFace=1 | Elements: 11 13",
                  "2 Combined_surface_N | SurfaceDefType=0 ElemFreeFace=1 | Nodes: 1",
              }));
    EXPECT_EQ(Objects(),
              (Lines{
                  "I_pair1 | " + kPlain +
                      " | 1 | contact pair ssmo=1 Source Region=Combined_surface_C Target "
                      "Region=Combined_Surface_A",
                  "I_pair2 | " + kPlain +
                      " | 2 | contact pair ssmo=1 Source Region=Combined_surface_N Target "
                      "Region=Combined_Surface_A",
              }));
    // Pairs 3 to 5 have a side that resolves to nothing: each is left out, by number (the host
    // never holds a pair without both sides).
    const std::string listing = Listing();
    for (const char* pair : {"3", "4", "5"}) {
        EXPECT_NE(listing.find(std::string("contact pair ") + pair +
                               " (interaction I) left out: a side gives no surface"),
                  std::string::npos)
            << listing;
    }
    EXPECT_TRUE(
        ListedAtItsLine(listing, "*CONTACT PAIR surface 'MISSING' cannot be found [left out]\n"))
        << listing;
    // Pair 4 mixes element and node surfaces on both sides.
    EXPECT_TRUE(ListedAtItsLine(listing, "*CONTACT PAIR surface 'A' cannot be found [left out]\n"));
    EXPECT_TRUE(ListedAtItsLine(listing, "*CONTACT PAIR surface 'N' cannot be found [left out]\n"));
    // Pair 5 names no surfaces.
    EXPECT_TRUE(ListedAtItsLine(listing, "*CONTACT PAIR surface '' cannot be found [left out]\n"));
}

TEST_F(UploadContactPairsTest, APairWithoutInteractionIsImportedWithAGeneratedName) {
    Upload("*CONTACT PAIR\nA, B\n");
    EXPECT_EQ(Objects(), (Lines{"ContactPairWithNoInteraction_1_pair1 | " + kPlain +
                                " | 1 | contact pair ssmo=1 Source Region=B Target Region=A"}));
    EXPECT_TRUE(ListedAtItsLine(Listing(),
                                "*CONTACT PAIR names no surface interaction. "
                                "Proceed with caution.\n"))
        << Listing();
}

// A pair whose interaction the deck never defines comes back without its behaviour, named.
TEST_F(UploadContactPairsTest, APairOnAnUndefinedInteractionIsNamed) {
    Upload("*CONTACT PAIR, INTERACTION=NOWHERE\nA, B\n");
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(
        ListedAtItsLine(Listing(),
                        "*CONTACT PAIR, INTERACTION=NOWHERE: the deck defines no *SURFACE "
                        "INTERACTION of that name; the pair comes back without its "
                        "surface behaviour and friction [left out: parameter INTERACTION]\n"))
        << Listing();
}

// MASTER is the source, SLAVE the target; each pair takes its own type and tables.
TEST_F(UploadContactPairsTest, ClearancesMatchMasterToSourceAndSlaveToTarget) {
    Upload(
        "*CLEARANCE, MASTER=B, SLAVE=A, VALUE=0.01\n"
        "*CLEARANCE, MASTER=MASTER1, SLAVE=SLAVE1, TABULAR\n5, 0.01\n6, 0.02\n"
        "*CONTACT PAIR, INTERACTION=I\nA, B\n*CONTACT PAIR, INTERACTION=I\nB, A\n"
        "*CONTACT PAIR, INTERACTION=I\nSLAVE1, MASTER1\n");
    const Lines objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0],
              "I_pair1 | Manual AbaqusClearanceContact | 1 | contact pair ssmo=1 "
              "Source Region=B Target Region=A value=0.01");
    EXPECT_EQ(objects[1],
              "I_pair2 | " + kPlain + " | 2 | contact pair ssmo=1 Source Region=A Target Region=B");
    EXPECT_EQ(objects[2],
              "I_pair3 | Manual AbaqusClearanceContact | 3 | contact pair ssmo=1 "
              "Source Region=MASTER1 Target Region=SLAVE1 value=clearance_table_3(0->30) "
              "5:0.01 6:0.02");
}

// The bolt's first line: angle in radians, pitch, and the diameter given (the second only when
// the first field is empty or 0); seven values give the value and axis points, groups of eight
// the table, and a short list leaves the axis points unset.
TEST_F(UploadContactPairsTest, BoltClearancesTakeThreadDataAndAxisPoints) {
    Upload(
        "*CLEARANCE, MASTER=B, SLAVE=A, BOLT, VALUE=0.1\n30., 1.5, , 10.\n"
        "1., 2., 3., 4., 5., 6.\n"
        "*CLEARANCE, MASTER=MASTER1, SLAVE=SLAVE1, BOLT\n30., 1.5, 12.\n"
        "1., 0.5, 0., 0., 0., 0., 0., 1.\n2., 0.6, 0., 0., 0., 0., 0., 1.\n9.\n"
        "*CLEARANCE, MASTER=C, SLAVE=U, BOLT\n30., 1.5, 0., 10.\n1., 0.5\n"
        "*CONTACT PAIR, INTERACTION=I\nA, B\n*CONTACT PAIR, INTERACTION=I\nSLAVE1, MASTER1\n"
        "*CONTACT PAIR, INTERACTION=I\nU, C\n");
    const std::string bolt = " | Manual AbaqusClearanceBoltContact | ";
    const std::string thread = "half thread angle=0.523599 pitch=1.5 ";
    EXPECT_EQ(
        Objects(),
        (Lines{
            "I_pair1" + bolt + "1 | contact pair ssmo=1 Source Region=B Target Region=A " + thread +
                "DiameterOption=1 DiameterValue=10 value=0.1 Local Axis Point "
                "A=(1)(2)(3) Local Axis Point B=(4)(5)(6)",
            "I_pair2" + bolt +
                "2 | contact pair ssmo=1 Source Region=MASTER1 Target Region=SLAVE1 " + thread +
                "DiameterOption=0 DiameterValue=12 value=clearance_table_2(0->30) 1:0.5 "
                "2:0.6 Local Axis Point A=(0)(0)(0) Local Axis Point B=(0)(0)(1)",
            "I_pair3" + bolt + "3 | contact pair ssmo=1 Source Region=C Target Region=U " + thread +
                "DiameterOption=1 DiameterValue=0 value=clearance_table_3(0->30)",
        }));
}

// A bolt clearance given by VALUE with only its thread line keeps that value: the deck gives no
// slave-node line to take it from, nor axis points.
TEST_F(UploadContactPairsTest, ABoltClearanceWithOnlyItsThreadLineKeepsItsValue) {
    Upload(
        "*CLEARANCE, MASTER=B, SLAVE=A, VALUE=0.01, BOLT\n30., 1.5, 12.\n"
        "*CLEARANCE, MASTER=C, SLAVE=U, BOLT, VALUE=0.02\n30., 1.5, , 10.\n"
        "*CONTACT PAIR, INTERACTION=I\nA, B\n*CONTACT PAIR, INTERACTION=I\nU, C\n");
    const std::string bolt = " | Manual AbaqusClearanceBoltContact | ";
    const std::string thread = "half thread angle=0.523599 pitch=1.5 ";
    EXPECT_EQ(Objects(),
              (Lines{"I_pair1" + bolt + "1 | contact pair ssmo=1 Source Region=B Target Region=A " +
                         thread + "DiameterOption=0 DiameterValue=12 value=0.01",
                     "I_pair2" + bolt + "2 | contact pair ssmo=1 Source Region=C Target Region=U " +
                         thread + "DiameterOption=1 DiameterValue=10 value=0.02"}));
}

// Thermal pairs take no parameter object; a gap conductance of the interaction becomes the
// conductance table of the pair, over clearance or over pressure.
TEST_F(UploadContactPairsTest, ThermalPairsTakeTheGapConductanceOfTheirInteraction) {
    PelmorOrvia::AbaqusImporter& importer = Parse(
        Deck(kSurfaces + "*SURFACE INTERACTION, NAME=INT1\n*GAP CONDUCTANCE\n10., 0.\n5., 0.1\n"
                         "*SURFACE INTERACTION, NAME=INT2\n*GAP CONDUCTANCE\n7., 0.\n"
                         "*CONTACT PAIR, INTERACTION=NOGAP\nA, B\n"
                         "*CONTACT PAIR, INTERACTION=INT1\nA, B\n"
                         "*CONTACT PAIR, INTERACTION=INT2\nSLAVE1, MASTER1\n",
             "DC3D8"));
    ASSERT_EQ(importer.GetAnalysisType(), "Thermal");
    // The reader takes no PRESSURE: a pressure-dependent record is made here.
    PelmorOrvia::GapConductanceRecord& second = importer.fields.gapConductances.at(1);
    second.firstFlag = 1;
    second.secondValues = {2.5, 7., 5., 6.};
    UploadSurfaces(importer);
    UploadContactPairs(importer);
    const std::string thermal = " | Manual Surface to Surface Thermal Contact | ";
    EXPECT_EQ(
        Objects(),
        (Lines{
            "NOGAP_pair1" + thermal +
                "1 | contact pair ssmo=1 Source Region=B Target Region=A type option=0",
            "INT1_pair2" + thermal +
                "2 | contact pair ssmo=2 Source Region=B Target Region=A type option=0 "
                "contact surface behavior=0 "
                "clearanceDependencyField=clearance_conductance_table_2(30->24) 0:10 "
                "0.1:5",
            "INT2_pair3" + thermal +
                "3 | contact pair ssmo=3 Source Region=MASTER1 Target Region=SLAVE1 type option=0 "
                "contact surface behavior=1 "
                "pressureDependencyField=pressure_conductance_table_3(10->24) 2.5:7 5:6",
        }));
    // Each interaction's parameter object: the surface behaviour the conductance acts across.
    EXPECT_EQ(model->GetSsmoManager().NumSsmos(), 3);
}

namespace caeapi = Tarvik::Caeapi;

// Host property values, kept with their tables for the test's length.
class HostValues {
  public:
    // The property of that name in the table as the value interface asked for; null when it
    // is none or another kind.
    template <class Value>
    Value* Get(caeapi::IPropertyTable* table, const char* name) {
        tables_.emplace_back(table);
        values_.emplace_back(table->GetValue(name));
        return dynamic_cast<Value*>(values_.back().get());
    }

  private:
    std::vector<std::unique_ptr<caeapi::IPropertyTable>> tables_;
    std::vector<std::unique_ptr<caeapi::IPropertyValue>> values_;
};

// What the upload made reaches the host: the region with its faces, the bolt clearance contact
// naming its regions, axis points and parameter object.
TEST_F(UploadContactPairsTest, TheHostHoldsTheRegionsObjectsAndParameters) {
    PelmorOrvia::AbaqusImporter& importer =
        Parse(Deck(kSurfaces + "*SURFACE INTERACTION, NAME=INT1\n*FRICTION\n0.3\n"
                               "*CLEARANCE, MASTER=B, SLAVE=A, BOLT, VALUE=0.1\n30., 1.5, 12.\n"
                               "1., 2., 3., 4., 5., 6.\n"
                               "*CONTACT PAIR, INTERACTION=INT1\nA, B\n"));
    UseHostModel(importer);
    ASSERT_FALSE(HasFatalFailure());
    UploadSurfaces(importer);
    UploadContactPairs(importer);
    ASSERT_EQ(importer.SendToORVIA(PelmorOrvia::ImportOffsets(), nullptr), true);
    HostValues host;

    // Region A (the third surface): face S3 of element 11.
    const std::shared_ptr<caeapi::IRegion>& region =
        model->GetRegionManager().GetRegion(2)->GetHostRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(std::string(region->GetName()), "A");
    EXPECT_EQ(
        host.Get<caeapi::IIntegerValue>(region->GetPropertyTable(), "ElemFreeFace")->GetValue(), 0);
    std::unique_ptr<caeapi::ITargetSet> faces(region->GetTargetSet(0));
    ASSERT_EQ(faces->GetNumElementFaces(), 1);
    int element = 0;
    int face = 0;
    faces->GetElementFaces(&element, &face);
    EXPECT_EQ(element, 11);
    EXPECT_EQ(face, 2);

    PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    ASSERT_EQ(lbcs.NumLbcs(), 1);
    const auto contact = lbcs.FindHostLbc(lbcs.GetRecord(0).id);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(std::string(contact->GetNeutralName()), "Manual AbaqusClearanceBoltContact");
    const auto ssmo = model->GetSsmoManager().FindHostSsmo(1);
    ASSERT_NE(ssmo, nullptr);
    EXPECT_EQ(std::string(ssmo->GetTypeName()), "contact pair param");
    EXPECT_EQ(std::string(ssmo->GetName()), "INT1");
}

// A bolt of one clearance names its slave side's node set: the bolt object's second target set
// holds the slave faces, from which the deck writer lists the set again. A set of exactly those
// nodes is the writer's own (no group); one of other nodes is a group of its own, and the
// clearance held on the faces' nodes is named as changed at its line.
TEST_F(UploadContactPairsTest, ABoltOfOneClearanceHoldsItsSlaveFaces) {
    PelmorOrvia::AbaqusImporter& importer =
        Parse(Deck(kSurfaces +
                   "*NSET, NSET=A_NS\n6, 2, 1, 5\n*NSET, NSET=B_NS\n2, 6\n"
                   "*CLEARANCE, MASTER=B, SLAVE=A, BOLT, TABULAR\n30., 1.5, 12.\n"
                   "A_NS, 0.1, 0., 0., 0., 0., 0., 1.\n"
                   "*CLEARANCE, MASTER=A, SLAVE=B, BOLT, TABULAR\n30., 1.5, 12.\n"
                   "B_NS, 0.2, 0., 0., 0., 0., 0., 1.\n"
                   "*CONTACT PAIR, INTERACTION=I\nA, B\n*CONTACT PAIR, INTERACTION=I\nB, A\n"));
    UseHostModel(importer);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(PelmorOrvia::UploadGroups(importer), 0);
    UploadSurfaces(importer);
    ASSERT_EQ(UploadContactPairs(importer), 0);
    const std::vector<std::string>& groups = importer.groupNames;
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "A_NS"), 0);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "B_NS"), 1);

    PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    ASSERT_EQ(lbcs.NumLbcs(), 2);
    // Pair 1: slave A is face S3 of element 11 (host face 2); pair 2: slave B, face S4 of 12.
    using Faces = std::vector<std::pair<int, int>>;
    const Faces slaveFaces[] = {{{11, 2}}, {{12, 3}}};
    for (int i = 0; i < 2; ++i) {
        const std::vector<PelmorOrvia::TargetSet>& sets = lbcs.GetRecord(i).targetSets;
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_TRUE(sets[0].GetElementFaces().empty());
        const auto& faces = sets[1].GetElementFaces();
        EXPECT_EQ(Faces(faces.begin(), faces.end()), slaveFaces[i]);
    }
    const std::string listing = Listing();
    EXPECT_TRUE(ListedAtItsLine(listing,
                                "*CLEARANCE, BOLT: the clearance of node set B_NS is held on the "
                                "nodes of the faces of the slave surface B, which are not the "
                                "set's nodes [changed"))
        << listing;
    EXPECT_EQ(listing.find("node set A_NS is held"), std::string::npos) << listing;
}

}  // namespace
