#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/ElementBlock.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/NodeBlock.h"

namespace {

using namespace Tarvik::Caeapi;
using Memhost::EntityKind;
using Memhost::EntityRecord;
using Memhost::HostBuilder;
using Memhost::HostDb;
using Memhost::Key;
template <class T>
using Own = std::unique_ptr<T>;

// Entities and property tables share one key counter; each kind's look-up answers its own keys
// only, and a key that is neither (0, negative, not yet given) is refused.
TEST(StoreLookupsTest, KeysAnswerOnlyTheirOwnKind) {
    auto db = HostDb::Create();
    EntityRecord fem;
    fem.kind = EntityKind::Fem;
    fem.name = "keys_fem1.fem";
    const Key femKey = db->Add(fem);
    const Key table = db->AddSchemaTable(EntityKind::Material, "IsotropicMaterial", "main", "M");
    EntityRecord material;
    material.kind = EntityKind::Material;
    material.name = "Steel";
    material.typeName = "IsotropicMaterial";
    const Key steel = db->AddChild(femKey, "materials", material);

    EXPECT_TRUE(db->Has(femKey));
    EXPECT_TRUE(db->Has(steel));
    EXPECT_FALSE(db->Has(table));
    EXPECT_EQ(db->Entity(steel).name, "Steel");
    EXPECT_EQ(db->Entity(femKey).Children("materials"), std::vector<Key>{steel});
    EXPECT_EQ(db->Table(db->Entity(steel).Table("main")).typeName, "IsotropicMaterial");
    EXPECT_EQ(db->Table(table).name, "M");
    for (Key wrong : {0, -1, table, steel + 1000}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(db->Has(wrong));
        EXPECT_THROW(db->Entity(wrong), std::out_of_range);
        EXPECT_THROW(static_cast<const HostDb&>(*db).Entity(wrong), std::out_of_range);
    }
    for (Key wrong : {0, -1, femKey, steel, steel + 1000}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(db->Table(wrong), std::out_of_range);
    }
    // The records stay where they are as the store grows.
    const EntityRecord* before = &db->Entity(steel);
    for (int i = 0; i < 2000; ++i) {
        db->AddChild(femKey, "materials", material);
    }
    EXPECT_EQ(&db->Entity(steel), before);
}

// A record's slots answer alike whether it holds a few (walked) or many (searched): names of the
// same length, prefixes and missing names included.
TEST(StoreLookupsTest, SlotsAnswerAlikeForFewAndManySlots) {
    for (int count : {0, 1, 8, 9, 40}) {
        SCOPED_TRACE(count);
        EntityRecord record;
        for (int i = 0; i < count; ++i) {
            const std::string slot = "slot" + std::to_string(i % 10) + std::string(i / 10, 'x');
            record.refs[slot] = i + 1;
            record.ints[slot] = {i + 2};
            record.reals[slot] = {i + 0.5};
            record.flags[slot] = true;
            record.texts[slot] = "t" + std::to_string(i);
            record.children[slot] = {i + 3};
        }
        for (int i = 0; i < count; ++i) {
            const std::string slot = "slot" + std::to_string(i % 10) + std::string(i / 10, 'x');
            EXPECT_EQ(record.Ref(slot), i + 1) << slot;
            EXPECT_EQ(record.Int(slot), i + 2) << slot;
            EXPECT_EQ(record.Real(slot), i + 0.5) << slot;
            EXPECT_TRUE(record.Flag(slot)) << slot;
            EXPECT_EQ(record.Text(slot), "t" + std::to_string(i)) << slot;
            EXPECT_EQ(record.Children(slot), std::vector<Key>{i + 3}) << slot;
        }
        for (const char* missing : {"", "slot", "slotA", "slot0y", "slot00"}) {
            EXPECT_EQ(record.Ref(missing), 0) << missing;
            EXPECT_EQ(record.Int(missing, -7), -7) << missing;
            EXPECT_EQ(record.Real(missing, -1.5), -1.5) << missing;
            EXPECT_FALSE(record.Flag(missing)) << missing;
            EXPECT_TRUE(record.Text(missing).empty()) << missing;
            EXPECT_TRUE(record.Children(missing).empty()) << missing;
        }
    }
    EntityRecord emptied;
    emptied.ints["none"] = {};
    EXPECT_EQ(emptied.Int("none", 9), 9);
}

// Node look-ups see node collectors made after an earlier look-up, in every FEM, and a label
// stays unique across the collectors.
TEST(StoreLookupsTest, NodeLookupsSeeCollectorsAddedLater) {
    HostBuilder builder;
    builder.Fem("first_fem1.fem");
    Memhost::MemMaster master(builder.Db());
    Own<IFem> fem(master.GetWorkFem());
    Own<IMeshManager> mesh(fem->GetMeshManager(0));
    NodeRecord record{};
    EXPECT_EQ(mesh->GetNodeCoordinates(0, 7, record, nullptr, nullptr), 0);

    builder.NodeCollector("First").Node(7, 1.0, 2.0, 3.0);
    ASSERT_EQ(mesh->GetNodeCoordinates(0, 7, record, nullptr, nullptr), 1);
    EXPECT_EQ(record.coordinates[2], 3.0);
    EXPECT_EQ(mesh->GetNodeCoordinates(0, 8, record, nullptr, nullptr), 0);

    builder.NodeCollector("Second").Node(8, 4.0, 5.0, 6.0);
    ASSERT_EQ(mesh->GetNodeCoordinates(0, 8, record, nullptr, nullptr), 1);
    EXPECT_EQ(record.coordinates[0], 4.0);
    Own<INodeCollector> editable(mesh->GetEditableNodeCollector());
    EXPECT_EQ(editable->CreateNode(8, 0.0, 0.0, 0.0, nullptr, nullptr), 0);
    EXPECT_EQ(editable->CreateNode(9, 0.0, 0.0, 9.0, nullptr, nullptr), 1);
    ASSERT_EQ(mesh->GetNodeCoordinates(0, 9, record, nullptr, nullptr), 1);
    EXPECT_EQ(record.coordinates[2], 9.0);

    // Another FEM keeps its own nodes.
    builder.Fem("second_fem1.fem");
    Own<IFem> other(master.GetWorkFem());
    Own<IMeshManager> otherMesh(other->GetMeshManager(0));
    EXPECT_EQ(otherMesh->GetNodeCoordinates(0, 7, record, nullptr, nullptr), 0);
    builder.Node(7, -1.0, 0.0, 0.0);
    ASSERT_EQ(otherMesh->GetNodeCoordinates(0, 7, record, nullptr, nullptr), 1);
    EXPECT_EQ(record.coordinates[0], -1.0);
    ASSERT_EQ(mesh->GetNodeCoordinates(0, 7, record, nullptr, nullptr), 1);
    EXPECT_EQ(record.coordinates[0], 1.0);
}

// A node block keeps its labels as runs: labels in any order (runs rising, falling, one label
// alone, a run continued after another) are each found at their position, and every position
// answers its label, coordinates and systems.
TEST(StoreLookupsTest, NodeLabelsKeptAsRunsAreFoundInAnyOrder) {
    const std::vector<int> labels = {50, 51, 52, 10, 11, 53, 7, 40, 41, 42, 43, 12};
    Memhost::NodeBlock block;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Memhost::NodeEntry node;
        node.label = labels[i];
        node.coordinates = {static_cast<double>(i), 0.5, -1.0};
        node.referenceCsys = i == 4 ? 9 : 0;
        block.Append(node);
    }
    ASSERT_EQ(block.Size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(block.IndexOf(labels[i]), i) << labels[i];
        const Memhost::NodeEntry node = block.At(i);
        EXPECT_EQ(node.label, labels[i]);
        EXPECT_EQ(node.coordinates[0], static_cast<double>(i));
        EXPECT_EQ(node.referenceCsys, i == 4 ? 9 : 0);
    }
    for (int absent : {0, 6, 8, 9, 13, 39, 44, 49, 54, -1}) {
        EXPECT_EQ(block.IndexOf(absent), Memhost::NodeBlock::kNone) << absent;
    }
}

// An element block keeps its associated data as runs of equal records: each element answers
// its own record or none, whatever runs lie before it.
TEST(StoreLookupsTest, ElementDataKeptAsRunsAnswersEachElement) {
    EADRecord one;
    one.mask = EADRecord::kMass;
    one.mass = 1.0;
    EADRecord two = one;
    two.mass = 2.0;
    const EADRecord* data[] = {nullptr, &one, &one, nullptr, &two, &two, &one, nullptr};
    Memhost::ElementBlock block;
    const int nodes[2] = {1, 2};
    for (std::size_t i = 0; i < std::size(data); ++i) {
        block.Append(static_cast<int>(i) + 1, nodes, 2, data[i]);
    }
    for (std::size_t i = 0; i < std::size(data); ++i) {
        const Memhost::ElementView element = block.At(i);
        EXPECT_EQ(element.id, static_cast<int>(i) + 1);
        ASSERT_EQ(element.data != nullptr, data[i] != nullptr) << i;
        if (data[i] != nullptr) {
            EXPECT_EQ(element.data->mass, data[i]->mass) << i;
        }
    }
}

}  // namespace
