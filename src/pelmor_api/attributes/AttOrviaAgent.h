#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/base/Uid.h"
#include "pelmor_api/values/RowColTable.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"
#include "pelmor_api/values/Table.h"

namespace Tarvik {
namespace Caeapi {
class IMaterialManager;
class IPropertyTable;
class IPropertyValue;
class ISection;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class Attribute;
class Attributes;
class CsysManager;
class DofSetManager;
class GroupManager;
class MaterialManager;
class PhysPropManager;
class RegionManager;
class SectionManager;
class SsmoManager;

// The module's one converter between host property values and module values. Reading: one
// operation per host value kind, each answering false (output untouched unless said otherwise)
// when the value is of another kind, so callers can try kinds in turn; doubles are converted by
// the process-wide UnitsConverter for the quantity of their dimensions, host entities become the
// ids the module's managers give them. Writing: SendToORVIA writes an attribute list into a host
// property table.
//
// The managers are referenced, not owned; all of them are null until bound. The agent keeps no
// other state.
class AttOrviaAgent {
  public:
    using Value = std::shared_ptr<Tarvik::Caeapi::IPropertyValue>;

    AttOrviaAgent() = default;
    AttOrviaAgent(const AttOrviaAgent&) = delete;
    AttOrviaAgent& operator=(const AttOrviaAgent&) = delete;
    ~AttOrviaAgent() = default;

    void SetMaterialManager(MaterialManager* manager) { materialManager = manager; }
    void SetRegionManager(RegionManager* manager) { regionManager = manager; }
    void SetSectionManager(SectionManager* manager) { sectionManager = manager; }
    void SetSsmoManager(SsmoManager* manager) { ssmoManager = manager; }
    void SetCsysManager(CsysManager* manager) { csysManager = manager; }
    void SetPhysPropManager(PhysPropManager* manager) { physPropManager = manager; }
    void SetGroupManager(GroupManager* manager) { groupManager = manager; }
    void SetDofSetManager(DofSetManager* manager) { dofSetManager = manager; }
    // The writable material manager of the FEM written into; used only when writing.
    void SetOrviaMaterialManager(std::shared_ptr<Tarvik::Caeapi::IMaterialManager> manager);

    MaterialManager* GetMaterialManager() const { return materialManager; }
    RegionManager* GetRegionManager() const { return regionManager; }
    SectionManager* GetSectionManager() const { return sectionManager; }
    CsysManager* GetCsysManager() const { return csysManager; }

    // Reading. A read that needs a manager which is not bound throws Exception with the
    // property's name as argument.

    bool GetBool(Value value, bool& result) const;
    // -777777 for a blank integer.
    bool GetInteger(Value value, int& result) const;
    // A double or scalar-field value: blank gives blankValue unconverted.
    bool GetDouble(Value value, double& result, double blankValue) const;
    // Whether a double, field, scalar-field or vector-field value is given by a field.
    bool IsField(Value value, bool& result) const;
    bool IsInheritedMaterial(Value value, bool& result) const;
    // Sets the label to 0 first. A coordinate-system value needs the CsysManager, even when it
    // holds no system; without a system the label becomes -1 and the answer is false. Otherwise
    // the system is found in (or added to) the manager, marked used, and its label answered.
    bool GetCS(Value value, int& label) const;
    // As GetCS, but a coordinate-system value holding no system answers true with defined false
    // and label -1.
    bool GetOptionalCS(Value value, bool& defined, int& label) const;
    // A physical value holding a property: whether it is a laminate with zones. A physical value
    // holding none answers false.
    bool GetLaminateFlag(Value value, bool& result) const;
    // The module id of the assigned material; -1 when none is assigned or the module has none
    // bound to it.
    bool GetAssignedMatId(Value value, int& id) const;
    // The material and coordinate system an element inherits. Each output becomes the module's
    // id or label of what the host returns, -1 when it returns nothing, and keeps the caller's
    // value when the host returns nothing but sets the matching flag.
    bool GetInheritedMat(Value value, int& materialId, int& csysLabel, int elementLabel) const;
    // The group's id; -1 when the value holds none or the module has no group for it.
    bool GetGroupId(Value value, int& id) const;
    // The region's host Uid; the null Uid when the value holds none.
    bool GetRegionUid(Value value, Uid& uid) const;
    // The simulation object's id; -1 when the value holds none or the module does not know it.
    bool GetSsmoId(Value value, int& id) const;
    // Appends the id of every position that holds an object; the list is not cleared.
    bool GetSsmoIds(Value value, std::vector<int>& ids) const;
    // The ids of the groups of a group array; -1 for an empty position.
    bool GetGroupIds(Value value, std::vector<int>& ids) const;
    // The id of the physical property (of the element's zone for a zoned laminate); -1 when the
    // value holds none or the module does not know it.
    bool GetPhysPropId(Value value, int& id, int elementLabel) const;
    bool GetString(Value value, std::string& result) const;
    // The file value, resolved when the data-management wrapper manages it.
    bool GetResolvedString(Value value, std::string& result) const;
    bool GetMultiString(Value value, std::vector<std::string>& result) const;
    bool GetIntegerArray(Value value, std::vector<int>& result) const;
    // Converted for the value's quantity; a single value of -777777 gives an empty list.
    bool GetDoubleArray(Value value, std::vector<double>& result) const;
    // Sets the list to three zeros first. A vector is converted as lengths; a vector field given
    // by values is converted per component when the host gives component dimensions; a vector
    // field given by a field keeps the zeros.
    bool GetVector(Value value, std::vector<double>& result) const;
    // Converted as lengths.
    bool GetPoint(Value value, std::vector<double>& result) const;
    // The origin converted as lengths, then the direction as the host gives it.
    bool GetAxis(Value value, std::vector<double>& result) const;
    bool GetSectionRef(Value value, SectionRefValue& result) const;
    bool GetSectionOrientation(Value value, SectionOrientationValue& result) const;
    bool GetSectionOffset(Value value, SectionOffsetValue& result) const;
    // Answers the table's valid flag: an invalid table answers false although it is assigned.
    bool GetRowColTable(Value value, RowColTable& result) const;
    // The table of a double or field value, or of a scalar or vector field given by a field; every
    // kind the value has overwrites the output in that order. A valid table is converted into
    // model units. Answers whether any kind matched.
    bool GetTable(Value value, Table& result) const;
    // As GetTable, with the scale factors: emptied first, then 1.0 appended for a double or field
    // value, one factor from a scalar field and three from a vector field.
    bool GetScaledTable(Value value, Table& result, std::vector<double>& factors) const;

    // The id the section manager gives a host section: that of the first section it holds that
    // is the same, or, when it holds none, that of a new section made from the host section and
    // appended with the id NumSections() + 1. The section manager must be bound
    // (Pelmor::Invariant).
    int FindOrAddSection(const std::shared_ptr<Tarvik::Caeapi::ISection>& section) const;

    // Writes every attribute of the list into the host value of its name in the writable table
    // (names the table lacks are skipped): converted, blanks cleared, module ids replaced by the
    // host objects the managers hold. Attributes written before a failure stay written.
    void SendToORVIA(const Attributes& list,
                     std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table) const;

  private:
    bool ReadTable(const Value& value, Table& result, std::vector<double>* factors) const;

    // Writes the attribute through the first row of the write table that accepts the value.
    void Write(const Attribute& attribute, Tarvik::Caeapi::IPropertyValue& value) const;
    // The write table and its writers, one short function per host value kind.
    struct Writers;

    std::shared_ptr<Tarvik::Caeapi::IMaterialManager> orviaMaterialManager;
    MaterialManager* materialManager = nullptr;
    RegionManager* regionManager = nullptr;
    SectionManager* sectionManager = nullptr;
    SsmoManager* ssmoManager = nullptr;
    CsysManager* csysManager = nullptr;
    PhysPropManager* physPropManager = nullptr;
    GroupManager* groupManager = nullptr;
    DofSetManager* dofSetManager = nullptr;
};

}  // namespace PelmorOrvia
