/*
 * Runs the Abaqus deck import end to end against an in-memory host and checks what a user and a
 * caller would see of it. A fixture gives each test its own temporary folder, a small brick deck
 * and a host with no work FEM or SIM. Tests steer the host through its dialog items, session and
 * injected failures before they start the import, since the import reads them as it runs. They
 * then compare the answer, the status lines, the host's nodes, the files on disk and the count of
 * live proxies.
 */
#include <gtest/gtest.h>

#include "BrickDeck.h"
#include "FileSizeLimit.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "caeapi/IPropList.h"
#include "caeapi/IServices.h"
#include "import/ImportOptions.h"
#include "main/ImportDialog.h"
#include "main/ImportEntry.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/NodeBlock.h"
#include "pelmor_api/base/ImportOffsets.h"

namespace {

using Lines = std::vector<std::string>;

// A file that cannot be opened reads as an empty string, just like an empty one, so comparing with
// known text also shows that the file exists. Binary mode keeps the bytes as they are on disk.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ImportEntryTest : public ::testing::Test {
  protected:
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string
    // that ends in them. Setting both work tags to 0 makes a tag found after an import one that
    // the import set.
    ImportEntryTest() {
        std::string pattern = ::testing::TempDir() + "importentryXXXXXX";
        dir = mkdtemp(&pattern[0]);
        deck = dir + "/brick.inp";
        std::ofstream(deck) << BrickDeckText();
        db->Dialog().strings["solverInputFileFullPath"] = deck;
        db->GetSession().workFem = 0;
        db->GetSession().workSim = 0;
        // Taken last, once the host is set up, so that an equal count after an import means every
        // proxy the import obtained was released.
        baseline = db->Aids().LiveProxies();
    }
    ~ImportEntryTest() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    // Reads the dialog as Import does.
    void ReadDialog() {
        // The caller owns both objects. They are released when this method returns, while the
        // values read stay in the fixture's options and offsets.
        std::unique_ptr<Tarvik::Caeapi::IPropList> dialog(master.GetPropList());
        std::unique_ptr<Tarvik::Caeapi::IServices> services(master.CreateServices());
        ReadImportOptions(*dialog, services.get(), options, offsets);
    }
    int RunImport() {
        // The import's console output is captured only to keep it out of the test log; the text is
        // dropped.
        testing::internal::CaptureStdout();
        const int result = Import(&master);
        testing::internal::GetCapturedStdout();
        return result;
    }
    const Lines& Status() { return db->Services().status; }
    // The nodes the host holds.
    std::size_t HostNodes() const {
        // Sums over all entities, because nodes may lie in more than one; an entity without a node
        // block has a null pointer and is passed over.
        std::size_t nodes = 0;
        for (const auto& entry : db->Entities()) {
            if (entry.second.nodes != nullptr) {
                nodes += entry.second.nodes->Size();
            }
        }
        return nodes;
    }

    // Must stay declared before master, which is built from it: members are initialized in
    // declaration order.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::MemMaster master{db};
    std::string dir;
    std::string deck;
    int baseline = 0;
    PelmorOrvia::ImportOptions options;
    PelmorOrvia::ImportOffsets offsets;
};

TEST_F(ImportEntryTest, OffsetsAreReadOnlyForAnImportIntoTheExistingModel) {
    // A negative node offset is read as 0 even for an import into the existing model, while the
    // element offset of 100 is taken over only there and is 0 otherwise.
    db->Dialog().integers["nodeOffset"] = -5;
    db->Dialog().integers["elementOffset"] = 100;
    ReadDialog();
    EXPECT_FALSE(offsets.importToExisting);
    EXPECT_EQ(offsets.elementOffset, 0);

    db->Dialog().bools["importToExisting"] = true;
    ReadDialog();
    EXPECT_TRUE(offsets.importToExisting);
    EXPECT_EQ(offsets.nodeOffset, 0);
    EXPECT_EQ(offsets.elementOffset, 100);
    EXPECT_EQ(options.solverInputFileFullPath, deck);
    EXPECT_EQ(options.units, -1);
}

TEST_F(ImportEntryTest, SelectiveLoadsDefaultToTheCustomerDefault) {
    const struct {
        const char* what;
        int hostDefault;  // -1 none
        int dialogItem;   // -1 absent
        bool expected;
    } cases[] = {
        {"neither", -1, -1, false},
        {"host true, no item", 1, -1, true},
        {"host true, item false", 1, 0, false},
        {"host false, item true", 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both maps are emptied for each row, or a value from the row before would pass for one
        // that this row leaves out.
        db->Services().customerDefaults.clear();
        db->Dialog().bools.clear();
        // With -1 the key is left out altogether, which differs from storing false. In the third
        // row the host default is stored as true and the item as false, and the item wins: false
        // is expected.
        if (c.hostDefault >= 0) {
            db->Services().customerDefaults["CAE_DefaultLBCFieldImport"] = c.hostDefault == 1;
        }
        if (c.dialogItem >= 0) {
            db->Dialog().bools["importSelectiveLoadAsField"] = c.dialogItem == 1;
        }
        ReadDialog();
        EXPECT_EQ(options.importSelectiveLoadAsField, c.expected);
    }
}

TEST_F(ImportEntryTest, ANewModelIsCreatedWithTheDialogsNames) {
    db->Dialog().strings["femFileName"] = dir + "/brick.fem";
    db->Dialog().strings["simFileName"] = dir + "/brick.sim";
    db->Dialog().strings["idealizedPartFileName"] = dir + "/brick_i.prt";
    // -1 is the answer of an import that ran its course, even an aborted one; 1 stands for a
    // caught failure. Only the status lines tell success from trouble when the answer is -1.
    EXPECT_EQ(RunImport(), -1);
    EXPECT_EQ(
        Status(),
        (Lines{"Abaqus Input File Parser is working...", "Prepare loading data to ORVIA...",
               "Sending Abaqus deck data to ORVIA......", "Importing Abaqus deck data is done"}));
    // Stops the test here if no FEM was made, as the next line looks up the entity by this tag.
    ASSERT_NE(db->GetSession().workFem, 0);
    EXPECT_EQ(db->Entity(db->GetSession().workFem).Text("idealizedFile"), dir + "/brick_i.prt");
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    // The listing takes the deck's path with its extension replaced: brick.inp gives brick.lis.
    std::ifstream listing(dir + "/brick.lis");
    EXPECT_TRUE(listing.good());
}

TEST_F(ImportEntryTest, AnUnreadableDeckAbortsAndCreatesNothing) {
    db->Dialog().strings["solverInputFileFullPath"] = dir + "/missing.inp";
    EXPECT_EQ(RunImport(), -1);
    // The reader's message is shown on the status lines too.
    EXPECT_EQ(Status(), (Lines{"Abaqus Input File Parser is working...",
                               "**FATAL** CANNOT OPEN INPUT FILE " + dir + "/missing.inp",
                               "Prepare loading data to ORVIA...", "Abaqus Importer aborted."}));
    EXPECT_EQ(db->GetSession().workFem, 0);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST_F(ImportEntryTest, ARefusedSendIsAProblemAndStillAnswersMinusOne) {
    db->Dialog().bools["importToExisting"] = true;
    db->GetSession().editableWorkFem = false;
    EXPECT_EQ(RunImport(), -1);
    EXPECT_EQ(Status().back(), "Problems Importing Abaqus deck");
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST_F(ImportEntryTest, AFailureCaughtAnswersOneWithoutStatus) {
    // Fails the first request for the dialog, which comes before any status line is shown, so the
    // list stays empty.
    db->Aids().InjectFailure("IMaster::GetPropList", 1);
    EXPECT_EQ(RunImport(), 1);
    EXPECT_EQ(Status(), Lines());
    // Called directly, since RunImport always passes the fixture's master.
    EXPECT_EQ(Import(nullptr), 1);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

// --- The deck's files -----------------------------------------------------------------------

TEST_F(ImportEntryTest, ADeckNamedLikeItsListingIsReadAndKept) {
    // Replacing the extension would give the deck's own path here, so the listing has .lis
    // appended instead and lands in brick.lis.lis.
    const std::string named = dir + "/brick.lis";
    std::ofstream(named) << BrickDeckText();
    db->Dialog().strings["solverInputFileFullPath"] = named;
    EXPECT_EQ(RunImport(), -1);
    EXPECT_EQ(Status().back(), "Importing Abaqus deck data is done");
    EXPECT_EQ(HostNodes(), 8u);
    EXPECT_EQ(ReadFile(named), BrickDeckText());
    EXPECT_NE(ReadFile(named + ".lis").find("ABAQUS Input File Name : " + named),
              std::string::npos);
}

TEST_F(ImportEntryTest, ALinkPlantedAtTheListingIsNotWrittenThrough) {
    const std::string victim = dir + "/victim";
    std::ofstream(victim) << "precious";
    // The link sits where the listing of brick.inp would go. Its target must keep its text and the
    // link itself must remain, neither followed nor replaced.
    std::filesystem::create_symlink(victim, dir + "/brick.lis");
    EXPECT_EQ(RunImport(), -1);
    EXPECT_EQ(Status().back(), "Importing Abaqus deck data is done");
    EXPECT_EQ(HostNodes(), 8u);
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "/brick.lis"));
}

// The nodes lie in an included file, and nothing can be written beside the deck (a full disk,
// a read-only folder): the include expansion writes nothing, so the deck imports its included
// nodes all the same; the listing that could not be written is the import's last word, so it
// does not end as done.
TEST_F(ImportEntryTest, ADeckBesideWhichNothingCanBeWrittenImportsItsIncludes) {
    const std::string brick = BrickDeckText();
    // The mesh part from *NODE onwards moves to its own file, and the deck is rewritten to hold
    // just a heading and the include. The include names no folder, so it has to be found beside
    // the deck.
    std::ofstream(dir + "/mesh.inp") << brick.substr(brick.find("*NODE"));
    std::ofstream(deck) << "*HEADING\nincluded mesh\n*INCLUDE, INPUT=mesh.inp\n";
    {
        // Set only after both input files are written, and confined to this block so that the
        // limit covers the import alone.
        FileSizeLimit full(0);
        EXPECT_EQ(RunImport(), -1);
    }
    // Guards the index below: with fewer than two lines, the unsigned size minus 2 would wrap
    // around.
    ASSERT_GE(Status().size(), 2u);
    EXPECT_EQ(Status()[Status().size() - 2], "Importing Abaqus deck data is done");
    EXPECT_EQ(Status().back(), "The import listing " + dir +
                                   "/brick.lis could not be written; what lay at its path is left "
                                   "as it was (File too large)");
    EXPECT_EQ(HostNodes(), 8u);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);

    // Root may write into a folder whatever its mode bits say, so the refusal can only be provoked
    // as another user.
    if (::geteuid() != 0) {
        // A read-only deck folder: the same import.
        db->Services().status.clear();
        ::chmod(dir.c_str(), 0555);
        // The folder's write permission is given back right after this call, before the check,
        // because the destructor could not delete the files inside without it.
        EXPECT_EQ(RunImport(), -1);
        ::chmod(dir.c_str(), 0755);
        EXPECT_EQ(Status().back(), "The import listing " + dir +
                                       "/brick.lis could not be written; what lay at its path is "
                                       "left as it was (Permission denied)");
    }
}

}  // namespace
