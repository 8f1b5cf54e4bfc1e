// The element blocks of the deck as elements of the model, grouped into meshes (element
// collectors) inside mesh collectors, and the *KINEMATIC COUPLING blocks as rigid links.
//
// Per block: the type is revised or refused (ElementTypeRevision.h); the block's ELSET section
// decides the mesh collector type and its physical-property reference (kSectionKinds); a block
// without one takes the family's row (kFamilyClasses) and, when the deck gave sections through
// element sets, each element's own section (abrElementList::SectionOfElement). The three
// attribute lists of a block (mesh collector, mesh, element data) are emptied per block only: a
// value set for one element stays for the next ones of the block until it is overwritten; an
// element that no section holds empties the mesh collector's, so it never takes the property of
// the element before it.
//
// An element with an id below 1 is left out without a message (its line was refused); elements
// with fewer nodes than their type has, and elements that use a node the deck does not define,
// are left out, named at their lines when read (AbaqusImporter) and counted in a warning line
// per block.
// A beam with three nodes carries its orientation node third ("section_orientation"), so beams
// split into meshes by orientation node. Beams of a *SOLID SECTION get a "Beam Property" each.
//
// Every physical-property reference goes through PhysPropManager::GetReusedId, so a property
// the merge policy folded into an equal one is never referred to by its dropped id. Properties
// this upload adds (beam properties, rigid links) take ids above every id in use.
//
// With import3dMovAsField, solid-like elements whose section has an ORIENTATION become samples
// of the orientation field "SolidMov_Spatial", which the meshes of such elements refer to.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "catalog/ElementNodeCount.h"
#include "import/AbaqusImporter.h"
#include "import/ElementTypeRevision.h"
#include "import/SpatialFieldBuilder.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysProp.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/sections/SectionCodes.h"
#include "reader/sections/abrSection.h"

namespace PelmorOrvia {

namespace {

constexpr int kElementMatchFlags =
    ElemManager::kMatchNodeCount | ElemManager::kMatchAttributes | ElemManager::kMatchElementType;
constexpr int kRigidLinkMatchFlags = 0;
constexpr int kSolidMovFieldMethod = 4;

// What a block's mesh collector is: its type, the attribute naming its physical property and
// whether its elements' orientations may become a field.
struct BlockClass {
    const char* collectorType;
    const char* propertyName;
    bool solidLike;
};

// By element family (abqElemFamily), for a block whose ELSET names no section.
struct FamilyClassRow {
    bool (*applies)(ElementFamily);
    BlockClass blockClass;
};

constexpr FamilyClassRow kFamilyClasses[] = {
    {IsBeamFamily, {MeshCollectorTypes::kBeamCollector, MeshCollectorNames::kBeamProperty, false}},
    {IsShellFamily, {MeshCollectorTypes::kThinShell, MeshCollectorNames::kShellProperty, false}},
    {IsAxisymmetricFamily, {MeshCollectorTypes::kSolid, MeshCollectorNames::kSolidProperty, false}},
    {IsSolidFamily, {MeshCollectorTypes::kSolid, MeshCollectorNames::kSolidProperty, true}},
    {IsGroundSpringFamily, {"Spring1 Collector", MeshCollectorNames::kSpring1Property, false}},
    {IsSpringFamily, {"Spring2 Collector", MeshCollectorNames::kSpring2Property, false}},
    {IsMassFamily, {"Concentrated Mass Collector", MeshCollectorNames::kMassProperty, false}},
    {IsContinuumShellFamily, {"Continuum Shell", MeshCollectorNames::kLaminateProperty, true}},
    {IsGasketFamily, {"Gasket Solid", MeshCollectorNames::kGasketSection, true}},
};

// By the kind of the section the block's ELSET names; a family test narrows a row (rows of
// one kind in order, the first that applies wins). No property name: the block gets no
// reference from its section (*SOLID SECTION beams get one per element).
struct SectionKindRow {
    int kind;
    bool (*applies)(ElementFamily);  // null: any family
    BlockClass blockClass;
};

constexpr bool (*kAnyFamily)(ElementFamily) = nullptr;

constexpr SectionKindRow kSectionKinds[] = {
    {SECTION_BEAM_GENERAL,
     kAnyFamily,
     {MeshCollectorTypes::kBeamCollector, MeshCollectorNames::kBeamProperty, false}},
    {SECTION_BEAM,
     kAnyFamily,
     {MeshCollectorTypes::kBeamCollector, MeshCollectorNames::kBeamProperty, false}},
    {SECTION_MASS,
     kAnyFamily,
     {"Concentrated Mass Collector", MeshCollectorNames::kMassProperty, false}},
    {SECTION_SHELL_GENERAL,
     kAnyFamily,
     {MeshCollectorTypes::kThinShell, MeshCollectorNames::kShellProperty, false}},
    {SECTION_SHELL,
     kAnyFamily,
     {MeshCollectorTypes::kThinShell, MeshCollectorNames::kShellProperty, false}},
    {SECTION_SOLID, IsBeamFamily, {MeshCollectorTypes::kBeamCollector, nullptr, false}},
    {SECTION_SOLID,
     kAnyFamily,
     {MeshCollectorTypes::kSolid, MeshCollectorNames::kSolidProperty, true}},
    {SECTION_SPRING,
     IsSpringFamily,
     {"Spring2 Collector", MeshCollectorNames::kSpring2Property, false}},
    {SECTION_SPRING,
     kAnyFamily,
     {"Spring1 Collector", MeshCollectorNames::kSpring1Property, false}},
    {SECTION_GASKET, kAnyFamily, {"Gasket Solid", MeshCollectorNames::kGasketSection, true}},
    {SECTION_SHELL_COMPOSITE,
     IsContinuumShellFamily,
     {"Continuum Shell", MeshCollectorNames::kLaminateProperty, true}},
    {SECTION_SHELL_COMPOSITE,
     kAnyFamily,
     {MeshCollectorTypes::kThinShell, MeshCollectorNames::kShellProperty, false}},
};

constexpr BlockClass kNoClass = {"", nullptr, false};

bool InFamilies(ElementFamily family, bool (*applies)(ElementFamily)) {
    return applies == kAnyFamily || applies(family);
}

BlockClass FamilyClass(ElementFamily family) {
    for (const FamilyClassRow& row : kFamilyClasses) {
        if (row.applies(family)) {
            return row.blockClass;
        }
    }
    return kNoClass;
}

// The class by section kind; found false for a kind without a row.
BlockClass SectionClass(int kind, ElementFamily family, bool& found) {
    for (const SectionKindRow& row : kSectionKinds) {
        if (row.kind == kind && InFamilies(family, row.applies)) {
            found = true;
            return row.blockClass;
        }
    }
    found = false;
    return kNoClass;
}

bool IsBeamSection(int kind) {
    return kind == SECTION_BEAM_GENERAL || kind == SECTION_BEAM;
}

constexpr const char* kRigidDofNames[] = {
    ElementCollectorNames::kRigidXTranslation, ElementCollectorNames::kRigidYTranslation,
    ElementCollectorNames::kRigidZTranslation, ElementCollectorNames::kRigidXRotation,
    ElementCollectorNames::kRigidYRotation,    ElementCollectorNames::kRigidZRotation};
constexpr int kRigidDofCount = 6;

const std::vector<std::string> kOrientationFieldNames = {
    "First Direction-X",  "First Direction-Y",  "First Direction-Z",
    "Second Direction-X", "Second Direction-Y", "Second Direction-Z"};

std::vector<double> Scaled(const std::vector<double>& v, double factor) {
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Length(const std::vector<double>& v) {
    return std::sqrt(Dot(v, v));
}

// The work of one upload call.
class ElementUpload {
  public:
    explicit ElementUpload(AbaqusImporter& importer)
        : importer_(importer),
          model_(*importer.model),
          elements_(model_.GetElemManager()),
          nodes_(model_.GetNodeManager()),
          properties_(model_.GetPhysPropManager()),
          orientations_(model_.GetFieldsManager(), elements_, nodes_) {}

    void Run() {
        // A reduced type joins the meshes of its full type (the catalogue's degenerate pairs).
        for (const auto& pair : DegenerateCompanions()) {
            elements_.AddDegenerateType(pair[0], pair[1]);
        }
        nodes_.Sort();
        elements_.Sort();
        nextPropertyId_ = HighestPropertyId();
        CollectRotaryInertia();
        for (int b = 0; b < importer_.elements.BlockCount(); ++b) {
            UploadBlock(importer_.elements.BlockAt(b));
        }
        SettleRotaryInertia();
        ReferOrientationField();
        UploadRigidLinks();
    }

  private:
    // The highest id a property has or a section was given.
    int HighestPropertyId() const {
        int highest = importer_.physicalPropertyCounter;
        for (int i = 0; i < properties_.NumPhysProps(); ++i) {
            highest = std::max(highest, properties_.GetEntry(i).GetId());
        }
        return highest;
    }

    int PropertyId(int sectionNumber) const { return properties_.GetReusedId(sectionNumber); }

    void WriteLine(const std::string& text) { WriteListingLine(importer_.Listing(), text); }

    // A type the host holds as another (or that decks carry as another): named once, with the
    // file and line of its first block.
    void NoteRevision(const std::string& deckType, const std::string& hostType,
                      const char* what = "element type %s is imported as %s") {
        int line = 0;
        for (const auto& [type, first] : importer_.elementTypeLines) {
            line = line == 0 && type == deckType ? first : line;
        }
        const DeckLineMap& lines = importer_.fields.lineMap;
        // Every block of the type is held as the other type.
        importer_.NameAt(
            Fate::kChanged, line,
            TranslatedMessage(
                ("  ...WARNING : %s, line %s: " + std::string(what)).c_str(),
                {lines.File(line), std::to_string(lines.Line(line)), deckType, hostType}),
            "TYPE=" + hostType, "element type " + deckType);
    }

    // Per block.
    struct Block {
        std::string type;
        std::string name;
        std::string ownName;   // the block's ELSET
        std::string deckType;  // the block's TYPE as the deck gives it
        ElementFamily family = ElementFamily::kNone;
        BlockClass blockClass = kNoClass;
        const char* containerOf = nullptr;  // the class's container name, as containerName
        std::string containerName;
        int sectionNumber = 0;  // of the block's ELSET, 0 when none
        abrSection section;
        bool noSection = false;
        bool perElement = false;
        bool notePending = true;
        const std::vector<int>* nodeOrder = nullptr;  // the type's permutation
        bool deckOrder = false;                       // the permutation leaves every node
        std::vector<int> ordered;                     // an element's nodes in the host's order
        Attributes collector;  // the mesh collector's (the property reference)
        Attributes mesh;       // the mesh's ("section_orientation")
        Attributes data;       // the element's associated data (beams)
    };

    // An element that no section's element set holds gets no property (the export then says
    // so for its collector; the solver refuses it). In a deck that gives sections, it is named
    // at its line (the messages of a block bounded, kMessagesOfAKind); a deck without any (a
    // mesh) is read as the mesh it is.
    void NameWithoutSection(const Block& block, int id) {
        if (block.blockClass.propertyName == nullptr || importer_.sections.Count() == 0) {
            return;
        }
        // The host holds the element as the deck gives it, without a section.
        const DeckLineMap& lines = importer_.fields.lineMap;
        const int line = importer_.elementLines.LineOf(id);
        static constexpr const char* kWithoutSection = "element without a section";
        importer_.NameAtOfKind(
            Fate::kNoted, line, kWithoutSection,
            TranslatedMessage("  ...WARNING : %s, line %s: element %s (%s) has no section: no "
                              "section's element set holds it, and the solver refuses an "
                              "element without one",
                              {lines.File(line), std::to_string(lines.Line(line)),
                               std::to_string(id), block.type}));
    }

    // SECTION=ELBOW is the section of ELBOW elements alone, and an ELBOW element takes no other
    // (the solver refuses either): the import reads the section as a pipe of the same
    // dimensions, named once per section at its line.
    void NameElbowMismatch(const Block& block, int sectionNumber, const abrSection& section) {
        const bool elbowElement = block.deckType.compare(0, 5, "ELBOW") == 0;
        if (section.IsElbow() == elbowElement || !elbowNamed_.insert(sectionNumber).second) {
            return;
        }
        const DeckLineMap& lines = importer_.fields.lineMap;
        importer_.NameAt(
            elbowElement ? Fate::kNoted : Fate::kChanged, section.Line(),
            TranslatedMessage(
                elbowElement ? "  ...WARNING : %s, line %s: *BEAM SECTION gives %s elements "
                               "a section other than SECTION=ELBOW, which the solver refuses"
                             : "  ...WARNING : %s, line %s: *BEAM SECTION, SECTION=ELBOW is for "
                               "ELBOW elements, and the solver refuses it on %s elements; it is "
                               "read as a pipe",
                {lines.File(section.Line()), std::to_string(lines.Line(section.Line())),
                 block.deckType}),
            elbowElement ? std::string() : std::string("SECTION=PIPE"));
    }

    // A section of a kind the solver refuses on the block's element family (a shell section on
    // solids or beams, a beam section on solids or shells, a solid section on shells): named
    // once per section and element type at the section's line; the elements take it as they
    // may, and an exported deck is refused there as the deck is.
    void NameSectionOfAnotherKind(const Block& block, int sectionNumber,
                                  const abrSection& section) {
        const int kind = section.Kind();
        const bool shellSection = kind == SECTION_SHELL || kind == SECTION_SHELL_GENERAL ||
                                  kind == SECTION_SHELL_COMPOSITE;
        const bool beamSection = IsBeamSection(kind);
        const ElementFamily family = block.family;
        const bool refused = (shellSection && (IsSolidFamily(family) || IsBeamFamily(family))) ||
                             (beamSection && (IsSolidFamily(family) || IsShellFamily(family) ||
                                              IsContinuumShellFamily(family))) ||
                             (kind == SECTION_SOLID && IsShellFamily(family));
        if (!refused || !otherKindNamed_.insert({sectionNumber, block.deckType}).second) {
            return;
        }
        importer_.WarnHeldAtLine(section.Line(), std::string(SectionKeywordName(kind)) +
                                                     " on element set " + section.GetElset() +
                                                     " gives " + block.deckType +
                                                     " elements a section the solver takes for "
                                                     "another kind of element, and refuses there");
    }

    void UploadBlock(const abrElementBlock& deckBlock) {
        Block block;
        deckBlock.GetType(block.type);
        deckBlock.GetElset(block.name);
        block.ownName = block.name;
        const std::string deckType = block.type;
        block.deckType = deckType;
        const int revision = ReviseElementType(block.type);
        if (revision == 2) {
            return;  // named with the file and line of its first block, and passed over
        }
        if (revision == 1 && revisedTypes_.insert(deckType).second) {
            NoteRevision(deckType, block.type);
        }
        // The host's type that decks carry as another formulation (S8 as S8R).
        const std::string writtenAs = DeckTypeName(block.type);
        if (writtenAs != block.type && revisedTypes_.insert(deckType).second) {
            NoteRevision(deckType, writtenAs,
                         "element type %s is written back as %s, another formulation: an "
                         "exported deck computes with that element");
        }
        block.family = FamilyOfType(block.type);
        ClassifyBlock(deckBlock, block);
        const int required = ElementNodeCount(block.type);
        block.nodeOrder = &ElementNodePermutation(block.type);
        block.deckOrder = true;
        for (std::size_t k = 0; k < block.nodeOrder->size(); ++k) {
            block.deckOrder = block.deckOrder && (*block.nodeOrder)[k] == static_cast<int>(k);
        }
        const bool solidMov = importer_.import3dMovAsField && block.blockClass.solidLike;
        int withoutNodes = 0;
        int shortOfNodes = 0;
        int sent = 0;
        elements_.ReserveForAdd(deckBlock.ElementCount());
        for (int i = 0; i < deckBlock.ElementCount(); ++i) {
            const abrElementView element = deckBlock.ElementAt(i);
            if (element.Id() <= 0) {
                continue;
            }
            if (!importer_.elementsOnUndefinedNodes.empty() &&
                importer_.elementsOnUndefinedNodes.count(element.Id()) != 0) {
                ++withoutNodes;
                continue;
            }
            if (!UploadElement(block, element.Id(), element.begin(), element.end(), required,
                               solidMov)) {
                ++shortOfNodes;
            } else {
                ++sent;
            }
        }
        ImportLedger& ledger = importer_.ledger;
        ledger.PassOver(ImportLedger::Elements(deckType), withoutNodes + shortOfNodes);
        ledger.Send(ImportLedger::Elements(deckType), sent);
        if (withoutNodes > 0) {
            WriteLine(
                TranslatedMessage("         WARNING: %s elements of type %s left out: they "
                                  "use nodes the deck does not define",
                                  std::to_string(withoutNodes), deckType));
        }
        // The reader named each of them, with its line, when it stored it short.
        if (shortOfNodes > 0) {
            WriteLine(
                TranslatedMessage("         WARNING: %s elements of type %s left out: they "
                                  "have fewer nodes than the type needs",
                                  std::to_string(shortOfNodes), deckType));
        }
    }

    // The mesh collector type and the reference by the block's section or family.
    void ClassifyBlock(const abrElementBlock& deckBlock, Block& block) {
        block.sectionNumber = deckBlock.SectionNumber(importer_.sections);
        std::string elset;
        deckBlock.GetElset(elset);
        if (block.sectionNumber > 0 && importer_.elements.SectionOverridden(elset)) {
            // A later section took some of its elements: each finds its own by its pair.
            block.sectionNumber = 0;
        }
        if (block.sectionNumber > 0) {
            block.section = importer_.sections.SectionRef(block.sectionNumber - 1);
            NameElbowMismatch(block, block.sectionNumber, block.section);
            NameSectionOfAnotherKind(block, block.sectionNumber, block.section);
            bool found = false;
            block.blockClass = SectionClass(block.section.Kind(), block.family, found);
            if (!found) {
                block.noSection = true;
            } else if (block.blockClass.propertyName != nullptr) {
                block.collector.SetPhysProp(block.blockClass.propertyName,
                                            PropertyId(block.sectionNumber), false);
            }
            return;
        }
        block.noSection = true;
        abrElementList& list = importer_.elements;
        if (!list.SectionPairs().empty()) {
            block.perElement = true;
            list.SetSectionSearchPosition(0);
        }
        block.blockClass = FamilyClass(block.family);
        if (IsShellFamily(block.family) && block.perElement && deckBlock.ElementCount() > 0) {
            const int first = list.SectionOfElement(deckBlock.ElementIdAt(0));
            if (first >= 1 && first <= importer_.sections.Count() &&
                importer_.sections.SectionRef(first - 1).Kind() == SECTION_SHELL_COMPOSITE) {
                block.blockClass.propertyName = MeshCollectorNames::kLaminateProperty;
            }
            block.collector.SetPhysProp(MeshCollectorNames::kShellProperty,
                                        first >= 1 ? PropertyId(first) : -1, false);
        }
    }

    // The deck's node ids stay in the parsed deck while the model is read: the model may read
    // them there when they need no reordering. False for an element with fewer nodes than its
    // type needs, which is left out.
    bool UploadElement(Block& block, int id, const int* deckFirst, const int* deckLast,
                       int required, bool solidMov) {
        int count = static_cast<int>(deckLast - deckFirst);
        const bool beam = IsBeamFamily(block.family);
        const bool orientationNode = beam && count == 3;
        if (orientationNode) {
            count = 2;
            SectionOrientationValue orientation;
            orientation.Set(id, {0.0, 0.0, 0.0});
            orientation.SetNode(deckFirst[2]);
            block.mesh.SetSectionOrientation(PhysicalNames::kSectionOrientationUnderscored,
                                             orientation);
        }
        if (count < required) {
            return false;
        }
        const int* nodes = deckFirst;
        if (!block.deckOrder) {
            block.ordered =
                OrderedElementNodes(*block.nodeOrder, std::vector<int>(deckFirst, deckLast));
            block.ordered.resize(static_cast<std::size_t>(count));
            nodes = block.ordered.data();
        }
        const int section = block.perElement ? importer_.elements.SectionOfElement(id) : -1;
        if (block.perElement && section == -1) {
            // Nothing of the element before it carries over: it has no property of its own.
            block.collector.Clear();
            block.name = block.ownName;
            block.noSection = true;
        } else if (beam && !orientationNode) {
            ResolveBeam(block, id, section);
        } else {
            ResolveOther(block, section);
        }
        // No section holds it (a section of another kind leaves it without one too, unnamed).
        if (block.noSection && (block.perElement ? section == -1 : block.sectionNumber == 0)) {
            NameWithoutSection(block, id);
        }
        static const std::string kNoName;
        const std::string& meshName = !beam && solidMov ? kNoName : block.name;
        if (beam) {
            block.data.SetBool(MeshCollectorNames::kElementIsHorizontalEad, true);
        }
        // The container's name, made again only when the block's class changes.
        if (block.containerOf != block.blockClass.collectorType) {
            block.containerOf = block.blockClass.collectorType;
            block.containerName = block.containerOf != nullptr ? block.containerOf : "";
        }
        static const Attributes kNoData;
        const Attributes& collector = WithRotaryInertia(block, nodes[0]);
        const int meshIndex = elements_.AddElement(
            meshName, block.type, block.containerName, id, nodes, nodes + count, block.deckOrder,
            block.mesh, collector, beam ? block.data : kNoData, kElementMatchFlags);
        if (block.perElement && !block.noSection && block.notePending) {
            WriteLine(TranslatedMessage(
                "          NOTE: Elements in block %s have valid physical property.", block.name));
            block.notePending = false;
        }
        if (solidMov) {
            AddOrientationSample(block, id, section, std::vector<int>(nodes, nodes + count),
                                 meshIndex);
        }
        ++importer_.elementCount;
        highestElement_ = std::max(highestElement_, id);
        return true;
    }

    // A ROTARYI element of the deck: its node, the inertia property of its *ROTARY INERTIA (0
    // when it has none the host holds) and whether a mass element at its node took it.
    struct RotaryInertia {
        int id = 0;
        int node = 0;
        int property = 0;
        bool taken = false;
    };

    // The ROTARYI elements, each node's first by the node. The host holds a point's rotary
    // inertia as the inertia property that the collector of the mass element at the point refers
    // to, so a ROTARYI element is no host element: the mass element at its node takes its
    // section's property (SettleRotaryInertia names the rest).
    void CollectRotaryInertia() {
        std::string type;
        for (int b = 0; b < importer_.elements.BlockCount(); ++b) {
            const abrElementBlock& block = importer_.elements.BlockAt(b);
            block.GetType(type);
            if (type != kRotaryInertiaType) {
                continue;
            }
            const int number = block.SectionNumber(importer_.sections);
            int property = 0;
            if (number > 0 &&
                importer_.sections.SectionRef(number - 1).Kind() == SECTION_ROTARY_INERTIA) {
                const PhysPropManager::Proxy found =
                    properties_.Find(PropertyId(number), MeshCollectorNames::kInertiaProperty);
                property = found.GetIndex() < properties_.NumPhysProps() ? PropertyId(number) : 0;
            }
            for (int i = 0; i < block.ElementCount(); ++i) {
                const abrElementView element = block.ElementAt(i);
                if (element.Id() <= 0) {
                    continue;
                }
                const int node = element.begin() != element.end() ? *element.begin() : 0;
                rotaries_.push_back({element.Id(), node, property, false});
                if (property > 0 && node > 0) {
                    rotaryAtNode_.emplace(node, rotaries_.size() - 1);
                }
            }
        }
    }

    // The collector's attributes for an element: a mass element at the node of a ROTARYI
    // element refers to its inertia property too (the first mass element there alone: the
    // export writes a rotary inertia for each mass element that refers to one).
    const Attributes& WithRotaryInertia(const Block& block, int node) {
        const auto found =
            IsMassFamily(block.family) ? rotaryAtNode_.find(node) : rotaryAtNode_.end();
        if (found == rotaryAtNode_.end() || rotaries_[found->second].taken) {
            return block.collector;
        }
        RotaryInertia& rotary = rotaries_[found->second];
        rotary.taken = true;
        withInertia_ = block.collector;
        withInertia_.SetPhysProp(MeshCollectorNames::kInertiaProperty, rotary.property, false);
        return withInertia_;
    }

    // The ROTARYI elements a mass element took are held with it; the others are left out, each
    // named at its line: without a mass element at its node (or a second at one node), or
    // without a *ROTARY INERTIA the host holds, it has nothing to hang on.
    void SettleRotaryInertia() {
        int taken = 0;
        const DeckLineMap& lines = importer_.fields.lineMap;
        static constexpr const char* kLeftOut = "rotary inertia element left out";
        for (const RotaryInertia& rotary : rotaries_) {
            if (rotary.taken) {
                ++taken;
                importer_.rotaryElementsHeld.insert(rotary.id);
                continue;
            }
            const int line = importer_.elementLines.LineOf(rotary.id);
            importer_.NameAtOfKind(
                Fate::kLeftOut, line, kLeftOut,
                TranslatedMessage(
                    "  ...WARNING : %s, line %s: ROTARYI element %s is left out: %s",
                    {lines.File(line), std::to_string(lines.Line(line)), std::to_string(rotary.id),
                     rotary.property == 0
                         ? "no *ROTARY INERTIA the host holds gives it its inertia"
                         : "the host holds a rotary inertia on the collector of a mass "
                           "element, and no MASS element at its node takes it"}));
        }
        ImportLedger& ledger = importer_.ledger;
        ledger.Send(ImportLedger::Elements(kRotaryInertiaType), taken);
        ledger.PassOver(ImportLedger::Elements(kRotaryInertiaType),
                        static_cast<std::int64_t>(rotaries_.size()) - taken);
    }

    // A beam without orientation node: its own section first, else the block's.
    void ResolveBeam(Block& block, int id, int section) {
        if (block.perElement && section != -1) {
            const int kind = section >= 1 && section <= importer_.sections.Count()
                                 ? importer_.sections.SectionRef(section - 1).Kind()
                                 : 0;
            if (IsBeamSection(kind)) {
                NameElbowMismatch(block, section, importer_.sections.SectionRef(section - 1));
                block.collector.SetPhysProp(MeshCollectorNames::kBeamProperty, PropertyId(section),
                                            false);
                if (block.name.empty()) {
                    block.name = importer_.sections.ElsetAt(section - 1);
                }
                BeamDirection(block, id, importer_.sections.SectionRef(section - 1));
                block.noSection = false;
            } else if (kind == SECTION_SOLID) {
                BeamProperty(block, importer_.sections.SectionRef(section - 1));
            } else {
                block.noSection = true;
            }
            return;
        }
        if (block.sectionNumber > 0) {
            if (IsBeamSection(block.section.Kind())) {
                BeamDirection(block, id, block.section);
            } else if (block.section.Kind() == SECTION_SOLID) {
                BeamProperty(block, block.section);
            }
        }
    }

    void BeamDirection(Block& block, int id, const abrSection& section) {
        double direction[3];
        section.GetDirection(direction);
        const std::vector<double> vector(direction, direction + 3);
        block.data.SetDoubles(MeshCollectorNames::kSectionDirectionEad, vector, 0);
        SectionOrientationValue orientation;
        orientation.Set(id, vector);
        block.mesh.SetSectionOrientation(PhysicalNames::kSectionOrientationUnderscored,
                                         orientation);
    }

    // A property of its own for a beam of a *SOLID SECTION.
    void BeamProperty(Block& block, const abrSection& section) {
        Attributes attributes;
        attributes.SetMaterial(PhysicalNames::kMaterial, section.MaterialNumber(), false);
        const int id = properties_.Add(++nextPropertyId_, block.name,
                                       MeshCollectorNames::kBeamProperty, attributes, false);
        importer_.physicalPropertyCounter = nextPropertyId_;
        block.collector.SetPhysProp(MeshCollectorNames::kBeamProperty, id, false);
    }

    void ResolveOther(Block& block, int section) {
        if (!block.perElement || section == -1) {
            return;
        }
        const int property = PropertyId(section);
        NameSectionOfAnotherKind(block, section, importer_.sections.SectionRef(section - 1));
        if (block.blockClass.propertyName != nullptr) {
            block.collector.SetPhysProp(block.blockClass.propertyName, property, false);
        }
        if (block.name.empty() || (!importer_.import3dMovAsField && block.blockClass.solidLike)) {
            block.name = importer_.sections.ElsetAt(property - 1);
        }
        block.noSection = false;
    }

    // The element's material directions as a sample at its centre.
    void AddOrientationSample(const Block& block, int id, int section,
                              const std::vector<int>& nodes, int meshIndex) {
        orientedMeshes_.insert(meshIndex);
        const abrSectionList& sections = importer_.sections;
        const abrSection* at = nullptr;
        if (block.perElement && section != -1) {
            at = &sections.SectionByPropertyNumber(section);
        } else if (!block.name.empty()) {
            at = &sections.SectionByPropertyNumber(
                sections.PropertyNumberAt(sections.FindByElset(block.name)));
        } else {
            return;
        }
        const abrSection& found = *at;
        if (found.FoundFlag() == 0) {
            return;
        }
        int label = 0;
        if (!OrientationLabel(importer_, found, label)) {
            return;
        }
        std::vector<Csys*> systems;
        if (model_.GetCsysManager().CollectByLabel(label, systems) == 0) {
            return;
        }
        std::vector<double> values;
        if (!Directions(*systems.front(), nodes, values)) {
            return;
        }
        importer_.AddOrientationSample(orientations_, {id, 0}, nodes, values);
    }

    // The two directions of the system at the element: a rectangular system's X and Y axes; else
    // the radial direction r from the system's origin to the element's centre (for a spherical
    // system projected onto its X-Y plane) and r x z. False when the centre lies on the origin,
    // where no radial direction exists.
    bool Directions(const Csys& system, const std::vector<int>& nodes,
                    std::vector<double>& values) const {
        if (system.GetType() == 0) {
            values = system.GetXAxis();
            values.insert(values.end(), system.GetYAxis().begin(), system.GetYAxis().end());
            return true;
        }
        double centre[3];
        orientations_.Centroid(nodes, centre);
        const std::vector<double>& origin = system.GetOrigin();
        std::vector<double> r = {centre[0] - origin[0], centre[1] - origin[1],
                                 centre[2] - origin[2]};
        const double length = Length(r);
        if (!(length > 0.0)) {
            return false;
        }
        r = Scaled(r, 1.0 / length);
        if (system.GetType() == 2) {
            const std::vector<double> x = Scaled(system.GetXAxis(), Dot(system.GetXAxis(), r));
            const std::vector<double> y = Scaled(system.GetYAxis(), Dot(system.GetYAxis(), r));
            r = {x[0] + y[0], x[1] + y[1], x[2] + y[2]};
        }
        const std::vector<double> z = Scaled(system.GetZAxis(), 1.0 / Length(system.GetZAxis()));
        values = {r[0],
                  r[1],
                  r[2],
                  r[1] * z[2] - r[2] * z[1],
                  r[2] * z[0] - r[0] * z[2],
                  r[0] * z[1] - r[1] * z[0]};
        return true;
    }

    void ReferOrientationField() {
        if (orientations_.Groups().empty()) {
            return;
        }
        std::vector<TargetSet> targets;
        std::vector<SampleKey> keys;
        std::vector<Table*> tables;
        importer_.BuildOrientationFields(
            orientations_, "SolidMov_Spatial", kOrientationFieldNames,
            std::vector<int>(kOrientationFieldNames.size(), kLengthQuantity), 0, targets, keys,
            tables);
        for (int mesh : orientedMeshes_) {
            Attributes& attributes =
                ElementIteratorColl(&elements_, mesh, 0).GetCollectorAttributes();
            attributes.SetInteger(MeshCollectorNames::kSolidMovMethodMenu, kSolidMovFieldMethod);
            attributes.SetTable(MeshCollectorNames::kSolidMovField, tables.front());
        }
    }

    // The host's rigid link couples its nodes in one range of DOFs: a *KINEMATIC COUPLING whose
    // lines give several ranges becomes one link per range (in the order the ranges first come),
    // each tying its nodes to the same reference node, as the solver couples each line's node in
    // that line's DOFs.
    static std::vector<std::vector<std::int32_t>> EntriesByRange(
        const std::vector<std::int32_t>& entries) {
        std::vector<std::vector<std::int32_t>> groups;
        for (std::size_t e = 0; e + 2 < entries.size(); e += 3) {
            auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
                return g[1] == entries[e + 1] && g[2] == entries[e + 2];
            });
            if (group == groups.end()) {
                groups.emplace_back();
                group = groups.end() - 1;
            }
            group->insert(group->end(), entries.begin() + static_cast<std::ptrdiff_t>(e),
                          entries.begin() + static_cast<std::ptrdiff_t>(e + 3));
        }
        return groups;
    }

    void UploadRigidLinks() {
        const int firstElement = std::max(highestElement_, 1);
        int number = 0;
        for (const abrKinematicCoupling& coupling : importer_.elements.KinematicCouplings()) {
            for (const std::vector<std::int32_t>& entries : EntriesByRange(coupling.Entries())) {
                UploadRigidLink(coupling.ReferenceNode(), entries, firstElement, ++number);
            }
        }
    }

    void UploadRigidLink(int referenceNode, const std::vector<std::int32_t>& entries,
                         int firstElement, int number) {
        std::vector<int> nodes = {referenceNode};
        for (std::size_t e = 0; e + 2 < entries.size(); e += 3) {
            nodes.push_back(entries[e]);
        }
        Attributes rigid;
        const int first = entries.size() >= 3 ? entries[1] : 0;
        const int last = entries.size() >= 3 ? entries[2] : 0;
        if (entries.size() >= 3 &&
            (first < 1 || first > kRigidDofCount || last < 1 || last > kRigidDofCount)) {
            WriteLine(TranslatedMessage(
                "   ...WARNING : *KINEMATIC COUPLING %d names a degree of freedom outside 1 "
                "to 6; it is not imported.",
                number));
        }
        for (int dof = 1; dof <= kRigidDofCount; ++dof) {
            rigid.SetInteger(kRigidDofNames[dof - 1], dof >= first && dof <= last ? 1 : 0);
        }
        const int id =
            properties_.Add(++nextPropertyId_, "Kinematic Coupling_" + std::to_string(number),
                            MeshCollectorNames::kRigidLinkProperty, rigid, false);
        importer_.physicalPropertyCounter = nextPropertyId_;
        Attributes collector;
        collector.SetPhysProp(MeshCollectorNames::kRigidLinkProperty, id, false);
        elements_.AddElement("", "*KINEMATIC COUPLING", "Rigid Link Collector",
                             firstElement + number, nodes, rigid, collector, Attributes(),
                             kRigidLinkMatchFlags);
        // The host holds the link as an element: the send's count of what it should hold
        // takes it in.
        ++importer_.elementCount;
    }

    AbaqusImporter& importer_;
    FeModel& model_;
    ElemManager& elements_;
    NodeManager& nodes_;
    PhysPropManager& properties_;
    SpatialFieldBuilder orientations_;
    std::set<int> orientedMeshes_;
    std::set<std::string> revisedTypes_;
    int highestElement_ = 1;
    std::set<int> elbowNamed_;
    std::set<std::pair<int, std::string>> otherKindNamed_;
    int nextPropertyId_ = 0;
    std::vector<RotaryInertia> rotaries_;
    std::unordered_map<int, std::size_t> rotaryAtNode_;
    Attributes withInertia_;
};

}  // namespace

int UploadElements(AbaqusImporter& importer) {
    ElementUpload(importer).Run();
    return 0;
}

void AbaqusImporter::AddOrientationSample(SpatialFieldBuilder& builder, std::pair<int, int> target,
                                          const std::vector<int>& nodes,
                                          const std::vector<double>& values) {
    builder.AddSample(target, nodes, values);
}

void AbaqusImporter::BuildOrientationFields(
    SpatialFieldBuilder& builder, const std::string& baseName,
    const std::vector<std::string>& names, const std::vector<int>& quantities, int context,
    std::vector<TargetSet>& targetSets, std::vector<SampleKey>& keys, std::vector<Table*>& tables) {
    BuildSpatialFields(builder, baseName, names, quantities, context, targetSets, keys, tables);
}

}  // namespace PelmorOrvia
