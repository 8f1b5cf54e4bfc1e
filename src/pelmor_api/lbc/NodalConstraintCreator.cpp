#include "pelmor_api/lbc/NodalConstraintCreator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/ImportPolicy.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

namespace {

// A recipe use allowed where the request has another one.
struct Substitution {
    DofUse recipe;
    DofUse request;
};

// The value a DOF's property takes when the recipe and the request have these uses.
struct Adjustment {
    DofUse recipe;
    DofUse request;
    double value;
};

struct RecipePass {
    std::vector<Substitution> allowed;
    std::vector<Adjustment> adjustments;
};

// The passes of FindRecipe, in order: each allows more substitutions than the one before.
const RecipePass kRecipePasses[] = {
    {{}, {}},
    {{{eFREE, eUNUSED}}, {}},
    {{{eENFORCED, eFIXED}}, {}},
    {{{eFREE, eUNUSED}, {eENFORCED, eFIXED}}, {{eENFORCED, eFIXED, 0.0}}},
    {{{eFREE, eUNUSED}, {eENFORCED, eFIXED}, {eENFORCED, eFREE}, {eENFORCED, eUNUSED}},
     {{eENFORCED, eFIXED, 0.0},
      {eENFORCED, eFREE, kUnsetValue},
      {eENFORCED, eUNUSED, kUnsetValue}}},
};

bool Fits(const RecipePass& pass, const DofUses& recipe, const DofUses& requested) {
    for (int d = 0; d < kNumDofs; ++d) {
        if (recipe[d] == requested[d]) {
            continue;
        }
        bool allowed = false;
        for (const Substitution& s : pass.allowed) {
            allowed = allowed || (s.recipe == recipe[d] && s.request == requested[d]);
        }
        if (!allowed) {
            return false;
        }
    }
    return true;
}

DofUse Classify(double value) {
    if (std::fabs(value - kUnsetValue) < 0.001) {
        return eFREE;
    }
    if (std::fabs(value) < 1e-10) {
        return eFIXED;
    }
    return eENFORCED;
}

const char* UseWord(DofUse use) {
    switch (use) {
        case eFREE:
            return "Free,";
        case eFIXED:
            return "Fixed,";
        case eENFORCED:
            return "Enforced,";
        default:
            return "Unused,";
    }
}

}  // namespace

// One DOF of the node being grouped: its card (null once grouped or when not recorded), value
// and use.
struct NodalConstraintCreator::NodeDof {
    const std::string* card = nullptr;
    double value = 0.0;
    DofUse use = eUNUSED;
};

bool NodalConstraintCreator::FiledLess::operator()(
    const std::pair<const ConstraintRecipe*, Attributes>& a,
    const std::pair<const ConstraintRecipe*, Attributes>& b) const {
    if (a.first->name != b.first->name) {
        return a.first->name < b.first->name;
    }
    return a.second.Less(b.second);
}

NodalConstraintCreator::NodalConstraintCreator(LbcManager& owner) : owner(owner) {}

void NodalConstraintCreator::AddRecipe(const std::string& recipeName,
                                       const std::string& neutralName, const std::string& card,
                                       const std::string& subtype, const DofUses& uses,
                                       const DofPropertyNames& propertyNames,
                                       const Attributes& defaults) {
    if (recipes.count(recipeName) != 0) {
        throw Exception("Non-unique nodal constraint recipe!\n");
    }
    ConstraintRecipe recipe;
    recipe.name = recipeName;
    recipe.card = card;
    recipe.neutralName = neutralName;
    recipe.subtype = subtype.empty() ? card : subtype;
    recipe.uses = uses;
    recipe.propertyNames = propertyNames;
    recipe.defaults = defaults;
    recipes.emplace(recipeName, std::move(recipe));
    owner.SetImportPolicy(neutralName, eSAME_ATTRIBUTES, eALLOW_DUPLICATES);
}

void NodalConstraintCreator::AddDof(const std::string& card, int setNumber, const std::string& dofs,
                                    int nodeId, double value) {
    const std::string* interned = &*cards.insert(card).first;
    for (std::size_t p = 0; p < dofs.size(); ++p) {
        const char c = dofs[p];
        if (c < '1' || c > '6') {
            throw Exception(("Invalid DOF " + std::to_string(static_cast<int>(c) - '0') +
                             " (char " + std::to_string(p) + " of " + dofs +
                             ") in AddDof, node=" + std::to_string(nodeId))
                                .c_str());
        }
        const int dof = c - '0';
        if (!recorded.emplace(DofKey(setNumber, nodeId, dof), RecordedDof{interned, value})
                 .second) {
            throw Exception(("Duplicate constraint on node " + std::to_string(nodeId) + ", DOF " +
                             std::to_string(dof) + ", set " + std::to_string(setNumber))
                                .c_str());
        }
    }
}

const ConstraintRecipe& NodalConstraintCreator::FindRecipe(const std::string& card,
                                                           const DofUses& requested,
                                                           Attributes& out) const {
    for (const RecipePass& pass : kRecipePasses) {
        for (const auto& named : recipes) {
            const ConstraintRecipe& recipe = named.second;
            if (recipe.card != card || !Fits(pass, recipe.uses, requested)) {
                continue;
            }
            out = recipe.defaults;
            for (int d = 0; d < kNumDofs; ++d) {
                for (const Adjustment& a : pass.adjustments) {
                    if (a.recipe == recipe.uses[d] && a.request == requested[d]) {
                        out.SetDouble(recipe.propertyNames[d], a.value);
                    }
                }
            }
            return recipe;
        }
    }
    std::string text = "unknown Constraint recipe, card=" + card + ", DofUse=(";
    for (DofUse use : requested) {
        text += UseWord(use);
    }
    throw Exception((text + ")").c_str());
}

void NodalConstraintCreator::FileNode(int nodeId, NodeDof* dofs, Filed& filed) const {
    for (;;) {
        int lowest = 0;
        while (lowest < kNumDofs && dofs[lowest].card == nullptr) {
            ++lowest;
        }
        if (lowest == kNumDofs) {
            return;
        }
        const std::string* card = dofs[lowest].card;
        DofUses requested{};
        bool inGroup[kNumDofs] = {};
        for (int d = lowest; d < kNumDofs; ++d) {
            if (dofs[d].card == card) {
                requested[d] = dofs[d].use;
                inGroup[d] = true;
                dofs[d].card = nullptr;
            }
        }
        Attributes attributes;
        const ConstraintRecipe& recipe = FindRecipe(*card, requested, attributes);
        for (int d = 0; d < kNumDofs; ++d) {
            if (inGroup[d]) {
                attributes.SetDouble(recipe.propertyNames[d], dofs[d].value);
            }
        }
        filed[{&recipe, attributes}].push_back(nodeId);
    }
}

void NodalConstraintCreator::Emit(int setNumber, const Filed& filed) {
    for (const auto& entry : filed) {
        const ConstraintRecipe& recipe = *entry.first.first;
        TargetSet nodes(TargetSet::kNodes, entry.second);
        owner.AddToTargetSet("", recipe.neutralName, recipe.card, recipe.subtype, setNumber,
                             eCONSTRAINT, entry.first.second, nodes);
    }
}

void NodalConstraintCreator::CreateLbcs() {
    // Nodes whose DOFs read alike (the same cards, uses and values, bit for bit) are filed alike:
    // their DOFs are filed once, for all of them (a line on a set gives thousands such nodes).
    using DofKey = std::tuple<const std::string*, std::uint64_t, int>;
    struct Alike {
        NodeDof dofs[kNumDofs];
        std::vector<int> nodes;
    };
    auto it = recorded.begin();
    while (it != recorded.end()) {
        const int set = std::get<0>(it->first);
        std::vector<Alike> groups;
        std::map<std::array<DofKey, kNumDofs>, std::size_t> groupOf;
        while (it != recorded.end() && std::get<0>(it->first) == set) {
            const int node = std::get<1>(it->first);
            NodeDof dofs[kNumDofs];
            for (; it != recorded.end() && std::get<0>(it->first) == set &&
                   std::get<1>(it->first) == node;
                 ++it) {
                NodeDof& dof = dofs[std::get<2>(it->first) - 1];
                dof.card = it->second.card;
                dof.value = it->second.value;
                dof.use = Classify(dof.value);
            }
            std::array<DofKey, kNumDofs> key;
            for (int d = 0; d < kNumDofs; ++d) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, &dofs[d].value, sizeof bits);
                key[static_cast<std::size_t>(d)] = DofKey{dofs[d].card, bits, dofs[d].use};
            }
            const auto found = groupOf.emplace(key, groups.size());
            if (found.second) {
                groups.emplace_back();
                std::copy(dofs, dofs + kNumDofs, groups.back().dofs);
            }
            groups[found.first->second].nodes.push_back(node);
        }
        Filed filed;
        for (Alike& group : groups) {
            Filed one;
            FileNode(group.nodes.front(), group.dofs, one);
            for (const auto& entry : one) {
                std::vector<int>& nodes = filed[entry.first];
                nodes.insert(nodes.end(), group.nodes.begin(), group.nodes.end());
            }
        }
        Emit(set, filed);
    }
    recorded.clear();
    cards.clear();
}

}  // namespace PelmorOrvia
