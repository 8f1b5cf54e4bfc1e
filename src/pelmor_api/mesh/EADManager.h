#pragma once

#include <memory>
#include <string>

#include "caeapi/EADRecord.h"
#include "pelmor_api/attributes/AttAccessNth.h"

namespace PelmorOrvia {

class Attributes;

// The element-associated data of a model's elements: one host record per element id, and the
// conversion between a record and the attribute list that names its values (EADNames.h).
//
// Values convert through the process-wide units converter. Whichever of Pack and Unpack runs
// first on a manager fixes the direction; the other direction then runs with the converter's
// source and target systems exchanged, so that packing and unpacking again gives back the values
// in their own units. The converter is restored before either returns, also when it throws.
class EADManager : public AttAccessNth {
  public:
    EADManager();
    virtual ~EADManager();
    EADManager(const EADManager&) = delete;
    EADManager& operator=(const EADManager&) = delete;

    // Fills the record from the list: the mask says which names the list holds. The angle wins
    // over the coordinate system. Both spring stiffnesses, or a vector with fewer than three
    // values (four for the thicknesses), throw Pelmor::Invariant.
    void Pack(const Attributes& list, Tarvik::Caeapi::EADRecord& record);
    // Fills the list with one attribute per value the record marks present.
    void Unpack(const Tarvik::Caeapi::EADRecord& record, Attributes& list);

    // A non-empty list is packed and stored unless the element already has a record (the first
    // data given for an element wins); an empty list removes the element's record.
    void SetElementData(int element, const Attributes& list);
    // Stores a copy of the record unless the element already has one.
    void Insert(int element, const Tarvik::Caeapi::EADRecord& record);
    // Copies the element's record out; false, and the record untouched, when it has none.
    bool Find(int element, Tarvik::Caeapi::EADRecord& record) const;

    // The element's record unpacked; false when it has none. The list of the element asked last
    // is kept, so asking again for it does not unpack.
    bool GetElementData(int element, Attributes& out);
    // Whether the element's record holds the named value; false for a name that is not an
    // associated-data name and for an element without a record.
    bool HasValue(const std::string& name, int element);
    // The typed reads throw "Invalid EAD name" for a name that is not an associated-data name
    // and "Element does not refer to any associated data." for an element without a record; a
    // value the record does not hold fails as the attribute list's getters fail. The default
    // is not used for a missing value.
    double GetDouble(const std::string& name, int element, double defaultValue);
    int GetInteger(const std::string& name, int element);
    bool GetBool(const std::string& name, int element);

  private:
    struct Impl;

    // The element's unpacked list, from the cache or unpacked into it; null without a record.
    const Attributes* Cached(int element);
    const Attributes& ForTypedRead(const std::string& name, int element);

    std::unique_ptr<Impl> impl;
};

}  // namespace PelmorOrvia
