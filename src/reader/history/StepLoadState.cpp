#include "reader/history/StepLoadState.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "reader/base/DeckText.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

// What a restatement of the kind replaces (StepLoadState.h).
enum class KeyBy { DofRange, Dof, Label, Target };

struct KindRule {
    int kind;
    KeyBy by;
};
constexpr KindRule kKindRules[] = {
    {LOAD_BOUNDARY, KeyBy::DofRange}, {LOAD_CFILM, KeyBy::Label}, {LOAD_SFILM, KeyBy::Label},
    {LOAD_CLOAD, KeyBy::Dof},         {LOAD_DLOAD, KeyBy::Label}, {LOAD_TEMPERATURE, KeyBy::Target},
    {LOAD_CFLUX, KeyBy::Dof},         {LOAD_DFLUX, KeyBy::Label},
};

constexpr int kMaskedDofs = 64;

// The procedure text of a *FREQUENCY step, a perturbation step that takes no loads of its own.
constexpr char kFrequencyProcedure[] = "FREQ";
// A step without NAME whose procedure the reader does not know is not imported; its blocks still
// change the state, as the solver reads them.
constexpr char kUnknownStepProcedure[] = "UNKNOWN";

// A linear perturbation step: a buckling or a frequency extraction, or a *STATIC step with
// PERTURBATION. Its loads are its own, and it changes nothing of the base state the next general
// step goes on from.
bool IsPerturbationStep(const abrStep& step) {
    const std::string procedure = ParameterText(step.Parameters(), PARAM_PROCEDURE);
    abrParameterValue value;
    const bool flagged =
        step.Parameters().Get(PARAM_PERTURBATION, value, 1) == 1 && value.intValue == 1;
    return procedure == "BUCKLE" || procedure == kFrequencyProcedure ||
           (procedure == "STATIC" && flagged);
}

bool IsLoad(int kind) {
    return kind == LOAD_CLOAD || kind == LOAD_DLOAD || kind == LOAD_TEMPERATURE ||
           kind == LOAD_CFLUX || kind == LOAD_DFLUX;
}

std::uint64_t DofBit(int dof) {
    return dof >= 1 && dof <= kMaskedDofs ? std::uint64_t{1} << (dof - 1) : 0;
}

// One member of an item's targets: the node or element id it stands for, or kByName when the
// item is matched by its name as a whole.
using Member = std::int32_t;
constexpr Member kByName = 0;

// The members of an item: its own id; each member of its node or element set; else (a surface,
// a set that does not exist) its name.
std::vector<Member> MembersOf(int kind, const abrLoadItem& item, const ItemTargets& targets) {
    if (item.Id() != 0) {
        return {item.Id()};
    }
    std::vector<Member> members;
    bool byName = !targets;
    if (targets) {
        targets(kind, item, [&members, &byName](const LoadTarget& target) {
            byName = byName || target.placeholder || target.id <= 0 ||
                     target.surfaceFace != LoadTarget::kFaceFromLabel;
            members.push_back(target.id);
        });
    }
    if (byName || members.empty()) {
        return {kByName};
    }
    return members;
}

// The item for one member: the item itself when it is matched as a whole, else a line of its
// own on the member's id.
abrLoadItem MemberItem(const abrLoadItem& item, Member member) {
    abrLoadItem one = item;
    if (member != kByName && item.Id() == 0) {
        one.SetName(std::string());
        one.SetId(member);
    }
    return one;
}

// The DOFs a *BOUNDARY item holds: its short form's, or its range (the first DOF alone when the
// range runs backwards).
std::uint64_t BoundaryDofs(const abrLoadItem& item) {
    if (!item.Label().empty()) {
        return BoundaryShortFormDofs(UpperCaseCopy(item.Label()));
    }
    const int last = std::max(item.FirstDof(), item.LastDof());
    std::uint64_t mask = 0;
    for (int dof = item.FirstDof(); dof <= last && dof <= kMaskedDofs; ++dof) {
        mask |= DofBit(dof);
    }
    return mask;
}

// One item per run of the DOFs left.
void AddRuns(const abrLoadItem& item, std::uint64_t left, std::vector<abrLoadItem>& kept) {
    for (int dof = 1; dof <= kMaskedDofs; ++dof) {
        if ((left & DofBit(dof)) == 0 || (dof > 1 && (left & DofBit(dof - 1)) != 0)) {
            continue;
        }
        int last = dof;
        while (last < kMaskedDofs && (left & DofBit(last + 1)) != 0) {
            ++last;
        }
        abrLoadItem run = item;
        run.SetLabel(std::string());
        run.SetFirstDof(dof);
        run.SetLastDof(last);
        kept.push_back(std::move(run));
    }
}

// What the blocks of one step restate, for one kind.
class Restated {
  public:
    Restated(int kind, KeyBy by, const std::vector<const abrLoadBC*>& blocks,
             const ItemTargets& targets)
        : kind_(kind), by_(by), targets_(targets) {
        for (const abrLoadBC* block : blocks) {
            for (const abrLoadItem& item : block->Items()) {
                Add(item);
            }
        }
    }

    // The item as it stays active under the restatement: none, itself, or what is left of it
    // (the members not restated, one line each; for a *BOUNDARY range restated in part, one
    // item per run of DOFs it keeps). Counts what it replaced.
    void Keep(const abrLoadItem& item, std::vector<abrLoadItem>& kept, int& replaced) const {
        const std::vector<Member> members = MembersOf(kind_, item, targets_);
        const std::uint64_t held = by_ == KeyBy::DofRange ? BoundaryDofs(item) : 1;
        const int label = by_ == KeyBy::Label ? LabelIndex(item.Label()) : 0;
        std::vector<std::uint64_t> left(members.size());
        bool whole = true;
        for (std::size_t m = 0; m < members.size(); ++m) {
            left[m] = held & ~Restates(item, label, members[m]);
            whole = whole && left[m] == held;
        }
        if (whole) {
            kept.push_back(item);
            return;
        }
        ++replaced;
        for (std::size_t m = 0; m < members.size(); ++m) {
            if (left[m] == held) {
                kept.push_back(MemberItem(item, members[m]));
            } else if (left[m] != 0 && by_ == KeyBy::DofRange) {
                AddRuns(MemberItem(item, members[m]), left[m], kept);
            }
        }
    }

  private:
    // Members are keyed by their id (with the index of the load label for a kind keyed by
    // label), items matched by name by their name: a set's line keys each of its members without
    // making a text of each.
    void Add(const abrLoadItem& item) {
        const std::uint64_t dofs = by_ == KeyBy::Dof        ? DofBit(item.Dof())
                                   : by_ == KeyBy::DofRange ? BoundaryDofs(item)
                                                            : 1;
        int label = 0;
        if (by_ == KeyBy::Label) {
            label = LabelIndex(item.Label());
            if (label < 0) {
                label = static_cast<int>(labels_.size());
                labels_.push_back(UpperCaseCopy(item.Label()));
            }
        }
        for (const Member member : MembersOf(kind_, item, targets_)) {
            if (member == kByName) {
                namedDofs_[NameKey(item, label)] |= dofs;
            } else {
                memberDofs_[MemberKey(label, member)] |= dofs;
            }
        }
    }

    // What the step restates of the item's member: a mask of its DOFs for a *BOUNDARY range,
    // else 1 when restated.
    std::uint64_t Restates(const abrLoadItem& item, int label, Member member) const {
        std::uint64_t dofs = 0;
        if (label >= 0 && member == kByName) {
            const auto found = namedDofs_.find(NameKey(item, label));
            dofs = found != namedDofs_.end() ? found->second : 0;
        } else if (label >= 0) {
            const auto found = memberDofs_.find(MemberKey(label, member));
            dofs = found != memberDofs_.end() ? found->second : 0;
        }
        switch (by_) {
            case KeyBy::Target:
            case KeyBy::Label:
                return dofs != 0 ? 1 : 0;
            case KeyBy::Dof:
                return (dofs & DofBit(item.Dof())) != 0 ? 1 : 0;
            case KeyBy::DofRange:
                return dofs;
        }
        return 0;
    }

    // The index of the load label (in any case) among those the step restates; -1 for another.
    int LabelIndex(const std::string& label) const {
        const auto found = std::find(labels_.begin(), labels_.end(), UpperCaseCopy(label));
        return found != labels_.end() ? static_cast<int>(found - labels_.begin()) : -1;
    }

    static std::uint64_t MemberKey(int label, Member member) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(label)) << 32) |
               static_cast<std::uint32_t>(member);
    }
    static std::string NameKey(const abrLoadItem& item, int label) {
        return item.Name() + '\n' + std::to_string(label);
    }

    int kind_;
    KeyBy by_;
    const ItemTargets& targets_;
    // The load labels restated, upper-cased (kinds keyed by label).
    std::vector<std::string> labels_;
    std::unordered_map<std::uint64_t, std::uint64_t> memberDofs_;
    std::unordered_map<std::string, std::uint64_t> namedDofs_;
};

// A *CLOAD of magnitude 0 is no load: once it has replaced what it restates, it goes, and so
// does a block it leaves without items (a block that had none stays, as read).
// Drops the zero *CLOAD items of the step (their work is done once the state is built); counts
// those the step read itself.
void DropZeroLoads(abrStep& step, std::int64_t& settled) {
    std::vector<abrLoadBC>& blocks = step.MutableLoads();
    const auto zero = [](const abrLoadItem& item) { return item.Magnitude() == 0.0; };
    for (auto block = blocks.begin(); block != blocks.end();) {
        if (block->GetKind() != LOAD_CLOAD ||
            std::none_of(block->Items().begin(), block->Items().end(), zero)) {
            ++block;
            continue;
        }
        std::vector<abrLoadItem> items = block->Items();
        const auto kept = std::remove_if(items.begin(), items.end(), zero);
        if (!block->Carried()) {
            settled += items.end() - kept;
        }
        items.erase(kept, items.end());
        if (items.empty()) {
            block = blocks.erase(block);
        } else {
            block->SetItems(std::move(items));
            ++block;
        }
    }
}

}  // namespace

int BuildStepLoadStates(std::vector<abrStep>& steps, std::int64_t* settledZeroLoads,
                        const ItemTargets& targets) {
    int replaced = 0;
    for (const KindRule& rule : kKindRules) {
        // The blocks of the kind active after the step before.
        std::vector<abrLoadBC> active;
        // Whether a step the import leaves out changed the kind since the last imported step.
        bool leftOutChange = false;
        for (abrStep& step : steps) {
            const std::string procedure = ParameterText(step.Parameters(), PARAM_PROCEDURE);
            const bool perturbation = IsPerturbationStep(step);
            if (IsLoad(rule.kind) && perturbation) {
                // The step's loads are its own: nothing of the base state joins them.
                continue;
            }
            const bool imported = procedure != kUnknownStepProcedure ||
                                  !ParameterText(step.Parameters(), PARAM_NAME).empty();
            std::vector<const abrLoadBC*> own;
            for (const abrLoadBC& block : step.Loads()) {
                if (block.GetKind() == rule.kind) {
                    own.push_back(&block);
                }
            }
            if (own.empty()) {
                if (leftOutChange && imported) {
                    // The state the left-out step made, which the placement cannot carry.
                    for (abrLoadBC copy : active) {
                        copy.SetCarried(true);
                        step.AddLoadBC(copy);
                    }
                    step.SetLoadOption(rule.kind, 1);
                    // The next general step needs the copy too when this one is a perturbation.
                    leftOutChange = perturbation;
                }
                continue;
            }
            leftOutChange = leftOutChange && perturbation ? true : !imported;
            std::vector<abrLoadBC> state;
            if (step.LoadOption(rule.kind) == 0 && !active.empty()) {
                const Restated restated(rule.kind, rule.by, own, targets);
                for (const abrLoadBC& block : active) {
                    std::vector<abrLoadItem> kept;
                    for (const abrLoadItem& item : block.Items()) {
                        restated.Keep(item, kept, replaced);
                    }
                    if (!kept.empty()) {
                        abrLoadBC copy = block;
                        copy.SetItems(std::move(kept));
                        copy.SetCarried(true);
                        state.push_back(std::move(copy));
                    }
                }
            }
            // Model data (the blocks before the first *STEP, stored with step 1) is base state
            // whatever the first step's procedure: the next general step goes on from it, with
            // its own blocks or none. Taken now: adding to the step moves its blocks.
            std::vector<abrLoadBC> modelData;
            for (const abrLoadBC* block : own) {
                state.push_back(*block);
                if (perturbation && block->InStep() == abrLoadBC::kInModelData) {
                    modelData.push_back(*block);
                }
            }
            for (std::size_t k = 0; k + own.size() < state.size(); ++k) {
                step.AddLoadBC(state[k]);
            }
            step.SetLoadOption(rule.kind, 1);
            if (!perturbation) {
                active = std::move(state);
            } else if (!modelData.empty()) {
                for (abrLoadBC& block : modelData) {
                    active.push_back(std::move(block));
                }
                leftOutChange = true;
            }
        }
    }
    std::int64_t settled = 0;
    for (abrStep& step : steps) {
        DropZeroLoads(step, settled);
    }
    if (settledZeroLoads != nullptr) {
        *settledZeroLoads = settled;
    }
    return replaced;
}

}  // namespace PelmorOrvia
