#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/attributes/OwnAttAccess.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/properties/Ply.h"

namespace Tarvik {
namespace Caeapi {
class ILaminateZone;
class IPhysical;
class IPropertyTable;
class IPropertyValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;

// One physical property of the model: a host property, one zone of a zoned laminate, or a
// property the importer made. It has three attribute caches: its own attributes (0), the layup
// attributes of a laminate (1) and a third one (2); host values are looked up in the property
// table, then, for a laminate, in the layup table and in the zone's or the ply table.
class PhysProp : private OwnAttAccess<PhysProp> {
  public:
    // A bare entry: only the id and a new module Uid; no texts, caches, plies or host object.
    explicit PhysProp(int id);
    // A property the module made, with copies of its caches. It has the null Uid and no host
    // object; the plies are added with AddPly.
    PhysProp(std::shared_ptr<AttOrviaAgent> agent, int id, const std::string& name,
             const std::string& type, const Attributes& cache0, const Attributes& cache1);
    // A property read from the host under the id given. zoneIndex is -1 for a property that is
    // not one zone of a laminate; for a zone, zone is the host zone of that index (empty when the
    // host gave none) and its offsets, texts and element labels are read. The plies are not read.
    PhysProp(std::shared_ptr<AttOrviaAgent> agent,
             std::shared_ptr<Tarvik::Caeapi::IPhysical> physical, int id, int zoneIndex,
             const Tarvik::Caeapi::ILaminateZone* zone);
    // Copies every field and shares the host handles and the agent.
    PhysProp(const PhysProp& other) = default;
    PhysProp& operator=(const PhysProp& other) = default;
    ~PhysProp();

    const Uid& GetUid() const { return uid; }
    int GetId() const { return id; }
    void SetId(int newId) { id = newId; }
    const std::string& GetName() const { return name; }
    const std::string& GetType() const { return type; }
    bool IsLaminate() const { return laminate; }
    bool IsLaminateZone() const { return zone; }
    int GetZoneIndex() const { return zoneIndex; }
    const std::vector<std::string>& GetErrors() const { return errors; }
    const std::vector<std::string>& GetWarnings() const { return warnings; }
    // Empty for module-made and bare entries; for a zone, its laminate.
    const std::shared_ptr<Tarvik::Caeapi::IPhysical>& GetHost() const { return host; }

    // The owner side of the attribute access: cache 0, 1 or 2; any other number throws
    // Exception "Invalid num in PhysProp::cache" with the number.
    int NumCaches() const { return 3; }
    Attributes& cache(int cacheNum);
    const Attributes& cache(int cacheNum) const;
    // The host value of that name: from the property table; for a laminate then from the layup
    // table and then from the zone's table (a zone) or the ply table (fetched on first need and
    // kept). Empty without a host object or when no table has the value.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& propertyName);

    int NumPlies() const { return static_cast<int>(plies.size()); }
    const std::vector<Ply>& GetPlies() const { return plies; }
    // The ply's material id, with its thickness and angle; an index outside the plies throws
    // Exception "Invalid ply number in PhysProp::GetPly".
    int GetPly(int index, double& thickness, double& angle) const;
    // Appends the ply; the entry becomes a laminate.
    void AddPly(const Ply& ply);

    // The zone's reference-plane location as the host gave it; throws Exception "Invalid
    // inherited reference plane location for zone" for an entry that is not a zone or a negative
    // location.
    int GetInheritedReferencePlane() const;
    // The zone's bottom-fibre distance; throws Exception "Invalid inherited bottom fiber distance
    // for zone" for an entry that is not a zone.
    double GetInheritedBottomFiber() const;

    // Whether the zone holds the element; the smallest and largest element label, -1 when the
    // zone holds none.
    bool ContainsElement(int label) const;
    int FirstElement() const;
    int LastElement() const;

  private:
    void ReadZone(const Tarvik::Caeapi::ILaminateZone& hostZone);
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> FetchPlyTable() const;

    Uid uid;
    int id = 0;
    std::string name;
    std::string type;
    Attributes cache0;
    bool laminate = false;
    bool zone = false;
    int zoneIndex = 0;
    int referencePlane = -1;
    double bottomFiber = 0.0;
    std::vector<Ply> plies;
    Attributes cache1;
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> plyTable;
    Attributes cache2;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<int> elements;
    std::shared_ptr<Tarvik::Caeapi::IPhysical> host;
};

}  // namespace PelmorOrvia
