/*
 * Fills the in-memory host with a model through chained calls, each adding a record or changing
 * the latest one. The builder keeps a cursor: the current entity and table role, which property,
 * ply and target calls act on, and the latest FEM, SIM, collector, laminate, solution and step,
 * which new records are put under. Calls therefore depend on order: a FEM comes before its
 * contents and a SIM, a SIM before solutions, a solution before steps, a step before loads. A name
 * index serves references between entities. A call made too early or with an unknown name throws
 * std::logic_error.
 */
#include "memhost/HostBuilder.h"

#include <stdexcept>

#include "caeapi/ITargetSet.h"

#include "memhost/ElementBlock.h"
#include "memhost/FieldTableData.h"
#include "memhost/LbcDistribution.h"
#include "memhost/ModelRecords.h"
#include "memhost/NodeBlock.h"
#include "memhost/proxies/MemMeshCollector.h"
#include "memhost/proxies/PhysicalProxies.h"
#include "memhost/values/ValueFactory.h"

namespace Memhost {

namespace {

using Tarvik::Caeapi::kTargetSetElementFaces;
using Tarvik::Caeapi::kTargetSetElements;
using Tarvik::Caeapi::kTargetSetNodes;

// The value kind a property needs to refer to an entity of this kind. Kinds that no property can
// point to throw, so SetRef refuses them, a step for example.
ValueKind ReferenceKind(EntityKind kind) {
    switch (kind) {
        case EntityKind::Material:
            return ValueKind::Material;
        case EntityKind::Physical:
            return ValueKind::Physical;
        case EntityKind::Csys:
            return ValueKind::Csys;
        case EntityKind::Group:
            return ValueKind::Group;
        case EntityKind::Region:
            return ValueKind::Region;
        case EntityKind::Ssmo:
            return ValueKind::Ssmo;
        case EntityKind::Section:
            return ValueKind::Section;
        case EntityKind::DofSet:
            return ValueKind::DofSet;
        default:
            throw std::logic_error(std::string("no property refers to a ") + KindName(kind));
    }
}

// Fills only the fields common to named entities; key and owner stay 0 until the record is put in
// the store.
EntityRecord Named(EntityKind kind, const std::string& name, const std::string& type, int label) {
    EntityRecord record;
    record.kind = kind;
    record.name = name;
    record.typeName = type;
    record.label = label;
    return record;
}

}  // namespace

// The store is shared, so the caller can go on using it after the builder is gone.
HostBuilder::HostBuilder(std::shared_ptr<HostDb> db) : db_(std::move(db)) {}

// Names are looked up together with the kind, so a material and a section may share one. A missing
// name throws; the answer is never key 0.
Key HostBuilder::Find(EntityKind kind, const std::string& name) const {
    auto it = names_.find({kind, name});
    if (it == names_.end()) {
        throw std::logic_error(std::string("no ") + KindName(kind) + " named \"" + name + "\"");
    }
    return it->second;
}

Key HostBuilder::Current() const {
    return Require(current_, "an entity");
}

// Hands the key back so that the check can sit inside the expression that uses it. The text
// becomes part of the message: "FEM" gives "the model has no FEM yet".
Key HostBuilder::Require(Key key, const char* what) const {
    if (key == 0) {
        throw std::logic_error(std::string("the model has no ") + what + " yet");
    }
    return key;
}

// The common way in for named entities: stores the record under its owner, indexes its name and
// makes it current. A second entity of the same kind and name takes over the index entry, so later
// references by name reach the newer one, while the older stays in the store.
Key HostBuilder::AddNamed(Key owner, const std::string& role, EntityRecord record) {
    // The name is copied here because the record is moved away on the next line.
    std::pair<EntityKind, std::string> name(record.kind, record.name);
    Key key = db_->AddChild(Require(owner, "owner for this entity"), role, std::move(record));
    names_[name] = key;
    current_ = key;
    // Back to the main table, so that properties set next do not look for the role chosen for the
    // entity before.
    role_ = "main";
    return key;
}

// Starts a new FEM and makes it the work FEM of the session.
HostBuilder& HostBuilder::Fem(const std::string& fileName, const std::string& analysisType) {
    fem_ = AddFem(*db_, fileName, analysisType);
    db_->GetSession().workFem = fem_;
    names_[{EntityKind::Fem, fileName}] = fem_;
    current_ = fem_;
    // Forgets the collectors and the laminate of an earlier FEM; otherwise nodes, elements or
    // zones added next would go into that one.
    nodeCollector_ = meshCollector_ = elementCollector_ = laminate_ = 0;
    return *this;
}

// Adds a SIM on the latest FEM and makes it the work SIM of the session.
HostBuilder& HostBuilder::Sim(const std::string& fileName, const std::string& solverName,
                              const std::string& analysisType) {
    sim_ = AddSim(*db_, Require(fem_, "FEM"), fileName, solverName, analysisType);
    db_->GetSession().workSim = sim_;
    names_[{EntityKind::Sim, fileName}] = sim_;
    current_ = sim_;
    // Solutions and steps belong to one SIM, so a new one starts without either, and a load needs
    // a new Solution and Step first.
    solution_ = step_ = 0;
    return *this;
}

// Origin and axes are relative to the parent and are stored as given; AbsoluteFrame normalises and
// composes them when they are read.
HostBuilder& HostBuilder::Csys(int label, const std::string& name, int type,
                               const std::array<double, 3>& origin,
                               const std::array<double, 3>& xAxis,
                               const std::array<double, 3>& yAxis, int parentLabel) {
    EntityRecord csys = Named(EntityKind::Csys, name, "", label);
    csys.SetInt("type", type);
    csys.reals["origin"].assign(origin.begin(), origin.end());
    csys.reals["xAxis"].assign(xAxis.begin(), xAxis.end());
    csys.reals["yAxis"].assign(yAxis.begin(), yAxis.end());
    // A negative label means the global frame, while 0 is looked up like any other label. The
    // parent must already be in the FEM, and as this system is not yet added it cannot be its own
    // parent.
    csys.refs["parent"] = parentLabel < 0 ? 0 : CsysByLabel(parentLabel);
    AddNamed(fem_, "csys", std::move(csys));
    return *this;
}

HostBuilder& HostBuilder::Material(const std::string& name, const std::string& type, int label) {
    AddNamed(fem_, "materials", Named(EntityKind::Material, name, type, label));
    return *this;
}

HostBuilder& HostBuilder::Physical(const std::string& name, const std::string& type, int label) {
    Key key = AddNamed(fem_, "physicals", Named(EntityKind::Physical, name, type, label));
    // Laminate types get their extra records and become the target of later Zone calls. Another
    // type leaves laminate_ alone, so zones still go to the laminate added before it.
    if (IsLaminateType(type)) {
        MakeLaminate(*db_, key);
        laminate_ = key;
    }
    return *this;
}

// Adds a zone to the latest laminate, even when another entity has become current since.
HostBuilder& HostBuilder::Zone(std::vector<int> elements, int referencePlane, double bottomFiber) {
    Key laminate = Require(laminate_, "laminate");
    Entity(laminate).flags["hasZones"] = true;
    EntityRecord zone;
    zone.kind = EntityKind::LaminateZone;
    zone.ints["elements"] = std::move(elements);
    zone.SetInt("referencePlane", referencePlane);
    zone.reals["bottomFiber"] = {bottomFiber};
    // A zone has no name, so it is stored without AddNamed and cannot be found by name. It becomes
    // current, and the plies that follow go to it and not to the laminate.
    current_ = db_->AddChild(laminate, "zones", std::move(zone));
    role_ = "main";
    return *this;
}

// Plies may go on a zone or on a physical flagged as a laminate; anything else that is current
// throws, before a ply is stored.
Key HostBuilder::LayupOwner() const {
    Key owner = Current();
    EntityKind kind = Entity(owner).kind;
    if (kind != EntityKind::LaminateZone &&
        !(kind == EntityKind::Physical && Entity(owner).Flag("laminate"))) {
        throw std::logic_error("only laminates and their zones have plies");
    }
    return owner;
}

// Stores a ply that knows its owner but is not yet in any of its lists; Ply and Layer link it.
Key HostBuilder::AddPlyRecord(const std::string& materialName, double thickness, double angle,
                              int label) {
    EntityRecord ply;
    ply.kind = EntityKind::Ply;
    ply.owner = LayupOwner();
    ply.label = label;
    // An empty material name leaves the ply without a material; a name that is not in the index
    // throws.
    ply.refs["material"] = materialName.empty() ? 0 : Find(EntityKind::Material, materialName);
    ply.reals["thickness"] = {thickness};
    ply.reals["angle"] = {angle};
    return db_->Add(std::move(ply));
}

// Puts one and the same record in both lists, so a change to it shows in the plies and in the
// layers. Ply, Layer, Ply in turn give 2 plies and 3 layers.
HostBuilder& HostBuilder::Ply(const std::string& materialName, double thickness, double angle,
                              int label) {
    Key ply = AddPlyRecord(materialName, thickness, angle, label);
    EntityRecord& owner = Entity(Current());
    owner.children["plies"].push_back(ply);
    owner.children["layers"].push_back(ply);
    return *this;
}

// Adds to the layers alone, so the list of layers can be longer than the list of plies.
HostBuilder& HostBuilder::Layer(const std::string& materialName, double thickness, double angle,
                                int label) {
    Key layer = AddPlyRecord(materialName, thickness, angle, label);
    Entity(Current()).children["layers"].push_back(layer);
    return *this;
}

// Keeps the message lists on the current laminate or zone; a second call replaces both.
HostBuilder& HostBuilder::LayupTexts(std::vector<std::string> errors,
                                     std::vector<std::string> warnings) {
    EntityRecord& owner = Entity(LayupOwner());
    owner.textLists["namesA0"] = std::move(errors);
    owner.textLists["namesB0"] = std::move(warnings);
    return *this;
}

HostBuilder& HostBuilder::Section(const std::string& name, const std::string& type, int label) {
    AddNamed(fem_, "sections", Named(EntityKind::Section, name, type, label));
    return *this;
}

// Goes into the SIM when there is one and otherwise into the FEM, so calling it before or after
// Sim decides the owner.
HostBuilder& HostBuilder::Ssmo(const std::string& name, const std::string& type, int label) {
    AddNamed(sim_ != 0 ? sim_ : fem_, "ssmos", Named(EntityKind::Ssmo, name, type, label));
    return *this;
}

// The node block is attached before the record is stored, as Node and ReserveNodes use it without
// a check. Later nodes go to the newest collector.
HostBuilder& HostBuilder::NodeCollector(const std::string& name) {
    EntityRecord collector = Named(EntityKind::NodeCollector, name, "", 0);
    collector.nodes = std::make_shared<NodeBlock>();
    nodeCollector_ = AddNamed(fem_, "nodeCollectors", std::move(collector));
    return *this;
}

HostBuilder& HostBuilder::Node(int label, double x, double y, double z, int referenceCsys,
                               int displacementCsys) {
    // A model that names no collector gets one called "Nodes" on its first node. Making it also
    // moves the current entity to it; later nodes leave the current entity as it is.
    if (nodeCollector_ == 0) {
        NodeCollector("Nodes");
    }
    NodeEntry node;
    node.label = label;
    node.coordinates = {x, y, z};
    // As for a parent system, a negative label stands for the global frame and any other must
    // already exist.
    node.referenceCsys = referenceCsys < 0 ? 0 : CsysByLabel(referenceCsys);
    node.displacementCsys = displacementCsys < 0 ? 0 : CsysByLabel(displacementCsys);
    Entity(nodeCollector_).nodes->Append(node);
    return *this;
}

// Only takes room for that many nodes and adds none, though it makes the default collector when
// there is none.
HostBuilder& HostBuilder::ReserveNodes(std::size_t count) {
    if (nodeCollector_ == 0) {
        NodeCollector("Nodes");
    }
    Entity(nodeCollector_).nodes->Reserve(count);
    return *this;
}

HostBuilder& HostBuilder::MeshCollector(const std::string& name, const std::string& type) {
    meshCollector_ =
        AddNamed(fem_, "meshCollectors", Named(EntityKind::MeshCollector, name, type, 0));
    // Element collectors belong to one mesh collector, so elements cannot follow until a new one
    // is added; without this they would go into the collector of the previous mesh.
    elementCollector_ = 0;
    return *this;
}

HostBuilder& HostBuilder::ElementCollector(const std::string& name, const std::string& elementType,
                                           const std::string& descriptor) {
    // The record is made by the mesh collector's own function and not by AddNamed, so the name
    // index, current entity and role are brought up to date by hand below. A change to that
    // bookkeeping in AddNamed has to be made here too.
    elementCollector_ = MemMeshCollector::AddElementCollector(
        *db_, Require(meshCollector_, "mesh collector"), name, "", elementType);
    Entity(elementCollector_).texts["descriptor"] = descriptor;
    names_[{EntityKind::ElementCollector, name}] = elementCollector_;
    current_ = elementCollector_;
    role_ = "main";
    return *this;
}

// Goes to the latest element collector, whatever entity is current, and replaces the constraints
// it had.
HostBuilder& HostBuilder::Constraints(ConstraintSet constraints) {
    Entity(Require(elementCollector_, "element collector")).constraints =
        std::make_shared<ConstraintSet>(std::move(constraints));
    return *this;
}

// Holds the same sort of constraint set as an element collector, but as a named entity of the FEM.
HostBuilder& HostBuilder::MeshMating(const std::string& name, ConstraintSet constraints) {
    EntityRecord mating = Named(EntityKind::MeshMating, name, "", 0);
    mating.constraints = std::make_shared<ConstraintSet>(std::move(constraints));
    AddNamed(fem_, "meshMatings", std::move(mating));
    return *this;
}

// Appends to the latest element collector and leaves the current entity alone. The block copies
// the node ids and the data, so the caller's may go afterwards; null data means the element has
// none.
HostBuilder& HostBuilder::Element(int id, std::vector<int> nodes,
                                  const Tarvik::Caeapi::EADRecord* data) {
    Entity(Require(elementCollector_, "element collector"))
        .elements->Append(id, nodes.data(), static_cast<int>(nodes.size()), data);
    return *this;
}

// Takes the node ids of all the elements in one flat list, width for each. With ids 1 and 2 and a
// width of 4 it needs 8 node ids, and element 2 gets those at positions 4 to 7.
HostBuilder& HostBuilder::Elements(const std::vector<int>& ids, int width,
                                   const std::vector<int>& nodes) {
    // The sign is tested first because a negative width would turn into a huge number in the cast.
    if (width < 0 || nodes.size() != ids.size() * static_cast<std::size_t>(width)) {
        throw std::logic_error("Elements needs width node ids for each element id");
    }
    ElementBlock& block = *Entity(Require(elementCollector_, "element collector")).elements;
    // One reservation for the whole list, so the appends below need not move the arrays as they
    // grow.
    block.Reserve(ids.size(), static_cast<std::size_t>(width));
    for (std::size_t k = 0; k < ids.size(); ++k) {
        block.Append(ids[k], nodes.data() + k * static_cast<std::size_t>(width), width, nullptr);
    }
    return *this;
}

// For callers that make their elements one at a time: reserves room and hands out the block, so
// they append directly without first building lists for Elements. The block belongs to the
// collector's record.
ElementBlock& HostBuilder::ElementRoom(std::size_t count, int width) {
    if (width < 0) {
        throw std::logic_error("ElementRoom needs a width of 0 or more");
    }
    ElementBlock& block = *Entity(Require(elementCollector_, "element collector")).elements;
    block.Reserve(count, static_cast<std::size_t>(width));
    return block;
}

// Members are kept as plain ids and are not looked up in the mesh, so a group may be added before
// its nodes and elements.
HostBuilder& HostBuilder::Group(const std::string& name, int label, std::vector<int> nodes,
                                std::vector<int> elements) {
    EntityRecord group = Named(EntityKind::Group, name, "Group", label);
    group.ints["nodes"] = std::move(nodes);
    group.ints["elements"] = std::move(elements);
    AddNamed(fem_, "groups", std::move(group));
    return *this;
}

// The node ids are stored as given, as for a group; the type is a plain integer slot.
HostBuilder& HostBuilder::SuperElement(const std::string& name, int label, int type,
                                       std::vector<int> nodes,
                                       const std::array<double, 3>& vector) {
    EntityRecord superElement = Named(EntityKind::SuperElement, name, "", label);
    superElement.SetInt("type", type);
    superElement.ints["nodes"] = std::move(nodes);
    superElement.reals["vector"].assign(vector.begin(), vector.end());
    AddNamed(fem_, "superElements", std::move(superElement));
    return *this;
}

HostBuilder& HostBuilder::Solution(const std::string& name, const std::string& description,
                                   const std::string& analysisType) {
    const EntityRecord& sim = Entity(Require(sim_, "SIM"));
    // Labels count from 1 within the SIM: with two solutions there, the next gets 3.
    EntityRecord solution = Named(EntityKind::Solution, name, analysisType,
                                  static_cast<int>(sim.Children("solutions").size()) + 1);
    solution.texts["solverName"] = sim.Text("solverName");
    solution.texts["analysisType"] = analysisType;
    solution.texts["solutionType"] = analysisType;
    solution_ = AddNamed(sim_, "solutions", std::move(solution));
    EntityRecord& record = Entity(solution_);
    // The description is kept as the name of the main table, which must therefore exist once the
    // entity has been added.
    db_->Table(record.Table("main")).name = description;
    // A second table, made for the SIM's solver; its values are reached by calling Table("solver")
    // before setting properties.
    record.tables["solver"] = db_->AddSchemaTable(EntityKind::Solution, record.Text("solverName"),
                                                  "solver", "Solver Parameters");
    // The newest solution becomes the active one, unlike steps, where the first stays active.
    Entity(sim_).refs["activeSolution"] = solution_;
    // Keeps loads from going into a step of the previous solution; they need a new Step first.
    step_ = 0;
    return *this;
}

HostBuilder& HostBuilder::Step(const std::string& name, const std::string& type) {
    Key solution = Require(solution_, "solution");
    int label = static_cast<int>(Entity(solution).Children("steps").size()) + 1;
    step_ = AddNamed(solution, "steps", Named(EntityKind::Step, name, type, label));
    // Only the first step of a solution is made active; later ones leave the choice alone.
    if (Entity(solution).Ref("activeStep") == 0) {
        Entity(solution).refs["activeStep"] = step_;
    }
    return *this;
}

// The SIM owns the record, and the group, a solution or a step, lists its key under the given
// role. So one LBC can be listed by several steps without being copied.
Key HostBuilder::AddLbc(const std::string& name, const std::string& neutralName,
                        const std::string& card, const std::string& typeName, Key group,
                        const char* role) {
    // Checked before anything is stored, so a load without a step leaves no record behind.
    Require(group, "solution or step for this LBC");
    // The record goes into the store with the neutral name as its type and gets its real type name
    // only afterwards, so whatever the store derives from the type while adding it goes by the
    // neutral name. Setting typeName earlier would change that.
    EntityRecord lbc = Named(EntityKind::Lbc, name, neutralName, 0);
    lbc.texts["neutralName"] = neutralName;
    lbc.texts["descriptor"] = card;
    Key key = AddNamed(Require(sim_, "SIM"), "lbcs", std::move(lbc));
    Entity(key).typeName = typeName;
    Entity(group).children[role].push_back(key);
    return key;
}

// Listed by the latest step; the role is remembered so that AlsoInStep adds it to the same list of
// another step.
HostBuilder& HostBuilder::Load(const std::string& name, const std::string& neutralName,
                               const std::string& card, const std::string& typeName) {
    AddLbc(name, neutralName, card, typeName, step_, "loads");
    lbcStepRole_ = "loads";
    return *this;
}

// Listed by the solution itself and not by a step, so it needs no step, and the remembered step
// role is cleared.
HostBuilder& HostBuilder::Constraint(const std::string& name, const std::string& neutralName,
                                     const std::string& card, const std::string& typeName) {
    AddLbc(name, neutralName, card, typeName, solution_, "constraints");
    lbcStepRole_.clear();
    return *this;
}

// Unlike Constraint, listed by the latest step, with its role remembered for AlsoInStep.
HostBuilder& HostBuilder::StepConstraint(const std::string& name, const std::string& neutralName,
                                         const std::string& card, const std::string& typeName) {
    AddLbc(name, neutralName, card, typeName, step_, "constraints");
    lbcStepRole_ = "constraints";
    return *this;
}

HostBuilder& HostBuilder::SimulationObject(const std::string& name, const std::string& neutralName,
                                           const std::string& card, const std::string& typeName) {
    AddLbc(name, neutralName, card, typeName, solution_, "simulationObjects");
    lbcStepRole_.clear();
    return *this;
}

// Lists the current LBC in one more step by adding the same key. As Step makes the new step
// current, the named step must be added before the LBC: Step A, Step B, Load, then AlsoInStep("A")
// lists the load in both.
HostBuilder& HostBuilder::AlsoInStep(const std::string& stepName) {
    // Only a step constraint goes to the constraints; any other remembered role, the empty one
    // included, means the loads.
    const std::string role = lbcStepRole_ == "constraints" ? lbcStepRole_ : "loads";
    Entity(Find(EntityKind::Step, stepName)).children[role].push_back(Current());
    return *this;
}

// The region becomes current, so the target calls that follow fill its target set.
HostBuilder& HostBuilder::Region(const std::string& name, const std::string& type, int label) {
    AddNamed(sim_, "regions", Named(EntityKind::Region, name, type, label));
    return *this;
}

HostBuilder& HostBuilder::DofSet(const std::string& name, int label, std::vector<int> nodes,
                                 std::vector<int> codes) {
    EntityRecord set = Named(EntityKind::DofSet, name, "DOF Set", label);
    set.ints["nodes"] = std::move(nodes);
    set.ints["codes"] = std::move(codes);
    AddNamed(sim_, "dofSets", std::move(set));
    return *this;
}

// Gives the first target set of the current LBC or region, made on the first call and used again
// after that. The kind is overwritten each time, so after OnNodes and then OnElements there is one
// set, of the elements kind.
Key HostBuilder::TargetSet(int kind) {
    EntityRecord& owner = Entity(Current());
    if (owner.kind != EntityKind::Lbc && owner.kind != EntityKind::Region) {
        throw std::logic_error("only LBCs and regions have target sets");
    }
    if (owner.Children("targetSets").empty()) {
        EntityRecord set;
        set.kind = EntityKind::TargetSet;
        set.owner = owner.key;
        Key key = db_->Add(std::move(set));
        // The owner reference is held across the add above, which relies on the store not moving
        // its records when it grows.
        owner.children["targetSets"].push_back(key);
    }
    Key key = owner.Children("targetSets").front();
    Entity(key).SetInt("kind", kind);
    return key;
}

// A second call replaces the list of nodes and does not add to it.
HostBuilder& HostBuilder::OnNodes(const std::vector<int>& nodes) {
    Entity(TargetSet(kTargetSetNodes)).ints["nodes"] = nodes;
    return *this;
}

HostBuilder& HostBuilder::OnElements(const std::vector<int>& elements) {
    Entity(TargetSet(kTargetSetElements)).ints["elements"] = elements;
    return *this;
}

// Splits the pairs into two lists that match by position: (5, 1) and (7, 3) are kept as elements
// 5, 7 and faces 1, 3. Both must keep the same length.
HostBuilder& HostBuilder::OnElementFaces(const std::vector<std::pair<int, int>>& faces) {
    EntityRecord& set = Entity(TargetSet(kTargetSetElementFaces));
    // Emptied first, so that calling again replaces the faces as OnNodes does its nodes.
    set.ints["faceElements"].clear();
    set.ints["faces"].clear();
    for (const auto& face : faces) {
        set.ints["faceElements"].push_back(face.first);
        set.ints["faces"].push_back(face.second);
    }
    return *this;
}

// Adds the second target set of a region, so the first must have been given by one of the calls
// above. A further call throws, as the region then has two. Later target calls still change the
// first set.
HostBuilder& HostBuilder::OnReferenceNodes(const std::vector<int>& nodes) {
    if (Entity(Current()).kind != EntityKind::Region ||
        Entity(Current()).Children("targetSets").size() != 1) {
        throw std::logic_error("a reference node set follows the first target set of a region");
    }
    EntityRecord set;
    set.kind = EntityKind::TargetSet;
    set.owner = Current();
    set.SetInt("kind", kTargetSetNodes);
    set.ints["nodes"] = nodes;
    Key key = db_->Add(std::move(set));
    EntityRecord& region = Entity(Current());
    region.children["targetSets"].push_back(key);
    region.SetInt("targetSetSlots", 2);
    return *this;
}

// Starts a new distribution, dropping the locations of an earlier one, so it comes before the
// Location calls.
HostBuilder& HostBuilder::Distribute(std::vector<std::string> propertyNames) {
    EntityRecord& lbc = Entity(Current());
    if (lbc.kind != EntityKind::Lbc) {
        throw std::logic_error("only LBCs have distributions");
    }
    lbc.distribution = std::make_shared<LbcDistribution>();
    lbc.distribution->propertyNames = std::move(propertyNames);
    return *this;
}

HostBuilder& HostBuilder::Location(int type, int entityId, int subEntityId,
                                   std::vector<double> values,
                                   const std::array<double, 3>& direction) {
    EntityRecord& lbc = Entity(Current());
    if (!lbc.distribution) {
        throw std::logic_error("Location needs a distribution (Distribute) first");
    }
    LbcLocationRecord location;
    // The list kind is copied from the third entry of the distribution as it stands now; changing
    // that entry later does not touch locations already added.
    location.listKind = lbc.distribution->listKinds[2];
    location.type = type;
    location.entityId = entityId;
    location.subEntityId = subEntityId;
    location.values = std::move(values);
    location.direction = direction;
    lbc.distribution->locations.push_back(std::move(location));
    return *this;
}

// The values come row by row, independents first. One independent and one dependent make a width
// of 2, so 6 values are 3 rows and 5 throw; no values at all make a table of 0 rows.
HostBuilder& HostBuilder::FieldTable(
    const std::string& name, const std::vector<std::pair<std::string, std::string>>& independents,
    const std::vector<std::pair<std::string, std::string>>& dependents,
    std::vector<double> values) {
    auto data = std::make_shared<FieldTableData>();
    for (const auto& variable : independents) {
        data->independents.push_back(db_->NewVariable(variable.first, variable.second));
    }
    for (const auto& variable : dependents) {
        data->dependents.push_back(db_->NewVariable(variable.first, variable.second));
    }
    data->values = std::move(values);
    // The zero width is tested first, as the remainder would otherwise divide by zero.
    if (data->Width() == 0 || data->values.size() % static_cast<size_t>(data->Width()) != 0) {
        throw std::logic_error("table \"" + name + "\" needs whole rows of values");
    }
    EntityRecord table = Named(EntityKind::FieldTable, name, "", 0);
    table.table = data;
    // Stored in the SIM when there is one, otherwise in the FEM; SetField finds it by name in
    // either.
    AddNamed(sim_ != 0 ? sim_ : fem_, "fieldTables", std::move(table));
    return *this;
}

// Chooses which table of the current entity the property calls below work on. The choice is
// dropped when another named entity is added.
HostBuilder& HostBuilder::Table(const std::string& role) {
    if (Entity(Current()).Table(role) == 0) {
        throw std::logic_error("the current entity has no \"" + role + "\" table");
    }
    role_ = role;
    return *this;
}

// Declares a property that answers several kinds without giving it a value; on one that exists,
// only the kinds and any quantity change.
HostBuilder& HostBuilder::Property(const std::string& name, ValueKinds kinds,
                                   const std::string& quantity) {
    // Checked first, so that a refused set of kinds leaves no property behind.
    if (!ValueFactory::Supports(kinds)) {
        throw std::logic_error("property \"" + name + "\": no value answers these kinds");
    }
    // String only fills the place for a new property; the next line puts the wanted kinds over it.
    ValueRecord& value = Ensure(name, ValueKind::String, quantity);
    value.kinds = kinds;
    return *this;
}

// Finds the property in the chosen table or adds it. The kind counts only for a new one: setting a
// number on a property that exists stores the number but leaves its kinds as they were. The
// reference is good until the table gains or loses a value.
ValueRecord& HostBuilder::Ensure(const std::string& name, ValueKind kind,
                                 const std::string& quantity) {
    PropertyTableRecord& table = db_->Table(Entity(Current()).Table(role_));
    int index = table.Find(name);
    if (index < 0) {
        ValueRecord value;
        value.name = name;
        value.displayName = name;
        value.kinds = ValueKinds{kind};
        table.values.push_back(value);
        index = static_cast<int>(table.values.size()) - 1;
    }
    ValueRecord& value = table.values[static_cast<size_t>(index)];
    // An empty quantity leaves the dimensions as they are. A named one is looked up in the schema,
    // and its dimensions are given to the value and to each of its components.
    if (!quantity.empty()) {
        if (!db_->GetSchema().FindQuantity(quantity, value.dimensions)) {
            throw std::logic_error("unknown quantity \"" + quantity + "\"");
        }
        value.componentDimensions.fill(value.dimensions);
        value.hasComponentDimensions = true;
    }
    return value;
}

// Direct access to a property for what the setters do not cover. It must exist already: a mistyped
// name throws where Set would add a property.
ValueRecord& HostBuilder::Value(const std::string& name) {
    PropertyTableRecord& table = db_->Table(Entity(Current()).Table(role_));
    int index = table.Find(name);
    if (index < 0) {
        throw std::logic_error("no property \"" + name + "\" in the current table");
    }
    return table.values[static_cast<size_t>(index)];
}

HostBuilder& HostBuilder::Remove(const std::string& name) {
    PropertyTableRecord& table = db_->Table(Entity(Current()).Table(role_));
    const int index = table.Find(name);
    if (index < 0) {
        throw std::logic_error("no property \"" + name + "\" in the current table");
    }
    // Later values move down by one, so positions and references taken before the call no longer
    // hold.
    table.values.erase(table.values.begin() + index);
    return *this;
}

// The setters write the member for their own type and clear the null mark, without which the
// property would still count as having no value.
HostBuilder& HostBuilder::Set(const std::string& name, double value, const std::string& quantity) {
    ValueRecord& record = Ensure(name, ValueKind::Double, quantity);
    record.real = value;
    record.isNull = false;
    return *this;
}

HostBuilder& HostBuilder::Set(const std::string& name, int value) {
    ValueRecord& record = Ensure(name, ValueKind::Integer, "");
    record.integer = value;
    record.isNull = false;
    return *this;
}

HostBuilder& HostBuilder::Set(const std::string& name, bool value) {
    ValueRecord& record = Ensure(name, ValueKind::Bool, "");
    record.boolean = value;
    record.isNull = false;
    return *this;
}

// Needed for string literals: without this overload a literal would convert to bool before
// std::string, and the text would be stored as true. The pointer must not be null.
HostBuilder& HostBuilder::Set(const std::string& name, const char* value) {
    return Set(name, std::string(value));
}

HostBuilder& HostBuilder::Set(const std::string& name, const std::string& value) {
    ValueRecord& record = Ensure(name, ValueKind::String, "");
    record.text = value;
    // The same text is kept for both ways of reading the property, as a string and as a file.
    record.fileText = value;
    record.isNull = false;
    return *this;
}

HostBuilder& HostBuilder::SetVector(const std::string& name, const std::array<double, 3>& value) {
    ValueRecord& record = Ensure(name, ValueKind::Vector, "");
    record.first = value;
    // A vector carries a mark of its own beside the null one, and both are set here.
    record.defined = true;
    record.isNull = false;
    return *this;
}

HostBuilder& HostBuilder::SetRef(const std::string& name, EntityKind kind,
                                 const std::string& entityName) {
    // Looked up before the property is touched, so an unknown entity leaves the table as it was.
    // The entity must therefore be added before the property that refers to it.
    Key key = Find(kind, entityName);
    ValueRecord& record = Ensure(name, ReferenceKind(kind), "");
    record.ref = key;
    record.isNull = false;
    return *this;
}

// The table's key goes into the field member and not into ref, which SetRef uses; the table must
// have been added before.
HostBuilder& HostBuilder::SetField(const std::string& name, const std::string& tableName) {
    Key key = Find(EntityKind::FieldTable, tableName);
    ValueRecord& record = Ensure(name, ValueKind::Field, "");
    record.field = key;
    record.isNull = false;
    return *this;
}

// Searches the systems of the latest FEM in the order they were added; with a repeated label the
// first wins. Systems of an earlier FEM are not seen, and a missing label throws.
Key HostBuilder::CsysByLabel(int label) const {
    for (Key key : Entity(Require(fem_, "FEM")).Children("csys")) {
        if (Entity(key).label == label) {
            return key;
        }
    }
    throw std::logic_error("no coordinate system of label " + std::to_string(label));
}

}  // namespace Memhost
