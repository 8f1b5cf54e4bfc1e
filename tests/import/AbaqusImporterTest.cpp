#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ImportDeckFixture.h"
#include "TestPaths.h"
#include "import/AbaqusImporter.h"
#include "import/ProcessImportListing.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "reader/listing/ImportListing.h"
#include "reader/parser/DeckParser.h"

using PelmorOrvia::AbaqusImporter;
using PelmorOrvia::UploadOperation;
using Calls = std::vector<std::string>;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

constexpr int kImportNewMode = 2;

const Calls kUpToSets = {"UploadNodes",        "UploadBeamSections",           "UploadMaterials",
                         "UploadOrientations", "UploadPhysicalPropertyTables", "UploadElements",
                         "UploadGroups"};

Calls Joined(Calls head, const Calls& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

}  // namespace

class AbaqusImporterTest : public ImportDeckFixture {
  protected:
    // Parses the brick deck and uploads it through the recorder; the listing's text.
    int UploadBrick(std::unique_ptr<AbaqusImporter>& importer,
                    const std::string& deck = BrickDeckText()) {
        path = Write("brick.inp", deck);
        importer = ParseDeck(path);
        Record(*importer);
        return importer->Upload(false, false, selectiveAsField);
    }
    // The listing of the brick deck, once closed (the file holds everything written).
    std::string Listing() const {
        PelmorOrvia::ProcessImportListing().Close();
        return Read(dir + "/brick.lis");
    }

    std::string path;
    bool selectiveAsField = false;
};

TEST_F(AbaqusImporterTest, ASmallDeckGivesTheListingBesideIt) {
    db->Services().environment["KESTI_FULL_VERSION"] = "2606.1";
    const std::string deck = Write("model.final.inp", BrickDeckText());
    PelmorOrvia::FeModel::ReleaseProcessWideObjects();
    Memhost::MemMaster master{db};
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    auto model =
        std::make_unique<PelmorOrvia::FeModel>(&master, &beams, kImportNewMode, "", "", "", "", "",
                                               "", nullptr, -1, false, 0, false, true);
    auto importer = ParseDeck(deck, model.get());
    EXPECT_EQ(importer->Upload(false, false, false), 0);
    importer->Listing().Close();
    EXPECT_EQ(importer->nodeCount, 8);
    importer.reset();
    model.reset();
    PelmorOrvia::FeModel::ReleaseProcessWideObjects();
    EXPECT_FALSE(Exists(dir + "/model.final.inp_inc"));
    const std::string listing = Replaced(Read(dir + "/model.final.lis"), dir, "<dir>");
    EXPECT_EQ(listing, Read(std::string(orvia_test::kTestDataDir) + "/import/model.final.lis"));
}

TEST_F(AbaqusImporterTest, EveryStepRunsInOrderOnADeckWithNodesAndElements) {
    std::unique_ptr<AbaqusImporter> importer;
    EXPECT_EQ(UploadBrick(importer), 0);
    EXPECT_EQ(calls, Joined(kUpToSets,
                            {"UploadSurfaces", "UploadContactPairs", "UploadEquations",
                             "UploadTies", "UploadCouplings", "UploadModelChanges",
                             "UploadConcentratedLoads", "UploadDistributedLoads",
                             "UploadTemperatures", "UploadBoundaries", "UploadBoltPreLoads",
                             "UploadContactInterferences", "UploadChangeFriction", "UploadSteps"}));
    EXPECT_TRUE(stepsToldLoads);
    EXPECT_TRUE(Has(Listing(), "\n***10:20:30***\nABAQUS FE Model converted \n"));
}

TEST_F(AbaqusImporterTest, TheFirstFailingStepEndsTheUpload) {
    const struct {
        int step;
        UploadOperation failing;
        const char* error;
        const char* next;  // the announcing line of the next step, null after the last
    } cases[] = {
        {1, UploadOperation::kNodes, "   Error occured in importing nodes to ORVIA\n",
         "   importing sections to ORVIA "},
        {2, UploadOperation::kBeamSections, "   Error occured in importing sections to ORVIA \n",
         "   importing materials to ORVIA "},
        {3, UploadOperation::kMaterials, "   Error occured in importing materials to ORVIA \n",
         "   importing physical property tables to ORVIA "},
        {4, UploadOperation::kPhysicalPropertyTables,
         "   Error occured in importing physical property tables to ORVIA \n",
         "   importing elements to ORVIA "},
        {5, UploadOperation::kElements, "   Error occured in importing elements to ORVIA \n",
         "   importing sets to ORVIA "},
        {6, UploadOperation::kGroups, "   Error occured in importing sets to ORVIA \n",
         "   importing simulation objects to ORVIA "},
        {7, UploadOperation::kTies, "   Error occured in importing simulation objects to ORVIA \n",
         "   importing load and boundary constraint to ORVIA "},
        {8, UploadOperation::kBoundaries,
         "   Error occured in importing load and boundary constraint to ORVIA \n",
         "   importing Change Friction to ORVIA "},
        {9, UploadOperation::kChangeFriction,
         "   Error occured in importing Change Friction to ORVIA \n",
         "   importing solution step to ORVIA "},
        {10, UploadOperation::kSteps, "   Error occured in importing Solution Step to ORVIA \n",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        calls.clear();
        answers = {{c.failing, 100 + c.step}};
        std::unique_ptr<AbaqusImporter> importer;
        EXPECT_EQ(UploadBrick(importer), 100 + c.step);
        EXPECT_EQ(calls.back(), PelmorOrvia::UploadOperationName(c.failing));
        const std::string listing = Listing();
        EXPECT_TRUE(Has(listing, c.error));
        if (c.next != nullptr) {
            EXPECT_FALSE(Has(listing, c.next));
        }
        EXPECT_FALSE(Has(listing, "ABAQUS FE Model converted"));
        // Closed: what is written now is dropped.
        importer->Listing().WriteText("after the close");
        EXPECT_EQ(Listing(), listing);
        EXPECT_EQ(importer->nodes.NodeBlockCount(), 0);  // the parsed data released
    }
}

TEST_F(AbaqusImporterTest, WithoutNodesNeitherSimulationObjectsNorLoads) {
    withNodes = false;
    std::unique_ptr<AbaqusImporter> importer;
    EXPECT_EQ(UploadBrick(importer), 0);
    EXPECT_EQ(calls, Joined(kUpToSets, {"UploadChangeFriction", "UploadSteps"}));
    const std::string listing = Listing();
    EXPECT_TRUE(Has(listing,
                    "   importing simulation objects to ORVIA \n\n   ***10:20:30***\n"
                    "   Can not import simulation objects to ORVIA due to invalid model. \n"
                    "   Please check the model to see if the node/element data is missing. \n"));
    EXPECT_TRUE(Has(listing,
                    "\n   ***10:20:30***\n"
                    "   Can not import loads and constraints to ORVIA due to invalid model. \n"
                    "   Please check the model to see if the node/element data is missing. \n"));
}

TEST_F(AbaqusImporterTest, WithoutElementsTheLoadsLeaveOutDistributedLoads) {
    withElements = false;
    std::unique_ptr<AbaqusImporter> importer;
    EXPECT_EQ(UploadBrick(importer), 0);
    EXPECT_EQ(calls, Joined(kUpToSets,
                            {"UploadConcentratedLoads", "UploadTemperatures", "UploadBoundaries",
                             "UploadBoltPreLoads", "UploadContactInterferences",
                             "UploadChangeFriction", "UploadSteps"}));
    EXPECT_TRUE(Has(Listing(),
                    "\n   ***10:20:30***\n"
                    "   Can not import distributed load due to missing elements. \n"));
}

TEST_F(AbaqusImporterTest, LoadImportSwitchedOffByTheCustomerDefault) {
    db->Services().customerDefaults["CAE_DefaultLBCImport"] = false;
    std::unique_ptr<AbaqusImporter> importer;
    EXPECT_EQ(UploadBrick(importer), 0);
    EXPECT_EQ(calls, Joined(kUpToSets, {"UploadSurfaces", "UploadContactPairs", "UploadEquations",
                                        "UploadTies", "UploadCouplings", "UploadModelChanges",
                                        "UploadChangeFriction", "UploadSteps"}));
    EXPECT_FALSE(stepsToldLoads);
    EXPECT_TRUE(Has(Listing(),
                    "   importing load and boundary constraint to ORVIA \n"
                    "      Skipping import of load and boundary constraint to ORVIA. \n"
                    "      O load and boundary constraint imported. \n"));
}

TEST_F(AbaqusImporterTest, TheAnalysisTypeChoosesTheLoadChain) {
    const struct {
        const char* what;
        const char* analysisType;
        bool selectiveAsField;
        Calls loads;
    } cases[] = {
        {"thermal",
         "Thermal",
         false,
         {"UploadConcentratedFluxes", "UploadDistributedFluxes", "UploadSurfaceFilms",
          "UploadConcentratedFilms", "UploadBoundaries", "UploadRadiation"}},
        {"axisymmetric thermal",
         "Axisymmetric Thermal",
         true,
         {"UploadConcentratedFluxes", "UploadDistributedFluxes", "UploadSurfaceFilms",
          "UploadConcentratedFilms", "UploadBoundaries", "UploadRadiation"}},
        {"structural, selective loads as fields",
         "Structural",
         true,
         {"UploadConcentratedLoads", "UploadDistributedLoadsAsFields", "UploadTemperatureTables",
          "UploadBoundaries", "UploadBoltPreLoads", "UploadContactInterferences"}},
        {"axisymmetric structural: no fields, no bolts",
         "Axisymmetric Structural",
         true,
         {"UploadConcentratedLoads", "UploadDistributedLoads", "UploadTemperatureTables",
          "UploadBoundaries", "UploadContactInterferences"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        path = Write("brick.inp", BrickDeckText());
        auto importer = ParseDeck(path);
        importer->elements.SetAnalysisTypeName(c.analysisType);
        Record(*importer);
        EXPECT_EQ(importer->Upload(false, false, c.selectiveAsField), 0);
        const Calls steps(calls.begin() + 13, calls.end() - 2);
        EXPECT_EQ(steps, c.loads);
    }
}

TEST_F(AbaqusImporterTest, ConcentratedLoadsAsTablesUnlessTheEnvironmentSaysOtherwise) {
    const struct {
        const char* fieldDefault;  // null: the host has none
        const char* withoutTable;  // null: not set
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, "UploadConcentratedLoads"},
        {"true", nullptr, "UploadConcentratedLoadTables"},
        {"true", "yes", "UploadConcentratedLoadTables"},
        {"true", "YES", "UploadConcentratedLoads"},
        {"true", "1", "UploadConcentratedLoads"},
        {"true", "11", "UploadConcentratedLoadTables"},
        {"false", nullptr, "UploadConcentratedLoads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fieldDefault ? c.fieldDefault : "-") + " " +
                     (c.withoutTable ? c.withoutTable : "-"));
        calls.clear();
        db->Services().customerDefaults.clear();
        db->Services().environment.clear();
        if (c.fieldDefault != nullptr) {
            db->Services().customerDefaults["CAE_DefaultLBCFieldImport"] =
                std::string(c.fieldDefault) == "true";
        }
        if (c.withoutTable != nullptr) {
            db->Services().environment["KESTI_CAE_IMPORT_LOAD_WO_TABLE"] = c.withoutTable;
        }
        std::unique_ptr<AbaqusImporter> importer;
        EXPECT_EQ(UploadBrick(importer), 0);
        EXPECT_EQ(calls[13], c.expected);
    }
}

TEST_F(AbaqusImporterTest, AnInputFileThatCannotBeOpenedStopsTheImport) {
    auto importer = ParseDeck(dir + "/missing.inp");
    Record(*importer);
    EXPECT_EQ(importer->Upload(false, false, false), AbaqusImporter::kInputUnreadable);
    EXPECT_EQ(calls, Calls());
    // No listing beside a deck that is not there; the host's status line says why.
    EXPECT_FALSE(Exists(dir + "/missing.lis"));
    const std::vector<std::string>& status = db->Services().status;
    EXPECT_NE(std::find(status.begin(), status.end(),
                        "**FATAL** CANNOT OPEN INPUT FILE " + dir + "/missing.inp"),
              status.end());
}

// A parse stopped by a syntax error holds part of the deck only: it is neither converted (a
// conversion would call what the unread lines define missing) nor uploaded.
TEST_F(AbaqusImporterTest, AParseStoppedByASyntaxErrorIsNeitherConvertedNorUploaded) {
    std::unique_ptr<AbaqusImporter> importer;
    const int result = UploadBrick(importer, BrickDeckText() + "*ELEMENT, TYPE=C3D8, ELSET\n");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(calls, Calls());
    const std::string listing = Listing();
    EXPECT_TRUE(Has(listing, "ABAQUS Input File parsing failed...\n1\n"));
    EXPECT_FALSE(Has(listing, "Converting ABAQUS FE Model..."));
    EXPECT_TRUE(Has(out, path + ", line 14: syntax error"));
    EXPECT_TRUE(Has(listing, "  ...ERROR : " + path + ", line 14: syntax error"));
}

TEST_F(AbaqusImporterTest, AnExceptionClosesTheListingAndReleasesTheParsedData) {
    path = Write("brick.inp", BrickDeckText());
    auto importer = ParseDeck(path);
    importer->SetOperationRunner([](UploadOperation operation) -> int {
        if (operation == UploadOperation::kGroups) {
            throw std::runtime_error("groups");
        }
        return 0;
    });
    EXPECT_THROW(importer->Upload(false, false, false), std::runtime_error);
    const std::string listing = Listing();
    EXPECT_TRUE(Has(listing, "   importing sets to ORVIA \n"));
    importer->Listing().WriteText("dropped");
    EXPECT_EQ(Listing(), listing);
    EXPECT_EQ(importer->nodes.NodeBlockCount(), 0);
}

// Memory that runs out in an upload step is never the entry guard's bare answer: the listing
// and the status line name the step and the deck, and Upload answers kOutOfMemory, so the
// import ends as aborted. The steps before it stay done.
TEST_F(AbaqusImporterTest, OutOfMemoryInAnUploadStepNamesTheStepAndTheDeck) {
    path = Write("brick.inp", BrickDeckText());
    auto importer = ParseDeck(path);
    importer->SetOperationRunner([](UploadOperation operation) -> int {
        if (operation == UploadOperation::kGroups) {
            throw std::bad_alloc();
        }
        return 0;
    });
    EXPECT_EQ(importer->Upload(false, false, false), AbaqusImporter::kOutOfMemory);
    const std::string line =
        "  ...ERROR : out of memory while importing sets to ORVIA (" + path + "); the import stops";
    EXPECT_TRUE(Has(Listing(), line + " [refused]\n   Error occured in importing sets to ORVIA \n"))
        << Listing();
    const std::vector<std::string>& status = db->Services().status;
    EXPECT_NE(std::find(status.begin(), status.end(),
                        "ERROR : out of memory while importing sets to ORVIA (" + path +
                            "); the import stops [refused]"),
              status.end());
}

TEST_F(AbaqusImporterTest, TwoImportsEachStartFresh) {
    {
        std::unique_ptr<AbaqusImporter> importer;
        EXPECT_EQ(UploadBrick(importer), 0);
        importer->Listing().Close();
    }
    calls.clear();
    std::unique_ptr<AbaqusImporter> importer;
    EXPECT_EQ(UploadBrick(importer, "*NODE\n1, 0., 0., 0.\n"), 0);
    const std::string listing = Listing();
    EXPECT_FALSE(Has(listing, "one brick"));
    EXPECT_EQ(listing.find("ABAQUS to ORVIA Translator"),
              listing.rfind("ABAQUS to ORVIA Translator"));
    EXPECT_EQ(importer->Heading(), path);
}

TEST_F(AbaqusImporterTest, DebugTracesTokensToTheListingAndTheOutput) {
    for (const char* value : {"1", "0", "yes", "11"}) {
        SCOPED_TRACE(value);
        db->Services().environment["ABAQUS_DEBUG"] = value;
        path = Write("brick.inp", BrickDeckText());
        auto importer = ParseDeck(path);
        const bool traced = std::string(value) == "1";
        EXPECT_EQ(Has(Listing(), "TEXT: 1, 0., 0., 0."), traced);
        EXPECT_EQ(Has(out, "TEXT: 1, 0., 0., 0."), traced);
    }
}

// The import writes nothing beside the deck but its listing: the include expansion stays in
// memory, and a file under a name an expanded copy once took stays as it is.
TEST_F(AbaqusImporterTest, NothingButTheListingIsWrittenBesideTheDeck) {
    Write("part.inp", "*NODE\n1, 0., 0., 0.\n");
    Write("main.inp_inc", "someone else's file\n");
    path = Write("main.inp", "*HEADING\nmain\n*INCLUDE, INPUT=part.inp\n");
    auto importer = ParseDeck(path);
    EXPECT_EQ(importer->nodes.NodeBlockCount(), 1);
    EXPECT_EQ(Read(dir + "/main.inp_inc"), "someone else's file\n");
    const int files = std::system(("test $(ls -A '" + dir + "' | wc -l) -eq 4").c_str());
    EXPECT_EQ(files, 0);  // part, main, main.inp_inc, main.lis
}

// No file the import read is ever written: the listing is opened after the expansion, and a
// listing path that leads to one of the files read (by name, by a hard link, by a symbolic
// link, at any depth) takes the listing's extension once more instead. Each file read keeps its
// bytes, and the deck imports whole.
TEST_F(AbaqusImporterTest, TheListingIsNeverAFileTheImportRead) {
    const std::string nodes = "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n";
    struct Case {
        const char* label;
        std::function<void()> make;  // writes d.inp and what it reads
        std::string listing;         // where the listing goes
    };
    const Case cases[] = {
        {"an include named like the listing",
         [&] {
             Write("d.lis", nodes);
             Write("d.inp", "*HEADING\nd\n*INCLUDE, INPUT=d.lis\n");
         },
         "d.lis.lis"},
        {"a hard link to an include",
         [&] {
             Write("part.inp", nodes);
             ASSERT_EQ(::link((dir + "/part.inp").c_str(), (dir + "/d.lis").c_str()), 0);
             Write("d.inp", "*HEADING\nd\n*INCLUDE, INPUT=part.inp\n");
         },
         "d.lis.lis"},
        {"a symbolic link to an include",
         [&] {
             Write("part.inp", nodes);
             ASSERT_EQ(::symlink("part.inp", (dir + "/d.lis").c_str()), 0);
             Write("d.inp", "*HEADING\nd\n*INCLUDE, INPUT=part.inp\n");
         },
         "d.lis.lis"},
        {"an include two levels down, and the next name too",
         [&] {
             Write("d.lis", nodes);
             Write("d.lis.lis", "*NSET, NSET=S\n1\n");
             Write("sub.inp", "*INCLUDE, INPUT=d.lis\n*INCLUDE, INPUT=d.lis.lis\n");
             Write("d.inp", "*HEADING\nd\n*INCLUDE, INPUT=sub.inp\n");
         },
         "d.lis.lis.lis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::system(("rm -rf '" + dir + "'/*").c_str());
        c.make();
        std::map<std::string, std::string> before;
        for (const char* name : {"d.inp", "d.lis", "d.lis.lis", "part.inp", "sub.inp"}) {
            if (Exists(dir + "/" + name)) {
                before[name] = Read(dir + "/" + name);
            }
        }
        auto importer = ParseDeck(dir + "/d.inp");
        PelmorOrvia::ProcessImportListing().Close();
        for (const auto& [name, text] : before) {
            EXPECT_EQ(Read(dir + "/" + name), text) << name;
        }
        EXPECT_NE(importer->nodes.FindNode(2), nullptr);
        const std::string listing = Read(dir + "/" + c.listing);
        EXPECT_TRUE(Has(listing, "ABAQUS Input File parsing completed...")) << listing;
    }
}

// Hostile decks (tests/data/import/hostile): a deck with a line the reader refuses is read to its
// end, every such line named with its file and line, and then nothing is uploaded; a deck with
// carriage returns for line ends is read like any other.
TEST_F(AbaqusImporterTest, HostileDecksAreRefusedWithTheirPlace) {
    struct Case {
        const char* file;
        int result;
        std::vector<std::string> errors;  // each after "  ...ERROR : <deck>, "
    };
    const std::string tooLong = "a parameter value is longer than 256 characters";
    const Case cases[] = {
        {"cr_only.inp", PelmorOrvia::kDeckAccepted, {}},
        {"nan_coordinate.inp",
         PelmorOrvia::kDeckRefused,
         {"line 5: field 2, 'nan', is not a number", "line 6: field 2, '1e999', is not a number"}},
        {"non_positive_ids.inp",
         PelmorOrvia::kDeckRefused,
         {"line 4: the node id '0' is not a number from 1 to 2147483647",
          "line 8: the element id '-1' is not a number from 1 to 2147483647"}},
        {"two_billion_ids.inp",
         PelmorOrvia::kDeckRefused,
         {"line 7: the line would generate 1999999998 nodes; one line may generate at most "
          "10000000",
          "line 9: the line would generate 2000000000 set ids; one line may generate at most "
          "100000000"}},
        {"long_names.inp",
         PelmorOrvia::kDeckRefused,
         {"line 8: " + tooLong, "line 10: " + tooLong, "line 13: " + tooLong}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        calls.clear();
        path = Write(c.file,
                     Read(std::string(orvia_test::kTestDataDir) + "/import/hostile/" + c.file));
        auto importer = ParseDeck(path);
        Record(*importer);
        EXPECT_EQ(importer->Upload(false, false, false), c.result);
        PelmorOrvia::ProcessImportListing().Close();
        const std::string listing = Read(PelmorOrvia::ImportListingName(path));
        int errors = 0;
        for (std::size_t at = listing.find("...ERROR"); at != std::string::npos;
             at = listing.find("...ERROR", at + 1)) {
            ++errors;
        }
        EXPECT_EQ(errors, static_cast<int>(c.errors.size())) << listing;
        for (const std::string& error : c.errors) {
            EXPECT_TRUE(Has(listing, "  ...ERROR : " + path + ", " + error + " [refused]\n"))
                << listing;
        }
        if (c.result == PelmorOrvia::kDeckAccepted) {
            ASSERT_FALSE(calls.empty()) << listing;
            EXPECT_EQ(calls.front(), "UploadNodes");
            EXPECT_TRUE(Has(listing, "|   Nodes             |           8 ")) << listing;
            EXPECT_TRUE(Has(listing, "|   Elements          |           1 ")) << listing;
        } else {
            EXPECT_EQ(calls, Calls());
            EXPECT_TRUE(Has(listing, "ABAQUS Input File parsing failed...\n3\n")) << listing;
        }
    }
}

// What the deck's generating lines ask for is added up as the include expansion checks the text:
// a deck whose lines, an include file's among them, would generate past the deck's bound is
// refused at the line that crosses it, in its own file, and nothing is made or uploaded.
TEST_F(AbaqusImporterTest, GenerationPastTheDecksBoundIsRefusedBeforeAnythingIsMade) {
    Write("gen.inp", "*NGEN\n1, 10000001\n1, 10000001\n1, 10000001\n");
    path = Write("d.inp",
                 "*NODE\n1, 0., 0., 0.\n10000001, 1., 0., 0.\n** the generation\n"
                 "*INCLUDE, INPUT=gen.inp\n*ELEMENT, TYPE=T3D2\n1, 1, 10000001\n");
    auto importer = ParseDeck(path);
    Record(*importer);
    EXPECT_NE(importer->Upload(false, false, false), PelmorOrvia::kDeckAccepted);
    PelmorOrvia::ProcessImportListing().Close();
    const std::string listing = Read(PelmorOrvia::ImportListingName(path));
    // Each line asks for 9999999 nodes, within one line's bound; the third brings the deck's
    // total past 20000000.
    EXPECT_TRUE(Has(listing, "  ...ERROR : " + dir +
                                 "/gen.inp, line 4: the line would bring the nodes and elements "
                                 "the deck generates to 29999997; a deck may generate at most "
                                 "20000000 [refused]\n"))
        << listing;
    EXPECT_EQ(importer->nodes.FindNode(1), nullptr);
    EXPECT_EQ(calls, Calls());
}

// A deck that is no regular file, or holds a NUL character, is refused by the include expansion
// and then read by nothing: the import does not wait on a FIFO, nor parse the deck itself.
TEST_F(AbaqusImporterTest, ADeckTheExpansionRefusedIsNotRead) {
    const std::string fifo = dir + "/pipe.inp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Should anything wait on the FIFO, this writer lets it go on with an empty deck: the test
    // then fails instead of hanging.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        while (!done) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    auto importer = ParseDeck(fifo);
    done = true;
    writer.join();
    Record(*importer);
    EXPECT_EQ(importer->Upload(false, false, false), AbaqusImporter::kInputUnreadable);
    EXPECT_EQ(calls, Calls());
    PelmorOrvia::ProcessImportListing().Close();
    // No listing beside a deck that is no regular file (a FIFO, the zero device): the host's
    // status line says why.
    EXPECT_FALSE(Exists(dir + "/pipe.lis"));
    const std::vector<std::string>& status = db->Services().status;
    EXPECT_NE(std::find(status.begin(), status.end(), "**FATAL** CANNOT OPEN INPUT FILE " + fifo),
              status.end());
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/zero.inp").c_str()), 0);
    importer = ParseDeck(dir + "/zero.inp");
    Record(*importer);
    EXPECT_EQ(importer->Upload(false, false, false), AbaqusImporter::kInputUnreadable);
    EXPECT_FALSE(Exists(dir + "/zero.lis"));

    const std::string nul = Write("nul.inp", "*NODE\n1, 0., 0., 0.\n" + std::string(1000, '\0'));
    importer = ParseDeck(nul);
    Record(*importer);
    EXPECT_EQ(importer->Upload(false, false, false), AbaqusImporter::kInputUnreadable);
    EXPECT_EQ(calls, Calls());
    PelmorOrvia::ProcessImportListing().Close();
    const std::string listing = Read(dir + "/nul.lis");
    EXPECT_TRUE(Has(listing, nul + ", line 3: the line holds a NUL character [refused]\n"))
        << listing;
    EXPECT_FALSE(Has(listing, "Begin parsing")) << listing;
}
