#include "reader/history/StepLoadState.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

// The procedure text of a *FREQUENCY step: a frequency extraction takes no loads of its own, so
// its load blocks neither modify the state nor take the state into the step (the placement
// carries the loads into it as they stand).
constexpr char kFrequencyProcedure[] = "FREQ";
// A step whose procedure the reader does not know ("UNKNOWN", or none) is not imported: the state
// goes on from the step before it, as the placement carries it.
constexpr char kUnknownStepProcedure[] = "UNKNOWN";

bool IsLoad(int kind) {
    return kind == LOAD_CLOAD || kind == LOAD_DLOAD || kind == LOAD_TEMPERATURE ||
           kind == LOAD_CFLUX || kind == LOAD_DFLUX;
}

std::uint64_t DofBit(int dof) {
    return dof >= 1 && dof <= kMaskedDofs ? std::uint64_t{1} << (dof - 1) : 0;
}

std::string TargetKey(const abrLoadItem& item) {
    return item.Id() != 0 ? "#" + std::to_string(item.Id()) : item.Name();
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

// What the blocks of one step restate, for one kind.
class Restated {
  public:
    Restated(KeyBy by, const std::vector<const abrLoadBC*>& blocks) : by_(by) {
        for (const abrLoadBC* block : blocks) {
            for (const abrLoadItem& item : block->Items()) {
                Add(item);
            }
        }
    }

    // The item as it stays active under the restatement: none, itself, or (for a *BOUNDARY range
    // restated in part) one item per run of DOFs it keeps. Counts what it replaced.
    void Keep(const abrLoadItem& item, std::vector<abrLoadItem>& kept, int& replaced) const {
        const std::string target = TargetKey(item);
        switch (by_) {
            case KeyBy::Target:
            case KeyBy::Label:
                if (keys_.count(Key(item)) != 0) {
                    ++replaced;
                    return;
                }
                kept.push_back(item);
                return;
            case KeyBy::Dof:
                if ((DofsOf(target) & DofBit(item.Dof())) != 0) {
                    ++replaced;
                    return;
                }
                kept.push_back(item);
                return;
            case KeyBy::DofRange:
                KeepRange(item, DofsOf(target), kept, replaced);
                return;
        }
    }

  private:
    void Add(const abrLoadItem& item) {
        switch (by_) {
            case KeyBy::Target:
            case KeyBy::Label:
                keys_.insert(Key(item));
                return;
            case KeyBy::Dof:
                dofs_[TargetKey(item)] |= DofBit(item.Dof());
                return;
            case KeyBy::DofRange:
                dofs_[TargetKey(item)] |= BoundaryDofs(item);
                return;
        }
    }

    std::string Key(const abrLoadItem& item) const {
        return by_ == KeyBy::Label ? TargetKey(item) + '\n' + UpperCaseCopy(item.Label())
                                   : TargetKey(item);
    }

    std::uint64_t DofsOf(const std::string& target) const {
        const auto found = dofs_.find(target);
        return found != dofs_.end() ? found->second : 0;
    }

    static void KeepRange(const abrLoadItem& item, std::uint64_t restated,
                          std::vector<abrLoadItem>& kept, int& replaced) {
        const std::uint64_t held = BoundaryDofs(item);
        const std::uint64_t left = held & ~restated;
        if (left == held) {
            kept.push_back(item);
            return;
        }
        ++replaced;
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

    KeyBy by_;
    std::unordered_set<std::string> keys_;
    std::unordered_map<std::string, std::uint64_t> dofs_;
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

int BuildStepLoadStates(std::vector<abrStep>& steps, std::int64_t* settledZeroLoads) {
    int replaced = 0;
    for (const KindRule& rule : kKindRules) {
        // The blocks of the kind active after the step before.
        std::vector<abrLoadBC> active;
        for (abrStep& step : steps) {
            const std::string procedure = ParameterText(step.Parameters(), PARAM_PROCEDURE);
            if (procedure.empty() || procedure == kUnknownStepProcedure ||
                (IsLoad(rule.kind) && procedure == kFrequencyProcedure)) {
                continue;
            }
            std::vector<const abrLoadBC*> own;
            for (const abrLoadBC& block : step.Loads()) {
                if (block.GetKind() == rule.kind) {
                    own.push_back(&block);
                }
            }
            if (own.empty()) {
                continue;
            }
            std::vector<abrLoadBC> state;
            if (step.LoadOption(rule.kind) == 0 && !active.empty()) {
                const Restated restated(rule.by, own);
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
            for (const abrLoadBC* block : own) {
                state.push_back(*block);
            }
            for (std::size_t k = 0; k + own.size() < state.size(); ++k) {
                step.AddLoadBC(state[k]);
            }
            step.SetLoadOption(rule.kind, 1);
            active = std::move(state);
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
