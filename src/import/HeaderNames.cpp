#include "import/HeaderNames.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "import/AbaqusImporter.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/base/DeckLineMap.h"
#include "reader/history/abrHistory.h"
#include "reader/history/abrLoadBC.h"
#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {

namespace {

// A header's text, "<name> (<type>)": the name before the last " (", the type inside the
// brackets that end the text.
struct Header {
    std::string name;
    std::string type;
};

bool ParseHeader(std::string_view text, Header& header) {
    if (text.empty() || text.back() != ')') {
        return false;
    }
    const std::size_t open = text.rfind(" (");
    if (open == std::string_view::npos || open == 0) {
        return false;
    }
    header.name = std::string(text.substr(0, open));
    header.type = std::string(text.substr(open + 2, text.size() - open - 3));
    return true;
}

bool SameTargets(const LbcRecord& a, const LbcRecord& b) {
    if (a.targetSets.size() != b.targetSets.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.targetSets.size(); ++k) {
        if (!a.targetSets[k].SameItems(b.targetSets[k])) {
            return false;
        }
    }
    return true;
}

// One LBC again: all but the tag, the id and the name (which the caller compared).
bool SameLbc(const LbcRecord& a, const LbcRecord& b) {
    return !a.hostBacked && !b.hostBacked && a.category == b.category &&
           a.neutralName == b.neutralName && a.card == b.card && a.subtype == b.subtype &&
           a.attributes.Equals(b.attributes, ValueMatch::kExact) && SameTargets(a, b);
}

std::size_t Mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// A key that records SameLbc finds alike share: their texts, the category, the values by their
// bits and the targets by their ids, so that the records of one key are one record again but
// for a clash of hashes (a hundred one-node loads of different nodes or values are a hundred
// keys, not one key of a hundred records compared pair by pair).
std::size_t ContentsKey(const LbcRecord& record) {
    const std::hash<std::string> text;
    std::size_t key = Mix(text(record.neutralName), text(record.card));
    key = Mix(key, text(record.subtype));
    key = Mix(key, static_cast<std::size_t>(record.category));
    key = Mix(key, record.attributes.ExactHash());
    for (const TargetSet& targets : record.targetSets) {
        key = Mix(key, targets.ItemsHash());
    }
    return key;
}

// The key of a record a header names: its name and its contents (a record again is the same
// record under the same name; a name restated with other values in every step is a new record
// each time, found by one key each, not compared with every earlier one).
std::size_t NamedKey(const std::string& name, const LbcRecord& record) {
    return Mix(std::hash<std::string>()(name), ContentsKey(record));
}

// What the import knows of each block position: the header naming the block and the deck step
// holding it.
class Blocks {
  public:
    explicit Blocks(AbaqusImporter& importer) {
        abrHistory& history = importer.history;
        const DeckLineMap& lines = importer.fields.lineMap;
        for (int kind = LOAD_BOUNDARY; kind <= LOAD_RADIATE; ++kind) {
            const int count = history.CountLoadBCs(kind);
            for (int n = 1; n <= count; ++n) {
                const int position = history.LoadBCPosition(kind, n);
                const abrLoadBC* block = history.LoadBlock(kind, n);
                if (position < 1 || block == nullptr || block->Carried()) {
                    continue;
                }
                const std::string_view header = lines.HeaderAt(block->Line());
                if (!header.empty()) {
                    Slot(position).header = header;
                }
            }
        }
        for (int s = 1; s <= history.StepCount(); ++s) {
            for (int k = 1; k <= history.StepConstraintCount(s); ++k) {
                SetStep(history.StepConstraintPosition(s, k), s);
            }
            for (int k = 1; k <= history.StepLoadCount(s); ++k) {
                SetStep(history.StepLoadPosition(s, k), s);
            }
        }
    }

    // The header of the block at the position, empty when none names it.
    std::string_view HeaderAt(int position) const {
        const Block* block = Find(position);
        return block != nullptr ? std::string_view(block->header) : std::string_view();
    }
    // The deck step of the block at the position, 0 when unknown.
    int StepAt(int position) const {
        const Block* block = Find(position);
        return block != nullptr ? block->step : 0;
    }

  private:
    struct Block {
        std::string header;
        int step = 0;
    };
    // The entry of a position from 1 on.
    Block& Slot(int position) {
        if (static_cast<std::size_t>(position) >= blocks_.size()) {
            blocks_.resize(static_cast<std::size_t>(position) + 1);
        }
        return blocks_[static_cast<std::size_t>(position)];
    }
    void SetStep(int position, int step) {
        if (position >= 1) {
            Slot(position).step = step;
        }
    }
    const Block* Find(int position) const {
        return position >= 1 && static_cast<std::size_t>(position) < blocks_.size()
                   ? &blocks_[static_cast<std::size_t>(position)]
                   : nullptr;
    }

    std::vector<Block> blocks_;
};

}  // namespace

HeaderNaming NameRecordsFromHeaders(AbaqusImporter& importer) {
    HeaderNaming naming;
    const Blocks blocks(importer);
    LbcManager& lbcs = importer.model->GetLbcManager();
    // The records that are no earlier record again, in manager order: by the name a header gives
    // them, or by their contents where no header names them.
    std::unordered_map<std::size_t, std::vector<int>> namedFirsts;
    std::unordered_map<std::size_t, std::vector<int>> unnamedFirsts;
    // The blocks whose header named a record.
    std::unordered_set<int> headed;
    Header header;
    for (int index = 0; index < lbcs.NumLbcs(); ++index) {
        const LbcRecord& record = lbcs.GetRecord(index);
        if ((record.category != eLOAD && record.category != eCONSTRAINT) || record.hostBacked ||
            record.neutralName == LbcTypes::kManualAbaqusContactInterference) {
            continue;
        }
        // A header names one record: the first of its block of that type (the lines a step's
        // later block gives a block that joins them keep the names of their own records).
        const bool named = ParseHeader(blocks.HeaderAt(record.tag), header) &&
                           !header.name.empty() && header.type == record.neutralName &&
                           headed.insert(record.tag).second;
        std::vector<int>& candidates =
            named ? namedFirsts[NamedKey(header.name, record)] : unnamedFirsts[ContentsKey(record)];
        const int step = blocks.StepAt(record.tag);
        int earlier = -1;
        for (const int other : candidates) {
            const LbcRecord& candidate = lbcs.GetRecord(other);
            const int otherStep = blocks.StepAt(candidate.tag);
            if (otherStep > 0 && otherStep < step && SameLbc(candidate, record)) {
                earlier = other;
                break;
            }
        }
        if (earlier >= 0) {
            naming.sameAs[index] = earlier;
            continue;
        }
        if (named) {
            lbcs.RenameRecord(index, header.name);
        }
        candidates.push_back(index);
    }
    return naming;
}

}  // namespace PelmorOrvia
