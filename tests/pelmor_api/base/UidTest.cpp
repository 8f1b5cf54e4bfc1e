#include <gtest/gtest.h>

#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Uid.h"

using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Uid;

TEST(Uid, Equality) {
    struct Case {
        Uid a, b;
        bool equal;
    };
    const Case cases[] = {
        {{5, 0}, {5, 9}, true},   // the same module entity, host id known or not
        {{5, 9}, {6, 9}, false},  // two module entities never match through the host id
        {{0, 9}, {5, 9}, true},   // a host entity matches the module entity sent to it
        {{0, 0}, {0, 0}, true},  {{0, 9}, {0, 9}, true},
        {{0, 8}, {0, 9}, false}, {{0, 8}, {5, 9}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal)
            << c.a.localId << "," << c.a.hostId << " vs " << c.b.localId << "," << c.b.hostId;
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(Uid, SerialsAndHostIds) {
    // The serial counter is process-wide and never reset: other tests of the program have
    // drawn serials before this one, so only the steps between serials are known.
    const Uid first = Uid::NewLocal();
    EXPECT_GE(first.localId, 1);
    const Uid second = Uid::NewLocal();
    EXPECT_EQ(second.localId, first.localId + 1);
    EXPECT_EQ(second.hostId, 0);
    EXPECT_EQ(Uid::NewLocal().localId, first.localId + 2);

    Uid host = Uid::FromHost(17);
    EXPECT_EQ(host.localId, 0);
    EXPECT_EQ(host.GetHostId(), 17);
    EXPECT_TRUE(host.IsSet());
    EXPECT_FALSE(Uid().IsSet());
    Uid made(3, 0);
    made.SetHostId(40);
    EXPECT_EQ(made.GetHostId(), 40);
}

TEST(ImportOffsets, ClearedAndSet) {
    ImportOffsets offsets;
    EXPECT_FALSE(offsets.importToExisting);
    EXPECT_EQ(offsets.elementOffset + offsets.nodeOffset + offsets.coordinateSystemOffset +
                  offsets.physicalPropertyOffset + offsets.allOthersOffset,
              0);

    offsets.SetOffsets(-5, 0, 10, 3, -1);
    EXPECT_TRUE(offsets.importToExisting);
    EXPECT_EQ(offsets.elementOffset, 0);
    EXPECT_EQ(offsets.nodeOffset, 0);
    EXPECT_EQ(offsets.coordinateSystemOffset, 10);
    EXPECT_EQ(offsets.physicalPropertyOffset, 3);
    EXPECT_EQ(offsets.allOthersOffset, 0);

    offsets.Clear();
    EXPECT_FALSE(offsets.importToExisting);
    EXPECT_EQ(offsets.coordinateSystemOffset, 0);
}
