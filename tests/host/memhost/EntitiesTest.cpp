/*
 * Exercises the in-memory host through the same interfaces a client uses. The tests put records
 * into a store with the builder, or create them through the managers, and read them back through
 * handles obtained from the work FEM and work SIM. Builder and master share one store, so what the
 * builder adds after a handle was fetched is visible through that handle too. Several tests rely
 * on this by fetching a manager first and adding records later. Besides plain reading they cover
 * index limits, uniqueness of names, deferred commits and refused calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"

namespace {

using namespace Tarvik::Caeapi;
using Memhost::EntityKind;
using Memhost::HostBuilder;
// Owns a handle returned as a raw pointer by the interfaces. Calls that take a handle as an
// argument get it through get(), so ownership stays with the test.
template <class T>
using Own = std::unique_ptr<T>;

// GoogleTest builds a new fixture for each test, so labels and indices start afresh and no test
// sees the records of another.
class EntitiesTest : public ::testing::Test {
  protected:
    // Both parts have to be in the store before the master is asked for them.
    void SetUp() override {
        builder.Fem("gearbox_fem1.fem").Sim("gearbox_sim1.sim");
        fem.reset(master.GetWorkFem());
        sim.reset(master.GetWorkSim());
    }

    // The order of these members matters. The master is initialized from the builder's store, so
    // the builder comes first, and members are destroyed in reverse, so the FEM and SIM handles go
    // before the master.
    HostBuilder builder;
    Memhost::MemMaster master{builder.Db()};
    Own<IFem> fem;
    Own<ISim> sim;
};

// Housing is moved by 100 along x and turned a quarter about z. Bearing Seat is defined inside it,
// so its absolute position and axes come from applying Housing's axes and then its origin.
TEST_F(EntitiesTest, CoordinateSystemsComposeThroughTheirParents) {
    builder.Csys(2, "Housing", 0, {100.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0})
        .Csys(3, "Bearing Seat", 1, {10.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 2);
    Own<ICsysManager> systems(fem->GetCsysManager());
    // Two systems were built and three are counted: the absolute one comes first, at index 0 with
    // label 0, so Bearing Seat, the second one built, is at index 2.
    ASSERT_EQ(systems->GetNumCsys(), 3);
    Own<ICsys> absolute(systems->GetCsys(0));
    EXPECT_TRUE(absolute->IsAbsolute());
    EXPECT_EQ(absolute->GetLabel(), 0);
    Own<ICsys> seat(systems->GetCsys(2));
    Own<ICsys> parent(seat->GetParent());
    ASSERT_NE(parent, nullptr);
    EXPECT_STREQ(parent->GetName(), "Housing");
    EXPECT_EQ(seat->GetType(), 1);

    double origin[3];
    // The plain getter answers in the parent's frame, the absolute one in global coordinates.
    seat->GetOrigin(origin);
    EXPECT_DOUBLE_EQ(origin[0], 10.0);
    seat->GetAbsoluteOrigin(origin);
    // The seat's local 10 along x follows Housing's x axis (0, 1, 0), so the result is (100, 0, 0)
    // + 10 * (0, 1, 0) = (100, 10, 0).
    EXPECT_DOUBLE_EQ(origin[0], 100.0);
    EXPECT_DOUBLE_EQ(origin[1], 10.0);
    double axis[3];
    seat->GetAbsoluteXAxis(axis);
    EXPECT_DOUBLE_EQ(axis[1], 1.0);
    seat->GetAbsoluteZAxis(axis);
    // The z axis is never given; it follows from x cross y. In global terms (0, 1, 0) x (-1, 0, 0)
    // = (0, 0, 1).
    EXPECT_DOUBLE_EQ(axis[2], 1.0);
    EXPECT_FALSE(systems->IsNameAvailable("Housing"));

    const double o[] = {0, 0, 5};
    const double x[] = {1, 0, 0};
    const double y[] = {0, 0, 1};
    Own<ICsys> created(systems->CreateCsys(seat.get(), 7, "Shaft", 0, o, x, y));
    Own<ICsys> createdParent(created->GetParent());
    // The null test and the label test share one condition, so a missing parent fails the check
    // instead of being dereferenced.
    EXPECT_TRUE(createdParent != nullptr && createdParent->GetLabel() == 3);
}

TEST_F(EntitiesTest, LaminatesHandOutPliesZonesAndTheirTables) {
    builder.Material("Carbon UD", "IsotropicMaterial", 4);
    Own<IPhysicalManager> physicals(fem->GetEditablePhysicalManager());
    Own<IPhysical> created(physicals->CreatePhysical("Laminate Property", "Skin Layup", 11));
    // Only borrows the object: the handle in created still owns it and has to outlive laminate.
    auto* laminate = dynamic_cast<ILaminatePhysical*>(created.get());
    ASSERT_NE(laminate, nullptr);
    Own<IMaterialManager> materials(fem->GetMaterialManager());
    Own<IMaterial> carbon(materials->FindMaterial("Carbon UD"));
    laminate->AddPly(carbon.get(), 45.0, 0.25, 1);
    // A ply may be added without a material. It still counts as a ply and later answers null for
    // its material.
    laminate->AddPly(nullptr, -45.0, 0.25, 2);
    EXPECT_EQ(laminate->GetNumPlies(), 2);
    EXPECT_EQ(laminate->GetNumLayers(), 2);
    Own<ILaminatePly> first(laminate->GetPly(0));
    Own<IMaterial> plyMaterial(first->GetMaterial());
    // Compared with IsSame because two handles to one material need not be the same object.
    EXPECT_TRUE(plyMaterial->IsSame(carbon.get()));
    Own<ILaminatePly> second(laminate->GetPly(1));
    EXPECT_EQ(second->GetMaterial(), nullptr);
    EXPECT_DOUBLE_EQ(second->GetAngle(), -45.0);
    // With two plies the valid indices are 0 and 1; the first index past the end answers null.
    EXPECT_EQ(laminate->GetPly(2), nullptr);
    Own<IPropertyTable> layup(laminate->GetEditableLayupTable());
    ASSERT_NE(layup, nullptr);
    Own<IPropertyValue> theory(layup->GetValue("Failure Theory"));
    EXPECT_NE(dynamic_cast<IExtMenuValue*>(theory.get()), nullptr);
    EXPECT_FALSE(laminate->HasZones());
    EXPECT_EQ(laminate->GetNumNamesA(0), 0);
    EXPECT_EQ(laminate->GetNameA(0, 0), nullptr);

    // A physical read back by index must offer the laminate interface just as the freshly created
    // one did, while the solid property below must not. Callers can therefore use the cast to tell
    // the two apart.
    Own<IPhysical> again(physicals->GetPhysical(0));
    EXPECT_NE(dynamic_cast<ILaminatePhysical*>(again.get()), nullptr);
    builder.Physical("Web Solid", "Solid Property", 12);
    Own<IPhysical> plain(physicals->GetPhysical(1));
    EXPECT_EQ(dynamic_cast<ILaminatePhysical*>(plain.get()), nullptr);
}

TEST_F(EntitiesTest, SectionsWriteThroughALazyTableAndTellInterpolation) {
    builder.Section("Tube 40x3", "TUBE", 1).Set("Area", 3.487e2, "Area");
    builder.Section("Tube 60x3", "TUBE", 2).Set("Area", 5.372e2, "Area");
    builder.Section("Tube 50 (50%)", "TUBE", 3);
    // The builder calls above have no step for interpolation, so the references and the fraction
    // are written straight into the record of the section added last.
    Memhost::EntityRecord& blend = builder.Db()->Entity(builder.Current());
    blend.refs["interpolationStart"] = builder.Find(EntityKind::Section, "Tube 40x3");
    blend.refs["interpolationEnd"] = builder.Find(EntityKind::Section, "Tube 60x3");
    blend.reals["fraction"] = {0.5};

    Own<ISectionManager> sections(fem->GetSectionManager());
    Own<ISection> interpolated(sections->GetSection(2));
    ISection* start = nullptr;
    ISection* end = nullptr;
    double fraction = 0.0;
    // On success the call hands over two new handles through its output pointers. They are put
    // under ownership right below, before the checks that use them.
    ASSERT_TRUE(interpolated->GetInterpolation(&start, &end, &fraction));
    Own<ISection> startHandle(start);
    Own<ISection> endHandle(end);
    EXPECT_STREQ(start->GetName(), "Tube 40x3");
    EXPECT_DOUBLE_EQ(fraction, 0.5);
    Own<ISection> plain(sections->GetSection(0));
    // A section without interpolation data answers false. The raw pointers are not read after
    // this; the sections they named belong to startHandle and endHandle.
    EXPECT_FALSE(plain->GetInterpolation(&start, &end, &fraction));

    Own<ILazyPropertyTable> editable(plain->GetEditablePropertyTable());
    Own<IPropertyValue> area(editable->GetEditableValue("Area"));
    // Changes only the pending state of the lazy table. Until Commit, a reader of the section's
    // ordinary table still gets 348.7, the 3.487e2 set above.
    dynamic_cast<IDoubleValue*>(area.get())->SetValue(400.0);
    Own<IPropertyTable> committed(plain->GetPropertyTable());
    Own<IPropertyValue> before(committed->GetValue("Area"));
    EXPECT_DOUBLE_EQ(dynamic_cast<IDoubleValue*>(before.get())->GetValue(), 348.7);
    editable->Commit();
    // The value is fetched again from the table that was opened before the commit, which shows
    // that the table reads current data and need not be reopened.
    Own<IPropertyValue> after(committed->GetValue("Area"));
    EXPECT_DOUBLE_EQ(dynamic_cast<IDoubleValue*>(after.get())->GetValue(), 400.0);
}

TEST_F(EntitiesTest, DofSetsAnswerHowManyEntriesTheyFilled) {
    builder.DofSet("Retained", 1, {10, 11, 12}, {123, 123, 456});
    Own<IDOFSetManager> sets(sim->GetDOFSetManager());
    Own<IDOFSet> retained(sets->GetDOFSet(0));
    ASSERT_EQ(retained->GetNumEntries(), 3);
    int nodes[3] = {0, 0, 0};
    int codes[3] = {0, 0, 0};
    // The first argument is the room in the caller's arrays, and the result is the number of
    // entries written, not the number the set holds. Room for 3 gives 3, and room for 2 gives 2
    // although the set has three entries.
    EXPECT_EQ(retained->GetEntries(3, nodes, codes), 3);
    EXPECT_EQ(codes[2], 456);
    EXPECT_EQ(retained->GetEntries(2, nodes, codes), 2);

    Own<IDOFSet> created(sets->CreateDOFSet("Omitted"));
    // The label is chosen by the manager: Retained has label 1, so the new set gets 2.
    EXPECT_EQ(created->GetLabel(), 2);
    const int newNodes[] = {20};
    const int newCodes[] = {3};
    created->SetEntries(1, newNodes, newCodes);
    EXPECT_EQ(created->GetNumEntries(), 1);
}

TEST_F(EntitiesTest, SolutionsStepsAndLbcsCreatedThroughTheManagers) {
    Own<ISolutionManager> solutions(sim->GetSolutionManager());
    EXPECT_EQ(solutions->GetActiveSolution(), nullptr);
    Own<ISolution> solution(
        solutions->CreateSolution("Imported", "ABAQUS", "Structural", "Imported from deck"));
    ASSERT_NE(solution, nullptr);
    solutions->SetActiveSolution(solution.get());
    Own<ISolution> active(solutions->GetActiveSolution());
    EXPECT_STREQ(active->GetName(), "Imported");
    Own<IPropertyTable> table(solution->GetPropertyTable());
    // The fourth argument of CreateSolution comes back as the name of the solution's property
    // table, while the first is the name of the solution itself.
    EXPECT_STREQ(table->GetName(), "Imported from deck");
    Own<IPropertyTable> solver(solution->GetSolverParameterTable());
    Own<IPropertyValue> memory(solver->GetValue("Memory"));
    EXPECT_EQ(dynamic_cast<IIntegerValue*>(memory.get())->GetValue(), 256);

    Own<IStep> step(solution->CreateStep("General Analysis Step", "Step-1"));
    step->SetName("Preload");
    EXPECT_STREQ(step->GetName(), "Preload");
    EXPECT_STREQ(step->GetType(), "General Analysis Step");
    // A group index the step does not have answers null.
    EXPECT_EQ(solution->GetLbcGroup(4), nullptr);

    ASSERT_TRUE(sim->IsLbcNameAvailable("Bolt Load", "magnitudeDirectionForce"));
    Own<ILbc> lbc(sim->CreateLbc("Bolt Load", "magnitudeDirectionForce", 0));
    // Creating the LBC takes its name at once, before it is added to a group.
    EXPECT_FALSE(sim->IsLbcNameAvailable("Bolt Load", "magnitudeDirectionForce"));
    Own<ILbcGroup> loads(step->GetLbcGroup(1));
    loads->AddLbc(lbc.get());
    // Adding an LBC the group already holds changes nothing, so the count stays at 1.
    loads->AddLbc(lbc.get());
    EXPECT_EQ(loads->GetNumLbcs(), 1);
    // The store is the truth: what another object of the group added is held once too.
    Own<ILbc> second(sim->CreateLbc("Second Load", "magnitudeDirectionForce", 0));
    Own<ILbcGroup> same(step->GetLbcGroup(1));
    same->AddLbc(second.get());
    same->AddLbc(lbc.get());
    loads->AddLbc(second.get());
    // Of the three additions since the last count only one was new: Second Load through the other
    // handle. The repeats leave the total at 2.
    EXPECT_EQ(loads->GetNumLbcs(), 2);
    Own<IPropertyTable> lbcTable(lbc->GetPropertyTable());
    Own<IPropertyValue> force(lbcTable->GetEditableValue("TotalForce"));
    EXPECT_NE(dynamic_cast<IScalarFieldValue*>(force.get()), nullptr);
    // An LBC without target items has a distribution without locations.
    Own<IDistributedLbc> distribution(lbc->GetDistribution());
    ASSERT_NE(distribution, nullptr);
    EXPECT_EQ(distribution->GetNumLocations(), 0);

    EXPECT_TRUE(sim->SetSolverAndAnalysisType("ABAQUS", "Thermal"));
    EXPECT_STREQ(sim->GetAnalysisType(), "Thermal");
}

TEST_F(EntitiesTest, ResultFilesOpenOnlyForKnownPathsAndKinds) {
    Memhost::ResultData& results = builder.Db()->GetSession().results["/work/gearbox.fil"];
    results.scalars[7] = 85.0;
    results.vectors[7] = {1.0, 2.0, 3.0};
    // Starts at a value that is not zero, so the zero expected after the opening must have been
    // written by the call.
    int error = -1;
    Own<IResultAccess> access(sim->OpenResultFile(2, "/work/gearbox.fil", error));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(error, 0);
    double temperature = 0.0;
    EXPECT_EQ(access->GetNodalScalar(7, temperature), 1);
    EXPECT_DOUBLE_EQ(temperature, 85.0);
    double force[3] = {0, 0, 0};
    EXPECT_EQ(access->GetNodalVector(7, force), 1);
    EXPECT_DOUBLE_EQ(force[2], 3.0);
    // A node without a stored value answers 0, where a found one answers 1. Callers have to test
    // the result, as the output variable alone does not tell.
    EXPECT_EQ(access->GetNodalScalar(8, temperature), 0);

    // The path is known here, so the refusal comes from the kind 5. The last call below fails on
    // its path, which the session has no results for.
    EXPECT_EQ(sim->OpenResultFile(5, "/work/gearbox.fil", error), nullptr);
    EXPECT_NE(error, 0);
    EXPECT_EQ(sim->OpenResultFile(0, "/work/other.fil", error), nullptr);
}

TEST_F(EntitiesTest, RegionsAndGroupsAsBuilt) {
    builder.Region("Contact Face", "Surface Region", 3).OnElementFaces({{5, 2}, {6, 2}});
    builder.Group("Housing Bolts", 4, {1, 2}, {8});
    builder.Db()->Entity(builder.Find(EntityKind::Group, "Housing Bolts")).SetInt("type", 3);

    Own<IRegionManager> regions(sim->GetRegionManager());
    Own<IRegion> face(regions->GetRegion(0));
    EXPECT_STREQ(face->GetTypeName(), "Surface Region");
    EXPECT_EQ(face->GetLabel(), 3);
    Own<ITargetSet> set(face->GetTargetSet(0));
    // The kind follows from what fills the set: element faces give 9.
    EXPECT_EQ(set->GetKind(), 9);
    EXPECT_EQ(regions->GetRegion(1), nullptr);

    Own<IGroupManager> groups(fem->GetGroupManager());
    EXPECT_EQ(groups->GetMaxLabel(), 4);
    Own<IGroup> bolts(groups->GetGroup(0));
    EXPECT_EQ(bolts->GetType(), 3);
    // The single element is 8, from the last list passed to the builder.
    EXPECT_EQ(bolts->GetNumElements(), 1);
    EXPECT_EQ(bolts->GetNumExtraNodes(), 0);
    // Without extra nodes the array is null, not a pointer to an empty one, so callers check the
    // count first.
    EXPECT_EQ(bolts->GetExtraNodes(), nullptr);
}

TEST_F(EntitiesTest, BuilderRefusesMisuse) {
    HostBuilder fresh;
    // No FEM exists yet, so there is nowhere to put the material. The same call succeeds below
    // once Fem has been called.
    EXPECT_THROW(fresh.Material("Steel", "IsotropicMaterial", 1), std::logic_error);
    fresh.Fem("empty_fem1.fem");
    EXPECT_THROW(fresh.Element(1, {1, 2}), std::logic_error);
    EXPECT_THROW(fresh.Step("Step-1", "General Analysis Step"), std::logic_error);
    EXPECT_THROW(fresh.Node(1, 0, 0, 0, 9), std::logic_error);
    fresh.Material("Steel", "IsotropicMaterial", 1);
    // A reference must name a record that exists already; only Steel has been added.
    EXPECT_THROW(fresh.SetRef("material", EntityKind::Material, "Brass"), std::logic_error);
    EXPECT_THROW(fresh.Property("odd", {Memhost::ValueKind::Bool, Memhost::ValueKind::Csys}),
                 std::logic_error);
    EXPECT_THROW(fresh.Set("YoungsModulus", 1.0, "Furlongs"), std::logic_error);
    EXPECT_THROW(fresh.Table("layup"), std::logic_error);
    // One independent and one dependent column make rows of two, and three values do not fill
    // whole rows.
    EXPECT_THROW(fresh.FieldTable("bad", {{"x", "Length"}}, {{"y", "Force"}}, {1.0, 2.0, 3.0}),
                 std::logic_error);
}

}  // namespace

// Walks one list made of two: the SIM's own physicals first, then those of its FEM. Sleeve is
// created after Shaft and still comes first.
TEST_F(EntitiesTest, SimShowsItsFemsPhysicalPropertiesAfterItsOwn) {
    builder.Physical("Shaft", "Beam Property", 4);
    Own<IPhysicalManager> simPhysicals(sim->GetPhysicalManager());
    Own<IPhysical> made(simPhysicals->CreatePhysical("Beam Property", "Sleeve", 7));
    ASSERT_NE(made, nullptr);

    ASSERT_EQ(simPhysicals->GetNumPhysicals(), 2);
    // The temporary handle lives until the end of the full expression, so the name is still valid
    // while it is compared.
    EXPECT_STREQ(Own<IPhysical>(simPhysicals->GetPhysical(0))->GetName(), "Sleeve");
    EXPECT_STREQ(Own<IPhysical>(simPhysicals->GetPhysical(1))->GetName(), "Shaft");
    EXPECT_EQ(simPhysicals->GetPhysical(2), nullptr);
    EXPECT_EQ(simPhysicals->GetPhysical(-1), nullptr);
    EXPECT_EQ(simPhysicals->GetMaxLabel(), 7);
    EXPECT_FALSE(simPhysicals->IsNameAvailable("Shaft"));
    EXPECT_TRUE(simPhysicals->IsNameAvailable("Bushing"));
    // Either list may hold the highest label, and one made after an answer counts in the next.
    builder.Physical("Hub", "Beam Property", 9);
    // The SIM's highest label is 7 and the FEM's is now 9, so the larger one wins. New labels
    // taken from this value cannot clash with either list.
    EXPECT_EQ(simPhysicals->GetMaxLabel(), 9);
    EXPECT_EQ(simPhysicals->GetNumPhysicals(), 3);
    // Index 2 minus the SIM's one own property gives index 1 in the FEM's list, which is Hub.
    EXPECT_STREQ(Own<IPhysical>(simPhysicals->GetPhysical(2))->GetName(), "Hub");

    // What the SIM creates stays the SIM's (the FEM holds Shaft and Hub).
    Own<IPhysicalManager> femPhysicals(fem->GetPhysicalManager());
    EXPECT_EQ(femPhysicals->GetNumPhysicals(), 2);
    EXPECT_EQ(femPhysicals->GetMaxLabel(), 9);
}
