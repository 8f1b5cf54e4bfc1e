/*
 * Keeps a list of load, constraint and simulation-object records, filled from a host solution or
 * step, by adding new ones under an import policy, or by adopting another manager's. Adopted
 * records are shared between managers until one of them writes, and then OwnRecord copies; records
 * loaded through a host share stay common to their sharers. Host LBCs are found by record id,
 * while the distributed LBC and the applied and meshed answers are cached by record index, so
 * positions must not shift once those are asked for. SendToORVIA creates host LBCs for the
 * module-made records, and only after that can AddToHost place them in a solution or step.
 */
#include "pelmor_api/lbc/LbcManager.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/ILbc.h"
#include "caeapi/ILbcGroup.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/ISim.h"
#include "caeapi/ISolution.h"
#include "caeapi/IStep.h"
#include "caeapi/ITargetSet.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/ManagerShape.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/lbc/DistributedLbcInternal.h"
#include "pelmor_api/lbc/DistributedLbcOrvia.h"
#include "pelmor_api/lbc/DuplicateLbcFinder.h"
#include "pelmor_api/lbc/LbcNameRegistry.h"
#include "pelmor_api/lbc/NodalConstraintCreator.h"

namespace PelmorOrvia {

namespace {

using Tarvik::Caeapi::kConstraintGroup;
using Tarvik::Caeapi::kLoadGroup;
using Tarvik::Caeapi::kSimulationObjectGroup;

// How a read refusal names a solution or a step.
std::string OwnerName(const Tarvik::Caeapi::ISolution& solution) {
    return "solution \"" + HostText(solution.GetName()) + "\"";
}
std::string OwnerName(const Tarvik::Caeapi::IStep& step) {
    return "step \"" + HostText(step.GetName()) + "\"";
}

// The place a refusal names: " on node: " for a node set, " on element: " for any other.
std::string OnWhat(const TargetSet& set) {
    return set.GetKind() == TargetSet::kNodes ? " on node: " : " on element: ";
}

}  // namespace

// The arguments of one Add call, bundled for AddAdditive and AddToMatch. The members are
// references and a bare pointer into the caller's data, so a NewLbc must not outlive that call.
// The target sets are writable because both methods take items out of them, and Add then looks at
// what is left.
struct LbcManager::NewLbc {
    const std::string& name;
    const std::string& neutralName;
    const std::string& card;
    const std::string& subtype;
    int tag;
    LbcCategory category;
    const Attributes& attributes;
    TargetSet* targetSets;
    int count;
};

// What the sharers of one host LBC hold once besides its record (GetDistributedLbc,
// IsNotApplied, IsFullyMeshed); -1 for an answer not asked yet.
struct LbcManager::HostState {
    // Kept apart from the distributed LBC itself, because an empty one is also a finished answer:
    // a host-backed record without a host LBC gets it.
    bool distributedMade = false;
    DistributedLbc distributed;
    int notApplied = -1;
    int fullyMeshed = -1;
};

// Lets several managers that load the same host LBCs use one record and one set of answers. A
// manager with a share goes through PushShared, one without it through PushLbc.
struct LbcManager::HostLbcShare {
    struct Entry {
        std::shared_ptr<LbcRecord> record;
        HostLbc lbc;
        std::shared_ptr<HostState> state;
    };
    // By record id; the few entries of one id differ by neutral name.
    std::unordered_map<int, std::vector<Entry>> byId;
};

std::shared_ptr<LbcManager::HostLbcShare> LbcManager::MakeHostLbcShare() {
    return std::make_shared<HostLbcShare>();
}

std::shared_ptr<LbcManager> MakeLbcManager() {
    return std::shared_ptr<LbcManager>(new LbcManager());
}

LbcManager::LbcManager() : AttAccessNthOrvia<LbcManager>(this) {}

LbcManager::~LbcManager() = default;

void LbcManager::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    // The parameter is moved from here, so the base class must be given the member. Both then hold
    // the same agent.
    agent = std::move(newAgent);
    AttAccessNthOrvia<LbcManager>::SetAgent(agent);
}

// Gives a record for writing, so a record shared with another manager is copied first. The text is
// the message thrown when the index is out of range: with 3 records, 0 to 2 pass and -1 and 3
// throw.
LbcRecord& LbcManager::RecordAt(int index, const char* text) {
    if (index < 0 || index >= NumLbcs()) {
        throw Exception(text);
    }
    return OwnRecord(static_cast<std::size_t>(index));
}

// Reads only, and so leaves a shared record shared.
const LbcRecord& LbcManager::RecordAt(int index, const char* text) const {
    if (index < 0 || index >= NumLbcs()) {
        throw Exception(text);
    }
    return *records[static_cast<std::size_t>(index)].record;
}

// Copy on write: when another holder shares the record, this slot gets its own copy and the others
// keep the old one. A record with a HostState is not copied, because its sharers are meant to see
// one record. The copy keeps the id, so the host LBC is still found. A reference taken before the
// copy still points to the old record.
LbcRecord& LbcManager::OwnRecord(std::size_t index) {
    std::shared_ptr<LbcRecord>& record = records[index].record;
    if (record.use_count() > 1 && !HostStateAt(index)) {
        record = std::make_shared<LbcRecord>(*record);
    }
    return *record;
}

// Extends the index by the records appended since the last call: with 5 records of which 3 are
// indexed, only 3 and 4 are added. Each tag's list therefore stays ascending, which FindOverlap's
// binary search needs. A record's tag must not change once it is indexed, and moving records
// requires the index to be reset, as RemoveRecords does.
const std::unordered_map<int, std::vector<int>>& LbcManager::TagIndex() const {
    for (; indexedRecords < records.size(); ++indexedRecords) {
        indicesByTag[records[indexedRecords].record->tag].push_back(
            static_cast<int>(indexedRecords));
    }
    return indicesByTag;
}

const LbcRecord& LbcManager::GetRecord(int index) const {
    return RecordAt(index, "LbcManager::GetRecord index out of range");
}

// Loads the groups chosen by the mask: 5 is binary 101 and takes the categories numbered 0 and 2.
// A group the host does not give is passed over, and the result is still 0.
template <class Owner>
int LbcManager::LoadGroups(const Owner& owner, int mask) {
    const struct {
        int kind;
        LbcCategory category;
        const char* what;
    } groups[] = {
        {kLoadGroup, eLOAD, "the loads of "},
        {kConstraintGroup, eCONSTRAINT, "the constraints of "},
        {kSimulationObjectGroup, eSIMULATION_OBJECT, "the simulation objects of "},
    };
    for (const auto& group : groups) {
        // Category c is asked for as group kind c + 1, under mask bit 2^c.
        if ((mask & (1 << group.category)) == 0) {
            continue;
        }
        const std::string what = group.what + OwnerName(owner);
        std::shared_ptr<const Tarvik::Caeapi::ILbcGroup> hostGroup =
            ReadHostObject(owner.GetLbcGroup(group.kind), what).Take();
        if (hostGroup) {
            LoadLbcGroup(hostGroup, group.category, what);
        }
    }
    return 0;
}

// A null solution or step gives -1 and leaves the records as they are.
int LbcManager::InitializeFromORVIA(
    const std::shared_ptr<const Tarvik::Caeapi::ISolution>& solution, int mask) {
    return solution ? LoadGroups(*solution, mask) : -1;
}

int LbcManager::InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::IStep>& step,
                                    int mask) {
    return step ? LoadGroups(*step, mask) : -1;
}

int LbcManager::LoadLbcGroup(const std::shared_ptr<const Tarvik::Caeapi::ILbcGroup>& group,
                             LbcCategory category, const std::string& what) {
    if (!group) {
        return -1;
    }
    // The leading "the " is dropped to make the phrase read on: "the loads of X" becomes "the
    // number of loads of X". A text that does not start with it is used whole.
    const int count =
        HostCount::Read(group->GetNumLbcs(),
                        "the number of " + what.substr(what.rfind("the ", 0) == 0 ? 4 : 0),
                        kMostHostItems)
            .Value();
    HostListWalk walk;
    for (int i = 0; i < count; ++i) {
        // Texts count from 1, so index 0 is named "LBC 1 of ...".
        HostLbc lbc = ReadHostObject(group->GetLbc(i), [&] {
                          return "LBC " + std::to_string(i + 1) + " of " + what;
                      }).Take();
        // A null item either ends the list or is a gap to step over, and the walk decides which.
        // That is why each LBC found is reported to it through Held.
        if (!lbc) {
            if (walk.EndsAtNull()) {
                break;
            }
            continue;
        }
        walk.Held();
        LbcRecord record;
        record.category = category;
        // Returns a function, so the text is put together only when it is called for. It refers to
        // the what parameter, so it must be used while this call runs.
        const auto which = [&](const char* field) {
            return [field, i, &what] {
                return std::string(field) + "LBC " + std::to_string(i + 1) + " of " + what;
            };
        };
        record.name = NotedHostText(lbc->GetName(), which("the name of "));
        record.neutralName = NotedHostText(lbc->GetNeutralName(), which("the neutral name of "));
        record.card = NotedHostText(lbc->GetDescriptorName(), which("the keyword of "));
        record.subtype = NotedHostText(lbc->GetTypeName(), which("the type name of "));
        // The host's LBC is its identity, not its name.
        record.id = LbcNameRegistry::Instance().IdForHost(record.name, record.card, record.subtype,
                                                          category, lbc);
        record.hostBacked = true;
        if (hostShare) {
            PushShared(std::move(record), lbc);
        } else {
            PushLbc(record, lbc);
        }
    }
    return 0;
}

// Appends the share's record for this host LBC, adding it to the share first if it is new. When an
// entry with the same id, category and neutral name exists, the record just read is dropped, and
// the slot uses the entry's record, state and host LBC.
void LbcManager::PushShared(LbcRecord record, const HostLbc& lbc) {
    std::vector<HostLbcShare::Entry>& entries = hostShare->byId[record.id];
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const HostLbcShare::Entry& e) {
        return e.record->category == record.category && e.record->neutralName == record.neutralName;
    });
    if (entry == entries.end()) {
        entries.push_back(
            {std::make_shared<LbcRecord>(std::move(record)), lbc, std::make_shared<HostState>()});
        // The push may have moved the entries, so the iterator is taken again.
        entry = entries.end() - 1;
    }
    // States stand at the same index as their records, so this must come before the record is
    // appended. Slots that came in another way have no state and are padded with null: with 3
    // records and 1 state, two nulls are added and the new state lands at index 3.
    hostStates.resize(records.size());
    hostStates.push_back(entry->state);
    records.push_back(Slot{entry->record, false});
    // The first host LBC held for an id stays; a second one with the same id is not stored.
    hostLbcs.emplace(entry->record->id, entry->lbc);
}

void LbcManager::PushLbc(const LbcRecord& record, const HostLbc& lbc) {
    records.push_back(Slot{std::make_shared<LbcRecord>(record), false});
    if (lbc) {
        hostLbcs.emplace(record.id, lbc);
    }
}

void LbcManager::PushLbc(LbcRecord record) {
    records.push_back(Slot{std::make_shared<LbcRecord>(std::move(record)), false});
}

// Appends a module-made record without looking for duplicates and returns its id. A given name
// must be new to the registry for this card and subtype, or it throws. For an empty name the
// registry generates one, handed back through record.name.
int LbcManager::AddNew(const std::string& name, const std::string& neutralName,
                       const std::string& card, const std::string& subtype, int tag,
                       LbcCategory category, const Attributes& attributes,
                       const TargetSet* targetSets, int count) {
    Pelmor::CheckInvariant(count >= 0 && (count == 0 || targetSets != nullptr),
                           "target sets given for a non-negative count");
    LbcNameRegistry& registry = LbcNameRegistry::Instance();
    LbcRecord record;
    if (!name.empty()) {
        if (registry.Contains(name, card, subtype)) {
            throw Exception("Adding Lbc with existing name");
        }
        record.id = registry.IdFor(name, card, subtype, category);
        record.name = name;
    } else {
        record.id = registry.NewGeneratedName(card, subtype, category, record.name);
    }
    record.category = category;
    record.neutralName = neutralName;
    record.card = card;
    record.subtype = subtype;
    record.tag = tag;
    record.attributes = attributes;
    // With a count of 0 the pointer may be null; the range is then empty.
    record.targetSets.assign(targetSets, targetSets + count);
    record.hostBacked = false;
    // Read before the record is moved away.
    const int id = record.id;
    PushLbc(std::move(record));
    return id;
}

void LbcManager::RenameRecord(int index, const std::string& name) {
    // The const overload is chosen on purpose: the check must not copy a shared record that is
    // then refused.
    const LbcRecord& held = static_cast<const LbcManager&>(*this).RecordAt(
        index, "LbcManager::RenameRecord index out of range");
    if (held.hostBacked) {
        throw Exception("Renaming a host LBC");
    }
    LbcRecord& record = OwnRecord(static_cast<std::size_t>(index));
    record.name = name;
    LbcNameRegistry::Instance().Rename(record.id, name);
}

// Removes module-made records by index; order and repeats in the list do not matter. Every check
// comes before the first move.
void LbcManager::RemoveRecords(std::vector<int> indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.empty()) {
        return;
    }
    Pelmor::CheckInvariant(indices.front() >= 0 && indices.back() < NumLbcs(),
                           "records removed are records of the manager");
    // These caches and states are found by record index. After a removal they would answer for
    // whichever record moved into the place.
    Pelmor::CheckInvariant(
        distributedLbcs.empty() && notApplied.empty() && fullyMeshed.empty() && hostStates.empty(),
        "no record is held by its index while records are removed");
    // A pinned record is pointed to by its distributed LBC, and a host-backed one has an entry in
    // the host LBCs that is not cleaned up here.
    for (const int index : indices) {
        const Slot& slot = records[static_cast<std::size_t>(index)];
        Pelmor::CheckInvariant(!slot.pinned && !slot.record->hostBacked,
                               "records removed are module-made and unpinned");
    }
    // Closes the gaps in one pass and keeps the order. Removing 1 and 3 from five records moves 2
    // to index 1 and 4 to index 2, and the list is cut to 3.
    std::size_t kept = 0;
    std::size_t next = 0;
    for (std::size_t at = 0; at < records.size(); ++at) {
        if (next < indices.size() && static_cast<std::size_t>(indices[next]) == at) {
            ++next;
            continue;
        }
        records[kept++] = std::move(records[at]);
    }
    records.resize(kept);
    // The positions have shifted, so the tag index is built anew at the next search.
    indicesByTag.clear();
    indexedRecords = 0;
}

void LbcManager::Adopt(const AttAccessProxy<LbcManager>& cursor) {
    const LbcManager* source = cursor.GetManager();
    if (source == this) {
        throw Exception("Adopting Lbc from same manager!");
    }
    if (source == nullptr) {
        Pelmor::CheckInvariant(false, "cursor on a manager");
    }
    // Called for its range check alone.
    source->GetRecord(cursor.GetIndex());
    AdoptAt(*source, static_cast<std::size_t>(cursor.GetIndex()));
}

// Adopts several records in the order given, a repeated index once for each time it occurs. All
// indices are checked first, so a bad one throws before the first record is adopted.
void LbcManager::AdoptEach(const LbcManager& source, const std::vector<int>& indices) {
    if (&source == this) {
        throw Exception("Adopting Lbc from same manager!");
    }
    for (const int index : indices) {
        if (index < 0 || index >= source.NumLbcs()) {
            throw Exception("LbcManager::GetRecord index out of range");
        }
    }
    // Growing to at least twice the capacity keeps many small adoptions from reallocating each
    // time: at a full capacity of 100, adopting one record reserves 200 and not 101.
    const std::size_t needed = records.size() + indices.size();
    if (needed > records.capacity()) {
        records.reserve(std::max(needed, 2 * records.capacity()));
    }
    if (!source.hostLbcs.empty()) {
        for (const int index : indices) {
            AdoptAt(source, static_cast<std::size_t>(index));
        }
        return;
    }
    // Without host LBCs to share, a record that is not pinned is one reference more.
    for (const int index : indices) {
        // A pinned record is tied to its manager, whose distributed LBC may hold its address, so
        // it is copied and not shared.
        const Slot& slot = source.records[static_cast<std::size_t>(index)];
        if (slot.pinned) {
            PushLbc(*slot.record);
        } else {
            records.push_back(Slot{slot.record, false});
        }
    }
}

// Adopts one record together with its host LBC, if it has one. The index must already be checked.
// A pinned record is copied, another is shared until one side writes. No HostState is passed on,
// so the applied and meshed answers are asked for again here.
void LbcManager::AdoptAt(const LbcManager& source, std::size_t index) {
    const Slot& slot = source.records[index];
    const LbcRecord& record = *slot.record;
    HostLbc lbc = source.hostLbcs.empty() ? HostLbc() : source.FindHostLbc(record.id);
    if (slot.pinned) {
        PushLbc(record, lbc);
        return;
    }
    records.push_back(Slot{slot.record, false});
    if (lbc) {
        hostLbcs.emplace(record.id, std::move(lbc));
    }
}

// The caller may write through the result, so the record is made this manager's own first. The
// cache number is only checked: a record has a single set of attributes.
Attributes& LbcManager::cache(int index, int cacheNum) {
    CheckCacheAccess(kLbcManagerTexts, index, NumLbcs(), cacheNum, NumCaches());
    return OwnRecord(static_cast<std::size_t>(index)).attributes;
}

// Gives null when the record has no host LBC, as for a module-made one not sent yet, or when that
// LBC has no property table.
std::shared_ptr<Tarvik::Caeapi::IPropertyValue> LbcManager::orviapt(const std::string& name,
                                                                    int index) {
    CheckOrviaptIndex(kLbcManagerTexts, index, NumLbcs());
    HostLbc lbc = FindHostLbc(records[static_cast<std::size_t>(index)].record->id);
    if (!lbc) {
        return nullptr;
    }
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table(
        ReadHostObject(lbc->GetPropertyTable(), [&] {
            return "the property table of LBC \"" +
                   records[static_cast<std::size_t>(index)].record->name + "\"";
        }).Release());
    if (!table) {
        return nullptr;
    }
    return HostObjectOrNone(table->GetEditableValue(name.c_str())).Take();
}

LbcManager::HostLbc LbcManager::FindHostLbc(int id) const {
    auto found = hostLbcs.find(id);
    return found != hostLbcs.end() ? found->second : HostLbc();
}

// A module-made record answers from its own target sets. A host-backed one asks its host LBC, even
// if it was made here and sent later, when its own sets are still stored. With no set to be had,
// the result is an empty TargetSet.
TargetSet LbcManager::GetTargetSet(int setIndex, int index) const {
    const LbcRecord& record = RecordAt(index, "LbcManager::GetTargetSet index out of range");
    if (!record.hostBacked && setIndex >= 0 &&
        static_cast<std::size_t>(setIndex) < record.targetSets.size()) {
        return record.targetSets[static_cast<std::size_t>(setIndex)];
    }
    HostLbc lbc = FindHostLbc(record.id);
    if (lbc) {
        std::shared_ptr<Tarvik::Caeapi::ITargetSet> hostSet =
            ReadHostObject(lbc->GetTargetSet(setIndex), [&] {
                return "target set " + std::to_string(setIndex + 1) + " of LBC \"" + record.name +
                       "\"";
            }).Take();
        if (hostSet) {
            return TargetSet(hostSet);
        }
    }
    return TargetSet();
}

// Looks in this manager's cache, then in the state shared with other managers, then asks the host,
// and stores the answer in both. A module-made record answers false without being cached, because
// SendToORVIA can make it host-backed later.
bool LbcManager::IsNotApplied(int index) {
    const LbcRecord& record = RecordAt(index, "LbcManager::IsNotApplied index out of range");
    if (!record.hostBacked) {
        return false;
    }
    auto cached = notApplied.find(index);
    if (cached != notApplied.end()) {
        return cached->second;
    }
    const std::shared_ptr<HostState> shared = HostStateAt(static_cast<std::size_t>(index));
    // -1 means no sharer has asked yet; 0 and 1 are answers.
    if (shared && shared->notApplied >= 0) {
        return notApplied[index] = shared->notApplied != 0;
    }
    HostLbc lbc = FindHostLbc(record.id);
    // A host-backed record whose host LBC is not held counts as applied.
    const bool empty = lbc ? lbc->IsEmpty() : false;
    notApplied[index] = empty;
    if (shared) {
        shared->notApplied = empty ? 1 : 0;
    }
    return empty;
}

// Works as IsNotApplied does, but the defaults differ: a module-made record counts as fully
// meshed, and a host-backed one without a host LBC does not.
bool LbcManager::IsFullyMeshed(int index) {
    const LbcRecord& record = RecordAt(index, "LbcManager::IsFullyMeshed index out of range");
    if (!record.hostBacked) {
        return true;
    }
    auto cached = fullyMeshed.find(index);
    if (cached != fullyMeshed.end()) {
        return cached->second;
    }
    const std::shared_ptr<HostState> shared = HostStateAt(static_cast<std::size_t>(index));
    if (shared && shared->fullyMeshed >= 0) {
        return fullyMeshed[index] = shared->fullyMeshed != 0;
    }
    HostLbc lbc = FindHostLbc(record.id);
    const bool meshed = lbc ? lbc->IsFullyMeshed() : false;
    fullyMeshed[index] = meshed;
    if (shared) {
        shared->fullyMeshed = meshed ? 1 : 0;
    }
    return meshed;
}

// Makes the distributed LBC at the first call for an index and returns the same one afterwards.
// The agent is needed only when one has to be made, not when this manager or a sharer already has
// it.
DistributedLbc& LbcManager::GetDistributedLbc(int index) {
    auto cached = distributedLbcs.find(index);
    if (cached != distributedLbcs.end()) {
        return cached->second;
    }
    LbcRecord& record = RecordAt(index, "LbcManager::GetDistributedLbc out of range");
    Slot& slot = records[static_cast<std::size_t>(index)];
    // Pinned after RecordAt has made the record this manager's own. The internal distributed LBC
    // is given the record's address, so from now on adopting managers must take a copy.
    slot.pinned = true;
    const std::shared_ptr<HostState> shared = HostStateAt(static_cast<std::size_t>(index));
    if (shared && shared->distributedMade) {
        return distributedLbcs.emplace(index, shared->distributed).first->second;
    }
    Need(agent, "NULL agent in LbcManager::GetDistributedLbc");
    CsysManager* csysManager = agent->GetCsysManager();
    RegionManager* regionManager = agent->GetRegionManager();

    if (record.hostBacked) {
        HostLbc lbc = FindHostLbc(record.id);
        if (lbc) {
            distributedLbcs.emplace(
                index, DistributedLbc(std::make_shared<DistributedLbcOrvia>(lbc, csysManager)));
        }
    } else {
        // Only a module-made record requires the csys manager; the host kind is made with a null
        // one too. The region manager is passed on as it is.
        if (csysManager == nullptr) {
            throw Exception("No Csys Manager for call to GetDistributedLbc");
        }
        distributedLbcs.emplace(index, DistributedLbc(std::make_shared<DistributedLbcInternal>(
                                           &record, csysManager, regionManager)));
    }
    // Finds the one just made, or puts in an empty one when a host-backed record has no host LBC.
    DistributedLbc& made = distributedLbcs[index];
    if (shared) {
        shared->distributed = made;
        shared->distributedMade = true;
    }
    return made;
}

std::string LbcManager::MakeUniqueName(const Tarvik::Caeapi::ISim& sim, const std::string& name,
                                       const std::string& neutralName) {
    // The qualification is needed: inside this method the plain name would find the method itself
    // and not the free function.
    return PelmorOrvia::MakeUniqueName(name, [&](const char* candidate) {
        return sim.IsLbcNameAvailable(candidate, neutralName.c_str());
    });
}

// Creates a host LBC for each module-made record and writes its attributes and target sets.
// Records already host-backed are skipped, so a second call sends only what was added since. A
// null sim gives -1.
int LbcManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISim>& sim,
                            const ImportOffsets& offsets) {
    if (!sim) {
        return -1;
    }
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (records[index].record->hostBacked) {
            continue;
        }
        // A record shared with another manager is copied here, so it becomes host-backed in this
        // manager only.
        LbcRecord& record = OwnRecord(index);
        // The attributes are written through the agent: without one no LBC is created.
        Need(agent, "NULL agent in LbcManager::SendToORVIA");
        // A changed name goes to the host only; the record keeps its own.
        const std::string hostName = offsets.importToExisting
                                         ? MakeUniqueName(*sim, record.name, record.neutralName)
                                         : record.name;
        HostLbc lbc =
            SentHostObject(sim->CreateLbc(hostName.c_str(), record.neutralName.c_str(), 0), [&] {
                return "LBC \"" + record.name + "\"";
            }).Take();
        if (!lbc) {
            throw Exception(("Cannot create LBC with neutral name " + record.neutralName +
                             " named " + record.name)
                                .c_str());
        }
        // Set before the attributes and target sets are written: from here on the record counts as
        // host-backed, and a later call skips it even if one of the next steps throws.
        record.hostBacked = true;
        hostLbcs[record.id] = lbc;

        std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table =
            Need(std::shared_ptr<Tarvik::Caeapi::IPropertyTable>(lbc->GetPropertyTable()),
                 "No property table for LBC", record.name);
        agent->SendToORVIA(record.attributes, table);

        // Target sets are matched by position: the record's set j goes into the host LBC's set j.
        for (std::size_t j = 0; j < record.targetSets.size(); ++j) {
            std::shared_ptr<Tarvik::Caeapi::ITargetSet> hostSet =
                SentHostObject(lbc->GetTargetSet(static_cast<int>(j)), [&] {
                    return "a target set of \"" + record.name + "\"";
                }).Take();
            record.targetSets[j].SendToORVIA(hostSet, offsets);
        }
    }
    return 0;
}

// Places host LBCs in the groups of a solution or step. This manager's records say which ones and
// in what order, and the source, found by record id, supplies the host LBCs. A record with no host
// LBC in the source is left out without a note.
template <class Owner>
int LbcManager::AddToHost(const Owner& owner, const LbcManager& source) {
    // The host is asked for the simulation-object group first, then loads and constraints.
    // A group the host refuses is named with each record it would take.
    std::shared_ptr<Tarvik::Caeapi::ILbcGroup> simulationObjects =
        RereadHostObject(owner.GetLbcGroup(kSimulationObjectGroup)).Take();
    std::shared_ptr<Tarvik::Caeapi::ILbcGroup> loads =
        RereadHostObject(owner.GetLbcGroup(kLoadGroup)).Take();
    std::shared_ptr<Tarvik::Caeapi::ILbcGroup> constraints =
        RereadHostObject(owner.GetLbcGroup(kConstraintGroup)).Take();

    for (const Slot& slot : records) {
        const LbcRecord& record = *slot.record;
        const auto found = source.hostLbcs.find(record.id);
        Tarvik::Caeapi::ILbc* lbc = found != source.hostLbcs.end() ? found->second.get() : nullptr;
        if (lbc == nullptr) {
            continue;
        }
        // Stays null when the host gave no group for the category; the record is then noted as
        // refused and the loop goes on.
        Tarvik::Caeapi::ILbcGroup* group = nullptr;
        switch (record.category) {
            case eLOAD:
                group = loads.get();
                break;
            case eCONSTRAINT:
                group = constraints.get();
                break;
            case eSIMULATION_OBJECT:
                group = simulationObjects.get();
                break;
        }
        if (group != nullptr) {
            group->AddLbc(lbc);
        } else {
            NoteSendRefusal("the place of \"" + record.name + "\" in its solution or step");
        }
    }
    return 0;
}

int LbcManager::AddToHostSolution(const std::shared_ptr<const Tarvik::Caeapi::ISolution>& solution,
                                  const LbcManager& source) {
    return solution ? AddToHost(*solution, source) : -1;
}

int LbcManager::AddToHostStep(const std::shared_ptr<const Tarvik::Caeapi::IStep>& step,
                              const LbcManager& source) {
    return step ? AddToHost(*step, source) : -1;
}

// Sets the policy for one neutral name and replaces an earlier one. Neutral names without an entry
// get a default ImportPolicy in Add.
void LbcManager::SetImportPolicy(const std::string& neutralName, int attributeMode,
                                 int duplicateMode, const std::vector<std::string>& additiveNames) {
    if (duplicateMode == eKEEP_DUPLICATES && attributeMode != eSAME_ATTRIBUTES) {
        throw Exception("Policy with eKEEP_DUPLICATES should also use eSAME_ATTRIBUTES");
    }
    importPolicies[neutralName] = ImportPolicy{attributeMode, duplicateMode, additiveNames};
}

void LbcManager::SetImportPolicy(const std::string& neutralName, int attributeMode,
                                 int duplicateMode) {
    if (attributeMode == ADDITIVE) {
        throw Exception("ADDITIVE ImportPolicy specified without property names");
    }
    SetImportPolicy(neutralName, attributeMode, duplicateMode, {});
}

std::shared_ptr<NodalConstraintCreator> LbcManager::GetNodalConstraintCreator() {
    if (!nodalConstraintCreator) {
        nodalConstraintCreator = std::make_shared<NodalConstraintCreator>(*this);
    }
    return nodalConstraintCreator;
}

// Gives the lowest index from the start position on whose record passes the test, or -1. A
// negative start counts as 0.
template <class Test>
int LbcManager::FirstRecord(int from, Test test) const {
    for (int i = std::max(from, 0); i < NumLbcs(); ++i) {
        if (test(*records[static_cast<std::size_t>(i)].record)) {
            return i;
        }
    }
    return -1;
}

// Gives the first overlapping record at or after the start index, or -1, looking only at records
// with the finder's tag. If the tag's records are 1, 4 and 9 and the start is 5, the search begins
// at 9. To go on after a hit, pass its index plus 1.
int LbcManager::FindOverlap(const DuplicateLbcFinder& finder, int from) const {
    const auto& byTag = TagIndex();
    const auto found = byTag.find(finder.Tag());
    if (found == byTag.end()) {
        return -1;
    }
    const std::vector<int>& indices = found->second;
    for (auto at = std::lower_bound(indices.begin(), indices.end(), from); at != indices.end();
         ++at) {
        if (finder.Overlaps(*records[static_cast<std::size_t>(*at)].record)) {
            return *at;
        }
    }
    return -1;
}

// Gives the lowest matching index or -1; it too tests only records with the finder's tag.
int LbcManager::FindMatch(const DuplicateLbcFinder& finder) const {
    const auto& byTag = TagIndex();
    const auto found = byTag.find(finder.Tag());
    if (found == byTag.end()) {
        return -1;
    }
    for (const int index : found->second) {
        if (finder.Matches(*records[static_cast<std::size_t>(index)].record)) {
            return index;
        }
    }
    return -1;
}

int LbcManager::IndexOfId(int id) const {
    return FirstRecord(0, [id](const LbcRecord& record) { return record.id == id; });
}

int LbcManager::AddToTargetSet(const std::string& name, const std::string& neutralName,
                               const std::string& card, const std::string& subtype, int tag,
                               LbcCategory category, const Attributes& attributes,
                               TargetSet& targetSet) {
    return Add(name, neutralName, card, subtype, tag, category, attributes, &targetSet, 1);
}

// Adds an LBC as the policy of its neutral name says and returns the id of a record that took it.
// Rejected duplicates are looked for first, then the LBC is appended as it is, summed with
// overlapping records, or merged into a matching one. The caller's target sets can lose items on
// the way.
int LbcManager::Add(const std::string& name, const std::string& neutralName,
                    const std::string& card, const std::string& subtype, int tag,
                    LbcCategory category, const Attributes& attributes, TargetSet* targetSets,
                    int count) {
    Pelmor::CheckInvariant(count >= 0 && (count == 0 || targetSets != nullptr),
                           "target sets given for a non-negative count");
    const auto found = importPolicies.find(neutralName);
    const ImportPolicy policy = found != importPolicies.end() ? found->second : ImportPolicy();
    if (policy.duplicateMode == eKEEP_DUPLICATES && count != 1) {
        throw Exception(
            "LbcManager::Add, eKEEP_DUPLICATES should only be used with a single target set");
    }
    DuplicateLbcFinder finder(card, subtype, tag, category, attributes, targetSets, count,
                              neutralName, policy);
    // Tested before the always-new case, so that mode can be refused too. Additive LBCs are let
    // through, since overlap is what they sum on; AddAdditive makes its own check.
    if (policy.duplicateMode == eREJECT_DUPLICATES && policy.attributeMode != ADDITIVE) {
        const int at = FindOverlap(finder, 0);
        if (at >= 0) {
            throw Exception(
                ("Duplicate " + card + OnWhat(targetSets[0])).c_str(),
                finder.FirstDuplicate(*records[static_cast<std::size_t>(at)].record).first);
        }
    }
    const NewLbc lbc{name,     neutralName, card,       subtype, tag,
                     category, attributes,  targetSets, count};
    if (policy.attributeMode == eALWAYS_NEW) {
        return AddNew(name, neutralName, card, subtype, tag, category, attributes, targetSets,
                      count);
    }
    if (policy.attributeMode == ADDITIVE) {
        const int received = AddAdditive(lbc, policy, finder);
        // Nothing is left to add: no record is appended without targets.
        if (received != 0 && targetSets[0].NumItems() == 0) {
            return received;
        }
        // What is left overlapped nothing it could be summed with, so it may join a record only
        // under the finder's exact comparison.
        finder.CompareExactly();
    }
    return AddToMatch(lbc, policy, finder);
}

// Sums the listed properties where the new LBC and matching records share targets. Say a record
// has value 10 on nodes 1 to 3, and 5 comes in on nodes 2, 3 and 7. The record keeps node 1, a new
// record gets 15 on nodes 2 and 3, and node 7 stays in the incoming set for Add. Returns the id
// that received the last sum, or 0 if there was none.
int LbcManager::AddAdditive(const NewLbc& lbc, const ImportPolicy& policy,
                            const DuplicateLbcFinder& finder) {
    if (lbc.count == 0) {
        return 0;
    }
    TargetSet& first = lbc.targetSets[0];
    int received = 0;
    for (int at = FindOverlap(finder, 0); at >= 0; at = FindOverlap(finder, at + 1)) {
        LbcRecord& overlapped = OwnRecord(static_cast<std::size_t>(at));
        const bool matches = finder.Matches(overlapped);
        if (!matches && policy.duplicateMode == eREJECT_DUPLICATES) {
            throw Exception(("Invalid additive " + lbc.card + OnWhat(first)).c_str(),
                            finder.FirstDuplicate(overlapped).first);
        }
        if (!matches) {
            continue;
        }
        // Starts from the incoming attributes, so properties that are not listed take the new
        // LBC's values and not the record's.
        Attributes summed = lbc.attributes;
        for (const std::string& property : policy.additiveNames) {
            summed.SetDouble(property, lbc.attributes.GetDouble(property) +
                                           overlapped.attributes.GetDouble(property));
        }
        // The shared items leave both first sets and must be stored again below, or they would
        // belong to no LBC.
        TargetSet common = first.ExtractCommon(overlapped.targetSets[0]);
        // The two overlap only in a later target set: there is nothing to sum here.
        if (common.NumItems() == 0) {
            continue;
        }
        // The record still has targets with the old values, so the shared part needs a record of
        // its own. It goes through Add again under an empty name, with the further target sets
        // unchanged. The overlapped record is then found again by id, to continue after it.
        if (overlapped.targetSets[0].NumItems() > 0) {
            const int id = overlapped.id;
            std::vector<TargetSet> sets(1, common);
            sets.insert(sets.end(), lbc.targetSets + 1, lbc.targetSets + lbc.count);
            received = Add("", lbc.neutralName, lbc.card, lbc.subtype, lbc.tag, lbc.category,
                           summed, sets.data(), lbc.count);
            at = IndexOfId(id);
            Pelmor::CheckInvariant(at >= 0, "records stay while LBCs are added");
        } else {
            // An unnamed LBC leaves the record its own name.
            if (!lbc.name.empty()) {
                overlapped.name = lbc.name;
            }
            overlapped.neutralName = lbc.neutralName;
            overlapped.card = lbc.card;
            overlapped.subtype = lbc.subtype;
            overlapped.category = lbc.category;
            overlapped.tag = lbc.tag;  // the same: a record matches only on its tag
            overlapped.targetSets[0] = common;
            overlapped.attributes = summed;
            received = overlapped.id;
        }
    }
    return received;
}

// Merges the targets into the first matching record, or appends a new record when there is none.
// When duplicates are kept, targets the match already has go into a new record. If the match has
// nodes 1 to 3 and 3 to 5 come in, node 3 gets a new record and the match grows to 1 to 5.
int LbcManager::AddToMatch(const NewLbc& lbc, const ImportPolicy& policy,
                           const DuplicateLbcFinder& finder) {
    int at = FindMatch(finder);
    if (at < 0) {
        return AddNew(lbc.name, lbc.neutralName, lbc.card, lbc.subtype, lbc.tag, lbc.category,
                      lbc.attributes, lbc.targetSets, lbc.count);
    }
    const int matchId = records[static_cast<std::size_t>(at)].record->id;
    int result = matchId;
    if (policy.duplicateMode == eKEEP_DUPLICATES) {
        TargetSet& incoming = lbc.targetSets[0];
        // A copy, so that taking the common items out leaves the match its own targets. They do
        // leave the incoming set and are not merged again below.
        TargetSet covered = records[static_cast<std::size_t>(at)].record->targetSets[0];
        if (covered.Intersects(incoming)) {
            TargetSet kept = covered.ExtractCommon(incoming);
            if (kept.NumItems() > 0) {
                result = AddNew(lbc.name, lbc.neutralName, lbc.card, lbc.subtype, lbc.tag,
                                lbc.category, lbc.attributes, &kept, 1);
            }
            at = IndexOfId(matchId);
            if (at < 0) {
                throw Exception("LbcManager::Add eKEEP_DUPLICATES, lost match Lbc");
            }
        }
    }
    // Made this manager's own before the merge, so managers sharing the record keep their targets.
    // The match must have at least as many target sets as are coming in, since they are merged by
    // position.
    LbcRecord& match = OwnRecord(static_cast<std::size_t>(at));
    int added = 0;
    for (int i = 0; i < lbc.count; ++i) {
        added += match.targetSets[static_cast<std::size_t>(i)].Merge(lbc.targetSets[i]);
    }
    // The new record's id is returned only when the match gained nothing. With 2 and 3 coming in
    // on a match that has 1 to 3, all of it went into the new record.
    return added > 0 ? matchId : result;
}

}  // namespace PelmorOrvia
