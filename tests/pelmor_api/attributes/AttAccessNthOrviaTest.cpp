/*
 * Checks getters that work on one entry of a manager at a time, with EntryManager as a small
 * manager whose entries pair a cache with a host property table. An indexed getter or a proxy
 * first puts its index into the manager, which then supplies the cache and, on a miss, the host
 * value for that index. That index is shared state: the last call to set it decides what a plain
 * getter reads next. The tests therefore check the index along with the answers, and they count
 * host calls to tell a cached answer from a fetched one.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "GetterHostFixture.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/attributes/AttAccessProxy.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/UnknownProperty.h"

using PelmorOrvia::AttAccessNthOrvia;
using PelmorOrvia::AttAccessProxy;
using PelmorOrvia::Attributes;

namespace {

// A manager of entries that each have one cache and their own host property table.
class EntryManager : public AttAccessNthOrvia<EntryManager> {
  public:
    // The cache and the host object of one entry. A table key of 0 means that there is no host
    // object, so orviapt returns null and a name missing from the cache is unknown.
    struct Entry {
        Attributes attributes;
        Memhost::Key table = 0;
    };

    // The base gets this before entries and db are constructed, so the base constructor must not
    // call back into the manager.
    explicit EntryManager(std::shared_ptr<Memhost::HostDb> hostDb)
        : AttAccessNthOrvia<EntryManager>(this), db(std::move(hostDb)) {}

    int NumEntries() const { return static_cast<int>(entries.size()); }
    int NumCaches() const { return 1; }
    // Both numbers are checked before the vector is touched. The index comes first, so an index of
    // 7 is reported as out of range whatever the cache number; the tests compare that text
    // literally.
    Attributes& cache(int index, int cacheNum) {
        if (index < 0 || index >= NumEntries()) {
            throw PelmorOrvia::Exception("EntryManager::cache index out of range");
        }
        if (cacheNum != 0) {
            throw PelmorOrvia::Exception("Invalid cacheNum for EntryManager::cache",
                                         std::any(cacheNum));
        }
        return entries[static_cast<std::size_t>(index)].attributes;
    }
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name, int index) {
        if (index < 0 || index >= NumEntries()) {
            throw PelmorOrvia::Exception("EntryManager::orviapt index out of range");
        }
        const Memhost::Key key = entries[static_cast<std::size_t>(index)].table;
        if (key == 0) {
            return nullptr;
        }
        // The table proxy lasts for this call, while the returned shared pointer owns the value
        // and outlives it.
        Memhost::MemPropertyTable table(db, key);
        return std::shared_ptr<Tarvik::Caeapi::IPropertyValue>(table.GetValue(name.c_str()));
    }

    std::vector<Entry> entries;
    std::shared_ptr<Memhost::HostDb> db;
};

class AttAccessNthOrviaTest : public GetterHostTest {
  protected:
    // Entry i gets the integer 10 * i, so an answer reveals its entry: 30 can come from entry 3
    // alone. All five have an inherited material, but only entry 0 maps element 105 to a material
    // and a system.
    AttAccessNthOrviaTest() {
        manager.SetAgent(shared);
        for (int i = 0; i < 5; ++i) {
            Memhost::PropertyTableRecord record;
            record.name = "Entry " + std::to_string(i);
            record.typeName = "Entry";
            ValueRecord order;
            order.name = "Order";
            order.kinds = {ValueKind::Integer};
            order.integer = 10 * i;
            order.isNull = false;
            record.values.push_back(order);
            ValueRecord material;
            material.name = "material";
            material.kinds = {ValueKind::Material};
            material.inherited = true;
            if (i == 0) {
                material.inheritedByElement[105] = {Entity(EntityKind::Material, "Steel"),
                                                    Entity(EntityKind::Csys, "Local")};
            }
            record.values.push_back(material);
            manager.entries.push_back({Attributes(), db->AddTable(record)});
        }
    }

    EntryManager manager{db};
};

TEST_F(AttAccessNthOrviaTest, AProxyCallLeavesTheManagerOnItsEntry) {
    AttAccessProxy<EntryManager> proxy(&manager, 3);
    EXPECT_EQ(30, proxy.GetInteger("Order"));
    EXPECT_EQ(3, manager.GetIndex());
    // A plain getter reads the entry the proxy chose.
    EXPECT_EQ(30, manager.GetInteger("Order"));
    EXPECT_TRUE(manager.Has("Order"));

    // Moving a proxy changes its own index and not the manager's. The manager stays on 3 until the
    // next getter call through the proxy takes it to 4.
    ++proxy;
    EXPECT_EQ(4, proxy.GetIndex());
    EXPECT_EQ(3, manager.GetIndex());
    EXPECT_EQ(40, proxy.GetInteger("Order"));
    EXPECT_EQ(4, manager.GetIndex());

    AttAccessProxy<EntryManager> first(&manager);
    AttAccessProxy<EntryManager> before = first++;
    EXPECT_EQ(0, before.GetIndex());
    EXPECT_EQ(1, first.GetIndex());
    EXPECT_EQ(&manager, first.GetManager());
    EXPECT_EQ(10, first.GetInteger("Order"));
    // The copy made by the postfix step still stands on entry 0, and reading through it pulls the
    // manager back from 1 to 0.
    EXPECT_EQ(0, before.GetInteger("Order"));
    EXPECT_EQ(0, manager.GetIndex());
}

TEST_F(AttAccessNthOrviaTest, EachEntryKeepsWhatWasReadForItInItsOwnCache) {
    for (int i = 0; i < manager.NumEntries(); ++i) {
        EXPECT_EQ(10 * i, manager.GetIntegerAt("Order", i));
    }
    for (int i = manager.NumEntries() - 1; i >= 0; --i) {
        // The integer cached by the first loop is read as a bool: 0 is false, and 10 to 40 are
        // true. The size of 1 shows that the second kind of read added no attribute of its own.
        EXPECT_TRUE(manager.GetBoolAt("Order", i) == (i != 0)) << i;
        ASSERT_EQ(1, manager.entries[static_cast<std::size_t>(i)].attributes.Size());
        EXPECT_EQ(10 * i,
                  manager.entries[static_cast<std::size_t>(i)].attributes.GetInteger("Order"));
    }
    EXPECT_EQ(0, manager.GetIndex());

    // An entry without a host object answers from its cache only.
    manager.entries.push_back({Attributes(), 0});
    // The new entry has index 5. Its cached 2.0 wins over the default of 0.0 passed below, and
    // asking whether that double has a table gives false instead of an exception.
    manager.entries.back().attributes.SetDouble("Mass", 2.0);
    EXPECT_EQ(2.0, manager.GetDoubleAt("Mass", 0.0, 5));
    EXPECT_FALSE(manager.HasAt("Order", 5));
    EXPECT_THROW(manager.GetIntegerAt("Order", 5), PelmorOrvia::UnknownProperty);
    EXPECT_TRUE(manager.HasAt("Order", 4));
    EXPECT_FALSE(manager.HasTableAt("Mass", 5));
    EXPECT_EQ(5, manager.GetIndex());
}

// The index is stored before the manager checks it, so a refused call leaves the manager on the
// bad index. A plain getter works again once a valid index is set.
TEST_F(AttAccessNthOrviaTest, TheManagersRefusalsPassThroughAndTheIndexStaysSet) {
    EXPECT_EQ("EntryManager::cache index out of range",
              Thrown([&] { manager.GetIntegerAt("Order", 7); }).text);
    EXPECT_EQ(7, manager.GetIndex());
    AttAccessProxy<EntryManager> proxy(&manager, -1);
    EXPECT_EQ("EntryManager::cache index out of range",
              Thrown([&] { proxy.GetDouble("Order", 0.0); }).text);
    EXPECT_EQ(-1, manager.GetIndex());
    manager.SetIndex(2);
    EXPECT_EQ(20, manager.GetInteger("Order"));
}

TEST_F(AttAccessNthOrviaTest, MaterialValuesAreFetchedAgainForEveryCall) {
    Journal();
    // The material manager does not hold Steel, hence -1, while 5 is the label of the system
    // inherited along with it. Both calls concern the same entry and name, yet the host value is
    // fetched twice, because the index could have changed in between.
    EXPECT_EQ(-1, manager.GetMaterialAt("material", 105, 0));
    EXPECT_EQ(5, manager.GetMovAt("material", 105, 0));
    EXPECT_EQ(2, Calls("IPropertyTable::GetValue"));

    // The same name on another entry answers that entry's value, which inherits nothing.
    AttAccessProxy<EntryManager> second(&manager, 1);
    EXPECT_EQ(-1, second.GetMov("material", 105));
    AttAccessProxy<EntryManager> first(&manager, 0);
    EXPECT_EQ(5, first.GetMov("material", 105));
    EXPECT_EQ(4, Calls("IPropertyTable::GetValue"));
    EXPECT_EQ("Invalid element label for inherited MOV ( material ) ",
              Thrown([&] { first.GetMov("material"); }).text);
}

TEST_F(AttAccessNthOrviaTest, TheBaseSharesTheManagersAgent) {
    EXPECT_EQ(shared, manager.GetAgent());
    // This manager has no agent but shares the host table of entry 0. The same name therefore
    // fails while it must come from the host, and succeeds as soon as the cache holds it.
    EntryManager unbound(db);
    unbound.entries = {{Attributes(), manager.entries[0].table}};
    EXPECT_EQ(nullptr, unbound.GetAgent());
    // Reading from the host needs the agent; the cache does not.
    EXPECT_THROW(unbound.GetInteger("Order"), Pelmor::Invariant);
    unbound.entries[0].attributes.SetInteger("Order", 3);
    EXPECT_EQ(3, unbound.GetInteger("Order"));
}

}  // namespace
