/*
 * Checks how beam sections of an input deck become sections of the model, their types, attribute
 * names and values, and what is recorded or listed for the ones that cannot be held. A test case
 * builds a small deck as text, parses it and runs the section upload, then reads the result back
 * through the model's section manager. The tests loop over tables of cases and expect the counts
 * and ids of a single deck in each pass, so a parse has to begin with an empty model. Messages are
 * checked against the import listing, where the line numbers depend on the length of the fixed
 * deck header.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ImportModelFixture.h"
#include "import/UploadOperation.h"
#include "pelmor_api/properties/PhysPropManager.h"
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

// Count and At read the fixture's model, so Upload has to run before them.
class UploadBeamSectionsTest : public ImportModelFixture {
  protected:
    // Uploads the sections; the type, name and every attribute (as doubles) of a section.
    void Upload(const std::string& sections) {
        // This local reference hides the fixture's importer member, which the tests dereference
        // themselves for later steps.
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
    // Ids follow the position of the section in the deck, not the number of sections held: a
    // rectangle after a left-out section is still found under 2.
    const PelmorOrvia::Section& At(int id) {
        return model->GetSectionManager().Find(id).GetSection();
    }
    // Keeps the attributes in their stored order, so comparing with an expected list also checks
    // the order and shows missing or extra entries.
    static Values All(const PelmorOrvia::Section& section) {
        Values values;
        for (int i = 0; i < section.attributes.Size(); ++i) {
            const std::string& name = section.attributes[i].name;
            // The offset option is read through the integer getter and widened to double, so one
            // list type can hold every attribute.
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
        {"hexagon",
         "*BEAM SECTION, SECTION=HEX, ELSET=B1, MATERIAL=STEEL\n4., 0.5\n",
         "Hexagonal",
         {{"ro", 4}, {"t", 0.5}}},
        {"angle",
         "*BEAM SECTION, SECTION=L, ELSET=B1, MATERIAL=STEEL\n5., 4., 0.5, 0.25\n",
         "L",
         {{"lv", 5}, {"lh", 4}, {"th", 0.5}, {"tv", 0.25}}},
        {"elbow",
         "*BEAM SECTION, SECTION=ELBOW, ELSET=B1, MATERIAL=STEEL\n4., 0.5\n",
         "Pipe",
         {{"ro", 4}, {"t", 0.5}}},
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
        // Stops the test before a section is looked up that may not be there; the remaining cases
        // are then not run.
        ASSERT_EQ(Count(), 1);
        const PelmorOrvia::Section& section = At(1);
        EXPECT_EQ(section.type, c.type);
        EXPECT_EQ(All(section), c.values);
    }
}

// A profile the host holds no form of, or a section without the values of its profile, is
// left out: never a general section of values the deck did not give. The physical-property
// upload then names the section at its line with the reason and makes no property of it; the
// sections around it are made as usual.
TEST_F(UploadBeamSectionsTest, ProfilesWithoutAHostFormAreLeftOutAndNamed) {
    const struct {
        const char* lines;
        // The profile name appears without its blanks, as in THICK PIPE giving THICKPIPE.
        const char* why;
    } cases[] = {
        {"*BEAM SECTION, SECTION=ELLIPSE, ELSET=B1, MATERIAL=STEEL\n3., 2.\n",
         "the host holds no beam section of the profile ELLIPSE"},
        {"*BEAM SECTION, SECTION=THICK PIPE, ELSET=B1, MATERIAL=STEEL\n4., 1.5\n",
         "the host holds no beam section of the profile THICKPIPE"},
        {"*BEAM SECTION, SECTION=ARBITRARY, ELSET=B1, MATERIAL=STEEL\n2, 0., 0., 1., 0., 0.1\n"
         "0., 1., 0.1\n",
         "the host holds no beam section of the profile ARBITRARY"},
        {"*BEAM SECTION, SECTION=TEE, ELSET=B1, MATERIAL=STEEL\n7., 8., 9.\n",
         "the host holds no beam section of the profile TEE"},
        {"*BEAM GENERAL SECTION, SECTION=MESHED, ELSET=B1\n1., 2.\n",
         "the host holds no beam section of the profile MESHED"},
        {"*BEAM GENERAL SECTION, SECTION=NONLINEAR GENERAL, ELSET=B1\n1., 2., 3., 4., 5.\n",
         "the host holds no beam section of the profile NONLINEARGENERAL"},
        // A section without its lines is the reader's to name (it makes no section).
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Upload(std::string(c.lines) +
               "*BEAM SECTION, SECTION=RECT, ELSET=B2, MATERIAL=STEEL\n10., 20.\n");
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(At(2).name, "RECT_2");
        // The section upload itself fills this map, keyed by section id; the listing is read only
        // after the property upload, which writes the message.
        EXPECT_EQ(importer->beamProfilesLeftOut, (std::map<int, std::string>{{1, c.why}}));
        EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
        EXPECT_EQ(model->GetPhysPropManager().NumPhysProps(), 1);
        const std::string listing = Listing();
        // The text up to the first comma is the keyword, so the check serves both *BEAM SECTION
        // and *BEAM GENERAL SECTION.
        const std::string keyword = std::string(c.lines).substr(0, std::string(c.lines).find(','));
        EXPECT_NE(listing.find("deck.inp, line 11: " + keyword +
                               " on element set B1 left out: " + c.why + " [left out]\n"),
                  std::string::npos)
            << listing;
        EXPECT_EQ(listing.find("Missing Data"), std::string::npos) << listing;
    }
}

// TEMPERATURE=GRADIENTS, the default and what the export writes on every *BEAM SECTION, is read
// and names nothing; temperatures at points (VALUES) the host's section does not hold: named at
// the keyword line, the section held all the same.
TEST_F(UploadBeamSectionsTest, TheTemperatureParameterIsReadAndOnlyValuesIsNamed) {
    const struct {
        const char* parameter;
        bool named;
    } cases[] = {{"", false}, {", TEMPERATURE=GRADIENTS", false}, {", TEMPERATURE=VALUES", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        // The parameter goes before the line break, so it stays part of the keyword line.
        Upload(std::string("*BEAM SECTION, SECTION=RECT, ELSET=B1, MATERIAL=STEEL") + c.parameter +
               "\n10., 20.\n");
        EXPECT_EQ(Count(), 1);
        const std::string listing = Listing();
        // Comparing the search result with the flag checks both directions: the message must be
        // there for VALUES and absent for the other cases.
        EXPECT_EQ(listing.find("deck.inp, line 11: *BEAM SECTION parameter TEMPERATURE=VALUES "
                               "left out: the host's beam section takes its temperatures with "
                               "their gradients (TEMPERATURE=GRADIENTS)") != std::string::npos,
                  c.named)
            << listing;
        // The VALUES message also contains TEMPERATURE=GRADIENTS, but followed by a closing
        // bracket, so this longer text does not match it.
        EXPECT_EQ(listing.find("TEMPERATURE=GRADIENTS left out"), std::string::npos) << listing;
    }
}
