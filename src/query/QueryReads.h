#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIterator.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace PelmorOrvia {

class FeModel;

// What the element queries read alike: an element's corners and the property it references, and
// the walk over the collectors. Which types are shells is the element catalogue's
// (IsShellTypeName).

using PhysPropProxy = AttAccessProxy<PhysPropManager>;

// The corner values every thickness record holds, one per corner; absent corners are unset.
constexpr int kCornerSlots = 4;
// The kind of thickness the host keeps per node, and the property that turns it off for a shell.
constexpr int kNodalThicknessKind = 0;
inline const std::string kIgnoreMidsurface = MeshCollectorNames::kIgnoreMidsurfaceThickness;

// The element's node ids without the trailing ids of 0.
std::vector<int> TrimmedNodeIds(const ElementIteratorColl& element);

// 4 when the node count is divisible by 4, else 3 when divisible by 3, else the node count up
// to 4.
int CornerCount(int nodeCount);

// The property the element references under the attribute; none when the element lacks the
// attribute or the model holds no property of that id. A reference the host cannot resolve
// throws.
std::optional<PhysPropProxy> ReferencedProperty(FeModel& model, const ElementIteratorColl& element,
                                                const std::string& attribute);

// The property's double, or the unset value when it lacks the attribute.
double DoubleOrUnset(const PhysPropProxy& property, const std::string& name);
// The property's bool, false when it lacks the attribute.
bool BoolOrFalse(const PhysPropProxy& property, const std::string& name);

// Calls visit(element) for the elements of one collector (collector >= 0; nothing when the
// model has no such collector) or of all collectors (-1), in index order; an element walk is in
// id order when the manager is sorted. The first non-zero answer ends the walk and is answered.
template <class Visit>
int VisitElements(ElemManager& elements, int collector, Visit&& visit) {
    const int first = collector < 0 ? 0 : collector;
    const int end = collector < 0 ? elements.NumCollectors()
                                  : std::min(collector + 1, elements.NumCollectors());
    for (int index = first; index < end; ++index) {
        ElementIterator walk(&elements, index, elements.IsSorted());
        for (; !walk->Done(); walk->Next()) {
            if (const int answer = visit(*walk)) {
                return answer;
            }
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
