#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ImportEntryFixture.h"
#include "TestPaths.h"
#include "main/ImportEntry.h"
#include "memhost/ElementBlock.h"
#include "memhost/HostContent.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/NodeBlock.h"

namespace fs = std::filesystem;

namespace {

// Imports decks through the module's import entry into an in-memory host, from a folder of
// their own (the listing is written beside the deck).
class DeckCorpusImport : public ImportEntryFixture {
  protected:
    DeckCorpusImport() : ImportEntryFixture("corpus") {}

    // Copies a folder of the test data into the test's folder; its path there.
    std::string CopyData(const std::string& relative) {
        const fs::path to = fs::path(dir) / fs::path(relative).filename();
        fs::copy(fs::path(orvia_test::kTestDataDir) / relative, to, fs::copy_options::recursive);
        return to.string();
    }
    std::size_t HostElements() const {
        std::size_t elements = 0;
        for (const auto& entry : db->Entities()) {
            if (entry.second.elements != nullptr) {
                elements += entry.second.elements->Size();
            }
        }
        return elements;
    }
    std::size_t HostNodes() const {
        std::size_t nodes = 0;
        for (const auto& entry : db->Entities()) {
            if (entry.second.nodes != nullptr) {
                nodes += entry.second.nodes->Size();
            }
        }
        return nodes;
    }
};

const char* const kDone = "Importing Abaqus deck data is done";
const char* const kAborted = "Abaqus Importer aborted.";

}  // namespace

// Legal flat decks in the styles other tools write (lower and mixed case, abbreviated and
// ignorable parameters, generated sets, comment and blank lines, includes in sub-folders) all
// import, with every node and element in the host and nothing refused or skipped; an output
// option the host does not hold is named (passed over).
TEST_F(DeckCorpusImport, EveryLegalDeckImports) {
    const struct {
        const char* folder;
        const char* deck;
        std::size_t nodes;
        std::size_t elements;
        const char* passed;  // the summary's Passed over row
    } decks[] = {
        {"import/corpus/lowercase", "beam.inp", 3, 2, "0"},
        // *Contact Print, Totals=YES: the host keeps no contact totals.
        {"import/corpus/assembled", "model.inp", 8, 1, "1"},
        {"import/corpus/thermal", "plate.inp", 8, 1, "0"},
    };
    for (const auto& d : decks) {
        SCOPED_TRACE(d.deck);
        const std::string deck = CopyData(d.folder) + "/" + d.deck;
        EXPECT_EQ(Import(deck), kDone) << out;
        EXPECT_FALSE(Listed("ERROR")) << listing;
        EXPECT_FALSE(Listed("skipped")) << listing;
        EXPECT_TRUE(Listed(std::string("|   Passed over       |           ") + d.passed + " "))
            << listing;
        EXPECT_TRUE(Listed("|   UnSupported       |           0 ")) << listing;
        EXPECT_EQ(HostNodes(), d.nodes);
        EXPECT_EQ(HostElements(), d.elements);
    }
}

// One planted fault, in an included file below comment and blank lines: the import ends with
// problems, and the message names the included file and the line as the user counts it.
TEST_F(DeckCorpusImport, APlantedFaultIsNamedAtItsFileAndLine) {
    const std::string folder = CopyData("import/faults/planted");
    EXPECT_EQ(Import(folder + "/deck.inp"), kAborted);
    EXPECT_TRUE(Listed("  ...ERROR : " + folder + "/sub/nodes.inp, line 8: the node id 'abc'"))
        << listing;
    EXPECT_EQ(HostElements(), 0u);
}

// Syntax errors name the user's file and line too, on the listing as well as the standard
// output; so does a missing include file, which ends the import with problems.
TEST_F(DeckCorpusImport, SyntaxErrorsAndMissingIncludesNameTheirLine) {
    Write("nodes.inp", "** nodes\n\n*NODE, NSET\n1, 0., 0., 0.\n");
    const std::string deck = Write("bad.inp", "*HEADING\nbad\n**\n*INCLUDE, INPUT=nodes.inp\n");
    EXPECT_EQ(Import(deck), kAborted);
    const std::string place = dir + "/nodes.inp, line 3: syntax error";
    EXPECT_TRUE(Listed("  ...ERROR : " + place)) << listing;
    EXPECT_NE(out.find(place), std::string::npos) << out;

    const std::string missing =
        Write("missing.inp", "*NODE\n1, 0., 0., 0.\n\n*INCLUDE, INPUT=sub/none.inp\n");
    EXPECT_EQ(Import(missing), kAborted);
    EXPECT_TRUE(Listed(dir + "/sub/none.inp (" + missing + ", line 4)")) << listing;
    EXPECT_TRUE(Listed("  ...ERROR : 1 include file(s) could not be opened")) << listing;
    EXPECT_EQ(HostNodes(), 0u);
}

// A block whose keyword line holds a parameter the import does not read is skipped whole with
// a warning naming file, line and parameter, counted in the summary; the rest imports.
TEST_F(DeckCorpusImport, ABlockWithAnUnreadParameterIsSkippedWithAWarning) {
    const std::string deck = Write("sub.inp",
                                   "*NODE, NSET=ALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
                                   "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n"
                                   "8, 0., 1., 1.\n*ELEMENT, TYPE=C3D8, ELSET=B\n"
                                   "1, 1, 2, 3, 4, 5, 6, 7, 8\n"
                                   "*SOLID SECTION, ELSET=B, MATERIAL=M\n1.\n"
                                   "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n"
                                   "*STEP\n*STATIC\n** driven from the global model\n"
                                   "*BOUNDARY, SUBMODEL\n1, 1, 3\n*BOUNDARY\n1, 1, 3\n*END STEP\n");
    EXPECT_EQ(Import(deck), kDone) << out;
    EXPECT_TRUE(Listed("  ...WARNING : " + deck +
                       ", line 20: *BOUNDARY block skipped: its parameter SUBMODEL is not read"))
        << listing;
    // The block's keyword line and its data line, each a line of its own.
    EXPECT_TRUE(Listed("|   Passed over       |           2 ")) << listing;
    EXPECT_TRUE(Listed("|   Constraints       |           1 ")) << listing;
    EXPECT_EQ(HostElements(), 1u);
}

// Elements on nodes the deck does not define, and elements short of their type's nodes, are
// counted and never sent, and the import names each at its line (the short ones were left out
// without a word, the first with no line). For the first, the summary's Elements row counts what
// the host gets.
TEST_F(DeckCorpusImport, ElementsTheHostCannotHoldAreLeftOutWithACount) {
    const std::string nodes =
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n5, 0., 0., 1.\n"
        "6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n*ELEMENT, TYPE=C3D8, ELSET=B\n"
        "1, 1, 2, 3, 4, 5, 6, 7, 8\n";
    struct Case {
        const char* name;
        const char* second;
        const char* warning;
        const char* summary;
        const char* line;
    };
    const Case cases[] = {
        {"holes.inp", "2, 1, 2, 3, 4, 15, 16, 17, 18\n",
         "WARNING: 1 elements of type C3D8 left out: they use nodes the deck does not define",
         "|   Elements          |           1 ",
         "holes.inp, line 12: element 2 is left out: its node 15 is not defined in the deck"},
        // An element whose lines go on with a comma is named at its first.
        {"holes2.inp", "2, 1, 2, 3, 4,\n5, 6, 7, 19\n",
         "WARNING: 1 elements of type C3D8 left out: they use nodes the deck does not define",
         "|   Elements          |           1 ",
         "holes2.inp, line 12: element 2 is left out: its node 19 is not defined in the deck"},
        // A generated element is named at the line that generated it.
        {"holes3.inp", "*ELGEN, ELSET=B\n1, 2, 4, 1\n",
         "WARNING: 1 elements of type C3D8 left out: they use nodes the deck does not define",
         "|   Elements          |           1 ",
         "holes3.inp, line 13: element 2 is left out: its node 9 is not defined in the deck"},
        {"short.inp", "2, 1, 2\n",
         "WARNING: 1 elements of type C3D8 left out: they have fewer nodes than the type needs",
         "line 12: Element 2 has 2 of the 8 nodes of type C3D8", nullptr},
    };
    for (const Case& c : cases) {
        Import(Write(c.name, nodes + c.second));
        EXPECT_EQ(HostElements(), 1u) << c.name;
        EXPECT_TRUE(Listed(c.warning)) << listing;
        EXPECT_TRUE(Listed(c.summary)) << listing;
        if (c.line != nullptr) {
            EXPECT_TRUE(Listed(c.line)) << listing;
        }
    }
    // The master of an *ELGEN is made again in its place, never counted twice.
    Import(Write("generated.inp", nodes + "*NODE\n9, 0., 0., 2.\n10, 1., 0., 2.\n11, 1., 1., 2.\n"
                                          "12, 0., 1., 2.\n*ELGEN, ELSET=B\n1, 2, 4, 1\n"));
    EXPECT_EQ(HostElements(), 2u);
    EXPECT_TRUE(Listed("|   Elements          |           2 ")) << listing;
}

// The host gets every element's own node list, whether the model read the deck's lists in place
// (a block of one width, every element kept) or had to copy them (an element left out in the
// middle of a block, a wedge among bricks), also after the parsed deck was let go.
TEST_F(DeckCorpusImport, EveryElementReachesTheHostWithItsOwnNodes) {
    std::string text = "*NODE\n";
    for (int n = 1; n <= 16; ++n) {
        text += std::to_string(n) + ", " + std::to_string(n % 2) + ".0, " +
                std::to_string((n / 2) % 2) + ".0, " + std::to_string(n / 4) + ".0\n";
    }
    text +=
        "*ELEMENT, TYPE=C3D8, ELSET=GAP\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
        "2, 1, 2, 3, 4, 5, 6, 7, 99\n3, 9, 10, 11, 12, 13, 14, 15, 16\n"
        "4, 8, 7, 6, 5, 4, 3, 2, 1\n"
        "*ELEMENT, TYPE=C3D8, ELSET=RUN\n5, 2, 3, 4, 5, 6, 7, 8, 9\n6, 3, 4, 5, 6, 7, 8, 9, 10\n"
        "*ELEMENT, TYPE=C3D8, ELSET=MIXED\n7, 1, 2, 3, 4, 5, 6, 7, 8\n8, 1, 2, 3, 1, 5, 6, 7, 5\n"
        "*ELEMENT, TYPE=C3D6, ELSET=MIXED\n9, 11, 12, 13, 14, 15, 16\n";
    // (Element 2 uses a node the deck lacks: it is left out, and its set's member refused.)
    EXPECT_NE(Import(Write("lists.inp", text)), kAborted) << listing;
    const std::map<int, std::vector<int>> expected = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8}},  {3, {9, 10, 11, 12, 13, 14, 15, 16}},
        {4, {8, 7, 6, 5, 4, 3, 2, 1}},  {5, {2, 3, 4, 5, 6, 7, 8, 9}},
        {6, {3, 4, 5, 6, 7, 8, 9, 10}}, {7, {1, 2, 3, 4, 5, 6, 7, 8}},
        {8, {1, 2, 3, 1, 5, 6, 7, 5}},  {9, {11, 12, 13, 14, 15, 16}},
    };
    std::map<int, std::vector<int>> held;
    for (const auto& entry : db->Entities()) {
        if (entry.second.elements != nullptr) {
            for (std::size_t i = 0; i < entry.second.elements->Size(); ++i) {
                const Memhost::ElementView element = entry.second.elements->At(i);
                held[element.id] = element.NodeList();
            }
        }
    }
    EXPECT_EQ(held, expected);
}

// A deck in part and assembly form is outside what the import reads: one line says so before
// the parse, with the count of the references into instances it cannot resolve.
TEST_F(DeckCorpusImport, APartAndAssemblyDeckIsNamedAsSuch) {
    const std::string deck = Write("assembly.inp",
                                   "*HEADING\nModel v1.2\n*PART, NAME=P\n*NODE\n1, 0., 0., 0.\n"
                                   "*END PART\n*ASSEMBLY, NAME=A\n*INSTANCE, NAME=P-1, PART=P\n"
                                   "*END INSTANCE\n*NSET, NSET=FIX\nP-1.1\n*END ASSEMBLY\n"
                                   "*STEP\n*STATIC\n*BOUNDARY\nP-1.1, 1, 3\n*END STEP\n");
    Import(deck);
    const std::size_t notice = listing.find(
        "  ...WARNING : the deck is in part and assembly form (*PART, *ASSEMBLY, *INSTANCE), "
        "which this import does not read; 2 instance-qualified references cannot be resolved");
    ASSERT_NE(notice, std::string::npos) << listing;
    EXPECT_LT(notice, listing.find("Begin parsing of ABAQUS Input File"));

    Import(Write("flat.inp", "*HEADING\nModel v1.2\n*NODE\n1, 0., 0., 0.\n"));
    EXPECT_FALSE(Listed("part and assembly form")) << listing;
}

// The form is seen wherever the keyword line falls in the file: across the edge of the pieces
// the file is read in (1 MiB), and as a last line without a line end.
TEST_F(DeckCorpusImport, APartFormKeywordIsSeenAtAnyPlaceInTheFile) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const std::string tail = "*NODE\n1, 0., 0., 0.\n";
    for (const std::size_t before : {kPiece - 1, kPiece - 4, kPiece - 9, kPiece - 10, kPiece}) {
        std::string text = "*HEADING\nT\n";
        while (text.size() + 100 < before) {
            text += "**" + std::string(97, 'x') + "\n";
        }
        text += "**" + std::string(before - text.size() - 3, 'y') + "\n";
        ASSERT_EQ(text.size(), before);
        text += "*Part, name=P\n" + tail;
        Import(Write("edge.inp", text));
        EXPECT_TRUE(Listed("part and assembly form")) << "keyword at " << before;
    }
    Import(Write("last.inp", "*HEADING\nT\n" + tail + "*INSTANCE, NAME=P-1, PART=P"));
    EXPECT_TRUE(Listed("part and assembly form"));
    Import(Write("flat-edge.inp", "*HEADING\nT\n" + std::string(kPiece, '\n') + "*PAR\n" + tail));
    EXPECT_FALSE(Listed("part and assembly form"));
}

// A refused line that makes no part of the mesh is left out, named and counted, and the rest of
// the deck imports; a refused node or element line still stops the import.
TEST_F(DeckCorpusImport, ARefusedLoadLineIsLeftOutAndTheImportGoesOn) {
    const std::string mesh =
        "*NODE, NSET=ALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
        "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n"
        "8, 0., 1., 1.\n*ELEMENT, TYPE=C3D8, ELSET=B\n"
        "1, 1, 2, 3, 4, 5, 6, 7, 8\n"
        "*SOLID SECTION, ELSET=B, MATERIAL=M\n1.\n"
        "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n";
    const std::string deck = Write("loads.inp", mesh +
                                                    "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n"
                                                    "*CLOAD\n7, 3, x\n7, 2, -5.\n*END STEP\n");
    EXPECT_EQ(Import(deck), kDone) << out;
    EXPECT_TRUE(Listed("  ...ERROR : " + deck + ", line 22: field 3, 'x', is not a number"))
        << listing;
    EXPECT_TRUE(Listed("|   Passed over       |           1 ")) << listing;
    EXPECT_TRUE(Listed("|     Cload           |           1 ")) << listing;
    EXPECT_EQ(HostElements(), 1u);

    const std::string bad =
        Write("mesh.inp", mesh + "*ELEMENT, TYPE=C3D8\n2, 1, 2, 3, 4, 5, x, 7, 8\n");
    EXPECT_EQ(Import(bad), kAborted);
    EXPECT_TRUE(Listed("  ...ERROR : " + bad + ", line 18: ")) << listing;
    EXPECT_EQ(HostElements(), 0u);
}

// Every reader message (syntax errors, refused lines, warnings) is shown on the host's status
// lines as well as in the listing, with its file and line.
TEST_F(DeckCorpusImport, ReaderMessagesReachTheStatusLines) {
    const struct {
        const char* name;
        const char* deck;
        const char* message;
    } cases[] = {
        {"syntax.inp", "*NODE, NSET\n1, 0., 0., 0.\n", "syntax.inp, line 1: syntax error"},
        {"refused.inp", "*NODE\nabc, 0., 0., 0.\n",
         "refused.inp, line 2: the node id 'abc' is not a number"},
        {"leftout.inp", "*NODE\n1, 0., 0., 0.\n*STEP\n*STATIC\n*CLOAD\n1, 1, 1.2.3\n*END STEP\n",
         "leftout.inp, line 6: field 3, '1.2.3', is not a number"},
        {"skipped.inp",
         "*NODE\n1, 0., 0., 0.\n*STEP\n*STATIC\n*BOUNDARY, SUBMODEL\n1, 1\n*END STEP\n",
         "skipped.inp, line 5: *BOUNDARY block skipped"},
        {"unknown.inp", "*NODE\n1, 0., 0., 0.\n*PREPRINT, ECHO=NO\n",
         "unknown.inp, line 3: *PREPRINT is not supported"},
        {"include.inp", "*NODE\n1, 0., 0., 0.\n*INCLUDE, INPUT=gone.inp\n", "gone.inp ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Import(Write(c.name, c.deck));
        EXPECT_TRUE(Listed(c.message)) << listing;
        std::string shown;
        for (const std::string& line : db->Services().status) {
            shown += line + "\n";
        }
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    }
}

// A keyword outside the supported set is skipped with its block, each block named with its file
// and line, and counted each time in the summary; the deck still imports.
TEST_F(DeckCorpusImport, UnsupportedKeywordsAreListedAtEachBlock) {
    fs::create_directories(dir + "/sub");
    Write("sub/steps.inp",
          "** contact controls\n*CONTACT CONTROLS, STABILIZE\n"
          ", , , , , , , 20\n\n*Dynamic\n0.1, 1.\n");
    const std::string deck = Write("deck.inp",
                                   "*HEADING\nunsupported\n*PREPRINT, ECHO=NO\n"
                                   "*NODE\n1, 0., 0., 0.\n*RESTART, FREQUENCY=2\n"
                                   "*STEP\n*INCLUDE, INPUT=sub/steps.inp\n"
                                   "*CONTACT CONTROLS, RESET\n"
                                   "*Output, field, variable=PRESELECT\n"
                                   "*Output, history\n*END STEP\n");
    EXPECT_EQ(Import(deck), kDone) << out;
    EXPECT_TRUE(Listed("  ...WARNING : " + deck +
                       ", line 3: *PREPRINT is not supported by the import: its blocks are "
                       "skipped"))
        << listing;
    EXPECT_TRUE(Listed("  ...WARNING : " + dir +
                       "/sub/steps.inp, line 2: *CONTACT CONTROLS is not supported by the "
                       "import"))
        << listing;
    EXPECT_TRUE(Listed(dir + "/sub/steps.inp, line 5: *DYNAMIC is not supported")) << listing;
    EXPECT_TRUE(Listed(deck + ", line 6: *RESTART is not supported")) << listing;
    // Every block, not only the first of its keyword: each is left out.
    EXPECT_TRUE(Listed(deck + ", line 9: *CONTACT CONTROLS is not supported")) << listing;
    // *OUTPUT is read: its FIELD is the host's, its HISTORY is named, and a parameter the reader
    // has no place for (VARIABLE=) skips its block with a warning.
    EXPECT_FALSE(Listed("*OUTPUT is not supported")) << listing;
    EXPECT_TRUE(Listed(deck + ", line 10: *OUTPUT block skipped: its parameter VARIABLE"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 11: *OUTPUT parameter HISTORY is not held by the host"))
        << listing;
    // Each block once, though a name without a value repeats the keyword's text.
    EXPECT_TRUE(Listed("|   UnSupported       |           5 ")) << listing;
    EXPECT_EQ(HostNodes(), 1u);
}

// A name the reader does not know, on a keyword that takes any: harmless ones are read and
// noted, any other skips its block with a warning (a step is read without it), and the rest
// imports.
TEST_F(DeckCorpusImport, UnknownNamesOnOpenKeywordsAreWarnedAbout) {
    const std::string deck =
        Write("open.inp",
              "*NODE, NSET=ALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
              "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n"
              "8, 0., 1., 1.\n*ELEMENT, TYPE=C3D8, ELSET=B\n"
              "1, 1, 2, 3, 4, 5, 6, 7, 8\n*ELSET, ELSET=B2, INTERNAL\n1\n"
              "*SOLID SECTION, ELSET=B, MATERIAL=M\n1.\n"
              "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n"
              "*ELASTIC, MODULI=LONG TERM\n900., 0.3\n"
              "*PLASTIC, HARDENING=ISOTROPIC\n10., 0.\n"
              "*STEP, NLGEOM, EXTRAPOLATION=NO, DESCRIPTIONS=x\n*STATIC, RIKS\n"
              "*BOUNDARY\n1, 1, 3\n*END STEP\n");
    EXPECT_EQ(Import(deck), kDone) << out;
    EXPECT_TRUE(Listed("  ...WARNING : " + deck +
                       ", line 19: *ELASTIC block skipped: its parameter MODULI is not read by "
                       "the import"))
        << listing;
    EXPECT_TRUE(Listed("  ...WARNING : " + deck +
                       ", line 23: *STEP parameter DESCRIPTIONS is not read by the import: the "
                       "block is read without it"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 24: *STATIC block skipped: its parameter RIKS")) << listing;
    // The harmless ones are rows of the keyword table: read, and noted with the row's reason.
    for (const std::string& noted : {
             deck + ", line 12: *ELSET parameter INTERNAL is read and changes nothing the host "
                    "could hold: it marks how a pre-processor made the set",
             deck + ", line 21: *PLASTIC parameter HARDENING=ISOTROPIC is read and changes "
                    "nothing the host could hold",
             deck + ", line 23: *STEP parameter EXTRAPOLATION=NO is read and changes nothing the "
                    "host could hold: it steers the solver's incrementation",
         }) {
        EXPECT_TRUE(Listed("  ...Note: " + noted)) << noted << "\n" << listing;
    }
    EXPECT_FALSE(Listed("HARDENING is not read")) << listing;
    // The three above, the skipped *ELASTIC block's data line, the step without its procedure
    // and its boundary line.
    EXPECT_TRUE(Listed("|   Passed over       |           6 ")) << listing;
    EXPECT_TRUE(Listed("|   Steps             |           1 ")) << listing;
    EXPECT_EQ(HostElements(), 1u);
}

// What the deck holds and the host has no form for is named with its first line and counted as
// passed over, never dropped unsaid: *MPC constraints, and heat loads in a structural model (a
// static step over C3D8).
TEST_F(DeckCorpusImport, KindsWithoutAHostFormAreNamedAsLeftOut) {
    struct Case {
        const char* file;
        std::string deck;
        const char* warning;  // after "  ...WARNING : <deck>"
        const char* passed;   // the summary's Passed over row: a fate per line named
    };
    const Case cases[] = {
        {"mpc.inp",
         "*NODE, NSET=ALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n"
         "** ties\n*MPC\nTIE, 2, 1\nTIE, 3, 1\n",
         ", line 6: *MPC is not imported: its 2 constraints are left out", "3"},
        {"heat.inp",
         "*NODE, NSET=ALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
         "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
         "*ELEMENT, TYPE=C3D8, ELSET=B\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
         "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n*SOLID SECTION, ELSET=B, MATERIAL=M\n"
         "*STEP\n*STATIC\n*CLOAD\n7, 3, 1.\n*CFLUX\n8, 11, 5.\n*FILM\n1, F1, 20., 5.\n"
         "*END STEP\n",
         ", line 21: heat loads (*CFLUX, *DFLUX, *FILM, *CFILM, *RADIATE) are not imported into a "
         "structural model: 2 blocks are left out",
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string deck = Write(c.file, c.deck);
        Import(deck);
        EXPECT_TRUE(Listed("  ...WARNING : " + deck + c.warning)) << listing;
        EXPECT_TRUE(Listed(std::string("|   Passed over       |           ") + c.passed + " "))
            << listing;
    }
}

// Element types the import does not read are named with the file and line of their first
// block, once each, and counted as passed over; the summary's Elements row counts what the
// host gets.
TEST_F(DeckCorpusImport, UnreadElementTypesAreNamedAndNotCounted) {
    const std::string deck = Write("types.inp",
                                   "*NODE, NSET=ALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
                                   "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n"
                                   "8, 0., 1., 1.\n*ELEMENT, TYPE=C3D8, ELSET=B\n"
                                   "1, 1, 2, 3, 4, 5, 6, 7, 8\n"
                                   "** trusses\n*ELEMENT, TYPE=T3D2, ELSET=T\n2, 1, 2\n3, 2, 3\n"
                                   "*ELEMENT, TYPE=C3D27, ELSET=Q\n4, 1, 2, 3, 4, 5, 6, 7, 8\n"
                                   "*ELEMENT, TYPE=T3D2, ELSET=T2\n5, 3, 4\n"
                                   "*SOLID SECTION, ELSET=B, MATERIAL=M\n1.\n"
                                   "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n");
    Import(deck);
    EXPECT_TRUE(Listed("  ...WARNING : " + deck +
                       ", line 13: element type T3D2 is not one the import reads: its 3 "
                       "elements are left out"))
        << listing;
    EXPECT_TRUE(Listed("  ...WARNING : " + deck +
                       ", line 16: element type C3D27 is not one the import reads: its 1 "
                       "elements are left out"))
        << listing;
    EXPECT_FALSE(Listed("line 18: element type")) << listing;
    EXPECT_TRUE(Listed("|   Elements          |           1 ")) << listing;
    // The two types, and the C3D27 element's line, short of its type's nodes.
    EXPECT_TRUE(Listed("|   Passed over       |           3 ")) << listing;
    EXPECT_EQ(HostElements(), 1u);
}

// Every kind of name a deck uses and defines elsewhere (a set, a surface, a material, an
// orientation, an amplitude, an interaction), used without its definition: the import names
// the line that uses it, or a line of its block before it. The solver stops on each of these
// decks or drops what the line asks.
TEST_F(DeckCorpusImport, EveryNameTheDeckUsesButNeverDefinesIsNamedAtItsLine) {
    const std::string base =
        "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
        "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
        "*NSET, NSET=FIX\n1, 2, 3, 4\n*NSET, NSET=TOP\n5, 6, 7, 8\n"
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
        "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n@MODEL"
        "*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n*CLOAD\nTOP, 3, 1.\n@STEP*END STEP\n";
    struct Case {
        const char* name;
        const char* model;  // in place of @MODEL
        const char* step;   // in place of @STEP
    };
    const Case cases[] = {
        {"section elset", "*SOLID SECTION, ELSET=NOSET, MATERIAL=STEEL\n", ""},
        {"section material", "*ELSET, ELSET=E2\n1\n*SOLID SECTION, ELSET=E2, MATERIAL=NOMAT\n", ""},
        {"section orientation",
         "*ELSET, ELSET=E2\n1\n*SOLID SECTION, ELSET=E2, MATERIAL=STEEL, ORIENTATION=NOOR\n", ""},
        {"element set member", "*ELSET, ELSET=E2\nNOSET\n", ""},
        {"node set member", "*NSET, NSET=N2\nNOSET\n", ""},
        {"initial temperature", "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNOSET, 20.\n", ""},
        {"equation", "*EQUATION\n2\nNOSET, 1, 1., 1, 1, -1.\n", ""},
        {"surface", "*SURFACE, NAME=S1\nNOSET, S1\n", ""},
        {"node surface", "*SURFACE, NAME=S1, TYPE=NODE\nNOSET\n", ""},
        {"tie", "*SURFACE, NAME=S1\nEALL, S1\n*TIE, NAME=T1\nNOSURF, S1\n", ""},
        {"coupling",
         "*NODE\n9, 0., 0., 2.\n*COUPLING, REF NODE=9, SURFACE=NOSURF, CONSTRAINT NAME=C1\n"
         "*KINEMATIC\n1, 3\n",
         ""},
        {"transform", "*TRANSFORM, NSET=NOSET\n1., 0., 0., 0., 1., 0.\n", ""},
        {"nodal thickness", "*NODAL THICKNESS\nNOSET, 1.\n", ""},
        {"contact pair surface",
         "*SURFACE, NAME=S1\nEALL, S1\n*SURFACE INTERACTION, NAME=SI\n"
         "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n*CONTACT PAIR, INTERACTION=SI, "
         "TYPE=SURFACE TO SURFACE\nS1, NOSURF\n",
         ""},
        {"contact pair interaction",
         "*SURFACE, NAME=S1\nEALL, S1\n*SURFACE, NAME=S2\nEALL, S2\n*CONTACT PAIR, "
         "INTERACTION=NOSI, TYPE=SURFACE TO SURFACE\nS1, S2\n",
         ""},
        {"boundary", "", "*BOUNDARY\nNOSET, 1, 3\n"},
        {"cload", "", "*CLOAD\nNOSET, 3, 1.\n"},
        {"load amplitude", "", "*CLOAD, AMPLITUDE=NOAMP\nTOP, 3, 1.\n"},
        {"dload", "", "*DLOAD\nNOSET, P1, 1.\n"},
        {"dsload", "", "*DSLOAD\nNOSURF, P, 1.\n"},
        {"temperature", "", "*TEMPERATURE\nNOSET, 20.\n"},
        {"model change", "", "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\nNOSET\n"},
        {"node print", "", "*NODE PRINT, NSET=NOSET\nU\n"},
        {"el print", "", "*EL PRINT, ELSET=NOSET\nS\n"},
        {"node file", "", "*NODE FILE, NSET=NOSET\nU\n"},
    };
    for (const Case& c : cases) {
        std::string text = base;
        text.replace(text.find("@MODEL"), 6, c.model);
        text.replace(text.find("@STEP"), 5, c.step);
        // The line that uses the undefined name: the first that holds a NO... word.
        int line = 1;
        std::size_t at = 0;
        for (const char* undefined : {"NOSET", "NOSURF", "NOMAT", "NOOR", "NOSI", "NOAMP"}) {
            const std::size_t found = text.find(undefined);
            if (found != std::string::npos && (at == 0 || found < at)) {
                at = found;
            }
        }
        ASSERT_NE(at, 0u) << c.name;
        // Or the keyword line of its block (a block the name leaves without a target).
        int keywordLine = 1;
        for (std::size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                keywordLine = text[i + 1] == '*' && text[i + 2] != '*' ? line : keywordLine;
            }
        }
        Import(Write("undefined.inp", text));
        bool named = false;
        for (int l = keywordLine; l <= line; ++l) {
            named = named || Listed("undefined.inp, line " + std::to_string(l) + ": ");
        }
        EXPECT_TRUE(named) << c.name << " (line " << line << ")\n" << listing;
    }
}

// Gasket behaviours, viscoelastic test data and general beam sections whose parts the host does
// not hold are named at their lines: a *GASKET ELASTICITY temperature or second row, a
// *GASKET THICKNESS BEHAVIOR without TYPE (the solver's damage model, which comes back
// elastic-plastic), a second *GASKET SECTION line, a *SHEAR TEST DATA beside the *COMBINED TEST
// DATA the host takes, a *SHEAR CENTER, a general section in a deck without a material for its
// stiffness, a section of a kind the solver refuses on its elements. What the host holds whole
// is not named: COMPONENT and DIRECTION pick what the lines hold.
TEST_F(DeckCorpusImport, BlocksTheHostHoldsInPartAreNamedAtTheirLine) {
    const std::string nodes =
        "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 0., 0., 0.1\n6, 1., 0., 0.1\n7, 1., 1., 0.1\n8, 0., 1., 0.1\n";
    const std::string gasket = nodes +
                               "*ELEMENT, TYPE=GK3D8, ELSET=SEALS\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
                               "*GASKET BEHAVIOR, NAME=SEAL\n";
    const std::string thickness =
        "*GASKET THICKNESS BEHAVIOR, TYPE=ELASTIC PLASTIC\n10., 0.01\n20., 0.02\n";
    const std::string section = "*GASKET SECTION, ELSET=SEALS, BEHAVIOR=SEAL\n0.1, 0.01, 0.05\n";
    const std::string brick = nodes + "*ELEMENT, TYPE=C3D8, ELSET=B\n1, 1, 2, 3, 4, 5, 6, 7, 8\n";
    const std::string beam = nodes + "*ELEMENT, TYPE=B31, ELSET=BEAM\n1, 1, 2\n";
    const std::string general =
        "*BEAM GENERAL SECTION, ELSET=BEAM, SECTION=GENERAL\n"
        "100., 833., 12., 850., 1400.\n0., 0., -1.\n";
    struct Case {
        const char* label;
        std::string deck;
        const char* at;     // the text the named line begins with ("" when nothing is named)
        const char* named;  // what the listing says there
    };
    const Case cases[] = {
        {"held whole",
         gasket + "*GASKET ELASTICITY, COMPONENT=MEMBRANE\n2000., 0.3\n" + thickness +
             "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING, TYPE=ELASTIC PLASTIC\n1., 0.01\n" +
             section,
         "", ""},
        {"elasticity temperature",
         gasket + "*GASKET ELASTICITY, COMPONENT=MEMBRANE\n2000., 0.3, 20.\n" + thickness + section,
         "*GASKET ELASTICITY",
         "*GASKET ELASTICITY, COMPONENT=MEMBRANE of material SEAL: its field 3 (20, the "
         "temperature) is not held"},
        {"elasticity rows",
         gasket + "*GASKET ELASTICITY, COMPONENT=TRANSVERSE SHEAR\n500.\n600.\n" + thickness +
             section,
         "*GASKET ELASTICITY", "*GASKET ELASTICITY of material SEAL: the host holds one row of it"},
        // Without TYPE the block is elastic-plastic, as Abaqus reads it and the host holds it.
        {"thickness without type",
         gasket + "*GASKET THICKNESS BEHAVIOR\n10., 0.01\n20., 0.02\n" + section, "", ""},
        {"thickness of damage",
         gasket + "*GASKET THICKNESS BEHAVIOR, TYPE=DAMAGE\n10., 0.01\n20., 0.02\n" + section,
         "*GASKET THICKNESS BEHAVIOR",
         "*GASKET THICKNESS BEHAVIOR, TYPE=DAMAGE: the host's gasket behaviour holds no TYPE, and "
         "the block comes back TYPE=ELASTIC-PLASTIC"},
        {"second section line", gasket + thickness + section + "0.2, 0.02, 0.05\n", "0.2, 0.02",
         "*GASKET SECTION takes one data line: the line after it is left out"},
        {"shear beside combined",
         brick + "*MATERIAL, NAME=M\n*ELASTIC\n10., 0.45\n*VISCOELASTIC, TIME=RELAXATION TEST "
                 "DATA\n*SHEAR TEST DATA, SHRINF=0.5\n0.9, 0.1\n*COMBINED TEST DATA, SHRINF=0.5\n"
                 "0.9, 0.95, 0.1\n*SOLID SECTION, ELSET=B, MATERIAL=M\n",
         "*SHEAR TEST DATA",
         "*SHEAR TEST DATA of material M left out: the host holds one block of a material's "
         "viscoelastic test data, and takes its *COMBINED TEST DATA (line 18)"},
        {"shear center",
         beam + "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n" + general +
             "*CENTROID\n0.1, 0.2\n*SHEAR CENTER\n0.05, 0.1\n",
         "0.05, 0.1",
         "*SHEAR CENTER is not held: the host's beam section holds its centroid (*CENTROID) "
         "alone"},
        {"shell section on bricks",
         brick +
             "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n*SHELL SECTION, ELSET=B, MATERIAL=M\n0.1\n",
         "*SHELL SECTION",
         "*SHELL SECTION on element set B gives C3D8 elements a section the solver takes for "
         "another kind of element, and refuses there"},
        {"general section without a material", beam + general, "*BEAM GENERAL SECTION",
         "*BEAM GENERAL SECTION on element set BEAM left out: the host's beam property takes a "
         "general section's stiffness from the deck's first material, and the deck sends none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string text = c.deck + "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n";
        const std::string deck = Write("held.inp", text);
        Import(deck);
        for (const char* never :
             {"parameter COMPONENT", "parameter DIRECTION", "parameter TYPE", "SHRINF"}) {
            EXPECT_FALSE(Listed(never)) << never << "\n" << listing;
        }
        if (*c.at == '\0') {
            EXPECT_FALSE(Listed("  ...WARNING : ")) << listing;
            continue;
        }
        const std::size_t at = text.find(std::string("\n") + c.at);
        ASSERT_NE(at, std::string::npos) << c.at;
        const int line = 2 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        EXPECT_TRUE(Listed(deck + ", line " + std::to_string(line) + ": " + c.named))
            << line << "\n"
            << listing;
    }
}

// A point's rotary inertia is a ROTARYI element at the node of a MASS element and its *ROTARY
// INERTIA: the host holds it as the inertia property the mass element's collector refers to,
// each of the six components of the line (a blank one the solver's 0). A ROTARYI element at a
// node without a mass element has nothing to hang on: named at its line, left out.
TEST_F(DeckCorpusImport, RotaryInertiaIsHeldByTheMassAtItsNode) {
    const std::string mass =
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*ELEMENT, TYPE=MASS, ELSET=P\n1, 1\n"
        "*MASS, ELSET=P\n2.5\n";
    const std::string step = "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n";
    const struct {
        const char* name;
        std::string deck;
        std::vector<const char*> held;  // in the host's description
        const char* named;              // on the ROTARYI line, "" none
    } cases[] = {
        {"six components",
         mass + "*ELEMENT, TYPE=ROTARYI, ELSET=PI\n2, 1\n*ROTARY INERTIA, ELSET=PI\n"
                "1.5, 2.5, 3.5, 0.25, -0.5, 0.75\n",
         {"mass moment of inertia, Ixx: real=1.5", "mass moment of inertia, Izz: real=3.5",
          "mass product of inertia, Izx: real=-0.5", "mass product of inertia, Izy: real=0.75",
          "Inertia Property: ref=[physical#2 'PI']"},
         ""},
        {"the moments alone",
         mass + "*ELEMENT, TYPE=ROTARYI, ELSET=PI\n2, 1\n*ROTARY INERTIA, ELSET=PI\n1., 2., 3.\n",
         {"mass moment of inertia, Ixx: real=1\n", "mass moment of inertia, Izz: real=3\n"},
         ""},
        {"no mass at its node",
         mass + "*ELEMENT, TYPE=ROTARYI, ELSET=PI\n2, 2\n*ROTARY INERTIA, ELSET=PI\n1., 2., 3.\n",
         {},
         "ROTARYI element 2 is left out: the host holds a rotary inertia on the collector of a "
         "mass element, and no MASS element at its node takes it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string deck = Write("rotary.inp", c.deck + step);
        EXPECT_EQ(Import(deck), kDone);
        const std::string content = Memhost::DescribeContent(*db);
        for (const char* held : c.held) {
            EXPECT_NE(content.find(held), std::string::npos) << held << "\n" << content;
        }
        EXPECT_FALSE(Listed("not one the import reads")) << listing;
        EXPECT_FALSE(Listed("without a fate")) << listing;
        EXPECT_FALSE(Listed("is not read by the import")) << listing;
        if (*c.named == '\0') {
            EXPECT_FALSE(Listed("WARNING")) << listing;
        } else {
            EXPECT_EQ(LinesAt(deck, 9, c.named).size(), 1u) << listing;
        }
    }
}
