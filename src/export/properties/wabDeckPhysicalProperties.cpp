// The section part of the model data: every element collector's physical property, collectors
// grouped by property, the groups' element sets, then one section per group; collectors whose
// orientations come from mesh-associated data and shells that use their midsurface thickness
// get their sections last, one collector at a time.
//
// Result: 0; 2 without element collectors; 3 a section's material was not written (also a
// missing thickness among the mesh-orientation collectors); 5 a missing property, thickness,
// inherited material, laminate zone, gasket section or orientation; a beam writer's own code.
// A missing property or grouped thickness records 5 and the passes go on; the other failures
// return at once, leaving what was written.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/DeckLog.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "export/properties/ShellSections.h"
#include "export/properties/abqMassPhysProp.h"
#include "export/properties/abqRotaryPhysProp.h"
#include "export/properties/abqShellSectPhysProp.h"
#include "export/properties/abqSolidPhysProp.h"
#include "pelmor_api/base/FormatToBuffer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

// Counts as a wish to use the midsurface thickness only when the attribute is present and false;
// an absent attribute does not.
constexpr const char* kIgnoreMidsurface = MeshCollectorNames::kIgnoreMidsurfaceThickness;
constexpr const char* kMissingThickness = "       Missing Shell thickness. ";
constexpr const char* kDuplicateName =
    "       Physical property with duplicated name would be skipped. ";
// The order here is the order of the six values handed to setInertia, so entries cannot be moved
// without changing which value lands where.
constexpr const char* kInertiaNames[6] = {
    "mass moment of inertia, Ixx",  "mass moment of inertia, Iyy",  "mass moment of inertia, Izz",
    "mass product of inertia, Iyx", "mass product of inertia, Izx", "mass product of inertia, Izy",
};

// Which analyses a rule holds for: solids in an axisymmetric analysis use the shell menu.
enum class Analysis { kAny, kAxisymmetric, kOther };

// How pass 1 treats one kind of family: the collector attribute holding the property, the method
// menu whose presence with another value than `ownMenuValue` sends the collector to the
// mesh-orientation pass (none: never), and the message of a missing property.
struct FamilyRule {
    bool (*applies)(ElementFamily);
    Analysis analysis;
    // For families other than shells and continuum shells this is also the group's kind, which is
    // looked up in kSectionKinds; without a matching row there the group gets no section.
    const char* attribute;
    const char* menu;
    // Not looked at when menu is null.
    int ownMenuValue;
    const char* missing;
};
// Searched from the top, and the first row that fits wins. The two solid rows exclude each other
// through their analysis, so a solid meets just one of them.
const FamilyRule kFamilyRules[] = {
    {IsBeamFamily, Analysis::kAny, MeshCollectorNames::kBeamProperty, nullptr, 0,
     "       Missing Beam Property assignment. "},
    {IsShellFamily, Analysis::kAny, MeshCollectorNames::kShellProperty, "shell mov method menu", 2,
     "       Missing Shell Property assignment. "},
    {IsAxisymmetricFamily, Analysis::kAny, MeshCollectorNames::kSolidProperty,
     "shell mov method menu", 2, "       Missing Solid Property assignment. "},
    {IsSolidFamily, Analysis::kAxisymmetric, MeshCollectorNames::kSolidProperty,
     "shell mov method menu", 2, "       Missing Solid Property assignment. "},
    {IsSolidFamily, Analysis::kOther, MeshCollectorNames::kSolidProperty,
     MeshCollectorNames::kSolidMovMethodMenu, 3, "       Missing Solid Property assignment. "},
    {IsMassFamily, Analysis::kAny, MeshCollectorNames::kMassProperty, nullptr, 0,
     "       Missing Mass Property assignment. "},
    {IsContinuumShellFamily, Analysis::kAny, MeshCollectorNames::kLaminateProperty,
     MeshCollectorNames::kSolidMovMethodMenu, 3, "       Missing Laminate Property assignment. "},
    {IsGasketFamily, Analysis::kAny, MeshCollectorNames::kGasketSection,
     MeshCollectorNames::kSolidMovMethodMenu, 3, "       Missing Gasket Property assignment. "},
};

// Types 2 and 3 count as axisymmetric. A solid with type 3 takes the row with the shell menu; with
// type 1 it fails that row's analysis test and takes the next solid row. The result is null for a
// family without a row, and Classify then passes the collector over.
const FamilyRule* RuleOf(ElementFamily family, int analysisType) {
    const Analysis analysis =
        analysisType == 2 || analysisType == 3 ? Analysis::kAxisymmetric : Analysis::kOther;
    for (const FamilyRule& rule : kFamilyRules) {
        if (rule.applies(family) &&
            (rule.analysis == Analysis::kAny || rule.analysis == analysis)) {
            return &rule;
        }
    }
    return nullptr;
}
// Both kind names lead to the same writer in kSectionKinds; testing for just one would send
// laminates of the other kind down the plain shell path.
bool IsLaminateKind(const std::string& kind) {
    return kind == PhysicalTypes::kLaminateProperty || kind == PhysicalTypes::kLaminate;
}

// A collector of the mesh-orientation pass.
struct MeshOrientedCollector {
    int index;
    // Picks the orientation writer in pass 4.
    ElementFamily family;
    int propertyId;
};

// What pass 1 gathers.
struct Classification {
    // Kept in collector order, which is also the order in which pass 4 writes.
    std::vector<MeshOrientedCollector> meshOriented;
    std::vector<std::pair<int, int>> midsurface;  // collector index, shell property id
    // The map is walked by ascending property id, so sections come out in id order and not in
    // collector order. A list is created only when a collector is added to it, so it is not empty
    // and the writers may call front() on it.
    std::map<int, std::vector<int>> groups;       // property id -> collector indices
    std::map<int, std::string> kinds;             // property id -> kind name
    // Holds a failure that does not stop the passes. Run returns it when no pass has ended with a
    // code of its own.
    int result = kDeckWritten;
};

void LogDuplicateName() {
    logDeckText(kDuplicateName);
    char text[256];
    // The translated text is passed as an argument to "%s" and not as the format, so a percent
    // sign in it does no harm.
    Pelmor::FormatToBuffer(text, sizeof text, "%s",
                           HostServices::Translate(kDuplicateName).c_str());
    GetAbaqusLogger()->Log(text);
}

// The property of an id when the manager holds it.
bool Found(PhysPropManager& properties, const PhysPropManager::Proxy& property) {
    // With five properties an index from 0 to 4 is held; 5 or -1 is not.
    return property.GetIndex() >= 0 && property.GetIndex() < properties.NumPhysProps();
}

// The physical-property driver's state and passes for one call.
class PropertyPasses {
  public:
    // Keeps references only, so the object must not outlive the deck or its model.
    explicit PropertyPasses(wabDeck& deck)
        : deck(deck),
          elements(deck.model->GetElemManager()),
          properties(deck.model->GetPhysPropManager()) {}

    int Run();

    // The section writers of the kinds of property a group may have (kSectionKinds).
    using GroupWriter = int (PropertyPasses::*)(const PhysPropManager::Proxy&, const std::string&,
                                                const std::vector<int>&);
    // The writers are public because kSectionKinds, which stands outside the class, takes their
    // addresses.
    int WriteMass(const PhysPropManager::Proxy& property, const std::string& name,
                  const std::vector<int>& collectors);
    int WriteShell(const PhysPropManager::Proxy& property, const std::string& name,
                   const std::vector<int>& collectors);
    int WriteSolid(const PhysPropManager::Proxy& property, const std::string& name,
                   const std::vector<int>& collectors);
    int WriteLaminate(const PhysPropManager::Proxy& property, const std::string& name,
                      const std::vector<int>& collectors);
    int WriteGasket(const PhysPropManager::Proxy& property, const std::string& name,
                    const std::vector<int>& collectors);
    int WriteBeams(const PhysPropManager::Proxy& property, const std::string& name,
                   const std::vector<int>& collectors);

  private:
    int WriteShellOrSolid(const PhysPropManager::Proxy& property, const std::string& name,
                          const std::vector<int>& collectors, bool shell);
    void Classify(int index);
    void WriteGroupSets();
    int WriteGroupSections();
    int WriteGroupSection(int id, const std::string& kind, const std::string& name,
                          const std::vector<int>& collectors);
    int WriteOwnShell(const PhysPropManager::Proxy& property, const std::string& name,
                      int collector);
    int WriteOwnSolid(const PhysPropManager::Proxy& property, const std::string& name,
                      int collector);
    int WriteMeshOriented();
    // The driver's code when it must stop (0 to go on); the orientation writer's result.
    int WriteMeshOrientedShell(const MeshOrientedCollector& entry, int& writerCode);
    int WriteMidsurfaceShells();

    // Material, offset and density of a shell with its own material; the stamp and log line.
    struct ShellStart {
        int materialId;
        abqShellSectPhysProp section;
    };
    ShellStart StartShell(const PhysPropManager::Proxy& property, int collector,
                          const char* log) const;
    // Sets the record's material from the written ones; false when it was not written.
    bool SetMaterial(abqElemPhysProp& section, int materialId) const;
    int FirstElementId(int collector) const;
    std::string FixedCollectorName(int collector) const;
    // The element set of a property's sections: its one collector's set when the collector is
    // named as the property is (one set, no copy), else the property's own set.
    std::string PropertySet(int id, const PhysPropManager::Proxy& property,
                            const std::vector<int>& collectors) const;

    wabDeck& deck;
    ElemManager& elements;
    PhysPropManager& properties;
    Classification found;
};

// The first element stands for the whole collector wherever a material or an orientation is asked
// for by element id.
int PropertyPasses::FirstElementId(int collector) const {
    ElementIteratorColl cursor(&elements, collector, 0);
    return cursor.GetId();
}

std::string PropertyPasses::FixedCollectorName(int collector) const {
    std::string name = collectorElsetName(deck, *deck.model, collector);
    fixEntityName(name);
    return name;
}

std::string PropertyPasses::PropertySet(int id, const PhysPropManager::Proxy& property,
                                        const std::vector<int>& collectors) const {
    // Names are compared in their deck form, since that is where two different spellings can meet.
    // With two or more collectors the first test already fails and the property gets its own set.
    if (collectors.size() == 1 && readsAsName(property.GetName()) &&
        entityDeckForm(property.GetName()) ==
            entityDeckForm(
                collectorSetName(elements.GetCollector(collectors.front()).GetDisplayName()))) {
        return FixedCollectorName(collectors.front());
    }
    std::string name = propertySetName(deck, *deck.model, id, property.GetName());
    fixEntityName(name);
    return name;
}

// Pass 1: the collector's property and where it is registered.
void PropertyPasses::Classify(int index) {
    ElementIteratorColl cursor(&elements, index, 0);
    // An empty collector is passed over before its property is looked at, so it is not reported as
    // missing one.
    if (cursor.Done()) {
        return;
    }
    const std::string& type = cursor.GetElementType();
    // Non-standard element types and tapered beams are left out without a message and without
    // changing the result.
    if (!wabDeck::isStandardElementType(type) || deck.isTaperedBeam(cursor)) {
        return;
    }
    const ElementFamily family = FamilyOfType(type);
    const FamilyRule* rule = RuleOf(family, deck.analysisType);
    if (rule == nullptr) {
        return;
    }
    int id = cursor.HasProperty(rule->attribute) ? cursor.GetPhysProp(rule->attribute) : 0;
    // A continuum shell with a homogeneous *SHELL SECTION (as the import gives it) holds that
    // section as its shell property rather than a laminate.
    if (id <= 0 && IsContinuumShellFamily(family) &&
        cursor.HasProperty(MeshCollectorNames::kShellProperty)) {
        id = cursor.GetPhysProp(MeshCollectorNames::kShellProperty);
    }
    const std::string owner =
        "element collector \"" + cursor.GetCollectorName() + "\" (" + type + ")";
    // An id of 0 covers both an absent attribute and one with nothing assigned; either is logged
    // with the collector's name and type.
    if (id <= 0) {
        logDeckMissingProperty(rule->missing, owner);
        found.result = kMissingPropertyAssignment;
        return;
    }
    std::string kind = rule->attribute;
    // These families can hold a shell property or a laminate, which need different writers, so the
    // kind comes from the property itself. For the other families the attribute name serves as the
    // kind, and pass 3 finds out whether the property exists.
    if (IsShellFamily(family) || IsContinuumShellFamily(family)) {
        const PhysPropManager::Proxy property = properties.Find(id);
        if (!Found(properties, property)) {
            logDeckMissingProperty(rule->missing, owner);
            found.result = kMissingPropertyAssignment;
            return;
        }
        kind = property.GetType();
    }
    // After a missing property, later collectors are still checked, so that further missing ones
    // are logged too, but they are no longer registered. With collectors 0 to 4 and the property
    // of 2 missing, 0 and 1 stay registered and are written, while 3 and 4 are only checked.
    if (found.result != kDeckWritten) {
        return;
    }
    // For a shell the own value is 2: a menu that is absent or at 2 lets the collector go on, a
    // menu at 3 sends it to the mesh-orientation pass. This test comes before the midsurface one,
    // so a collector that meets both is handled in pass 4.
    if (rule->menu != nullptr && cursor.HasProperty(rule->menu) &&
        cursor.GetInteger(rule->menu) != rule->ownMenuValue) {
        found.meshOriented.push_back({index, family, id});
        return;
    }
    // Laminates stay in their group even when the attribute is present and false.
    if (IsShellFamily(family) && !IsLaminateKind(kind) && cursor.HasProperty(kIgnoreMidsurface) &&
        !cursor.GetBool(kIgnoreMidsurface)) {
        found.midsurface.emplace_back(index, id);
        return;
    }
    found.groups[id].push_back(index);
    // emplace keeps the kind of the first collector registered under the id.
    found.kinds.emplace(id, kind);
}

// Pass 2: every group's element set, unless its one collector already has the section's name.
void PropertyPasses::WriteGroupSets() {
    for (const auto& [id, collectors] : found.groups) {
        const PhysPropManager::Proxy property = properties.Find(id, found.kinds[id]);
        // Passed over without a message, because pass 3 makes the same lookup and logs it there.
        if (!Found(properties, property)) {
            continue;
        }
        const std::string name = PropertySet(id, property, collectors);
        // When PropertySet has chosen the collector's own set, writing it here would define a set
        // that lists itself.
        if (collectors.size() == 1 && FixedCollectorName(collectors.front()) == name) {
            continue;
        }
        deck.writeText("*ELSET, ELSET=").writeString(name).writeText("\n");
        // The set holds its collectors' elements: a group of its name then adds only the others
        // (the solvers append a set's definitions, and an element listed twice takes a load on
        // the set twice).
        IdRuns& held = deck.blockSetElements[deckSetKey(name)];
        for (int collector : collectors) {
            const std::string collectorSet = FixedCollectorName(collector);
            deck.writeText(" ").writeString(collectorSet).writeText(",\n");
            const auto block = deck.blockSetElements.find(deckSetKey(collectorSet));
            // A collector set with the same key as the new set is the very entry being filled, so
            // it is not added to itself.
            if (block != deck.blockSetElements.end() && block->first != deckSetKey(name)) {
                held.Add(block->second);
            }
        }
    }
}

// Pass 3: one section per group and distinct section name.
int PropertyPasses::WriteGroupSections() {
    // Section names used so far, by which two properties with the same deck name are told apart
    // from two with different ones.
    std::set<std::string> written;
    for (const auto& [id, collectors] : found.groups) {
        const std::string& kind = found.kinds[id];
        const PhysPropManager::Proxy property = properties.Find(id, kind);
        if (!Found(properties, property)) {
            // The collector names a property of another type: nothing to write it from.
            for (int collector : collectors) {
                const ElementIteratorColl cursor(&elements, collector, 0);
                logDeckMissingProperty("       Missing Property assignment. ",
                                       "element collector \"" + cursor.GetCollectorName() + "\" (" +
                                           cursor.GetElementType() + ")");
            }
            // Recorded only; the remaining groups still get their sections.
            found.result = kMissingPropertyAssignment;
            continue;
        }
        const std::string name = PropertySet(id, property, collectors);
        // If ids 4 and 9 lead to the same name, 4 is written, since the map is walked by ascending
        // id, and 9 is logged and listed as skipped. The result code does not change, because a
        // second section on the same set is left out on purpose here and not treated as a failure.
        if (!written.insert(name).second) {
            LogDuplicateName();
            deck.skipItem("section", property.GetName(), "another property has its deck name");
            continue;
        }
        const int code = WriteGroupSection(id, kind, name, collectors);
        // A code from a section writer ends the pass at once; failures meant to let it go on are
        // put into found.result instead.
        if (code != kDeckWritten) {
            return code;
        }
    }
    return kDeckWritten;
}

// The section writer of each kind of physical property a group may have; a kind not listed
// writes no section.
struct SectionKind {
    const char* kind;
    PropertyPasses::GroupWriter write;
};
// Serves both the choice of writer and the list that writtenSectionKinds returns, so one new row
// makes a kind written and reported.
const SectionKind kSectionKinds[] = {
    {PhysicalTypes::kMassProperty, &PropertyPasses::WriteMass},
    {PhysicalTypes::kShellProperty, &PropertyPasses::WriteShell},
    {PhysicalTypes::kSolidProperty, &PropertyPasses::WriteSolid},
    {PhysicalTypes::kLaminateProperty, &PropertyPasses::WriteLaminate},
    {PhysicalTypes::kLaminate, &PropertyPasses::WriteLaminate},
    {PhysicalTypes::kGasketSection, &PropertyPasses::WriteGasket},
    {PhysicalTypes::kBeamProperty, &PropertyPasses::WriteBeams},
};

int PropertyPasses::WriteGroupSection(int id, const std::string& kind, const std::string& name,
                                      const std::vector<int>& collectors) {
    for (const SectionKind& row : kSectionKinds) {
        if (kind == row.kind) {
            return (this->*row.write)(properties.Find(id, kind), name, collectors);
        }
    }
    return kDeckWritten;
}

// A shell or solid property with its own material: its section; without one, the sections of
// the material each collector inherits.
int PropertyPasses::WriteShellOrSolid(const PhysPropManager::Proxy& property,
                                      const std::string& name, const std::vector<int>& collectors,
                                      bool shell) {
    // Without a material of its own the property cannot give one section for the group, so the
    // work is done collector by collector. The first failure stops it, and sections written before
    // that stay in the deck.
    if (!property.GetBool(PhysicalNames::kMaterial)) {
        for (int collector : collectors) {
            if (deck.writeInheritedMaterialSections(collector) != kDeckWritten) {
                logDeckText("       Missing Inherited Material assignment. ");
                return kMissingPropertyAssignment;
            }
        }
        return kDeckWritten;
    }
    // The first collector speaks for the group: its first element gives the material and, for a
    // shell, its attributes decide where the thickness comes from.
    return shell ? WriteOwnShell(property, name, collectors.front())
                 : WriteOwnSolid(property, name, collectors.front());
}

int PropertyPasses::WriteShell(const PhysPropManager::Proxy& property, const std::string& name,
                               const std::vector<int>& collectors) {
    return WriteShellOrSolid(property, name, collectors, true);
}

int PropertyPasses::WriteSolid(const PhysPropManager::Proxy& property, const std::string& name,
                               const std::vector<int>& collectors) {
    return WriteShellOrSolid(property, name, collectors, false);
}

int PropertyPasses::WriteLaminate(const PhysPropManager::Proxy& property, const std::string& name,
                                  const std::vector<int>& collectors) {
    // A laminate that is not a zone is written once for the whole group under the group's set
    // name; a zone is resolved for each collector instead.
    if (!property.IsLaminateZone()) {
        return deck.writeCompositeShellSection(property, name, false);
    }
    for (int collector : collectors) {
        if (deck.writeInheritedLaminateSections(collector) != kDeckWritten) {
            logDeckText("       Missing Laminate Property assignment. ");
            // Here a failure is only recorded and the next collector is tried, unlike inherited
            // materials above, where the first failure returns. The pass therefore goes on to the
            // other groups as well.
            found.result = kMissingPropertyAssignment;
        }
    }
    return kDeckWritten;
}

int PropertyPasses::WriteGasket(const PhysPropManager::Proxy&, const std::string& name,
                                const std::vector<int>& collectors) {
    // The property argument is unnamed because writeGasketSection finds the property again through
    // the cursor of the first collector.
    const ElementIteratorColl cursor(&elements, collectors.front(), 0);
    return deck.writeGasketSection(cursor, name) == kDeckWritten ? kDeckWritten
                                                                 : kMissingPropertyAssignment;
}

int PropertyPasses::WriteBeams(const PhysPropManager::Proxy&, const std::string& name,
                               const std::vector<int>& collectors) {
    logDeckStamped("       Writing BEAM GENERAL SECTION card...");
    for (std::size_t position = 0; position < collectors.size(); ++position) {
        const ElementIteratorColl cursor(&elements, collectors[position], 0);
        // Each collector is handed over with its place in the group, counted from 0. A failing
        // code is returned unchanged and becomes the result of the whole run.
        const int code = deck.writeBeamProperty(cursor, name, static_cast<int>(position));
        if (code != kDeckWritten) {
            return code;
        }
    }
    return kDeckWritten;
}

// *MASS of the group (the mass times the element count unless the mass is distributed), then,
// with an inertia property, one ROTARYI element per mass element and its *ROTARY INERTIA.
int PropertyPasses::WriteMass(const PhysPropManager::Proxy& property, const std::string& name,
                              const std::vector<int>& collectors) {
    // Counts the elements of the whole group, since the group shares a single mass section.
    int count = 0;
    for (int collector : collectors) {
        count += ElementIteratorColl(&elements, collector, 0).NumElements();
    }
    abqMassPhysProp mass;
    mass.setElsetName(name);
    mass.mass = DoubleOrUnset(property, PhysicalNames::kMass);
    const bool distributed = property.Has(PhysicalNames::kDistributeMass) &&
                             property.GetInteger(PhysicalNames::kDistributeMass) == 1;
    // A mass of 2.5 on collectors of 3 and 5 elements becomes 2.5 times 8, which is 20. The unset
    // mark must not be multiplied, or it would no longer compare equal to kUnsetValue.
    if (!distributed && mass.mass != kUnsetValue) {
        mass.mass *= count;
    }
    mass.wabFormat(deck);

    const ElementIteratorColl first(&elements, collectors.front(), 0);
    // The first collector decides for the group whether rotary inertia is written. Without an
    // inertia property the mass section alone is a complete result.
    if (!first.HasProperty(MeshCollectorNames::kInertiaProperty)) {
        return kDeckWritten;
    }
    const int inertiaId = first.GetPhysProp(MeshCollectorNames::kInertiaProperty);
    // Find(-1) only gives the constant a value when there is no id; the test below looks at the id
    // first and returns.
    const PhysPropManager::Proxy inertia =
        inertiaId > 0 ? properties.Find(inertiaId, MeshCollectorNames::kInertiaProperty)
                      : properties.Find(-1);
    if (inertiaId <= 0 || !Found(properties, inertia)) {
        return kDeckWritten;
    }
    double values[6];
    bool anySet = false;
    for (int i = 0; i < 6; ++i) {
        values[i] = DoubleOrUnset(inertia, kInertiaNames[i]);
        anySet = anySet || values[i] != kUnsetValue;
    }
    // One value out of six is enough to go on. With none set, neither the extra elements nor their
    // section are written.
    if (!anySet) {
        return kDeckWritten;
    }
    const std::string rotaryName = madeDeckName(deck, name + "_INERTIA");
    deck.writeText("*ELEMENT, TYPE=").writeText(kRotaryInertiaType).writeText(", ELSET=");
    deck.writeString(rotaryName).writeText("\n");
    deck.keywordSummary().countKeyword("ELEMENT");
    int generated = 0;
    std::vector<int> nodes;
    for (int collector : collectors) {
        for (ElementIteratorColl cursor(&elements, collector, 0); !cursor.Done(); cursor.Next()) {
            cursor.GetNodeIds(nodes);
            // Raised before the id is written, so numbering starts just above the highest id in
            // use: with 500 as the highest, three mass elements get rotary elements 501, 502 and
            // 503.
            ++generated;
            deck.writeInt(generated + deck.highestElementId).writeText(", ");
            deck.writeInt(nodes.empty() ? 0 : nodes.front()).writeText("\n");
            deck.keywordSummary().countKeywordType("ELEMENT", kRotaryInertiaType);
        }
    }
    // Raised once, after the loops. The ids above are this value plus the running count, so
    // raising it inside the loops would count elements twice and leave gaps.
    deck.highestElementId += generated;
    abqRotaryPhysProp rotary;
    rotary.setElsetName(rotaryName);
    // Values that are not set go along with their unset mark, each in its own place.
    rotary.setInertia(values);
    rotary.wabFormat(deck);
    return kDeckWritten;
}

// Shared start of the shell paths. It leaves thickness, material name and element set open, so
// callers have to fill in what they need before the section is written.
PropertyPasses::ShellStart PropertyPasses::StartShell(const PhysPropManager::Proxy& property,
                                                      int collector, const char* log) const {
    ShellStart start{property.GetMaterial(PhysicalNames::kMaterial, FirstElementId(collector)), {}};
    const double offset = DoubleOrUnset(property, PhysicalNames::kZ0Abq);
    const double density = DoubleOrUnset(property, PhysicalNames::kNonstructuralMass);
    logDeckStamped("       Writing SHELL SECTION card...", log);
    start.section.analysisType = deck.analysisType;
    // Offset and density fall back to 0.0, so the unset mark does not end up as a number in the
    // section. Thickness has no such fallback, and the callers treat a missing one as a failure.
    start.section.offset = offset == kUnsetValue ? 0.0 : offset;
    start.section.density = density == kUnsetValue ? 0.0 : density;
    return start;
}

bool PropertyPasses::SetMaterial(abqElemPhysProp& section, int materialId) const {
    // Places among the written materials count from 1, so place 3 names entry 2. When the material
    // was not written the section is left unchanged, and the callers stop with kMissingMaterial.
    const int at = deck.materialIndex(materialId);
    if (at < 0) {
        return false;
    }
    section.setMaterialName(deck.writtenMaterialNames[static_cast<std::size_t>(at - 1)]);
    section.hasMaterial = true;
    return true;
}

// The thickness of a shell with its own material, of a group or of a mesh-orientation collector.
// A missing thickness is logged and answered: 5 in a group (whose section is still written), 3
// among the mesh-orientation collectors (the driver stops). Only in a group does a collector that
// uses its midsurface thickness, having none, need continueOnError to fall back on the
// property's thickness, and say so.
enum class ThicknessPass { kGroup, kMeshOriented };

int PropertyThickness(wabDeck& deck, const PhysPropManager::Proxy& property, int collector,
                      ThicknessPass pass, abqShellSectPhysProp& section) {
    ElementIteratorColl cursor(&deck.model->GetElemManager(), collector, 0);
    const bool usesMidsurface =
        cursor.HasProperty(kIgnoreMidsurface) && !cursor.GetBool(kIgnoreMidsurface);
    // The code depends on the pass, so the same gap is answered with 5 in a group and 3 among the
    // mesh-orientation collectors.
    const int missing =
        pass == ThicknessPass::kGroup ? kMissingPropertyAssignment : kMissingMaterial;
    // Sources are tried in a fixed order: nodal thickness, then a constant midsurface thickness
    // above zero, then the property's own thickness. The first two return at once, so the
    // property's value is not read when the midsurface gives one.
    if (usesMidsurface) {
        if (collectorNodalThicknessOf(deck, collector) != 0) {
            section.useNodalThickness = true;
            return kDeckWritten;
        }
        if (collectorMidsurfaceThicknessOf(deck, collector) > 0.0) {
            section.thickness = collectorMidsurfaceThicknessOf(deck, collector);
            section.constantMidsurfaceThickness = true;
            return kDeckWritten;
        }
        // A mesh-orientation collector without midsurface thickness does not stop here; it goes on
        // to the property's thickness whatever continueOnError says.
        if (pass == ThicknessPass::kGroup && !deck.continueOnError) {
            logDeckText(kMissingThickness);
            return missing;
        }
    }
    const double thickness = DoubleOrUnset(property, PhysicalNames::kElementThickness);
    if (IsThicknessUnset(thickness)) {
        logDeckText(kMissingThickness);
        return missing;
    }
    if (usesMidsurface && pass == ThicknessPass::kGroup) {
        logDeckText(
            "       Missing midsurface thickness. Writing default thickness from PPT instead. ");
    }
    section.thickness = thickness;
    return kDeckWritten;
}

int PropertyPasses::WriteOwnShell(const PhysPropManager::Proxy& property, const std::string& name,
                                  int collector) {
    ShellStart start = StartShell(property, collector, "       Writing SHELL SECTION card...");
    abqShellSectPhysProp& section = start.section;
    section.setElsetName(name);
    // The returned code is not passed on; found.result carries the failure to the end of the run,
    // and the section is still formatted below.
    if (PropertyThickness(deck, property, collector, ThicknessPass::kGroup, section) !=
        kDeckWritten) {
        found.result = kMissingPropertyAssignment;
    }
    // Tested before the orientation is dealt with, so a section that will not be written neither
    // uses up an orientation number nor leaves an orientation in the deck.
    if (!SetMaterial(section, start.materialId)) {
        return kMissingMaterial;
    }
    // An orientation is written when the menu is absent, 0 or 1. With another value the section is
    // still written, only without one. Has is asked first, so that the menu is read only when it
    // is there.
    if (BoolOrFalse(property, PhysicalNames::kMaterialOrientationToggle) &&
        (!property.Has(PhysicalNames::kMovMethodMenu) ||
         property.GetInteger(PhysicalNames::kMovMethodMenu) == 0 ||
         property.GetInteger(PhysicalNames::kMovMethodMenu) == 1)) {
        // The counter is raised before use, so each attempt has its own number, even one that
        // fails: from 4 the next orientation takes 5, and after a failure the one that follows
        // takes 6.
        std::string orientation = orientationDeckName(deck, ++deck.orientationCounter);
        if (deck.writeElementMaterialOrientation(deck.orientationCounter, FirstElementId(collector),
                                                 orientation) == 0) {
            section.setOrientationName(orientation);
            section.hasOrientation = true;
        } else {
            logDeckText("       Error occured in exporting material orientation. ");
        }
    }
    section.wabFormat(deck);
    return kDeckWritten;
}

int PropertyPasses::WriteOwnSolid(const PhysPropManager::Proxy& property, const std::string& name,
                                  int collector) {
    const int materialId =
        property.GetMaterial(PhysicalNames::kMaterial, FirstElementId(collector));
    logDeckStamped("       Writing SOLID SECTION card...");
    abqSolidPhysProp section;
    section.setElsetName(name);
    // As for shells, the material is settled before an orientation number is taken.
    if (!SetMaterial(section, materialId)) {
        return kMissingMaterial;
    }
    if (BoolOrFalse(property, PhysicalNames::kMaterialOrientationToggle) &&
        (!property.Has(PhysicalNames::kMovMethodMenu) ||
         property.GetInteger(PhysicalNames::kMovMethodMenu) == 0 ||
         property.GetInteger(PhysicalNames::kMovMethodMenu) == 1)) {
        std::string orientation = orientationDeckName(deck, ++deck.orientationCounter);
        // The section refers to the orientation only once that has been written, so it does not
        // name one that is not in the deck.
        if (deck.writeElementMaterialOrientation(deck.orientationCounter, FirstElementId(collector),
                                                 orientation) == 0) {
            section.setOrientationName(orientation);
            section.hasOrientation = true;
        }
    }
    section.wabFormat(deck);
    return kDeckWritten;
}

int PropertyPasses::WriteMeshOrientedShell(const MeshOrientedCollector& entry, int& writerCode) {
    const PhysPropManager::Proxy property = properties.Find(entry.propertyId);
    // The shell family also covers collectors whose property is a laminate. Those go to the
    // laminate writer, which needs neither the thickness nor the material prepared below.
    if (IsLaminateKind(property.GetType())) {
        writerCode = deck.writeLaminateMeshOrientations(entry.index);
        return kDeckWritten;
    }
    ShellStart start = StartShell(property, entry.index, "       Writing SHELL SECTION card...");
    const int code =
        PropertyThickness(deck, property, entry.index, ThicknessPass::kMeshOriented, start.section);
    // Returned as the stop code and not through writerCode, so the driver passes it on as it is
    // and does not turn it into a failed orientation.
    if (code != kDeckWritten) {
        return code;
    }
    if (!SetMaterial(start.section, start.materialId)) {
        return kMissingMaterial;
    }
    writerCode = deck.writeShellMeshOrientations(entry.index, start.section);
    return kDeckWritten;
}

// Pass 4: the mesh-orientation collectors, each through its orientation writer.
int PropertyPasses::WriteMeshOriented() {
    // Beams and masses do not turn up here, because their rules have no menu that could send them
    // to this pass.
    for (const MeshOrientedCollector& entry : found.meshOriented) {
        int code = kDeckWritten;
        if (IsShellFamily(entry.family)) {
            const int stop = WriteMeshOrientedShell(entry, code);
            // A stop code ends the pass unchanged, while a code from an orientation writer is
            // replaced by 5 below. The two are kept apart so that a material that was not written
            // still comes out as 3.
            if (stop != kDeckWritten) {
                return stop;
            }
        } else if (IsAxisymmetricFamily(entry.family) || IsSolidFamily(entry.family)) {
            const PhysPropManager::Proxy property = properties.Find(entry.propertyId);
            abqSolidPhysProp section;
            // A solid needs only its material here, so there is no thickness step as there is for
            // shells.
            if (!SetMaterial(section, property.GetMaterial(PhysicalNames::kMaterial,
                                                           FirstElementId(entry.index)))) {
                return kMissingMaterial;
            }
            code = deck.writeSolidMeshOrientations(entry.index, section);
        } else if (IsContinuumShellFamily(entry.family)) {
            code = deck.writeLaminateMeshOrientations(entry.index);
        } else if (IsGasketFamily(entry.family)) {
            code = deck.writeGasketOrientedSection(entry.index);
        }
        // Whatever the writer's own code was, the answer is 5 and the remaining collectors are not
        // written.
        if (code != kDeckWritten) {
            logDeckText("       Error occured in exporting MAD material orientation. ");
            return kMissingPropertyAssignment;
        }
    }
    return kDeckWritten;
}

// Pass 5: one section per shell collector that uses its midsurface thickness.
int PropertyPasses::WriteMidsurfaceShells() {
    for (const auto& [collector, id] : found.midsurface) {
        const PhysPropManager::Proxy property = properties.Find(id);
        // Without its own material the collector gets its sections from the inherited one, and
        // nothing else in the loop applies to it.
        if (!property.GetBool(PhysicalNames::kMaterial)) {
            const int code = deck.writeInheritedMaterialSections(collector);
            // Only a missing material is logged here, but another failure also ends the pass, and
            // both are answered with 5.
            if (code == kMissingMaterial) {
                logDeckText("       Missing Inherited Material assignment. ");
            }
            if (code != kDeckWritten) {
                return kMissingPropertyAssignment;
            }
            continue;
        }
        ShellStart start =
            StartShell(property, collector,
                       "       Writing SHELL SECTION card which uses midsurface thickness...");
        abqShellSectPhysProp& section = start.section;
        // Same order of sources as in PropertyThickness, but the fall back to the property's
        // thickness happens here without a message and without asking continueOnError. A thickness
        // missing in all three ends the pass with 5.
        if (collectorNodalThicknessOf(deck, collector) != 0) {
            section.useNodalThickness = true;
        } else if (collectorMidsurfaceThicknessOf(deck, collector) > 0.0) {
            section.thickness = collectorMidsurfaceThicknessOf(deck, collector);
            section.constantMidsurfaceThickness = true;
        } else {
            section.thickness = DoubleOrUnset(property, PhysicalNames::kElementThickness);
            if (IsThicknessUnset(section.thickness)) {
                logDeckText(kMissingThickness);
                return kMissingPropertyAssignment;
            }
        }
        if (!SetMaterial(section, start.materialId)) {
            return kMissingMaterial;
        }
        // Pass 2 makes sets for groups only, and these collectors are in none, so the section goes
        // on the collector's own set.
        section.setElsetName(FixedCollectorName(collector));
        section.wabFormat(deck);
    }
    return kDeckWritten;
}

int PropertyPasses::Run() {
    if (elements.NumCollectors() == 0) {
        return kMissingElements;
    }
    // All collectors are sorted before anything is written, because a group's set and section need
    // its full list of collectors.
    for (int index = 0; index < elements.NumCollectors(); ++index) {
        Classify(index);
    }
    // The sets come before the sections because the sections refer to them by name.
    WriteGroupSets();
    // The passes run in this order, and the first code other than 0 ends the run, so it takes
    // precedence over a failure recorded in found.result.
    for (int (PropertyPasses::*pass)() :
         {&PropertyPasses::WriteGroupSections, &PropertyPasses::WriteMeshOriented,
          &PropertyPasses::WriteMidsurfaceShells}) {
        const int code = (this->*pass)();
        if (code != kDeckWritten) {
            return code;
        }
    }
    return found.result;
}

}  // namespace

int wabDeck::writePhysicalProperties() {
    // The state lives in a temporary, so a second call gathers the collectors afresh. The deck's
    // own counters and name lists carry over.
    return PropertyPasses(*this).Run();
}

std::vector<std::string> wabDeck::writtenSectionKinds() {
    std::vector<std::string> kinds;
    for (const SectionKind& row : kSectionKinds) {
        kinds.emplace_back(row.kind);
    }
    return kinds;
}

}  // namespace PelmorOrvia
