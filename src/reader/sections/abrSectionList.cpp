#include "reader/sections/abrSectionList.h"

#include <algorithm>

#include "reader/base/DeckText.h"
#include "reader/elements/abrElementList.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

std::string TextOf(const abrSection& section, int id) {
    abrParameterValue value;
    section.Parameters().Get(id, value);
    return std::string(value.text, value.TextLength());
}

// The descriptor code, property code and element class of PIPE elements.
constexpr int kPipeCode = 31;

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
        orientationNames_.emplace(TextOf(current_, PARAM_NAME),
                                  static_cast<int>(orientations_.size()));
        orientations_.push_back(current_);
    } else {
        sections_.push_back(current_);
    }
    current_.Reset();
}

void abrSectionList::AddSectionPoints(const double values[], int count) {
    if (current_.Kind() == SECTION_ORIENTATION || sections_.empty()) {
        return;
    }
    sections_.back().AddSectionPoints(values, count);
}

int abrSectionList::GetParameter(int id, abrParameterValue& out) const {
    return current_.Parameters().Get(id, out, 1);
}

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
    definitions_.push_back(ElsetDefinition{pendingElset_, pendingMembers_});
}

// ---- The stored records --------------------------------------------------------------------

abrSection abrSectionList::At(int i) const {
    return i >= 0 && i < Count() ? sections_[static_cast<std::size_t>(i)] : abrSection();
}

abrSection abrSectionList::OrientationAt(int i) const {
    return i >= 0 && i < OrientationCount() ? orientations_[static_cast<std::size_t>(i)]
                                            : abrSection();
}

int abrSectionList::PropertyNumberAt(int i) const {
    return i >= 0 && i < Count() ? sections_[static_cast<std::size_t>(i)].PropertyNumber() : -1;
}

int abrSectionList::MaterialNumberAt(int i) const {
    return i >= 0 && i < Count() ? sections_[static_cast<std::size_t>(i)].MaterialNumber() : -1;
}

abrSection abrSectionList::SectionByPropertyNumber(int n) const {
    for (const abrSection& section : sections_) {
        if (section.PropertyNumber() == n) {
            return section;
        }
    }
    abrSection missing;
    missing.SetFoundFlag(0);
    return missing;
}

abrSection abrSectionList::OrientationByName(const std::string& name) const {
    const auto found = orientationNames_.find(name);
    return found != orientationNames_.end() ? orientations_[static_cast<std::size_t>(found->second)]
                                            : abrSection();
}

int abrSectionList::FindByElset(const std::string& name) const {
    const std::string* alias = &name;
    for (const ElsetDefinition& definition : definitions_) {
        const auto& members = definition.members;
        if (std::find(members.begin(), members.end(), name) != members.end()) {
            alias = &definition.name;
        }
    }
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const std::string elset = sections_[i].GetElset();
        if (elset == *alias || elset == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string abrSectionList::DefiningElsetName(const std::string& name) const {
    for (const ElsetDefinition& definition : definitions_) {
        const auto& members = definition.members;
        if (std::find(members.begin(), members.end(), name) != members.end()) {
            return definition.name;
        }
    }
    return std::string();
}

std::string abrSectionList::FirstMemberElset(const std::string& name) const {
    for (const ElsetDefinition& definition : definitions_) {
        if (definition.name == name && !definition.members.empty()) {
            return definition.members.front();
        }
    }
    return std::string();
}

}  // namespace PelmorOrvia
