/*
 * Parses decks of section keywords, uploads them and checks the physical properties the model then
 * holds together with the lines written to the import listing. Sections get their ids from their
 * position in the deck, so one that is skipped or left out leaves a gap that later ids do not
 * fill. The tests share the importer, the model and the listing of the fixture, and a run that
 * must start from an empty model asks for a fresh one before it parses. Importer settings and
 * lookup tables are filled in after the parse and before the upload, which reads them. Where a
 * test checks material ids, the materials are uploaded before the properties that refer to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MaterialDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "memhost/MemServices.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysProp.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/services/HostServices.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/IdValue.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::PhysProp;

namespace {

// What GetDouble gives for an entry the section put no number in, such as a spring's other dofs or
// a thickness the deck never states. The tests compare with it exactly, so that "not given" stays
// distinct from a real 0.
constexpr double kUnsetEntry = -777777.0;

// Element blocks for the sections of a case: two bricks (A, B), a shell (SH), a two-node spring
// (SP), a mass (M) and a gasket (G), all on the brick deck's nodes.
const char* const kElements =
    "*ELEMENT, TYPE=C3D8, ELSET=A\n2, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*ELEMENT, TYPE=C3D8, ELSET=B\n3, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*ELEMENT, TYPE=S4, ELSET=SH\n4, 1, 2, 3, 4\n"
    "*ELEMENT, TYPE=SPRING2, ELSET=SP\n5, 1, 2\n"
    "*ELEMENT, TYPE=MASS, ELSET=M\n6, 1\n"
    "*ELEMENT, TYPE=GK3D8, ELSET=G\n7, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*MATERIAL, NAME=STEEL\n*DENSITY\n7.8e-9\n"
    "*MATERIAL, NAME=GLASS\n*DENSITY\n2.5e-9\n";

// Sections parsed with the elements and materials above, then UploadMaterials and
// UploadPhysicalPropertyTables.
class UploadPhysicalPropertyTablesTest : public MaterialDeckFixture {
  protected:
    // The sections are appended to kElements, so STEEL is material 1 and GLASS material 2 in the
    // tests that use this helper. It does not ask for a fresh model itself; a test that uploads
    // several times and compares ids calls FreshModel first.
    void Upload(const std::string& sections, bool import3dMovAsField = false) {
        Parse(kElements + sections);
        // Set on the parsed importer before either upload runs. With the flag on, identical solid
        // sections are merged into one property.
        importer->import3dMovAsField = import3dMovAsField;
        // Materials go first: the property upload turns a section's material name into the id of
        // an uploaded material.
        EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
        EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
    }
    PelmorOrvia::PhysPropManager& Manager() { return model->GetPhysPropManager(); }
    // The property with that id; fails the test when there is none.
    const PhysProp& Property(int id) {
        // Searches by id instead of using it as an index, because ids may have gaps: after a
        // skipped first section the entry at index 0 has id 2.
        for (int index = 0; index < Manager().NumPhysProps(); ++index) {
            if (Manager().GetEntry(index).GetId() == id) {
                return Manager().GetEntry(index);
            }
        }
        // ASSERT macros return void and cannot be used in a function that returns a reference, so
        // the failure is recorded and the test goes on.
        ADD_FAILURE() << "no property " << id;
        // Static so that the returned reference outlives the call.
        static const PhysProp none(0);
        return none;
    }
    // The ids in the manager's index order. The tests compare whole vectors, so an extra, missing
    // or reordered property fails them.
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (int index = 0; index < Manager().NumPhysProps(); ++index) {
            ids.push_back(Manager().GetEntry(index).GetId());
        }
        return ids;
    }
};

}  // namespace

// The same two sections are uploaded three times: with no merging, with merging of solids by the
// importer's flag, and with merging by the customer default.
TEST_F(UploadPhysicalPropertyTablesTest, SolidSectionsTakeTheirPositionsAsIdsAndMergeByPolicy) {
    // Both sections name the same material and differ only in their element set, so they are
    // identical as far as merging is concerned.
    const std::string sections =
        "*SOLID SECTION, ELSET=A, MATERIAL=STEEL\n*SOLID SECTION, ELSET=B, MATERIAL=STEEL\n";
    Upload(sections);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Property(1).GetType(), "Solid Property");
    EXPECT_EQ(Property(1).GetName(), "A");
    EXPECT_EQ(Property(2).GetName(), "B");
    // STEEL is the first material of kElements, hence 1.
    EXPECT_EQ(Property(2).cache(0).GetInteger("material"), 1);
    // An id that maps to itself was not merged. In the merged runs below, id 2 maps to 1, which is
    // how elements of set B would still find their property.
    EXPECT_EQ(Manager().GetReusedId(2), 2);
    EXPECT_EQ(importer->physicalPropertyCounter, 2);
    EXPECT_EQ(importer->propertyTableNames, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Listing().find("merged"), std::string::npos);

    FreshModel();
    Upload(sections, true);
    EXPECT_EQ(Ids(), (std::vector<int>{1}));
    EXPECT_EQ(Manager().GetReusedId(2), 1);
    // The merged property stands for both A and B and carries the name of neither.
    EXPECT_EQ(Property(1).GetName(), "");
    EXPECT_FALSE(Property(1).cache(0).GetBool("material orientation toggle"));
    EXPECT_NE(Listing().find("   ...Identical SOLID physical properties will be merged...\n"),
              std::string::npos);

    // The customer default merges any equal properties, without the line.
    FreshModel();
    db->Services().customerDefaults["CAE_DefaultMergePptImport"] = true;
    // The model took over the host services; the host's own answer the customer defaults.
    PelmorOrvia::HostServices::Instance().SetServices(std::make_shared<Memhost::MemServices>(db));
    // The flag is on here as well, yet the listing line checked above must not appear: the
    // customer default takes precedence over it.
    Upload(sections + "*MASS, ELSET=M\n2.\n*SPRING, ELSET=SP\n1, 1\n5.\n", true);
    EXPECT_EQ(Manager().GetReusePolicy(), 0);
    EXPECT_EQ(Manager().GetReusedId(2), 1);
    EXPECT_EQ(Listing().find("merged"), std::string::npos);
}

// Two sections of one element set: the later wins, as in the solver; the earlier is skipped and
// its id stays free.
TEST_F(UploadPhysicalPropertyTablesTest, TheLaterSectionOfAnElsetWinsAndTheEarlierIdStaysFree) {
    Upload(
        "*SOLID SECTION, ELSET=A, MATERIAL=STEEL\n*SOLID SECTION, ELSET=A, MATERIAL=GLASS\n"
        "*SOLID SECTION, ELSET=B, MATERIAL=GLASS\n");
    // The first section on A is skipped, but its position still counts: the second section on A is
    // 2 and the one on B is 3.
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3}));
    // Property 3 is made of GLASS, so equal material ids show that A kept its second section and
    // not the STEEL one.
    EXPECT_EQ(Property(2).cache(0).GetInteger("material"),
              Property(3).cache(0).GetInteger("material"));
    // The counter follows positions, not properties made: three sections were read and two
    // properties exist.
    EXPECT_EQ(importer->physicalPropertyCounter, 3);
    EXPECT_NE(Listing().find("     Warning: total 1 physical property tables with duplicated name "
                             "have been skipped.\n"),
              std::string::npos);
}

// The shell section is first in the deck and is left out, so the solid section keeps id 2 and the
// counter ends at 2 with a single property made.
TEST_F(UploadPhysicalPropertyTablesTest, AnAxisymmetricModelKeepsOnlyMassAndSolidSections) {
    Parse(
        "*ELEMENT, TYPE=CAX4, ELSET=AX\n2, 1, 2, 3, 4\n*ELEMENT, TYPE=SAX1, ELSET=SH\n3, 1, 2\n"
        "*MATERIAL, NAME=STEEL\n*DENSITY\n1.\n*SHELL SECTION, ELSET=SH, MATERIAL=STEEL\n2.\n"
        "*SOLID SECTION, ELSET=AX, MATERIAL=STEEL\n");
    // Fatal on purpose: the filter under test applies to axisymmetric models only, so the checks
    // below mean nothing if the deck is classed otherwise.
    ASSERT_EQ(importer->GetAnalysisType(), "Axisymmetric Structural");
    EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
    EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
    EXPECT_EQ(Ids(), (std::vector<int>{2}));
    EXPECT_EQ(Property(2).GetType(), "Solid Property");
    EXPECT_EQ(importer->physicalPropertyCounter, 2);
    EXPECT_NE(Listing().find(" on element set SH left out: an axisymmetric model takes *MASS "
                             "and *SOLID SECTION only [left out]\n"),
              std::string::npos)
        << Listing();
}

// Each case reads one number from its section: a thickness from the data line, a thickness from
// the nodal values, or a mass. No material id is checked, so the materials are not uploaded.
TEST_F(UploadPhysicalPropertyTablesTest, ShellAndMassValuesAndTheirAbsence) {
    struct Case {
        const char* name;
        const char* section;
        const char* attribute;
        double expected;
    };
    const Case cases[] = {
        {"thickness", "*SHELL SECTION, ELSET=SH, MATERIAL=STEEL\n2.5\n", "element thickness", 2.5},
        {"nodal thickness", "*SHELL SECTION, ELSET=SH, MATERIAL=STEEL, NODAL THICKNESS\n",
         "element thickness", 0.75},
        {"mass", "*MASS, ELSET=M\n3.\n", "mass", 3.0},
    };
    for (const Case& c : cases) {
        FreshModel();
        Parse(std::string(kElements) + c.section);
        // Put in by hand in place of *NODAL THICKNESS lines. Only the section with the NODAL
        // THICKNESS parameter uses them, and it takes the first value, 0.75; the plain shell
        // section keeps the 2.5 of its data line.
        importer->fields.nodalThicknesses = {{1, 0.75}, {2, 0.5}};
        EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
        ASSERT_EQ(Ids(), std::vector<int>{1}) << c.name;
        EXPECT_EQ(Property(1).cache(0).GetDouble(c.attribute), c.expected) << c.name;
    }
    // Without its thickness or its mass the section is none: named at its line, nothing made.
    for (const char* section : {"*SHELL SECTION, ELSET=SH, MATERIAL=STEEL\n", "*MASS, ELSET=M\n"}) {
        FreshModel();
        Parse(std::string(kElements) + section);
        EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
        EXPECT_EQ(Ids(), std::vector<int>{}) << section;
        EXPECT_NE(Listing().find("has no data line, which the solver needs: the block is left out"),
                  std::string::npos)
            << section;
    }
}

// Follows each parameter of a shell section to the attribute that holds it: OFFSET to Z0_ABQ,
// DENSITY to the nonstructural mass, and ORIENTATION to a toggle, a label and a type.
TEST_F(UploadPhysicalPropertyTablesTest, ShellOptionsAndOrientation) {
    Parse(std::string(kElements) +
          "*SHELL SECTION, ELSET=SH, MATERIAL=GLASS, OFFSET=0.5, DENSITY=0.1, ORIENTATION=OR\n"
          "2.\n");
    // Stands in for the orientation upload, which this test does not run. The property upload
    // finds OR through these maps at upload time, so filling them after the parse is enough.
    importer->orientationLabels["OR"] = 7;
    importer->orientationKinds["OR"] = 1;
    EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
    EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
    const Attributes& attributes = Property(1).cache(0);
    EXPECT_EQ(Property(1).GetType(), "Shell Property");
    EXPECT_EQ(attributes.GetInteger("material"), 2);
    EXPECT_EQ(attributes.GetDouble("Z0_ABQ"), 0.5);
    EXPECT_EQ(attributes.GetDouble("nonstructural mass"), 0.1);
    EXPECT_TRUE(attributes.GetBool("material orientation toggle"));
    EXPECT_EQ(attributes.GetInteger("material orientation"), 7);
    // The attribute counts differently from the importer's map: kind 1 there becomes type 2 here.
    EXPECT_EQ(attributes.GetInteger("material orientation type"), 2);
}

// An ORIENTATION the deck does not define is named at the section's line; the section comes
// back without one.
TEST_F(UploadPhysicalPropertyTablesTest, AnOrientationTheDeckDoesNotDefineIsNamed) {
    Parse(std::string(kElements) +
          "*SHELL SECTION, ELSET=SH, MATERIAL=GLASS, ORIENTATION=NOWHERE\n2.\n");
    EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
    EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
    // Checks that the attribute is absent, not merely false, so no label or type is left pointing
    // at an orientation that does not exist.
    EXPECT_FALSE(Property(1).cache(0).Has("material orientation toggle"));
    EXPECT_NE(Listing().find("*SHELL SECTION, ORIENTATION=NOWHERE: the deck defines no "
                             "orientation of that name; the section comes back without one"),
              std::string::npos)
        << Listing();
}

// The first data line gives the dof at each of the two nodes, here 3 and 3, and the second the
// stiffness.
TEST_F(UploadPhysicalPropertyTablesTest, Spring2StiffnessGoesToItsDofOnly) {
    Upload("*SPRING, ELSET=SP\n3, 3\n100.\n");
    EXPECT_EQ(Property(1).GetType(), "Spring2 Property");
    const Attributes& attributes = Property(1).cache(0);
    // Goes through all six dofs so that a stiffness written to a wrong or an additional one is
    // caught: dof 3 must read 100, and the other five must read as unset rather than 0.
    for (int dof = 1; dof <= 6; ++dof) {
        const std::string name = "spring dof " + std::to_string(dof) + " stiffness";
        EXPECT_EQ(attributes.GetDouble(name), dof == 3 ? 100.0 : kUnsetEntry) << name;
    }
}

// Dofs 1 to 3 are translations and 4 to 6 rotations, and the host counts from 0 within each group.
// Dof 2 becomes translation 2 - 1 = 1 and dof 5 becomes rotation 5 - 4 = 1, so both cases expect
// the value 1 but under different attribute names.
TEST_F(UploadPhysicalPropertyTablesTest, Spring1TakesTranslationOrRotationByItsDof) {
    struct Case {
        int dof;
        int kind;
        const char* dofName;
        int dofValue;
        const char* stiffness;
    };
    const Case cases[] = {
        {2, 0, "translation dof for node1", 1, "translation stiffness"},
        {5, 1, "rotation dof for node1", 1, "rotation stiffness"},
    };
    for (const Case& c : cases) {
        FreshModel();
        // The spring section names CYL before the deck defines it; the name is resolved at upload,
        // so the order of the two blocks does not matter.
        Parse(std::string(kElements) +
              "*ELEMENT, TYPE=SPRING1, ELSET=S1\n8, 1\n*SPRING, ELSET=S1, ORIENTATION=CYL\n" +
              std::to_string(c.dof) +
              "\n40.\n*ORIENTATION, NAME=CYL, SYSTEM=CYLINDRICAL\n"
              "0., 0., 0., 0., 0., 1.\n");
        // The label is given by hand because the orientation upload does not run here. The
        // attribute must carry this label, 4, unchanged.
        importer->orientationLabels["CYL"] = 4;
        EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
        ASSERT_EQ(Ids(), std::vector<int>{1}) << c.dof;
        EXPECT_EQ(Property(1).GetType(), "Spring1 Property");
        const Attributes& attributes = Property(1).cache(0);
        EXPECT_EQ(attributes.GetInteger("translation or rotation"), c.kind) << c.dof;
        EXPECT_EQ(attributes.GetInteger(c.dofName), c.dofValue) << c.dof;
        EXPECT_EQ(attributes.GetDouble(c.stiffness), 40.0) << c.dof;
        EXPECT_EQ(attributes.GetInteger("spring orientation type"), 2) << c.dof;
        EXPECT_EQ(attributes.GetInteger("spring orientation"), 4) << c.dof;
    }
}

// The first four fields are thickness, gap, void and area, and the rest is the thickness
// direction. Three components are stored as a vector with option 0; with only two, no direction is
// stored and the option is 1.
TEST_F(UploadPhysicalPropertyTablesTest, GasketValuesAndThicknessDirection) {
    struct Case {
        const char* line;
        int option;
        std::vector<double> direction;
    };
    const Case cases[] = {
        {"1.5, 0.1, 0.2, 3., 1., 0.\n", 1, {}},
        {"1.5, 0.1, 0.2, 3., 0., 0., 1.\n", 0, {0., 0., 1.}},
    };
    for (const Case& c : cases) {
        FreshModel();
        Upload(std::string("*GASKET SECTION, ELSET=G, MATERIAL=STEEL\n") + c.line);
        ASSERT_EQ(Ids(), std::vector<int>{1}) << c.line;
        EXPECT_EQ(Property(1).GetType(), "GasketSection");
        const Attributes& attributes = Property(1).cache(0);
        EXPECT_EQ(attributes.GetInteger("GasketMaterial"), 1);
        EXPECT_EQ(attributes.GetInteger("MaterialType"), 1);
        EXPECT_EQ(attributes.GetDouble("InitialGasketThickness"), 1.5);
        EXPECT_EQ(attributes.GetDouble("InitialGap"), 0.1);
        EXPECT_EQ(attributes.GetDouble("InitialVoid"), 0.2);
        EXPECT_EQ(attributes.GetDouble("CrossSectionalArea"), 3.0);
        EXPECT_EQ(attributes.GetInteger("ThicknessDirectionOption"), c.option) << c.line;
        if (c.direction.empty()) {
            EXPECT_FALSE(attributes.Has("ThicknessDirection"));
        } else {
            // The attribute holds a vector, so it is read by its index and compared component by
            // component.
            EXPECT_EQ(attributes.DoublesAt(attributes.IndexOf("ThicknessDirection")), c.direction);
        }
    }
}

// A layer line gives thickness, integration points, material and angle. Each layer becomes one
// ply, labelled from 1 in deck order, and section parameters such as POISSON and SECTION
// INTEGRATION become attributes of the laminate.
TEST_F(UploadPhysicalPropertyTablesTest, CompositeLayersBecomePliesOfUploadedMaterials) {
    Upload(
        "*SHELL SECTION, ELSET=SH, COMPOSITE, POISSON=ELASTIC, SECTION INTEGRATION=GAUSS\n"
        "0.1, 3, GLASS, 90.\n0.2, 5, NOSUCH, 0.\n");
    const PhysProp& laminate = Property(1);
    EXPECT_EQ(laminate.GetType(), "Laminate");
    ASSERT_EQ(laminate.NumPlies(), 2);
    const PelmorOrvia::Ply& first = laminate.GetPlies()[0];
    EXPECT_TRUE(first.valid);
    EXPECT_EQ(first.label, 1);
    // GLASS is the second material of kElements. The ply refers to it by the id it got in the
    // material upload.
    EXPECT_EQ(first.materialId, 2);
    EXPECT_EQ(first.thickness, 0.1);
    // The deck gives degrees and the host holds radians, so 90 becomes pi / 2. The value is
    // computed, hence the comparison that allows for rounding.
    EXPECT_DOUBLE_EQ(first.angle, 3.141592653589793 / 2);
    EXPECT_EQ(laminate.GetPlies()[1].label, 2);
    // A material name the deck does not define gives id 0; the ply is still made, so the number of
    // plies and their labels match the deck.
    EXPECT_EQ(laminate.GetPlies()[1].materialId, 0);
    const Attributes& attributes = laminate.cache(0);
    EXPECT_EQ(attributes.GetInteger("SCR"), 1);
    EXPECT_EQ(attributes.GetInteger("shell section poisson ratio"), 1);
    EXPECT_EQ(attributes.GetDouble("shell poisson"), 0.0);
    EXPECT_EQ(attributes.GetInteger("SI"), 1);
    EXPECT_EQ(attributes.GetInteger("STP2"), 2);
    EXPECT_EQ(laminate.cache(1).Size(), 0);
}

// The host keeps a ply's angle only: a ply that names an orientation is imported at angle 0 with a
// warning naming the section and the orientation; a ply with an angle warns nothing. An
// orientation the deck does not define is named as such.
TEST_F(UploadPhysicalPropertyTablesTest, APlyNamingAnOrientationWarns) {
    Upload(
        "*ORIENTATION, NAME=ORI45\n1., 1., 0., -1., 1., 0.\n*SHELL SECTION, ELSET=SH, "
        "COMPOSITE\n0.1, 3, GLASS, ORI45\n0.2, 3, GLASS, 30.\n");
    const PhysProp& laminate = Property(1);
    ASSERT_EQ(laminate.NumPlies(), 2);
    EXPECT_EQ(laminate.GetPlies()[0].angle, 0.0);
    // 30 degrees is pi / 6. The ply beside one that names an orientation keeps its own angle.
    EXPECT_DOUBLE_EQ(laminate.GetPlies()[1].angle, 3.141592653589793 / 6);
    const std::string warning =
        ": ply 1 of the composite section on SH names the orientation ORI45; the ply is "
        "imported at angle 0";
    const std::string listing = Listing();
    const std::size_t at = listing.find(warning);
    EXPECT_NE(at, std::string::npos) << listing;
    // Searches on from the end of the first warning, since ply 2, which gives an angle, must not
    // add a second one.
    EXPECT_EQ(listing.find("names the orientation", at + warning.size()), std::string::npos);

    // The text looked for includes the words about the deck not defining the name, so the warning
    // for ORI45, which the deck does define, could not satisfy it.
    Upload("*SHELL SECTION, ELSET=SH, COMPOSITE\n0.1, 3, GLASS, NOSUCH\n");
    EXPECT_NE(Listing().find("ply 1 names the orientation NOSUCH, which the deck does not define"),
              std::string::npos)
        << Listing();
}

// The beam property does not hold the dimensions of the rectangle. It refers to the cross section
// by number, 1 for the only beam section of the deck, and to GLASS by its material id, 2.
TEST_F(UploadPhysicalPropertyTablesTest, BeamSectionsReferToTheirBeamSectionNumber) {
    Upload(
        "*ELEMENT, TYPE=B31, ELSET=BM\n8, 1, 2\n*BEAM SECTION, ELSET=BM, MATERIAL=GLASS, "
        "SECTION=RECT\n1., 2.\n0., 0., -1.\n");
    EXPECT_EQ(Property(1).GetType(), "Beam Property");
    const Attributes& attributes = Property(1).cache(0);
    const PelmorOrvia::SectionRefValue& section =
        attributes[attributes.IndexOf("section")].sectionRef;
    // A section that is not tapered is described by its fore section alone.
    EXPECT_FALSE(section.IsTapered());
    EXPECT_EQ(section.GetForeSection(), 1);
    EXPECT_EQ(attributes.GetInteger("material"), 2);
}

// A general section's DENSITY, ZERO and lines after its direction are the values of the material
// the host's beam takes, as the export writes them from it: the section takes the first material
// (by number) whose values they are, held whole; when none has them it takes the deck's first,
// named as changed. G stands in the deck to its 13 significant digits.
TEST_F(UploadPhysicalPropertyTablesTest, AGeneralSectionTakesTheMaterialWhoseValuesItCarries) {
    // Element 8, because kElements already uses 2 to 7.
    const std::string beam = "*ELEMENT, TYPE=B31, ELSET=BM\n8, 1, 2\n";
    const std::string general = "*BEAM GENERAL SECTION, ELSET=BM, SECTION=GENERAL";
    // The cross section values and the direction line. Whatever a case adds after them is read as
    // material values: E, G, expansion and, where given, temperature.
    const std::string lines = "\n1., 2., 0., 3., 4.\n0., 0., 1.\n";
    // IRON follows STEEL and GLASS, so it is material 3. Its G is not in the deck but follows from
    // E / (2 (1 + nu)) = 2.e5 / 2.6.
    const std::string iron =
        "*MATERIAL, NAME=IRON\n*ELASTIC\n2.e5, 0.3\n*EXPANSION, ZERO=20.\n1.2e-5\n"
        "*DENSITY\n7.e-9\n";
    // The same material with two temperatures. At 120 its G is 1.e5 / (2 * 1.25) = 40000, and the
    // single expansion value is repeated on both lines of the matching section.
    const std::string ironByTemperature =
        "*MATERIAL, NAME=IRON\n*ELASTIC\n2.e5, 0.3, 20.\n1.e5, 0.25, 120.\n"
        "*EXPANSION, ZERO=20.\n1.2e-5\n*DENSITY\n7.e-9\n";
    // The G of the matching cases is about 3e-9 off the exact quotient, which is the rounding to
    // 13 digits and must be accepted. The case with 76923.0769 is about 2e-5 off and must be
    // refused, so the comparison has to tell these two apart.
    const struct {
        const char* name;
        std::string deck;
        int material;
        bool named;  // the section named as taking the first material's values
    } cases[] = {
        // 2e5 / 2.6 = 76923.07692307692...: the deck's 13 digits.
        {"the third material's values",
         beam + iron + general + ", DENSITY=7.e-9, ZERO=20." + lines +
             "2.e5, 76923.07692308, 1.2e-5\n",
         3, false},
        {"a line per temperature",
         beam + ironByTemperature + general + ", DENSITY=7.e-9, ZERO=20." + lines +
             "2.e5, 76923.07692308, 1.2e-5, 20.\n1.e5, 40000., 1.2e-5, 120.\n",
         3, false},
        // The first material has no E and no expansion: no line, as the export writes it.
        {"no line", beam + general + ", DENSITY=7.8e-9" + lines, 1, false},
        {"another density",
         beam + iron + general + ", DENSITY=1., ZERO=20." + lines +
             "2.e5, 76923.07692308, 1.2e-5\n",
         1, true},
        {"another G",
         beam + iron + general + ", DENSITY=7.e-9, ZERO=20." + lines + "2.e5, 76923.0769, 1.2e-5\n",
         1, true},
        {"no ZERO",
         beam + iron + general + ", DENSITY=7.e-9" + lines + "2.e5, 76923.07692308, 1.2e-5\n", 1,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshModel();
        Upload(c.deck);
        const Attributes& attributes = Property(1).cache(0);
        EXPECT_EQ(attributes.GetInteger("material"), c.material);
        const std::string listing = Listing();
        // The material id alone cannot separate a true match with STEEL from the fallback to the
        // first material, as both give 1. Only the fallback writes this text.
        const bool named = listing.find(
                               "*BEAM GENERAL SECTION on element set BM takes the "
                               "density, the stiffness and the expansion of material "
                               "STEEL") != std::string::npos;
        EXPECT_EQ(named, c.named) << listing;
        // DENSITY and the lines after the direction are used to choose the material, so the
        // listing must not report them as unread, whether or not a material matched.
        EXPECT_EQ(listing.find("parameter DENSITY"), std::string::npos) << listing;
        EXPECT_EQ(listing.find("is not read by the import"), std::string::npos) << listing;
    }
}

// NODAL THICKNESS: the host's shell property holds one thickness. One value throughout is that
// value; differing values give the first line's, named; no *NODAL THICKNESS line leaves the
// thickness unset, named (never an invented 0).
TEST_F(UploadPhysicalPropertyTablesTest, ANodalThicknessTheHostCannotHoldIsNamed) {
    // A line on an undefined node or set is dropped before the first value is picked: with 0.7 on
    // NOWHERE followed by 0.3 on nodes 1 and 2, the thickness is 0.3, and the 0.7 does not count
    // as a differing value.
    const struct {
        const char* name;
        const char* lines;
        double expected;
        const char* named;  // empty: no warning
    } cases[] = {
        {"one value", "*NODAL THICKNESS\n1, 0.3\n2, 0.3\n", 0.3, ""},
        {"node by node", "*NODAL THICKNESS\n1, 0.3\n2, 0.4\n", 0.3,
         "takes the thickness 0.3 of the first *NODAL THICKNESS line: the host holds one "
         "thickness a section, the deck gives 0.3 to 0.4 node by node"},
        {"no lines", "", kUnsetEntry,
         "takes NODAL THICKNESS, but the deck has no *NODAL THICKNESS line: it has no "
         "thickness"},
        {"a set", "*NSET, NSET=TWO\n1, 2\n*NODAL THICKNESS\nTwo, 0.3\n", 0.3, ""},
        // A line on a set or node the deck does not define gives no thickness.
        {"an undefined set", "*NODAL THICKNESS\nNOWHERE, 0.7\n1, 0.3\n2, 0.3\n", 0.3,
         "*NODAL THICKNESS line on NOWHERE, which the deck does not define: the line is left out"},
        {"an undefined node", "*NODAL THICKNESS\n999, 0.7\n1, 0.3\n", 0.3,
         "*NODAL THICKNESS line on 999, which the deck does not define: the line is left out"},
    };
    for (const auto& c : cases) {
        FreshModel();
        Parse(std::string(kElements) + c.lines +
              "*SHELL SECTION, ELSET=SH, MATERIAL=STEEL, NODAL THICKNESS\n");
        EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
        ASSERT_EQ(Ids(), std::vector<int>{1}) << c.name;
        EXPECT_EQ(Property(1).cache(0).GetDouble("element thickness"), c.expected) << c.name;
        const std::string named = std::string(c.named);
        // When no warning is expected, the search uses a fragment that all the warnings in the
        // table contain, so that none of them can slip through unnoticed.
        EXPECT_EQ(
            Listing().find(named.empty() ? "*NODAL THICKNESS line" : named) != std::string::npos,
            !named.empty())
            << c.name << "\n"
            << Listing();
    }
}

// A section all of whose elements the import leaves out (a type it does not read, elements on
// undefined nodes) is left out with its line; one element the import sends keeps it.
TEST_F(UploadPhysicalPropertyTablesTest, ASectionOfElementsAllLeftOutIsNamedNotMade) {
    const struct {
        const char* label;
        const char* deck;
        // Empty when the section must be left out and named. Otherwise only the number of entries
        // is compared with the properties made.
        std::vector<int> ids;
    } cases[] = {
        {"a type the import does not read",
         "*ELEMENT, TYPE=SPRINGA, ELSET=SA\n2, 1, 2\n*SPRING, ELSET=SA\n\n10.\n",
         {}},
        {"elements on undefined nodes",
         "*ELEMENT, TYPE=C3D8, ELSET=A\n2, 1, 2, 3, 4, 5, 6, 7, 90\n"
         "*MATERIAL, NAME=STEEL\n*DENSITY\n1.\n*SOLID SECTION, ELSET=A, MATERIAL=STEEL\n",
         {}},
        {"one element sent of two",
         "*ELEMENT, TYPE=C3D8, ELSET=A\n2, 1, 2, 3, 4, 5, 6, 7, 90\n3, 1, 2, 3, 4, 5, 6, 7, 8\n"
         "*MATERIAL, NAME=STEEL\n*DENSITY\n1.\n*SOLID SECTION, ELSET=A, MATERIAL=STEEL\n",
         {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FreshModel();
        Parse(c.deck);
        // Filled by hand because these cases do not run the node and element uploads. In the last
        // case element 3 is not in it, and that one remaining element is enough to keep the
        // section.
        importer->elementsOnUndefinedNodes = {2};
        EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
        EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
        const bool named = Listing().find(
                               "left out: the import leaves every element of the set "
                               "out") != std::string::npos;
        // The listing line and the missing property go together: a section is either named as left
        // out or made, never both.
        EXPECT_EQ(named, c.ids.empty()) << Listing();
        EXPECT_EQ(Ids().size(), c.ids.size());
    }
}
