/*
 * Checks the splitting of path texts, which works on the characters alone: none of the paths has
 * to exist. Slash and backslash both separate directories, even mixed in one path.
 */
#include <gtest/gtest.h>

#include <string>

#include "pelmor_api/base/PathText.h"

using PelmorOrvia::FileNameOf;
using PelmorOrvia::IsAbsolutePath;
using PelmorOrvia::WithoutExtension;

TEST(PathText, SplitsAtEitherSeparatorAndCutsOnlyTheFileNamesExtension) {
    struct Case {
        std::string path;
        std::string fileName;
        // The whole path less its last extension, directories included: dir\sub/deck.v2.inp keeps
        // .v2 and loses only .inp.
        std::string stem;
    };
    const Case cases[] = {
        {"deck.inp", "deck.inp", "deck"},
        {"/tmp/out/deck.inp", "deck.inp", "/tmp/out/deck"},
        {"c:\\Temp\\exporter.inp", "exporter.inp", "c:\\Temp\\exporter"},
        {"dir\\sub/deck.v2.inp", "deck.v2.inp", "dir\\sub/deck.v2"},
        // A dot in a directory name is no extension.
        {"dir/a.b/deck", "deck", "dir/a.b/deck"},
        {"dir\\a.b\\deck", "deck", "dir\\a.b\\deck"},
        // Neither is the dot of a hidden file.
        {"dir/.inp", ".inp", "dir/.inp"},
        {"dir/", "", "dir/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOf(c.path), c.fileName) << c.path;
        EXPECT_EQ(WithoutExtension(c.path), c.stem) << c.path;
    }
}

// A path counts as absolute by its leading slash; a slash further on, as in out/deck.inp, does not
// make it so.
TEST(PathText, OnlyARootedPathIsAbsolute) {
    EXPECT_TRUE(IsAbsolutePath("/tmp/deck.inp"));
    EXPECT_FALSE(IsAbsolutePath("deck.inp"));
    EXPECT_FALSE(IsAbsolutePath("out/deck.inp"));
    EXPECT_FALSE(IsAbsolutePath(""));
}
