/*
 * Builds two sample models, a cantilever of bricks and a shell plate, and reads them back through
 * the host interfaces. SampleReader opens the work FEM, the work SIM and the mesh manager, and
 * helps with walking nodes and elements and with reading typed property values. The tests follow
 * the links from mesh collector to physical property to material, and from the active solution to
 * its steps, loads and constraints. The caller owns the proxies it is handed, so they are held in
 * Own, and the cantilever test ends by checking that the count of live proxies is back where it
 * began.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"
#include "memhost/samples/ShellPlate.h"

namespace {

using namespace Tarvik::Caeapi;
template <class T>
using Own = std::unique_ptr<T>;

// Reads a sample model back through the host interfaces only, as the module does.
class SampleReader {
  public:
    // Each member is made from one before it, so the declaration order below must stay db_,
    // master_, fem_ and sim_, mesh_. The master takes db_ and not the parameter, which has been
    // moved from by then. Destruction runs the other way, so the proxies go before the master and
    // the store.
    explicit SampleReader(std::shared_ptr<Memhost::HostDb> db)
        : db_(std::move(db)),
          master_(db_),
          fem_(master_.GetWorkFem()),
          sim_(master_.GetWorkSim()),
          mesh_(fem_->GetMeshManager(0)) {}

    IFem& Fem() { return *fem_; }
    ISim& Sim() { return *sim_; }
    IMeshManager& Mesh() { return *mesh_; }

    // Counts the nodes of all collectors by iterating, not by asking for a total, so the first and
    // next calls are exercised too. A status of 1 means the record was filled; any other value
    // ends the walk of that collector.
    int WalkNodes() {
        int count = 0;
        for (int c = 0; c < mesh_->GetNumNodeCollectors(); ++c) {
            Own<INodeCollector> collector(mesh_->GetNodeCollector(c));
            NodeRecord record;
            for (int s = collector->GetFirstNode(record); s == 1;
                 s = collector->GetNextNode(record)) {
                ++count;
                // The coordinate systems that come with a node belong to the caller, and the next
                // call reuses the record, so they are deleted here. Deleting a null pointer does
                // nothing.
                delete record.displacementCsys;
                delete record.referenceCsys;
            }
        }
        return count;
    }

    // Elements of every collector of the first mesh collector, each with its node count.
    std::vector<int> WalkElements(IElementCollector& collector) {
        std::vector<int> nodeCounts;
        // One buffer, sized for the largest element of the collector, serves the whole walk. The
        // record points into it, so it must not be resized while the walk runs.
        std::vector<int> buffer(static_cast<size_t>(collector.GetMaxNodesPerElement()));
        HostElementRecord record;
        record.nodes = buffer.data();
        record.capacity = static_cast<int>(buffer.size());
        for (int s = collector.GetFirstElement(record); s == 1;
             s = collector.GetNextElement(record)) {
            // Counted before the next call writes to the same buffer. Only positive entries count
            // as nodes: a brick with eight positive labels gives 8.
            nodeCounts.push_back(static_cast<int>(
                std::count_if(buffer.begin(), buffer.end(), [](int n) { return n > 0; })));
        }
        return nodeCounts;
    }

    // Fetches a named value and hands it over as the wanted interface. The result is empty when
    // the value is absent or of another kind, and in the second case the value is deleted here, so
    // a caller must not use the result unchecked unless the sample is known to hold that kind.
    template <class Kind>
    static Own<Kind> ValueOf(IPropertyTable& table, const char* name) {
        Own<IPropertyValue> value(table.GetValue(name));
        Kind* kind = dynamic_cast<Kind*>(value.get());
        if (kind != nullptr) {
            // Ownership passes to the returned pointer; without the release both pointers would
            // delete the same object.
            value.release();
        }
        return Own<Kind>(kind);
    }

    // The LBCs of a group as (name, neutral name).
    static std::vector<std::string> Names(ILbcGroup& group) {
        // Names come in index order, joined by a slash as in "Tip Force/magnitudeDirectionForce",
        // so a comparison with a list checks the order and the count as well.
        std::vector<std::string> names;
        for (int i = 0; i < group.GetNumLbcs(); ++i) {
            Own<ILbc> lbc(group.GetLbc(i));
            names.push_back(std::string(lbc->GetName()) + "/" + lbc->GetNeutralName());
        }
        return names;
    }

  private:
    std::shared_ptr<Memhost::HostDb> db_;
    Memhost::MemMaster master_;
    Own<IFem> fem_;
    Own<ISim> sim_;
    Own<IMeshManager> mesh_;
};

TEST(SamplesTest, CantileverReadsBackThroughTheHostInterfaces) {
    auto db = Memhost::Samples::BuildCantilever();
    // Read before the reader exists, since the reader itself holds proxies until the inner block
    // ends.
    int baseline = db->Aids().LiveProxies();
    {
        SampleReader reader(db);
        EXPECT_STREQ(reader.Fem().GetFileName(), "cantilever_fem1.fem");
        // The counts agree with a regular grid: 11 sections of 9 nodes make 99, and 10 layers of 4
        // bricks make the 40 elements below.
        EXPECT_EQ(reader.WalkNodes(), 99);

        ASSERT_EQ(reader.Mesh().GetNumMeshCollectors(), 1);
        Own<IMeshCollector> solids(reader.Mesh().GetMeshCollector(0));
        Own<IPropertyTable> solidTable(solids->GetPropertyTable());
        EXPECT_STREQ(solidTable->GetName(), "Solid Collector");
        Own<IElementCollector> bricks(solids->GetElementCollector(0));
        EXPECT_STREQ(bricks->GetTypeName(), "C3D8");
        EXPECT_STREQ(bricks->GetTopologyName(), "SOL_8");
        EXPECT_EQ(bricks->GetNumElements(), 40);
        std::vector<int> nodeCounts = reader.WalkElements(*bricks);
        // Forty entries of 8: this checks the number of elements walked and the nodes of each one
        // in a single comparison.
        EXPECT_EQ(nodeCounts, std::vector<int>(40, 8));

        // The collector does not hold the material directly: its table names a physical property,
        // whose own table names the material, whose table holds the constants.
        auto physicalValue = SampleReader::ValueOf<IPhysicalValue>(*solidTable, "Solid Property");
        ASSERT_NE(physicalValue, nullptr);
        Own<IPhysical> solid(physicalValue->GetPhysical());
        EXPECT_STREQ(solid->GetName(), "Steel Solid");
        EXPECT_STREQ(solid->GetTypeName(), "Solid Property");
        Own<IPropertyTable> solidProps(solid->GetPropertyTable());
        auto materialValue = SampleReader::ValueOf<IMaterialValue>(*solidProps, "material");
        Own<IMaterial> steel(materialValue->GetMaterial());
        EXPECT_STREQ(steel->GetName(), "Steel S355");
        Own<IPropertyTable> steelProps(steel->GetPropertyTable());
        auto young = SampleReader::ValueOf<IMaterialPropValue>(*steelProps, "YoungsModulus");
        EXPECT_EQ(young->GetKind(), 1);
        EXPECT_DOUBLE_EQ(young->GetValue(), 2.1e8);
        // A modulus is mass / (length * time^2), so its mass exponent is 1.
        EXPECT_EQ(young->GetDimensions().mass, 1);
        auto nu = SampleReader::ValueOf<IMaterialPropValue>(*steelProps, "PoissonsRatio");
        EXPECT_DOUBLE_EQ(nu->GetValue(), 0.3);

        Own<ISolutionManager> solutions(reader.Sim().GetSolutionManager());
        Own<ISolution> solution(solutions->GetActiveSolution());
        EXPECT_STREQ(solution->GetName(), "Static Bending");
        Own<IPropertyTable> description(solution->GetPropertyTable());
        EXPECT_STREQ(description->GetName(), "Linear static bending of a cantilever");
        ASSERT_EQ(solution->GetNumSteps(), 1);
        Own<IStep> step(solution->GetStep(0));
        Own<IPropertyTable> stepTable(step->GetPropertyTable());
        EXPECT_STREQ(step->GetName(), "Step-1");
        EXPECT_STREQ(stepTable->GetName(), "General Analysis Step");

        // The fixed end belongs to the step, not to the solution.
        Own<ILbcGroup> solutionConstraints(solution->GetLbcGroup(2));
        // An empty list here and a filled one for the step show that the constraint is not
        // reported twice.
        EXPECT_EQ(SampleReader::Names(*solutionConstraints), std::vector<std::string>{});
        Own<ILbcGroup> constraints(step->GetLbcGroup(2));
        EXPECT_EQ(SampleReader::Names(*constraints),
                  std::vector<std::string>{"Fixed End/fixedConstraint"});
        // The temporary ILbc is deleted at the end of this statement, so the checks on held also
        // show that a distribution works without the proxy it came from.
        Own<IDistributedLbc> held(Own<ILbc>(constraints->GetLbc(0))->GetDistribution());
        EXPECT_EQ(held->GetNumLocations(), 9);
        Own<ILbcGroup> loads(step->GetLbcGroup(1));
        ASSERT_EQ(SampleReader::Names(*loads),
                  std::vector<std::string>{"Tip Force/magnitudeDirectionForce"});
        Own<ILbc> tip(loads->GetLbc(0));
        EXPECT_STREQ(tip->GetDescriptorName(), "*CLOAD");
        Own<ITargetSet> nodes(tip->GetTargetSet(0));
        EXPECT_EQ(nodes->GetKind(), 1);
        EXPECT_EQ(nodes->GetNumNodes(), 9);
        Own<IPropertyTable> tipTable(tip->GetPropertyTable());
        auto force = SampleReader::ValueOf<IScalarFieldValue>(*tipTable, "TotalForce");
        EXPECT_DOUBLE_EQ(force->GetValue(), 1.0e6);
        // A force is mass * length / time^2, hence the exponent -2.
        EXPECT_EQ(force->GetDimensions().time, -2);
        Own<IDistributedLbc> distribution(tip->GetDistribution());
        // Stops the test on a wrong count, so the fixed loop to 9 below stays within the
        // locations.
        ASSERT_EQ(distribution->GetNumLocations(), 9);
        EXPECT_STREQ(distribution->GetPropertyName(0), "TotalForce");
        // The total is shared out over the tip nodes, so the values must add up to 1.0e6. A share
        // such as 1.0e6 / 9 has no exact double, so the sum is compared with a tolerance.
        double total = 0.0;
        for (int i = 0; i < 9; ++i) {
            Own<ILbcLocation> location(
                distribution->GetLocationOfKind(i, distribution->GetLocationKind2()));
            EXPECT_EQ(location->GetLocationType(), 0);
            total += location->GetValue(0);
        }
        EXPECT_NEAR(total, 1.0e6, 1e-6);
    }
    // By now the reader and all the Own pointers of the block are gone; a proxy that was not
    // deleted would keep the count above the baseline.
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST(SamplesTest, ShellPlateReadsBackThroughTheHostInterfaces) {
    auto db = Memhost::Samples::BuildShellPlate();
    SampleReader reader(db);
    // The counts fit a grid of 9 by 7 nodes: 63 nodes and 8 * 6 = 48 quads.
    EXPECT_EQ(reader.WalkNodes(), 63);

    Own<IMeshCollector> shells(reader.Mesh().GetMeshCollector(0));
    Own<IElementCollector> quads(shells->GetElementCollector(0));
    EXPECT_STREQ(quads->GetTypeName(), "S4R");
    EXPECT_STREQ(quads->GetTopologyName(), "TNS_4");
    EXPECT_EQ(reader.WalkElements(*quads), std::vector<int>(48, 4));

    Own<IPropertyTable> shellTable(shells->GetPropertyTable());
    EXPECT_STREQ(shellTable->GetName(), "Shell Collector");
    auto physicalValue = SampleReader::ValueOf<IPhysicalValue>(*shellTable, "Shell Property");
    Own<IPhysical> plate(physicalValue->GetPhysical());
    EXPECT_STREQ(plate->GetTypeName(), "Shell Property");
    Own<IPropertyTable> plateProps(plate->GetPropertyTable());
    auto thickness = SampleReader::ValueOf<IDoubleValue>(*plateProps, "element thickness");
    EXPECT_DOUBLE_EQ(thickness->GetValue(), 3.0);
    EXPECT_EQ(thickness->GetDimensions().length, 1);
    auto material = SampleReader::ValueOf<IMaterialValue>(*plateProps, "material");
    Own<IMaterial> aluminium(material->GetMaterial());
    Own<IPropertyTable> aluminiumProps(aluminium->GetPropertyTable());
    EXPECT_DOUBLE_EQ(
        SampleReader::ValueOf<IMaterialPropValue>(*aluminiumProps, "YoungsModulus")->GetValue(),
        6.89e7);

    Own<ISolutionManager> solutions(reader.Sim().GetSolutionManager());
    Own<ISolution> solution(solutions->GetActiveSolution());
    ASSERT_EQ(solution->GetNumSteps(), 2);
    Own<IStep> active(solution->GetActiveStep());
    EXPECT_STREQ(active->GetName(), "Step-1");
    // Both steps must list the load and the constraint, not just the active one; the step name in
    // the message tells which of them failed.
    for (int i = 0; i < 2; ++i) {
        Own<IStep> step(solution->GetStep(i));
        Own<ILbcGroup> loads(step->GetLbcGroup(1));
        EXPECT_EQ(SampleReader::Names(*loads),
                  std::vector<std::string>{"Uniform Pressure/2D3DFaceNormalPressure"})
            << step->GetName();
        Own<ILbcGroup> constraints(step->GetLbcGroup(2));
        EXPECT_EQ(SampleReader::Names(*constraints),
                  std::vector<std::string>{"Clamped Edges/fixedConstraint"})
            << step->GetName();
    }
    Own<IStep> first(solution->GetStep(0));
    Own<ILbcGroup> loads(first->GetLbcGroup(1));
    Own<ILbc> pressure(loads->GetLbc(0));
    Own<ITargetSet> faces(pressure->GetTargetSet(0));
    EXPECT_EQ(faces->GetKind(), 9);
    EXPECT_EQ(faces->GetNumElementFaces(), 48);
    Own<IPropertyTable> pressureTable(pressure->GetPropertyTable());
    // The value under the name the deck writer reads and the importer writes.
    EXPECT_DOUBLE_EQ(
        SampleReader::ValueOf<IScalarFieldValue>(*pressureTable, "TotalPressure")->GetValue(),
        10.0);
    Own<IDistributedLbc> distribution(pressure->GetDistribution());
    EXPECT_EQ(distribution->GetNumLocations(), 48);
    // The last of 48 locations: the index starts at 0 and the element ids at 1, so index 47
    // answers entity 48.
    Own<ILbcLocation> location(distribution->GetLocation(47));
    EXPECT_EQ(location->GetLocationType(), 2);
    EXPECT_EQ(location->GetEntityId(), 48);
    // Unlike the tip force, a pressure is not divided among its locations: this face carries the
    // full 10.0.
    EXPECT_DOUBLE_EQ(location->GetValue(0), 10.0);
    EXPECT_DOUBLE_EQ(location->GetValue(1), -777777.0);

    Own<ILbcGroup> constraints(first->GetLbcGroup(2));
    Own<ILbc> clamped(constraints->GetLbc(0));
    Own<ITargetSet> edges(clamped->GetTargetSet(0));
    // The edge nodes of a 9 by 7 grid, with each corner counted once: 2 * (9 + 7) - 4 = 28.
    EXPECT_EQ(edges->GetNumNodes(), 28);
    Own<IDistributedLbc> held(clamped->GetDistribution());
    EXPECT_EQ(held->GetNumLocations(), 28);
}

}  // namespace
