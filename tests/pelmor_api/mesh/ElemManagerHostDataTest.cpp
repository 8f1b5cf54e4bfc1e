#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ElemManagerFixture.h"
#include "caeapi/ISectionManager.h"
#include "memhost/ConstraintSet.h"
#include "memhost/ElementBlock.h"
#include "pelmor_api/mesh/MaterialOrientationMap.h"
#include "pelmor_api/properties/SectionManager.h"

namespace {

using Memhost::EntityKind;
using PelmorOrvia::ElementIteratorColl;
using PelmorOrvia::GlobalElementIterator;
using PelmorOrvia::MatingConstraint;
using PelmorOrvia::MeshMating;
using PelmorOrvia::SectionOffsetValue;
using PelmorOrvia::SectionOrientationValue;
using PelmorOrvia::SectionRefValue;

using Vector = std::vector<double>;

// The argument of the PelmorOrvia::Exception a call throws, as the pair of host indexes.
std::pair<int, int> PairArgument(const std::function<void()>& call) {
    try {
        call();
    } catch (const PelmorOrvia::Exception& e) {
        return std::any_cast<std::pair<int, int>>(e.Argument());
    }
    ADD_FAILURE() << "no exception";
    return {};
}

// Mesh "Frame": "Bars" (beam elements 1 to 4) and "Posts" (beam element 5); mesh "Plates":
// "Skin" (shells 11, 12, 13; 13 a triangle). Nodes 1 to 8 exist in the host.
class ElemManagerHostDataTest : public ElemManagerTest {
  protected:
    ElemManagerHostDataTest() {
        for (int node = 1; node <= 8; ++node) {
            builder.Node(node, node, 0.0, 0.0);
        }
        builder.MeshCollector("Frame", "Beam")
            .ElementCollector("Bars", "B31")
            .Element(1, {1, 2})
            .Element(2, {2, 3})
            .Element(3, {3, 4})
            .Element(4, {4, 5})
            .ElementCollector("Posts", "B31")
            .Element(5, {5, 6})
            .MeshCollector("Plates", "ThinShell")
            .ElementCollector("Skin", "S4R")
            .Element(11, {1, 2, 7, 8})
            .Element(12, {2, 3, 8, 7})
            .Element(13, {3, 4, 8});
        elements.GetAgent()->SetSectionManager(&sections);
    }

    Memhost::ElementBlock& Block(const std::string& collector) {
        return *ElementCollectorRecord(collector).elements;
    }
    Memhost::Key SectionKey(const std::string& name) const {
        return builder.Find(EntityKind::Section, name);
    }
    Memhost::Key CsysKey(const std::string& name) const {
        return builder.Find(EntityKind::Csys, name);
    }
    int LoadSections() {
        return sections.InitializeFromORVIA(
            std::shared_ptr<const Tarvik::Caeapi::ISectionManager>(Fem()->GetSectionManager()));
    }
    // Drops the host after a load that kept the node lists: the manager answers as one the
    // importer filled.
    void LoadWithoutHost() {
        LoadOptions options;
        options.keepConnectivity = true;
        ASSERT_EQ(Load(options), 0);
        ASSERT_EQ(elements.InitializeFromORVIA(nullptr, nullptr, false, false, nullptr, true), -1);
    }
    ElementIteratorColl At(int id) { return elements.FindInCollector(id); }

    PelmorOrvia::SectionManager sections;
};

// ---- Beam sections

TEST_F(ElemManagerHostDataTest, GetSecWithoutHostCombinesTheCollectorValues) {
    LoadWithoutHost();
    SectionRefValue section;
    section.SetForeSection(4);
    SectionOrientationValue orientation;
    orientation.Set(0, {0.0, 0.0, 1.0});
    SectionOffsetValue offset;
    const double endA[3] = {1.0, 2.0, 3.0};
    const double endB[3] = {4.0, 5.0, 6.0};
    offset.SetEndAOffset(endA);
    offset.SetEndBOffset(endB);

    const SectionRefValue value = At(2).GetSec(section, orientation, offset);
    EXPECT_TRUE(value.Equals(SectionRefValue(section, orientation, offset)));
    EXPECT_EQ(value.GetForeSection(), 4);
    EXPECT_EQ(value.GetAftOffset(), (Vector{4.0, 5.0, 6.0}));
    EXPECT_EQ(sections.NumSections(), 0);
}

TEST_F(ElemManagerHostDataTest, GetSecAssemblesTheHostBeamDataOfAnElement) {
    builder.Section("Rect", "Box1", 1).Section("Tube", "TUBE", 2);
    ASSERT_EQ(LoadSections(), 0);
    builder.Section("Tee", "Rod", 3);  // a section the manager does not hold yet
    Memhost::ElementBlock& bars = Block("Bars");
    bars.tapered = true;
    // fore, aft, orientation, second vector, fore offset, aft offset (metres)
    bars.beams[1] = {SectionKey("Rect"), SectionKey("Tube"), {0.0, 0.0, 1.0},
                     {1.0, 0.0, 0.0},    {0.001, 0.0, 0.0},  {0.0, 0.002, 0.0}};
    bars.beams[2] = {SectionKey("Tube"), 0, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.003},
                     {9.0, 9.0, 9.0}};
    bars.beams[3] = {SectionKey("Tee"), SectionKey("Tee"), {1.0, 0.0, 0.0},
                     {0.0, 1.0, 0.0},   {0.0, 0.0, 0.0},   {0.0, 0.0, 0.0}};
    ConvertToMillimetres();
    ASSERT_EQ(Load(), 0);

    auto expected = [](int fore, int aft, const Vector& a, const Vector& b, const double fo[3],
                       const double ao[3]) {
        SectionRefValue value;
        value.SetTapered(1);
        value.SetForeSection(fore);
        value.SetAftSection(aft);
        value.SetOrientation(a, b);
        value.SetForeOffset(fo);
        value.SetAftOffset(ao);
        return value;
    };
    const double zero[3] = {0.0, 0.0, 0.0};
    const double fore1[3] = {1.0, 0.0, 0.0};
    const double aft1[3] = {0.0, 2.0, 0.0};
    const double fore2[3] = {0.0, 0.0, 3.0};
    struct Case {
        int element;
        SectionRefValue value;
    };
    const Case cases[] = {
        // Offsets converted to millimetres, orientations as given.
        {1, expected(1, 2, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}, fore1, aft1)},
        // No end in the host: aft section 0, aft offset zero, the fore orientation on both ends.
        {2, expected(2, 0, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, fore2, zero)},
        // A host section not held yet is appended once, with id count + 1.
        {3, expected(3, 3, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, zero, zero)},
        // No section reference for the element: only the tapered flag.
        {4, expected(0, 0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, zero, zero)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const SectionRefValue value = At(c.element).GetSec({}, {}, {});
        EXPECT_TRUE(value.IsTapered());
        EXPECT_EQ(value.GetForeSection(), c.value.GetForeSection());
        EXPECT_EQ(value.GetAftSection(), c.value.GetAftSection());
        EXPECT_EQ(value.GetForeOffset(), c.value.GetForeOffset());
        EXPECT_EQ(value.GetAftOffset(), c.value.GetAftOffset());
        EXPECT_EQ(value.IsOrientationDefined(), c.element != 4);
        if (c.element != 4) {
            EXPECT_TRUE(value.Equals(c.value));  // the aft end's orientation as well
        }
    }
    EXPECT_EQ(sections.NumSections(), 3);
    EXPECT_EQ(At(3).GetSec({}, {}, {}).GetForeSection(), 3);
    EXPECT_EQ(sections.NumSections(), 3);
    EXPECT_EQ(sections.Find(3).GetSection().name, "Tee");
}

TEST_F(ElemManagerHostDataTest, BeamDataIsAskedOncePerCollectorAndAnEmptyAnswerGivesADefault) {
    builder.Section("Rect", "Box1", 1);
    ASSERT_EQ(LoadSections(), 0);
    Block("Bars").beams[1] = {SectionKey("Rect"), 0, {0.0, 0.0, 1.0}, {}, {}, {}};
    ASSERT_EQ(Load(), 0);
    Journal();

    for (int id : {1, 2, 1}) {
        EXPECT_EQ(At(id).GetSec({}, {}, {}).GetForeSection(), id == 1 ? 1 : 0);
    }
    // "Posts" has no beam data: a default value, and the empty answer is kept too.
    for (int round = 0; round < 2; ++round) {
        const SectionRefValue value = At(5).GetSec({}, {}, {});
        EXPECT_TRUE(value.Equals(SectionRefValue()));
        EXPECT_FALSE(value.IsOrientationDefined());
    }
    EXPECT_EQ(Calls("IElementCollector::GetBeamCollInfo"), 2);
    EXPECT_EQ(elements.GetBeamSectionData(1, {}, {}, {}), nullptr);
    EXPECT_NE(elements.GetBeamSectionData(0, {}, {}, {}), nullptr);
    EXPECT_EQ(Calls("IElementCollector::GetBeamCollInfo"), 2);
}

TEST_F(ElemManagerHostDataTest, BeamSectionFailuresNameWhatIsMissing) {
    builder.Section("Rect", "Box1", 1);
    Block("Bars").beams[1] = {SectionKey("Rect"), 0, {0.0, 0.0, 1.0}, {}, {}, {}};
    PelmorOrvia::ElemManager unloaded;
    EXPECT_EQ(Failure([&] { unloaded.GetBeamSectionData(0, {}, {}, {}); }).message,
              "Null mesh manager");

    ASSERT_EQ(Load(), 0);
    db->Aids().InjectFailure("IMeshCollector::GetElementCollector", 1);
    const Thrown element = Failure([&] { elements.GetBeamSectionData(1, {}, {}, {}); });
    EXPECT_EQ(element.message, "Null element collector");
    EXPECT_EQ(element.argument, "1");
    db->Aids().InjectFailure("IMeshManager::GetMeshCollector", 1);
    const Thrown mesh = Failure([&] { elements.GetBeamSectionData(2, {}, {}, {}); });
    EXPECT_EQ(mesh.message, "Null mesh collector");
    EXPECT_EQ(mesh.argument, "1");

    elements.GetAgent()->SetSectionManager(nullptr);
    EXPECT_EQ(Failure([&] { At(1).GetSec({}, {}, {}); }).message, "NULL section manager in GetSec");
    // An element whose assembly ends before a section is reached needs no section manager.
    EXPECT_EQ(At(2).GetSec({}, {}, {}).GetForeSection(), 0);
}

// ---- Orientations

TEST_F(ElemManagerHostDataTest, OrientationMapsArePerCollectorAndAnEmptyHostCollectorHasNone) {
    builder.Csys(5, "Ply Axis", 0, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0});
    ASSERT_EQ(LoadWithSystems(), 0);
    builder.Csys(9, "Late Axis", 0, {1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    // Method m reads the host's map of kind m + 1.
    Block("Skin").orientationMaps[2] = {{11, 30.0, 0}, {12, 0.0, CsysKey("Ply Axis")}};
    Block("Skin").orientationMaps[3] = {{11, 0.0, CsysKey("Late Axis")}};
    Block("Bars").orientationMaps[2] = {{1, 15.0, 0}, {11, 45.0, 0}};

    const ElementIteratorColl skin = At(11);
    EXPECT_TRUE(skin.HasOrientationAngle(1));
    EXPECT_FALSE(skin.HasOrientationCsys(1));
    EXPECT_EQ(skin.GetOrientationCsysId(1), -1);
    const ElementIteratorColl twelve = At(12);
    EXPECT_TRUE(twelve.HasOrientationCsys(1));
    EXPECT_EQ(twelve.GetOrientationCsysId(1), 5);
    EXPECT_EQ(elements.Find(12).GetOrientationCsysId(1), 5);
    // The held map serves its collector whatever the method asked.
    const std::shared_ptr<PelmorOrvia::MaterialOrientationMap> held =
        elements.GetMaterialOrientationMap(1, 2);
    EXPECT_EQ(elements.GetMaterialOrientationMap(2, 2), held);
    EXPECT_EQ(skin.GetOrientationCsysId(2), -1);

    // Another collector replaces it; one whose host element collector is missing gets an empty
    // map of its own, not the map held before.
    EXPECT_TRUE(At(1).HasOrientationAngle(1));
    EXPECT_NE(elements.GetMaterialOrientationMap(1, 0), held);
    db->Aids().InjectFailure("IMeshCollector::GetElementCollector", 1);
    EXPECT_FALSE(elements.HasOrientationAngle(1, 2, 11));
    EXPECT_FALSE(elements.HasOrientationCsys(1, 2, 12));
    EXPECT_EQ(elements.GetOrientationCsysId(1, 2, 12), -1);
    EXPECT_EQ(elements.GetMaterialOrientationMap(1, 2)->CollectorIndex(), 2);

    // A system the coordinate-system manager did not hold is added and marked used; its record
    // stays sound after the map that handed it out is replaced.
    EXPECT_EQ(elements.GetOrientationCsysId(2, 0, 11), -1);  // "Bars" held now
    PelmorOrvia::ElemManager fresh;
    fresh.SetCsysManager(&systems);
    fresh.SetAgent(elements.GetAgent());
    ASSERT_EQ(fresh.InitializeFromORVIA(HostMeshManager(), nullptr, false, false, nullptr, true),
              0);
    const int late = fresh.GetOrientationCsysId(2, 2, 11);
    EXPECT_GT(late, 0);
    EXPECT_TRUE(fresh.HasOrientationAngle(1, 0, 1));  // replaces the map of "Skin"
    EXPECT_EQ(systems.FindByLabel(late)->GetHostCsys()->GetName(), std::string("Late Axis"));
    EXPECT_TRUE(systems.FindByLabel(late)->IsUsed());
}

TEST_F(ElemManagerHostDataTest, TheLayupOrientationIsFetchedOnceAndPreparedOnce) {
    builder.Csys(6, "Layup Axis", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    // Without a coordinate-system manager nothing is asked.
    PelmorOrvia::ElemManager unwired;
    ASSERT_EQ(unwired.InitializeFromORVIA(HostMeshManager(), nullptr, false, false, nullptr, true),
              0);
    Journal();
    EXPECT_FALSE(unwired.LoadLayupOrientation(11));
    EXPECT_EQ(unwired.GetLayupCsysId(11), -1);
    EXPECT_EQ(Calls("IMeshManager::GetLayupOrientation"), 0);

    ASSERT_EQ(LoadWithSystems(), 0);
    // The host has no layup orientation yet: asked again on the next request.
    EXPECT_EQ(At(11).GetLayupCsysId(), -1);
    Memhost::EntityRecord& fem = db->Entity(db->GetSession().workFem);
    fem.ints["layupElements"] = {12};
    fem.ints["layupCsys"] = {CsysKey("Layup Axis")};
    EXPECT_EQ(At(11).GetLayupCsysId(), -1);
    EXPECT_EQ(At(12).GetLayupCsysId(), 6);
    EXPECT_TRUE(systems.FindByLabel(6)->IsUsed());
    EXPECT_EQ(Calls("IMeshManager::GetLayupOrientation"), 2);
    EXPECT_EQ(Calls("ILayupOrientation::Prepare"), 1);
}

// ---- Element neighbours

TEST_F(ElemManagerHostDataTest, ElementsOfANodeComeFromTheHostInGrowingBuffers) {
    builder.MeshCollector("Hub", "Beam").ElementCollector("Spokes", "B31");
    std::vector<int> spokes;
    for (int id = 100; id < 170; ++id) {
        builder.Element(id, {6, 7});
        spokes.push_back(id);
    }
    ASSERT_EQ(Load(), 0);
    Journal();

    EXPECT_EQ(elements.GetElementsOfNode(3), (std::vector<int>{2, 3, 12, 13}));
    EXPECT_EQ(Calls("IMeshManager::GetNodeElements"), 1);
    // 70 elements: the host finds 65 slots too few, the second call has 130.
    std::vector<int> withPost = {5};
    withPost.insert(withPost.end(), spokes.begin(), spokes.end());
    EXPECT_EQ(elements.GetElementsOfNode(6), withPost);
    EXPECT_EQ(Calls("IMeshManager::GetNodeElements"), 3);

    const Thrown unknown = Failure([&] { elements.GetElementsOfNode(77); });
    EXPECT_EQ(unknown.message, "Invalid node id");
    EXPECT_EQ(unknown.argument, "77");
}

TEST_F(ElemManagerHostDataTest, WithoutHostBackReferencesAnswerIncludingTheUnusedSlots) {
    LoadWithoutHost();
    EXPECT_EQ(elements.GetElementsOfNode(3), (std::vector<int>{2, 3, 12, 13}));
    EXPECT_EQ(elements.GetElementsOfNode(8), (std::vector<int>{11, 12, 13}));
    // The beams fill both of their slots; the triangle leaves its fourth slot empty.
    EXPECT_EQ(elements.GetElementsOfNode(0), (std::vector<int>{13}));
    EXPECT_TRUE(elements.GetElementsOfNode(99).empty());

    // Dropped when the collectors are handed out, built again on the next query.
    elements.GetCollectors();
    elements.ClearBackReferences();
    EXPECT_EQ(elements.GetElementsOfNode(5), (std::vector<int>{4, 5}));
}

// ---- Constraints

TEST_F(ElemManagerHostDataTest, ACollectorsMeshMatingAndItsElementsConstraints) {
    Memhost::ConstraintSet set;
    set.matingType = 1;
    set.sourceEntityType = 2;
    set.targetEntityType = 3;
    set.constraints = {{1, 1.0, {{7, 0.5}, {8, 0.5}}}, {2, -1.0, {}}};
    builder.MeshCollector("Links", "Connection").ElementCollector("Joints", "EF Connection");
    builder.Element(21, {1, 7}).Element(22, {2, 8}).Element(23, {3, 8}).Constraints(set);
    ASSERT_EQ(Load(), 0);
    Journal();

    const MeshMating joints = elements.GetMeshMating(3);
    ASSERT_TRUE(joints.IsValid());
    EXPECT_EQ(joints.GetMatingType(), 1);
    EXPECT_EQ(joints.GetSourceDofCount(), 3);
    EXPECT_EQ(joints.NumConstraintElements(), 2);
    EXPECT_FALSE(elements.GetMeshMating(0).IsValid());

    struct Case {
        int element;
        bool valid;
        int dependent;
        int entries;
    };
    const Case cases[] = {{21, true, 1, 2}, {22, true, 2, 0}, {23, false, 0, 0}, {1, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const MatingConstraint constraint = elements.Find(c.element).GetElementConstraint();
        EXPECT_EQ(constraint.IsValid(), c.valid);
        EXPECT_EQ(constraint.GetDependentNode(), c.dependent);
        EXPECT_EQ(constraint.NumEntries(), c.entries);
    }
    // A collection the host gives is kept; an empty answer is asked again ("Bars" twice).
    EXPECT_EQ(Calls("IElementCollector::GetConstraintColl"), 3);
    elements.GetMeshMating(3);
    elements.GetMeshMating(0);
    EXPECT_EQ(Calls("IElementCollector::GetConstraintColl"), 4);
}

TEST_F(ElemManagerHostDataTest, ConstraintFailuresNameTheHostPosition) {
    PelmorOrvia::ElemManager unloaded;
    EXPECT_FALSE(unloaded.GetMeshMating(0).IsValid());
    EXPECT_EQ(Failure([&] { unloaded.GetElementConstraint(0, 0); }).message, "Null mesh manager");

    ASSERT_EQ(Load(), 0);
    db->Aids().InjectFailure("IMeshCollector::GetElementCollector", 1);
    EXPECT_EQ(PairArgument([&] { elements.GetElementConstraint(1, 0); }), std::make_pair(0, 1));
    db->Aids().InjectFailure("IMeshCollector::GetElementCollector", 1);
    const Thrown mating = Failure([&] { elements.GetMeshMating(1); });
    EXPECT_EQ(mating.message, "Null element collector");
    EXPECT_EQ(mating.argument, "1");
    db->Aids().InjectFailure("IMeshManager::GetMeshCollector", 1);
    const Thrown mesh = Failure([&] { elements.GetElementConstraint(2, 0); });
    EXPECT_EQ(mesh.message, "Null mesh collector");
    EXPECT_EQ(mesh.argument, "1");
}

}  // namespace
