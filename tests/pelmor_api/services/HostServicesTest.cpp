/*
 * Exercises the static HostServices calls and the Stavel singleton against an in-memory host, both
 * with nothing installed and with MemServices or MemStavel in place. A test writes the host's
 * answers through Host(), makes the static calls, and reads back what reached the host's status,
 * listing or journal. Both singletons last longer than a fixture, so Bind() installs services on
 * demand and TearDown drops them after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "memhost/HostDb.h"
#include "memhost/MemServices.h"
#include "memhost/MemStavel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/services/Stavel.h"

using namespace PelmorOrvia;

namespace {

class HostServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { db = Memhost::HostDb::Create(); }
    // A binding left behind would let the next test be answered by this test's host, and the test
    // of the neutral answers would fail.
    void TearDown() override {
        HostServices::Release();
        Stavel::Destroy();
    }
    // Kept out of SetUp so that a test can look at the unbound state. The services work on the
    // same db as Host(), so edits made after binding still count: ReleaseForgetsTheServices sets
    // interactive only afterwards.
    void Bind() {
        HostServices::Instance().SetServices(std::make_shared<Memhost::MemServices>(db));
    }
    Memhost::ServicesState& Host() { return db->Services(); }

    // Binary mode keeps "\r\n" and a missing final newline byte for byte, which the line splitting
    // test needs. The temporary stream dies at the end of its statement, so the file is closed
    // before the path is returned.
    std::string WriteFile(const std::string& name, const std::string& content) {
        const std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::shared_ptr<Memhost::HostDb> db;
};

}  // namespace

TEST_F(HostServicesTest, NeutralAnswersWithoutServices) {
    ::setenv("ORVIA_TEST_SET_VARIABLE", "on", 1);
    ::unsetenv("ORVIA_TEST_UNSET_VARIABLE");
    // Unbound, the process environment answers and an unset variable comes back as an empty
    // string; once services are bound it is null instead.
    const char* unset = HostServices::GetEnv("ORVIA_TEST_UNSET_VARIABLE");
    ASSERT_NE(unset, nullptr);
    EXPECT_STREQ(unset, "");
    EXPECT_STREQ(HostServices::GetEnv("ORVIA_TEST_SET_VARIABLE"), "on");
    EXPECT_FALSE(HostServices::IsInteractive());
    // Starts as true so that a written false would show: a failed lookup must leave the caller's
    // value alone.
    bool out = true;
    EXPECT_FALSE(HostServices::GetDefaultSetting("CAE_DefaultLBCImport", out));
    EXPECT_TRUE(out);
    EXPECT_EQ(HostServices::Translate("Starting ABAQUS Exporter"), "Starting ABAQUS Exporter");
    EXPECT_FALSE(HostServices::BeginProgress());
    EXPECT_FALSE(HostServices::UpdateProgress("t", 0, 10, 5));
    HostServices::ShowStatus("nowhere");
    HostServices::WriteListing("nowhere");
    HostServices::EndProgress();
    // The result means failure: true for a file that cannot be opened, false for one that was
    // read, even with no listing to write to.
    EXPECT_TRUE(HostServices::ListFile("/nonexistent/orvia/listing.txt"));
    EXPECT_FALSE(HostServices::ListFile(WriteFile("orvia_quiet.txt", "a\n").c_str()));
    EXPECT_TRUE(Host().listing.empty());
}

TEST_F(HostServicesTest, BoundServicesPassTheHostsAnswers) {
    Host().environment["KESTI_TMP_DIR"] = "/scratch";
    Host().customerDefaults["CAE_DefaultLBCImport"] = true;
    Host().translations["Starting ABAQUS Exporter"] = "Abaqus-Export beginnt";
    Host().interactive = true;
    Bind();

    EXPECT_STREQ(HostServices::GetEnv("KESTI_TMP_DIR"), "/scratch");
    // The host's null for an unset variable is passed on; callers test for it.
    EXPECT_EQ(HostServices::GetEnv("ORVIA_NOT_IN_THE_HOST"), nullptr);
    EXPECT_TRUE(HostServices::IsInteractive());
    bool out = false;
    EXPECT_TRUE(HostServices::GetDefaultSetting("CAE_DefaultLBCImport", out));
    EXPECT_TRUE(out);
    bool untouched = true;
    EXPECT_FALSE(HostServices::GetDefaultSetting("CAE_Unknown", untouched));
    EXPECT_EQ(HostServices::Translate("Starting ABAQUS Exporter"), "Abaqus-Export beginnt");
    HostServices::ShowStatus("Ready");
    HostServices::WriteListing("one line");
    EXPECT_EQ(Host().status.back(), "Ready");
    EXPECT_EQ(Host().listing.back(), "one line");
}

TEST_F(HostServicesTest, ProgressIsRangeCheckedBeforeTheHostIsCalled) {
    Bind();
    // The journal counts host calls by name, which tells a range refused beforehand from one the
    // host refused.
    db->Aids().SetJournal(true);
    EXPECT_TRUE(HostServices::BeginProgress());
    EXPECT_TRUE(HostServices::UpdateProgress("Writing elements", 0, 10, 5));
    EXPECT_EQ(db->Aids().CountInJournal("IServices::SetProgress"), 1);

    struct Case {
        int low, high, value;
    };
    // In turn: value above high, low above high, value below low. None may reach the host, so the
    // count stays at 1 from the valid call above.
    for (const Case& c : {Case{0, 10, 11}, Case{4, 3, 3}, Case{0, 10, -1}}) {
        EXPECT_FALSE(HostServices::UpdateProgress("t", c.low, c.high, c.value))
            << c.low << " " << c.high << " " << c.value;
    }
    EXPECT_EQ(db->Aids().CountInJournal("IServices::SetProgress"), 1);
    // The bounds are inclusive, so a range holding the single value 3 is accepted.
    EXPECT_TRUE(HostServices::UpdateProgress("edges", 3, 3, 3));
    HostServices::EndProgress();
    EXPECT_EQ(db->Aids().CountInJournal("IServices::EndProgress"), 1);
}

TEST_F(HostServicesTest, ListFileWritesLineByLine) {
    Bind();
    EXPECT_FALSE(HostServices::ListFile(WriteFile("orvia_empty.txt", "").c_str()));
    // Listing starts with a "\n" entry of its own, so an empty file still leaves exactly that one.
    EXPECT_EQ(Host().listing, (std::vector<std::string>{"\n"}));

    Host().listing.clear();
    const std::string path = WriteFile("orvia_lines.txt", "first\r\n\nthird\nno end");
    EXPECT_FALSE(HostServices::ListFile(path.c_str()));
    // After the leading entry, "first" has lost its "\r\n", the blank line is kept as "", and "no
    // end" counts as a line although no newline closes it.
    EXPECT_EQ(Host().listing, (std::vector<std::string>{"\n", "first", "", "third", "no end"}));
}

TEST_F(HostServicesTest, ListFileReportsAMissingFileWithoutUsingTheTranslationAsAFormat) {
    Bind();
    // The path exceeds 2000 characters and must arrive whole, so the message cannot be built in a
    // small fixed buffer.
    const std::string missing = "/nonexistent/" + std::string(2000, 'p') + "/job.msg";
    EXPECT_TRUE(HostServices::ListFile(missing.c_str()));
    EXPECT_EQ(Host().listing,
              (std::vector<std::string>{"Error opening file " + missing + ": no such file"}));

    Host().listing.clear();
    // The translation is looked up by the English text with its %s, and just that %s is replaced
    // by the path. Used as a printf format, the leading %d%n would reach for arguments nobody
    // passed; here they come out as plain text.
    Host().translations["Error opening file %s"] = "%d%n Datei %s kann nicht geoeffnet werden";
    EXPECT_TRUE(HostServices::ListFile("/nonexistent/a.dat"));
    EXPECT_EQ(Host().listing,
              (std::vector<std::string>{
                  "%d%n Datei /nonexistent/a.dat kann nicht geoeffnet werden: no such file"}));
}

TEST_F(HostServicesTest, ReleaseForgetsTheServices) {
    Bind();
    Host().interactive = true;
    EXPECT_TRUE(HostServices::IsInteractive());
    HostServices::Release();
    EXPECT_FALSE(HostServices::IsInteractive());
    EXPECT_EQ(HostServices::Instance().GetServices(), nullptr);
}

TEST_F(HostServicesTest, StavelWithAndWithoutAHostObject) {
    EXPECT_FALSE(Stavel::Instance().IsManagedName("@DB/part/1"));
    EXPECT_EQ(Stavel::Instance().ResolveName("@DB/part/1"), "");

    db->GetSession().managedNames["@DB/part/1"] = "/parts/bracket.prt";
    // Proxies are counted against a baseline to show ownership: Create takes over the raw pointer,
    // and Destroy deletes the object.
    const int baseline = db->Aids().LiveProxies();
    Stavel::Create(new Memhost::MemStavel(db));
    EXPECT_EQ(db->Aids().LiveProxies(), baseline + 1);
    EXPECT_TRUE(Stavel::Instance().IsManagedName("@DB/part/1"));
    EXPECT_EQ(Stavel::Instance().ResolveName("@DB/part/1", "ctx"), "/parts/bracket.prt");
    EXPECT_EQ(Stavel::Instance().ResolveName("@DB/unknown"), "");

    // A second Create releases the first host object before storing the new one.
    Stavel::Create(new Memhost::MemStavel(db));
    EXPECT_EQ(db->Aids().LiveProxies(), baseline + 1);
    Stavel::Destroy();
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}
