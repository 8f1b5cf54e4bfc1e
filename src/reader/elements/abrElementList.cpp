/*
 * Collects the element records of a model: readers fill one work block, set, MPC or coupling at a
 * time, and the End and Add methods put the finished one into the stored lists. Look-ups by
 * element id, ELSET and set membership use indexes that are rebuilt on the first question after a
 * change, found by comparing revision counters. Stored blocks raise their counters themselves;
 * changes to sets need SetsChanged. The const look-ups write these indexes, so they may not run in
 * two threads at once. Pointers and views into blocks hold until a block is next stored or
 * removed.
 */
#include "reader/elements/abrElementList.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "catalog/ElementTypeTable.h"
#include "reader/base/DeckText.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

// Stored lists grow by moving their records; a copying move would copy every element.
static_assert(std::is_nothrow_move_constructible<abrElementBlock>::value, "element blocks move");
static_assert(std::is_nothrow_move_constructible<abrElementSet>::value, "element sets move");

namespace {

// AnalysisKindName indexes this by kind - 1, so the order must follow the kinds. The first name is
// also the starting value and the answer for a kind out of range.
constexpr const char* kAnalysisKindNames[] = {"Structural", "Axisymmetric Structural", "Thermal",
                                              "Axisymmetric Thermal"};

// The usage marker a block's elements give their nodes: 1 for shells (TYPE beginning with S,
// not SP), 2 for beams (B), 0 when the block's nodes are not looked up. Read in place, as it is
// asked for every element.
int NodeMarker(const abrParameterList& parameters) {
    for (int i = 0; i < parameters.Count(); ++i) {
        if (parameters.At(i).id != PARAM_TYPE) {
            continue;
        }
        const char* type = parameters.At(i).value.text;
        if (type[0] == 'S') {
            // S4R gives 1, SPRING1 gives 0. Reading type[1] stays in bounds, as type[0] is not the
            // end of the text.
            return type[1] == 'P' ? 0 : 1;
        }
        return type[0] == 'B' ? 2 : 0;
    }
    return 0;
}

}  // namespace

abrElementList::abrElementList(ImportListing& listing, abrNodePart& nodes)
    : listing_(listing), nodes_(nodes), analysisType_(kAnalysisKindNames[0]) {}

// ---- Work element block --------------------------------------------------------------------

int abrElementList::AddBlockParameter(int id, const abrParameterValue& value) {
    return workBlock_.Parameters().Add(id, value);
}

int abrElementList::GetBlockParameter(int id, abrParameterValue& out) const {
    return workBlock_.Parameters().Get(id, out, 1);
}

// Returns the first node id that is not defined, or 0. The answer is also 0 for types whose nodes
// are not looked up and for an element refused because its id is 0 or less, so it does not tell
// whether the element was added.
int abrElementList::AddElement(const abrElement& element) {
    if (element.Id() <= 0) {
        return 0;
    }
    const int marker = NodeMarker(std::as_const(workBlock_).Parameters());
    const int missing = marker > 0 ? MarkNodes(element, marker) : 0;
    definedIds_.Insert(element.Id(), IdLocation{0, 0});
    workBlock_.AddElement(element);
    return missing;
}

// Usage only rises: a node shared by a shell and a beam ends at 2, whichever comes first. A
// missing node does not stop the marking of the others.
int abrElementList::MarkNodes(const abrElement& element, int marker) {
    int missing = 0;
    for (int id : element.Nodes()) {
        const abrNodeRef node = nodes_.FindNode(id);
        if (node == nullptr) {
            missing = missing == 0 ? id : missing;
        } else if (node->Usage() < marker) {
            node->SetUsage(marker);
        }
    }
    return missing;
}

void abrElementList::EndElementBlock() {
    std::string type;
    workBlock_.GetType(type);
    analysisType_ = AnalysisKindName(AnalysisKindOfType(type));
    std::string elset;
    // The set must get the ids before StoreWorkBlock empties the work block.
    if (workBlock_.GetElsetLength(elset) > 0) {
        AddBlockToElementSet(elset);
    }
    StoreWorkBlock();
}

// A stored set grows in place; a new name goes through workSet_ and AddElementSet. workSet_ must
// be empty on entry, or its earlier members would be stored under this name.
void abrElementList::AddBlockToElementSet(const std::string& name) {
    if (abrElementSet* stored = StoredSet(name)) {
        stored->Reserve(workBlock_.ElementIds().size());
        for (int id : workBlock_.ElementIds()) {
            stored->Insert(id);
        }
        SetsChanged();
        return;
    }
    workSet_.SetName(name.c_str());
    workSet_.Reserve(workBlock_.ElementIds().size());
    for (int id : workBlock_.ElementIds()) {
        workSet_.Insert(id);
    }
    AddElementSet();
}

void abrElementList::StoreWorkBlock() {
    const auto block = static_cast<std::int32_t>(blocks_.size());
    // An index that is up to date gets the new block's entries straight away, so storing many
    // blocks does not cost a rebuild each time. A stale one is left alone; the next refresh walks
    // all blocks, this one included.
    if (elementIndexRevision_ == blockRevisions_.elements) {
        const std::vector<std::int32_t>& ids = workBlock_.ElementIds();
        elementIndex_.Reserve(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            elementIndex_.Insert(ids[i], IdLocation{block, static_cast<std::int32_t>(i)});
        }
    }
    if (elsetIndexRevision_ == blockRevisions_.parameters) {
        std::string elset;
        workBlock_.GetElset(elset);
        elsetBlocks_.emplace(elset, block);
    }
    // Moving into the vector reports nothing and Watch comes after it, so the indexes just
    // extended stay current. Clear then brings the moved-from work block back to a defined empty
    // state.
    blocks_.push_back(std::move(workBlock_));
    blocks_.back().Watch(&blockRevisions_);
    workBlock_.Clear();
}

// ---- Work element set ----------------------------------------------------------------------

int abrElementList::AddElementSetParameter(int id, const abrParameterValue& value) {
    return workSet_.Parameters().Add(id, value);
}

int abrElementList::GetElementSetParameter(int id, abrParameterValue& out) const {
    return workSet_.Parameters().Get(id, out, 1);
}

void abrElementList::AddElementToSet(int id) {
    if (id > 0) {
        workSet_.Insert(id);
    }
}

void abrElementList::AddElementRangeToSet(int first, int last, int step) {
    workSet_.InsertRange(first, last, step);
}

void abrElementList::AddElementSetReferences(const std::string& name) {
    workSet_.MergeIds(ElementSetOrEmpty(name));
}

void abrElementList::AddElementSet() {
    const std::string name = workSet_.GetName();
    // A known name adds the members to the stored set; the pass over the blocks below runs only
    // for a new name.
    if (abrElementSet* stored = StoredSet(name)) {
        if (workSet_.DefinedByKeyword() > 0) {
            stored->SetDefinedByKeyword(workSet_.DefinedByKeyword());
        }
        stored->MergeIds(workSet_);
        workSet_.Clear();
        workSet_.SetDefinedByKeyword(0);
        SetsChanged();
        return;
    }
    // Blocks without an ELSET that lie wholly inside the new set take its name: a block of
    // elements 1 to 10 is named by a set of 1 to 20. Once named, a block is passed over, so the
    // first covering set wins. An empty block counts as covered.
    for (abrElementBlock& block : blocks_) {
        std::string elset;
        if (block.GetElsetLength(elset) > 0) {
            continue;
        }
        const std::vector<std::int32_t>& ids = block.ElementIds();
        const bool covered =
            std::all_of(ids.begin(), ids.end(), [this](int id) { return workSet_.Contains(id); });
        if (covered) {
            // Write access through Parameters moves the parameters counter, which makes the ELSET
            // index rebuild.
            block.Parameters().Add(PARAM_ELSET, abrParameterValue::OfText(name.c_str()));
        }
    }
    StoreWorkSet();
}

void abrElementList::StoreWorkSet() {
    // Name and position are taken before the move and the push: afterwards workSet_ can no longer
    // be relied on and the size is one too high.
    setNames_.emplace(workSet_.GetName(), static_cast<int>(sets_.size()));
    sets_.push_back(std::move(workSet_));
    workSet_.Clear();
    workSet_.SetDefinedByKeyword(0);
    SetsChanged();
}

// The pointer holds until sets_ grows or shrinks, and a caller that changes members through it
// must call SetsChanged.
abrElementSet* abrElementList::StoredSet(const std::string& name) {
    const auto found = setNames_.find(name);
    return found != setNames_.end() ? &sets_[static_cast<std::size_t>(found->second)] : nullptr;
}

void abrElementList::SetsChanged() {
    ++setsRevision_;
}

void abrElementList::RebuildSetNames() {
    // An erased set shifts the positions after it, so the map is built afresh; emplace keeps the
    // first set of a name.
    setNames_.clear();
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        setNames_.emplace(sets_[i].GetName(), static_cast<int>(i));
    }
}

// ---- Look-ups ------------------------------------------------------------------------------

abrElementBlock& abrElementList::BlockAt(int i) {
    if (i >= 0 && i < BlockCount()) {
        return blocks_[static_cast<std::size_t>(i)];
    }
    // One scratch block serves all positions out of range; clearing it on each such call drops
    // what a caller wrote to it before.
    outOfRange_.Clear();
    return outOfRange_;
}

const abrElementBlock& abrElementList::BlockAt(int i) const {
    static const abrElementBlock kEmpty;
    return i >= 0 && i < BlockCount() ? blocks_[static_cast<std::size_t>(i)] : kEmpty;
}

void abrElementList::RefreshElsetIndex() const {
    if (elsetIndexRevision_ == blockRevisions_.parameters) {
        return;
    }
    elsetBlocks_.clear();
    std::string elset;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        blocks_[i].GetElset(elset);
        // Here too emplace keeps the first block of an ELSET, as in StoreWorkBlock, so both ways
        // give the same index.
        elsetBlocks_.emplace(elset, static_cast<int>(i));
    }
    elsetIndexRevision_ = blockRevisions_.parameters;
}

const abrElementBlock* abrElementList::BlockByElset(const std::string& name) const {
    RefreshElsetIndex();
    const auto found = elsetBlocks_.find(name);
    return found != elsetBlocks_.end() ? &blocks_[static_cast<std::size_t>(found->second)]
                                       : nullptr;
}

abrElementBlock* abrElementList::BlockByElset(const std::string& name) {
    return const_cast<abrElementBlock*>(std::as_const(*this).BlockByElset(name));
}

const abrElementSet* abrElementList::ElementSetByName(const std::string& name) const {
    const auto found = setNames_.find(name);
    return found != setNames_.end() ? &sets_[static_cast<std::size_t>(found->second)] : nullptr;
}

bool abrElementList::ElementSetAt(abrElementSet& out, int position) const {
    // Positions count from 1 here, unlike in BlockAt.
    if (position < 1 || position > ElementSetCount()) {
        return false;
    }
    out = sets_[static_cast<std::size_t>(position - 1)];
    return true;
}

const abrElementSet& abrElementList::ElementSetOrEmpty(const std::string& name) const {
    const abrElementSet* set = ElementSetByName(name);
    return set != nullptr ? *set : emptySet_;
}

int abrElementList::HasElementSet(const std::string& name) const {
    return ElementSetByName(name) != nullptr ? 1 : 0;
}

void abrElementList::RefreshElementIndex() const {
    if (elementIndexRevision_ == blockRevisions_.elements) {
        return;
    }
    elementIndex_.Clear();
    std::size_t total = 0;
    for (const abrElementBlock& block : blocks_) {
        total += block.ElementIds().size();
    }
    // Room is taken once for all ids. Insert keeps the first location, so for an id in two blocks
    // the earlier block answers.
    elementIndex_.Reserve(total);
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        const std::vector<std::int32_t>& ids = blocks_[b].ElementIds();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            elementIndex_.Insert(
                ids[i], IdLocation{static_cast<std::int32_t>(b), static_cast<std::int32_t>(i)});
        }
    }
    elementIndexRevision_ = blockRevisions_.elements;
}

// The index argument is written only when the element is found.
const abrElementBlock* abrElementList::FindBlockOfElement(int id, int& index) const {
    RefreshElementIndex();
    const IdLocation* at = elementIndex_.Find(id);
    if (at == nullptr) {
        return nullptr;
    }
    index = at->block;
    return &blocks_[static_cast<std::size_t>(at->block)];
}

abrElementBlock* abrElementList::FindBlockOfElement(int id, int& index) {
    return const_cast<abrElementBlock*>(std::as_const(*this).FindBlockOfElement(id, index));
}

abrElementView abrElementList::FindElement(int id) const {
    RefreshElementIndex();
    const IdLocation* at = elementIndex_.Find(id);
    return at != nullptr ? blocks_[static_cast<std::size_t>(at->block)].ElementAt(
                               static_cast<std::size_t>(at->position), id)
                         : abrElementView();
}

bool abrElementList::ElementIsBeam(int id) const {
    int index = 0;
    const abrElementBlock* block = FindBlockOfElement(id, index);
    if (block == nullptr) {
        return false;
    }
    std::string type;
    block->GetType(type);
    return BeginsWith(type, "B");
}

// A block carrying the name as its ELSET answers first. Otherwise the set's first element stands
// for the whole set and its block gives the class; -1 when the set is unknown or empty, or the
// element is in no block.
int abrElementList::ElementClassOfSet(const std::string& name) const {
    if (const abrElementBlock* block = BlockByElset(name)) {
        return block->ElementClass();
    }
    const abrElementSet* set = ElementSetByName(name);
    if (set == nullptr || set->Count() == 0) {
        return -1;
    }
    int index = 0;
    const abrElementBlock* block = FindBlockOfElement(set->Ids().front(), index);
    return block != nullptr ? block->ElementClass() : -1;
}

int abrElementList::CountSetsWithElement(int id) const {
    if (membershipRevision_ != setsRevision_) {
        membership_.Build(sets_);
        membershipRevision_ = setsRevision_;
    }
    return membership_.Count(id);
}

std::string abrElementList::SetNameWithElement(int id, int n) const {
    // Called for its refresh of membership_, on which NthSet relies; the count is not used.
    CountSetsWithElement(id);
    const int position = membership_.NthSet(id, n);
    return position >= 0 ? sets_[static_cast<std::size_t>(position)].GetName() : std::string();
}

// ---- Analysis type -------------------------------------------------------------------------

int abrElementList::AnalysisKindOfType(const std::string& type) {
    // The qualifier picks the namespace's function; without it the name would find this method,
    // which would call itself without end.
    return PelmorOrvia::AnalysisKindOfType(type);
}

const char* abrElementList::AnalysisKindName(int kind) {
    return kind >= kStructural && kind <= kAxisymmetricThermal ? kAnalysisKindNames[kind - 1]
                                                               : kAnalysisKindNames[0];
}

// ---- MPCs ----------------------------------------------------------------------------------

int abrElementList::MpcContinues(const std::string& name, int node) const {
    return workMpc_.TypeName() == name && workMpc_.FirstNode() == node ? 1 : 0;
}

void abrElementList::SetMpcFromNodeSet(const std::string& name, const std::string& setName) {
    const abrNodeSet* set = nodes_.NodeSetByName(setName);
    if (set == nullptr) {
        WriteFateMessage(
            listing_, Fate::kLeftOut, std::string(), 0,
            TranslatedMessage("***WARNING: Node Set %s Cannot be found in the node set list!",
                              setName));
        WriteFollowUpMessage(
            listing_, TranslatedMessage("***WARNING: The referenced NodeSet is not defined yet."));
        return;
    }
    const std::vector<int>& ids = set->Ids();
    if (ids.empty()) {
        return;
    }
    // With nodes 10, 11, 12, Set receives 10 and AddNodes receives 11 and 12. An empty set has to
    // return above, as the count passed here would be -1.
    workMpc_.Set(name, ids.data(), 1);
    workMpc_.AddNodes(ids.data() + 1, static_cast<int>(ids.size()) - 1);
}

void abrElementList::AddMpcNodesFromSet(const std::string& setName) {
    const abrNodeSet* set = nodes_.NodeSetByName(setName);
    if (set != nullptr) {
        workMpc_.AddNodes(set->Ids().data(), set->Count());
    }
}

int abrElementList::MpcContinuesWithSet(const std::string& name, const std::string& setName) {
    const abrNodeSet* set = nodes_.NodeSetByName(setName);
    if (set == nullptr || set->Count() == 0) {
        return 0;
    }
    if (set->Count() > 1) {
        WriteFateMessage(
            listing_, Fate::kChanged, std::string(), 0,
            TranslatedMessage("...WARNING: >1 MPC independent Node, taking only the first node!"),
            "the set's first node");
    }
    return MpcContinues(name, set->Ids().front());
}

void abrElementList::AddMpc() {
    // An MPC without a first node above 0 or with a type name under three characters is dropped;
    // the work record is reset either way.
    if (workMpc_.FirstNode() > 0 && workMpc_.TypeName().size() > 2) {
        mpcs_.Add(workMpc_);
    }
    workMpc_.Reset();
}

// ---- Kinematic couplings and section pairs -------------------------------------------------

void abrElementList::AddKinematicCoupling() {
    couplings_.push_back(workCoupling_);
    workCoupling_.ClearEntries();
}

void abrElementList::AddSectionPair(int elementId, int sectionNumber) {
    // Pairs lie flat in one array: pair k has its element at 2k and its section number at 2k + 1.
    sectionPairs_.push_back(elementId);
    sectionPairs_.push_back(sectionNumber);
}

int abrElementList::SectionOfElement(int elementId) {
    const int pairs = static_cast<int>(sectionPairs_.size() / 2);
    // The search starts at the last hit and wraps round, so questions in stored order take a step
    // or two each. With 3 pairs and start 2 it reads 2, 0, 1. Without pairs the loop does not run,
    // so % never divides by 0.
    const int start = std::clamp(static_cast<int>(sectionSearch_), 0, pairs);
    for (int step = 0; step < pairs; ++step) {
        const int position = (start + step) % pairs;
        if (sectionPairs_[static_cast<std::size_t>(position) * 2] == elementId) {
            sectionSearch_ = position;
            return sectionPairs_[static_cast<std::size_t>(position) * 2 + 1];
        }
    }
    return -1;
}

// ---- Element passes ------------------------------------------------------------------------
// UpdateInitial and UpdateFinal read the section list: reader/sections/ElementSectionPasses.cpp.

int abrElementList::MapElementType(const std::string& type, abrParameterList& out) {
    const ElementTypeMatch match = LookUpElementType(type);
    // A type that leaves the kind unchanged keeps the one set before. This and the info line take
    // effect even when no codes are found and 0 is returned.
    if (match.analysisKind != kAnalysisUnchanged) {
        analysisType_ = AnalysisKindName(match.analysisKind);
    }
    if (match.infoLine != nullptr) {
        WriteListingLine(listing_, TranslatedMessage(match.infoLine, type));
    }
    if (match.codes == nullptr) {
        return 0;
    }
    const ElementTypeCodes& codes = *match.codes;
    // Room for the six entries below; keep the number in step with them.
    out.Reserve(out.Count() + 6);
    const int entries[][2] = {
        {PARAM_DESCRIPTOR_CODE, codes.descriptor}, {PARAM_DIMENSION, codes.dimension},
        {PARAM_PROPERTY_CODE, codes.propertyCode}, {PARAM_ORDER, codes.order},
        {PARAM_NODE_COUNT, codes.nodeCount},       {PARAM_ELEMENT_CLASS, codes.elementClass},
    };
    for (const auto& entry : entries) {
        out.Add(entry[0], abrParameterValue::OfInt(entry[1]));
    }
    return 1;
}

// ---- Removal and reset ---------------------------------------------------------------------

void abrElementList::DeleteBlock(int i) {
    if (i < 0 || i >= BlockCount()) {
        return;
    }
    const auto at = static_cast<std::size_t>(i);
    std::vector<int> ids(blocks_[at].ElementIds().begin(), blocks_[at].ElementIds().end());
    for (int id : ids) {
        removedIds_.Insert(id);
    }
    std::string elset;
    blocks_[at].GetElset(elset);
    // The set named like the block's ELSET goes as a whole, even where it holds elements of other
    // blocks.
    if (!elset.empty()) {
        const auto named =
            std::find_if(sets_.begin(), sets_.end(),
                         [&elset](const abrElementSet& s) { return s.GetName() == elset; });
        if (named != sets_.end()) {
            // Noted before the erase, which invalidates the iterator. The erase also shifts the
            // later sets, hence the rebuilt names.
            NoteRemovedMembers(named->GetName(), named->Count());
            sets_.erase(named);
            RebuildSetNames();
        }
    }
    std::sort(ids.begin(), ids.end());
    for (abrElementSet& set : sets_) {
        const int before = set.Count();
        set.RemoveIds(ids);
        NoteRemovedMembers(set.GetName(), before - set.Count());
    }
    SetsChanged();
    WriteListingLine(listing_, "         Deleting element block " + elset);
    blocks_.erase(blocks_.begin() + i);
    // Needed although blocks report their own changes: erasing the last block assigns to no other,
    // so nothing would be reported.
    BlocksChanged();
}

void abrElementList::NoteRemovedMembers(const std::string& set, std::int64_t count) {
    if (count <= 0) {
        return;
    }
    const auto known =
        std::find_if(removedMembers_.begin(), removedMembers_.end(),
                     [&set](const RemovedMembers& removed) { return removed.set == set; });
    if (known != removedMembers_.end()) {
        known->count += count;
    } else {
        removedMembers_.push_back({set, count});
    }
}

void abrElementList::BlocksChanged() {
    ++blockRevisions_.elements;
    ++blockRevisions_.parameters;
}

std::vector<std::vector<std::int32_t>> abrElementList::TakeNodeLists() {
    std::vector<std::vector<std::int32_t>> lists;
    lists.reserve(blocks_.size());
    for (abrElementBlock& block : blocks_) {
        // Lists come in block order, one for each block, empty ones included; Clear then drops the
        // emptied blocks.
        lists.push_back(block.TakeNodes());
    }
    Clear();
    return lists;
}

void abrElementList::Clear() {
    definedIds_.Clear();
    overriddenBlockElsets_.clear();
    removedMembers_.clear();
    blocks_.clear();
    sets_.clear();
    setNames_.clear();
    setReferences_.clear();
    // The counters go on rather than back to 0: a counter set back could equal the value an index
    // was built at and make its stale entries look current.
    SetsChanged();
    BlocksChanged();
}

}  // namespace PelmorOrvia
