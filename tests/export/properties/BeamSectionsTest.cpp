/*
 * Checks the deck text, result codes and log lines produced when beam elements are exported as
 * section cards. BeamSectionsTest builds a small host model, loads it when the first write needs
 * it, sends the element collectors through writeBeamProperty and compares the closed deck file as
 * text. BeamRecordTest reuses those host helpers but formats one section record through a clone,
 * without collectors. Entities must be built before the write, and a section before the property
 * or collector that looks it up by name. Blanks and commas are part of what is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "export/properties/abqBeamGenSectPhysProp.h"
#include "export/properties/abqVector.h"
#include "memhost/ElementBlock.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/properties/SectionManager.h"

namespace {

using PelmorOrvia::abqVector;
using PelmorOrvia::wabDeck;

// The expected values fit crossing the beam direction with Y, then crossing the direction with
// that result, and normalizing. For (1,1,0) the first cross gives (0,0,1) and the second (1,-1,0),
// whose length is the square root of 2, hence (h,-h,0). A beam along Y makes the first cross zero,
// so both signs of Y take the fixed answer (-1,0,0).
TEST(BeamOrientationTest, DefaultDirectionsByAxis) {
    struct Case {
        const char* label;
        abqVector second;
        abqVector expected;
    };
    const double h = 0.70710678118654752;
    const Case cases[] = {
        {"+X", {2, 0, 0}, {0, -1, 0}},
        {"+Z", {0, 0, 3}, {0, -1, 0}},
        {"+Y", {0, 5, 0}, {-1, 0, 0}},
        {"(1,1,0)", {1, 1, 0}, {h, -h, 0}},
        // The rule for +Y serves -Y too (crossing with Y would leave no direction).
        {"-Y", {0, -2, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        abqVector direction;
        wabDeck::defaultBeamOrientation({0, 0, 0}, c.second, direction);
        EXPECT_NEAR(direction.x, c.expected.x, 1e-12) << c.label;
        EXPECT_NEAR(direction.y, c.expected.y, 1e-12) << c.label;
        EXPECT_NEAR(direction.z, c.expected.z, 1e-12) << c.label;
    }
    // A vector this short is refused: normalize answers false and leaves the components as they
    // were, so a caller can test the answer and still hold its input.
    abqVector tiny{1e-7, 0, 0};
    EXPECT_FALSE(tiny.normalize());
    EXPECT_EQ(tiny.x, 1e-7);
}

// Beam collectors of B31 elements along X (nodes 1-2) or Y (nodes 1-3) with a "Beam Property"
// Bar whose own material is Steel (1, written as STEEL); elements carry the host's section data.
class BeamSectionsTest : public DeckHostTest {
  protected:
    // Gives each test a structural host with Steel. A test that needs another analysis type, or a
    // fresh host for each case, calls Host again and then has to rebuild its section, property and
    // collectors.
    BeamSectionsTest() { Host("Structural", true); }

    // Without the material the model holds no Steel at all, which is what turns the records of
    // BeamRecordTest into general sections. That differs from Property(false), where Steel exists
    // but the property does not name it.
    void Host(const std::string& analysisType, bool withMaterial) {
        NewHost();
        HostWithSolution(analysisType);
        if (withMaterial) {
            builder.Material("Steel", "IsotropicMaterial", 1)
                .Set("MassDensity", 7.8e-9)
                .Set("YoungsModulus", 2.1e5)
                .Set("PoissonsRatio", 0.3);
        }
        builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0).Node(3, 0, 1, 0);
    }
    // The four wall thicknesses differ from one another, so a swapped pair would show in the data
    // line: tr, tb, tl, tt come out as 1, 2, 3, 4 after w and h.
    void BoxSection() {
        builder.Section("Box", "Box1", 1)
            .Set("w", 10.0)
            .Set("h", 20.0)
            .Set("tr", 1.0)
            .Set("tb", 2.0)
            .Set("tl", 3.0)
            .Set("tt", 4.0);
    }
    void Property(bool withMaterial = true) {
        builder.Physical("Bar", "Beam Property", 1);
        if (withMaterial) {
            builder.SetRef("material", EntityKind::Material, "Steel");
        }
        // The reference is resolved by name at this point, so BoxSection has to run before
        // Property. The null flag is cleared along with it, and ResultCodes reverses both to get a
        // property without a section.
        builder.Value("section").isNull = false;
        builder.Value("section").ref = builder.Find(EntityKind::Section, "Box");
    }
    // A collector of elements first, first + 1, ...; each gets the section "Box" (or none)
    // and its n1 direction.
    void Collector(const std::string& name, int first,
                   const std::vector<std::array<double, 3>>& directions,
                   const std::string& section = "Box") {
        builder.MeshCollector(name + " mesh", "Beam Collector")
            .SetRef("Beam Property", EntityKind::Physical, "Bar")
            .ElementCollector(name, "B31");
        db->Entity(builder.Current()).texts["orientationName"] = name;
        for (std::size_t i = 0; i < directions.size(); ++i) {
            const int id = first + static_cast<int>(i);
            // Every element joins nodes 1 and 2, so the elements of a collector differ in id and
            // n1 direction alone, and any split into sets comes from the direction.
            builder.Element(id, {1, 2});
            // With an empty section name the element gets no beam entry at all, which is the
            // missing assignment that ResultCodes expects to be answered with 5.
            if (!section.empty()) {
                db->Entity(builder.Current()).elements->beams[id] = {
                    builder.Find(EntityKind::Section, section),
                    0,
                    directions[i],
                    {0, 1, 0},
                    {},
                    {}};
            }
        }
    }

    // writeBeamProperty for each collector in turn (meshIndex its position) on the set BARS;
    // the first non-zero code, else 0.
    int Write() {
        // Loading waits until here so that a test can finish its host entities first.
        if (!model) {
            LoadModel();
        }
        deck = std::make_unique<wabDeck>(model.get(), DeckPath("beams.inp").c_str(), 0, 0,
                                         kAllSections);
        // writeBeamProperty is called directly here, so the state it works from is filled in by
        // hand: the analysis type and three parallel lists in which position 0 describes the same
        // material. The written name STEEL differs from the host name Steel on purpose of
        // comparison: beam section lines show Steel, the solid section line shows STEEL.
        deck->analysisType = deck->analysisTypeOf();
        deck->writtenMaterialIds = {1};
        deck->writtenMaterialNames = {"STEEL"};
        deck->writtenMaterialTypes = {"IsotropicMaterial"};
        PelmorOrvia::ElemManager& elements = model->GetElemManager();
        int code = 0;
        // Stops at the first failing collector, so the ones after it add nothing to the deck and
        // the returned code is the one that ended the loop.
        for (int i = 0; i < elements.NumCollectors() && code == 0; ++i) {
            code = deck->writeBeamProperty(PelmorOrvia::ElementIteratorColl(&elements, i, 0),
                                           "BARS", i);
        }
        // The file is closed before Written reads it back, so that buffered text is on disk.
        deck->close();
        return code;
    }
    std::string Written() const { return Deck("beams.inp"); }

    std::unique_ptr<wabDeck> deck;
};

// Data line of BoxSection in the order w, h, tr, tb, tl, tt. The uneven blanks belong to the
// expected format.
const char kBoxLine[] = "  10.,  20.,  1., 2., 3., 4.\n";

TEST_F(BeamSectionsTest, ABoxSectionWithItsMaterialAndDirection) {
    BoxSection();
    Property();
    // Two elements with one common direction need no set of their own: the section goes straight
    // onto BARS and no *ELSET line appears.
    Collector("Bars", 1, {{0, 0, 1}, {0, 0, 1}});
    EXPECT_EQ(Write(), 0);
    EXPECT_EQ(Written(), std::string("*BEAM SECTION, ELSET=BARS, MATERIAL=Steel, "
                                     "TEMPERATURE=GRADIENTS, SECTION=BOX\n") +
                             kBoxLine + " 0., 0., 1.\n");
}

// Covers the split by direction and the wrapping of element lists. Ids stand eight to a line in
// fields of ten characters, so 17 ids fill two lines and leave one on a third, and the last id has
// no comma. A set name is made of the given set, the collector's position counted from 1 and a
// running number, as in BARS_mesh1_2.
TEST_F(BeamSectionsTest, DirectionsSplitACollectorIntoNumberedSets) {
    BoxSection();
    Property();
    // 17 elements along Z, then one whose direction differs by 1e-6 in x.
    std::vector<std::array<double, 3>> directions(17, {0, 0, 1});
    // The difference is kept small to show that directions 1e-6 apart still count as different; a
    // looser comparison would merge element 18 into the first set.
    directions.push_back({1e-6, 0, 1});
    Collector("Bars", 1, directions);
    EXPECT_EQ(Write(), 0);
    const std::string n1z = " 0., 0., 1.\n";
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=BARS_mesh1_1\n"
              "         1,         2,         3,         4,         5,         6,         7,"
              "         8,\n"
              "         9,        10,        11,        12,        13,        14,        15,"
              "        16,\n"
              "        17\n"
              "*BEAM SECTION, ELSET=BARS_mesh1_1, MATERIAL=Steel, TEMPERATURE=GRADIENTS, "
              "SECTION=BOX\n" +
                  std::string(kBoxLine) + n1z +
                  "*ELSET, ELSET=BARS_mesh1_2\n"
                  "        18\n"
                  "*BEAM SECTION, ELSET=BARS_mesh1_2, MATERIAL=Steel, TEMPERATURE=GRADIENTS, "
                  "SECTION=BOX\n" +
                  kBoxLine + " 1E-06, 0., 1.\n");
}

// The first collector puts its section on the whole set BARS. A later collector of the same
// property writes nothing if its direction agrees with that section, and otherwise writes numbered
// sets; being second in position, it gets mesh2 in their names.
TEST_F(BeamSectionsTest, LaterCollectorsOfAProperty) {
    struct Case {
        const char* label;
        std::vector<std::array<double, 3>> second;
        std::vector<std::string> sets;  // the numbered sets the second collector writes
    };
    const Case cases[] = {
        {"same direction: covered by the set's section", {{0, 0, 1}}, {}},
        {"two directions", {{0, 0, 1}, {0, 1, 0}}, {"BARS_mesh2_1", "BARS_mesh2_2"}},
        // Not silently given the first collector's direction.
        {"one other direction", {{0, 1, 0}}, {"BARS_mesh2_1"}},
    };
    for (const Case& c : cases) {
        Host("Structural", true);
        BoxSection();
        Property();
        Collector("First", 1, {{0, 0, 1}});
        // Ids start at 11 to stay clear of the first collector's element 1.
        Collector("Second", 11, c.second);
        EXPECT_EQ(Write(), 0) << c.label;
        const std::string deckText = Written();
        // Position 0 means that the first collector's section opens the deck, with no numbered set
        // ahead of it.
        EXPECT_EQ(deckText.find("*BEAM SECTION, ELSET=BARS,"), 0u) << c.label;
        std::vector<std::string> sets;
        // Collects the set names in deck order. The leading asterisk keeps the ELSET= of the
        // section lines from matching, 14 is the length of the search text, and a name runs to the
        // end of its line.
        for (std::size_t at = deckText.find("*ELSET, ELSET="); at != std::string::npos;
             at = deckText.find("*ELSET, ELSET=", at + 1)) {
            const std::size_t start = at + 14;
            sets.push_back(deckText.substr(start, deckText.find('\n', start) - start));
        }
        EXPECT_EQ(sets, c.sets) << c.label << "\n" << deckText;
    }
}

// A missing section is answered with 5 and a missing material with 3. In the thermal case the
// solid section is in the deck although the answer is still 5, so a non-zero code does not mean an
// empty deck.
TEST_F(BeamSectionsTest, ResultCodes) {
    struct Case {
        const char* label;
        std::string analysis;
        bool material;        // the property names Steel
        const char* section;  // the elements' section, "" none
        int code;
        const char* deck;
        const char* logged;
    };
    const Case cases[] = {
        {"no section", "Structural", true, "", 5, "",
         "       Missing beam cross section assignment. "},
        {"no material", "Structural", false, "Box", 3, "", nullptr},
        {"thermal without section writes the solid section", "Thermal", true, "", 5,
         "*SOLID SECTION, ELSET=BARS, MATERIAL=STEEL\n",
         "       Missing beam cross section assignment. "},
    };
    for (const Case& c : cases) {
        Host(c.analysis, true);
        BoxSection();
        Property(c.material);
        // Property leaves the builder on the Bar entity, so the section has to be blanked before
        // Collector moves the builder on.
        if (*c.section == '\0') {
            // Without a section on the property the host has no beam data to derive.
            builder.Value("section").isNull = true;
            builder.Value("section").ref = 0;
        }
        Collector("Bars", 1, {{0, 0, 1}}, c.section);
        EXPECT_EQ(Write(), c.code) << c.label;
        EXPECT_EQ(Written(), c.deck) << c.label;
        // A null entry means that the case makes no claim about the log.
        if (c.logged != nullptr) {
            EXPECT_TRUE(Logged(c.logged)) << c.label << "\n" << logged.str();
        }
    }
}

// One section a set: a thermal analysis conducts through the beam section (ccx refuses a
// *SOLID SECTION on beam elements, and a second section on the set besides).
TEST_F(BeamSectionsTest, ThermalBeamsTakeTheirBeamSectionAlone) {
    // The expected text equals that of the structural case. The solid section shown in ResultCodes
    // belongs to thermal beams whose section is missing.
    Host("Thermal", true);
    BoxSection();
    Property();
    Collector("Bars", 1, {{0, 0, 1}});
    EXPECT_EQ(Write(), 0);
    EXPECT_EQ(Written(), std::string("*BEAM SECTION, ELSET=BARS, MATERIAL=Steel, "
                                     "TEMPERATURE=GRADIENTS, SECTION=BOX\n") +
                             kBoxLine + " 0., 0., 1.\n");
}

// The record alone, over sections of each shape: the keyword line's SECTION= and the data line.
class BeamRecordTest : public BeamSectionsTest {
  protected:
    // The record's deck text for the model's first section.
    std::string Format(double n1z = 1.0) {
        if (!model) {
            LoadModel();
        }
        deck = std::make_unique<wabDeck>(model.get(), DeckPath("record.inp").c_str(), 0, 0,
                                         kAllSections);
        // The record is built on the section with id 1, so each test must give its section that
        // id.
        PelmorOrvia::abqBeamGenSectPhysProp record(1, model->GetSectionManager().Find(1),
                                                   model.get());
        // The colon cannot be seen in the deck: the expected lines carry the set as B_1.
        record.setElsetName("B:1");
        record.orientation = {0.0, 0.0, n1z};
        // Writing goes through a clone held by the base type, so a field that clone failed to
        // carry over, such as the set name or the orientation, would show up in the compared text.
        std::unique_ptr<PelmorOrvia::abqElemPhysProp> copy(record.clone());
        copy->wabFormat(*deck);
        deck->close();
        return Deck("record.inp");
    }
    // The line after the keyword line.
    static std::string DataLine(const std::string& text) {
        // The returned line keeps its newline. If the text has no second line, the unsigned
        // arithmetic still gives an empty string: with no newline at all, start wraps to 0 and so
        // does the length.
        const std::size_t start = text.find('\n') + 1;
        return text.substr(start, text.find('\n', start) + 1 - start);
    }
};

TEST_F(BeamRecordTest, DataLinesOfTheShapes) {
    struct Case {
        const char* shape;
        std::vector<std::pair<const char*, double>> values;
        const char* section;
        const char* line;
    };
    const Case cases[] = {
        {"Pipe", {{"t", 0.5}, {"ro", 4.0}}, "PIPE", "  4.,  0.5\n"},
        {"I",
         {{"wbf", 6}, {"wtf", 5}, {"h", 10}, {"tbf", 1}, {"ttf", 2}, {"tw", 3}, {"od", 0.5}},
         "I",
         "  0.5,  10.,  6., 5.,  1.,  "
         "2.,  3.\n"},
        {"T",
         {{"w", 5}, {"h", 10}, {"tf", 2}, {"tw", 3}, {"od", 0.5}},
         "I",
         "  0.5,  10.,  0., 5.,  0.,  "
         "2.,  3.\n"},
        {"T2",
         {{"w", 6}, {"h", 10}, {"tf", 1}, {"tw", 3}, {"od", 0.5}},
         "I",
         "  0.5,  10.,  6., 0.,  1.,  "
         "0.,  3.\n"},
        {"L", {{"lv", 4}, {"lh", 3}, {"th", 0.5}, {"tv", 0.25}}, "L", "  4.,  3.,  0.5,  0.25\n"},
        {"Rod", {{"r", 2}}, "CIRC", "  2.\n"},
        {"Bar", {{"w", 2}, {"h", 3}}, "RECT", "  2.,  3.\n"},
        {"Trapezoidal",
         {{"wb", 4}, {"wt", 2}, {"h", 3}, {"o", 1}},
         "TRAPEZOID",
         "  4.,  3.,  2.,  1.\n"},
        {"Hexagonal", {{"ro", 5}, {"t", 1}}, "HEX", "  5.,  1.\n"},
    };
    for (const Case& c : cases) {
        // Each shape needs its own host because the section id 1 is used again.
        Host("Structural", true);
        builder.Section("S", c.shape, 1);
        for (const auto& [name, value] : c.values) {
            builder.Set(name, value);
        }
        const std::string text = Format();
        EXPECT_EQ(text.substr(0, text.find('\n') + 1),
                  std::string("*BEAM SECTION, ELSET=B_1, MATERIAL=Steel, TEMPERATURE=GRADIENTS, "
                              "SECTION=") +
                      c.section + "\n")
            << c.shape;
        EXPECT_EQ(DataLine(text), c.line) << c.shape;
    }
}

TEST_F(BeamRecordTest, WithoutMaterialsEveryShapeIsAGeneralSection) {
    Host("Structural", false);
    BoxSection();
    // The absence of a material changes the keyword line, which then gives DENSITY= 1. and ZERO=
    // 20. in place of a material name; the box data line stays the same.
    EXPECT_EQ(Format(), std::string("*BEAM GENERAL SECTION, ELSET=B_1, DENSITY= 1., "
                                    "ZERO= 20., SECTION=BOX\n") +
                            kBoxLine + " 0., 0., 1.\n");
}

TEST_F(BeamRecordTest, GeneralSections) {
    // With a material: its elastic line, the shear center and the section points.
    builder.Section("S", "Key In", 1)
        .Set("Area", 2.0)
        .Set("Iyy", 3.0)
        .Set("Izy", 0.5)
        .Set("Izz", 4.0)
        .Set("Torsion Constant", 5.0)
        .Set("Warping Constant", 6.0)
        .Set("Eccentricity Y", 0.1)
        .Set("Eccentricity Z", 0.2)
        .Set("Stress Recovery Point Cy", 1.0)
        .Set("Stress Recovery Point Cz", 2.0)
        .Set("Stress Recovery Point Fz", -1.0);
    // The points not set are absent from the section's table (the schema declares them blank).
    auto& values = db->Table(db->Entity(builder.Current()).tables.at("main")).values;
    // Has to happen before Format, which loads the model from this table. Unset points then come
    // out as 0 plus the offset: Cy and Cz give 1.0 + 0.1 and 2.0 + 0.2, while Fy is absent and Fz
    // gives -1.0 + 0.2 = -0.8.
    values.erase(std::remove_if(values.begin(), values.end(),
                                [](const Memhost::ValueRecord& value) { return value.isNull; }),
                 values.end());
    const std::string text = Format();
    const std::string head =
        "*BEAM GENERAL SECTION, ELSET=B_1, DENSITY= 7.8E-09, SECTION=GENERAL\n"
        " 2., 3., 0.5, 4., 5.,, 6.\n"
        " 0., 0., 1.\n";
    // The eccentricities are the centroid's offset; the recovery points lie about it.
    const std::string tail =
        "*CENTROID\n"
        " 0.1, 0.2\n"
        "*SECTION POINTS\n"
        " 1.1, 2.2\n"
        " 0.1, 0.2\n"
        " 0.1, 0.2\n"
        " 0.1,-0.8\n";
    // Just the start and the end of the text are pinned; the lines between them are left
    // unchecked.
    ASSERT_EQ(text.substr(0, head.size()), head) << text;
    // Guards the subtraction below, which would wrap around if the text were shorter than the
    // tail.
    ASSERT_GE(text.size(), head.size() + tail.size()) << text;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;

    // Without materials, area or a second eccentricity: a blank first field; the one eccentricity
    // is the centroid's offset all the same.
    Host("Structural", false);
    builder.Section("S", "Chan", 1).Set("Izz", 4.0).Set("Eccentricity Y", 0.1);
    // Izz stays in the fourth field although the three before it are blank, so blanks hold their
    // places. The unset second eccentricity is written as 0., and with no recovery points set all
    // four fall on the offset (0.1, 0).
    EXPECT_EQ(Format(),
              "*BEAM GENERAL SECTION, ELSET=B_1, DENSITY= 1., ZERO= 20., "
              "SECTION=GENERAL\n"
              " , , , 4., ,, \n"
              " 0., 0., 1.\n"
              "*CENTROID\n"
              " 0.1, 0.\n"
              "*SECTION POINTS\n"
              " 0.1, 0.\n"
              " 0.1, 0.\n"
              " 0.1, 0.\n"
              " 0.1, 0.\n");

    // A shape outside the table: general keyword line with an empty SECTION=, nothing after n1.
    Host("Structural", false);
    builder.Section("S", "Box2", 1).Set("Area", 1.0);
    // A negative component takes the place of the leading blank, so the direction ends in ",-1."
    // where a positive one has ", 1.".
    EXPECT_EQ(Format(-1.0),
              "*BEAM GENERAL SECTION, ELSET=B_1, DENSITY= 1., ZERO= 20., "
              "SECTION=\n"
              " 1., , , , ,, \n"
              " 0., 0.,-1.\n");
}

}  // namespace
