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

// Held texts wait for the listing to know where it goes, and go there first, in order.
TEST(ImportListing, HeldTextsGoWhereTheListingGoes) {
    const std::string path = testing::TempDir() + "listing_held.lis";
    ImportListing listing;
    listing.SetConsole();
    listing.Hold();
    EXPECT_EQ(listing.GetMode(), ImportListing::Mode::Held);
    testing::internal::CaptureStdout();
    listing.WriteText("first").EndLine();
    ASSERT_TRUE(listing.OpenFile(path));
    listing.WriteText("second").EndLine();
    listing.Hold();
    listing.WriteText("third").EndLine();
    listing.Release();  // back to the file
    listing.Close();
    listing.SetConsole();
    listing.Hold();
    listing.WriteText("fourth").EndLine();
    listing.Release();  // back to the console
    listing.Hold();
    listing.WriteText("dropped").EndLine();
    listing.SetSilent();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "fourth\n");
    EXPECT_EQ(ReadTextFile(path), "first\nsecond\nthird\n");
}
