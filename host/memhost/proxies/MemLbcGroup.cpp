#include "memhost/proxies/MemLbcGroup.h"

#include <algorithm>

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
    Key key = KeyOf(lbc);
    if (!Proceed("AddLbc") || key == 0) {
        return;
    }
    auto& members = Record().children[role_];
    if (std::find(members.begin(), members.end(), key) == members.end()) {
        members.push_back(key);
    }
}

}  // namespace Memhost
