/*
 * Holds a block's elements as an id array and one pool of node ids, and reports changes to whoever
 * watches the block. Start turns an element's position into its place in the pool, by
 * multiplication while all elements have one node count and through starts_ afterwards. Changes of
 * elements and write access to parameters go through the watch link, which moves a counter; the
 * codes added by the Set methods are left out of that.
 */
#include "reader/elements/abrElementBlock.h"

#include <algorithm>
#include <utility>

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

void TextParameter(const abrParameterList& parameters, int id, std::string& out) {
    abrParameterValue value;
    parameters.Get(id, value);
    out.assign(value.text, value.TextLength());
}

}  // namespace

// ---- Watching ------------------------------------------------------------------------------

abrElementBlock::WatchLink& abrElementBlock::WatchLink::operator=(const WatchLink&) noexcept {
    // Both counters move because assigning a block replaces ids and parameters alike. The pointer
    // stays: erasing from a vector assigns later blocks onto earlier ones, and the target must go
    // on reporting to its list.
    ElementsChanged();
    ParametersChanged();
    return *this;
}

abrElementBlock::WatchLink& abrElementBlock::WatchLink::operator=(WatchLink&&) noexcept {
    ElementsChanged();
    ParametersChanged();
    return *this;
}

void abrElementBlock::WatchLink::ElementsChanged() const {
    if (revisions != nullptr) {
        ++revisions->elements;
    }
}

void abrElementBlock::WatchLink::ParametersChanged() const {
    if (revisions != nullptr) {
        ++revisions->parameters;
    }
}

// ---- Elements ------------------------------------------------------------------------------

void abrElementBlock::AddElement(const abrElement& element) {
    const std::size_t count = element.Nodes().size();
    if (ids_.empty()) {
        uniformCount_ = count;
    } else if (starts_.empty() && count != uniformCount_) {
        // The first differing count fills in the starts so far: with two elements of 4 nodes
        // stored, a third of 3 nodes gives 0, 4 here and 8 below.
        starts_.reserve(ids_.size() + 1);
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            starts_.push_back(i * uniformCount_);
        }
    }
    if (!starts_.empty()) {
        // Must run before the nodes go in, while the pool's size is still this element's start.
        starts_.push_back(nodes_.size());
    }
    ids_.push_back(element.Id());
    nodes_.insert(nodes_.end(), element.Nodes().begin(), element.Nodes().end());
    watch_.ElementsChanged();
}

abrElementView abrElementBlock::ElementAt(int i) const {
    if (i < 0 || i >= ElementCount()) {
        return abrElementView();
    }
    const auto at = static_cast<std::size_t>(i);
    return ElementAt(at, ids_[at]);
}

int abrElementBlock::ElementIdAt(int i) const {
    return i >= 0 && i < ElementCount() ? ids_[static_cast<std::size_t>(i)] : -1;
}

void abrElementBlock::RemoveElement(int id) {
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    if (found == ids_.end()) {
        return;
    }
    const auto at = static_cast<std::size_t>(found - ids_.begin());
    // Both bounds are read before anything is erased, as Start depends on nodes_ and starts_. With
    // starts 0, 4, 8 and the middle element removed, first is 4, end is 8, and the last start
    // drops to 4.
    const std::size_t first = Start(at);
    const std::size_t end = Start(at + 1);
    nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(first),
                 nodes_.begin() + static_cast<std::ptrdiff_t>(end));
    ids_.erase(found);
    if (!starts_.empty()) {
        starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < starts_.size(); ++i) {
            starts_[i] -= end - first;
        }
    }
    watch_.ElementsChanged();
}

std::vector<std::int32_t> abrElementBlock::TakeNodes() {
    std::vector<std::int32_t> nodes = std::move(nodes_);
    nodes_.clear();
    Clear();
    return nodes;
}

void abrElementBlock::Clear() {
    // Goes through the base class, so that handing out the list is not counted here; both counters
    // move once at the end.
    abrBlock::Parameters().Clear();
    ids_.clear();
    nodes_.clear();
    starts_.clear();
    uniformCount_ = 0;
    watch_.ElementsChanged();
    watch_.ParametersChanged();
}

// ---- Parameters ----------------------------------------------------------------------------

abrParameterList& abrElementBlock::Parameters() {
    // Counted when the list is handed out, not when it is written, so take the reference anew for
    // each change rather than keep it.
    watch_.ParametersChanged();
    return abrBlock::Parameters();
}

void abrElementBlock::GetType(std::string& out) const {
    TextParameter(Parameters(), PARAM_TYPE, out);
}

void abrElementBlock::GetElset(std::string& out) const {
    TextParameter(Parameters(), PARAM_ELSET, out);
}

int abrElementBlock::GetElsetLength(std::string& out) const {
    GetElset(out);
    return static_cast<int>(out.size());
}

int abrElementBlock::ElementClass() const {
    abrParameterValue value;
    return Parameters().Get(PARAM_ELEMENT_CLASS, value) == 1 ? value.intValue : -1;
}

// The derived codes are never ELSET, so adding them is not a change the list's look-ups follow.
void abrElementBlock::AddIntParameter(int id, int value) {
    abrBlock::Parameters().Add(id, abrParameterValue::OfInt(value));
}

void abrElementBlock::SetDescriptorCode(int value) {
    AddIntParameter(PARAM_DESCRIPTOR_CODE, value);
}

void abrElementBlock::SetPropertyCode(int value) {
    AddIntParameter(PARAM_PROPERTY_CODE, value);
}

void abrElementBlock::SetElementClass(int value) {
    AddIntParameter(PARAM_ELEMENT_CLASS, value);
}

void abrElementBlock::SetBeamProfileNumber(int value) {
    AddIntParameter(PARAM_BEAM_PROFILE_NUMBER, value);
}

void abrElementBlock::SetPropertyNumber(int value) {
    AddIntParameter(PARAM_PROPERTY_NUMBER, value);
}

void abrElementBlock::SetMaterialNumber(int value) {
    AddIntParameter(PARAM_MATERIAL_NUMBER, value);
}

}  // namespace PelmorOrvia
