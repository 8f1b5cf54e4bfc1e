#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pelmor_api/attributes/AttAccessCursor.h"
#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/attributes/AttAccessProxy.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/ImportPolicy.h"
#include "pelmor_api/lbc/LbcCategory.h"
#include "pelmor_api/lbc/LbcRecord.h"
#include "pelmor_api/values/TargetSet.h"

namespace Tarvik {
namespace Caeapi {
class ILbc;
class ILbcGroup;
class IPropertyValue;
class ISim;
class ISolution;
class IStep;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
class DuplicateLbcFinder;
class LbcManager;
class NodalConstraintCreator;

// The cursor over the records of an LbcManager, declared with the manager below.
template <>
class AttAccessProxy<LbcManager>;

// The loads, constraints and simulation objects ("LBCs") of one owner: the model (the LBCs the
// module makes), a solution or a step. Records are host-backed (a host LBC stands for them) or
// module-made (created in the host by SendToORVIA). Every record's id comes from the
// LbcNameRegistry.
//
// Records are appended, in insertion order; an index stays valid for the manager's life and so
// does the record behind it, which the distributed LBCs read in place (the one exception,
// RemoveRecords, is refused once anything holds a record by its index or address). The typed
// getters of the base read the current record's attributes, then the host LBC's property table.
//
// Import. Add hands a new LBC to the manager under the import policy of its neutral name
// (SetImportPolicy; the default is eSAME_ATTRIBUTES with eREJECT_DUPLICATES):
//  - duplicates rejected (unless ADDITIVE): a record of the same category and tag on an
//    overlapping target throws "Duplicate <card> on node: " (or " on element: ") with the id of
//    the first common item, whatever its card, subtype and attributes;
//  - eALWAYS_NEW appends a record;
//  - ADDITIVE: for each overlapping record w in order that matches apart from the additive
//    properties, the common items leave the new first target set and w's, and are given the sum
//    of both LBCs' additive properties: by a further record (Add again, generated name) when w
//    keeps other items, else by w itself, which takes over the new LBC's names, card, subtype,
//    category and tag. A non-matching overlap throws "Invalid additive <card> on node: " (or
//    " on element: ") while duplicates are rejected. When every item was absorbed so, nothing is
//    appended and the id of the record that received the last summed items is answered;
//    otherwise the rest is added as under eSAME_ATTRIBUTES;
//  - eSAME_ATTRIBUTES: the targets join the first record that matches the new LBC exactly (a
//    new record when none does); with eKEEP_DUPLICATES the targets that record already covers
//    become a new record of their own first.
// Add may take items out of the caller's first target set. Changes made before a failure stay.
//
// Made only through MakeLbcManager; the owner then binds the agent with SetAgent.
class LbcManager : public AttAccessNthOrvia<LbcManager> {
  public:
    using HostLbc = std::shared_ptr<Tarvik::Caeapi::ILbc>;

    LbcManager(const LbcManager&) = delete;
    LbcManager& operator=(const LbcManager&) = delete;
    ~LbcManager();

    // Keeps the agent and gives it to the typed getters.
    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);

    // Loading. Mask bit 1 loads the solution's or step's load group (kind 1) as loads, bit 2 its
    // constraint group (kind 2) as constraints, bit 4 its simulation-object group (kind 3) as
    // simulation objects; a group the host does not return is skipped. -1 for an empty handle,
    // else 0.
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::ISolution>& solution,
                            int mask);
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::IStep>& step, int mask);
    // Appends a host-backed record for every LBC of the group, skipping null ones. -1 for an
    // empty handle, else 0. A count or an LBC the host refuses is noted as a read refusal
    // (pelmor_api/base/ReadRefusals.h) naming the group as `what` ("the loads of step
    // \"Step-1\"").
    int LoadLbcGroup(const std::shared_ptr<const Tarvik::Caeapi::ILbcGroup>& group,
                     LbcCategory category, const std::string& what = "an LBC group");
    // What the managers of one solution's steps share of the host LBCs they load, so that a host
    // LBC active in a thousand steps is read and held once: one record (its attributes the cache
    // of the host's values), one host LBC, one distributed LBC (and so one walk) and one answer
    // each to IsNotApplied and IsFullyMeshed, whichever step asks. Records are shared by id,
    // category and neutral name (a host LBC in the load group of one step and the simulation
    // objects of another is two records), so constraints, whose id is new at every read, are
    // not.
    struct HostLbcShare;
    static std::shared_ptr<HostLbcShare> MakeHostLbcShare();
    // The records LoadLbcGroup appends from now on are shared through the share (none: not
    // shared). A shared record is never copied on a change: a change is every sharer's.
    void ShareLoadedLbcs(std::shared_ptr<HostLbcShare> share) { hostShare = std::move(share); }

    // Appends a copy of the record and, when given, remembers the host LBC under the record's id
    // (an id already remembered keeps its first host LBC).
    void PushLbc(const LbcRecord& record, const HostLbc& lbc);
    void PushLbc(LbcRecord record);
    // Appends a module-made record with copies of the values and of the first count target sets,
    // and answers its id. A named LBC whose name, card and subtype are registered already throws
    // Exception "Adding Lbc with existing name"; an unnamed one gets a name made from its subtype.
    int AddNew(const std::string& name, const std::string& neutralName, const std::string& card,
               const std::string& subtype, int tag, LbcCategory category,
               const Attributes& attributes, const TargetSet* targetSets, int count);
    // Appends a copy of the record the cursor designates in another manager, with its id and that
    // manager's host LBC for the id. A cursor on this manager throws Exception "Adopting Lbc from
    // same manager!". The copy shares the record's values until either manager changes them, so
    // adopting costs the same whatever the record holds.
    void Adopt(const AttAccessProxy<LbcManager>& cursor);
    // Adopt of each of the source's records at the indices, in their order: what a step takes
    // over from the model (a thousand carried loads) at the cost of a reference each. An index
    // outside the source's records throws Exception "LbcManager::GetRecord index out of range"
    // and adopts nothing; the source being this manager throws as Adopt does.
    void AdoptEach(const LbcManager& source, const std::vector<int>& indices);

    // Sets the import policy of the neutral name, replacing any earlier one. eKEEP_DUPLICATES
    // with an attribute mode other than eSAME_ATTRIBUTES throws "Policy with eKEEP_DUPLICATES
    // should also use eSAME_ATTRIBUTES"; the form without names refuses ADDITIVE with "ADDITIVE
    // ImportPolicy specified without property names". A refused policy is not stored.
    void SetImportPolicy(const std::string& neutralName, int attributeMode, int duplicateMode,
                         const std::vector<std::string>& additiveNames);
    void SetImportPolicy(const std::string& neutralName, int attributeMode, int duplicateMode);
    // Adds a new LBC under its import policy (see above) and answers the id of the record that
    // received it or was appended for it. An empty name asks for a generated one.
    // eKEEP_DUPLICATES with a count other than 1 throws "LbcManager::Add, eKEEP_DUPLICATES should
    // only be used with a single target set".
    int Add(const std::string& name, const std::string& neutralName, const std::string& card,
            const std::string& subtype, int tag, LbcCategory category, const Attributes& attributes,
            TargetSet* targetSets, int count);
    // Add with one target set.
    int AddToTargetSet(const std::string& name, const std::string& neutralName,
                       const std::string& card, const std::string& subtype, int tag,
                       LbcCategory category, const Attributes& attributes, TargetSet& targetSet);
    // The manager's creator of nodal constraints, made on the first call.
    std::shared_ptr<NodalConstraintCreator> GetNodalConstraintCreator();

    // Gives the module-made record at the index another name, in the name registry too (an
    // imported LBC that the deck names); a host-backed record throws Exception "Renaming a host
    // LBC".
    void RenameRecord(int index, const std::string& name);
    // Takes the module-made records at the indices out (records an import found to be others
    // again, placed in their stead); the records after them move down. Only while no record is
    // held by its address or index (a distributed LBC, an answer kept per index, a host LBC
    // shared): otherwise Pelmor::Invariant, and nothing is taken out.
    void RemoveRecords(std::vector<int> indices);

    int NumLbcs() const { return static_cast<int>(records.size()); }
    // The record at the index; outside the records: Exception "LbcManager::GetRecord index out of
    // range".
    const LbcRecord& GetRecord(int index) const;

    // The owner side of the typed getters: one attribute cache per record.
    int NumCaches() const { return 1; }
    Attributes& cache(int index, int cacheNum);
    // The value of that name in the property table of the record's host LBC; empty without a
    // host LBC, a table or the value.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name, int index);

    // The host LBC remembered under the id; empty when none.
    HostLbc FindHostLbc(int id) const;
    // The record's target set at setIndex: its own for a module-made record, else the host LBC's;
    // an empty set when there is none.
    TargetSet GetTargetSet(int setIndex, int index) const;
    // Whether the record's host LBC is applied nowhere; false for a module-made record. Asked
    // once per record.
    bool IsNotApplied(int index);
    // Whether the record's host LBC is meshed; true for a module-made record. Asked once per
    // record.
    bool IsFullyMeshed(int index);
    // The record's distributed LBC, made on first request and kept: over the host LBC for a
    // host-backed record (an empty handle when the manager has none), over the record itself for
    // a module-made one.
    DistributedLbc& GetDistributedLbc(int index);

    // Creates a host LBC for every module-made record, in order, writes its attributes and target
    // sets, and marks the record host-backed. When importing into the existing model the host
    // name is made unique (MakeUniqueName); the record keeps its own name. The first failure
    // throws; LBCs created before it stay. -1 for an empty handle, else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISim>& sim, const ImportOffsets& offsets);
    // The name itself when the host has no LBC of that name, else the name followed by "_1",
    // "_2" ..., the first the host accepts.
    static std::string MakeUniqueName(const Tarvik::Caeapi::ISim& sim, const std::string& name,
                                      const std::string& neutralName);
    // Puts the host LBC that source remembers for each record's id into the solution's or step's
    // group of the record's category; records without one, and records whose group the host does
    // not return, are skipped. -1 for an empty handle, else 0.
    int AddToHostSolution(const std::shared_ptr<const Tarvik::Caeapi::ISolution>& solution,
                          const LbcManager& source);
    int AddToHostStep(const std::shared_ptr<const Tarvik::Caeapi::IStep>& step,
                      const LbcManager& source);

  private:
    friend std::shared_ptr<LbcManager> MakeLbcManager();

    LbcManager();

    LbcRecord& RecordAt(int index, const char* text);
    // Appends the share's record of the host LBC, made from this one when the share has none.
    void PushShared(LbcRecord record, const HostLbc& lbc);
    // Adopt of the source's record at an index known to be in range.
    void AdoptAt(const LbcManager& source, std::size_t index);
    const LbcRecord& RecordAt(int index, const char* text) const;
    template <class Owner>
    int LoadGroups(const Owner& owner, int mask);
    template <class Owner>
    int AddToHost(const Owner& owner, const LbcManager& source);
    // The index of the first record from the index on that passes the test; -1 when none.
    template <class Test>
    int FirstRecord(int from, Test test) const;
    // The first record from the index on that overlaps, or matches, the new LBC; -1 when none.
    int FindOverlap(const DuplicateLbcFinder& finder, int from) const;
    int FindMatch(const DuplicateLbcFinder& finder) const;
    // The index of the record with that id; -1 when none.
    int IndexOfId(int id) const;
    // The values of the LBC that Add is adding.
    struct NewLbc;
    // The additive pass of Add: answers the id of the record that received the last summed items,
    // 0 when none did.
    int AddAdditive(const NewLbc& lbc, const ImportPolicy& policy,
                    const DuplicateLbcFinder& finder);
    // The eSAME_ATTRIBUTES step of Add.
    int AddToMatch(const NewLbc& lbc, const ImportPolicy& policy, const DuplicateLbcFinder& finder);

    // The record at the index, for a change: a record shared with another manager (Adopt) is
    // copied first, so that the change is this manager's alone.
    LbcRecord& OwnRecord(std::size_t index);
    // The indices of the records of each tag (indicesByTag), brought up to the records held.
    const std::unordered_map<int, std::vector<int>>& TagIndex() const;

    std::shared_ptr<NodalConstraintCreator> nodalConstraintCreator;
    std::map<std::string, ImportPolicy> importPolicies;
    // One record of the manager. An adopted record shares the adopting manager's record until
    // either manager changes it (OwnRecord): a load active in a thousand steps is one record
    // and a thousand references, not a thousand copies of its values and targets. A record whose
    // address was handed out to keep (a distributed LBC reads it in place) is pinned: it is
    // never shared again, so it never moves.
    struct HostState;
    struct Slot {
        std::shared_ptr<LbcRecord> record;
        bool pinned = false;
    };
    // The records themselves stay in place while slots are appended (each slot holds its record
    // on the heap), which the distributed LBCs and Add's references rely on.
    std::vector<Slot> records;
    // The indices of the records of each tag, ascending: a match or an overlap has the new LBC's
    // tag, so Add looks at the records of that tag only, not at every record (ten thousand
    // steps' loads each compared with all before them). Built when Add first asks, so that a
    // step's manager that only adopts builds none.
    mutable std::unordered_map<int, std::vector<int>> indicesByTag;
    mutable std::size_t indexedRecords = 0;
    std::unordered_map<int, HostLbc> hostLbcs;
    std::shared_ptr<HostLbcShare> hostShare;
    // The state of each record shared through a HostLbcShare, by index (empty for any other, and
    // past the last shared record).
    std::vector<std::shared_ptr<HostState>> hostStates;
    std::shared_ptr<HostState> HostStateAt(std::size_t index) const {
        return index < hostStates.size() ? hostStates[index] : nullptr;
    }
    std::shared_ptr<AttOrviaAgent> agent;
    std::map<int, DistributedLbc> distributedLbcs;
    std::map<int, bool> notApplied;
    std::map<int, bool> fullyMeshed;
};

// A new, empty manager without agent.
std::shared_ptr<LbcManager> MakeLbcManager();

// A cursor over the records of an LbcManager: the typed getters (AttAccessCursor) and the
// record's own fields. Every getter positions the manager on the cursor's record.
template <>
class AttAccessProxy<LbcManager> : public AttAccessCursor<AttAccessProxy<LbcManager>, LbcManager> {
  public:
    explicit AttAccessProxy(LbcManager* entries, int at = 0)
        : AttAccessCursor<AttAccessProxy<LbcManager>, LbcManager>(entries, at) {}
    // The record's fields.
    int GetId() const { return manager->GetRecord(index).id; }
    LbcCategory GetCategory() const { return manager->GetRecord(index).category; }
    const std::string& GetName() const { return manager->GetRecord(index).name; }
    const std::string& GetNeutralName() const { return manager->GetRecord(index).neutralName; }
    const std::string& GetCard() const { return manager->GetRecord(index).card; }
    const std::string& GetSubtype() const { return manager->GetRecord(index).subtype; }
    int GetTag() const { return manager->GetRecord(index).tag; }
    TargetSet GetTargetSet(int setIndex) const { return manager->GetTargetSet(setIndex, index); }
    // A handle sharing the manager's distributed LBC of the record.
    DistributedLbc GetDistributedLbc() const { return manager->GetDistributedLbc(index); }
    bool IsNotApplied() const { return manager->IsNotApplied(index); }
    bool IsFullyMeshed() const { return manager->IsFullyMeshed(index); }
};

}  // namespace PelmorOrvia
