/*
 * Checks that an owner built on OwnAttAccess reads its attributes from its own cache after being
 * copied, assigned or moved about. Owned supplies the cache and the reads go through the inherited
 * GetInteger, so a wrong number shows that another object's cache was read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "caeapi/IPropertyValue.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/attributes/OwnAttAccess.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::OwnAttAccess;

namespace {

// The smallest owner: one cache, no host values, defaulted copies.
class Owned : private OwnAttAccess<Owned> {
  public:
    explicit Owned(int priority) { attributes.SetInteger("Priority", priority); }
    using OwnAttAccess<Owned>::GetInteger;

    int NumCaches() const { return 1; }
    Attributes& cache(int) { return attributes; }
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string&) { return nullptr; }

    Attributes attributes;
};

}  // namespace

TEST(OwnAttAccess, CopiesAndAssignmentsReadTheirOwnCacheAfterTheSourceIsGone) {
    auto original = std::make_unique<Owned>(1);
    Owned copy(*original);
    // Starts at 2 so that reading 1 later can come only from the assignment.
    Owned assigned(2);
    assigned = *original;
    original.reset();

    EXPECT_EQ(copy.GetInteger("Priority"), 1);
    EXPECT_EQ(assigned.GetInteger("Priority"), 1);
    // Changing the copy alone shows the caches are separate: it reads 3 while assigned still reads
    // 1.
    copy.attributes.SetInteger("Priority", 3);
    EXPECT_EQ(copy.GetInteger("Priority"), 3);
    EXPECT_EQ(assigned.GetInteger("Priority"), 1);

    // Entries moved about by a growing vector keep reading their own cache.
    std::vector<Owned> entries;
    for (int i = 0; i < 20; ++i) {
        entries.emplace_back(i);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].GetInteger("Priority"), i);
    }
}
