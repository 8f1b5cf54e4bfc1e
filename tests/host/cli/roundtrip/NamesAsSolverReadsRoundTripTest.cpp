#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"
#include "TwoBrickBar.h"
#include "memhost/HostDb.h"

// Every name the host holds, in every namespace the export writes at once (materials, sections,
// element collectors, groups, surfaces, amplitudes, orientations, transforms, steps, contact
// pairs and their parameters, output requests, loads and constraints), given shapes the solvers
// read as no name (blanks, tabs, a mix of both, nothing) or as one name (case, blanks, quotes and
// a cut at 80 characters folded away), at the first entity and at every later one alike. The
// export writes a deck whose definitions stand apart (DeckNames::ExpectApart, inside RunBuilt),
// says it wrote the whole model, and ccx computes from it what it computes from the export of
// the same host under its own names.

namespace {

namespace fs = std::filesystem;

// One brick per namespace the small decks below leave out: an oriented, transformed bar with
// two steps, an amplitude, surfaces, a pressure and print requests of each kind with totals.
const std::string kEveryName =
    std::string(orvia_test::kTwoBrickBarNodes) + orvia_test::kTwoBrickBarElements +
    "*NSET, NSET=FIX\n1, 4, 5, 8\n*NSET, NSET=TIP\n9, 10, 11, 12\n*ELSET, ELSET=FIRST\n1\n"
    "*ORIENTATION, NAME=TURNED\n0., 1., 0., -1., 0., 0.\n"
    "*TRANSFORM, NSET=TIP\n0., 1., 0., -1., 0., 0.\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n"
    "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL, ORIENTATION=TURNED\n"
    "*SURFACE, NAME=END, TYPE=ELEMENT\n2, S4\n"
    "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1., 2., 3.\n"
    "*BOUNDARY\nFIX, 1, 3\n"
    "*STEP, NAME=PULL\n*STATIC\n0.5, 1.\n*CLOAD, AMPLITUDE=RAMP\n12, 2, 40.\n"
    "*DLOAD\nFIRST, P3, 5.\n"
    "*NODE PRINT, NSET=TIP, TOTALS=YES\nU, RF\n*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n"
    "*EL PRINT, ELSET=FIRST, TOTALS=YES\nEVOL\n*END STEP\n"
    "*STEP, NAME=PUSH\n*STATIC\n*DSLOAD\nEND, P, 2.\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n";

// The names each entity of a host takes in one shape: the i-th entity with a name the i-th of
// these, round again when there are more entities than names, every second round with a blank
// more at the end. So entities of every namespace hold the very same bytes as others (two loads
// of one step, a load of each step, a material and a set), and others differ by a blank alone;
// the host tells them apart as objects, and so must the export.
struct Shape {
    const char* label;
    std::vector<std::string> names;
};

std::vector<Shape> Shapes() {
    const std::string long85(85, 'N');
    return {
        {"blanks", {"   "}},
        {"a tab", {"\t"}},
        {"blanks and tabs", {" \t ", "\t \t"}},
        {"empty", {""}},
        {"one name folded",
         {"Part", "PART", " part ", "\"Part\"", "P art", "Pa\trt", long85, long85 + "X",
          long85 + "x"}},
    };
}

void Rename(Memhost::HostDb& db, const Shape& shape) {
    std::size_t i = 0;
    for (const auto& entry : db.Entities()) {
        if (entry.second.name.empty()) {
            continue;
        }
        const std::size_t n = shape.names.size();
        db.Entity(entry.first).name = shape.names[i % n] + ((i / n) % 2 == 1 ? " " : "");
        ++i;
    }
}

// Every load and boundary kind of a static bar in two steps, most kinds twice in a step and again
// in the next with other values: renamed alike, each load stays the one the host holds.
const std::string kStructuralSteps =
    std::string(orvia_test::kTwoBrickBarNodes) + orvia_test::kTwoBrickBarElements +
    "*NSET, NSET=FIX\n1, 4, 5, 8\n*NSET, NSET=TIP\n9, 10, 11, 12\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n"
    "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
    "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n"
    "*BOUNDARY\nFIX, 1, 3\n"
    "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n*CLOAD, AMPLITUDE=RAMP\n12, 2, -25.\n"
    "*DLOAD\nBAR, P2, 50.\n*DLOAD\n2, P4, -20.\n*DLOAD\nBAR, GRAV, 9810., 0., 0., -1.\n"
    "*DLOAD\nBAR, CENTRIF, 1.E6, 0., 0., 0., 1., 0., 0.\n"
    "*BOUNDARY\n11, 3, 3, 0.01\n*BOUNDARY, AMPLITUDE=RAMP\n10, 1, 1, 0.002\n"
    "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n"
    "*STEP\n*STATIC\n*CLOAD, OP=NEW\nTIP, 1, 60.\n*CLOAD, AMPLITUDE=RAMP\n10, 3, 15.\n"
    "*DLOAD, OP=NEW\nBAR, P2, 30.\n*DLOAD\n1, P4, 12.\n*DLOAD\nBAR, GRAV, 4000., 0., 1., 0.\n"
    "*BOUNDARY, OP=NEW\nFIX, 1, 3\n11, 3, 3, -0.005\n*BOUNDARY, AMPLITUDE=RAMP\n12, 2, 2, 0.003\n"
    "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n";

// The heat loads of a bar of conducting bricks in two steps, as above.
const std::string kHeatSteps =
    std::string(orvia_test::kTwoBrickBarNodes) + orvia_test::kTwoBrickBarElements +
    "*NSET, NSET=FIX\n1, 4, 5, 8\n*NSET, NSET=TIP\n9, 10, 11, 12\n"
    "*MATERIAL, NAME=COPPER\n*CONDUCTIVITY\n50.\n"
    "*SOLID SECTION, ELSET=BAR, MATERIAL=COPPER\n"
    "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\nFIX, 11, 11, 20.\n"
    "*CFLUX\n9, 11, 10.\n*CFLUX\n11, 11, 4.\n*DFLUX\n2, S4, 10.\n*DFLUX\n1, BF, 3.\n"
    "*FILM\n2, F2, 20., 5.\n*FILM\n1, F4, 80., 2.\n*NODE PRINT, NSET=NALL\nNT\n*END STEP\n"
    "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY, OP=NEW\nFIX, 11, 11, 30.\n"
    "*CFLUX, OP=NEW\n11, 11, 7.\n*CFLUX\n10, 11, 1.5\n*DFLUX, OP=NEW\n2, S4, 4.\n*DFLUX\n2, BF, "
    "6.\n"
    "*FILM, OP=NEW\n2, F4, 50., 2.\n*FILM\n1, F2, 10., 7.\n*NODE PRINT, NSET=NALL\nNT\n*END STEP\n";

struct Model {
    const char* name;
    std::string deck;  // the text, or a deck of the test data by its path there
    bool file;
};

TEST(NamesAsSolverReadsRoundTrip, EveryNameOfEveryShapeStandsApartAndComputesTheSame) {
    const std::string suite = std::string(orvia_test::kTestDataDir) + "/roundtrip/ccx-suite/";
    const Model models[] = {
        {"every name", kEveryName, false},
        {"structural steps", kStructuralSteps, false},
        {"heat steps", kHeatSteps, false},
        {"history", std::string(orvia_test::kTestDataDir) + "/roundtrip/models/history.inp", true},
        {"contact1", suite + "contact1.inp", true},
        {"changefric", suite + "changefric.inp", true},
        {"pret2", suite + "pret2.inp", true},
        {"rot4", suite + "rot4.inp", true},
        {"beampfix", suite + "beampfix.inp", true},
        {"b31", suite + "b31.inp", true},
        {"shell2", suite + "shell2.inp", true},
    };
    for (const Model& model : models) {
        SCOPED_TRACE(model.name);
        RoundTrip::Scratch scratch;
        const fs::path deck = model.file
                                  ? scratch.Write("model.inp", ModelRoundTrip::ReadText(model.deck))
                                  : scratch.Write("model.inp", model.deck);
        const std::shared_ptr<Memhost::HostDb> held = RoundTrip::ImportedHost(deck);
        ASSERT_NE(held, nullptr);
        const RoundTrip::Trip plain = RoundTrip::RunBuilt(held, scratch.Folder() / "plain.inp");
        ASSERT_TRUE(plain.exported) << plain.exportStatus.back();
        std::string failure;
        const std::vector<RoundTrip::DatBlock> expected =
            RoundTrip::HaveCcx() ? RoundTrip::RunCcx(plain.exportedDeck, failure)
                                 : std::vector<RoundTrip::DatBlock>();
        ASSERT_EQ(failure, "");
        int run = 0;
        for (const Shape& shape : Shapes()) {
            SCOPED_TRACE(shape.label);
            const std::shared_ptr<Memhost::HostDb> db = RoundTrip::ImportedHost(deck);
            ASSERT_NE(db, nullptr);
            Rename(*db, shape);
            const fs::path out = scratch.Folder() / ("renamed" + std::to_string(++run) + ".inp");
            const RoundTrip::Trip trip = RoundTrip::RunBuilt(db, out);
            if (std::getenv("ORVIA_NAMES_KEEP") != nullptr) {
                fs::copy_file(plain.exportedDeck,
                              std::string("/tmp/names-plain-") + model.name + ".inp",
                              fs::copy_options::overwrite_existing);
                fs::copy_file(
                    out,
                    std::string("/tmp/names-") + model.name + "-" + std::to_string(run) + ".inp",
                    fs::copy_options::overwrite_existing);
            }
            EXPECT_TRUE(trip.exported) << trip.exportStatus.back();
            if (!trip.exported) {
                continue;
            }
            const std::string text = ModelRoundTrip::ReadText(out);
            for (const char* empty : {"NAME=\n", "NAME=,", "SET=\n", "SET=,", "MATERIAL=\n",
                                      "INTERACTION=\n", "AMPLITUDE=\n", "ORIENTATION=\n"}) {
                EXPECT_EQ(text.find(empty), std::string::npos) << empty << "\n" << text;
            }
            if (expected.empty()) {
                continue;
            }
            const std::vector<RoundTrip::DatBlock> actual = RoundTrip::RunCcx(out, failure);
            ASSERT_EQ(failure, "") << text;
            std::string headings;
            for (const auto* blocks : {&expected, &actual}) {
                for (const RoundTrip::DatBlock& block : *blocks) {
                    headings += block.heading + "\n";
                }
                headings += "--\n";
            }
            EXPECT_EQ(RoundTrip::ResultDifference(expected, actual), "") << headings << text;
        }
    }
}

}  // namespace
