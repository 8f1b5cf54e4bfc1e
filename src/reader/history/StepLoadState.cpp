#include "reader/history/StepLoadState.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "reader/base/DeckText.h"
#include "reader/history/LoadKindTable.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

// The rules of each kind are its row of the table of load kinds (LoadKindTable.h); the kinds
// not carried from step to step (a pre-tension section) have no state to build.
using KindRule = LoadKindRow;

const KindRule* RuleOf(int kind) {
    const LoadKindRow* row = LoadKindRowOf(kind);
    return row != nullptr && row->carried ? row : nullptr;
}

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

std::uint64_t DofBit(int dof) {
    return dof >= 1 && dof <= kMaskedDofs ? std::uint64_t{1} << (dof - 1) : 0;
}

// One member of an item's targets: the node or element id it stands for, a face of an element
// (FaceMember: the targets of a surface, matched face by face as the solver keys a load on one),
// or kByName when the item is matched by its name as a whole.
using Member = std::int64_t;
constexpr Member kByName = 0;
constexpr int kMostFaces = 64;

// A face of an element: above every element id, the face (from 0) in the bits above them.
Member FaceMember(std::int32_t element, std::int32_t face) {
    return (static_cast<Member>(face + 1) << 32) | static_cast<std::uint32_t>(element);
}
bool IsFaceMember(Member member) {
    return member > std::numeric_limits<std::uint32_t>::max();
}

// The members of an item: its own id; each member of its node or element set; each face of its
// element-based surface; else (a node-based surface, a set that does not exist) its name. A face
// load (FaceLoadOf) is keyed by the face it acts on whichever form names it: an element or each
// member of an element set with its label's face, a surface's entry with the entry's face.
// fromSurface, when given, answers whether the faces came from a surface's entries (a surface's
// face is no line of its own; an element set's member is).
std::vector<Member> MembersOf(int kind, const abrLoadItem& item, const ItemTargets& targets,
                              bool* fromSurface = nullptr) {
    FaceLoad faceLoad;
    const bool faceLabel =
        FaceLoadOf(kind, item.Label(), faceLoad) && faceLoad.face > 0 && faceLoad.face < kMostFaces;
    const auto member = [&faceLabel, &faceLoad](std::int32_t element) {
        return faceLabel ? FaceMember(element, faceLoad.face) : Member{element};
    };
    if (fromSurface != nullptr) {
        *fromSurface = false;
    }
    if (item.Id() != 0) {
        return {member(item.Id())};
    }
    std::vector<Member> members;
    bool byName = !targets;
    bool surface = false;
    if (targets) {
        targets(kind, item, [&](const LoadTarget& target) {
            const bool face = target.surfaceFace != LoadTarget::kFaceFromLabel;
            surface = surface || face;
            byName = byName || target.placeholder || target.id <= 0 ||
                     (face && (target.surfaceFace < 0 || target.surfaceFace >= kMostFaces));
            members.push_back(face ? FaceMember(target.id, target.surfaceFace) : member(target.id));
        });
    }
    if (byName || members.empty()) {
        return {kByName};
    }
    if (fromSurface != nullptr) {
        *fromSurface = surface;
    }
    return members;
}

// The label a restatement is keyed by: a face load's load without its face (a *DSLOAD's DS and
// a *DLOAD's P4 are both P), else the label as given (in any case).
std::string KeyLabel(int kind, const std::string& label) {
    FaceLoad faceLoad;
    return FaceLoadOf(kind, label, faceLoad) ? faceLoad.load : UpperCaseCopy(label);
}

// The item for one member: the item itself when it is matched as a whole, else a line of its
// own on the member's element or node id (a face member's face stays the item's label's).
abrLoadItem MemberItem(const abrLoadItem& item, Member member) {
    abrLoadItem one = item;
    if (member != kByName && item.Id() == 0) {
        one.SetName(std::string());
        one.SetId(static_cast<std::int32_t>(static_cast<std::uint32_t>(member)));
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
        // By key, each key once with the DOFs of all its items: looked up by halving.
        std::sort(memberDofs_.begin(), memberDofs_.end());
        std::size_t kept = 0;
        for (std::size_t k = 0; k < memberDofs_.size(); ++k) {
            if (kept > 0 && memberDofs_[kept - 1].first == memberDofs_[k].first) {
                memberDofs_[kept - 1].second |= memberDofs_[k].second;
            } else {
                memberDofs_[kept++] = memberDofs_[k];
            }
        }
        memberDofs_.resize(kept);
    }

    // The item as it stays active under the restatement: none, itself, or what is left of it
    // (the members not restated, one line each; for a *BOUNDARY range restated in part, one
    // item per run of DOFs it keeps). Counts what it replaced.
    // A surface restated on some of its faces stays whole and is named (partly, when given,
    // receives the restating line and the earlier item).
    void Keep(const abrLoadItem& item, std::vector<abrLoadItem>& kept, int& replaced,
              std::vector<std::pair<int, const abrLoadItem*>>* partly = nullptr) const {
        bool fromSurface = false;
        const std::vector<Member> members = MembersOf(kind_, item, targets_, &fromSurface);
        const std::uint64_t held = by_ == KeyBy::DofRange ? BoundaryDofs(item) : 1;
        const int label = by_ == KeyBy::Label ? LabelIndex(KeyLabel(kind_, item.Label())) : 0;
        std::vector<std::uint64_t> left(members.size());
        bool whole = true;
        for (std::size_t m = 0; m < members.size(); ++m) {
            left[m] = held & ~Restates(item, label, members[m]);
            whole = whole && left[m] == held;
        }
        // A surface restated on some of its faces stays whole: a face of it is no line of its
        // own (a restatement of every face replaces it).
        const bool partFaces =
            fromSurface &&
            std::any_of(left.begin(), left.end(), [](std::uint64_t dofs) { return dofs != 0; });
        if (whole || partFaces) {
            kept.push_back(item);
            for (std::size_t m = 0; !whole && partly != nullptr && m < members.size(); ++m) {
                const auto line = faceLines_.find(MemberKey(label, members[m]));
                if (left[m] != held && line != faceLines_.end()) {
                    partly->emplace_back(line->second, &item);
                    break;
                }
            }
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
            label = LabelIndex(KeyLabel(kind_, item.Label()));
            if (label < 0) {
                label = static_cast<int>(labels_.size());
                labels_.push_back(KeyLabel(kind_, item.Label()));
            }
        }
        for (const Member member : MembersOf(kind_, item, targets_)) {
            if (member == kByName) {
                namedDofs_[NameKey(item, label)] |= dofs;
            } else {
                memberDofs_.emplace_back(MemberKey(label, member), dofs);
                if (IsFaceMember(member)) {
                    faceLines_.emplace(MemberKey(label, member), item.Line());
                }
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
            const std::uint64_t key = MemberKey(label, member);
            const auto found = std::lower_bound(memberDofs_.begin(), memberDofs_.end(), key,
                                                [](const std::pair<std::uint64_t, std::uint64_t>& a,
                                                   std::uint64_t b) { return a.first < b; });
            dofs = found != memberDofs_.end() && found->first == key ? found->second : 0;
        }
        switch (by_) {
            case KeyBy::Target:
            case KeyBy::Label:
                return dofs != 0 ? 1 : 0;
            case KeyBy::Dof:
                return (dofs & DofBit(item.Dof())) != 0 ? 1 : 0;
            case KeyBy::DofRange:
                return dofs;
            case KeyBy::None:
                break;
        }
        return 0;
    }

    // The index of the key label (KeyLabel) among those the step restates; -1 for another.
    int LabelIndex(const std::string& label) const {
        const auto found = std::find(labels_.begin(), labels_.end(), label);
        return found != labels_.end() ? static_cast<int>(found - labels_.begin()) : -1;
    }

    // A member (FaceMember's below 2^39) with the load label's index above it.
    static std::uint64_t MemberKey(int label, Member member) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(label)) << 40) ^
               static_cast<std::uint64_t>(member);
    }
    static std::string NameKey(const abrLoadItem& item, int label) {
        return item.Name() + '\n' + std::to_string(label);
    }

    int kind_;
    KeyBy by_;
    const ItemTargets& targets_;
    // The load labels restated, upper-cased (kinds keyed by label).
    std::vector<std::string> labels_;
    // The line of the first item that restates a face.
    std::unordered_map<std::uint64_t, int> faceLines_;
    // The restated members' keys with their DOFs, sorted by key once the blocks are read.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> memberDofs_;
    std::unordered_map<std::string, std::uint64_t> namedDofs_;
};

// The blocks of one kind active after the steps read so far, each a reference to a block of a
// step (the steps' vectors may grow, so a block is kept by its step and index), with their
// targets keyed as Restated keys them: a step finds the blocks its items may restate by its own
// targets, never by walking every active block (a deck of a thousand steps each adding a load
// would walk half a million).
class ActiveBlocks {
  public:
    ActiveBlocks(int kind, std::vector<abrStep>& steps, const ItemTargets& targets)
        : kind_(kind), steps_(steps), targets_(targets) {}

    abrLoadBC& Block(int entry) const {
        const Entry& at = entries_[static_cast<std::size_t>(entry)];
        return steps_[at.step].MutableLoads()[at.block];
    }
    bool Empty() const { return alive_ == 0; }
    // The index of the step that holds the block (from 0).
    std::size_t StepOf(int entry) const { return entries_[static_cast<std::size_t>(entry)].step; }

    // The block's keys join the index when a look-up next needs them (Sharing): the blocks of a
    // step that no later step restates, the last step's among them, are never keyed.
    void Add(std::size_t step, std::size_t block) {
        entries_.push_back({step, block, true});
        ++alive_;
    }
    // The block no longer active. Its keys leave the index when a look-up next finds them
    // (Sharing), each once, so that a target restated in every step finds the one block active
    // on it, not every earlier one, and an ended block's members are not walked again to end it.
    void End(int entry) {
        Entry& at = entries_[static_cast<std::size_t>(entry)];
        if (!at.alive) {
            return;
        }
        at.alive = false;
        --alive_;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
        indexed_ = 0;
        alive_ = 0;
    }
    // The active blocks, in the order they became active.
    std::vector<int> All() const {
        std::vector<int> all;
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            if (entries_[e].alive) {
                all.push_back(static_cast<int>(e));
            }
        }
        return all;
    }
    // The active blocks that share a target (a member, or the name of an item matched by name)
    // with an item of the blocks, in the order they became active.
    std::vector<int> Sharing(const std::vector<const abrLoadBC*>& blocks) {
        for (; indexed_ < entries_.size(); ++indexed_) {
            const int entry = static_cast<int>(indexed_);
            if (entries_[indexed_].alive) {
                ForEachKey(Block(entry),
                           [this, entry](const Key& key) { index_.emplace(key, entry); });
            }
        }
        std::vector<int> found;
        for (const abrLoadBC* block : blocks) {
            ForEachKey(*block, [this, &found](const Key& key) {
                auto range = index_.equal_range(key);
                for (auto it = range.first; it != range.second;) {
                    if (!entries_[static_cast<std::size_t>(it->second)].alive) {
                        it = index_.erase(it);
                        continue;
                    }
                    found.push_back(it->second);
                    ++it;
                }
            });
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

  private:
    struct Entry {
        std::size_t step;
        std::size_t block;
        bool alive;
    };
    // A member id, or the name of an item matched as a whole (member kByName).
    struct Key {
        Member member;
        std::string name;
        bool operator==(const Key& other) const {
            return member == other.member && name == other.name;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return key.member != kByName ? std::hash<Member>()(key.member)
                                         : std::hash<std::string>()(key.name);
        }
    };

    template <class F>
    void ForEachKey(const abrLoadBC& block, F&& f) const {
        Key key{kByName, std::string()};
        for (const abrLoadItem& item : block.Items()) {
            for (const Member member : MembersOf(kind_, item, targets_)) {
                key.member = member;
                if (member == kByName) {
                    key.name = item.Name();
                } else {
                    key.name.clear();
                }
                f(key);
            }
        }
    }

    int kind_;
    std::vector<abrStep>& steps_;
    const ItemTargets& targets_;
    std::vector<Entry> entries_;
    std::unordered_multimap<Key, int, KeyHash> index_;
    // The entries from here on are not yet in the index.
    std::size_t indexed_ = 0;
    int alive_ = 0;
};

// A step the import leaves out: its procedure is one the import does not read, named or not.
bool LeftOut(const abrStep& step) {
    return ParameterText(step.Parameters(), PARAM_PROCEDURE) == kUnknownStepProcedure;
}

// A copy of an earlier step's block that a step holds as its own.
abrLoadBC CarriedCopy(const abrLoadBC& block) {
    abrLoadBC copy = block;
    copy.SetCarried(true);
    copy.SetEndStep(0);
    copy.SetBaseStateOnly(false);
    return copy;
}

// A line that loads some of the faces of an earlier item's surface again, not all: the solver
// replaces the earlier load on those faces alone, the host holds a surface's load whole (its
// faces are no lines of their own), so there the two add. Named at the line, as held otherwise.
void NotePartlyRestated(const std::vector<std::pair<int, const abrLoadItem*>>& partly,
                        std::vector<StepStateNote>& notes) {
    for (const auto& [line, earlier] : partly) {
        StepStateNote note(line, "this line loads some of the faces of surface " + earlier->Name() +
                                     " again: the solver replaces the earlier load on those faces "
                                     "alone, the host holds that surface's load whole, so the two "
                                     "add there");
        note.changed = true;
        notes.push_back(std::move(note));
    }
}

// What the step's restatement keeps of an active block: a copy of the block with the items it
// keeps (carried, without an end), or nothing when the restatement replaces none of them.
// Answers whether it replaced something.
bool KeptOf(const Restated& restated, const abrLoadBC& block, std::vector<abrLoadBC>& copies,
            int& replaced, std::vector<StepStateNote>& notes) {
    const int before = replaced;
    std::vector<abrLoadItem> kept;
    std::vector<std::pair<int, const abrLoadItem*>> partly;
    for (const abrLoadItem& item : block.Items()) {
        restated.Keep(item, kept, replaced, &partly);
    }
    NotePartlyRestated(partly, notes);
    if (replaced == before) {
        return false;
    }
    if (!kept.empty()) {
        abrLoadBC copy = CarriedCopy(block);
        copy.SetItems(std::move(kept));
        copies.push_back(std::move(copy));
    }
    return true;
}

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

// A held value that a later block of the step names again: the earlier block keeps only what no
// later block of the step restates (ccx keeps the last value given in the step), so the host
// never holds two values for one node's DOF or one face. A block left without items goes; each
// line that no longer stands in any block is counted in settled (its work is the later value).
// The model data stored with the first step is replaced so too when that step is a general
// one: ccx lets the step's value replace it for good, and a host holding both would hold two
// values for one DOF (a second round trip holds the later alone). Before a perturbation step it
// stays as read: it is the base state the next general step goes on from.
void ReplaceWithinStep(abrStep& step, const KindRule& rule, const ItemTargets& targets,
                       int& replaced, std::map<int, std::int64_t>& settled,
                       std::vector<StepStateNote>& notes) {
    const bool perturbation = IsPerturbationStep(step);
    std::vector<std::size_t> own;
    for (std::size_t b = 0; b < step.Loads().size(); ++b) {
        const abrLoadBC& block = step.Loads()[b];
        if (block.GetKind() == rule.kind && !block.Carried() &&
            (!perturbation || block.InStep() != abrLoadBC::kInModelData)) {
            own.push_back(b);
        }
    }
    if (own.size() < 2) {
        return;
    }
    std::vector<abrLoadBC>& blocks = step.MutableLoads();
    std::vector<std::size_t> emptied;
    for (std::size_t i = 0; i + 1 < own.size(); ++i) {
        abrLoadBC& block = blocks[own[i]];
        std::vector<const abrLoadBC*> later;
        for (std::size_t j = i + 1; j < own.size(); ++j) {
            later.push_back(&blocks[own[j]]);
        }
        const Restated restated(rule.kind, rule.by, later, targets);
        const int before = replaced;
        std::vector<abrLoadItem> kept;
        std::vector<std::pair<int, const abrLoadItem*>> partly;
        for (const abrLoadItem& item : block.Items()) {
            restated.Keep(item, kept, replaced, &partly);
        }
        NotePartlyRestated(partly, notes);
        if (replaced == before) {
            continue;
        }
        std::set<int> lines;
        for (const abrLoadItem& item : kept) {
            lines.insert(item.Line());
        }
        std::set<int> gone;
        for (const abrLoadItem& item : block.Items()) {
            if (lines.count(item.Line()) == 0) {
                gone.insert(item.Line());
            }
        }
        settled[rule.kind] += static_cast<std::int64_t>(gone.size());
        if (kept.empty()) {
            emptied.push_back(own[i]);
        }
        block.SetItems(std::move(kept));
    }
    for (auto b = emptied.rbegin(); b != emptied.rend(); ++b) {
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(*b));
    }
}

// The number of a step (from 1) in a note.
std::string StepNumber(std::size_t s) {
    return std::to_string(s + 1);
}

// The deck lines of the block's items, each once.
std::int64_t LinesOf(const abrLoadBC& block) {
    std::set<int> lines;
    for (const abrLoadItem& item : block.Items()) {
        lines.insert(item.Line());
    }
    return static_cast<std::int64_t>(lines.size());
}

bool GivesOpNew(const abrLoadBC& block) {
    return block.InStep() == abrLoadBC::kInStep && !block.Carried() &&
           UpperCaseCopy(ParameterText(block.Parameters(), PARAM_OP)) == "NEW";
}

// The first general step after step s; steps.size() when none follows.
std::size_t NextGeneralStep(const std::vector<abrStep>& steps, std::size_t s) {
    std::size_t t = s + 1;
    while (t < steps.size() && IsPerturbationStep(steps[t])) {
        ++t;
    }
    return t;
}

// OP=NEW in the first step against the model data of the kind stored with it: a general first
// step holds none of it (its lines are settled: their work is done), a perturbation one leaves
// it out of itself alone (noted where a general step follows, which goes on from it).
void FirstStepOpNew(std::vector<abrStep>& steps, const KindRule& rule, std::int64_t& settled,
                    std::vector<StepStateNote>& notes) {
    abrStep& step = steps.front();
    if (step.LoadOption(rule.kind) == 0) {
        return;
    }
    const bool perturbation = IsPerturbationStep(step);
    std::vector<abrLoadBC>& blocks = step.MutableLoads();
    int opNewLine = 0;
    bool modelData = false;
    for (auto block = blocks.begin(); block != blocks.end();) {
        if (block->GetKind() != rule.kind || block->InStep() != abrLoadBC::kInModelData) {
            if (block->GetKind() == rule.kind && opNewLine == 0 && GivesOpNew(*block)) {
                opNewLine = block->Line();
            }
            ++block;
            continue;
        }
        modelData = true;
        if (perturbation) {
            block->SetBaseStateOnly(true);
            ++block;
            continue;
        }
        settled += LinesOf(*block);
        block = blocks.erase(block);
    }
    if (perturbation && modelData && NextGeneralStep(steps, 0) < steps.size()) {
        notes.push_back({opNewLine, std::string("OP=NEW takes the model-data ") + rule.keyword +
                                        " lines out of this linear perturbation step alone, as "
                                        "Abaqus reads it, and the later general steps hold them "
                                        "again; CalculiX removes them for good"});
    }
}

// The body loads of one type and amplitude a step gives in several *DLOAD blocks join the first
// of them (StepLoadState.h). A block left without items goes.
void JoinBodyLines(abrStep& step) {
    std::vector<abrLoadBC>& blocks = step.MutableLoads();
    std::map<std::pair<int, std::string>, std::size_t> first;
    std::vector<std::size_t> emptied;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].GetKind() != LOAD_DLOAD || blocks[b].Carried()) {
            continue;
        }
        const std::string amplitude =
            UpperCaseCopy(ParameterText(blocks[b].Parameters(), PARAM_AMPLITUDE));
        std::vector<abrLoadItem> kept;
        bool joined = false;
        for (const abrLoadItem& item : blocks[b].Items()) {
            const int type = BodyLoadType(item.Label());
            if (type != 0) {
                const auto at = first.emplace(std::make_pair(type, amplitude), b).first;
                if (at->second != b) {
                    std::vector<abrLoadItem> items = blocks[at->second].Items();
                    items.push_back(item);
                    blocks[at->second].SetItems(std::move(items));
                    joined = true;
                    continue;
                }
            }
            kept.push_back(item);
        }
        if (joined) {
            if (kept.empty()) {
                emptied.push_back(b);
            }
            blocks[b].SetItems(std::move(kept));
        }
    }
    for (auto b = emptied.rbegin(); b != emptied.rend(); ++b) {
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(*b));
    }
}

// A body load of a general step restating, without OP=NEW, elements an earlier step's body load
// of the same type acts on: the state replaces the earlier one there, as Abaqus reads it. ccx
// replaces the earlier line only with a line of the step on the same target (set or element)
// and, for GRAV, in the same direction; else it keeps both: noted at the restating line when no
// line of the step so replaces the earlier one.
void NoteBodyRestatements(const std::vector<const abrLoadBC*>& own, const ActiveBlocks& active,
                          const std::vector<int>& sharing, const ItemTargets& targets,
                          std::vector<StepStateNote>& notes) {
    constexpr int kGravity = 2;
    const auto sameLoad = [](const abrLoadItem& a, const abrLoadItem& b, int type) {
        return UpperCaseCopy(a.Name()) == UpperCaseCopy(b.Name()) && a.Id() == b.Id() &&
               (type != kGravity || a.Direction() == b.Direction());
    };
    const auto restatedAlike = [&own, &sameLoad](const abrLoadItem& earlier, int type) {
        for (const abrLoadBC* block : own) {
            for (const abrLoadItem& item : block->Items()) {
                if (BodyLoadType(item.Label()) == type && sameLoad(item, earlier, type)) {
                    return true;
                }
            }
        }
        return false;
    };
    std::set<int> noted;
    for (const int entry : sharing) {
        for (const abrLoadItem& earlier : active.Block(entry).Items()) {
            const int type = BodyLoadType(earlier.Label());
            if (type == 0 || restatedAlike(earlier, type)) {
                continue;
            }
            std::vector<Member> others = MembersOf(LOAD_DLOAD, earlier, targets);
            std::sort(others.begin(), others.end());
            for (const abrLoadBC* block : own) {
                for (const abrLoadItem& item : block->Items()) {
                    if (BodyLoadType(item.Label()) != type || noted.count(item.Line()) != 0) {
                        continue;
                    }
                    std::vector<Member> members = MembersOf(LOAD_DLOAD, item, targets);
                    std::sort(members.begin(), members.end());
                    std::vector<Member> shared;
                    std::set_intersection(members.begin(), members.end(), others.begin(),
                                          others.end(), std::back_inserter(shared));
                    // Items matched by name meet when they name the same target.
                    if (shared.empty() ||
                        (shared.front() == kByName &&
                         UpperCaseCopy(item.Name()) != UpperCaseCopy(earlier.Name()))) {
                        continue;
                    }
                    noted.insert(item.Line());
                    notes.push_back(
                        {item.Line(), "this " + UpperCaseCopy(item.Label()) +
                                          " line replaces the one of step " +
                                          StepNumber(active.StepOf(entry)) +
                                          " on the elements both name, as Abaqus reads a body "
                                          "load given again; CalculiX keeps both"});
                }
            }
        }
    }
}

// The blocks of a linear perturbation step followed by a general step: they stay in their
// step, as Abaqus reads it; ccx carries them on. A general step that then holds no *BOUNDARY
// although such a step gave one has no support: named at the step.
// opNewGiven holds, per step, the kinds the deck gives OP=NEW for.
// Whether the own blocks step t gives of the block's kind restate every item of the block
// (ccx's carried value is then replaced there, as Abaqus's base value is).
bool RestatesEveryItem(const abrStep& step, const KindRule& rule, const abrLoadBC& block,
                       const ItemTargets& targets) {
    std::vector<const abrLoadBC*> own;
    for (const abrLoadBC& given : step.Loads()) {
        if (given.GetKind() == rule.kind && !given.Carried() &&
            given.InStep() == abrLoadBC::kInStep) {
            own.push_back(&given);
        }
    }
    if (own.empty()) {
        return false;
    }
    const Restated restated(rule.kind, rule.by, own, targets);
    std::vector<abrLoadItem> kept;
    int replaced = 0;
    for (const abrLoadItem& item : block.Items()) {
        restated.Keep(item, kept, replaced);
    }
    return kept.empty();
}

void NotePerturbationBlocks(const std::vector<abrStep>& steps,
                            const std::vector<std::set<int>>& opNewGiven,
                            const ItemTargets& targets, std::vector<StepStateNote>& notes) {
    std::size_t perturbationSupport = 0;
    bool supported = false;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const abrStep& step = steps[s];
        bool boundaries = false;
        bool ownBoundaries = false;
        for (const abrLoadBC& block : step.Loads()) {
            const KindRule* rule = RuleOf(block.GetKind());
            if (rule == nullptr || block.BaseStateOnly()) {
                continue;
            }
            const bool own = !block.Carried() && block.InStep() == abrLoadBC::kInStep;
            boundaries = boundaries || block.GetKind() == LOAD_BOUNDARY;
            ownBoundaries = ownBoundaries || (own && block.GetKind() == LOAD_BOUNDARY);
            const std::size_t next = NextGeneralStep(steps, s);
            // ccx carries the block into the next general step unless that step gives OP=NEW
            // or gives every item of it again.
            if (own && IsPerturbationStep(step) && next < steps.size() &&
                opNewGiven[next].count(block.GetKind()) == 0 &&
                !RestatesEveryItem(steps[next], *rule, block, targets)) {
                notes.push_back({block.Line(), std::string("this ") + rule->keyword +
                                                   " block of linear perturbation step " +
                                                   StepNumber(s) +
                                                   " belongs to that step alone, as Abaqus "
                                                   "reads it; CalculiX carries it on into the "
                                                   "later general steps"});
            }
        }
        if (IsPerturbationStep(step)) {
            perturbationSupport = ownBoundaries ? s + 1 : perturbationSupport;
            continue;
        }
        supported = boundaries || (supported && step.LoadOption(LOAD_BOUNDARY) == 0);
        if (!supported && perturbationSupport != 0 && !LeftOut(step)) {
            notes.push_back({step.Line(), "step " + StepNumber(s) +
                                              " holds no *BOUNDARY as Abaqus reads it: those of "
                                              "linear perturbation step " +
                                              std::to_string(perturbationSupport) +
                                              " belong to that step alone, so this step has no "
                                              "support (CalculiX carries them into it)"});
        }
    }
}

// A non-zero *BOUNDARY value active when a *FREQUENCY step begins: Abaqus holds it on in the
// next general steps, ccx computes it as 0 there (it keeps the DOF held). Collected at the
// frequency step, judged at the next general step: noted at each line that step does not give
// again (with OP=NEW, Abaqus removes it too).
struct ZeroedAfterFrequency {
    abrLoadItem item;
    std::size_t frequencyStep;
};

void CollectPrescribedValues(const ActiveBlocks& active, const abrStep& step, std::size_t s,
                             std::vector<ZeroedAfterFrequency>& pending) {
    const auto collect = [&pending, s](const abrLoadBC& block) {
        for (const abrLoadItem& item : block.Items()) {
            if (item.Magnitude() != 0.0) {
                pending.push_back({item, s});
            }
        }
    };
    for (const int entry : active.All()) {
        collect(active.Block(entry));
    }
    for (const abrLoadBC& block : step.Loads()) {
        if (block.GetKind() == LOAD_BOUNDARY && block.InStep() == abrLoadBC::kInModelData &&
            !block.BaseStateOnly()) {
            collect(block);
        }
    }
}

void NoteZeroedAfterFrequency(const abrStep& general, const KindRule& rule,
                              const ItemTargets& targets,
                              const std::vector<ZeroedAfterFrequency>& pending,
                              std::vector<StepStateNote>& notes) {
    if (general.LoadOption(rule.kind) != 0) {
        return;
    }
    std::vector<const abrLoadBC*> own;
    for (const abrLoadBC& block : general.Loads()) {
        if (block.GetKind() == rule.kind && !block.Carried() &&
            block.InStep() == abrLoadBC::kInStep) {
            own.push_back(&block);
        }
    }
    const Restated restated(rule.kind, rule.by, own, targets);
    std::set<int> noted;
    for (const ZeroedAfterFrequency& value : pending) {
        std::vector<abrLoadItem> kept;
        int replaced = 0;
        restated.Keep(value.item, kept, replaced);
        if (kept.empty() || !noted.insert(value.item.Line()).second) {
            continue;
        }
        notes.push_back({value.item.Line(),
                         "this prescribed *BOUNDARY value holds on after frequency step " +
                             StepNumber(value.frequencyStep) +
                             ", as Abaqus reads it; CalculiX computes it as 0 in the general "
                             "steps after that step"});
    }
}

// *BOUNDARY, OP=NEW in a step after the first on a rotation of a beam node (StepLoadState.h),
// noted at the parameter OP. Read before the state is built: the step's own blocks as the deck
// gives them.
void NoteOpNewBeamRotations(const std::vector<abrStep>& steps,
                            const std::vector<std::set<int>>& opNewGiven,
                            const ItemTargets& targets, const NodeTest& beamNode,
                            std::vector<StepStateNote>& notes) {
    constexpr std::uint64_t kRotations = std::uint64_t{7} << 3;  // DOFs 4 to 6
    for (std::size_t s = 1; s < steps.size() && beamNode; ++s) {
        if (opNewGiven[s].count(LOAD_BOUNDARY) == 0) {
            continue;
        }
        const auto opening = std::find_if(
            steps[s].Loads().begin(), steps[s].Loads().end(), [](const abrLoadBC& block) {
                return block.GetKind() == LOAD_BOUNDARY && GivesOpNew(block);
            });
        if (opening == steps[s].Loads().end()) {
            continue;
        }
        bool beamRotation = false;
        for (const abrLoadBC& block : steps[s].Loads()) {
            if (block.GetKind() != LOAD_BOUNDARY || block.InStep() != abrLoadBC::kInStep ||
                block.Carried()) {
                continue;
            }
            for (const abrLoadItem& item : block.Items()) {
                if ((BoundaryDofs(item) & kRotations) == 0) {
                    continue;
                }
                for (const Member member : MembersOf(LOAD_BOUNDARY, item, targets)) {
                    beamRotation = beamRotation || (member != kByName && !IsFaceMember(member) &&
                                                    beamNode(static_cast<int>(member)));
                }
            }
        }
        if (beamRotation) {
            notes.push_back({opening->Line(),
                             "OP=NEW in step " + StepNumber(s) +
                                 " holds a rotation of a beam node: the step holds the "
                                 "boundaries it gives, as Abaqus reads it; CalculiX ties a beam "
                                 "node's rotations to its expansion by equations and may stop "
                                 "on them after OP=NEW (zero coefficient in cascade)",
                             "OP"});
        }
    }
}

}  // namespace

int BuildStepLoadStates(std::vector<abrStep>& steps, std::map<int, std::int64_t>* settledLines,
                        const ItemTargets& targets, std::vector<StepStateNote>* notes,
                        const NodeTest& beamNode) {
    int replaced = 0;
    std::map<int, std::int64_t> settledHere;
    std::vector<StepStateNote> notesHere;
    std::vector<std::set<int>> opNewGiven(steps.size());
    for (std::size_t s = 0; s < steps.size(); ++s) {
        for (const KindRule& rule : kLoadKindRows) {
            if (rule.carried && steps[s].LoadOption(rule.kind) != 0) {
                opNewGiven[s].insert(rule.kind);
            }
        }
    }
    NoteOpNewBeamRotations(steps, opNewGiven, targets, beamNode, notesHere);
    for (const KindRule& rule : kLoadKindRows) {
        if (!rule.carried) {
            continue;
        }
        if (!steps.empty()) {
            FirstStepOpNew(steps, rule, settledHere[rule.kind], notesHere);
        }
        if (rule.laterBlock == LaterBlock::AddsBodyLoadsInOne) {
            for (abrStep& step : steps) {
                JoinBodyLines(step);
            }
        }
        ActiveBlocks active(rule.kind, steps, targets);
        // Whether a step the import leaves out changed the kind since the last imported step.
        bool leftOutChange = false;
        std::vector<ZeroedAfterFrequency> zeroed;
        for (std::size_t s = 0; s < steps.size(); ++s) {
            abrStep& step = steps[s];
            const bool perturbation = IsPerturbationStep(step);
            if (rule.kind == LOAD_BOUNDARY && !perturbation && !zeroed.empty()) {
                NoteZeroedAfterFrequency(step, rule, targets, zeroed, notesHere);
                zeroed.clear();
            }
            if (rule.kind == LOAD_BOUNDARY &&
                ParameterText(step.Parameters(), PARAM_PROCEDURE) == kFrequencyProcedure) {
                CollectPrescribedValues(active, step, s, zeroed);
            }
            if (rule.laterBlock == LaterBlock::Replaces) {
                ReplaceWithinStep(step, rule, targets, replaced, settledHere, notesHere);
            }
            if (perturbation && rule.inPerturbation == InPerturbation::OwnOnly) {
                // The step's loads are its own: nothing of the base state joins them, and
                // nothing earlier is carried into it.
                step.SetLoadOption(rule.kind, 1);
                continue;
            }
            const bool imported = !LeftOut(step);
            std::vector<std::size_t> own;
            for (std::size_t b = 0; b < step.Loads().size(); ++b) {
                if (step.Loads()[b].GetKind() == rule.kind) {
                    own.push_back(b);
                }
            }
            if (own.empty()) {
                if (leftOutChange && imported) {
                    // The state the left-out step made, which the placement cannot carry.
                    const std::vector<int> all = active.All();
                    const std::size_t first = step.Loads().size();
                    for (const int entry : all) {
                        step.AddLoadBC(CarriedCopy(active.Block(entry)));
                    }
                    step.SetLoadOption(rule.kind, 1);
                    if (!perturbation) {
                        // Later steps restate the copies the placement carries on.
                        active.Clear();
                        for (std::size_t b = first; b < step.Loads().size(); ++b) {
                            active.Add(s, b);
                        }
                    }
                    // The next general step needs the copy too when this one is a perturbation.
                    leftOutChange = perturbation;
                }
                continue;
            }
            // A general step the import reads, after no change the placement cannot carry,
            // keeps the blocks it does not restate where they are: they are carried on by
            // reference, and those it restates end at it. Any other step holds the whole state
            // of the kind as copies (marked OP=NEW): a perturbation step's restatement is its
            // own, and a left-out step's state reaches the next imported step only so.
            const bool byReference = imported && !perturbation && !leftOutChange;
            leftOutChange = leftOutChange && perturbation ? true : !imported;
            std::vector<const abrLoadBC*> ownBlocks;
            for (const std::size_t b : own) {
                ownBlocks.push_back(&step.Loads()[b]);
            }
            std::vector<abrLoadBC> copies;
            std::vector<int> ended;
            if (step.LoadOption(rule.kind) == 0 && !active.Empty()) {
                const std::vector<int> sharing =
                    byReference || (rule.laterBlock == LaterBlock::AddsBodyLoadsInOne && imported)
                        ? active.Sharing(ownBlocks)
                        : std::vector<int>();
                if (rule.laterBlock == LaterBlock::AddsBodyLoadsInOne && imported) {
                    NoteBodyRestatements(ownBlocks, active, sharing, targets, notesHere);
                }
                const Restated restated(rule.kind, rule.by, ownBlocks, targets);
                for (const int entry : byReference ? sharing : active.All()) {
                    const abrLoadBC& block = active.Block(entry);
                    if (KeptOf(restated, block, copies, replaced, notesHere)) {
                        ended.push_back(entry);
                    } else if (!byReference) {
                        copies.push_back(CarriedCopy(block));
                    }
                }
            }
            // Model data (the blocks before the first *STEP, stored with step 1) is base state
            // whatever the first step's procedure: the next general step goes on from it, with
            // its own blocks or none.
            std::vector<std::size_t> modelData;
            for (const std::size_t b : own) {
                if (perturbation && step.Loads()[b].InStep() == abrLoadBC::kInModelData) {
                    modelData.push_back(b);
                }
            }
            const std::size_t first = step.Loads().size();
            for (abrLoadBC& copy : copies) {
                step.AddLoadBC(std::move(copy));
            }
            if (perturbation) {
                step.SetLoadOption(rule.kind, 1);
                for (const std::size_t b : modelData) {
                    active.Add(s, b);
                }
                leftOutChange = leftOutChange || !modelData.empty();
                continue;
            }
            if (byReference && step.LoadOption(rule.kind) == 0) {
                for (const int entry : ended) {
                    active.Block(entry).SetEndStep(static_cast<int>(s) + 1);
                    active.End(entry);
                }
            } else {
                // The step holds the whole state of the kind.
                step.SetLoadOption(rule.kind, 1);
                active.Clear();
            }
            for (const std::size_t b : own) {
                active.Add(s, b);
            }
            for (std::size_t b = first; b < step.Loads().size(); ++b) {
                active.Add(s, b);
            }
        }
    }
    // Before the zero loads go: a zero *CLOAD of a general step gives a perturbation step's
    // load again (as 0).
    NotePerturbationBlocks(steps, opNewGiven, targets, notesHere);
    std::int64_t settled = 0;
    for (abrStep& step : steps) {
        DropZeroLoads(step, settled);
    }
    settledHere[LOAD_CLOAD] += settled;
    std::stable_sort(
        notesHere.begin(), notesHere.end(),
        [](const StepStateNote& a, const StepStateNote& b) { return a.line < b.line; });
    if (notes != nullptr) {
        notes->insert(notes->end(), notesHere.begin(), notesHere.end());
    }
    if (settledLines != nullptr) {
        for (const auto& [kind, count] : settledHere) {
            (*settledLines)[kind] += count;
        }
    }
    return replaced;
}

}  // namespace PelmorOrvia
