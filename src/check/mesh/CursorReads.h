#pragma once

#include <string>

#include "pelmor_api/mesh/ElemManager.h"

namespace PelmorOrvia {

// The reads of a mesh rule through its cursor: the current element's value, as the cursor's own
// reads give it, while the cursor stands on an element; the collector's value once it is done
// (the cursor of an empty collector is done from the start and has no element to read).
namespace CursorReads {

using Collector = AttGetters<ElementIteratorColl>;

inline bool Has(const ElementIteratorColl& cursor, const std::string& name) {
    return cursor.Done() ? cursor.Collector::Has(name) : cursor.HasProperty(name);
}
inline int Integer(const ElementIteratorColl& cursor, const std::string& name) {
    return cursor.Done() ? cursor.Collector::GetInteger(name) : cursor.GetInteger(name);
}
inline bool Bool(const ElementIteratorColl& cursor, const std::string& name) {
    return cursor.Done() ? cursor.Collector::GetBool(name) : cursor.GetBool(name);
}
inline int PhysProp(const ElementIteratorColl& cursor, const std::string& name) {
    return cursor.Done() ? cursor.Collector::GetPhysProp(name) : cursor.GetPhysProp(name);
}

}  // namespace CursorReads

}  // namespace PelmorOrvia
