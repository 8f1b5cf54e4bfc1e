#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "massprops/matrix/SharedDoubles.h"

using Pelmor::SharedDoubles;

// A block made again after one of its size was dropped starts at zero and belongs to its new
// holders alone; holders of one block still share its numbers; sizes small and large alike.
TEST(SharedDoubles, ReusedBlocksStartAtZeroAndStayShared) {
    for (std::size_t count : {1u, 3u, 9u, 64u, 65u, 500u}) {
        for (int round = 0; round < 3; ++round) {
            SharedDoubles block(count);
            ASSERT_EQ(block.Count(), count);
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_EQ(block.Data()[i], 0.0) << count << " " << i;
                block.Data()[i] = 7.0 + static_cast<double>(i);
            }
            SharedDoubles other(count);
            EXPECT_NE(other.Data(), block.Data());
            EXPECT_EQ(other.Data()[count - 1], 0.0);
            const SharedDoubles copy = block;
            EXPECT_EQ(copy.Data(), block.Data());
            EXPECT_EQ(copy.Data()[count - 1], 7.0 + static_cast<double>(count - 1));
        }
    }
    // Blocks made in one thread and dropped in another, and a thread that ends with blocks kept.
    std::vector<SharedDoubles> made;
    std::thread([&made] {
        for (int i = 0; i < 40; ++i) {
            made.emplace_back(9);
        }
        SharedDoubles kept(9);
    }).join();
    made.clear();
    EXPECT_EQ(SharedDoubles(9).Data()[8], 0.0);
}
