#pragma once

#include <string>
#include <vector>

#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/mesh/ElementAttReads.h"
#include "pelmor_api/mesh/MatingConstraint.h"

namespace PelmorOrvia {

class ElemManager;

// A cursor over all elements of a manager, in the order of its sequence (load order, or id order
// once sorted). Once at the end it stays done. The accessors read the current element and its
// collector and are not to be called on a done cursor; the typed reads are those of
// ElementAttReads. Unlike the collector cursor, GetCollectorName answers the collector's stored
// name. Any load, addition or sort of the manager invalidates the cursor.
class GlobalElementIterator : public ElementAttReads<GlobalElementIterator> {
  public:
    explicit GlobalElementIterator(ElemManager* manager, int position = 0);

    void Rewind() { position = 0; }
    void Next();
    GlobalElementIterator& operator++() {
        Next();
        return *this;
    }
    bool Done() const;
    // The cursor's place in the manager's sequence.
    int GetPosition() const { return position; }

    ElemManager* GetManager() const { return manager; }
    int GetId() const;
    int GetCollectorIndex() const;
    // The element's index in its collector.
    int GetElementIndex() const;
    const std::string& GetCollectorName() const;
    const std::string& GetElementType() const;
    const std::string& GetCollectorSubtype() const;
    int NumNodes() const;
    // The element's NumNodes() node ids, unused slots 0: into the vector, as a new vector, or
    // into a caller's buffer of at least NumNodes() ints.
    void GetNodeIds(std::vector<int>& ids) const;
    std::vector<int> GetNodeIds() const;
    void GetNodeIds(int* buffer) const;
    bool HasThicknesses(int kind) const;
    int GetThicknesses(int kind, std::vector<int>& nodes, std::vector<double>& values) const;
    // The label of the element's material orientation system (ElemManager::GetOrientationCsysId).
    int GetOrientationCsysId(int method) const;
    // The constraint the host keeps for the element (ElemManager::GetElementConstraint).
    MatingConstraint GetElementConstraint() const;

  private:
    friend class AttGetters<GlobalElementIterator>;

    AttAccessNthOrvia<ElemManager>::EntryAccess& Access() const;

    ElemManager* manager;
    int position;
};

}  // namespace PelmorOrvia
