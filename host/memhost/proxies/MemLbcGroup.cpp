/*
 * Lists and extends one of an owner's three LBC lists, chosen by kind when the object is made.
 * AddLbc keeps the list free of duplicates with a table of marks indexed by key, which it first
 * brings up to date with the stored list.
 */
#include "memhost/proxies/MemLbcGroup.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "memhost/proxies/MemLbc.h"

namespace Memhost {

MemLbcGroup::MemLbcGroup(std::shared_ptr<HostDb> db, Key owner, int kind)
    : EntityProxy(std::move(db), owner, "ILbcGroup"), role_(Role(kind)) {}

const char* MemLbcGroup::Role(int kind) {
    switch (kind) {
        case Tarvik::Caeapi::kLoadGroup:
            return "loads";
        case Tarvik::Caeapi::kConstraintGroup:
            return "constraints";
        // Any other kind lands here too, so callers should test it with IsKind first.
        default:
            return "simulationObjects";
    }
}

int MemLbcGroup::GetNumLbcs() const {
    return CountOf("GetNumLbcs", role_);
}

Tarvik::Caeapi::ILbc* MemLbcGroup::GetLbc(int index) const {
    return Make<MemLbc>(ChildAt("GetLbc", role_, index));
}

void MemLbcGroup::AddLbc(Tarvik::Caeapi::ILbc* lbc) {
    // Every LBC this host hands out is a MemLbc; the type test is cheaper than the cast.
    Key key = lbc != nullptr && typeid(*lbc) == typeid(MemLbc) ? static_cast<MemLbc*>(lbc)->GetKey()
                                                               : KeyOf(lbc);
    if (!Proceed("AddLbc") || key == 0) {
        return;
    }
    if (members_ == nullptr) {
        members_ = &Record().children[role_];  // (a map keeps its values in place)
    }
    std::vector<Key>& members = *members_;
    // The list has become shorter than what was looked at, so old marks may belong to removed
    // members; start over.
    if (seenCount_ > members.size()) {
        seen_.clear();
        seenCount_ = 0;
    }
    const auto mark = [this](Key member) {
        const auto at = static_cast<std::size_t>(member);
        if (at >= seen_.size()) {
            // Doubling keeps regrowth rare as keys rise. From empty, key 4 gives size 5, then key
            // 7 gives max(8, 10) = 10.
            seen_.resize(std::max(at + 1, 2 * seen_.size()), 0);
        }
        const bool was = seen_[at] != 0;
        seen_[at] = 1;
        return !was;
    };
    // Catches up on members not yet marked. With members {4, 7} and a fresh object, adding 7 marks
    // both here, so the mark below returns false and nothing is appended.
    for (; seenCount_ < members.size(); ++seenCount_) {
        mark(members[seenCount_]);
    }
    if (mark(key)) {
        members.push_back(key);
        // The new member is already marked, so count it to keep the next catch-up from visiting it
        // again.
        ++seenCount_;
    }
}

}  // namespace Memhost
