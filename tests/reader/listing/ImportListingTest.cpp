#include <gtest/gtest.h>

#include <string>

#include "ReadTextFile.h"
#include "reader/listing/ImportListing.h"

using namespace PelmorOrvia;

TEST(ImportListing, Modes) {
    const std::string path = testing::TempDir() + "listing_modes.lis";
    ImportListing listing;
    EXPECT_EQ(listing.GetMode(), ImportListing::Mode::Silent);
    testing::internal::CaptureStdout();
    listing.WriteText("silent").EndLine();
    listing.SetConsole();
    listing.WriteText("to console %s").EndLine();
    ASSERT_TRUE(listing.OpenFile(path));
    listing.WriteText("one").WriteText(std::string(" two")).EndLine();
    listing.WriteText(nullptr);
    listing.SetSilent();
    listing.WriteText("dropped").EndLine();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to console %s\n");
    EXPECT_EQ(ReadTextFile(path), "one two\n");

    EXPECT_FALSE(listing.OpenFile(testing::TempDir() + "no/such/dir/x.lis"));
    EXPECT_EQ(listing.GetMode(), ImportListing::Mode::Silent);
}
