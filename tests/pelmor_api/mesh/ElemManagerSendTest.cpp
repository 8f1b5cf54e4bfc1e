/*
 * Checks how ElemManager sorts added elements into containers and collectors, and how SendToORVIA
 * turns those into mesh collectors, element collectors and elements in a host store. A test fills
 * the fixture's manager, or a local one that borrows its agent, sends it and reads the store back
 * through the helpers of ElemManagerSendTest. The helpers address host objects by position, and
 * repeated sends in one test add to the same FEM, so such tests note the number of mesh collectors
 * before a send and look from there on. Refusals are injected through the store's aids, and an
 * environment variable chooses bulk or single adds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ElemManagerFixture.h"
#include "memhost/ElementBlock.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/mesh/EADNames.h"
#include "pelmor_api/mesh/ElementSender.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::ElementSender;
using PelmorOrvia::ElemManager;
using PelmorOrvia::ImportOffsets;

// The flags say what must agree before an element joins a collector its container already has. The
// grouping cases below also pass raw values: 1 compares node counts, 2 attributes and 4 element
// types, so 5 compares node count and type.
constexpr int kAll =
    ElemManager::kMatchNodeCount | ElemManager::kMatchAttributes | ElemManager::kMatchElementType;

Attributes Integer(const std::string& name, int value) {
    Attributes attributes;
    attributes.SetInteger(name, value);
    return attributes;
}

// Sets KESTI_XLATOR_BULK_ELEMS (unset for null) for its life.
class BulkSwitch {
  public:
    // Both branches change the environment of the whole process, so the object has to stay alive
    // until the send it is meant for has finished.
    explicit BulkSwitch(const char* value) {
        if (value != nullptr) {
            setenv("KESTI_XLATOR_BULK_ELEMS", value, 1);
        } else {
            unsetenv("KESTI_XLATOR_BULK_ELEMS");
        }
    }
    // Leaves the variable unset instead of restoring an earlier value, so whatever runs next
    // starts from the default, which is bulk.
    ~BulkSwitch() { unsetenv("KESTI_XLATOR_BULK_ELEMS"); }
    // Destroying a copy would unset the variable while the first object still counts on it.
    BulkSwitch(const BulkSwitch&) = delete;
    BulkSwitch& operator=(const BulkSwitch&) = delete;
};

// An element manager filled the importer's way, sent into the fixture's FEM, and the FEM's mesh
// collectors read back from the store.
class ElemManagerSendTest : public ElemManagerTest {
  protected:
    // The manager needs the properties at send time, to turn a container's physical property into
    // a mesh collector name. The member is already constructed when this body runs, so its address
    // can be handed over here.
    ElemManagerSendTest() { elements.SetPhysPropManager(&properties); }

    // One element with the default collector type S4R in the container "Test Collector".
    int Add(int id, std::vector<int> nodes, const std::string& collector = "",
            const std::string& type = "S4R", const std::string& container = "Test Collector",
            const Attributes& collectorAttributes = Attributes(),
            const Attributes& containerAttributes = Attributes(), int flags = kAll,
            const Attributes& associated = Attributes()) {
        // The result is the index of the collector the element went into. It runs on across
        // containers: the first collector of a second container gets 1, not 0.
        return elements.AddElement(collector, type, container, id, nodes, collectorAttributes,
                                   containerAttributes, associated, flags);
    }
    // Elements first .. last, each with the nodes (id, id + 1).
    void AddRun(int first, int last, const std::string& container = "Test Collector") {
        // Both bounds are included. AddRun(1, 3) adds elements 1, 2 and 3 with nodes (1, 2), (2,
        // 3) and (3, 4), which share one collector two slots wide.
        for (int id = first; id <= last; ++id) {
            Add(id, {id, id + 1}, "", "T3D2", container);
        }
    }
    int Send(const ImportOffsets& offsets = ImportOffsets()) {
        return elements.SendToORVIA(HostMeshManager(), offsets);
    }

    std::vector<Memhost::Key> MeshKeys() const {
        // Looked up again at each call, in the FEM's child order. New mesh collectors come after
        // those of earlier sends, so the size taken before a send is the position of the first one
        // it makes.
        return db->Entity(db->GetSession().workFem).Children("meshCollectors");
    }
    std::vector<std::string> MeshNames() const {
        std::vector<std::string> names;
        for (Memhost::Key key : MeshKeys()) {
            names.push_back(db->Entity(key).name);
        }
        return names;
    }
    // The element collectors of the mesh collector at that position of the FEM.
    std::vector<Memhost::Key> CollectorKeys(std::size_t mesh) const {
        return db->Entity(MeshKeys().at(mesh)).Children("elementCollectors");
    }
    std::vector<std::string> CollectorNames(std::size_t mesh) const {
        std::vector<std::string> names;
        for (Memhost::Key key : CollectorKeys(mesh)) {
            names.push_back(db->Entity(key).name);
        }
        return names;
    }
    Memhost::ElementBlock& Block(std::size_t mesh, std::size_t collector) const {
        // Both positions go through at(), so a collector that was not created ends the test with
        // an exception and not with a read past the end of the vector.
        return *db->Entity(CollectorKeys(mesh).at(collector)).elements;
    }
    std::vector<int> HostIds(std::size_t mesh, std::size_t collector) const {
        std::vector<int> ids;
        const Memhost::ElementBlock& block = Block(mesh, collector);
        for (std::size_t position = 0; position < block.Size(); ++position) {
            ids.push_back(block.At(position).id);
        }
        return ids;
    }
    // The add calls as (bulk, count, width) triples.
    std::vector<std::vector<int>> Calls(std::size_t mesh, std::size_t collector) const {
        std::vector<std::vector<int>> calls;
        // Runs() yields a call together with its repeat count, which is unfolded here into one
        // triple per call. Three single adds of two-node elements read {0, 1, 3} three times: a
        // single add reports one more than its node count as width, a bulk add the node count
        // itself.
        for (const auto& [call, repeated] : Block(mesh, collector).addCalls.Runs()) {
            for (std::size_t n = 0; n < repeated; ++n) {
                calls.push_back({call.bulk ? 1 : 0, call.count, call.width});
            }
        }
        return calls;
    }
    const Memhost::ValueRecord* HostValue(Memhost::Key entity, const std::string& role,
                                          const std::string& name) const {
        // The role picks one of the entity's tables, such as "main" or "element". Null means that
        // no value in that table has the name, so callers assert on the pointer before they read
        // through it.
        for (const Memhost::ValueRecord& value : db->Table(db->Entity(entity).Table(role)).values) {
            if (value.name == name) {
                return &value;
            }
        }
        return nullptr;
    }

    PelmorOrvia::PhysPropManager properties;
};

// --- AddElement
// ---------------------------------------------------------------------------------------

TEST_F(ElemManagerSendTest, AddElementGroupsByContainerAndMatchFlags) {
    // One AddElement call and the collector index it must return. The two values become the
    // "variant" attribute of the collector and the "container" attribute of the container, so 0
    // against 1 makes the attribute lists differ.
    struct Added {
        std::string collector;
        std::string type;
        int nodes;
        int collectorValue;
        int containerValue;
        int flags;
        int expected;
    };
    // In the degenerate cases STRI65 with 6 nodes joins the S8R collector of width 8 although flag
    // 5 compares widths. The reverse case gives S8R 6 nodes as well, so that the type alone keeps
    // it out. In the last case the unnamed element joins collector 0, the first that matches,
    // while "B" goes back to collector 1.
    const struct {
        const char* label;
        std::vector<Added> adds;
        int containers;
    } cases[] = {
        {"same container, type, width and attributes",
         {{"", "S4R", 4, 0, 0, kAll, 0}, {"", "S4R", 4, 0, 0, kAll, 0}},
         1},
        {"other container attributes",
         {{"", "S4R", 4, 0, 0, kAll, 0}, {"", "S4R", 4, 0, 1, kAll, 1}},
         2},
        {"node count under flag 1", {{"", "S4R", 4, 0, 0, 1, 0}, {"", "S4R", 3, 0, 0, 1, 1}}, 1},
        {"no flags compare nothing", {{"", "S4R", 4, 0, 0, 0, 0}, {"", "C3D8", 8, 1, 0, 0, 0}}, 1},
        {"attributes under flag 2", {{"", "S4R", 4, 0, 0, 2, 0}, {"", "S4R", 4, 1, 0, 2, 1}}, 1},
        {"type under flag 4", {{"", "S4R", 4, 0, 0, 4, 0}, {"", "S3R", 4, 1, 0, 4, 1}}, 1},
        {"degenerate joins its full form whatever its width",
         {{"", "S8R", 8, 0, 0, 5, 0}, {"", "STRI65", 6, 0, 0, 5, 0}},
         1},
        {"a full form does not join its degenerate collector",
         {{"", "STRI65", 6, 0, 0, 5, 0}, {"", "S8R", 6, 0, 0, 5, 1}},
         1},
        {"a degenerate element still needs equal attributes",
         {{"", "S8R", 8, 0, 0, kAll, 0}, {"", "STRI65", 6, 1, 0, kAll, 1}},
         1},
        {"a given collector name must match",
         {{"A", "S4R", 4, 0, 0, kAll, 0},
          {"B", "S4R", 4, 0, 0, kAll, 1},
          {"", "S4R", 4, 0, 0, kAll, 0},
          {"B", "S4R", 4, 0, 0, kAll, 1}},
         1},
    };
    for (const auto& c : cases) {
        // A fresh manager per case makes the collector indexes start at 0 again. S8R is registered
        // as the full form and STRI65 as its degenerate one.
        ElemManager manager;
        manager.AddDegenerateType("S8R", "STRI65");
        int id = 0;
        for (const Added& a : c.adds) {
            // Grouping depends on how many nodes there are and not on their ids, so one repeated
            // id is enough.
            const std::vector<int> nodes(static_cast<std::size_t>(a.nodes), 7);
            EXPECT_EQ(
                manager.AddElement(a.collector, a.type, "Test Collector", ++id, nodes,
                                   Integer("variant", a.collectorValue),
                                   Integer("container", a.containerValue), Attributes(), a.flags),
                a.expected)
                << c.label << ", element " << id;
        }
        EXPECT_EQ(manager.NumContainers(), c.containers) << c.label;
        EXPECT_EQ(manager.NumElements(), id) << c.label;
    }
}

// The container an element joins is found by its name and attributes in any order, among as
// many containers as a deck has sections: elements spread over three hundred containers, each
// container's attributes given in one order for its first element and in the other for its later
// ones, land in the container made for their first.
TEST_F(ElemManagerSendTest, AContainerIsFoundByItsAttributesInAnyOrderAmongMany) {
    constexpr int kContainers = 300;
    const auto attributes = [](int container, bool reversed) {
        Attributes list;
        if (reversed) {
            list.SetString("material", "steel");
            list.SetInteger("section", container);
        } else {
            list.SetInteger("section", container);
            list.SetString("material", "steel");
        }
        return list;
    };
    std::vector<int> collectorOf(kContainers, -1);
    for (int id = 1; id <= 3 * kContainers; ++id) {
        // 7 and 300 have no common factor, so the ids 1 to 300 reach each container exactly once,
        // in a scattered order. Later ids come round to the same ones: 1 and 301 both give
        // container 7.
        const int container = (id * 7) % kContainers;
        const int collector =
            elements.AddElement("", "S4R", "Shell", id, {1, 2, 3, 4}, Attributes(),
                                attributes(container, id > kContainers), Attributes(), kAll);
        // The first pass records which collector each container got. The second and third passes,
        // with the attributes in reversed order, must arrive at the same collector.
        if (id <= kContainers) {
            collectorOf[static_cast<std::size_t>(container)] = collector;
        } else {
            EXPECT_EQ(collector, collectorOf[static_cast<std::size_t>(container)]) << id;
        }
    }
    EXPECT_EQ(elements.NumContainers(), kContainers);
    // Another name is another container, whatever its attributes.
    Add(4 * kContainers, {1, 2, 3, 4}, "", "S4R", "Other", Attributes(), attributes(0, false));
    EXPECT_EQ(elements.NumContainers(), kContainers + 1);
}

TEST_F(ElemManagerSendTest, ANewCollectorTakesTheNamesTypeWidthAndAttributesOfItsFirstElement) {
    // The match flags are left at their default for this first element, while the next call passes
    // 0. With the node count compared, four nodes would not match a collector of width three, and
    // the test would see two collectors instead of a widened one.
    Add(4, {1, 2, 3}, "Skin", "S3R", "Shell Collector", Integer("variant", 2),
        Integer("container", 5));
    // A wider element of the same collector widens it.
    Add(5, {1, 2, 3, 4}, "Skin", "S3R", "Shell Collector", Integer("variant", 2),
        Integer("container", 5), 0);
    ASSERT_EQ(elements.NumCollectors(), 1);
    PelmorOrvia::ElementCollectorData& collector = elements.GetCollector(0);
    EXPECT_EQ(collector.name, "Skin");
    EXPECT_EQ(collector.elementType, "S3R");
    EXPECT_EQ(collector.NumSlots(), 4);
    EXPECT_TRUE(collector.attributes.Equals(Integer("variant", 2)));
    EXPECT_TRUE(collector.IsEnabled());
    EXPECT_EQ(elements.GetContainer(0).GetName(), "Shell Collector");
    EXPECT_TRUE(elements.GetContainer(0).GetAttributes().Equals(Integer("container", 5)));
    EXPECT_EQ(elements.FindContainer("Shell Collector", Integer("container", 5)),
              &elements.GetContainer(0));
    // Container names are compared with case, and a container that has attributes is not found by
    // its name alone.
    EXPECT_EQ(elements.FindContainer("shell collector", Integer("container", 5)), nullptr);
    EXPECT_EQ(elements.FindContainer("Shell Collector", Attributes()), nullptr);
    // The first element came with three nodes. After the widening its row has four slots, and the
    // added one reads 0, the mark of an empty slot.
    const int* nodes = collector.GetNodeIds(0);
    EXPECT_EQ(std::vector<int>(nodes, nodes + 4), (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(ElemManagerSendTest, AddElementClearsTheSortedStateAndKeepsAssociatedData) {
    Add(30, {1, 2, 3, 4});
    Add(10, {2, 3, 4, 5});
    elements.Sort();
    ASSERT_TRUE(elements.IsSorted());
    Attributes horizontal;
    horizontal.SetBool(PelmorOrvia::kEADHorizontal, true);
    // Id 20 falls between the two ids already sorted, so appending it breaks the ascending order.
    // The lookups that follow must still find it, and must report 30 as the largest id although 20
    // was added last.
    Add(20, {3, 4, 5, 6}, "", "S4R", "Test Collector", Attributes(), Attributes(), kAll,
        horizontal);
    EXPECT_FALSE(elements.IsSorted());
    EXPECT_EQ(elements.Find(20).GetId(), 20);
    EXPECT_EQ(elements.MaxElementId(), 30);
    EXPECT_TRUE(elements.HasAssociatedData(20));
    EXPECT_FALSE(elements.HasAssociatedData(10));
}

// The sequence keeps the order elements came in, whether they come in runs of one collector or
// alternate between two (thousands of runs), and sorts and finds them the same either way.
TEST_F(ElemManagerSendTest, TheSequenceKeepsTheOrderOfAdditionInRunsOrAlternating) {
    struct Case {
        const char* what;
        int count;
        bool alternate;
    };
    for (const Case& c : {Case{"runs", 3000, false}, Case{"alternating", 3000, true}}) {
        ElemManager added;
        std::vector<int> order;
        for (int k = 0; k < c.count; ++k) {
            // With 3000 elements, the plain case switches type once, at k = 1500, and the
            // alternating case at every step. Both end with two collectors of 1500 elements, which
            // differ in type and width.
            const bool bar = c.alternate ? k % 2 == 1 : k >= c.count / 2;
            const int id = c.count - k;  // descending: the sort has to move every entry
            added.AddElement("", bar ? "T3D2" : "S4R", "Test Collector", id,
                             bar ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3, 4},
                             Attributes(), Attributes(), Attributes(), kAll);
            order.push_back(id);
        }
        EXPECT_EQ(added.NumCollectors(), 2) << c.what;
        ASSERT_EQ(added.NumElements(), c.count) << c.what;
        std::vector<int> walked;
        // The walk has to come before the lookups below, because it checks the order of addition
        // and they expect the sequence to be sorted by the time they end.
        for (PelmorOrvia::GlobalElementIterator it(&added); !it.Done(); ++it) {
            walked.push_back(it.GetId());
        }
        EXPECT_EQ(walked, order) << c.what;
        // As added, id 3000 comes first, at position 0. Further down id 1 is expected at 0 and id
        // 3000 at 2999, so the sequence has been put in ascending order in between. Moving these
        // checks around changes what they should expect.
        EXPECT_EQ(added.Locate(c.count), 0) << c.what;
        EXPECT_EQ(added.MaxElementId(), c.count) << c.what;
        EXPECT_EQ(added.Locate(1), 0) << c.what;
        EXPECT_EQ(added.Find(c.count).GetPosition(), c.count - 1) << c.what;
    }
}

// --- SendToORVIA: what is sent
// ------------------------------------------------------------------------

TEST_F(ElemManagerSendTest, NothingToSendMakesNoHostCall) {
    // The host manager is fetched before Journal(), so that fetching it cannot show up among the
    // calls the empty send is checked against.
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> host = HostMeshManager();
    Journal();
    EXPECT_EQ(elements.SendToORVIA(host, ImportOffsets()), 0);
    EXPECT_EQ(db->Aids().Journal(), std::vector<std::string>());
    Add(1, {1, 2});
    // With an element to send, a null host gives -1, whereas an empty manager gives 0. Neither
    // leaves a mesh collector in the FEM.
    EXPECT_EQ(elements.SendToORVIA(nullptr, ImportOffsets()), -1);
    EXPECT_EQ(MeshNames(), std::vector<std::string>());
}

TEST_F(ElemManagerSendTest, MeshCollectorsAreNamedAfterTheirFirstPhysicalPropertyOrThemselves) {
    // Property 2 is registered without a name and 9, used below, is not registered at all. Those
    // containers, like the one with id 0, fall back to their own names.
    properties.Add(1, "Shell1", "Shell Property", Attributes(), false);
    properties.Add(2, "", "Shell Property", Attributes(), false);
    // The variant keeps containers apart that share a name and a property. "Other Property" is set
    // second to show that only the first physical property gives the name.
    auto physical = [](int id, int variant) {
        Attributes attributes = Integer("variant", variant);
        attributes.SetPhysProp("Shell Property", id, false);
        attributes.SetPhysProp("Other Property", 1, false);
        return attributes;
    };
    const std::vector<std::pair<std::string, Attributes>> containers = {
        {"Test Collector", physical(1, 0)},
        {"Test Collector", physical(1, 1)},
        {"Solid", Attributes()},
        {"Test Collector", physical(1, 2)},
        {"Beams", physical(0, 0)},
        {"Other", physical(2, 0)},
        {"Unknown", physical(9, 0)},
    };
    for (std::size_t i = 0; i < containers.size(); ++i) {
        Add(static_cast<int>(i) + 1, {1, 2}, "", "S4R", containers[i].first, Attributes(),
            containers[i].second);
    }
    // The same elements sent twice: into a new model, then into the model the first send left,
    // which also refuses the name Solid.
    const struct {
        // In a new model the property name counts its own uses: Shell1, Shell1_2, Shell1_3. A
        // container's own name takes its position instead, so the third container is Solid_3. In
        // an existing model the bare name is tried first. Shell1 is taken there, so the first
        // container becomes Shell1_1, the second passes the taken _2 and _3 to reach Shell1_4, and
        // the next gets Shell1_5. Solid is refused and Solid_3 taken, which leaves Solid_4.
        bool existing;
        std::vector<std::string> names;
    } cases[] = {
        {false, {"Shell1", "Shell1_2", "Solid_3", "Shell1_3", "Beams_5", "Other_6", "Unknown_7"}},
        {true, {"Shell1_1", "Shell1_4", "Solid_4", "Shell1_5", "Beams", "Other", "Unknown"}},
    };
    for (const auto& c : cases) {
        ImportOffsets offsets;
        offsets.importToExisting = c.existing;
        if (c.existing) {
            db->Aids().ReserveName("Solid");
        }
        // Sending does not empty the manager, so the same containers go out again and their
        // collectors follow the earlier ones. Only the names from this position on belong to the
        // current send.
        const std::size_t before = MeshKeys().size();
        ASSERT_EQ(Send(offsets), 0);
        const std::vector<std::string> names = MeshNames();
        EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<long>(before), names.end()),
                  c.names)
            << (c.existing ? "existing" : "new");
    }
    // The container's name is the host collector's type text.
    EXPECT_EQ(db->Entity(MeshKeys().back()).typeName, "Unknown");
}

TEST_F(ElemManagerSendTest, ElementCollectorsKeepTheirNamesOrCountPerTypePastNamesGiven) {
    // In order: S4R_1 by name, two unnamed S4R and an unnamed S3R, Skin by name; then an unnamed
    // S4R in a second container.
    Add(1, {1, 2, 3, 4}, "S4R_1", "S4R", "Test Collector", Integer("variant", 0));
    // An element without a collector name would join any collector that matches otherwise. The
    // differing variants force separate collectors of the same type, which is what makes the
    // type's numbering visible.
    Add(2, {1, 2, 3, 4}, "", "S4R", "Test Collector", Integer("variant", 1));
    Add(3, {1, 2, 3, 4}, "", "S4R", "Test Collector", Integer("variant", 2));
    Add(4, {1, 2, 3}, "", "S3R", "Test Collector");
    Add(5, {1, 2, 3}, "Skin", "S3R", "Test Collector", Integer("variant", 3));
    Add(6, {1, 2, 3, 4}, "", "S4R", "Second Collector");
    // For a new model the numbers of a type run on through the whole send, so the S4R of the
    // second container is S4R_4. For an existing model names need to be unique only within their
    // mesh collector, and the second container can use plain S4R again.
    const struct {
        bool existing;
        std::vector<std::string> first;
        std::vector<std::string> second;
    } cases[] = {
        {false, {"S4R_1", "S4R_2", "S4R_3", "S3R_1", "Skin"}, {"S4R_4"}},
        // Against each new mesh collector, with S4R_2 and Skin refused: the base first, then the
        // numbers from the type's counter on.
        {true, {"S4R_1", "S4R", "S4R_3", "S3R", "Skin_1"}, {"S4R"}},
    };
    for (const auto& c : cases) {
        ImportOffsets offsets;
        offsets.importToExisting = c.existing;
        const std::size_t before = MeshKeys().size();
        if (c.existing) {
            db->Aids().ReserveName("S4R_2");
            db->Aids().ReserveName("Skin");
        }
        ASSERT_EQ(Send(offsets), 0);
        EXPECT_EQ(CollectorNames(before), c.first) << (c.existing ? "existing" : "new");
        EXPECT_EQ(CollectorNames(before + 1), c.second) << (c.existing ? "existing" : "new");
    }
    // The name may carry a number, but the type is kept apart, without one, in the collector's
    // "elementType" text.
    EXPECT_EQ(db->Entity(CollectorKeys(0).at(3)).texts["elementType"], "S3R");
}

TEST_F(ElemManagerSendTest, UniqueNamesStartAtTheFirstNumberAndKeepTheirSuffixWhole) {
    // The occupied names are Mesh, Mesh_2 and 127 times x. The reserved name is 125 times x plus
    // "_1", which is again 127 characters, the longest a name may get.
    builder.MeshCollector("Mesh", "Solid Collector").MeshCollector("Mesh_2", "Solid Collector");
    const std::string longName(130, 'x');
    builder.MeshCollector(longName.substr(0, 127), "Solid Collector");
    db->Aids().ReserveName(longName.substr(0, 125) + "_1");
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> host = HostMeshManager();
    // From 2, Mesh_2 is taken and the result is Mesh_3; from 5, the free number 5 is used without
    // trying lower ones. The long base is cut to 127 and found taken, then cut to 125 to make room
    // for the suffix, where "_1" is reserved and "_2" is free.
    const struct {
        std::string base;
        int first;
        std::string expected;
    } cases[] = {
        {"Free", 1, "Free"},
        {"Mesh", 1, "Mesh_1"},
        {"Mesh", 2, "Mesh_3"},
        {"Mesh", 5, "Mesh_5"},
        {longName, 1, longName.substr(0, 125) + "_2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElementSender::MakeUniqueMeshCollectorName(*host, c.base, c.first), c.expected)
            << c.base.substr(0, 10) << " from " << c.first;
    }

    // A new model cuts long names the same way: the numbered one keeps its number.
    properties.Add(1, longName, "Shell Property", Attributes(), false);
    // Two containers with the same property make the second one need a number. A new model counts
    // by itself and does not ask the host, so the first name may equal the 127 characters already
    // in the store.
    for (int variant = 0; variant < 2; ++variant) {
        Attributes attributes = Integer("variant", variant);
        attributes.SetPhysProp("Shell Property", 1, false);
        Add(variant + 1, {1, 2}, "", "S4R", "Test Collector", Attributes(), attributes);
    }
    const std::size_t before = MeshKeys().size();
    ASSERT_EQ(Send(), 0);
    const std::vector<std::string> names = MeshNames();
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<long>(before), names.end()),
              (std::vector<std::string>{longName.substr(0, 127), longName.substr(0, 125) + "_2"}));
}

TEST_F(ElemManagerSendTest, BulkIsOffOnlyForExactlyZero) {
    AddRun(1, 3);
    const struct {
        const char* value;
        bool bulk;
    } cases[] = {{nullptr, true}, {"0", false}, {"00", true}, {"no", true}, {"", true}};
    // One manager is sent five times with changing values, so the variable has to be read at each
    // send. A value kept from the first one would make the "0" case go in bulk.
    for (const auto& c : cases) {
        BulkSwitch bulk(c.value);
        const std::size_t mesh = MeshKeys().size();
        ASSERT_EQ(Send(), 0);
        // In bulk, the three elements make one call of count 3 and width 2. Switched off, there
        // are three calls of count 1, whose width of 3 is one more than the two nodes.
        const std::vector<std::vector<int>> expected =
            c.bulk ? std::vector<std::vector<int>>{{1, 3, 2}}
                   : std::vector<std::vector<int>>{{0, 1, 3}, {0, 1, 3}, {0, 1, 3}};
        EXPECT_EQ(Calls(mesh, 0), expected) << (c.value != nullptr ? c.value : "unset");
        EXPECT_EQ(HostIds(mesh, 0), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(ElemManagerSendTest, BulkSendsBatchesOfAHundredThousand) {
    // 250000 elements fill two batches of 100000 and leave 50000, so the remainder after the last
    // full batch is checked too.
    AddRun(1, 250000);
    ASSERT_EQ(Send(), 0);
    EXPECT_EQ(Calls(0, 0),
              (std::vector<std::vector<int>>{{1, 100000, 2}, {1, 100000, 2}, {1, 50000, 2}}));
    const std::vector<int> ids = HostIds(0, 0);
    ASSERT_EQ(ids.size(), 250000u);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 250000);
    // The last element shows that ids and nodes are still paired correctly after two batch
    // changes.
    EXPECT_EQ(Block(0, 0).At(Block(0, 0).Size() - 1).NodeList(),
              (std::vector<int>{250000, 250001}));
}

TEST_F(ElemManagerSendTest, ElementsWithDataOrWiderThanTheBulkWidthGoAlone) {
    Attributes horizontal;
    horizontal.SetBool(PelmorOrvia::kEADHorizontal, true);
    // Eight slots: six used nodes still go in bulk, with the empty slots.
    Add(1, {1, 2, 3, 4, 5, 6, 7, 8}, "", "C3D8", "Bricks", Attributes(), Attributes(), 4);
    // Flag 4 compares only the type, so six nodes join the collector of eight slots and the last
    // two slots stay empty.
    Add(2, {1, 2, 3, 4, 5, 6}, "", "C3D8", "Bricks", Attributes(), Attributes(), 4);
    Add(3, {1, 2, 3, 4, 5, 6, 7, 8}, "", "C3D8", "Bricks", Attributes(), Attributes(), 4,
        horizontal);
    Add(4, {2, 3, 4, 5, 6, 7, 8, 9}, "", "C3D8", "Bricks", Attributes(), Attributes(), 4);
    // 32 slots: the bulk width is 30.
    std::vector<int> wide(32);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        wide[i] = static_cast<int>(i) + 1;
    }
    std::vector<int> thirty(wide.begin(), wide.begin() + 30);
    // The two zeros at the end are empty slots. The element has the same 32 slots as the one
    // before, but uses only 30 of them.
    thirty.resize(32, 0);
    Add(5, wide, "", "CONN", "Wide", Attributes(), Attributes(), 4);
    Add(6, thirty, "", "CONN", "Wide", Attributes(), Attributes(), 4);
    Journal();
    ASSERT_EQ(Send(), 0);
    // The element with data goes at once; the batch around it follows.
    EXPECT_EQ(Calls(0, 0), (std::vector<std::vector<int>>{{0, 1, 9}, {1, 3, 8}}));
    EXPECT_EQ(HostIds(0, 0), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_NE(Block(0, 0).At(0).data, nullptr);
    // What counts is the number of slots used, not the collector's width: 32 nodes go alone, 30
    // nodes still fit the bulk call.
    EXPECT_EQ(Calls(1, 0), (std::vector<std::vector<int>>{{0, 1, 33}, {1, 1, 30}}));
    const std::vector<std::string> expected = {
        "IElementCollector::AddElement", "IElementCollector::AddElements",
        "IElementCollector::AddElementPlain", "IElementCollector::AddElements"};
    std::vector<std::string> adds;
    for (const std::string& call : db->Aids().Journal()) {
        // rfind with position 0 tests for a prefix. It lets through AddElement, for an element
        // with data, AddElementPlain, for a single one without, and AddElements, for a batch.
        if (call.rfind("IElementCollector::AddElement", 0) == 0) {
            adds.push_back(call);
        }
    }
    EXPECT_EQ(adds, expected);
}

TEST_F(ElemManagerSendTest, OffsetsMoveElementIdsAndNodeIdsButNotEmptySlots) {
    for (const char* bulk : {"1", "0"}) {
        ElemManager manager;
        // A new manager has no agent, and SendToORVIA throws without one. It needs no property
        // manager here because its container has no physical property.
        manager.SetAgent(elements.GetAgent());
        manager.AddElement("", "T3D3", "Test Collector", 1, {1, 0, 3, 0}, Attributes(),
                           Attributes(), Attributes(), kAll);
        manager.AddElement("", "T3D3", "Test Collector", 2, {4, 5, 6, 0}, Attributes(),
                           Attributes(), Attributes(), kAll);
        ImportOffsets offsets;
        // The first offset is for element ids and the second for node ids: element 1 becomes 1001
        // and node 3 becomes 503. The 0 between two nodes stays 0, since 500 would turn the empty
        // slot into a node, and the unused last slot is not part of the host's node list.
        offsets.SetOffsets(1000, 500, 0, 0, 0);
        offsets.importToExisting = false;
        BulkSwitch bulkSwitch(bulk);
        const std::size_t mesh = MeshKeys().size();
        ASSERT_EQ(manager.SendToORVIA(HostMeshManager(), offsets), 0);
        ASSERT_EQ(HostIds(mesh, 0), (std::vector<int>{1001, 1002})) << bulk;
        EXPECT_EQ(Block(mesh, 0).At(0).NodeList(), (std::vector<int>{501, 0, 503})) << bulk;
        EXPECT_EQ(Block(mesh, 0).At(1).NodeList(), (std::vector<int>{504, 505, 506})) << bulk;
        // Sent whole: the manager vouches for its ids (as the deck gives them), until it grows.
        EXPECT_TRUE(manager.SentToHost(2)) << bulk;
        EXPECT_FALSE(manager.SentToHost(1002)) << bulk;
        manager.AddElement("", "T3D3", "Test Collector", 3, {4, 5, 6, 0}, Attributes(),
                           Attributes(), Attributes(), kAll);
        EXPECT_FALSE(manager.SentToHost(2)) << bulk;
    }
}

TEST_F(ElemManagerSendTest, AttributesGoIntoTheNewHostTables) {
    Attributes ignore;
    ignore.SetBool("ignore midsurface thickness", true);
    Add(1, {1, 2, 3, 4}, "", "S4R", "Shell Collector", Attributes(), ignore);
    Add(2, {5, 6}, "", "*KINEMATIC COUPLING", "Rigid Link Collector",
        Integer("rigid y translation", 1), Attributes(), 0);
    // The table type and the secondary attributes are set on the collector after the element was
    // added, since the AddElement call here has no argument for them. They have to be in place
    // before the send.
    elements.GetCollector(1).tableType = "Coupling Table";
    elements.GetCollector(1).secondaryAttributes = Integer("rigid y rotation", 1);
    EXPECT_EQ(elements.CountSecondaryTableCollectors(), 1);
    ASSERT_EQ(Send(), 0);

    const Memhost::ValueRecord* value =
        HostValue(MeshKeys().at(0), "main", "ignore midsurface thickness");
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->boolean);
    const Memhost::Key coupling = CollectorKeys(1).at(0);
    // A collector's own attributes land in its "element" table, while tableType names the type of
    // its "main" table. A container's attributes go to the "main" table of the mesh collector.
    value = HostValue(coupling, "element", "rigid y translation");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->integer, 1);
    EXPECT_EQ(db->Table(db->Entity(coupling).Table("main")).typeName, "Coupling Table");
    EXPECT_EQ(db->Entity(coupling).name, "*KINEMATIC COUPLING_1");
    EXPECT_EQ(HostIds(1, 0), (std::vector<int>{2}));
}

// --- SendToORVIA: refusals
// ----------------------------------------------------------------------------

TEST_F(ElemManagerSendTest, ARefusedHostObjectIsPassedOverAndAFailedAddStopsTheSend) {
    // Elements 1 to 3 are in A and 4 to 6 in B, and the first call of the operation fails. Without
    // its mesh collector A is missing, yet B keeps number 2. When the property table or the
    // element collector is refused, A_1 remains without element collectors. A failing AddElements
    // throws before B is begun and leaves A_1 with one empty element collector.
    const struct {
        const char* operation;
        bool throws;
        std::vector<std::string> meshes;
        std::vector<std::size_t> collectors;
    } cases[] = {
        {"IMeshManager::CreateMeshCollector", false, {"B_2"}, {1}},
        {"IMeshCollector::GetEditablePropertyTable", false, {"A_1", "B_2"}, {0, 1}},
        {"IMeshCollector::CreateElementCollector", false, {"A_1", "B_2"}, {0, 1}},
        {"IElementCollector::AddElements", true, {"A_1"}, {1}},
    };
    for (const auto& c : cases) {
        ElemManager manager;
        manager.SetAgent(elements.GetAgent());
        for (int id = 1; id <= 6; ++id) {
            manager.AddElement("", "T3D2", id <= 3 ? "A" : "B", id, {id, id + 1}, Attributes(),
                               Attributes(), Attributes(), kAll);
        }
        const std::size_t before = MeshKeys().size();
        const int baseline = db->Aids().LiveProxies();
        db->Aids().InjectFailure(c.operation, 1);
        if (c.throws) {
            const Thrown thrown =
                Failure([&] { manager.SendToORVIA(HostMeshManager(), ImportOffsets()); });
            EXPECT_EQ(thrown.message, "Error sending elements to ORVIA.") << c.operation;
            // The argument counts the elements handled so far: the three of A were in the batch
            // when it was handed over.
            EXPECT_EQ(thrown.argument, "3") << c.operation;
        } else {
            EXPECT_EQ(manager.SendToORVIA(HostMeshManager(), ImportOffsets()), 0) << c.operation;
        }
        // Elements passed over or not sent: the manager vouches for none of them.
        EXPECT_FALSE(manager.SentToHost(1)) << c.operation;
        EXPECT_FALSE(manager.SentToHost(6)) << c.operation;
        db->Aids().ClearFailures();
        // The number of live proxies must return to where it was, also when the send ends with an
        // exception, so each way out has to release what it acquired.
        EXPECT_EQ(db->Aids().LiveProxies(), baseline) << c.operation;

        const std::vector<std::string> names = MeshNames();
        EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<long>(before), names.end()),
                  c.meshes)
            << c.operation;
        for (std::size_t m = 0; m < c.meshes.size(); ++m) {
            EXPECT_EQ(CollectorKeys(before + m).size(), c.collectors[m])
                << c.operation << " " << c.meshes[m];
        }
        // What was sent before the refusal stays; B's elements are all there when sent.
        const std::size_t last = before + c.meshes.size() - 1;
        const std::vector<int> sent = c.throws ? std::vector<int>() : std::vector<int>{4, 5, 6};
        EXPECT_EQ(HostIds(last, 0), sent) << c.operation;
    }
}

TEST_F(ElemManagerSendTest, ARefusedSingleAddHandsTheGatheredBatchOverFirst) {
    Attributes horizontal;
    horizontal.SetBool(PelmorOrvia::kEADHorizontal, true);
    // In bulk, element 4 has data and goes alone while 1 to 3 are still waiting. Its refusal must
    // not lose them, so they are handed over before the error leaves the send, and the argument is
    // 4. With bulk off the second single add fails, only element 1 has arrived and the argument is
    // 2. Element 5 is never sent.
    const struct {
        const char* bulk;
        const char* operation;
        int occurrence;
        std::string handled;
        std::vector<int> sent;
    } cases[] = {
        {"1", "IElementCollector::AddElement", 1, "4", {1, 2, 3}},
        {"0", "IElementCollector::AddElementPlain", 2, "2", {1}},
    };
    for (const auto& c : cases) {
        ElemManager manager;
        manager.SetAgent(elements.GetAgent());
        for (int id = 1; id <= 5; ++id) {
            manager.AddElement("", "T3D2", "Test Collector", id, {id, id + 1}, Attributes(),
                               Attributes(), id == 4 ? horizontal : Attributes(), kAll);
        }
        BulkSwitch bulk(c.bulk);
        const std::size_t mesh = MeshKeys().size();
        const int baseline = db->Aids().LiveProxies();
        db->Aids().InjectFailure(c.operation, c.occurrence);
        const Thrown thrown =
            Failure([&] { manager.SendToORVIA(HostMeshManager(), ImportOffsets()); });
        db->Aids().ClearFailures();
        EXPECT_EQ(thrown.message, "Error sending elements to ORVIA.") << c.operation;
        EXPECT_EQ(thrown.argument, c.handled) << c.operation;
        EXPECT_EQ(HostIds(mesh, 0), c.sent) << c.operation;
        EXPECT_EQ(db->Aids().LiveProxies(), baseline) << c.operation;
    }
}

// A collector's table the host refuses takes its attributes with it while the elements arrive:
// the send says so, or the import would read as done with the properties missing.
TEST_F(ElemManagerSendTest, ARefusedCollectorTableIsNotedWhenItHadAttributesToTake) {
    // The second case refuses the same table as the first, but the collector has no attributes of
    // its own. Nothing is lost, so no refusal may be noted.
    const struct {
        const char* operation;
        Attributes own;
        Attributes secondary;
        std::vector<std::string> refusals;
    } cases[] = {
        {"IElementCollector::GetElementPropertyTable",
         Integer("rigid y translation", 1),
         Attributes(),
         {"the properties of element collector \"T3D2_1\""}},
        {"IElementCollector::GetElementPropertyTable", Attributes(), Attributes(), {}},
        {"IElementCollector::GetEditablePropertyTable",
         Attributes(),
         Integer("rigid y rotation", 1),
         {"the properties of element collector \"T3D2_1\""}},
    };
    for (const auto& c : cases) {
        // The notes are kept outside the manager and outlive it. Without clearing them, those of
        // one case would be counted in the next.
        PelmorOrvia::ClearSendRefusals();
        ElemManager manager;
        manager.SetAgent(elements.GetAgent());
        for (int id = 1; id <= 3; ++id) {
            manager.AddElement("", "T3D2", "Test Collector", id, {id, id + 1}, c.own, Attributes(),
                               Attributes(), kAll);
        }
        if (c.secondary.Size() > 0) {
            manager.GetCollector(0).tableType = "Coupling Table";
            manager.GetCollector(0).secondaryAttributes = c.secondary;
        }
        const std::size_t mesh = MeshKeys().size();
        db->Aids().InjectFailure(c.operation, 1);
        // A refused table does not fail the send: it returns 0 and the elements arrive, so the
        // note is the only sign that properties are missing.
        EXPECT_EQ(manager.SendToORVIA(HostMeshManager(), ImportOffsets()), 0) << c.operation;
        db->Aids().ClearFailures();
        EXPECT_EQ(PelmorOrvia::SendRefusals(), c.refusals) << c.operation;
        EXPECT_EQ(HostIds(mesh, 0), (std::vector<int>{1, 2, 3})) << c.operation;
    }
    // Leaves no notes behind for tests that run later in the same process.
    PelmorOrvia::ClearSendRefusals();
}

TEST_F(ElemManagerSendTest, ASendNeedsTheAgentAndPhysicalPropertiesWhenItUsesThem) {
    Attributes property;
    property.SetPhysProp("Shell Property", 1, false);
    ElemManager unbound;
    // The physical property is what makes this container need a property manager. The local
    // manager has neither that nor an agent, and the missing agent is reported first.
    unbound.AddElement("", "S4R", "Test Collector", 1, {1, 2}, Attributes(), property, Attributes(),
                       kAll);
    EXPECT_EQ(Failure([&] { unbound.SendToORVIA(HostMeshManager(), ImportOffsets()); }).message,
              "NULL agent in ElemManager::SendToORVIA");
    unbound.SetAgent(elements.GetAgent());
    // With the agent set, the same element gets the send as far as the container's property, which
    // cannot be looked up without a property manager. That breaks an invariant and throws instead
    // of falling back to the container's name.
    EXPECT_THROW(unbound.SendToORVIA(HostMeshManager(), ImportOffsets()), Pelmor::Invariant);
}

}  // namespace
