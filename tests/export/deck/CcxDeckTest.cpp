#include <gtest/gtest.h>

#include <string>

#include "CcxRun.h"
#include "DeckHostFixture.h"
#include "export/deck/RunDeckWriter.h"
#include "memhost/samples/Cantilever.h"

namespace {

// CalculiX reads the decks we write: a deck of a sample model runs without an "*ERROR" line and
// without a line it "cannot interpret" (ccx's exit code says nothing reliable). Keywords ccx
// does not know would be listed here; the spine writes none.
class CcxDeckTest : public DeckHostTest {
  protected:
    static bool HaveCcx() { return CcxRun::HaveCcx(); }
    std::string RunCcx(const std::string& stem) { return CcxRun::RunCcx(folder, stem); }
};

TEST_F(CcxDeckTest, TheCantileverDeckRuns) {
    if (!HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    db = Memhost::Samples::BuildCantilever();
    master = std::make_unique<Memhost::MemMaster>(db);
    LoadModel();
    const std::string path = DeckPath("cantilever.inp");
    PelmorOrvia::ExportFileInfo::Instance().SetPath(path);
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
    const std::string output = RunCcx("cantilever");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be interpreted"), std::string::npos) << output;
}

}  // namespace
