#include "reader/model/abrNodePart.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "pelmor_api/services/HostServices.h"
#include "reader/base/DeckLineMap.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

// Stored lists grow by moving their records; a copying move would copy every node.
static_assert(std::is_nothrow_move_constructible<abrNodeBlock>::value, "node blocks move");
static_assert(std::is_nothrow_move_constructible<abrNodeSet>::value, "node sets move");

namespace {

// A point of a TYPE=R transform the solver can take no direction from: it divides the point by
// the root of its sum of squares, which is 0 for a point at the origin or whose squares underflow
// (components below about 1e-162) and overflows for components above about 1e154. The direction
// read here scales first and is found for any point but the origin; the listing names the point
// the solver cannot read.
bool NoDirectionForTheSolver(const abr3DVector& point) {
    const double squares = point.Dot(point);
    return !(squares > 0.0) || !std::isfinite(squares);
}

}  // namespace

abrNodePart::abrNodePart(ImportListing& listing) : listing_(listing) {}

// ---- Work node block -----------------------------------------------------------------------

int abrNodePart::AddNodeBlockParameter(int id, const abrParameterValue& value) {
    return workBlock_.Parameters().Add(id, value);
}

int abrNodePart::GetNodeBlockParameter(int id, abrParameterValue& out) const {
    return workBlock_.Parameters().Get(id, out, 1);
}

void abrNodePart::SetNodeBlockKind(int kind) {
    workBlock_.Data().SetKind(kind);
}

void abrNodePart::AddNodeBlockValue(double value, int given) {
    workBlock_.Data().AddValue(value, given);
}

char abrNodePart::FirstLetter(int id, char absent) const {
    abrParameterValue value;
    if (workBlock_.Parameters().Get(id, value) != 1) {
        return absent;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(value.text[0])));
}

char abrNodePart::NgenLineType() const {
    return FirstLetter(PARAM_LINE, 'L');
}

char abrNodePart::NodeSystemType() const {
    return FirstLetter(PARAM_SYSTEM, 'R');
}

char abrNodePart::NcopyReflectType() const {
    return FirstLetter(PARAM_REFLECT, 'P');
}

char abrNodePart::NmapType() const {
    return FirstLetter(PARAM_TYPE, 'R');
}

int abrNodePart::BlockHas(int id) const {
    abrParameterValue value;
    return workBlock_.Parameters().Get(id, value) == 1 ? 1 : 0;
}

int abrNodePart::NodeBlockHasNset() const {
    return BlockHas(PARAM_NSET);
}

int abrNodePart::NfillHasBias() const {
    return BlockHas(PARAM_BIAS);
}

int abrNodePart::NfillHasTwoStep() const {
    return BlockHas(PARAM_TWOSTEP);
}

int abrNodePart::NfillHasSingular() const {
    return BlockHas(PARAM_SINGULAR);
}

int abrNodePart::NcopyHasPole() const {
    return BlockHas(PARAM_POLE) && !BlockHas(PARAM_REFLECT) && !BlockHas(PARAM_SHIFT) ? 1 : 0;
}

int abrNodePart::NcopyHasReflect() const {
    return BlockHas(PARAM_REFLECT) && !BlockHas(PARAM_POLE) && !BlockHas(PARAM_SHIFT) ? 1 : 0;
}

int abrNodePart::NcopyHasShift() const {
    return BlockHas(PARAM_SHIFT) && !BlockHas(PARAM_POLE) && !BlockHas(PARAM_REFLECT) ? 1 : 0;
}

void abrNodePart::AddNode(const abrNode& node) {
    const std::int32_t id = node.Id();
    if (!workIndexed_) {
        // In ascending order the ids need no index; the first id out of order indexes them.
        const std::vector<std::int32_t>& ids = workBlock_.NodeIds();
        if (!ids.empty() && id < ids.back()) {
            workIndex_.Reserve(ids.size() + 1);
            for (std::size_t i = 0; i < ids.size(); ++i) {
                workIndex_.Insert(ids[i], IdLocation{0, static_cast<std::int32_t>(i)});
            }
            workIndexed_ = true;
        }
    }
    if (workIndexed_) {
        workIndex_.Insert(id, IdLocation{0, 0});
    }
    workBlock_.AddNode(node);
}

bool abrNodePart::WorkBlockHolds(int id) const {
    if (workIndexed_) {
        return workIndex_.Find(id) != nullptr;
    }
    // The ids stand sorted; a node past the last, as a deck's nodes usually come, is new.
    const std::vector<std::int32_t>& ids = workBlock_.NodeIds();
    return !ids.empty() && id <= ids.back() && std::binary_search(ids.begin(), ids.end(), id);
}

void abrNodePart::EndNodeBlock() {
    std::string nset;
    if (!workBlock_.GetNset(nset)) {
        workSet_.Clear();
    } else {
        workSet_.SetName(nset.c_str());
        for (const std::int32_t id : workBlock_.NodeIds()) {
            workSet_.Insert(id);
        }
        StoreWorkSet();
    }
    StoreWorkBlock();
}

void abrNodePart::StoreWorkBlock() {
    // A node an earlier block defined takes this block's definition in its place there (the
    // solver takes the later one), and leaves this block.
    std::vector<std::size_t> redefined;
    for (std::size_t i = 0; i < workBlock_.NodeIds().size(); ++i) {
        if (IdLocation* earlier = nodeIndex_.Find(workBlock_.NodeIds()[i])) {
            const abrNodeView later = std::as_const(workBlock_).NodeAt(static_cast<int>(i));
            const abrNodeRef target =
                blocks_[static_cast<std::size_t>(earlier->block)].NodeAt(earlier->position);
            target.SetCoordinates(later.Coordinates());
            target.SetTransformNumber(later.TransformNumber());
            redefined.push_back(i);
        }
    }
    if (!redefined.empty()) {
        workBlock_.DropPositions(redefined);
    }
    const std::vector<std::int32_t>& ids = workBlock_.NodeIds();
    const auto block = static_cast<std::int32_t>(blocks_.size());
    if (!ids.empty()) {
        nodeIndex_.ReserveRange(ids.front(), ids.back(), ids.size());
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        nodeIndex_.Insert(ids[i], IdLocation{block, static_cast<std::int32_t>(i)});
    }
    workIndex_.Clear();
    workIndexed_ = false;
    const int systemNumber = workBlock_.SystemNumber();
    blocks_.push_back(std::move(workBlock_));
    workBlock_.Clear();
    workBlock_.SetSystemNumber(systemNumber);
}

// ---- Work node set -------------------------------------------------------------------------

int abrNodePart::AddNodeSetParameter(int id, const abrParameterValue& value) {
    return workSet_.Parameters().Add(id, value);
}

int abrNodePart::GetNodeSetParameter(int id, abrParameterValue& out) const {
    return workSet_.Parameters().Get(id, out, 1);
}

void abrNodePart::AddNodeRangeToNodeSet(int first, int last, int step) {
    workSet_.InsertRange(first, last, step);
}

void abrNodePart::AddNodeSetReferences(const std::string& name) {
    workSet_.MergeIds(NodeSetOrEmpty(name));
    RecordNodeSetReference(name);
}

void abrNodePart::RecordNodeSetReference(const std::string& name) {
    workSet_.AddReferencedName(name);
}

bool abrNodePart::AddNodeSet() {
    return StoreWorkSet();
}

bool abrNodePart::StoreWorkSet() {
    // A set named again (by a later *NSET block or *NODE, NSET=) gains the new nodes, as an
    // element set does: one set per name, so every look-up sees all of its nodes.
    if (abrNodeSet* stored = NodeSetByName(workSet_.GetName())) {
        if (workSet_.DefinedByKeyword() > 0) {
            stored->SetDefinedByKeyword(workSet_.DefinedByKeyword());
        }
        stored->SetLine(workSet_.Line());
        stored->MergeIds(workSet_);
        for (const std::string& name : workSet_.ReferencedNames()) {
            stored->AddReferencedName(name);
        }
        workSet_.Clear();
        workSet_.SetDefinedByKeyword(0);
        return false;
    }
    setIndex_.emplace(workSet_.GetName(), static_cast<int>(nodeSets_.size()));
    nodeSets_.push_back(std::move(workSet_));
    workSet_.Clear();
    workSet_.SetDefinedByKeyword(0);
    return true;
}

// ---- Look-ups ------------------------------------------------------------------------------

const abrNodeSet* abrNodePart::NodeSetByName(const std::string& name) const {
    const auto found = setIndex_.find(name);
    return found != setIndex_.end() ? &nodeSets_[static_cast<std::size_t>(found->second)] : nullptr;
}

abrNodeSet* abrNodePart::NodeSetByName(const std::string& name) {
    return const_cast<abrNodeSet*>(std::as_const(*this).NodeSetByName(name));
}

const abrNodeSet& abrNodePart::NodeSetOrEmpty(const std::string& name) const {
    const abrNodeSet* set = NodeSetByName(name);
    return set != nullptr ? *set : emptySet_;
}

abrNodeView abrNodePart::FindNode(int id) const {
    const IdLocation* at = nodeIndex_.Find(id);
    return at != nullptr ? blocks_[static_cast<std::size_t>(at->block)].NodeAt(at->position)
                         : abrNodeView();
}

abrNodeRef abrNodePart::FindNode(int id) {
    const IdLocation* at = nodeIndex_.Find(id);
    return at != nullptr ? blocks_[static_cast<std::size_t>(at->block)].NodeAt(at->position)
                         : abrNodeRef();
}

const abrNodeBlock& abrNodePart::NodeBlockAt(int i) const {
    static const abrNodeBlock kEmpty;
    return i >= 0 && i < NodeBlockCount() ? blocks_[static_cast<std::size_t>(i)] : kEmpty;
}

const abrTransform& abrNodePart::TransformAt(int i) const {
    static const abrTransform kEmpty;
    return i >= 0 && i < TransformCount() ? transforms_[static_cast<std::size_t>(i)] : kEmpty;
}

abrTransform& abrNodePart::TransformAt(int i) {
    if (i >= 0 && i < TransformCount()) {
        return transforms_[static_cast<std::size_t>(i)];
    }
    outOfRange_ = abrTransform();
    return outOfRange_;
}

const abrSystem& abrNodePart::SystemAt(int i) const {
    static const abrSystem kEmpty;
    return i >= 0 && i < SystemCount() ? systems_[static_cast<std::size_t>(i)] : kEmpty;
}

// ---- Coordinate systems --------------------------------------------------------------------

void abrNodePart::CloseSystem() {
    if (currentSystem_.HasTwoPoints()) {
        currentSystem_.MarkDefined();
    } else {
        currentSystem_.Clear();
    }
}

void abrNodePart::AddSystem() {
    systems_.push_back(currentSystem_);
    currentSystem_.ClearValues();
}

abr3DVector abrNodePart::SystemToGlobal(const abrVector& local) const {
    const double given[3] = {local.At(0), local.At(1), local.At(2)};
    double global[3];
    currentSystem_.ToGlobal(given, global);
    return abr3DVector(global[0], global[1], global[2]);
}

// ---- Transforms ----------------------------------------------------------------------------

int abrNodePart::AddTransformParameter(int id, const abrParameterValue& value) {
    return workTransform_.Parameters().Add(id, value);
}

void abrNodePart::SetTransformPoints(const double a[3], const double b[3]) {
    workTransform_.SetPoints(a, b);
}

abrTransform& abrNodePart::NumberCurrentTransform() {
    int largest = 0;
    for (const abrTransform& t : transforms_) {
        largest = std::max(largest, t.Number());
    }
    workTransform_.SetNumber(transforms_.empty() ? 1 : largest + 1);
    return workTransform_;
}

void abrNodePart::AddTransform() {
    transforms_.push_back(workTransform_);
    workTransform_.Parameters().Clear();
}

const abrTransform* abrNodePart::TransformForNodeSet(const std::string& name) const {
    const abrParameterValue probe = abrParameterValue::OfText(name.c_str());
    for (const abrTransform& t : transforms_) {
        if (t.Parameters().Matches(PARAM_NSET, probe)) {
            return &t;
        }
    }
    return nullptr;
}

int abrNodePart::HasTransformForNodeSet(const std::string& name) const {
    return TransformForNodeSet(name) != nullptr ? 1 : 0;
}

int abrNodePart::TransformType(const abrTransform& t) {
    abrParameterValue value;
    t.Parameters().Get(PARAM_TYPE, value);
    switch (value.text[0]) {
        case 'C':
            return 1;
        case 'S':
            return 2;
        default:
            return 0;
    }
}

abr3DMatrix abrNodePart::TransformMatrix(const abrTransform& t, const DeckLineMap* lines) const {
    const abr3DVector& a = t.PointA();
    const abr3DVector& b = t.PointB();
    if (TransformType(t) == 0) {
        if (NoDirectionForTheSolver(a) || NoDirectionForTheSolver(b)) {
            const bool placed = lines != nullptr && t.Line() > 0;
            WriteFateMessage(
                listing_, Fate::kChanged, placed ? lines->File(t.Line()) : std::string(),
                placed ? lines->Line(t.Line()) : 0,
                TranslatedMessage("***WARNING: Point A or B can not be null in TRANSFORM, TYPE=R"));
        }
        // Unit vectors first: the cross product of the points themselves may underflow or
        // overflow where their directions do not.
        const abrVector x = a.Normalized();
        const abrVector z = abr3DVector::Cross(x, b.Normalized()).Normalized();
        const abr3DMatrix frame = abr3DMatrix::FromRows(x, abr3DVector::Cross(z, x), z);
        // The export writes the first two axes back: a frame the points give is derived again
        // until it stands, so that the deck it writes reads back to the same axes.
        return z.Norm() > 0.0 ? abr3DMatrix::Settled(frame, listing_) : frame;
    }
    return AxialFrame(a, b);
}

abr3DMatrix abrNodePart::AxialFrame(const abrVector& a, const abrVector& b) {
    const abrVector z = b.Minus(a).Normalized();
    const abr3DVector x = PerpendicularTo(z);
    return abr3DMatrix::FromRows(x, abr3DVector::Cross(z, x), z);
}

abr3DVector abrNodePart::PerpendicularTo(const abrVector& v) {
    double q[3];
    for (int i = 0; i < 3; ++i) {
        q[i] = v.At(i) * v.At(i);
    }
    int smallest = 0;
    int largest = 0;
    for (int i = 1; i < 3; ++i) {
        if (q[i] < q[smallest]) {
            smallest = i;
        }
        if (q[i] > q[largest]) {
            largest = i;
        }
    }
    const int other = std::min(std::max(3 - smallest - largest, 0), 2);
    abr3DVector r;
    const double divisor = q[other] + q[largest];
    if (divisor == 0.0) {
        return r;
    }
    r.At(smallest) = 0.0;
    r.At(largest) = v.At(other) / divisor;
    r.At(other) = -v.At(largest) / divisor;
    return r;
}

// ---- Passes and reset ----------------------------------------------------------------------

void abrNodePart::UpdateNodeTransforms() {
    // NSET text -> number of the first transform naming it: one walk of the transforms.
    std::unordered_map<std::string, int> numbers;
    for (const abrTransform& t : transforms_) {
        abrParameterValue nset;
        if (t.Parameters().Get(PARAM_NSET, nset) == 1) {
            numbers.emplace(std::string(nset.text, nset.TextLength()), t.Number());
        }
    }
    for (const abrNodeSet& set : nodeSets_) {
        const auto found = numbers.find(set.GetName());
        if (found == numbers.end()) {
            continue;
        }
        for (int id : set.Ids()) {
            if (const abrNodeRef node = FindNode(id)) {
                node->SetTransformNumber(found->second);
            }
        }
    }
}

std::vector<std::vector<double>> abrNodePart::TakeCoordinateLists() {
    std::vector<std::vector<double>> lists;
    lists.reserve(blocks_.size());
    for (abrNodeBlock& block : blocks_) {
        for (std::vector<double>& chunk : block.TakeCoordinates()) {
            lists.push_back(std::move(chunk));
        }
    }
    ClearNodePart();
    return lists;
}

void abrNodePart::ClearNodePart() {
    nodeSets_.clear();
    transforms_.clear();
    blocks_.clear();
    setIndex_.clear();
    nodeIndex_.Clear();
    workIndex_.Clear();
    workIndexed_ = false;
    workBlock_.Clear();
    workSet_.Clear();
}

}  // namespace PelmorOrvia
