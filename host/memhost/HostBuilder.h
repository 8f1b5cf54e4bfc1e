#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/EADRecord.h"
#include "memhost/ConstraintSet.h"
#include "memhost/ElementBlock.h"
#include "memhost/HostDb.h"
#include "memhost/ValueKind.h"

namespace Memhost {

// Sets a host model up in a few lines. Every entity method creates the entity in the store and
// makes it current; the property methods then write its current table (its main table unless
// Table() chose another one). Entities are found again by kind and name. Misuse (an element
// without an element collector, a reference to an unknown name ...) throws std::logic_error.
//
//   HostBuilder b;
//   b.Fem("bracket_fem1.fem")
//       .Material("Steel", "IsotropicMaterial", 1).Set("YoungsModulus", 2.1e8)
//       .Physical("Steel Solid", "Solid Property", 1).SetRef("material", EntityKind::Material,
//       "Steel") .Node(1, 0, 0, 0) ...
class HostBuilder {
  public:
    explicit HostBuilder(std::shared_ptr<HostDb> db = HostDb::Create());

    const std::shared_ptr<HostDb>& Db() const { return db_; }
    // The key of the entity of that kind and name; std::logic_error when there is none.
    Key Find(EntityKind kind, const std::string& name) const;
    // The key of the current entity.
    Key Current() const;

    // The FEM and SIM; each becomes the session's work FEM or SIM.
    HostBuilder& Fem(const std::string& fileName, const std::string& analysisType = "Structural");
    HostBuilder& Sim(const std::string& fileName, const std::string& solverName = "ABAQUS",
                     const std::string& analysisType = "Structural");

    // FEM entities. A coordinate system's parent is given by label: -1 for none, 0 for the FEM's
    // absolute system (a system placed under the absolute one, as hosts report it).
    HostBuilder& Csys(int label, const std::string& name, int type,
                      const std::array<double, 3>& origin, const std::array<double, 3>& xAxis,
                      const std::array<double, 3>& yAxis, int parentLabel = -1);
    HostBuilder& Material(const std::string& name, const std::string& type, int label);
    HostBuilder& Physical(const std::string& name, const std::string& type, int label);
    HostBuilder& Section(const std::string& name, const std::string& type, int label);
    // Laminates. Zone adds a zone to the laminate made last (which then has zones) and makes it
    // current, so the plies, texts and properties that follow go to the zone. Ply adds a ply to
    // the current laminate or zone as both ply and layer, as the host's AddPly does; Layer adds a
    // layer only. A ply's material is given by name, "" for none; its thickness is a length.
    HostBuilder& Zone(std::vector<int> elements, int referencePlane = -1, double bottomFiber = 0.0);
    HostBuilder& Ply(const std::string& materialName, double thickness, double angle, int label);
    HostBuilder& Layer(const std::string& materialName, double thickness, double angle, int label);
    // The error (list A) and warning (list B) texts of kind 0 of the current laminate or zone.
    HostBuilder& LayupTexts(std::vector<std::string> errors, std::vector<std::string> warnings);
    HostBuilder& Ssmo(const std::string& name, const std::string& type, int label);
    HostBuilder& NodeCollector(const std::string& name);
    // A node in global coordinates, in the current node collector (one named "Nodes" is made on
    // first use); systems by label, -1 for the collector's default.
    HostBuilder& Node(int label, double x, double y, double z, int referenceCsys = -1,
                      int displacementCsys = -1);
    // Room for count more nodes in the current node collector (made as Node makes it), taken
    // before a large model's nodes are added one by one.
    HostBuilder& ReserveNodes(std::size_t count);
    HostBuilder& MeshCollector(const std::string& name, const std::string& type);
    HostBuilder& ElementCollector(const std::string& name, const std::string& elementType,
                                  const std::string& descriptor = "");
    HostBuilder& Element(int id, std::vector<int> nodes,
                         const Tarvik::Caeapi::EADRecord* data = nullptr);
    // Elements of the current element collector in one piece, without associated data: the
    // element ids[k] has the node ids nodes[k * width] to nodes[k * width + width - 1].
    HostBuilder& Elements(const std::vector<int>& ids, int width, const std::vector<int>& nodes);
    // The element block of the current element collector with room for count more elements of
    // up to width node ids, for a large model that appends its elements straight to the block
    // (ElementBlock::Append: new ids, without associated data) instead of listing them first.
    ElementBlock& ElementRoom(std::size_t count, int width);
    // The constraint elements of the current element collector.
    HostBuilder& Constraints(ConstraintSet constraints);
    // A mesh mating condition of the FEM with its constraint elements.
    HostBuilder& MeshMating(const std::string& name, ConstraintSet constraints);
    HostBuilder& Group(const std::string& name, int label, std::vector<int> nodes,
                       std::vector<int> elements);
    // A superelement of the FEM: its type code, node ids and vector.
    HostBuilder& SuperElement(const std::string& name, int label, int type, std::vector<int> nodes,
                              const std::array<double, 3>& vector);

    // SIM entities. A solution becomes the active one; the first step of a solution its active
    // step. Loads go to the current step; constraints and simulation objects to the solution,
    // step constraints (StepConstraint) to the current step's constraints.
    HostBuilder& Solution(const std::string& name, const std::string& description,
                          const std::string& analysisType = "Structural");
    HostBuilder& Step(const std::string& name, const std::string& type);
    HostBuilder& Load(const std::string& name, const std::string& neutralName,
                      const std::string& card, const std::string& typeName);
    HostBuilder& Constraint(const std::string& name, const std::string& neutralName,
                            const std::string& card, const std::string& typeName);
    HostBuilder& StepConstraint(const std::string& name, const std::string& neutralName,
                                const std::string& card, const std::string& typeName);
    HostBuilder& SimulationObject(const std::string& name, const std::string& neutralName,
                                  const std::string& card, const std::string& typeName);
    // Adds the current LBC to one more step: a step constraint to its constraints, any other LBC
    // to its loads.
    HostBuilder& AlsoInStep(const std::string& stepName);
    HostBuilder& Region(const std::string& name, const std::string& type, int label);
    HostBuilder& DofSet(const std::string& name, int label, std::vector<int> nodes,
                        std::vector<int> codes);

    // The first target set of the current LBC or region.
    HostBuilder& OnNodes(const std::vector<int>& nodes);
    HostBuilder& OnElements(const std::vector<int>& elements);
    HostBuilder& OnElementFaces(const std::vector<std::pair<int, int>>& faces);
    // A second target set of nodes for the current region (a rigid region's reference node).
    HostBuilder& OnReferenceNodes(const std::vector<int>& nodes);

    // The distribution of the current LBC: its property names, then its locations (in list 2).
    HostBuilder& Distribute(std::vector<std::string> propertyNames);
    HostBuilder& Location(int type, int entityId, int subEntityId, std::vector<double> values,
                          const std::array<double, 3>& direction = {0.0, 0.0, 0.0});

    // A table field of the SIM (of the FEM without a SIM); variables as (name, quantity).
    HostBuilder& FieldTable(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& independents,
                            const std::vector<std::pair<std::string, std::string>>& dependents,
                            std::vector<double> values);

    // Properties of the current entity. Table() chooses the table written ("main", "mesh",
    // "element", "solver", "layup", "ply"). A property the table lacks is added with the kind of
    // the value given (with Property() any kinds); a quantity sets its dimensions.
    HostBuilder& Table(const std::string& role);
    HostBuilder& Property(const std::string& name, ValueKinds kinds,
                          const std::string& quantity = "");
    HostBuilder& Set(const std::string& name, double value, const std::string& quantity = "");
    HostBuilder& Set(const std::string& name, int value);
    HostBuilder& Set(const std::string& name, bool value);
    HostBuilder& Set(const std::string& name, const char* value);
    HostBuilder& Set(const std::string& name, const std::string& value);
    HostBuilder& SetVector(const std::string& name, const std::array<double, 3>& value);
    HostBuilder& SetRef(const std::string& name, EntityKind kind, const std::string& entityName);
    HostBuilder& SetField(const std::string& name, const std::string& tableName);
    // The value record itself, for what the setters do not cover.
    ValueRecord& Value(const std::string& name);
    // Takes a property out of the current table, for a host type that lacks it.
    HostBuilder& Remove(const std::string& name);

  private:
    EntityRecord& Entity(Key key) const { return db_->Entity(key); }
    Key Require(Key key, const char* what) const;
    Key AddNamed(Key owner, const std::string& role, EntityRecord record);
    Key AddLbc(const std::string& name, const std::string& neutralName, const std::string& card,
               const std::string& typeName, Key group, const char* role);
    Key CsysByLabel(int label) const;
    Key TargetSet(int kind);
    ValueRecord& Ensure(const std::string& name, ValueKind kind, const std::string& quantity);
    Key LayupOwner() const;
    Key AddPlyRecord(const std::string& materialName, double thickness, double angle, int label);

    std::shared_ptr<HostDb> db_;
    std::map<std::pair<EntityKind, std::string>, Key> names_;
    Key fem_ = 0;
    Key sim_ = 0;
    Key current_ = 0;
    std::string role_ = "main";
    Key nodeCollector_ = 0;
    Key meshCollector_ = 0;
    Key elementCollector_ = 0;
    Key laminate_ = 0;
    Key solution_ = 0;
    Key step_ = 0;
    // The step group the current LBC went to ("loads" or "constraints"); empty for a solution's.
    std::string lbcStepRole_;
};

}  // namespace Memhost
