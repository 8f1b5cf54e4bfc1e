#include "reader/model/abrNodeBlock.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

// The values at the positions kept, in their order, width values to a position.
template <typename T>
void KeepPositions(std::vector<T>& values, const std::vector<std::size_t>& kept,
                   std::size_t width) {
    std::vector<T> out;
    out.reserve(kept.size() * width);
    for (const std::size_t position : kept) {
        out.insert(out.end(), values.begin() + static_cast<std::ptrdiff_t>(position * width),
                   values.begin() + static_cast<std::ptrdiff_t>((position + 1) * width));
    }
    values = std::move(out);
}

// Sets the value at the position of a list that stays empty while every value is 0 (size values
// once it holds one).
template <typename T>
void SetOrZero(std::vector<T>& values, std::size_t size, std::size_t position, int value) {
    if (values.empty()) {
        if (value == 0) {
            return;
        }
        values.assign(size, T{0});
    }
    values[position] = static_cast<T>(value);
}

}  // namespace

void abrNodeRef::SetCoordinates(const abrVector& coordinates) const {
    double* xyz = Block()->Xyz(position_);
    for (std::size_t k = 0; k < 3; ++k) {
        xyz[k] = coordinates.At(static_cast<int>(k));
    }
}

void abrNodeRef::SetTransformNumber(int number) const {
    SetOrZero(Block()->transforms_, Block()->ids_.size(), position_, number);
}

void abrNodeRef::SetUsage(int usage) const {
    SetOrZero(Block()->usage_, Block()->ids_.size(), position_, usage);
}

void abrNodeBlock::Reserve(std::size_t count) {
    // At least twice the room held, so that many small reservations (a generating line each)
    // move the nodes no more often than their own growth would; room not yet filled costs no
    // memory the process touches.
    const std::size_t wanted = ids_.size() + count;
    if (wanted > ids_.capacity()) {
        ids_.reserve(std::max(wanted, 2 * ids_.capacity()));
    }
    if (xyz_.size() <= 1) {
        if (xyz_.empty()) {
            xyz_.emplace_back();
        }
        std::vector<double>& first = xyz_.front();
        const std::size_t values = 3 * std::min(wanted, kChunkNodes);
        if (values > first.capacity()) {
            first.reserve(std::max(values, std::min(2 * first.capacity(), 3 * kChunkNodes)));
        }
    }
}

void abrNodeBlock::AddNode(const abrNode& node) {
    if (sorted_ && !ids_.empty() && node.Id() <= ids_.back()) {
        if (node.Id() == ids_.back()) {
            // The node given again: the later definition stands, as the solver takes it.
            const std::size_t last = ids_.size() - 1;
            double* xyz = Xyz(last);
            xyz[0] = node.X();
            xyz[1] = node.Y();
            xyz[2] = node.Z();
            SetOrZero(transforms_, ids_.size(), last, node.TransformNumber());
            return;
        }
        sorted_ = false;
    }
    ids_.push_back(node.Id());
    AppendXyz(node.X(), node.Y(), node.Z());
    if (!transforms_.empty()) {
        transforms_.push_back(0);
    }
    if (!usage_.empty()) {
        usage_.push_back(0);
    }
    SetOrZero(transforms_, ids_.size(), ids_.size() - 1, node.TransformNumber());
}

void abrNodeBlock::AppendXyz(double x, double y, double z) const {
    if (xyz_.empty() || xyz_.back().size() == 3 * kChunkNodes) {
        xyz_.emplace_back();
        if (xyz_.size() > 1) {
            xyz_.back().reserve(3 * kChunkNodes);
        }
    }
    std::vector<double>& chunk = xyz_.back();
    chunk.push_back(x);
    chunk.push_back(y);
    chunk.push_back(z);
}

void abrNodeBlock::KeepCoordinates(const std::vector<std::size_t>& kept) const {
    std::vector<std::vector<double>> old;
    old.swap(xyz_);
    for (const std::size_t position : kept) {
        const double* from =
            old[position >> kChunkBits].data() + 3 * (position & (kChunkNodes - 1));
        AppendXyz(from[0], from[1], from[2]);
    }
}

void abrNodeBlock::SortNodes() const {
    if (sorted_) {
        return;
    }
    std::vector<std::size_t> order(ids_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return ids_[a] < ids_[b]; });
    // Of the positions with one id the last added comes last: it stays (the solver takes the
    // later definition of a node).
    std::vector<std::size_t> kept;
    kept.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + 1 == order.size() || ids_[order[i]] != ids_[order[i + 1]]) {
            kept.push_back(order[i]);
        }
    }
    order = std::move(kept);
    KeepPositions(ids_, order, 1);
    KeepCoordinates(order);
    if (!transforms_.empty()) {
        KeepPositions(transforms_, order, 1);
    }
    if (!usage_.empty()) {
        KeepPositions(usage_, order, 1);
    }
    sorted_ = true;
}

void abrNodeBlock::DropPositions(const std::vector<std::size_t>& positions) {
    SortNodes();
    std::vector<std::size_t> kept;
    kept.reserve(ids_.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (next < positions.size() && positions[next] == i) {
            ++next;
        } else {
            kept.push_back(i);
        }
    }
    KeepPositions(ids_, kept, 1);
    KeepCoordinates(kept);
    if (!transforms_.empty()) {
        KeepPositions(transforms_, kept, 1);
    }
    if (!usage_.empty()) {
        KeepPositions(usage_, kept, 1);
    }
}

bool abrNodeBlock::GetNset(std::string& out) const {
    abrParameterValue value;
    const bool found = Parameters().Get(PARAM_NSET, value) == 1;
    out.assign(value.text, value.TextLength());
    return found;
}

std::vector<std::vector<double>> abrNodeBlock::TakeCoordinates() {
    std::vector<std::vector<double>> coordinates = std::move(xyz_);
    xyz_.clear();
    Clear();
    return coordinates;
}

void abrNodeBlock::Clear() {
    Parameters().Clear();
    ids_.clear();
    xyz_.clear();
    transforms_.clear();
    usage_.clear();
    sorted_ = true;
    data_.Reset();
}

}  // namespace PelmorOrvia
