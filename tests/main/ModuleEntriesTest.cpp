/*
 * Checks that the version handshake accepts exactly one of the host versions tried, and that the
 * lifecycle entries return 0.
 */
#include <gtest/gtest.h>

#include "main/ModuleEntries.h"

TEST(ModuleEntries, VersionHandshake) {
    struct Case {
        int host;
        int accepted;
    };
    for (const Case& c : {Case{80003, 1}, Case{80002, 0}, Case{80004, 0}, Case{0, 0}}) {
        // The -1 presets show that both outputs are written even for a refused host.
        int version = -1;
        int accepted = -1;
        EXPECT_EQ(ModuleVersion(c.host, &version, &accepted), c.accepted) << c.host;
        EXPECT_EQ(version, 80003);
        EXPECT_EQ(accepted, c.accepted);
    }
}

TEST(ModuleEntries, LifecycleEntriesDoNothing) {
    EXPECT_EQ(Initialize(), 0);
    EXPECT_EQ(Shutdown(), 0);
    EXPECT_EQ(DialogClose(nullptr, 0, nullptr, 0), 0);
}
