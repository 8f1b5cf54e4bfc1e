#pragma once

#include <string>

#include "pelmor_api/attributes/AttGetters.h"
#include "pelmor_api/mesh/EADNames.h"

namespace PelmorOrvia {

// The typed reads of one element, shared by the element cursors. A cursor derives from
// ElementAttReads<Itself> and offers, besides the Access() of AttGetters (its collector's
// getters), GetManager(), GetCollectorIndex() and GetId() of its current element.
//
// The getters of AttGetters read the element's collector. The reads below put the element first:
// GetInteger, GetDouble and GetBool of an associated-data name (IsEADName) read the element's
// associated data (EADManager, with its failures), whatever the collector holds under that name;
// HasProperty is true when the element's data holds the value, else asks the collector;
// GetPhysProp resolves the collector's property for this element.
//
// The reads reach the element's manager, so code that calls them includes ElemManager.h (which
// brings the cursors with it).
template <class Cursor>
class ElementAttReads : public AttGetters<Cursor> {
  public:
    bool HasProperty(const std::string& name) const {
        const Cursor& cursor = Self();
        if (cursor.GetManager()->GetAssociatedData().HasValue(name, cursor.GetId())) {
            return true;
        }
        return AttGetters<Cursor>::Has(name);
    }
    int GetInteger(const std::string& name) const {
        const Cursor& cursor = Self();
        if (IsEADName(name)) {
            return cursor.GetManager()->GetAssociatedData().GetInteger(name, cursor.GetId());
        }
        return AttGetters<Cursor>::GetInteger(name);
    }
    double GetDouble(const std::string& name, double defaultValue) const {
        const Cursor& cursor = Self();
        if (IsEADName(name)) {
            return cursor.GetManager()->GetAssociatedData().GetDouble(name, cursor.GetId(),
                                                                      defaultValue);
        }
        return AttGetters<Cursor>::GetDouble(name, defaultValue);
    }
    bool GetBool(const std::string& name) const {
        const Cursor& cursor = Self();
        if (IsEADName(name)) {
            return cursor.GetManager()->GetAssociatedData().GetBool(name, cursor.GetId());
        }
        return AttGetters<Cursor>::GetBool(name);
    }
    int GetPhysProp(const std::string& name) const {
        return AttGetters<Cursor>::GetPhysProp(name, Self().GetId());
    }

  protected:
    ElementAttReads() = default;
    ElementAttReads(const ElementAttReads&) = default;
    ElementAttReads& operator=(const ElementAttReads&) = default;
    ~ElementAttReads() = default;

  private:
    const Cursor& Self() const { return static_cast<const Cursor&>(*this); }
};

}  // namespace PelmorOrvia
