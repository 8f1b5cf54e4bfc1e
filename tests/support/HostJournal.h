// The host operations one run called, as the stand-in's journal recorded them: how often each
// was called and the order in which each was first called. The refusal sweeps walk this to
// refuse every operation at chosen calls.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvia_test {

struct JournalCalls {
    std::map<std::string, int> counts;  // calls per operation
    std::vector<std::string> order;     // each operation once, in the order first called
};

inline JournalCalls CountJournalCalls(const std::vector<std::string>& journal) {
    JournalCalls calls;
    for (const std::string& operation : journal) {
        if (calls.counts[operation]++ == 0) {
            calls.order.push_back(operation);
        }
    }
    return calls;
}

// The operations a sweep does not refuse must still be called by some run, or the exception
// list outlives its reason.
inline void ExpectEachStillCalled(const std::set<std::string>& unseen,
                                  const std::set<std::string>& called) {
    for (const std::string& operation : unseen) {
        EXPECT_EQ(called.count(operation), 1u) << operation << " is no longer called: drop it";
    }
}

}  // namespace orvia_test
