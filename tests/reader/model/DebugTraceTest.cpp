/*
 * Checks a trace call that writes a prefix and a text as one line to standard output and to the
 * import listing, as long as the model's debug flag is on. Output is captured around the calls,
 * and the listing file is read back after its object has gone out of scope.
 */
#include <gtest/gtest.h>

#include <string>

#include "ReadTextFile.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/DebugTrace.h"
#include "reader/model/abrModelFields.h"

using namespace PelmorOrvia;

TEST(DebugTrace, WritesOnlyWhileTheDeckDebugFlagIsOn) {
    const std::string path = testing::TempDir() + "trace.lis";
    abrModelFields model;
    model.SetDebug(false);
    std::string out;
    {
        ImportListing listing;
        ASSERT_TRUE(listing.OpenFile(path));
        const DebugTrace trace(model, listing);
        testing::internal::CaptureStdout();
        trace("CARD: ", "*NODE");
        // The trace was built while the flag was off, so it must look at the flag on every call.
        model.SetDebug(true);
        trace("TEXT: ", "1,2");
        trace("EMPTYPARAM", "");
        DebugTrace()("CARD: ", "no deck");
        out = testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(out, "TEXT: 1,2\nEMPTYPARAM\n");
    EXPECT_EQ(ReadTextFile(path), out);
}

// A trace line holds at most 255 characters, its line end included.
TEST(DebugTrace, LongLinesAreCut) {
    abrModelFields model;
    model.SetDebug(true);
    ImportListing listing;
    const DebugTrace trace(model, listing);
    testing::internal::CaptureStdout();
    trace("TEXT: ", std::string(248, 'x').c_str());  // 254 with the prefix: fits
    // 6 + 400 characters are cut to 6 + 248, which with the line end makes 255.
    trace("TEXT: ", std::string(400, 'y').c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "TEXT: " + std::string(248, 'x') + "\nTEXT: " + std::string(248, 'y') + "\n");
}
