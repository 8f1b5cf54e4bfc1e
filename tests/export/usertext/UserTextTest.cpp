#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "export/usertext/IncludeFile.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::wabDeck;

// The type names take part in the lookup: an object with the right id but the other type counts as
// not found.
constexpr const char* kUserText = "User Defined Text";
constexpr const char* kControls = "abaqus step control parameters";

// Simulation objects made in memory on a loaded model without mesh; each test writes through a
// writer of its own and reads the deck back.
class UserTextTest : public DeckHostTest {
  protected:
    UserTextTest() {
        HostWithSolution();
        LoadModel();
    }

    // The display name is the same for every object, so tests tell them apart by id.
    void AddObject(int id, const char* type, const Attributes& attributes) {
        model->GetSsmoManager().Add(id, "object", type, attributes);
    }

    // A "User Defined Text" object: typed lines, file mode and file of both places.
    Attributes UserText(std::vector<std::string> startLines, int startMode,
                        const std::string& startFile, std::vector<std::string> endLines,
                        int endMode, const std::string& endFile) {
        Attributes text;
        text.SetStringList("Start Keyin Text", std::move(startLines));
        // Mode 1 writes an *INCLUDE line that names the file and mode 2 copies the file's lines;
        // with the other values used here the file is left alone.
        text.SetInteger("Start Text File", startMode);
        text.SetString("Start File", startFile);
        text.SetStringList("End Keyin Text", std::move(endLines));
        text.SetInteger("End Text File", endMode);
        text.SetString("End File", endFile);
        return text;
    }

    std::string File(const std::string& name, const std::string& content) {
        const std::string path = DeckPath(name);
        // Binary mode keeps "\r\n" and a missing final break exactly as given, on any platform. An
        // existing file is replaced, so a loop can reuse one name.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // What the body writes into a fresh deck.
    std::string Written(const std::function<void(wabDeck&)>& body) {
        {
            // The deck object has to be gone before the file is read. Each call uses the same file
            // name, so a second call in one test starts from an empty deck.
            wabDeck deck(model.get(), DeckPath("part.inp").c_str(), 0, 0, kAllSections);
            body(deck);
        }
        return Deck("part.inp");
    }
};

TEST_F(UserTextTest, TypedLinesComeBeforeTheFileOfTheirPlace) {
    const std::string lines = File("lines.txt", "*BOUNDARY\r\n1, 1, 3\r\nlast");
    // The start file does not exist, and that is fine for mode 1, which just names it. The empty
    // string among the end lines must come out as an empty line, and "last" gains the line break
    // it lacks in the file.
    AddObject(5, kUserText,
              UserText({"** typed", "*PARAMETER", "x = 1"}, 1, "missing/extra.inp",
                       {"*NSET, NSET=N1", ""}, 2, lines));
    EXPECT_EQ(Written([&](wabDeck& deck) {
                  EXPECT_EQ(wabDeck::writeUserDefinedText(model.get(), deck, 5, 1), 0);
              }),
              "** typed\n*PARAMETER\nx = 1\n*INCLUDE, INPUT=missing/extra.inp\n");
    EXPECT_EQ(Written([&](wabDeck& deck) {
                  // Place 7 gives the end part, as place 2 does in the other tests.
                  EXPECT_EQ(wabDeck::writeUserDefinedText(model.get(), deck, 5, 7), 0);
              }),
              "*NSET, NSET=N1\n\n*BOUNDARY\n1, 1, 3\nlast\n");
}

TEST_F(UserTextTest, NothingIsWrittenWithoutIdLinesOrFile) {
    // Modes 0 and 4 must ignore the file name, and there are no typed lines.
    AddObject(3, kUserText, UserText({}, 0, "unused.inp", {}, 4, "unused.inp"));
    EXPECT_EQ(Written([&](wabDeck& deck) {
                  wabDeck::writeUserDefinedText(model.get(), deck, 3, 1);
                  wabDeck::writeUserDefinedText(model.get(), deck, 3, 2);
                  // Ids 0 and -2 mean that no text is chosen. No such objects exist, yet nothing
                  // is thrown, unlike for the positive id 9 in the next test.
                  wabDeck::writeUserDefinedText(model.get(), deck, 0, 1);
                  wabDeck::writeUserDefinedText(model.get(), deck, -2, 2);
              }),
              "");
}

TEST_F(UserTextTest, AMissingObjectOrAttributeIsAClearError) {
    // Object 4 exists but holds step controls, so asking for it as user text fails just like the
    // absent id 9.
    AddObject(4, kControls, Attributes());
    Attributes partial;
    // Object 6 has its typed lines but no file mode; the error has to name the attribute that is
    // missing.
    partial.SetStringList("Start Keyin Text", {"x"});
    AddObject(6, kUserText, partial);
    const struct {
        int id;
        const char* what;
    } cases[] = {
        {4, "Simulation object not found: User Defined Text"},
        {9, "Simulation object not found: User Defined Text"},
        {6, "Start Text File"},
    };
    for (const auto& c : cases) {
        try {
            Written(
                [&](wabDeck& deck) { wabDeck::writeUserDefinedText(model.get(), deck, c.id, 1); });
            // Reached when the writer returns normally, which would otherwise let the case pass
            // without a check.
            ADD_FAILURE() << "no exception for " << c.id;
        } catch (const PelmorOrvia::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

TEST_F(UserTextTest, IncludedFilesByMode) {
    const struct {
        const char* what;
        int mode;
        const char* content;
        const char* expected;
    } cases[] = {
        {"ends with a line break", 2, "*STEP\n*STATIC\n", "*STEP\n*STATIC\n"},
        {"last line without break", 2, "*STEP\n*STATIC", "*STEP\n*STATIC\n"},
        {"CRLF lines", 2, "a\r\nb\r\n", "a\nb\n"},
        {"one CR dropped per break", 2, "a\r\r\nb\r", "a\r\nb\r\n"},
        {"empty lines kept", 2, "\n\nx\n", "\n\nx\n"},
        {"empty file", 2, "", ""},
        {"other mode", 3, "a\n", ""},
        {"no mode", 0, "a\n", ""},
    };
    for (const auto& c : cases) {
        const std::string path = File("included.txt", c.content);
        EXPECT_EQ(Written([&](wabDeck& deck) {
                      EXPECT_EQ(PelmorOrvia::writeIncludeFile(deck, c.mode, path), 0);
                  }),
                  c.expected)
            << c.what;
    }
}

TEST_F(UserTextTest, AFileThatCannotBeReadCopiesNothingAndWarns) {
    const std::string path = DeckPath("absent.txt");
    // An unreadable file does not stop the export: nothing is copied and the log names the path.
    EXPECT_EQ(Written([&](wabDeck& deck) { PelmorOrvia::writeIncludeFile(deck, 2, path); }), "");
    EXPECT_TRUE(Logged("   Warning : Cannot read the user text file: " + path));
}

TEST_F(UserTextTest, AnIncludedPathStaysOnItsKeywordLine) {
    EXPECT_EQ(Written([&](wabDeck& deck) {
                  PelmorOrvia::writeIncludeFile(deck, 1, "C:\\decks\\a b.inp");
                  // Each line break character becomes a blank, one for "\n" and two for "\r\n", so
                  // *STEP cannot start a line of its own. Blanks and backslashes within a path are
                  // kept.
                  PelmorOrvia::writeIncludeFile(deck, 1, "part.inp\n*STEP\r\nmore");
              }),
              "*INCLUDE, INPUT=C:\\decks\\a b.inp\n"
              "*INCLUDE, INPUT=part.inp *STEP  more\n");
}

TEST_F(UserTextTest, WriteLinesWritesEachTextAsGiven) {
    EXPECT_EQ(Written([&](wabDeck& deck) {
                  // Blanks at either end of a text survive and an empty text gives an empty line;
                  // the writer adds nothing but the line breaks.
                  deck.writeLines({"*HEADING", "", "  x, y "});
              }),
              "*HEADING\n\n  x, y \n");
}

TEST_F(UserTextTest, StepControlsByTheirSelectors) {
    using Fill = std::function<void(Attributes&)>;
    // The "step control parameter" decides first: 0 resets, 1 is discontinuous, 2 goes on to
    // "control parameters" and 3 to "control type". A value outside the known ones leaves the bare
    // *CONTROLS keyword.
    const struct {
        const char* what;
        Fill fill;
        const char* expected;
    } cases[] = {
        {"reset", [](Attributes& a) { a.SetInteger("step control parameter", 0); },
         "*CONTROLS, RESET\n"},
        {"discontinuous", [](Attributes& a) { a.SetInteger("step control parameter", 1); },
         "*CONTROLS, ANALYSIS=DISCONTINUOUS\n"},
        {"time incrementation, cut fractions",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 2);
             a.SetInteger("control parameters", 0);
             // These values are stored as reals but written as integers, cut toward zero: 8.9
             // gives 8 and -10.7 gives -10, each right-aligned in ten columns.
             a.SetDouble("I0", 8.9);
             a.SetDouble("IR", -10.7);
         },
         "*CONTROLS, PARAMETERS=TIME INCREMENTATION\n         8 ,       -10,\n"},
        {"time incrementation, I0 unset",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 2);
             a.SetInteger("control parameters", 0);
             a.SetDouble("IR", 12.0);
         },
         "*CONTROLS, PARAMETERS=TIME INCREMENTATION\n   -777777 ,        12,\n"},
        {"line search",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 2);
             a.SetInteger("control parameters", 1);
             // The first value is written as an integer in ten columns, while the four after it
             // are reals in their short form.
             a.SetDouble("Nts", 4.0);
             a.SetDouble("Stsmax", 1.0);
             a.SetDouble("Stsmin", 0.01);
             a.SetDouble("Fsts", 0.25);
             a.SetDouble("ratio to stop", 0.25);
         },
         "*CONTROLS, PARAMETERS=LINE SEARCH\n"
         "         4 , 1. , 0.01 , 0.25 , 0.25\n"},
        {"constraints",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 2);
             a.SetInteger("control parameters", 2);
         },
         "*CONTROLS, PARAMETERS=CONSTRAINTS\n"},
        {"field",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 2);
             a.SetInteger("control parameters", 3);
             // Index 10 is the last field name. "initial flux" stays unset and leaves its place
             // empty between the commas, so that 2.0 is still read as the fourth value.
             a.SetInteger("parameter field", 10);
             a.SetDouble("ratio1 criterion", 0.005);
             a.SetDouble("ratio2 criterion", 0.01);
             a.SetDouble("user-defined average flux", 2.0);
         },
         "*CONTROLS, PARAMETERS=FIELD ,FIELD=VOLUMETRIC LAGRANGE MULTIPLIER\n"
         " 0.005 , 0.01 ,  , 2.\n"},
        {"field outside the names",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 2);
             a.SetInteger("control parameters", 3);
             // Index 11 is one past the names: the FIELD parameter is dropped, but the data line
             // keeps its four empty places.
             a.SetInteger("parameter field", 11);
         },
         "*CONTROLS, PARAMETERS=FIELD\n  ,  ,  , \n"},
        {"direct cyclic",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 3);
             a.SetInteger("control type", 0);
             a.SetDouble("IPI", 3.0);
             a.SetDouble("CRR", 0.005);
             a.SetDouble("CUR", 0.01);
             a.SetDouble("PCRR", 0.005);
             a.SetDouble("PCUR", 0.01);
         },
         "*CONTROLS ,TYPE=DIRECT CYCLIC\n"
         "         3 , 0.005 , 0.01 , 0.005 , 0.01\n"},
        {"VCCT, beta unset",
         [](Attributes& a) {
             // The one value of this data line is unset, so the line is written with a blank
             // instead of being left out.
             a.SetInteger("step control parameter", 3);
             a.SetInteger("control type", 1);
         },
         "*CONTROLS ,TYPE=VCCT LINEAR SCALING\n \n"},
        {"huge int value is clamped",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 2);
             a.SetInteger("control parameters", 0);
             // A real beyond the range of int has no defined conversion in C++, so the writer
             // limits it first. The lower limit takes eleven characters and so overruns the ten
             // columns.
             a.SetDouble("I0", 1e30);
             a.SetDouble("IR", -1e30);
         },
         "*CONTROLS, PARAMETERS=TIME INCREMENTATION\n2147483647 ,-2147483648,\n"},
        {"unknown selector",
         [](Attributes& a) {
             a.SetInteger("step control parameter", 2);
             a.SetInteger("control parameters", 9);
         },
         "*CONTROLS\n"},
        {"unknown step control", [](Attributes& a) { a.SetInteger("step control parameter", 7); },
         "*CONTROLS\n"},
    };
    // Each case adds an object of its own to the same model, so the ids must differ; the first one
    // used is 101.
    int id = 100;
    for (const auto& c : cases) {
        // The host answers a value that is not set as the unset real.
        Attributes attributes;
        for (const char* value :
             {"I0", "IR", "Nts", "Stsmax", "Stsmin", "Fsts", "ratio to stop", "ratio1 criterion",
              "ratio2 criterion", "initial flux", "user-defined average flux", "IPI", "CRR", "CUR",
              "PCRR", "PCUR", "beta factor"}) {
            // The defaults go in before c.fill, which then overwrites the ones its case needs. The
            // integer selectors get no default, so each case sets those on its own path.
            attributes.SetDouble(value, PelmorOrvia::kUnsetValue);
        }
        c.fill(attributes);
        AddObject(++id, kControls, attributes);
        EXPECT_EQ(Written([&](wabDeck& deck) {
                      EXPECT_EQ(wabDeck::writeControls(model.get(), deck, id), 0);
                  }),
                  c.expected)
            << c.what;
    }
}

// The driver writes the start part right after the model-data banner and the end part right
// before the history data, both from the one object the solution names.
class UserTextPlacesTest : public DeckHostTest {};

TEST_F(UserTextPlacesTest, StartAndEndPartsLandAroundTheModelData) {
    HostWithSolution();
    // The solution refers to its text object by id; the object added below with id 5 is the match.
    // The reference is set before the model is loaded, the object is added to the loaded model.
    builder.Table("main").Set("User Defined Text before Step", 5);
    LoadModel();
    Attributes text;
    text.SetStringList("Start Keyin Text", {"** START TEXT"});
    // Mode 0 needs no file, so "Start File" is left out of the attributes altogether.
    text.SetInteger("Start Text File", 0);
    text.SetStringList("End Keyin Text", {"** END TEXT"});
    text.SetInteger("End Text File", 1);
    text.SetString("End File", "tail.inp");
    model->GetSsmoManager().Add(5, "texts", kUserText, text);
    writers.nodes = [](wabDeck& deck) {
        deck.writeText("*NODE\n");
        return 0;
    };
    writers.elements = [](wabDeck&) { return 0; };
    writers.physicalProperties = [](wabDeck&) { return 0; };
    writers.historySteps = [](PelmorOrvia::wabSolHisData&, wabDeck& deck) {
        deck.writeText("*STEP\n");
        return 0;
    };
    EXPECT_EQ(WriteDeck("places.inp", 1), 0);
    const std::string deck = Deck("places.inp");
    // The searched text runs across both parts, so it is found only if *NODE follows the start
    // text directly.
    const std::size_t start = deck.find("** START TEXT\n*NODE\n");
    const std::size_t end = deck.find("** END TEXT\n*INCLUDE, INPUT=tail.inp\n");
    const std::size_t step = deck.find("*STEP\n");
    // A failed search gives the largest possible position, so both results are checked before they
    // are compared.
    ASSERT_NE(start, std::string::npos) << deck;
    ASSERT_NE(end, std::string::npos) << deck;
    EXPECT_LT(deck.find("*HEADING"), start);
    EXPECT_LT(start, end);
    EXPECT_LT(end, step);
}

}  // namespace
