#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Output requests held as the deck gives them: every pair of node and element print and file
// requests, on a set and on the whole model, in both orders in one step and one in each of two
// steps, over the two-brick bar; the output block a common pre-processor writes (*NODE FILE
// U, *EL FILE S, E, *NODE PRINT of the reactions' totals) over solids, shells and beams in one
// and two steps; and contact print and file requests, given twice, in both orders, on a pair and
// across two steps. The import names nothing, and ccx writes the same .dat and .frd from the deck
// and its re-export.

namespace OutputRequestCombinations {

namespace fs = std::filesystem;

// ---- The .frd's result blocks ------------------------------------------------------------------

// One result block of a .frd ("-4  DISP"): its name and each node's values.
struct FrdBlock {
    std::string name;
    std::map<int, std::vector<double>> nodes;
};

// A value is written "%12.5E"; a three-digit exponent takes the blank between two values.
std::vector<double> FrdValues(const std::string& body) {
    static const std::regex kValue(R"([-+]?\d\.\d*(?:[eE][-+]?\d+?(?=[-+ ]|\d\.|$))?)");
    std::vector<double> values;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kValue);
         it != std::sregex_iterator(); ++it) {
        values.push_back(std::stod(it->str()));
    }
    return values;
}

// The result blocks of a .frd in file order (the mesh's blocks and ccx's error estimate left
// out); none when the file cannot be read.
std::vector<FrdBlock> ReadFrd(const fs::path& path) {
    std::vector<FrdBlock> blocks;
    std::ifstream in(path);
    bool open = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" -4", 0) == 0) {
            std::istringstream fields(line.substr(3));
            std::string name;
            fields >> name;
            open = name != "ERROR" && name != "HERROR";
            if (open) {
                blocks.push_back({name, {}});
            }
        } else if (line.rfind(" -3", 0) == 0) {
            open = false;
        } else if (open && line.rfind(" -1", 0) == 0 && line.size() > 13) {
            blocks.back().nodes[std::stoi(line.substr(3, 10))] = FrdValues(line.substr(13));
        }
    }
    return blocks;
}

// How two .frd files' result blocks differ (the same blocks in the same order, the same nodes in
// each, values equal within 1e-5 of the block's largest); empty when they agree.
std::string FrdDifference(const std::vector<FrdBlock>& before, const std::vector<FrdBlock>& after) {
    if (before.size() != after.size()) {
        return "the .frd holds " + std::to_string(before.size()) +
               " result blocks, its re-export " + std::to_string(after.size());
    }
    for (std::size_t b = 0; b < before.size(); ++b) {
        const FrdBlock& x = before[b];
        const FrdBlock& y = after[b];
        const std::string where = "block " + std::to_string(b + 1) + " (" + x.name + ")";
        if (x.name != y.name) {
            return where + " is " + y.name + " in the re-export";
        }
        if (x.nodes.size() != y.nodes.size()) {
            return where + " holds " + std::to_string(x.nodes.size()) + " nodes, the re-export's " +
                   std::to_string(y.nodes.size());
        }
        double largest = 0.0;
        for (const auto& [node, values] : x.nodes) {
            for (const double v : values) {
                largest = std::max(largest, std::fabs(v));
            }
        }
        for (const auto& [node, values] : x.nodes) {
            const auto other = y.nodes.find(node);
            if (other == y.nodes.end() || other->second.size() != values.size()) {
                return where + ": node " + std::to_string(node) + " differs in the re-export";
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (std::fabs(values[i] - other->second[i]) > 1e-5 * largest + 1e-30) {
                    return where + ": node " + std::to_string(node) + " value " +
                           std::to_string(i + 1) + " is " + std::to_string(values[i]) +
                           ", in the re-export " + std::to_string(other->second[i]);
                }
            }
        }
    }
    return "";
}

// ccx on the deck and on its re-export: their .dat tables and .frd result blocks agree, and
// each holds some result.
void ExpectSameResultFiles(const fs::path& deck, const fs::path& exported, bool printed,
                           bool filed) {
    std::string failure;
    const auto datBefore = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    const auto datAfter = RoundTrip::RunCcx(exported, failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(datBefore, datAfter), "");
    EXPECT_EQ(!datBefore.empty(), printed);
    const auto frd = [](const fs::path& inp) {
        return ReadFrd(fs::path(inp).replace_extension(".frd"));
    };
    const std::vector<FrdBlock> frdBefore = frd(deck);
    EXPECT_EQ(FrdDifference(frdBefore, frd(exported)), "");
    EXPECT_EQ(!frdBefore.empty(), filed);
    // The re-export's .dat is no bigger than the deck's: nothing is printed that was not asked.
    const auto size = [](const fs::path& inp) {
        return fs::file_size(fs::path(inp).replace_extension(".dat"));
    };
    EXPECT_LE(size(exported), size(deck) + 64);
}

std::string Listing(const fs::path& deck) {
    return ModelRoundTrip::ReadText(fs::path(deck).replace_extension(".lis"));
}

// ---- Every pair of requests ---------------------------------------------------------------------

// One request: node or element, print or file, on a set (TIP, E2) or on the whole model (no set
// for a file request; NALL or EALL for a print, which ccx prints only on a set).
struct Request {
    const char* label;
    const char* lines;
    bool print;
};
const Request kRequests[] = {
    {"NodePrintOnASet", "*NODE PRINT, NSET=TIP\nU\n", true},
    {"NodePrintOnTheModel", "*NODE PRINT, NSET=NALL\nU\n", true},
    {"NodeFileOnASet", "*NODE FILE, NSET=TIP\nU\n", false},
    {"NodeFileOnTheModel", "*NODE FILE\nU\n", false},
    {"ElementPrintOnASet", "*EL PRINT, ELSET=E2\nS\n", true},
    {"ElementPrintOnTheModel", "*EL PRINT, ELSET=EALL\nS\n", true},
    {"ElementFileOnASet", "*EL FILE, ELSET=E2\nS\n", false},
    {"ElementFileOnTheModel", "*EL FILE\nS\n", false},
};

const char* const kBarModel =
    "*ELSET, ELSET=E2\n2\n*NSET, NSET=NALL, GENERATE\n1, 12\n*ELSET, ELSET=EALL\n1, 2\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
    "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*BOUNDARY\nFIX, 1, 3\n";

std::string BarStep(int load, const std::string& requests) {
    return "*STEP\n*STATIC\n*CLOAD\nTIP, 1, " + std::to_string(load) + ".\n" + requests +
           "*END STEP\n";
}

struct Pair {
    std::string label;
    std::string deck;
    bool printed;
    bool filed;
};

// Each ordered pair of two requests in one step, and each pair (a request twice too) one in each
// of two steps.
std::vector<Pair> AllPairs() {
    std::vector<Pair> pairs;
    for (const Request& a : kRequests) {
        for (const Request& b : kRequests) {
            const bool printed = a.print || b.print;
            const bool filed = !a.print || !b.print;
            const std::string model = ModelRoundTrip::kTwoBrickBar + kBarModel;
            if (&a != &b) {
                pairs.push_back({std::string(a.label) + "_Then_" + b.label,
                                 model + BarStep(100, std::string(a.lines) + b.lines), printed,
                                 filed});
            }
            pairs.push_back({std::string(a.label) + "_StepTwo_" + b.label,
                             model + BarStep(100, a.lines) + BarStep(200, b.lines), printed,
                             filed});
        }
    }
    return pairs;
}

class OutputRequestPairs : public ::testing::TestWithParam<Pair> {};

TEST_P(OutputRequestPairs, ComputeTheSameFromTheReExport) {
    const Pair& pair = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("bar.inp", pair.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(Listing(deck).find("WARNING"), std::string::npos) << Listing(deck);
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    ExpectSameResultFiles(deck, trip.exportedDeck, pair.printed, pair.filed);
}

INSTANTIATE_TEST_SUITE_P(Combinations, OutputRequestPairs, ::testing::ValuesIn(AllPairs()),
                         [](const ::testing::TestParamInfo<Pair>& info) {
                             return info.param.label;
                         });

// ---- The pre-processor's output block ----------------------------------------------------------

const char* const kPreProcessorBlock =
    "*NODE FILE\nU\n*EL FILE\nS, E\n*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n";

struct Model {
    const char* label;
    std::string model;  // everything before the first step
    const char* load;   // the step's load lines
};

const Model kModels[] = {
    {"Solids",
     ModelRoundTrip::kTwoBrickBar +
         "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
         "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*BOUNDARY\nFIX, 1, 3\n",
     "*CLOAD\nTIP, 1, 100.\n"},
    {"Shells",
     std::string(ModelRoundTrip::kTwoShellStrip) +
         "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
         "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL\n1.\n*BOUNDARY\nFIX, 1, 6\n",
     "*CLOAD\nTIP, 3, 10.\n"},
    {"Beams",
     "*NODE\n1, 0., 0., 0.\n2, 250., 0., 0.\n3, 500., 0., 0.\n4, 500., 250., 0.\n"
     "5, 500., 500., 0.\n"
     "*ELEMENT, TYPE=B31, ELSET=FRAME\n1, 1, 2\n2, 2, 3\n3, 3, 4\n4, 4, 5\n"
     "*NSET, NSET=FIX\n1\n*NSET, NSET=TIP\n5\n"
     "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
     "*BEAM SECTION, ELSET=FRAME, MATERIAL=STEEL, SECTION=RECT\n10., 20.\n0., 0., 1.\n"
     "*BOUNDARY\nFIX, 1, 6\n",
     "*CLOAD\nTIP, 3, 10.\n"},
};

TEST(PreProcessorOutputBlock, ComesBackAsGivenOnSolidsShellsAndBeams) {
    for (const Model& model : kModels) {
        for (const int steps : {1, 2}) {
            SCOPED_TRACE(std::string(model.label) + ", " + std::to_string(steps) + " step(s)");
            std::string text = model.model;
            for (int s = 1; s <= steps; ++s) {
                text += std::string("*STEP\n*STATIC\n") + model.load + kPreProcessorBlock +
                        "*END STEP\n";
            }
            RoundTrip::Scratch scratch;
            const auto deck = scratch.Write("model.inp", text);
            const RoundTrip::Trip trip = RoundTrip::Run(deck);
            ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
            EXPECT_EQ(Listing(deck).find("WARNING"), std::string::npos) << Listing(deck);
            EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
            // Each request comes back as its own block, and nothing else is asked for.
            const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
            std::size_t at = 0;
            for (int s = 1; s <= steps; ++s) {
                at = exported.find(
                    "*NODE FILE\n U\n*EL FILE\n S, E\n"
                    "*NODE PRINT, NSET=FIX, TOTALS=ONLY\n RF\n",
                    at);
                ASSERT_NE(at, std::string::npos) << exported;
                ++at;
            }
            if (!RoundTrip::HaveCcx()) {
                GTEST_SKIP() << "ccx is not installed";
            }
            ExpectSameResultFiles(deck, trip.exportedDeck, true, true);
        }
    }
}

// ---- Contact requests ---------------------------------------------------------------------------

// A brick pressed on another: the contact pair UPBOT on LOWTOP.
const char* const kContactModel =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "11, 0., 0., 1.\n12, 1., 0., 1.\n13, 1., 1., 1.\n14, 0., 1., 1.\n"
    "15, 0., 0., 2.\n16, 1., 0., 2.\n17, 1., 1., 2.\n18, 0., 1., 2.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "2, 11, 12, 13, 14, 15, 16, 17, 18\n"
    "*NSET, NSET=BOTTOM\n1, 2, 3, 4\n*NSET, NSET=UPPER\n11, 12, 13, 14, 15, 16, 17, 18\n"
    "*NSET, NSET=TOP\n15, 16, 17, 18\n"
    "*SURFACE, NAME=LOWTOP, TYPE=ELEMENT\n1, S2\n*SURFACE, NAME=UPBOT, TYPE=ELEMENT\n2, S1\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n"
    "*SURFACE INTERACTION, NAME=SI\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e6\n"
    "*CONTACT PAIR, INTERACTION=SI, TYPE=SURFACE TO SURFACE\nUPBOT, LOWTOP\n"
    "*BOUNDARY\nBOTTOM, 1, 3\nUPPER, 1, 2\n";

std::string ContactStep(int load, const std::string& requests) {
    return "*STEP, NLGEOM\n*STATIC\n0.5, 1.\n*CLOAD\nTOP, 3, -" + std::to_string(load) +
           ".\n*NODE PRINT, NSET=TOP\nU\n" + requests + "*END STEP\n";
}

struct ContactCase {
    const char* label;
    std::string steps;
    bool filed;
};

const ContactCase kContactCases[] = {
    {"NoContactRequest", ContactStep(1000, ""), false},
    {"PrintTwice", ContactStep(1000, "*CONTACT PRINT\nCSTR\n*CONTACT PRINT\nCSTR\n"), false},
    {"PrintThenFile",
     ContactStep(1000, "*CONTACT PRINT\nCSTR, CDIS\n*CONTACT FILE\nCDIS\n*CONTACT PRINT\nCDIS\n"),
     true},
    {"FileThenPrint", ContactStep(1000, "*CONTACT FILE\nCDIS\n*CONTACT PRINT\nCSTR\n"), true},
    {"PrintOnThePair",
     ContactStep(1000, "*CONTACT PRINT, MASTER=LOWTOP, SLAVE=UPBOT\nCSTR\n*CONTACT PRINT\nCDIS\n"),
     false},
    {"VariablesNamedTwice",
     ContactStep(1000, "*NODE PRINT, NSET=TOP\nRF, U, RF\n*CONTACT PRINT\nCSTR, CDIS, CSTR\n"),
     false},
    {"OneInEachOfTwoSteps",
     ContactStep(1000, "*CONTACT PRINT\nCSTR\n") + ContactStep(1500, "*CONTACT FILE\nCDIS\n"),
     true},
};

// Contact requests held as the deck gives them, as node and element requests are: each comes
// back as its own block (a request given twice, twice; a variable named twice in a request,
// twice, which ccx prints twice; the pair it names where it names one),
// a model with contact and no contact request comes back without one, and ccx writes the same
// .dat and .frd from the deck and its re-export.
TEST(ContactRequests, ComeBackAsGiven) {
    for (const ContactCase& test : kContactCases) {
        SCOPED_TRACE(test.label);
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write("contact.inp", kContactModel + test.steps);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        EXPECT_EQ(Listing(deck).find("WARNING"), std::string::npos) << Listing(deck);
        // Each contact block of the deck, in its order, and no other.
        const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
        const auto contactLines = [](const std::string& text) {
            std::vector<std::string> lines;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);) {
                std::string upper = line;
                std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
                if (upper.rfind("*CONTACT PRINT", 0) == 0 || upper.rfind("*CONTACT FILE", 0) == 0) {
                    lines.push_back(upper.substr(0, upper.find(',')));
                    if (upper.find("MASTER=") != std::string::npos) {
                        lines.back() += " on the pair";
                    }
                }
            }
            return lines;
        };
        EXPECT_EQ(contactLines(exported), contactLines(test.steps)) << exported;
        if (!RoundTrip::HaveCcx()) {
            GTEST_SKIP() << "ccx is not installed";
        }
        ExpectSameResultFiles(deck, trip.exportedDeck, true, test.filed);
    }
}

}  // namespace OutputRequestCombinations
