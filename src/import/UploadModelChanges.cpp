// Every element removal of the deck's *MODEL CHANGE lines as an "AbaqusElementRemoval" object
// (card "*MODEL CHANGE", subtype "Element Removal", a generated name) whose Elements target set
// holds the removed elements; "element_reactivation" is 1 when a later step adds exactly these
// elements back WITH STRAIN, else 0.
//
// Numbering. The tag is the running number of the model change among the changes of the steps
// that have element model changes, counted over all their changes in step and line order
// (contact-pair changes and additions too, though neither becomes an object); the step upload
// finds the changes by it. A step whose changes give no elements (a contact-pair change only) is
// passed over and numbers nothing.
//
// A removal repeated in a later step (the same ids in the same order as one imported before) is
// left out; it still takes its number. A line without REMOVE or ADD, and an element change
// without ids of its own, import nothing.

#include <algorithm>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/SimulationObjects.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

const char* const kRemoval = LbcTypes::kAbaqusElementRemoval;
const char* const kRemovalCard = "*MODEL CHANGE";
const char* const kRemovalSubtype = "Element Removal";
constexpr int kContactPairChangeType = 1;

// One step's model-change lists.
struct StepChanges {
    std::vector<int> types;
    std::vector<bool> removeFlags;
    std::vector<int> ids;
    std::vector<int> counts;

    bool HasElementChanges() const {
        return !types.empty() && !removeFlags.empty() && !ids.empty() && !counts.empty();
    }
    bool Removes(std::size_t change) const {
        return change < removeFlags.size() && removeFlags[change];
    }
};

StepChanges ReadStep(abrHistory& history, int s) {
    StepChanges changes;
    changes.types = history.GetModelChangeTypes(s);
    changes.removeFlags = history.GetModelChangeRemoveFlags(s);
    changes.ids = history.GetModelChangeIds(s);
    changes.counts = history.GetModelChangeIdCounts(s);
    return changes;
}

}  // namespace

int UploadModelChanges(AbaqusImporter& importer) {
    abrHistory& history = importer.history;
    LbcManager& lbcs = importer.model->GetLbcManager();
    int n = 0;
    std::vector<std::vector<int>> removed;
    for (int s = 1; s <= history.StepCount(); ++s) {
        const StepChanges changes = ReadStep(history, s);
        if (!history.SelectStep(s) || !changes.HasElementChanges()) {
            continue;
        }
        std::size_t position = 0;
        std::size_t elementChange = 0;
        for (std::size_t k = 0; k < changes.types.size(); ++k) {
            ++n;
            if (changes.types[k] == kContactPairChangeType) {
                continue;
            }
            if (elementChange >= changes.counts.size()) {
                continue;
            }
            const std::size_t count =
                static_cast<std::size_t>(std::max(changes.counts[elementChange++], 0));
            const std::size_t end = std::min(position + count, changes.ids.size());
            const std::vector<int> elements(changes.ids.begin() + static_cast<long>(position),
                                            changes.ids.begin() + static_cast<long>(end));
            position = end;
            if (!changes.Removes(k) || elements.empty()) {
                continue;
            }
            Attributes attributes;
            attributes.SetInteger(LbcNames::kElementReactivation,
                                  history.ReactivationWithStrain(s - 1, elements));
            if (s > 1 && std::find(removed.begin(), removed.end(), elements) != removed.end()) {
                continue;
            }
            std::vector<TargetSet> targetSets{TargetSet(TargetSet::kElements, elements)};
            AddSimulationObject(lbcs, {"", kRemoval, kRemovalCard, kRemovalSubtype, n}, attributes,
                                targetSets);
            removed.push_back(elements);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
