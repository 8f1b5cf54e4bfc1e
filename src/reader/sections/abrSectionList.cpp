/*
 * Collects section and orientation records while the deck is read, then numbers and filters the
 * sections for the import. The reader fills one current record, AddCurrent files a copy and resets
 * it, and the look-ups reach the filed copies through name-to-position maps. Those maps hold
 * vector indexes, so whatever drops or reorders sections has to rebuild them, as Update does
 * through IndexSections. Update needs the element blocks, the *ELSET definitions and the material
 * numbers in place first, because it resolves classes and materials from them. It also writes
 * back: beam profile numbers go to the block of the section's ELSET.
 */
#include "reader/sections/abrSectionList.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "reader/base/DeckLineMap.h"
#include "reader/base/DeckText.h"
#include "reader/elements/abrElementList.h"
#include "reader/listing/ListingMessage.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/BeamProfileShape.h"
#include "reader/sections/SectionCodes.h"

namespace PelmorOrvia {
namespace {

// The result of Get is not checked, so for an absent id the text is that of the fresh value as Get
// leaves it.
std::string TextOf(const abrSection& section, int id) {
    abrParameterValue value;
    section.Parameters().Get(id, value);
    return std::string(value.text, value.TextLength());
}

// The descriptor code, property code and element class of PIPE elements.
constexpr int kPipeCode = 31;

// Gives -1 for an absent parameter, which matches no entry of kBeamClasses, so a section without a
// class gets no beam profile.
int IntOf(const abrSection& section, int id) {
    abrParameterValue value;
    return section.Parameters().Get(id, value) == 1 ? value.intValue : -1;
}

// Add refuses an id the record already has, so a number set earlier stays and a repeated Update
// does not renumber.
void AddInt(abrSection& section, int id, int value) {
    section.Parameters().Add(id, abrParameterValue::OfInt(value));
}

// Spring elements (classes 133 and 134) take their class from the section's first DOF:
// 1 to 3 translations, 4 to 6 rotations.
int SpringClass(const abrSection& section, int elementClass) {
    if (elementClass != 133 && elementClass != 134) {
        return elementClass;
    }
    int dofs[3] = {};
    section.GetIntegerData(dofs);
    // Class 133 with a first DOF of 5 becomes 134, and class 134 with a first DOF of 2 becomes
    // 133. A DOF outside 1 to 6 leaves the class as it came in.
    if (dofs[0] >= 1 && dofs[0] <= 3) {
        return 133;
    }
    return dofs[0] >= 4 && dofs[0] <= 6 ? 134 : elementClass;
}

// Element classes of beam-like elements, whose sections get a beam profile.
bool IsBeamClass(int elementClass) {
    constexpr int kBeamClasses[] = {10, 21, 24, 31, 32};
    return std::find(std::begin(kBeamClasses), std::end(kBeamClasses), elementClass) !=
           std::end(kBeamClasses);
}

}  // namespace

abrSectionList::abrSectionList(abrElementList& elements) : elements_(elements) {}

// ---- The current record --------------------------------------------------------------------

int abrSectionList::AddParameter(int id, const abrParameterValue& value) {
    return current_.Parameters().Add(id, value);
}

void abrSectionList::SetBeamDefaults() {
    SetDefaultDirection();
    if (current_.IsElbow()) {
        current_.SetIntegerData(5, 20, 6);
    }
}

void abrSectionList::StartArbitrarySection(int count, double x1, double y1, double x2, double y2,
                                           double thickness) {
    current_.SetSegmentCount(count);
    current_.AddSegment(abrSectionSegment{x1, y1, x2, y2, thickness});
}

void abrSectionList::AddSegmentFromLast(double x, double y, double thickness) {
    const std::vector<abrSectionSegment>& segments = current_.Segments();
    // The end point is copied before AddSegment, which may grow the vector that segments refers
    // to. With a last segment ending at (4, 0), a call with (4, 3) stores the segment from (4, 0)
    // to (4, 3).
    const double fromX = segments.empty() ? 0.0 : segments.back().x2;
    const double fromY = segments.empty() ? 0.0 : segments.back().y2;
    current_.AddSegment(abrSectionSegment{fromX, fromY, x, y, thickness});
}

void abrSectionList::AddLayerWithAngle(double thickness, int points, const std::string& material,
                                       double angle) {
    current_.AddLayer(abrSectionLayer::WithAngle(thickness, points, material, angle));
}

void abrSectionList::AddLayerWithOrientation(double thickness, int points,
                                             const std::string& material,
                                             const std::string& orientation) {
    current_.AddLayer(abrSectionLayer::WithOrientation(thickness, points, material, orientation));
}

void abrSectionList::AddCurrent() {
    if (current_.Kind() == SECTION_ORIENTATION) {
        // emplace keeps the first orientation of a name; a repeat is still stored and numbered,
        // but look-ups by name do not reach it. The size is read before push_back, so it is the
        // index of the new record.
        orientationNames_.emplace(TextOf(current_, PARAM_NAME),
                                  static_cast<int>(orientations_.size()));
        orientations_.push_back(current_);
    } else {
        // A later section of the same ELSET takes its elements, as in the solver.
        sectionElsets_[current_.GetElset()] = static_cast<int>(sections_.size());
        sections_.push_back(current_);
        keyedProperties_ = false;
    }
    current_.Reset();
}

void abrSectionList::AddSectionPoints(const double values[], int count) {
    if (current_.Kind() == SECTION_ORIENTATION || sections_.empty()) {
        return;
    }
    sections_.back().AddSectionPoints(values, count);
    keyedProperties_ = false;
}

int abrSectionList::GetParameter(int id, abrParameterValue& out) const {
    return current_.Parameters().Get(id, out, 1);
}

bool abrSectionList::IsAxialSpring() const {
    // elements_ is a non-const reference even in this const method, so the cast picks the const
    // overload of BlockByElset.
    const abrElementBlock* block =
        static_cast<const abrElementList&>(elements_).BlockByElset(current_.GetElset());
    std::string type;
    if (block != nullptr) {
        block->GetType(type);
    }
    return BeginsWith(type, "SPRINGA");
}

// Can change the element block as well as answer, which is why it is not const.
int abrSectionList::IsPipeOrElbow() {
    abrElementBlock* block = elements_.BlockByElset(current_.GetElset());
    if (block == nullptr) {
        return current_.IsElbow() ? 1 : 0;
    }
    std::string type;
    block->GetType(type);
    if (BeginsWith(type, "PIPE")) {
        return 1;
    }
    if (!BeginsWith(type, "ELBOW")) {
        return 0;
    }
    const std::vector<double>& values = current_.Values();
    // The size test comes first because values[2] exists only from three values on. Values 10.0,
    // 1.0, 0.0 give the block the pipe codes; 10.0, 1.0, 50.0 leave its codes alone. The
    // comparison with 0.0 is exact.
    if (values.size() >= 3 && values[2] == 0.0) {
        block->SetDescriptorCode(kPipeCode);
        block->SetPropertyCode(kPipeCode);
        block->SetElementClass(kPipeCode);
    }
    return 1;
}

// ---- *ELSET definitions --------------------------------------------------------------------

void abrSectionList::SetPendingElset(const std::string& name) {
    pendingElset_ = name;
    pendingMembers_.clear();
}

void abrSectionList::AddPendingElsetMember(const std::string& name) {
    pendingMembers_.push_back(name);
}

void abrSectionList::AddElsetDefinition() {
    // Assignment keeps the latest definition and emplace the earliest: when A and then B list TOP,
    // the last defining name of TOP is B and the first is A. FindByElset reads the one,
    // ElementClassOf the other.
    for (const std::string& member : pendingMembers_) {
        lastDefiningNames_[member] = pendingElset_;
        firstDefiningNames_.emplace(member, pendingElset_);
    }
    // A definition without members is not recorded, so a later one of the same name can still
    // supply the first member.
    if (!pendingMembers_.empty()) {
        firstMembers_.emplace(pendingElset_, pendingMembers_.front());
    }
}

// ---- The stored records --------------------------------------------------------------------

void abrSectionList::Clear() {
    // profileCounter_ keeps its value too, so beam profiles converted after a Clear carry on the
    // numbering instead of starting again at 1.
    sections_.clear();
    keyedProperties_ = false;
    orientations_.clear();
    orientationNames_.clear();
    sectionElsets_.clear();
}

namespace {

const abrSection& EmptySection() {
    // One shared record that outlives the call, so SectionRef can return a reference even for a
    // position out of range.
    static const abrSection empty;
    return empty;
}

}  // namespace

abrSection abrSectionList::At(int i) const {
    return SectionRef(i);
}

abrSection abrSectionList::OrientationAt(int i) const {
    return i >= 0 && i < OrientationCount() ? orientations_[static_cast<std::size_t>(i)]
                                            : abrSection();
}

const abrSection& abrSectionList::SectionRef(int i) const {
    // Both branches are const lvalues of the same type, so the conditional yields a reference and
    // no temporary. Turning either one into a value would leave the caller with a dangling
    // reference.
    return i >= 0 && i < Count() ? sections_[static_cast<std::size_t>(i)] : EmptySection();
}

int abrSectionList::PropertyNumberAt(int i) const {
    return i >= 0 && i < Count() ? sections_[static_cast<std::size_t>(i)].PropertyNumber() : -1;
}

int abrSectionList::MaterialNumberAt(int i) const {
    return i >= 0 && i < Count() ? sections_[static_cast<std::size_t>(i)].MaterialNumber() : -1;
}

const abrSection& abrSectionList::SectionByPropertyNumber(int n) const {
    static const abrSection missing = [] {
        abrSection none;
        none.SetFoundFlag(0);
        return none;
    }();
    // Any change to sections_ that can alter a position or a property number must clear
    // keyedProperties_, or this map leads to an old position. When sections share a number,
    // emplace lets the lowest position win.
    if (!keyedProperties_) {
        propertyPositions_.clear();
        for (std::size_t i = 0; i < sections_.size(); ++i) {
            propertyPositions_.emplace(sections_[i].PropertyNumber(), static_cast<int>(i));
        }
        keyedProperties_ = true;
    }
    const auto found = propertyPositions_.find(n);
    return found == propertyPositions_.end() ? missing
                                             : sections_[static_cast<std::size_t>(found->second)];
}

abrSection abrSectionList::OrientationByName(const std::string& name) const {
    const auto found = orientationNames_.find(name);
    return found != orientationNames_.end() ? orientations_[static_cast<std::size_t>(found->second)]
                                            : abrSection();
}

std::string abrSectionList::ElsetAt(int i) const {
    return i >= 0 && i < Count() ? sections_[static_cast<std::size_t>(i)].GetElset()
                                 : std::string();
}

int abrSectionList::SectionPositionOf(const std::string& elset) const {
    const auto found = sectionElsets_.find(elset);
    return found != sectionElsets_.end() ? found->second : -1;
}

int abrSectionList::FindByElset(const std::string& name) const {
    // The alias is followed one step only: with name listed in A and A listed in B, a section on B
    // is not found.
    int position = SectionPositionOf(name);
    const auto alias = lastDefiningNames_.find(name);
    if (alias != lastDefiningNames_.end()) {
        const int aliased = SectionPositionOf(alias->second);
        if (aliased >= 0 && (position < 0 || aliased < position)) {
            position = aliased;
        }
    }
    return position;
}

std::string abrSectionList::DefiningElsetName(const std::string& name) const {
    const auto found = firstDefiningNames_.find(name);
    return found != firstDefiningNames_.end() ? found->second : std::string();
}

std::string abrSectionList::FirstMemberElset(const std::string& name) const {
    const auto found = firstMembers_.find(name);
    return found != firstMembers_.end() ? found->second : std::string();
}

void abrSectionList::IndexSections() {
    // Walks upwards so that the last section of an ELSET overwrites earlier ones, the same rule
    // AddCurrent applies. When the middle one of sections 0, 1 and 2 has been dropped, the one
    // that was at 2 is now found at 1.
    sectionElsets_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        sectionElsets_[sections_[i].GetElset()] = static_cast<int>(i);
    }
}

// ---- The section pass ----------------------------------------------------------------------

namespace {

// "  ...WARNING : <file>, line <n>: " for a section whose keyword line is known, else the
// warning's head alone.
std::string SectionWarningHead(const abrSection& section, const DeckLineMap* lines) {
    if (lines == nullptr || section.Line() <= 0) {
        return TranslatedMessage("  ...WARNING : ");
    }
    return TranslatedMessage(
        "  ...WARNING : %s, line %s: ",
        {lines->File(section.Line()), std::to_string(lines->Line(section.Line()))});
}

// The section's warning (SectionWarningHead and what), its fate recorded at the section's line
// (of part of it: a parameter; the whole line when part is empty).
void NameSection(ImportListing& listing, const abrSection& section, const DeckLineMap* lines,
                 Fate fate, const std::string& what, const std::string& part = std::string()) {
    const bool placed = lines != nullptr && section.Line() > 0;
    WriteFateMessage(listing, fate, placed ? lines->File(section.Line()) : std::string(),
                     placed ? lines->Line(section.Line()) : 0,
                     SectionWarningHead(section, lines) + what, what, part);
}

// The keyword that gave a section of that kind ("*SHELL SECTION" for a composite shell too).
std::string SectionKeywordOf(int kind) {
    return kind == SECTION_SHELL_COMPOSITE ? "*SHELL SECTION" : SectionKeywordName(kind);
}

}  // namespace

// The order of the steps matters. Element types are joined while sectionElsets_ still matches
// sections_, orientations are numbered before sections copy those numbers, and the index is
// rebuilt only after the filtering. Between the swap and IndexSections, FindByElset would return
// positions of the old list, so nothing in the main loop may call it.
int abrSectionList::Update(const abrMaterialList& materials, const DeckLineMap* lines) {
    const abrElementList& elements = elements_;
    std::string elset;
    std::string type;
    for (int b = 0; b < elements.BlockCount(); ++b) {
        const abrElementBlock& block = elements.BlockAt(b);
        block.GetElset(elset);
        const int found = FindByElset(elset);
        if (found >= 0) {
            block.GetType(type);
            sections_[static_cast<std::size_t>(found)].AddElementType(type);
            keyedProperties_ = false;
        }
    }
    for (std::size_t k = 0; k < orientations_.size(); ++k) {
        AddInt(orientations_[k], PARAM_ORIENTATION_NUMBER, static_cast<int>(k) + 1);
    }

    std::vector<abrSection> taken;
    taken.swap(sections_);
    sections_.reserve(taken.size());
    int removed = 0;
    int property = 0;
    for (abrSection& section : taken) {
        const std::string e = section.GetElset();
        int elementClass = SpringClass(section, ElementClassOf(e));
        // Both tests must hold for a drop: a set that exists but yields no class keeps its
        // section, which then carries class -1.
        if (elementClass == -1 && elements.ElementSetByName(e) == nullptr) {
            ++removed;
            NameSection(elements.Listing(), section, lines, Fate::kLeftOut,
                        TranslatedMessage("%s, ELSET=%s: the deck defines no element of the set; "
                                          "the section is left out",
                                          {SectionKeywordOf(section.Kind()), e}));
            continue;
        }
        // Room for what the pass adds: class, code, property, orientation and material
        // numbers, spring node count.
        section.Parameters().Reserve(section.Parameters().Count() + 6);
        AddInt(section, PARAM_ELEMENT_CLASS, elementClass);
        AddInt(section, PARAM_ELEMENT_CLASS_CODE, ElementClassCode(elementClass));
        const SectionNumbering numbering = SectionNumberingOf(section.Kind());
        if (numbering != SectionNumbering::None) {
            // The counter moves on only for kept sections of a numbered kind, so a dropped section
            // leaves no gap: with three such sections and the second dropped, the others get 1 and
            // 2.
            AddInt(section, PARAM_PROPERTY_NUMBER, ++property);
        }
        abrParameterValue orientation;
        if (numbering == SectionNumbering::PropertyAndOrientation &&
            section.Parameters().Get(PARAM_ORIENTATION, orientation) == 1) {
            const auto found =
                orientationNames_.find(std::string(orientation.text, orientation.TextLength()));
            if (found != orientationNames_.end()) {
                AddInt(section, PARAM_ORIENTATION_NUMBER,
                       IntOf(orientations_[static_cast<std::size_t>(found->second)],
                             PARAM_ORIENTATION_NUMBER));
            }
        }
        AddInt(section, PARAM_MATERIAL_NUMBER, MaterialNumberOf(section, materials, lines));
        sections_.push_back(std::move(section));
    }
    IndexSections();

    // Runs over the kept sections only, so profile numbers follow their final order and dropped
    // sections use none up.
    for (abrSection& section : sections_) {
        if (IsBeamClass(IntOf(section, PARAM_ELEMENT_CLASS))) {
            ConvertBeamProfile(section);
        }
        if (section.Kind() == SECTION_SPRING) {
            SetSpringNodeCount(section);
        }
    }
    keyedProperties_ = false;
    return removed;
}

int abrSectionList::ElementClassOf(const std::string& elset) const {
    // A fallback that found no name names no set.
    const auto classOfNamedSet = [this](const std::string& name) {
        return name.empty() ? -1 : elements_.ElementClassOfSet(name);
    };
    // A negative class counts as a miss and moves on to the next source. A section on WEB without
    // elements of its own takes the class of ALL when ALL is the first definition to list WEB; a
    // section on ALL can take the class of its first member.
    int elementClass = elements_.ElementClassOfSet(elset);
    if (elementClass < 0) {
        elementClass = classOfNamedSet(DefiningElsetName(elset));
    }
    if (elementClass < 0) {
        elementClass = classOfNamedSet(FirstMemberElset(elset));
    }
    return elementClass;
}

int abrSectionList::MaterialNumberOf(const abrSection& section, const abrMaterialList& materials,
                                     const DeckLineMap* lines) const {
    const std::string elset = section.GetElset();
    const int kind = section.Kind();
    abrParameterValue material;
    abrParameterValue composite;
    const bool hasMaterial = section.Parameters().Get(PARAM_MATERIAL, material) == 1;
    const bool hasComposite = section.Parameters().Get(PARAM_COMPOSITE, composite) == 1;
    if (!hasMaterial && !hasComposite) {
        if (kind == SECTION_MASS || kind == SECTION_ROTARY_INERTIA) {
            return 0;
        }
        if (kind != SECTION_GASKET) {
            // The material named like the ELSET is only tried: the result is returned as it is,
            // with no warning when nothing matches. A gasket goes on instead, to be looked up by
            // its BEHAVIOR.
            return materials.MaterialNumber(elset);
        }
    }
    // A composite shell's materials are its plies': the first ply's is the section's, and every
    // ply must name one the deck defines, and an orientation the deck defines when it names one.
    if (kind == SECTION_SHELL_COMPOSITE && !hasMaterial && section.LayerCount() > 0) {
        int first = 0;
        for (int i = 0; i < section.LayerCount(); ++i) {
            const std::string ply = section.LayerAt(i).GetMaterial();
            const int number = materials.MaterialNumber(ply);
            // Settles on the first ply number of 1 or more and then stays: ply numbers 0, 7, 3
            // give 7. The loop still runs to the end so that each undefined name gets its own
            // warning.
            first = first >= 1 ? first : number;
            if (number < 1) {
                NameSection(
                    elements_.Listing(), section, lines, Fate::kLeftOut,
                    TranslatedMessage("%s, ELSET=%s: ply %s names the material %s, which the "
                                      "deck does not define",
                                      {SectionKeywordOf(kind), elset, std::to_string(i + 1), ply}));
            }
            const std::string orientation = section.LayerAt(i).GetOrientation();
            if (!orientation.empty() && orientationNames_.count(orientation) == 0) {
                NameSection(elements_.Listing(), section, lines, Fate::kLeftOut,
                            TranslatedMessage("%s, ELSET=%s: ply %s names the orientation %s, "
                                              "which the deck does not define",
                                              {SectionKeywordOf(kind), elset, std::to_string(i + 1),
                                               orientation}));
            }
        }
        // A negative look-up result becomes 0, the number for no material.
        return std::max(first, 0);
    }
    // MATERIAL, COMPOSITE (the material named like the ELSET) or a gasket's BEHAVIOR must find
    // a numbered material.
    const std::string name = hasMaterial    ? std::string(material.text, material.TextLength())
                             : hasComposite ? elset
                                            : TextOf(section, PARAM_BEHAVIOR);
    // MATERIAL wins over COMPOSITE, and BEHAVIOR is left for a gasket with neither. A composite
    // shell gets this far only when it has a MATERIAL or no plies.
    const int number = materials.MaterialNumber(name);
    if (number >= 1) {
        return number;
    }
    NameSection(
        elements_.Listing(), section, lines, Fate::kLeftOut,
        (name.empty() ? TranslatedMessage("%s, ELSET=%s names no material: its elements get none",
                                          {SectionKeywordOf(kind), elset})
                      : TranslatedMessage("%s, ELSET=%s names the material %s, which the deck does "
                                          "not define: its elements get no material",
                                          {SectionKeywordOf(kind), elset, name})),
        // A MATERIAL that names no material is what is lost: the section stays.
        hasMaterial && !name.empty() ? ParameterPart("MATERIAL") : std::string());
    return 0;
}

void abrSectionList::SetSpringNodeCount(abrSection& section) const {
    int nodes = 0;
    // The type decides first; other types, SPRINGA among them, take the node count of the set's
    // first element. A count other than 1 or 2 leaves the parameter absent.
    if (BeginsWith(section.ElementTypes(), "SPRING1")) {
        nodes = 1;
    } else if (BeginsWith(section.ElementTypes(), "SPRING2")) {
        nodes = 2;
    } else if (const abrElementSet* set = elements_.ElementSetByName(section.GetElset())) {
        if (set->Count() > 0) {
            nodes = elements_.FindElement(set->Ids().front()).NodeCount();
        }
    }
    if (nodes == 1 || nodes == 2) {
        AddInt(section, PARAM_SPRING_NODE_COUNT, nodes);
    }
}

void abrSectionList::ConvertBeamProfile(abrSection& section) {
    const BeamProfileShape& shape = BeamProfileShapeOf(TextOf(section, PARAM_SECTION));
    abrBeamProfile& profile = section.BeamProfile();
    // The counter moves on before the block is looked for, so a section without a block still uses
    // up a number. Each call takes a new one: with the counter at 2, the profile gets number 3 and
    // a name made of the shape's prefix and 3.
    ++profileCounter_;
    profile.number = profileCounter_;
    profile.shapeCode = shape.shapeCode;
    profile.name = shape.namePrefix + std::to_string(profileCounter_);
    abrElementBlock* block = elements_.BlockByElset(section.GetElset());
    // Without a block the profile gets only its number, shape code and name; no dimensions are
    // derived for it.
    if (block == nullptr) {
        return;
    }
    block->SetBeamProfileNumber(profileCounter_);
    const BeamProfileGeometry geometry = DeriveBeamProfile(shape, section.Values());
    std::copy(std::begin(geometry.dimensions), std::end(geometry.dimensions), profile.dimensions);
    // Whole rows of six are written, so entries of groups 0 and 2 for which nothing is derived
    // become 0; groups[1] is left as it is.
    const double first[6] = {geometry.area, 0, 0, 0, 0, 0};
    const double third[6] = {0, 0, 0, geometry.perimeter, geometry.offsetX, geometry.offsetY};
    std::copy(first, first + 6, profile.groups[0]);
    std::copy(third, third + 6, profile.groups[2]);
}

}  // namespace PelmorOrvia
