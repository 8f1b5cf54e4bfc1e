#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/mesh/ElementAttReads.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"

namespace PelmorOrvia {

class Attributes;
class ElemManager;
class ElementCollectorData;
class ElementCollectorSorter;
struct ElementPosition;

// A cursor over the elements of one collector, in collector order or, over a sorter
// (ElementCollectorSorter), in ascending id order. Once past the last element it stays done; a
// cursor made without a collector is done from the start. Stepping a collector-order cursor made
// at an element continues through the rest of that collector.
//
// The accessors read the current element and its collector; they are not to be called on a done
// cursor. The typed reads are those of ElementAttReads; GetCsys, GetSectionOrientation and
// GetSectionOffset read the collector, and GetMov the element's inherited material orientation
// (ElemManager::GetMovAt). The cursor points into its manager: any load, addition or sort of the
// manager invalidates it.
class ElementIteratorColl : public ElementAttReads<ElementIteratorColl> {
  public:
    // A done cursor.
    explicit ElementIteratorColl(ElemManager* manager);
    // At element start of the collector when 0 < start < its element count, else at its first.
    ElementIteratorColl(ElemManager* manager, int collectorIndex, int start);
    // At the element of a sequence entry.
    ElementIteratorColl(ElemManager* manager, const ElementPosition& position);
    // At the sorter's first element, stepping in the sorter's order. The sorter must outlive
    // the cursor.
    explicit ElementIteratorColl(const ElementCollectorSorter& sorter);

    void Rewind();
    void Next();
    ElementIteratorColl& operator++() {
        Next();
        return *this;
    }
    bool Done() const;

    ElemManager* GetManager() const { return manager; }
    int GetId() const { return *current; }
    // The element's index in its collector.
    int GetElementIndex() const;
    int GetCollectorIndex() const;
    // The host element collector's orientation name, or the collector's name.
    std::string GetCollectorName() const;
    const std::string& GetElementType() const;
    const std::string& GetCollectorSubtype() const;
    // The collector's node slots per element.
    int NumNodes() const;
    // The element's NumNodes() node ids, unused slots 0.
    void GetNodeIds(std::vector<int>& ids) const;
    std::vector<int> GetNodeIds() const;
    bool HasThicknesses(int kind) const;
    // The element's thicknesses of the kind (ElementCollectorData::GetThicknesses).
    int GetThicknesses(int kind, std::vector<int>& nodes, std::vector<double>& values) const;
    bool IsThicknessUniform(int kind) const;

    ElementCollectorData& GetCollector() const { return *collector; }
    Attributes& GetCollectorAttributes() const;
    std::string GetCollectorType() const;
    int NumElements() const;
    bool HasAssociatedData() const;

    // The inherited material orientation system of the element (ElemManager::GetMovAt).
    int GetMov(const std::string& name) const;

    // The element's orientations, section reference and layup system: the ElemManager
    // operations of the same names for this element and its collector.
    int GetOrientationCsysId(int method) const;
    bool HasOrientationAngle(int method) const;
    bool HasOrientationCsys(int method) const;
    int GetLayupCsysId() const;
    SectionRefValue GetSec(const SectionRefValue& section,
                           const SectionOrientationValue& orientation,
                           const SectionOffsetValue& offset) const;

  private:
    friend class AttGetters<ElementIteratorColl>;

    AttAccessNthOrvia<ElemManager>::EntryAccess& Access() const;
    const int* End() const;

    ElemManager* manager = nullptr;
    const int* current = nullptr;
    ElementCollectorData* collector = nullptr;
    const ElementCollectorSorter* sorter = nullptr;
    std::size_t sorterPosition = 0;
};

}  // namespace PelmorOrvia
