#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ImportModelFixture.h"
#include "import/UploadOperation.h"
#include "pelmor_api/properties/Section.h"
#include "pelmor_api/properties/SectionIterator.h"
#include "pelmor_api/properties/SectionManager.h"

using Values = std::vector<std::pair<std::string, double>>;

namespace {

// Two nodes, a beam element per section and a material, then the given section lines.
std::string BeamDeck(const std::string& sections) {
    return "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
           "*ELEMENT, TYPE=B31, ELSET=B1\n1, 1, 2\n"
           "*ELEMENT, TYPE=B31, ELSET=B2\n2, 1, 2\n"
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n2.1e5, 0.3\n" +
           sections;
}

}  // namespace

class UploadBeamSectionsTest : public ImportModelFixture {
  protected:
    // Uploads the sections; the type, name and every attribute (as doubles) of a section.
    void Upload(const std::string& sections) {
        auto& importer = Parse(BeamDeck(sections));
        EXPECT_EQ(PelmorOrvia::UploadBeamSections(importer), 0);
    }
    int Count() {
        int count = 0;
        for (PelmorOrvia::SectionIterator it(model->GetSectionManager()); !it.Done(); it.Next()) {
            ++count;
        }
        return count;
    }
    const PelmorOrvia::Section& At(int id) {
        return model->GetSectionManager().Find(id).GetSection();
    }
    static Values All(const PelmorOrvia::Section& section) {
        Values values;
        for (int i = 0; i < section.attributes.Size(); ++i) {
            const std::string& name = section.attributes[i].name;
            values.emplace_back(name, name == "offset option" ? section.attributes.GetInteger(name)
                                                              : section.attributes.GetDouble(name));
        }
        return values;
    }
};

TEST_F(UploadBeamSectionsTest, ShapesGiveTheirHostTypesAndDimensions) {
    const struct {
        const char* what;
        const char* lines;
        const char* type;
        Values values;
    } cases[] = {
        {"rectangle",
         "*BEAM SECTION, SECTION=RECT, ELSET=B1, MATERIAL=STEEL\n10., 20.\n",
         "Bar",
         {{"w", 10}, {"h", 20}}},
        {"I without bottom flange",
         "*BEAM SECTION, SECTION=I, ELSET=B1, MATERIAL=STEEL\n5., 10., 0., 8., 0., 1., 0.5\n",
         "T",
         {{"offset option", 1}, {"od", 5}, {"w", 8}, {"h", 10}, {"tf", 1}, {"tw", 0.5}}},
        {"I without top flange",
         "*BEAM SECTION, SECTION=I, ELSET=B1, MATERIAL=STEEL\n5., 10., 8., 0., 1., 0., 0.5\n",
         "T2",
         {{"offset option", 1}, {"od", 5}, {"w", 8}, {"h", 10}, {"tf", 1}, {"tw", 0.5}}},
        {"full I",
         "*BEAM SECTION, SECTION=I, ELSET=B1, MATERIAL=STEEL\n5., 10., 8., 6., 1., 2., 0.5\n",
         "I",
         {{"offset option", 1},
          {"od", 5},
          {"wbf", 8},
          {"wtf", 6},
          {"h", 10},
          {"tbf", 1},
          {"ttf", 2},
          {"tw", 0.5}}},
        {"pipe",
         "*BEAM SECTION, SECTION=PIPE, ELSET=B1, MATERIAL=STEEL\n4., 0.5\n",
         "Pipe",
         {{"ro", 4}, {"t", 0.5}}},
        {"circle",
         "*BEAM SECTION, SECTION=CIRC, ELSET=B1, MATERIAL=STEEL\n3.\n",
         "Rod",
         {{"r", 3}}},
        {"box with fewer values than names",
         "*BEAM SECTION, SECTION=BOX, ELSET=B1, MATERIAL=STEEL\n10., 20., 1.\n",
         "Box1",
         {{"w", 10}, {"h", 20}, {"tr", 1}}},
        {"trapezoid",
         "*BEAM SECTION, SECTION=TRAPEZOID, ELSET=B1, MATERIAL=STEEL\n4., 3., 2., 1.\n",
         "Trapezoidal",
         {{"offset option", 1}, {"wb", 4}, {"h", 3}, {"wt", 2}, {"o", 1}}},
        {"tee",
         "*BEAM SECTION, SECTION=TEE, ELSET=B1, MATERIAL=STEEL\n7., 8., 9.\n",
         "Key In",
         {{"Area", 7}, {"Iyy", 8}, {"Izy", 9}}},
        {"general with values",
         "*BEAM GENERAL SECTION, ELSET=B1\n1., 2., 3., 4., 5., 6., 7.\n",
         "Key In",
         {{"Area", 1},
          {"Iyy", 2},
          {"Izy", 3},
          {"Izz", 4},
          {"Torsion Constant", 5},
          {"Warping Constant", 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Upload(c.lines);
        ASSERT_EQ(Count(), 1);
        const PelmorOrvia::Section& section = At(1);
        EXPECT_EQ(section.type, c.type);
        EXPECT_EQ(All(section), c.values);
    }
}

TEST_F(UploadBeamSectionsTest, AGeneralSectionWithoutDataWarnsAndTakesUnitValues) {
    Upload(
        "*BEAM GENERAL SECTION, ELSET=B1\n"
        "*BEAM SECTION, SECTION=RECT, ELSET=B2, MATERIAL=STEEL\n10., 20.\n");
    ASSERT_EQ(Count(), 2);
    const PelmorOrvia::Section& general = At(1);
    EXPECT_EQ(general.type, "Key In");
    EXPECT_EQ(All(general), (Values{{"Area", 1},
                                    {"Iyy", 1},
                                    {"Izy", 1},
                                    {"Izz", 1},
                                    {"Torsion Constant", 1},
                                    {"Warping Constant", 1}}));
    EXPECT_EQ(At(2).name, "RECT_2");
    const std::string listing = Listing();
    EXPECT_NE(listing.find("\n      ...WARNING : Missing Data for General ABAQUS Beam Cross "
                           "Section " +
                           general.name +
                           ".\n      ...WARNING : ARBITRARY Cross Section is not supported yet. "
                           "Proceed with Caution.\n"),
              std::string::npos)
        << listing;
}
