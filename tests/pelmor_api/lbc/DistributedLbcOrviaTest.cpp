/*
 * Drives walks over the target locations of loads kept in an in-memory host, and checks the names
 * and dimensions of their properties. The fixture's builder writes a load into the host, Make
 * wraps it in a DistributedLbcOrvia, and a DistributedLbc handle passes its questions on to that
 * object. The walk position belongs to the wrapped object, so table searches, Rewind and
 * GetNextLocation change what the next call returns. Host distributions pass through a cache
 * shared by the process, so a test that counts entries needs the objects of earlier tests to be
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LbcHostFixture.h"
#include "memhost/ValueRecord.h"
#include "memhost/proxies/MemDistributedLbc.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/DistributedLbcOrvia.h"
#include "pelmor_api/lbc/DistributedLbcPropNames.h"
#include "pelmor_api/lbc/HostDistributionCache.h"
#include "pelmor_api/units/Quantity.h"

using PelmorOrvia::DistributedLbc;
using PelmorOrvia::DistributedLbcOrvia;
using PelmorOrvia::DistributedLbcPropNames;
using PelmorOrvia::HostDistributionCache;
using PelmorOrvia::LbcLocation;
using Tarvik::Caeapi::Dimensions;

namespace {

// Compares exactly, one exponent at a time, so a single differing exponent makes two dimensions
// unequal.
bool Same(const Dimensions& a, const Dimensions& b) {
    return a.time == b.time && a.length == b.length && a.mass == b.mass &&
           a.temperature == b.temperature && a.absolute == b.absolute && a.angle == b.angle &&
           a.charge == b.charge;
}

Dimensions Of(const std::string& quantity) {
    return PelmorOrvia::GetQuantityDimensions(PelmorOrvia::FindQuantityByName(quantity));
}

class DistributedLbcOrviaTest : public LbcHostTest {
  protected:
    // A load on nodes 1..count with one value each.
    void NodalLoad(const std::string& name, int count) {
        builder.Load(name, "2D3DFaceNormalPressure", "*CLOAD", "Force").Distribute({"Pressure"});
        // Ids start at 1 and the value follows the id, so node 3 carries 30. The walk tests rely
        // on this order to tell from an id how far the walk has come.
        for (int i = 1; i <= count; ++i) {
            builder.Location(0, i, 0, {10.0 * i});
        }
    }
    // The load must have been built under this name before, because the host LBC is looked up here
    // and not at the first walk.
    std::shared_ptr<DistributedLbcOrvia> Make(const std::string& name) {
        return std::make_shared<DistributedLbcOrvia>(HostLbc(name), nullptr);
    }
};

TEST_F(DistributedLbcOrviaTest, PropertyNamesFromTheHostKeepTheFirstDimensionsOfAName) {
    builder.Load("Pull", "magnitudeDirectionForce", "*CLOAD", "Force")
        .Property("Force", {Memhost::ValueKind::VectorField}, "Force")
        .Set("FY", 1.0, "Length")
        .Distribute({"Force", "FY", "TotalForce", "", "Missing"});
    // FY now has two sources of dimensions: Moment as a component of Force, and Length from the
    // property of the same name.
    Memhost::ValueRecord& force = builder.Value("Force");
    force.hasComponentDimensions = true;
    force.componentNames = {"FX", "FY", "FZ"};
    force.componentDimensions = {Of("Force"), Of("Moment"), Of("Force")};

    Memhost::MemDistributedLbc host(db, Key(EntityKind::Lbc, "Pull"));
    DistributedLbcPropNames names(HostLbc("Pull"), host);
    // The empty and the unknown name keep their places, so an index here is the index in the
    // host's list. Indices outside 0 to 4 give an empty name and default dimensions instead of
    // failing.
    ASSERT_EQ(names.NumNames(), 5);
    EXPECT_EQ(names.NameAt(0), "Force");
    EXPECT_EQ(names.NameAt(3), "");
    EXPECT_EQ(names.NameAt(5), "");
    EXPECT_EQ(names.NameAt(-1), "");
    EXPECT_TRUE(Same(names.DimensionsAt(0), Of("Force")));
    // Recorded first as a component of Force, so the property FY's own dimensions lose.
    EXPECT_TRUE(Same(names.DimensionsAt(1), Of("Moment")));
    // TotalForce is given no property of its own above, yet it answers with the dimensions of
    // Force. Missing finds nothing and gets default dimensions.
    EXPECT_TRUE(Same(names.DimensionsAt(2), Of("Force")));
    EXPECT_TRUE(Same(names.DimensionsAt(4), Dimensions()));
    EXPECT_TRUE(Same(names.DimensionsAt(7), Dimensions()));
    EXPECT_EQ(names.IndexOf("TotalForce"), 2);
    // The lookup is case-sensitive, and -1 stands for not found.
    EXPECT_EQ(names.IndexOf("totalforce"), -1);

    // Without a host LBC the names come without dimensions.
    DistributedLbcPropNames bare(nullptr, host);
    EXPECT_EQ(bare.NumNames(), 5);
    EXPECT_TRUE(Same(bare.DimensionsAt(0), Dimensions()));

    DistributedLbcPropNames given(std::vector<std::string>{"A", "B", "A"});
    // A name that occurs twice, here at 0 and 2, is found at its first place.
    EXPECT_EQ(given.IndexOf("A"), 0);
    EXPECT_TRUE(Same(given.DimensionsAt(1), Dimensions()));
}

TEST_F(DistributedLbcOrviaTest, WalkHandsOutTheHostLocationsThenEmptyOnes) {
    NodalLoad("Nodal", 3);
    DistributedLbc lbc(Make("Nodal"));
    EXPECT_TRUE(lbc.IsValid());
    EXPECT_FALSE(lbc.HasTables());
    EXPECT_EQ(lbc.NumLocations(), 3);
    EXPECT_EQ(lbc.NumProperties(), 1);
    EXPECT_EQ(lbc.GetPropertyName(0), "Pressure");
    EXPECT_TRUE(Same(lbc.GetPropertyDimensions(0), Of("Pressure")));

    // Construction has already searched the locations for tables and may have moved the walk, so a
    // full walk has to begin with Rewind.
    lbc.Rewind();
    std::vector<int> ids;
    while (!lbc.Done()) {
        LbcLocation location = lbc.GetNextLocation();
        ASSERT_TRUE(location.IsValid());
        ids.push_back(location.GetId());
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    // Reading past the end does not throw. It gives an invalid location of type -1, so a caller
    // has to check Done or IsValid.
    LbcLocation past = lbc.GetNextLocation();
    EXPECT_FALSE(past.IsValid());
    EXPECT_EQ(past.GetLocationType(), -1);

    // The lists: the builder puts every location into list 2.
    lbc.Rewind();
    // Reading from a list moves on as well: the same call gives node 1 and then node 2. List 0 is
    // a valid list without entries and gives an invalid location, while 3 and -1 lie outside the
    // lists and throw.
    EXPECT_EQ(lbc.GetLocation(2).GetId(), 1);
    EXPECT_EQ(lbc.GetLocation(2).GetId(), 2);
    EXPECT_FALSE(lbc.GetLocation(0).IsValid());
    for (int list : {3, -1}) {
        EXPECT_EQ(Failure([&] { lbc.GetLocation(list); }).message,
                  "Invalid type when calling GetLocation");
    }
}

// Copies of a handle walk the same cursor.
TEST_F(DistributedLbcOrviaTest, HandlesShareTheWalk) {
    NodalLoad("Nodal", 3);
    DistributedLbc first(Make("Nodal"));
    DistributedLbc second = first;
    first.Rewind();
    // The two handles use up the three locations between them, so the last one read through first
    // also ends the walk of second.
    EXPECT_EQ(first.GetNextLocation().GetId(), 1);
    EXPECT_EQ(second.GetNextLocation().GetId(), 2);
    EXPECT_EQ(first.GetNextLocation().GetId(), 3);
    EXPECT_TRUE(second.Done());
}

// An LBC without target items has a distribution without locations: valid, walking nothing.
TEST_F(DistributedLbcOrviaTest, AnLbcWithoutTargetsHasNoLocations) {
    builder.Load("Bare", "2D3DFaceNormalPressure", "*DLOAD", "Pressure");
    DistributedLbc lbc(Make("Bare"));
    EXPECT_TRUE(lbc.IsValid());
    EXPECT_EQ(lbc.NumLocations(), 0);
    EXPECT_TRUE(lbc.Done());
    EXPECT_FALSE(lbc.HasTables());
    EXPECT_FALSE(lbc.GetNextLocation().IsValid());
    EXPECT_TRUE(PelmorOrvia::ReadRefusals().empty());
}

// A distribution the host refuses is noted; the LBC is not valid and walks nothing, and each walk
// asks the host again.
TEST_F(DistributedLbcOrviaTest, WithoutHostDistributionNothingIsWalked) {
    NodalLoad("Nodal", 3);
    Journal();
    // The failure has to be set up before construction, because the constructor already asks for
    // the distribution to search it for tables.
    db->Aids().InjectFailure("ILbc::GetDistribution", 1);
    DistributedLbc lbc(Make("Nodal"));
    EXPECT_FALSE(lbc.IsValid());
    EXPECT_EQ(lbc.NumLocations(), 0);
    EXPECT_EQ(lbc.NumProperties(), 0);
    EXPECT_EQ(lbc.GetPropertyName(0), "");
    EXPECT_TRUE(lbc.Done());
    EXPECT_FALSE(lbc.HasTables());
    EXPECT_FALSE(lbc.DependsOn(3));
    // The failed request of the constructor is the single one so far: none of the questions above
    // asked the host again.
    EXPECT_EQ(Calls("ILbc::GetDistribution"), 1);
    ASSERT_EQ(PelmorOrvia::ReadRefusals().size(), 1u);
    EXPECT_EQ(PelmorOrvia::ReadRefusals()[0].what, "the distribution of LBC \"Nodal\"");

    LbcLocation location = lbc.GetNextLocation();
    EXPECT_EQ(location.GetLocationType(), -1);
    EXPECT_EQ(Calls("ILbc::GetDistribution"), 2);
}

// Construction looks for a location with a table and leaves the walk after it; DependsOn walks
// from the start and leaves the walk where it stopped.
TEST_F(DistributedLbcOrviaTest, TableSearchLeavesTheWalkMoved) {
    builder.FieldTable("Ramp", {{"x", "Temperature"}}, {{"y", ""}}, {0.0, 1.0, 1.0, 2.0});
    NodalLoad("Heated", 4);
    // Index 1 is the second location, node 2. The search in the constructor stops there, so the
    // next location handed out is node 3 and not node 1.
    Distribution("Heated").locations[1].tables = {Key(EntityKind::FieldTable, "Ramp")};

    DistributedLbc lbc(Make("Heated"));
    EXPECT_TRUE(lbc.HasTables());
    EXPECT_EQ(lbc.GetNextLocation().GetId(), 3);

    // The match is again at node 2, so the walk is left before node 3. For Time no table matches,
    // the search runs through all four nodes, and the walk ends up done.
    EXPECT_TRUE(lbc.DependsOn(PelmorOrvia::FindQuantityByName("Temperature")));
    EXPECT_EQ(lbc.GetNextLocation().GetId(), 3);
    EXPECT_FALSE(lbc.DependsOn(PelmorOrvia::FindQuantityByName("Time")));
    EXPECT_TRUE(lbc.Done());

    // Without a table no walk is made.
    NodalLoad("Plain", 2);
    DistributedLbc plain(Make("Plain"));
    EXPECT_FALSE(plain.HasTables());
    // Puts the walk at node 1 first, so that the check below can show that DependsOn left it
    // there.
    plain.Rewind();
    EXPECT_FALSE(plain.DependsOn(PelmorOrvia::FindQuantityByName("Temperature")));
    EXPECT_EQ(plain.GetNextLocation().GetId(), 1);
}

// At most twenty host distributions stay loaded; an evicted one is fetched again when walked and
// its walk goes on where it was. Destroyed objects leave the cache.
TEST_F(DistributedLbcOrviaTest, CacheHoldsAtMostTwentyDistributions) {
    HostDistributionCache& cache = HostDistributionCache::Instance();
    const int baseline = cache.Size();
    // The cache is one object for the whole process. An entry left by another test would upset the
    // exact sizes expected below, so the test stops here if there is one.
    ASSERT_EQ(baseline, 0);
    std::vector<std::shared_ptr<DistributedLbcOrvia>> lbcs;
    for (int i = 0; i < 21; ++i) {
        NodalLoad("Load" + std::to_string(i), 3);
    }
    Journal();
    // Constructing, rewinding and reading one location cost a single fetch per object, hence 21
    // calls for 21 objects. The last object exceeds the capacity of 20 and pushes another one out.
    for (int i = 0; i < 21; ++i) {
        lbcs.push_back(Make("Load" + std::to_string(i)));
        lbcs.back()->Rewind();
        EXPECT_EQ(lbcs.back()->GetNextLocation().GetId(), 1);
        EXPECT_LE(cache.Size(), HostDistributionCache::kCapacity);
    }
    EXPECT_EQ(cache.Size(), 20);
    EXPECT_EQ(Calls("ILbc::GetDistribution"), 21);

    // Round 2 expects node 2 from each object and round 3 node 3. With 21 objects for 20 places
    // some have lost their distribution in between, so the position must outlive the cached data.
    for (int round = 2; round <= 3; ++round) {
        for (auto& lbc : lbcs) {
            EXPECT_EQ(lbc->GetNextLocation().GetId(), round);
            EXPECT_LE(cache.Size(), HostDistributionCache::kCapacity);
        }
    }
    // Each later walk of an evicted object fetched its distribution anew.
    EXPECT_GT(Calls("ILbc::GetDistribution"), 21);
    for (auto& lbc : lbcs) {
        EXPECT_TRUE(lbc->Done());
    }

    DistributedLbcOrvia* first = lbcs.front().get();
    // Which object was evicted last is not assumed. Asking before the erase tells whether the size
    // must drop by one or stay, and the pointer must not be used after it.
    const bool firstHeld = cache.Contains(first);
    const int held = cache.Size();
    lbcs.erase(lbcs.begin());
    EXPECT_EQ(cache.Size(), firstHeld ? held - 1 : held);
    // Destroying the objects has to empty the cache, which also restores the zero that this test
    // demands at its start.
    lbcs.clear();
    EXPECT_EQ(cache.Size(), 0);
}

// Questions about properties and state get zero, empty or false from an empty handle, so they need
// no check first. The calls that belong to the walk throw, so they do.
TEST(DistributedLbcTest, EmptyHandleAnswersNeutrallyAndThrowsFromTheWalk) {
    DistributedLbc empty;
    EXPECT_FALSE(empty.IsSet());
    EXPECT_EQ(empty.NumProperties(), 0);
    EXPECT_EQ(empty.NumLocations(), 0);
    EXPECT_EQ(empty.GetPropertyName(0), "");
    EXPECT_TRUE(Same(empty.GetPropertyDimensions(0), Dimensions()));
    EXPECT_FALSE(empty.DependsOn(3));
    EXPECT_FALSE(empty.HasTables());
    EXPECT_FALSE(empty.IsValid());

    // Each walk call has a message of its own, so a call that reported the text of another one
    // would fail here.
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { empty.Rewind(); }, "invalid DistributedLbc, cannot Rewind"},
        {[&] { empty.GetLocation(2); }, "invalid DistributedLbc, cannot GetLocation"},
        {[&] { empty.GetNextLocation(); }, "invalid DistributedLbc, cannot GetNextLocation"},
        {[&] { empty.Done(); }, "invalid DistributedLbc, cannot check Done"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached when the call returned normally. The failure is recorded without throwing,
            // so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const PelmorOrvia::Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
