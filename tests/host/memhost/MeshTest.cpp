/*
 * Tests an in-memory mesh twice over: through the host interfaces a client sees, and on the node
 * and element blocks that store it. The fixture builds a small fem with HostBuilder and opens it
 * through a MemMaster over the same database, so whatever a test adds or changes through the
 * builder shows up in handles it already holds. Answers are mostly status numbers: 1 for done, 0
 * for not found or refused as a repeat, 2 for a cursor past its end, 3 for a buffer too small or
 * bad arguments. The tests without the fixture fill a block directly and check look-ups as its
 * contents change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/ElementBlock.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "memhost/NodeBlock.h"
#include "memhost/samples/Cantilever.h"

namespace {

using namespace Tarvik::Caeapi;
using Memhost::HostBuilder;
// The interface calls hand out raw pointers that the caller must delete; wrapping each one at once
// frees it even when an ASSERT leaves the test early.
template <class T>
using Own = std::unique_ptr<T>;

// Four nodes and two four-node elements over them, rebuilt for each test. Both elements use all
// four nodes, so every node has the same two users, 11 and 12.
class MeshTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A cylindrical system about z through (100, 0, 0); nodes 1-2 refer to it, 3-4 do not.
        builder.Fem("flange_fem1.fem")
            .Csys(5, "Flange Axis", 1, {100.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Node(1, 110.0, 10.0, 5.0, 5)
            .Node(2, 100.0, 20.0, 5.0, 5)
            .Node(3, 0.0, 0.0, 0.0)
            .Node(4, 10.0, 0.0, 0.0)
            .MeshCollector("Solid(1)", "Solid Collector")
            .ElementCollector("Solid(1)", "C3D4", "Tet4")
            .Element(11, {1, 2, 3, 4})
            .Element(12, {2, 3, 4, 1});
        // Handles are taken after the builder has made the fem and its mesh, since they are looked
        // up in the finished database.
        fem.reset(master.GetWorkFem());
        mesh.reset(fem->GetMeshManager(0));
    }
    // Looks the collector up by kind and name and returns a reference to its record in the
    // database, so a test can write to the stored block without going through the interfaces.
    Memhost::EntityRecord& Collector() {
        return builder.Db()->Entity(
            builder.Find(Memhost::EntityKind::ElementCollector, "Solid(1)"));
    }

    // The order of these members matters: master is constructed from builder.Db(), so builder must
    // come first. Destruction runs the other way, releasing mesh and fem before the master and the
    // database.
    HostBuilder builder;
    Memhost::MemMaster master{builder.Db()};
    Own<IFem> fem;
    Own<IMeshManager> mesh;
};

// Mode 1 answers in the node's reference system, mode 0 in global coordinates. Node 1 lies at
// (110, 10, 5) and the axis passes through (100, 0, 0), so its offset is (10, 10, 5): radius
// sqrt(200), angle atan(1) in radians, height 5.
TEST_F(MeshTest, NodeCoordinatesInGlobalAndReferenceForm) {
    NodeRecord record;
    ICsys* displacement = nullptr;
    ICsys* reference = nullptr;
    ASSERT_EQ(mesh->GetNodeCoordinates(1, 1, record, &displacement, &reference), 1);
    Own<ICsys> referenceHandle(reference);
    EXPECT_EQ(displacement, nullptr);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetLabel(), 5);
    EXPECT_EQ(reference->GetType(), 1);
    EXPECT_NEAR(record.coordinates[0], std::sqrt(200.0), 1e-12);
    EXPECT_NEAR(record.coordinates[1], std::atan(1.0), 1e-12);
    EXPECT_NEAR(record.coordinates[2], 5.0, 1e-12);

    // Null may be passed for either system when the caller does not want a handle, and then there
    // is nothing to delete.
    ASSERT_EQ(mesh->GetNodeCoordinates(0, 1, record, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(record.coordinates[0], 110.0);
    EXPECT_EQ(mesh->GetNodeCoordinates(0, 99, record, nullptr, nullptr), 0);
}

// Many nodes at once answer as one at a time; a missing node is zeroed and turns the answer.
TEST_F(MeshTest, ManyNodesAtOnceAnswerAsOneAtATime) {
    // The ids are out of label order on purpose: the coordinates must come back in the order asked
    // for, not in the order stored.
    const int ids[] = {4, 1, 3, 2};
    for (int mode : {0, 1}) {
        // Prefilled with 9.0, a value none of these nodes has as a global coordinate, so a slot
        // left unwritten shows up in the comparison.
        std::vector<double> many(12, 9.0);
        ASSERT_EQ(mesh->GetNodesCoordinates(mode, 4, ids, many.data()), 1) << mode;
        for (int i = 0; i < 4; ++i) {
            NodeRecord record;
            ASSERT_EQ(mesh->GetNodeCoordinates(mode, ids[i], record, nullptr, nullptr), 1);
            for (int k = 0; k < 3; ++k) {
                // Compared exactly and not within a tolerance: both ways of asking must yield the
                // same doubles, in the reference form too.
                EXPECT_EQ(many[3 * i + k], record.coordinates[k]) << mode << " " << ids[i];
            }
        }
    }
    const int withMissing[] = {3, 99, 4};
    std::vector<double> given(9, 9.0);
    EXPECT_EQ(mesh->GetNodesCoordinates(0, 3, withMissing, given.data()), 0);
    // Missing node 99 leaves zeros in slots 3 to 5, and node 4 behind it is still filled in, so
    // one missing id does not stop the rest.
    EXPECT_EQ(given, (std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 10.0, 0.0, 0.0}));
    // Asking for no nodes succeeds even with null arrays; a negative count, or a null result array
    // with nodes to deliver, answers 3.
    EXPECT_EQ(mesh->GetNodesCoordinates(0, 0, nullptr, nullptr), 1);
    EXPECT_EQ(mesh->GetNodesCoordinates(0, -1, ids, given.data()), 3);
    EXPECT_EQ(mesh->GetNodesCoordinates(0, 2, ids, nullptr), 3);
}

// Nodes 1 and 2 are defined in system 5, nodes 3 and 4 in none: node 3's record hands out the
// absolute system, since a missing handle keeps the previous node's.
TEST_F(MeshTest, NodeRecordsCarryASystemOnlyWhereItChanges) {
    Own<INodeCollector> nodes(mesh->GetNodeCollector(0));
    std::vector<bool> referenceGiven;
    std::vector<bool> absoluteGiven;
    NodeRecord record;
    // One record serves the whole walk, so each step must set its system pointers anew. A pointer
    // left over from the node before would be counted again here and deleted twice.
    for (int s = nodes->GetFirstNode(record); s == 1; s = nodes->GetNextNode(record)) {
        referenceGiven.push_back(record.referenceCsys != nullptr);
        absoluteGiven.push_back(record.referenceCsys != nullptr &&
                                record.referenceCsys->IsAbsolute());
        delete record.referenceCsys;
        delete record.displacementCsys;
    }
    // Node 1 brings system 5, node 2 shares it and brings nothing, node 3 leaves it and so brings
    // the absolute system, and node 4 stays there and brings nothing.
    EXPECT_EQ(referenceGiven, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(absoluteGiven, (std::vector<bool>{false, false, true, false}));
}

TEST_F(MeshTest, ElementAndNodeQueriesReportSizeAndExistence) {
    std::vector<int> buffer(4, -1);
    HostElementRecord record;
    record.nodes = buffer.data();
    record.capacity = 4;
    EXPECT_EQ(mesh->GetElementNodes(12, record), 1);
    EXPECT_EQ(buffer, (std::vector<int>{2, 3, 4, 1}));
    // Element 12 has four nodes, so a stated capacity of 3 is refused with 3, although the vector
    // behind it could hold them all. The capacity counts, not the memory.
    record.capacity = 3;
    EXPECT_EQ(mesh->GetElementNodes(12, record), 3);
    EXPECT_EQ(mesh->GetElementNodes(13, record), 0);

    HostIdBuffer found;
    EXPECT_EQ(mesh->QueryNode(4, found), 1);
    ASSERT_EQ(found.count, 1);
    EXPECT_EQ(found.labels[0], 4);
    // The same buffer is used again, so a miss must bring the count back to 0 and not leave the 1
    // of the query before.
    EXPECT_EQ(mesh->QueryNode(40, found), 0);
    EXPECT_EQ(found.count, 0);

    std::vector<int> ids(2, -1);
    // Two slots are too few for two elements, because the list needs room for a closing 0. With
    // three slots it answers 11, 12, 0.
    IdBufferRecord users{ids.data(), 2};
    EXPECT_EQ(mesh->GetNodeElements(3, users), 3);
    ids.assign(3, -1);
    users = IdBufferRecord{ids.data(), 3};
    EXPECT_EQ(mesh->GetNodeElements(3, users), 1);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 0}));
    EXPECT_EQ(mesh->GetNodeElements(77, users), 0);
}

// The element and node look-ups are answered from indexes; elements and collectors added after
// a query are found by the next one.
TEST_F(MeshTest, QueriesSeeElementsAddedAfterEarlierQueries) {
    std::vector<int> buffer(4, 0);
    HostElementRecord record;
    record.nodes = buffer.data();
    record.capacity = 4;
    std::vector<int> ids(4, -1);
    IdBufferRecord users{ids.data(), 4};
    // These first queries are there to have the look-ups answered once before anything is added;
    // without them the later ones could not show that an index is brought up to date.
    ASSERT_EQ(mesh->GetElementNodes(11, record), 1);
    ASSERT_EQ(mesh->GetNodeElements(4, users), 1);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 0, 0}));

    // One more element in the known collector, sent through the host, and a new collector.
    Own<IMeshCollector> solids(mesh->GetMeshCollector(0));
    Own<IElementCollector> tets(solids->GetElementCollector(0));
    // Node 2 is named twice to check that an element is listed once per node, however often it
    // uses that node.
    std::vector<int> nodes = {4, 3, 2, 2};
    HostElementRecord sent;
    sent.id = 13;
    sent.nodes = nodes.data();
    sent.capacity = 4;
    ASSERT_EQ(tets->AddElementPlain(sent), 1);
    // The builder adds elements to the collector it made last, so 21 lands in Shell(1) and not
    // among the tetrahedra.
    builder.MeshCollector("Shell(1)", "ThinShell")
        .ElementCollector("Shell(1)", "S3")
        .Element(21, {4, 1, 3});

    EXPECT_EQ(mesh->GetElementNodes(13, record), 1);
    EXPECT_EQ(buffer, (std::vector<int>{4, 3, 2, 2}));
    EXPECT_EQ(mesh->GetElementNodes(21, record), 1);
    // The buffer still held 4, 3, 2, 2 from element 13; the 0 at the end shows that slots beyond a
    // shorter element's nodes are cleared.
    EXPECT_EQ(buffer, (std::vector<int>{4, 1, 3, 0}));
    // Four elements use node 4 by now, so five slots are the least that works, counting the
    // closing 0.
    ids.assign(5, -1);
    users = IdBufferRecord{ids.data(), 5};
    EXPECT_EQ(mesh->GetNodeElements(2, users), 1);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 0, 0}));  // 13 names node 2 twice
    EXPECT_EQ(mesh->GetNodeElements(4, users), 1);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 21, 0}));
}

TEST_F(MeshTest, ElementsOfAnInactiveMeshCollectorComeUnselected) {
    Own<IMeshCollector> solids(mesh->GetMeshCollector(0));
    Own<IElementCollector> tets(solids->GetElementCollector(0));
    std::vector<int> nodes(4);
    HostElementRecord record;
    record.nodes = nodes.data();
    record.capacity = 4;
    ASSERT_EQ(tets->GetFirstElement(record), 1);
    EXPECT_EQ(record.selected, 1);

    // The flag is changed in the database while the cursor's handle is open, so the handle has to
    // read it at each call and cannot keep what it saw at first.
    builder.Db()
        ->Entity(builder.Find(Memhost::EntityKind::MeshCollector, "Solid(1)"))
        .flags["active"] = false;
    ASSERT_EQ(tets->GetFirstElement(record), 1);
    EXPECT_EQ(record.selected, 0);
    // Set to 1 by hand, so that the 0 below can only come from the call writing the field and not
    // from the answer before.
    record.selected = 1;
    ASSERT_EQ(tets->GetNextElement(record), 1);
    EXPECT_EQ(record.selected, 0);
}

// Elements 11 and 12 of four nodes, 13 of three and 14 of four with associated data.
TEST_F(MeshTest, TheBulkReadGivesPlainElementsByPositionAndRefusesWhatOnlyTheCursorGives) {
    EADRecord data;
    data.mask = EADRecord::kMass;
    // The new elements join Solid(1), which puts 11, 12, 13 and 14 at positions 0 to 3. Nodes 5 to
    // 7 do not exist in the mesh; an element's node labels are stored as given.
    builder.Element(13, {5, 6, 7}).Element(14, {1, 2, 3, 4}, &data);
    Own<IMeshCollector> solids(mesh->GetMeshCollector(0));
    Own<IElementCollector> tets(solids->GetElementCollector(0));
    // The answer is the number of elements read, or -1 for a refusal; ids and nodes are compared
    // only when it is positive.
    struct Case {
        const char* what;
        int first;
        int count;
        int width;
        int answer;
        std::vector<int> ids;
        std::vector<int> nodes;
    };
    // Nodes come in rows of the given width. From position 1 with width 5, element 12 fills 2, 3,
    // 4, 1, 0 and element 13 fills 5, 6, 7, 0, 0. Reading 13 and 14 together is refused as a whole
    // because 14 has associated data, even though 13 alone would do.
    const Case cases[] = {
        {"from the start", 0, 2, 4, 2, {11, 12}, {1, 2, 3, 4, 2, 3, 4, 1}},
        {"unused slots are 0", 1, 2, 5, 2, {12, 13}, {2, 3, 4, 1, 0, 5, 6, 7, 0, 0}},
        {"an element with associated data", 2, 2, 4, -1, {}, {}},
        {"an element wider than the slots", 0, 2, 3, -1, {}, {}},
        {"nothing past the end", 4, 3, 4, 0, {}, {}},
        {"none asked", 1, 0, 4, 0, {}, {}},
        {"a negative position", -1, 1, 4, -1, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> ids(static_cast<std::size_t>(std::max(c.count, 0)), -9);
        std::vector<int> nodes(ids.size() * static_cast<std::size_t>(c.width), -9);
        EXPECT_EQ(tets->GetElements(c.first, c.count, ids.data(), c.width, nodes.data()), c.answer)
            << c.what;
        if (c.answer > 0) {
            ids.resize(static_cast<std::size_t>(c.answer));
            nodes.resize(ids.size() * static_cast<std::size_t>(c.width));
            EXPECT_EQ(ids, c.ids) << c.what;
            EXPECT_EQ(nodes, c.nodes) << c.what;
        }
    }

    // The cursor is not moved, and it alone hands out the elements of an inactive mesh collector.
    HostElementRecord record;
    std::vector<int> slots(4);
    record.nodes = slots.data();
    record.capacity = 4;
    ASSERT_EQ(tets->GetFirstElement(record), 1);
    int ids[2];
    int nodes[8];
    // The cursor stands on 11 while position 1 is read in bulk. The next step must still give 12;
    // had the bulk read moved the cursor, it would give 13.
    ASSERT_EQ(tets->GetElements(1, 1, ids, 4, nodes), 1);
    ASSERT_EQ(tets->GetNextElement(record), 1);
    EXPECT_EQ(record.id, 12);
    builder.Db()
        ->Entity(builder.Find(Memhost::EntityKind::MeshCollector, "Solid(1)"))
        .flags["active"] = false;
    // The bulk arrays have no place for the selected flag, so elements that would come unselected
    // are refused.
    EXPECT_EQ(tets->GetElements(0, 1, ids, 4, nodes), -1);
}

TEST_F(MeshTest, ElementCursorAsksForARecordLargeEnough) {
    Own<IMeshCollector> solids(mesh->GetMeshCollector(0));
    Own<IElementCollector> tets(solids->GetElementCollector(0));
    std::vector<int> small(2);
    HostElementRecord record;
    record.nodes = small.data();
    record.capacity = 2;
    // The refusal still puts the cursor on the first element. After enlarging the buffer the
    // caller asks for the current element and gets 11; asking for the next one instead would skip
    // it.
    EXPECT_EQ(tets->GetFirstElement(record), 3);
    // The collector's largest node count sizes the buffer once for the whole walk, so no later
    // element can be refused for lack of room.
    std::vector<int> large(static_cast<size_t>(tets->GetMaxNodesPerElement()));
    record.nodes = large.data();
    record.capacity = static_cast<int>(large.size());
    EXPECT_EQ(tets->GetCurrentElement(record), 1);
    EXPECT_EQ(record.id, 11);
    EXPECT_EQ(tets->GetNextElement(record), 1);
    EXPECT_EQ(record.id, 12);
    EXPECT_EQ(tets->GetNextElement(record), 2);
}

TEST_F(MeshTest, SentElementsKeepTheirAssociatedDataAndRefuseRepeats) {
    Own<IMeshCollector> solids(mesh->GetMeshCollector(0));
    Own<IElementCollector> tets(solids->GetElementCollector(0));
    // The record carries no node count of its own, only a capacity. The fifth slot is 0 and names
    // no node, so the element reads back as 1, 2, 3, 4.
    int nodes[] = {1, 2, 3, 4, 0};
    HostElementRecord record;
    record.id = 21;
    record.nodes = nodes;
    record.capacity = 5;
    EADRecord data;
    data.mask = EADRecord::kMaterialOrientationAngle;
    data.materialOrientationAngle = 45.0;
    EXPECT_EQ(tets->AddElement(record, data), 1);
    // The same id is refused with 0 whether or not it comes with associated data, and the stored
    // element stays as it was, as the read below shows.
    EXPECT_EQ(tets->AddElementPlain(record), 0);
    const int ids[] = {22, 23};
    const int batch[] = {1, 2, 3, 4, 4, 3, 2, 1};
    EXPECT_EQ(tets->AddElements(2, ids, 4, batch), 1);
    // Two elements from the fixture, one sent alone and two in the batch; the refused repeat is
    // not counted.
    EXPECT_EQ(tets->GetNumElements(), 5);

    std::vector<int> buffer(4);
    HostElementRecord read;
    read.nodes = buffer.data();
    read.capacity = 4;
    EADRecord readData;
    // Associated data is delivered only through this pointer, which the caller sets to a record of
    // its own before reading.
    read.associatedData = &readData;
    int status = tets->GetFirstElement(read);
    while (status == 1 && read.id != 21) {
        status = tets->GetNextElement(read);
    }
    ASSERT_EQ(read.id, 21);
    EXPECT_EQ(readData.mask, EADRecord::kMaterialOrientationAngle);
    EXPECT_DOUBLE_EQ(readData.materialOrientationAngle, 45.0);
    EXPECT_EQ(buffer, (std::vector<int>{1, 2, 3, 4}));
}

// Ids that only grow are looked up by bisection, and the first id out of order switches the block
// to a hash index: both find every element, refuse every repeat, and the cursor keeps the order
// elements came in. Associated data stays with the element it was sent with.
TEST_F(MeshTest, ElementsSentOutOfOrderAreFoundAndRepeatsRefused) {
    Own<IMeshCollector> solids(mesh->GetMeshCollector(0));
    Own<IElementCollector> tets(solids->GetElementCollector(0));
    // Following 11 and 12 these ids still grow, so the repeat of 31 below is caught while the
    // block is searched by bisection.
    const int ascending[] = {30, 31};
    const int first[] = {1, 2, 3, 4, 2, 3, 4, 0};
    ASSERT_EQ(tets->AddElements(2, ascending, 4, first), 1);
    const int repeated[] = {31};
    EXPECT_EQ(tets->AddElements(1, repeated, 4, first), 0);
    int nodes[] = {4, 3, 2, 1};
    HostElementRecord record;
    record.id = 20;  // below the ids sent so far
    record.nodes = nodes;
    record.capacity = 4;
    EADRecord data;
    data.mask = EADRecord::kMaterialOrientationAngle;
    data.materialOrientationAngle = 30.0;
    ASSERT_EQ(tets->AddElement(record, data), 1);
    // Repeats are tried again after the switch to the hash index: 11 comes from the builder, 30
    // from the batch sent before the switch, and 20 is the id that caused it.
    for (int id : {11, 20, 30}) {
        record.id = id;
        EXPECT_EQ(tets->AddElementPlain(record), 0) << id;
    }
    record.id = 25;
    ASSERT_EQ(tets->AddElementPlain(record), 1);

    std::vector<int> buffer(4, -1);
    HostElementRecord found;
    found.nodes = buffer.data();
    found.capacity = 4;
    const struct {
        int id;
        std::vector<int> nodes;
    } expected[] = {{11, {1, 2, 3, 4}}, {12, {2, 3, 4, 1}}, {30, {1, 2, 3, 4}},
                    {31, {2, 3, 4, 0}}, {20, {4, 3, 2, 1}}, {25, {4, 3, 2, 1}}};
    for (const auto& element : expected) {
        EXPECT_EQ(mesh->GetElementNodes(element.id, found), 1) << element.id;
        EXPECT_EQ(buffer, element.nodes) << element.id;
    }
    // 21 lies between the stored ids 20 and 25 and was never sent, so the hash index has to answer
    // misses as well as hits.
    EXPECT_EQ(mesh->GetElementNodes(21, found), 0);

    EADRecord readData;
    found.associatedData = &readData;
    std::vector<int> order;
    std::vector<double> angles;
    for (int status = tets->GetFirstElement(found); status == 1;
         status = tets->GetNextElement(found)) {
        order.push_back(found.id);
        // One data record is reused for all elements, so the cursor must clear its mask where an
        // element has none. Element 25 follows 20 and reads -1; a mask left standing would give it
        // 30.
        angles.push_back(readData.mask == 0 ? -1.0 : readData.materialOrientationAngle);
    }
    EXPECT_EQ(order, (std::vector<int>{11, 12, 30, 31, 20, 25}));
    EXPECT_EQ(angles, (std::vector<double>{-1.0, -1.0, -1.0, -1.0, 30.0, -1.0}));
}

// A mesh of a few collectors is searched block by block, one of many through an id map; both
// answer the first element of an id in collector order and see elements added later.
TEST_F(MeshTest, ElementLookupsAgreeForFewAndManyCollectors) {
    std::vector<int> buffer(4, 0);
    HostElementRecord record;
    record.nodes = buffer.data();
    record.capacity = 4;
    // The second pass adds to what the first one left: the mesh has 4 mesh collectors at the first
    // checks and 16 at the second. Ids do not clash between passes, being 300 to 303 and 503, then
    // 1200 to 1212 and 512.
    for (int collectors : {3, 12}) {
        for (int c = 0; c < collectors; ++c) {
            const std::string name = "Tri" + std::to_string(collectors) + "_" + std::to_string(c);
            // Each collector also holds the id 500 + collectors, with its own first node.
            builder.MeshCollector(name, "ThinShell")
                .ElementCollector(name, "S3")
                .Element(100 * collectors + c, {1, 2, 3})
                .Element(500 + collectors, {c + 1, 3, 4});
        }
        SCOPED_TRACE(collectors);
        EXPECT_EQ(mesh->GetElementNodes(100 * collectors + collectors - 1, record), 1);
        EXPECT_EQ(buffer, (std::vector<int>{1, 2, 3, 0}));
        EXPECT_EQ(mesh->GetElementNodes(500 + collectors, record), 1);
        // All collectors of this pass hold the id, and node c + 1 tells them apart; 1 in front
        // means the collector with c = 0 answered.
        EXPECT_EQ(buffer, (std::vector<int>{1, 3, 4, 0}));
        EXPECT_EQ(mesh->GetElementNodes(12, record), 1);
        EXPECT_EQ(mesh->GetElementNodes(100 * collectors + collectors, record), 0);
        // This id was looked up and missed just before, so the miss must not be remembered once
        // the element exists.
        builder.Element(100 * collectors + collectors, {4, 3, 2});
        EXPECT_EQ(mesh->GetElementNodes(100 * collectors + collectors, record), 1);
        EXPECT_EQ(buffer, (std::vector<int>{4, 3, 2, 0}));
    }
}

TEST_F(MeshTest, CreatedNodesKeepTheDefaultsOfTheirMomentAndLabelsStayUnique) {
    Own<ICsysManager> systems(fem->GetCsysManager());
    // Systems are fetched by position, not label; the name check makes sure position 1 is the
    // flange axis before anything relies on it.
    Own<ICsys> axis(systems->GetCsys(1));
    ASSERT_STREQ(axis->GetName(), "Flange Axis");
    Own<INodeCollector> target(mesh->GetEditableNodeCollector());
    target->SetReferenceCsys(axis.get());
    EXPECT_EQ(target->CreateNode(50, 100.0, 30.0, 0.0, nullptr, nullptr), 1);
    // Clearing the default touches only nodes created from here on: 50 keeps the flange axis, 51
    // gets no system.
    target->SetReferenceCsys(nullptr);
    EXPECT_EQ(target->CreateNode(51, 1.0, 2.0, 3.0, nullptr, nullptr), 1);
    EXPECT_EQ(target->CreateNode(51, 1.0, 2.0, 3.0, nullptr, nullptr), 0);

    NodeRecord record;
    ICsys* reference = nullptr;
    ASSERT_EQ(mesh->GetNodeCoordinates(1, 50, record, nullptr, &reference), 1);
    Own<ICsys> handle(reference);
    ASSERT_NE(reference, nullptr);
    // Node 50 was given in global coordinates as (100, 30, 0). Seen from the axis that is (0, 30,
    // 0), a quarter turn, and acos(0) is pi / 2.
    EXPECT_NEAR(record.coordinates[1], std::acos(0.0), 1e-12);
    // The pointer still holds node 50's system, owned by handle, so the null below shows that the
    // call writes the pointer even when there is no system to give.
    ASSERT_EQ(mesh->GetNodeCoordinates(1, 51, record, nullptr, &reference), 1);
    EXPECT_EQ(reference, nullptr);
}

// Labels found by bisection while they grow, through a hash index once one comes out of order;
// either way the node added first of a label answers, and a missing label answers null.
TEST(MemNodeBlock, FindsEachLabelInAndOutOfOrder) {
    Memhost::NodeBlock block;
    auto add = [&block](int label, double x) {
        Memhost::NodeEntry node;
        node.label = label;
        node.coordinates = {x, 0.0, 0.0};
        block.Append(node);
    };
    // Turns a missing label into -1.0, which no node here has as its x, so hits and misses can be
    // compared alike.
    auto xOf = [&block](int label) {
        const std::optional<Memhost::NodeEntry> node = block.Find(label);
        return node ? node->coordinates[0] : -1.0;
    };
    for (int label : {2, 4, 9, 100}) {
        add(label, label);
    }
    EXPECT_EQ(xOf(9), 9.0);
    EXPECT_EQ(xOf(2), 2.0);
    EXPECT_EQ(xOf(3), -1.0);
    EXPECT_EQ(xOf(101), -1.0);
    add(200, 200);
    EXPECT_EQ(xOf(200), 200.0);
    // Label 1 after 200 is the first out of order. The second 9 carries x = -9, so the loop below,
    // which expects 9, would notice if the later node answered.
    add(1, 1);
    add(9, -9);
    add(50, 50);
    for (int label : {1, 2, 4, 9, 50, 100, 200}) {
        EXPECT_EQ(xOf(label), static_cast<double>(label)) << label;
    }
    EXPECT_EQ(xOf(3), -1.0);
    EXPECT_EQ(xOf(0), -1.0);
}

// Systems are kept only for the nodes that have one of their own; every other node answers 0
// (the collector's default), whatever sits next to it.
TEST(MemNodeBlock, KeepsTheSystemsOfTheNodesThatHaveOne) {
    Memhost::NodeBlock block;
    // Each pair is the displacement system, then the reference system. Nodes with only one of the
    // two, with both and with none sit side by side, so a system slipping to a neighbour would be
    // seen.
    const int systems[][2] = {{0, 0}, {7, 0}, {0, 0}, {0, 9}, {3, 3}, {0, 0}};
    for (int i = 0; i < 6; ++i) {
        Memhost::NodeEntry node;
        node.label = 10 * (i + 1);
        node.coordinates = {i + 0.5, -1.0 * i, 2.0 * i};
        node.displacementCsys = systems[i][0];
        node.referenceCsys = systems[i][1];
        block.Append(node);
    }
    ASSERT_EQ(block.Size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const Memhost::NodeEntry node = block.At(static_cast<std::size_t>(i));
        EXPECT_EQ(node.label, 10 * (i + 1));
        EXPECT_EQ(node.coordinates, (std::array<double, 3>{i + 0.5, -1.0 * i, 2.0 * i}));
        EXPECT_EQ(node.displacementCsys, systems[i][0]) << i;
        EXPECT_EQ(node.referenceCsys, systems[i][1]) << i;
    }
    // Label 40 is the fourth node, with the pair 0, 9. Label 60 comes right after the node with 3,
    // 3 and must not pick up its systems.
    EXPECT_EQ(block.Find(40)->referenceCsys, 9);
    EXPECT_EQ(block.Find(60)->displacementCsys, 0);
}

// A block of one width keeps no per-element offsets; elements of another width after it (a
// degenerate wedge among bricks, an element without nodes) still answer their own node lists,
// and so do the ones before.
TEST(MemElementBlock, AnswersEachElementsNodesWhateverTheWidths) {
    const std::vector<std::vector<int>> lists = {{1, 2, 3, 4}, {5, 6, 7, 8},     {9, 10, 11},
                                                 {},           {12, 13, 14, 15}, {16}};
    Memhost::ElementBlock block;
    // Room is reserved for two elements of four nodes, yet six are appended: the reservation is no
    // limit on number or width.
    block.Reserve(2, 4);
    for (std::size_t count = 1; count <= lists.size(); ++count) {
        const std::vector<int>& last = lists[count - 1];
        block.Append(static_cast<int>(count) * 10, last.data(), static_cast<int>(last.size()),
                     nullptr);
        // All elements so far are read again after each append, so the step where the third one,
        // with three nodes, ends the common width is checked for those stored before it too.
        for (std::size_t i = 0; i < count; ++i) {
            const Memhost::ElementView element = block.At(i);
            EXPECT_EQ(element.id, static_cast<int>(i + 1) * 10);
            EXPECT_EQ(element.NodeList(), lists[i]) << "element " << i << " of " << count;
        }
    }
    EXPECT_EQ(block.IndexOf(30), 2u);
}

// Ids and labels without a gap are found by their distance from the first; one just outside
// the run, or one after an id out of order, is still answered right.
TEST(MemElementBlock, AGaplessRunIsFoundByPosition) {
    Memhost::ElementBlock elements;
    Memhost::NodeBlock nodes;
    const int list[] = {1, 2};
    for (int id = 5; id <= 9; ++id) {
        elements.Append(id, list, 2, nullptr);
        Memhost::NodeEntry node;
        node.label = id;
        node.coordinates = {static_cast<double>(id), 0.0, 0.0};
        nodes.Append(node);
    }
    // In the run 5 to 9 an id's position is its distance from 5, so 7 is at 2. The ids 4 and 10
    // would give -1 and 5, both outside the block.
    const std::pair<int, std::size_t> lookups[] = {{5, 0},
                                                   {7, 2},
                                                   {9, 4},
                                                   {4, Memhost::ElementBlock::kNone},
                                                   {10, Memhost::ElementBlock::kNone}};
    for (const auto& [id, position] : lookups) {
        EXPECT_EQ(elements.IndexOf(id), position) << id;
        EXPECT_EQ(nodes.IndexOf(id), position) << id;
    }
    // Id 3 is stored at position 5, where its distance from the first, -2, says nothing. Look-ups
    // must stop counting from 5 for it, yet still find 8 at position 3.
    elements.Append(3, list, 2, nullptr);
    nodes.Append(Memhost::NodeEntry{3, {3.0, 0.0, 0.0}, 0, 0});
    EXPECT_EQ(elements.IndexOf(3), 5u);
    EXPECT_EQ(nodes.IndexOf(3), 5u);
    EXPECT_EQ(elements.IndexOf(8), 3u);
    EXPECT_EQ(nodes.Find(8)->coordinates[0], 8.0);
    // 4 now lies between the smallest and largest labels but was never added, so being within the
    // range is not enough for a hit.
    EXPECT_EQ(nodes.IndexOf(4), Memhost::NodeBlock::kNone);
}

TEST_F(MeshTest, PerElementMapsOfACollector) {
    Memhost::ElementBlock& block = *Collector().elements;
    // The maps are written straight into the stored block under the keys the getters are later
    // asked for; a key without a map, such as (5, 1), answers null.
    block.thicknessMaps[{0, 0}] = {{11, 1, 2.5}, {11, 2, 2.0}};
    // A row gives either an angle or a system: the last field is 0 for element 11, which answers
    // its 30 degrees, and the entity id of the flange axis for element 12.
    block.orientationMaps[2] = {{11, 30.0, 0},
                                {12, 0.0, builder.Find(Memhost::EntityKind::Csys, "Flange Axis")}};
    Own<IMeshCollector> solids(mesh->GetMeshCollector(0));
    Own<IElementCollector> tets(solids->GetElementCollector(0));

    Own<IThicknessMap> thickness(tets->GetThicknessMap(0, 0));
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(tets->GetThicknessMap(5, 1), nullptr);
    EXPECT_EQ(thickness->GetNumThicknesses(), 2);
    int element = 0;
    int node = 0;
    double value = 0.0;
    EXPECT_EQ(thickness->GetFirstThickness(element, node, value), 1);
    EXPECT_EQ(thickness->GetNextThickness(element, node, value), 1);
    EXPECT_DOUBLE_EQ(value, 2.0);
    EXPECT_EQ(thickness->GetNextThickness(element, node, value), 2);

    Own<IMaterialOrientationMap> orientation(tets->GetMaterialOrientationMap(2));
    ASSERT_NE(orientation, nullptr);
    // The cursor is put on the first row before anything is read. Unlike the thickness map, whose
    // calls step and read at once, this one steps with Next and answers 0, not 2, at the end.
    orientation->Rewind();
    double angle = 0.0;
    const ICsys* system = nullptr;
    EXPECT_EQ(orientation->GetElementAngle(&element, &angle), 1);
    EXPECT_DOUBLE_EQ(angle, 30.0);
    // Asking an angle row for its system answers 0 and leaves the cursor in place, so a reader can
    // try one form and then the other.
    EXPECT_EQ(orientation->GetElementCsys(&element, &system), 0);
    EXPECT_EQ(orientation->Next(), 1);
    EXPECT_EQ(orientation->GetElementCsys(&element, &system), 1);
    EXPECT_EQ(element, 12);
    EXPECT_STREQ(system->GetName(), "Flange Axis");
    EXPECT_EQ(orientation->Next(), 0);
}

}  // namespace
