#include "import/StepPlacement.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/AnalysisType.h"
#include "import/HeaderNames.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/history/LoadKindTable.h"
#include "reader/history/abrLoadBC.h"
#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {

namespace {

const char* const kInterference = LbcTypes::kManualAbaqusContactInterference;
const char* const kElementRemoval = LbcTypes::kAbaqusElementRemoval;

// Simulation objects that belong to the solution, not to a step.
const char* const kSolutionObjects[] = {
    LbcTypes::kManualAbaqusSurfaceTie,
    LbcTypes::kAbaqusSurfaceTie,
    LbcTypes::kAbaqusCoupling,
    LbcTypes::kMultiPointConstraint,
    LbcTypes::kAxisymmetricMultiPointConstraint,
};
// Objects a contact object is never carried over from.
const char* const kNotCarriedFrom[] = {LbcTypes::kManualAbaqusSurfaceTie,
                                       LbcTypes::kAbaqusSurfaceTie, LbcTypes::kAbaqusCoupling};

template <std::size_t N>
bool IsOneOf(const std::string& name, const char* const (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The kinds carried from step to step are the carried rows of the table of load kinds
// (LoadKindTable.h), in its order; a row's records are the constraints or loads of its cards.
LbcCategory CategoryOf(const LoadKindRow& kind) {
    return kind.constraint ? eCONSTRAINT : eLOAD;
}

bool HasCard(const LoadKindRow& kind, const std::string& card) {
    return card == kind.card || (kind.otherCard != nullptr && card == kind.otherCard);
}

// The name of the region an attribute of the record refers to; empty when it has none or the
// region is unknown.
std::string RegionName(RegionManager& regions, const Attributes& attributes, const char* name,
                       const char* otherName) {
    const int index =
        attributes.Has(name) ? attributes.IndexOf(name) : attributes.IndexOf(otherName);
    if (index < 0) {
        return std::string();
    }
    try {
        return regions.Find(attributes[index].uid)->GetName();
    } catch (const Exception&) {
        return std::string();
    }
}

struct RegionPair {
    std::string source;
    std::string target;
};

RegionPair RegionsOf(RegionManager& regions, const Attributes& attributes) {
    return {
        RegionName(regions, attributes, LbcNames::kSourceRegion, LbcNames::kSourceRegionUnspaced),
        RegionName(regions, attributes, LbcNames::kTargetRegion, LbcNames::kTargetRegionUnspaced)};
}

// An ascending list of indices: the index in its place, once; and taken out.
void InsertSorted(std::vector<int>& indices, int index) {
    const auto at = std::lower_bound(indices.begin(), indices.end(), index);
    if (at == indices.end() || *at != index) {
        indices.insert(at, index);
    }
}
void EraseSorted(std::vector<int>& indices, int index) {
    const auto at = std::lower_bound(indices.begin(), indices.end(), index);
    if (at != indices.end() && *at == index) {
        indices.erase(at);
    }
}

// The placement of one model into the steps of its active solution.
class Placement {
  public:
    Placement(AbaqusImporter& importer, const std::vector<ImportedStep>& steps,
              const std::unordered_map<int, int>& sameAs)
        : importer_(importer),
          history_(importer.history),
          model_(importer.model->GetLbcManager()),
          regions_(importer.model->GetRegionManager()),
          solution_(*importer.model->GetActiveSolution()),
          steps_(steps),
          sameAs_(sameAs) {
        IndexBlockKinds();
        IndexRecords();
    }

    void Run() {
        const ImportedStep* previous = nullptr;
        for (const ImportedStep& step : steps_) {
            if (step.entry < 0) {
                continue;
            }
            previousHeld_ = std::move(held_);
            held_ = HeldRegions();
            placedHere_.clear();
            PlaceOwnRecords(step, previous);
            EndRestated(step);
            for (std::size_t k = 0; k < kLoadKindCount; ++k) {
                if (kLoadKindRows[k].carried) {
                    Carry(step, kLoadKindRows[k], carried_[k]);
                }
            }
            for (std::size_t k = 0; k < kLoadKindCount; ++k) {
                if (kLoadKindRows[k].carried) {
                    Remember(step, kLoadKindRows[k], carried_[k]);
                }
            }
            previous = &step;
        }
    }

  private:
    LbcManager& StepLbcs(const ImportedStep& step) const {
        return AttAccessProxy<StepManager>(&solution_.GetStepManager(), step.entry).GetLbcManager();
    }
    void Place(LbcManager& target, int index) {
        target.Adopt(AttAccessProxy<LbcManager>(&model_, index));
    }
    // Place into the step being placed, noting the regions of the simulation objects it then
    // holds.
    void PlaceInStep(LbcManager& target, int index) {
        if (!placedHere_.insert(index).second) {
            return;
        }
        Place(target, index);
        const LbcRecord& record = model_.GetRecord(index);
        if (record.category != eSIMULATION_OBJECT) {
            return;
        }
        if (!IsOneOf(record.neutralName, kNotCarriedFrom)) {
            const RegionPair regions = RegionsOf(regions_, record.attributes);
            held_.emplace(regions.source, regions.target);
        }
    }

    // Block position -> kind, for every stored block.
    void IndexBlockKinds() {
        for (int kind = LOAD_BOUNDARY; kind <= LOAD_RADIATE; ++kind) {
            const int count = history_.CountLoadBCs(kind);
            for (int n = 1; n <= count; ++n) {
                const int position = history_.LoadBCPosition(kind, n);
                if (position >= static_cast<int>(kindAt_.size())) {
                    kindAt_.resize(static_cast<std::size_t>(position) + 1, 0);
                }
                if (position > 0) {
                    kindAt_[static_cast<std::size_t>(position)] = kind;
                }
                const abrLoadBC* block = history_.LoadBlock(kind, n);
                if (position > 0 && block != nullptr && block->EndStep() > 0) {
                    endingAt_[block->EndStep()].push_back(position);
                }
                if (position > 0 && block != nullptr && block->BaseStateOnly()) {
                    baseStateOnly_.insert(position);
                }
            }
        }
    }
    // The carried blocks that a restatement in a step up to this one ended (StepLoadState.h)
    // are carried no further. Steps the import skipped are caught up with.
    void EndRestated(const ImportedStep& step) {
        for (; lastEnded_ < step.deckNumber; ++lastEnded_) {
            const auto ending = endingAt_.find(lastEnded_ + 1);
            if (ending == endingAt_.end()) {
                continue;
            }
            for (const int position : ending->second) {
                for (std::size_t k = 0; k < kLoadKindCount; ++k) {
                    if (kLoadKindRows[k].carried && kLoadKindRows[k].kind == KindAt(position)) {
                        std::vector<int>& carried = carried_[k];
                        ForEachCarriedRecord(kLoadKindRows[k], position, [&carried](int index) {
                            EraseSorted(carried, index);
                        });
                    }
                }
            }
        }
    }
    // The model's constraints and loads by their tag (the block position), in manager order, a
    // record that is an earlier one again (sameAs) standing for that one; and the rest that steps
    // may take in manager order (simulation objects, interferences): a step looks at its own
    // blocks' records, not at every record of the model (ten thousand steps of a load each
    // walked a hundred million records).
    void IndexRecords() {
        for (int index = 0; index < model_.NumLbcs(); ++index) {
            const LbcRecord& record = model_.GetRecord(index);
            if (record.neutralName == kInterference) {
                interferences_.push_back(index);
            } else if (record.category == eSIMULATION_OBJECT) {
                IndexObject(record, index);
            } else if (record.category == eCONSTRAINT || record.category == eLOAD) {
                const auto same = sameAs_.find(index);
                ByTag(record.category)[record.tag].push_back(same != sameAs_.end() ? same->second
                                                                                   : index);
            }
        }
    }
    // A simulation object by the steps that may take it: the solution's objects (the first
    // imported step places them), the element removals by the steps their elements are off in,
    // and the rest (contact objects), which every step looks at.
    void IndexObject(const LbcRecord& record, int index) {
        if (IsOneOf(record.neutralName, kSolutionObjects)) {
            solutionObjects_.push_back(index);
        } else if (record.neutralName == kElementRemoval) {
            const auto found = importer_.removalSteps.find(record.id);
            if (found != importer_.removalSteps.end()) {
                for (const int step : found->second) {
                    removalsByStep_[step].push_back(index);
                }
            }
        } else {
            contactObjects_.push_back(index);
        }
    }
    // The simulation objects step s may take, in manager order.
    std::vector<int> ObjectsOfStep(int s, bool first) const {
        std::vector<int> objects = contactObjects_;
        const auto merge = [&objects](const std::vector<int>& more) {
            const std::size_t middle = objects.size();
            objects.insert(objects.end(), more.begin(), more.end());
            std::inplace_merge(objects.begin(),
                               objects.begin() + static_cast<std::ptrdiff_t>(middle),
                               objects.end());
        };
        if (first) {
            merge(solutionObjects_);
        }
        const auto removals = removalsByStep_.find(s);
        if (removals != removalsByStep_.end()) {
            merge(removals->second);
        }
        return objects;
    }
    std::unordered_map<int, std::vector<int>>& ByTag(LbcCategory category) {
        return category == eCONSTRAINT ? constraintsByTag_ : loadsByTag_;
    }
    // The records of the constraint and load blocks at the positions, in deck order (by
    // position, a block's records in manager order), appended.
    void AddRecordsAt(const std::unordered_set<int>& constraints,
                      const std::unordered_set<int>& loads, std::vector<int>& indices) {
        std::vector<std::pair<int, LbcCategory>> positions;
        positions.reserve(constraints.size() + loads.size());
        for (const int position : constraints) {
            positions.emplace_back(position, eCONSTRAINT);
        }
        for (const int position : loads) {
            positions.emplace_back(position, eLOAD);
        }
        std::sort(positions.begin(), positions.end());
        for (const auto& [position, category] : positions) {
            const auto& byTag = ByTag(category);
            const auto found = byTag.find(position);
            if (found != byTag.end()) {
                indices.insert(indices.end(), found->second.begin(), found->second.end());
            }
        }
    }

    int KindAt(int position) const {
        return position > 0 && position < static_cast<int>(kindAt_.size())
                   ? kindAt_[static_cast<std::size_t>(position)]
                   : 0;
    }

    std::unordered_set<int> ConstraintPositions(int s) {
        std::unordered_set<int> positions;
        for (int k = 1; k <= history_.StepConstraintCount(s); ++k) {
            const int position = history_.StepConstraintPosition(s, k);
            if (baseStateOnly_.count(position) == 0) {
                positions.insert(position);
            }
        }
        return positions;
    }
    std::unordered_set<int> LoadPositions(int s) {
        std::unordered_set<int> positions;
        for (int k = 1; k <= history_.StepLoadCount(s); ++k) {
            const int position = history_.StepLoadPosition(s, k);
            if (baseStateOnly_.count(position) == 0) {
                positions.insert(position);
            }
        }
        return positions;
    }

    // The step's own records: the simulation objects in manager order, the loads and
    // constraints in deck order, the interferences in manager order.
    void PlaceOwnRecords(const ImportedStep& step, const ImportedStep* previous) {
        const int s = step.deckNumber;
        const std::unordered_set<int> constraints = ConstraintPositions(s);
        const std::unordered_set<int> loads = step.type == ImportedStepType::kFrequency
                                                  ? std::unordered_set<int>()
                                                  : LoadPositions(s);
        const bool modelChange = history_.SelectStep(s);
        LbcManager& target = StepLbcs(step);
        std::vector<int> indices = ObjectsOfStep(s, previous == nullptr);
        AddRecordsAt(constraints, loads, indices);
        indices.insert(indices.end(), interferences_.begin(), interferences_.end());
        for (const int index : indices) {
            const LbcRecord& record = model_.GetRecord(index);
            if (record.neutralName == kInterference) {
                if (importer_.interferences.IsInStep(record.tag, s)) {
                    PlaceInStep(target, index);
                }
            } else if (record.category == eSIMULATION_OBJECT) {
                PlaceObject(record, index, step, previous, modelChange, target);
            } else {
                PlaceInStep(target, index);
            }
        }
    }

    void PlaceObject(const LbcRecord& record, int index, const ImportedStep& step,
                     const ImportedStep* previous, bool modelChange, LbcManager& target) {
        if (IsOneOf(record.neutralName, kSolutionObjects)) {
            if (previous == nullptr) {
                Place(solution_.GetLbcManager(), index);
            }
        } else if (record.neutralName == kElementRemoval) {
            if (RemovalInStep(record, step)) {
                PlaceInStep(target, index);
            }
        } else if (ContactInStep(record, step, previous, modelChange)) {
            PlaceInStep(target, index);
        }
    }

    // Whether the removal object's elements are off in the step (UploadModelChanges worked out
    // the steps).
    bool RemovalInStep(const LbcRecord& record, const ImportedStep& step) const {
        const auto found = importer_.removalSteps.find(record.id);
        return found != importer_.removalSteps.end() &&
               std::binary_search(found->second.begin(), found->second.end(), step.deckNumber);
    }

    bool ContactInStep(const LbcRecord& record, const ImportedStep& step,
                       const ImportedStep* previous, bool modelChange) {
        const RegionPair regions = RegionsOf(regions_, record.attributes);
        if (modelChange) {
            int remove = ContactPairChange(step.deckNumber, regions);
            if (remove >= 0) {
                return remove == 0;
            }
        }
        return previous == nullptr || previousHeld_.count({regions.source, regions.target}) != 0;
    }

    // The remove bit of the first CONTACT PAIR model change line of step s that names the target
    // region first and the source region second; -1 when none does. The names are two per data
    // line; each line knows the change it belongs to, whose bit it takes.
    int ContactPairChange(int s, const RegionPair& regions) {
        const std::vector<bool> removeBits = history_.GetModelChangeRemoveFlags(s);
        const std::vector<std::string> names = history_.GetModelChangeContactPairs(s);
        const std::vector<int> entries = history_.GetModelChangeContactPairEntries(s);
        for (std::size_t pair = 0; pair < entries.size() && 2 * pair + 1 < names.size(); ++pair) {
            if (names[2 * pair] != regions.target || names[2 * pair + 1] != regions.source) {
                continue;
            }
            const int entry = entries[pair];
            return entry >= 0 && static_cast<std::size_t>(entry) < removeBits.size() &&
                           removeBits[static_cast<std::size_t>(entry)]
                       ? 1
                       : 0;
        }
        return -1;
    }

    // The records of one kind that earlier imported steps define, into the step: those of the
    // general steps only (a perturbation step's loads and constraints are its own, and the base
    // state goes on from the last general step), unless the step states the kind's whole state
    // (OP=NEW: the step history marks so a perturbation step for the kinds it takes no earlier
    // blocks of).
    // carried holds the records of the kind's blocks the general steps so far define, back to the
    // last that states the kind's whole state (Remember), less those a restatement ended.
    void Carry(const ImportedStep& step, const LoadKindRow& kind, const std::vector<int>& carried) {
        if (history_.StepLoadOption(step.deckNumber, kind.kind)) {
            return;
        }
        if (carried.empty()) {
            return;
        }
        // A record the step holds already (its own block restates it, sameAs) is held once.
        std::vector<int> fresh;
        fresh.reserve(carried.size());
        for (const int index : carried) {
            if (placedHere_.insert(index).second) {
                fresh.push_back(index);
            }
        }
        StepLbcs(step).AdoptEach(model_, fresh);
    }

    // Adds the blocks of the kind an imported general step defines to those carried on; a step
    // that states the kind's whole state starts them anew. Kept step by step, so that a step's
    // carried blocks are never found by walking back over every step before it.
    void Remember(const ImportedStep& step, const LoadKindRow& kind, std::vector<int>& carried) {
        if (IsPerturbationStep(step.type)) {
            return;
        }
        const int n = step.deckNumber;
        if (history_.StepLoadOption(n, kind.kind)) {
            carried.clear();
        }
        const bool constraints = kind.constraint;
        const int count = constraints ? history_.StepConstraintCount(n) : history_.StepLoadCount(n);
        for (int k = 1; k <= count; ++k) {
            const int position = constraints ? history_.StepConstraintPosition(n, k)
                                             : history_.StepLoadPosition(n, k);
            if (KindAt(position) == kind.kind) {
                ForEachCarriedRecord(kind, position,
                                     [&carried](int index) { InsertSorted(carried, index); });
            }
        }
    }

    // The indices of the records of the block at the position that carry the kind's card.
    template <class F>
    void ForEachCarriedRecord(const LoadKindRow& kind, int position, F&& f) {
        const auto& byTag = ByTag(CategoryOf(kind));
        const auto found = byTag.find(position);
        if (found == byTag.end()) {
            return;
        }
        for (const int index : found->second) {
            if (HasCard(kind, model_.GetRecord(index).card)) {
                f(index);
            }
        }
    }

    AbaqusImporter& importer_;
    abrHistory& history_;
    LbcManager& model_;
    RegionManager& regions_;
    Solution& solution_;
    const std::vector<ImportedStep>& steps_;
    const std::unordered_map<int, int>& sameAs_;
    std::vector<int> kindAt_;
    std::unordered_map<int, std::vector<int>> constraintsByTag_;
    std::unordered_map<int, std::vector<int>> loadsByTag_;
    std::vector<int> solutionObjects_;
    std::unordered_map<int, std::vector<int>> removalsByStep_;
    std::vector<int> contactObjects_;
    std::vector<int> interferences_;
    // The records the step being placed holds.
    std::unordered_set<int> placedHere_;
    // The records carried on (their indices in the model's manager, in manager order), one set
    // for each carried row of kLoadKindRows (by its index there).
    std::vector<int> carried_[kLoadKindCount];
    // Deck step -> the positions of the blocks whose restatement in it ends them, and the last
    // step whose ends are done.
    std::unordered_map<int, std::vector<int>> endingAt_;
    int lastEnded_ = 0;
    // The positions of the model-data blocks that belong to no step of their own, only to the
    // base state later steps hold copies of (abrLoadBC::BaseStateOnly).
    std::unordered_set<int> baseStateOnly_;
    // The source and target region names of the simulation objects a step holds (a contact
    // object is carried over by its regions): the step being placed and the imported step before
    // it. A carry-over asks the previous step by key, never by walking its records.
    using HeldRegions = std::set<std::pair<std::string, std::string>>;
    HeldRegions held_;
    HeldRegions previousHeld_;
};

}  // namespace

void PlaceStepContents(AbaqusImporter& importer, const std::vector<ImportedStep>& steps) {
    const HeaderNaming naming = NameRecordsFromHeaders(importer);
    Placement(importer, steps, naming.sameAs).Run();
    // A record that is an earlier one again is held by the steps as that one, and goes.
    std::vector<int> restated;
    restated.reserve(naming.sameAs.size());
    for (const auto& entry : naming.sameAs) {
        restated.push_back(entry.first);
    }
    importer.model->GetLbcManager().RemoveRecords(std::move(restated));
}

void PlaceWithoutSteps(AbaqusImporter& importer) {
    Solution& solution = *importer.model->GetActiveSolution();
    LbcManager& model = importer.model->GetLbcManager();
    for (int index = 0; index < model.NumLbcs(); ++index) {
        const LbcRecord& record = model.GetRecord(index);
        if (record.category == eSIMULATION_OBJECT &&
            IsOneOf(record.neutralName, kSolutionObjects)) {
            solution.GetLbcManager().Adopt(AttAccessProxy<LbcManager>(&model, index));
        }
    }
}

}  // namespace PelmorOrvia
