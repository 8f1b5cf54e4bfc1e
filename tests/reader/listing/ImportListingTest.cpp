#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FileSizeLimit.h"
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

// A listing that cannot be written whole (the file size limit here, a full disk alike) never
// takes the earlier listing's place: the close says so, with the system's error, the earlier
// file stays byte for byte and nothing is left beside it. The next listing opened forgets it.
TEST(ImportListing, AListingNotWrittenWholeKeepsTheEarlierOne) {
    const std::string folder = testing::TempDir() + "listing_failed/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "d.lis";
    std::ofstream(path) << "the earlier listing\n";
    ImportListing listing;
    ASSERT_TRUE(listing.OpenFile(path));
    {
        FileSizeLimit full(10);
        listing.WriteText(std::string(100000, 'x')).EndLine();
        EXPECT_FALSE(listing.Close());
    }
    EXPECT_TRUE(listing.WriteFailed());
    EXPECT_EQ(listing.WriteError(), EFBIG);
    EXPECT_EQ(listing.FilePath(), path);
    EXPECT_EQ(ReadTextFile(path), "the earlier listing\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    ASSERT_TRUE(listing.OpenFile(path));
    EXPECT_FALSE(listing.WriteFailed());
    listing.WriteText("whole").EndLine();
    EXPECT_TRUE(listing.Close());
    EXPECT_EQ(ReadTextFile(path), "whole\n");
    std::filesystem::remove_all(folder);
}
