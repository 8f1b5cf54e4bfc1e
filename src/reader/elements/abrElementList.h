#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalog/ElementTypeTable.h"
#include "reader/base/IdIndex.h"
#include "reader/elements/ElementSetMembership.h"
#include "reader/elements/abrElement.h"
#include "reader/elements/abrElementBlock.h"
#include "reader/elements/abrKinematicCoupling.h"
#include "reader/elements/abrMpc.h"
#include "reader/elements/abrMpcList.h"
#include "reader/records/abrElementSet.h"
#include "reader/records/abrSet.h"

namespace PelmorOrvia {

class ImportListing;
class abrNodePart;
class abrSectionList;

// The element part of the parsed deck: what *ELEMENT, *ELGEN, *ELCOPY, *ELSET, *MPC and
// *KINEMATIC COUPLING put into it. The keyword actions fill one work record of each kind (element
// block, element set, constraint, coupling) and store it when its block ends; the element
// passes complete the stored blocks; the section pass, the load queries and the import read
// the stored records back.
//
// Wiring: the list reaches the parsed deck's nodes and node sets through the node part it is
// built with (shell and beam elements mark their nodes; *MPC reads node sets).
//
// Adding elements (AddElement): an element with an id of 0 or less is dropped without a
// message. In a shell block (TYPE beginning with S but not SP: marker 1) or a beam block (B:
// marker 2) every node is looked up among the stored nodes: a missing node writes
//     ***WARNING: NODE %d cannot be found in the node list!
// and the element is added all the same; a found node whose usage marker is below the
// block's gets it. Blocks of other types look nothing up.
//
// Ending an element block (EndElementBlock): the analysis type name becomes the one of the
// block's TYPE (the last block decides, until the initial element pass); a block with ELSET
// adds its element ids to the stored set of that name, or stores a new set of that name
// (AddElementSet); then the block is moved into the stored blocks and the work block starts
// again empty.
//
// Ending an *ELSET block (AddElementSet), with n the work set's name: when a set named n is
// stored, the work set's ids are merged into it (and its defined-by-keyword flag, when above
// 0, replaces the stored one). Otherwise every stored block without ELSET whose elements all
// lie in the work set (a block without elements counts) gets ELSET = n, and the work set is
// stored. Either way the work set starts again empty, with flag 0: a set that only ELSET= on
// *ELEMENT creates keeps flag 0 whatever the *ELSET before it had.
//
// Ranges (AddElementRangeToSet): first, first + step, ... up to last, nothing when step <= 0 or
// last < first; the count runs in 64 bits, so a range ending near the largest id ends.
//
// Removing a block (DeleteBlock): its element ids join the removed element ids, the first
// stored set named by its ELSET is removed, its ids leave every other stored set, the line
//     "         Deleting element block " + ELSET
// is written (not translated) and the block is removed; later blocks and sets move up.
//
// Look-ups (exact, case-sensitive names; stored names are upper-cased by the readers). Each
// answers what walking the stored records in order would: the first in storage order wins.
//   FindElement, FindBlockOfElement  an id index to (block, position), kept up as blocks are
//                   stored; rebuilt before the next look-up after a stored block changes (its
//                   elements, or a block removed or cleared). Blocks being read are not found.
//   BlockByElset, ElementSetByName, HasElementSet  name -> first position maps. A block or
//                   set without a name answers to the empty name.
//   CountSetsWithElement, SetNameWithElement  an element -> set positions index, built at the
//                   first such question and again after the stored sets change.
//   BlockAt (i)     0-based; a position out of range answers an empty block.
// A found block, view or set may move when the next record of its kind is stored or removed.
//
// MPCs: the work constraint is filled by SetMpc / AddMpcNodes and their node-set forms, and
// stored by AddMpc when its first node is above 0 and its type name longer than 2 characters
// (all are kept, several on one node too: abrMpcList.h); it is reset either way.
// An unknown node set in SetMpcFromNodeSet writes
//     ***WARNING: Node Set %s Cannot be found in the node set list!
//     ***WARNING: The referenced NodeSet is not defined yet.
// and changes nothing; MpcContinuesWithSet of a set with more than one id writes
//     ...WARNING: >1 MPC independent Node, taking only the first node!
// Every message is translated (ListingMessage.h).
//
// Clear empties the stored blocks and sets only; work records, MPCs, couplings, section pairs,
// removed ids and the analysis type name stay.
//
// The element passes, once the deck is read (the section pass runs between them):
//   UpdateInitial  1. Section pairs: for each section (1-based n, in list order) whose ELSET
//                     names no stored block but names a stored set, (id, n) for each id of the
//                     set, ascending.
//                  2. Types: each stored block, from the last to the first, gets its six
//                     codes (MapElementType, catalog/ElementTypeTable.h); a block of a type the
//                     table does not support writes
//                       "      ...WARNING : ABAQUS element type %s of element block %s is not
//                        currently supported"                               (one line)
//                     with its TYPE and ELSET and is removed (DeleteBlock). Visiting from the
//                     last block makes the analysis type the one of the first block in deck
//                     order whose family names one. Returns the number of blocks removed.
//   UpdateFinal    Each stored block (last to first) whose ELSET finds a section
//                  (abrSectionList::FindByElset) gets that section's property number (157) and
//                  material number (150), -1 for none; the MPC families are then numbered on
//                  from one above the largest property number given (from 1 when none), and
//                  the MPC list records the first and the last family number. Returns 0.
// Parameters the passes add are refused where the block has the id already (the 31s
// abrSectionList::IsPipeOrElbow gives ELBOW blocks stay).
class abrElementList {
  public:
    // Analysis kinds and their names.
    static constexpr int kStructural = kAnalysisStructural;
    static constexpr int kAxisymmetricStructural = kAnalysisAxisymmetricStructural;
    static constexpr int kThermal = kAnalysisThermal;
    static constexpr int kAxisymmetricThermal = kAnalysisAxisymmetricThermal;

    abrElementList(ImportListing& listing, abrNodePart& nodes);
    abrElementList(const abrElementList&) = delete;
    abrElementList& operator=(const abrElementList&) = delete;

    // The import listing the list writes to, shared with the parsed deck's other members.
    ImportListing& Listing() const { return listing_; }

    // Work element block.
    abrElementBlock& CurrentElementBlock() { return workBlock_; }
    int AddBlockParameter(int id, const abrParameterValue& value);
    int GetBlockParameter(int id, abrParameterValue& out) const;
    // Adds the element to the work block; the first node of a shell or beam element the node
    // list lacks (its caller names it at the element's line), else 0.
    int AddElement(const abrElement& element);
    // Whether an element of the id was added already, to a stored block or to the block being
    // read (whatever made it: a data line, a generation, a copy).
    bool DefinesElement(int id) const { return definedIds_.Find(id) != nullptr; }
    // Starts the record DefinesElement reads afresh (a new parse).
    void ForgetDefinedElements() { definedIds_.Clear(); }
    void EndElementBlock();

    // Work element set.
    abrElementSet& CurrentElementSet() { return workSet_; }
    int AddElementSetParameter(int id, const abrParameterValue& value);
    int GetElementSetParameter(int id, abrParameterValue& out) const;
    int ElementSetGenerateValue() const { return workSet_.GenerateValue(); }
    void MarkElementSetNew() { newSetMark_ = 1; }
    void MarkElementSetExisting() { newSetMark_ = 0; }
    int ElementSetIsNew() const { return newSetMark_ == 1 ? 1 : 0; }
    void SetElementSetDefinedByKeyword(int flag) { workSet_.SetDefinedByKeyword(flag); }
    // Inserts id when it is above 0.
    void AddElementToSet(int id);
    void AddElementRangeToSet(int first, int last, int step);
    // Merges the ids of the stored set of that name (nothing when there is none).
    void AddElementSetReferences(const std::string& name);
    void AddElementSet();
    // Where an *ELSET data line names another set as its members: the set's name, the deck
    // line and the field (from 1), so that a set whose elements all go can be named there.
    struct SetReference {
        std::string name;
        int line = 0;
        int field = 0;
    };
    void NoteSetReference(std::string name, int line, int field) {
        setReferences_.push_back({std::move(name), line, field});
    }
    const std::vector<SetReference>& SetReferences() const { return setReferences_; }

    // Look-ups.
    int BlockCount() const { return static_cast<int>(blocks_.size()); }
    abrElementBlock& BlockAt(int i);
    const abrElementBlock& BlockAt(int i) const;
    abrElementBlock* BlockByElset(const std::string& name);
    const abrElementBlock* BlockByElset(const std::string& name) const;
    int ElementSetCount() const { return static_cast<int>(sets_.size()); }
    const std::vector<abrElementSet>& ElementSets() const { return sets_; }
    // Copies the stored set at a 1-based position into out; false, out unchanged, outside them.
    bool ElementSetAt(abrElementSet& out, int position) const;
    const abrElementSet* ElementSetByName(const std::string& name) const;
    const abrElementSet& ElementSetOrEmpty(const std::string& name) const;
    int HasElementSet(const std::string& name) const;
    abrElementView FindElement(int id) const;
    // The block holding the element and the block's 0-based position; null (index untouched)
    // when no stored block holds it.
    abrElementBlock* FindBlockOfElement(int id, int& index);
    const abrElementBlock* FindBlockOfElement(int id, int& index) const;
    // True when the block holding the element has a TYPE beginning with B.
    bool ElementIsBeam(int id) const;
    // The element class of the block with that ELSET; else of the block holding the smallest id
    // of the stored set of that name; else -1.
    int ElementClassOfSet(const std::string& name) const;
    int CountSetsWithElement(int id) const;
    // The name of the n-th (1-based) stored set holding id, in storage order; empty when fewer
    // than n hold it.
    std::string SetNameWithElement(int id, int n) const;

    // Analysis type: 1 .. 4 by the beginning of an element type name; the names of the kinds.
    static int AnalysisKindOfType(const std::string& type);
    static const char* AnalysisKindName(int kind);
    // "Structural" at construction.
    const std::string& AnalysisTypeName() const { return analysisType_; }
    void SetAnalysisTypeName(const std::string& name) { analysisType_ = name; }

    // MPCs.
    void SetMpc(const std::string& name, const int ids[], int count) {
        workMpc_.Set(name, ids, count);
    }
    void AddMpcNodes(const int ids[], int count) { workMpc_.AddNodes(ids, count); }
    int MpcContinues(const std::string& name, int node) const;
    void SetMpcFromNodeSet(const std::string& name, const std::string& setName);
    void AddMpcNodesFromSet(const std::string& setName);
    int MpcContinuesWithSet(const std::string& name, const std::string& setName);
    void AddMpc();
    const abrMpc& CurrentMpc() const { return workMpc_; }
    abrMpcList& Mpcs() { return mpcs_; }
    const abrMpcList& Mpcs() const { return mpcs_; }
    int MpcCount() const { return mpcs_.Count(); }
    const abrMpc& MpcAt(int i) const { return mpcs_.At(i); }
    // Numbers the constraints' families from position on after counter (abrMpcList::Number);
    // returns the counter.
    int NumberMpcs(int position, int counter) { return mpcs_.Number(position, counter); }

    // Kinematic couplings.
    void SetCouplingReferenceNode(int node) { workCoupling_.SetReferenceNode(node); }
    void AddCouplingEntry(int node, int firstDof, int lastDof) {
        workCoupling_.AddEntry(node, firstDof, lastDof);
    }
    // Stores a copy and empties the work coupling's entries; its reference node stays.
    void AddKinematicCoupling();
    const std::vector<abrKinematicCoupling>& KinematicCouplings() const { return couplings_; }

    // Section pairs: (element id, 1-based section number) side by side, in the order added,
    // and the position the import's look-up of an element's section goes on from.
    void AddSectionPair(int elementId, int sectionNumber);
    const std::vector<std::int32_t>& SectionPairs() const { return sectionPairs_; }
    int SectionSearchPosition() const { return sectionSearch_; }
    void SetSectionSearchPosition(int position) { sectionSearch_ = position; }
    // The section number of the element's first pair, searched from the search position to the
    // end, then from the start up to it; -1 when none. A hit moves the search position to the
    // pair found, a miss leaves it, so elements asked in pair order cost one step each.
    int SectionOfElement(int elementId);
    // A later section that takes some elements of a block whose ELSET has a section of its own
    // (the solver lets the later section win): the import replaces the pairs with the winning
    // section of every element such a block and the section sets hold, and marks the block's
    // ELSET, whose elements then find their sections by their pairs.
    void ReplaceSectionPairs(std::vector<std::int32_t> pairs) {
        sectionPairs_ = std::move(pairs);
        sectionSearch_ = 0;
    }
    void MarkSectionOverridden(const std::string& blockElset) {
        overriddenBlockElsets_.insert(blockElset);
    }
    bool SectionOverridden(const std::string& blockElset) const {
        return overriddenBlockElsets_.count(blockElset) != 0;
    }

    // Ids of every element a DeleteBlock removed, ascending.
    const std::vector<int>& RemovedElementIds() const { return removedIds_.Ids(); }
    // The element set members the DeleteBlock calls took out with their blocks, by set name in
    // the order the sets lost them (a set named by a removed block's ELSET goes whole).
    struct RemovedMembers {
        std::string set;
        std::int64_t count = 0;
    };
    const std::vector<RemovedMembers>& RemovedSetMembers() const { return removedMembers_; }

    // The element passes.
    int UpdateInitial(const abrSectionList& sections);
    // 1 and the six codes appended to out (ids 144, 145, 146, 148, 147, 158 in this order)
    // when the table supports the type; 0 and nothing appended otherwise. The type's family
    // sets the analysis type name and writes its information line either way.
    int MapElementType(const std::string& type, abrParameterList& out);
    int UpdateFinal(const abrSectionList& sections);

    // Removal and reset. DeleteBlock does nothing for a position out of range.
    void DeleteBlock(int i);
    void Clear();
    // Clears as Clear does and hands over the node ids of every block, which stay where they are
    // (for those who read them in place).
    std::vector<std::vector<std::int32_t>> TakeNodeLists();

  private:
    void AddBlockToElementSet(const std::string& name);
    // Moves the work set into the stored sets; the work set starts again with flag 0.
    void StoreWorkSet();
    void StoreWorkBlock();
    // Marks nodes used by shell and beam elements; the first missing one, else 0.
    int MarkNodes(const abrElement& element, int marker);
    abrElementSet* StoredSet(const std::string& name);
    void SetsChanged();
    void RebuildSetNames();
    void NoteRemovedMembers(const std::string& set, std::int64_t count);
    // Brings the element index and the ELSET map up to date with the stored blocks.
    void RefreshElementIndex() const;
    void RefreshElsetIndex() const;
    void BlocksChanged();

    ImportListing& listing_;
    abrNodePart& nodes_;

    abrSet removedIds_;
    std::vector<RemovedMembers> removedMembers_;
    abrMpcList mpcs_;
    abrElementBlock workBlock_;
    abrElementSet workSet_;
    std::vector<abrElementBlock> blocks_;
    std::vector<abrElementSet> sets_;
    std::vector<SetReference> setReferences_;
    std::vector<abrKinematicCoupling> couplings_;
    abrKinematicCoupling workCoupling_;
    const abrElementSet emptySet_;
    abrMpc workMpc_;
    std::string analysisType_;
    std::vector<std::int32_t> sectionPairs_;
    std::set<std::string> overriddenBlockElsets_;
    std::int32_t sectionSearch_ = 0;
    std::int32_t newSetMark_ = 0;
    // Handed out for a block position out of range; emptied on every such call.
    abrElementBlock outOfRange_;

    // Look-ups. The stored blocks report their changes to blockRevisions_; an index is current
    // while the revision it was built at equals the present one.
    abrElementBlockRevisions blockRevisions_;
    mutable IdIndex elementIndex_;
    // Every element id added since the list was last cleared.
    IdIndex definedIds_;
    mutable std::uint64_t elementIndexRevision_ = ~std::uint64_t{0};
    mutable std::unordered_map<std::string, int> elsetBlocks_;
    mutable std::uint64_t elsetIndexRevision_ = ~std::uint64_t{0};
    std::unordered_map<std::string, int> setNames_;
    mutable ElementSetMembership membership_;
    std::uint64_t setsRevision_ = 0;
    mutable std::uint64_t membershipRevision_ = ~std::uint64_t{0};
};

}  // namespace PelmorOrvia
