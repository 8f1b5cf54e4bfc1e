/*
 * Carries attribute values between host property values and the module's own types, in both
 * directions. A reader casts the host value to the interface it understands and answers false when
 * the value is of another kind, so a caller can tell "not this kind" from "this kind, but empty".
 * Sending goes through SendToORVIA, which looks up the editable host value by attribute name,
 * deals with blanks and hands the rest to Write, where the first matching row of a table picks one
 * writer. References to host objects become ids and back through the managers bound to the agent,
 * and one that is missing when needed stops the call with an exception.
 */
#include "pelmor_api/attributes/AttOrviaAgent.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <limits>
#include <utility>

#include "caeapi/Caeapi.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/FirstThree.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/properties/SectionManager.h"
#include "pelmor_api/services/Stavel.h"
#include "pelmor_api/sets/DofSetManager.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

using namespace Tarvik::Caeapi;

namespace {

// A null value gives a null result as well, because dynamic_cast of a null pointer is null, so the
// kind test at the top of a reader also covers a missing value. The pointer is borrowed: it is
// good only while the caller's shared pointer holds the value.
template <class Kind>
Kind* As(const AttOrviaAgent::Value& value) {
    return dynamic_cast<Kind*>(value.get());
}

// The form the write side uses, where the value is already known to exist; a null result here
// means only that the value is of another kind.
template <class Kind>
Kind* As(IPropertyValue& value) {
    return dynamic_cast<Kind*>(&value);
}

// The property name travels with the exception as its payload. Since the function does not return,
// callers may use a manager pointer right after testing it, with no else branch.
[[noreturn]] void Refuse(const char* message, const std::string& name) {
    throw Exception(message, std::any(name));
}

// For positions and vectors whose host interface is read or written here as plain lengths, without
// asking the value for dimensions.
double ConvertedLength(double value) {
    return UnitsConverter::Instance().Convert(kLengthQuantity, value);
}

// Null covers both an attribute without a table and a table without a host table, so writers need
// one test. The shared pointer returned must be held while its raw pointer is handed to the host.
std::shared_ptr<ITable> HostTableOf(const Attribute& attribute) {
    return attribute.table != nullptr ? attribute.table->GetHostTable() : nullptr;
}

}  // namespace

void AttOrviaAgent::SetOrviaMaterialManager(std::shared_ptr<IMaterialManager> manager) {
    // The Material writer asks for this manager before it looks at the id, so it must be bound
    // before a material attribute is sent, even one that only clears the value.
    orviaMaterialManager = std::move(manager);
}

// ---------------------------------------------------------------------------------------------
// Reading

bool AttOrviaAgent::GetBool(Value value, bool& result) const {
    auto* boolValue = As<IBoolValue>(value);
    if (boolValue == nullptr) {
        return false;
    }
    result = boolValue->GetValue();
    return true;
}

// A null host integer is read as kUnsetInteger, the same mark that SendToORVIA turns back into a
// null, so a blank integer stays blank when it is read and sent again.
bool AttOrviaAgent::GetInteger(Value value, int& result) const {
    auto* integer = As<IIntegerValue>(value);
    if (integer == nullptr) {
        return false;
    }
    result = integer->IsNull() ? kUnsetInteger : integer->GetValue();
    return true;
}

// Tries the double interface before the scalar field, the same order as the write rows, so a value
// that is both is read the way it is written. For a null value the caller's blankValue is returned
// as given, without unit conversion; on false the result is untouched.
bool AttOrviaAgent::GetDouble(Value value, double& result, double blankValue) const {
    // Passed as a function so that the text is built only if it is asked for. It captures the
    // value by reference and must not outlive this call.
    auto what = [&value] { return "the value of property \"" + HostText(value->GetName()) + "\""; };
    if (auto* real = As<IDoubleValue>(value)) {
        result = real->IsNull() ? blankValue
                                : ConvertForDimensions(real->GetDimensions(),
                                                       NotedHostValue(real->GetValue(), what));
        return true;
    }
    if (auto* scalar = As<IScalarFieldValue>(value)) {
        result = scalar->IsNull() ? blankValue
                                  : ConvertForDimensions(scalar->GetDimensions(),
                                                         NotedHostValue(scalar->GetValue(), what));
        return true;
    }
    return false;
}

// Tells whether the value holds a table rather than a constant. The first matching kind answers: a
// value that is both a double and a scalar field is judged by the double interface alone. For a
// kind with no such notion the method returns false and leaves the result untouched.
bool AttOrviaAgent::IsField(Value value, bool& result) const {
    if (auto* real = As<IDoubleValue>(value)) {
        result = real->IsField();
        return true;
    }
    if (auto* field = As<IFieldValue>(value)) {
        result = field->HasField();
        return true;
    }
    if (auto* scalar = As<IScalarFieldValue>(value)) {
        result = scalar->IsField();
        return true;
    }
    if (auto* vector = As<IVectorFieldValue>(value)) {
        result = vector->IsField();
        return true;
    }
    return false;
}

bool AttOrviaAgent::IsInheritedMaterial(Value value, bool& result) const {
    auto* material = As<IMaterialValue>(value);
    if (material == nullptr) {
        return false;
    }
    result = material->IsInherited();
    return true;
}

// Returns false in two cases that only the label tells apart: 0 when the value is not a
// coordinate-system value, -1 when it is one but names no system. GetOptionalCS builds on this
// difference in kind.
bool AttOrviaAgent::GetCS(Value value, int& label) const {
    label = 0;
    auto* csysValue = As<ICsysValue>(value);
    if (csysValue == nullptr) {
        return false;
    }
    // Tested before the system is fetched, so the manager is needed even for a value that names no
    // system. The group, material and physical readers test theirs only once there is an object to
    // look up.
    if (csysManager == nullptr) {
        Refuse("AttOrviaAgent::GetCS w/NULL csMgr", HostText(value->GetName()));
    }
    std::shared_ptr<ICsys> csys = HostObjectOrNone(csysValue->GetCsys()).Take();
    if (csys == nullptr) {
        label = -1;
        return false;
    }
    // The entry is used without a null test, so this line relies on Find giving one for every
    // system it is passed here.
    label = csysManager->Find(csys, true)->GetLabel();
    return true;
}

// Turns "names no system" into a successful answer. A value with system 5 gives true, defined, 5;
// one without a system gives true, not defined, -1; a value of another kind gives false, not
// defined, and the 0 that GetCS left in the label.
bool AttOrviaAgent::GetOptionalCS(Value value, bool& defined, int& label) const {
    if (GetCS(value, label)) {
        defined = true;
        return true;
    }
    defined = false;
    // GetCS has failed by now, so the kind is tested again to separate an empty coordinate-system
    // value from a value of another kind.
    if (As<ICsysValue>(value) != nullptr) {
        label = -1;
        return true;
    }
    return false;
}

// False means there is nothing to judge, either because the kind is wrong or because no physical
// is set, and the result is untouched. A physical that is not a laminate, or a laminate without
// zones, gives true with a result of false.
bool AttOrviaAgent::GetLaminateFlag(Value value, bool& result) const {
    auto* physicalValue = As<IPhysicalValue>(value);
    if (physicalValue == nullptr) {
        return false;
    }
    std::shared_ptr<IPhysical> physical = HostObjectOrNone(physicalValue->GetPhysical()).Take();
    if (physical == nullptr) {
        return false;
    }
    // A borrowed view of the same object; the shared pointer above keeps it alive while HasZones
    // is asked.
    const auto* laminate = dynamic_cast<const ILaminatePhysical*>(physical.get());
    result = laminate != nullptr && laminate->HasZones();
    return true;
}

// A value without a material is a valid answer, true with id -1, and needs no material manager.
// Sending that -1 back clears the host's material, because the Material writer treats ids of 0 or
// less as none.
bool AttOrviaAgent::GetAssignedMatId(Value value, int& id) const {
    auto* materialValue = As<IMaterialValue>(value);
    if (materialValue == nullptr) {
        return false;
    }
    std::shared_ptr<IMaterial> material = HostObjectOrNone(materialValue->GetMaterial()).Take();
    if (material == nullptr) {
        id = -1;
        return true;
    }
    if (materialManager == nullptr) {
        Refuse("AttOrviaAgent::GetAssignedMatId w/NULL matMgr", HostText(value->GetName()));
    }
    id = materialManager->FindOrviaMaterial(material);
    return true;
}

// Resolves the material and the coordinate system that one element inherits, each on its own. When
// the host returns no object but its flag says one is defined, the matching output keeps what the
// caller put there, so callers should set both outputs before the call.
bool AttOrviaAgent::GetInheritedMat(Value value, int& materialId, int& csysLabel,
                                    int elementLabel) const {
    auto* materialValue = As<IMaterialValue>(value);
    if (materialValue == nullptr) {
        return false;
    }
    ICsys* hostCsys = nullptr;
    bool materialFlag = false;
    bool csysFlag = false;
    // An element may inherit no material (the flags say whether one is defined).
    std::shared_ptr<IMaterial> material =
        HostObjectOrNone(
            materialValue->GetInheritedMaterial(elementLabel, &hostCsys, &materialFlag, &csysFlag))
            .Take();
    // The host hands this pointer back through an out-parameter, and from here the shared pointer
    // owns it. It must be wrapped only this once, since a second owner would delete the object
    // again.
    std::shared_ptr<ICsys> csys(hostCsys);

    if (csys != nullptr) {
        if (csysManager == nullptr) {
            Refuse("AttOrviaAgent::GetInheritedMat w/NULL csMgr", HostText(value->GetName()));
        }
        csysLabel = csysManager->Find(csys, true)->GetLabel();
    } else if (!csysFlag) {
        // Only a system that the host also flags as not defined becomes -1; the material below
        // follows the same rule with its own flag.
        csysLabel = -1;
    }

    if (material != nullptr) {
        if (materialManager == nullptr) {
            Refuse("AttOrviaAgent::GetInheritedMatId w/NULL matMgr", HostText(value->GetName()));
        }
        materialId = materialManager->FindOrviaMaterial(material);
    } else if (!materialFlag) {
        materialId = -1;
    }
    return true;
}

// An empty group value gives true with id -1; the manager is required only when there is a group
// to look up.
bool AttOrviaAgent::GetGroupId(Value value, int& id) const {
    auto* groupValue = As<IGroupValue>(value);
    if (groupValue == nullptr) {
        return false;
    }
    std::shared_ptr<IGroup> group = HostObjectOrNone(groupValue->GetGroup()).Take();
    if (group == nullptr) {
        id = -1;
        return true;
    }
    if (groupManager == nullptr) {
        Refuse("AttOrviaAgent::GetGroupId w/NULL grpMgr", HostText(value->GetName()));
    }
    id = groupManager->GetIdOfHostGroup(group);
    return true;
}

// Needs no manager, because the Uid is made straight from the host region's id. The region object
// itself is released on return, and a value without a region gives a default Uid and still true.
bool AttOrviaAgent::GetRegionUid(Value value, Uid& uid) const {
    auto* regionValue = As<IRegionValue>(value);
    if (regionValue == nullptr) {
        return false;
    }
    std::unique_ptr<IRegion> region = HostObjectOrNone(regionValue->GetRegion()).Take();
    uid = region != nullptr ? Uid::FromHost(region->GetId()) : Uid();
    return true;
}

// Follows GetGroupId: an empty value is answered with true and -1 before the manager is tested.
bool AttOrviaAgent::GetSsmoId(Value value, int& id) const {
    auto* ssmoValue = As<ISsmoValue>(value);
    if (ssmoValue == nullptr) {
        return false;
    }
    std::shared_ptr<ISsmo> ssmo = HostObjectOrNone(ssmoValue->GetSsmo()).Take();
    if (ssmo == nullptr) {
        id = -1;
        return true;
    }
    if (ssmoManager == nullptr) {
        Refuse("AttOrviaAgent::GetSsmoId w/NULL ssmoMgr", HostText(value->GetName()));
    }
    id = ssmoManager->GetIdOf(ssmo);
    return true;
}

// Ids are added behind whatever the vector already holds; unlike the integer and double array
// readers, this one does not clear it. The manager is needed even when the host list turns out to
// be empty.
bool AttOrviaAgent::GetSsmoIds(Value value, std::vector<int>& ids) const {
    auto* array = As<ISsmoArrayValue>(value);
    if (array == nullptr) {
        return false;
    }
    if (ssmoManager == nullptr) {
        Refuse("AttOrviaAgent::GetSsmoId w/NULL ssmoMgr", HostText(value->GetName()));
    }
    const std::string what =
        "the simulation objects of property \"" + HostText(value->GetName()) + "\"";
    const HostCount size = HostCount::Read(array->GetSize(), what);
    // The first function fetches and takes ownership of the object at a position, the second turns
    // it into an id. How a position without an object is treated is left to ReadHostList, while
    // GetGroupIds walks its list itself to keep such positions.
    ReadHostList(
        size.Value(), what,
        [array](int position) { return std::shared_ptr<ISsmo>(array->GetSsmo(position)); },
        [&](std::shared_ptr<ISsmo> ssmo) { ids.push_back(ssmoManager->GetIdOf(ssmo)); });
    return true;
}

// Like GetSsmoIds it appends without clearing and needs its manager even for an empty list.
bool AttOrviaAgent::GetGroupIds(Value value, std::vector<int>& ids) const {
    auto* array = As<IGroupArrayValue>(value);
    if (array == nullptr) {
        return false;
    }
    if (groupManager == nullptr) {
        Refuse("AttOrviaAgent::GetGroupIds w/NULL grpMgr", HostText(value->GetName()));
    }
    const std::string what = "the groups of property \"" + HostText(value->GetName()) + "\"";
    const HostCount size = HostCount::Read(array->GetSize(), what);
    for (int position = 0; position < size.Value(); ++position) {
        std::shared_ptr<IGroup> group = HostObjectOrNone(array->GetGroup(position)).Take();
        // An empty position keeps its place as -1, so positions in the result match the host's:
        // groups 7, none, 9 give 7, -1, 9. Dropping it would shift every later id.
        ids.push_back(group == nullptr ? -1 : groupManager->GetIdOfHostGroup(group));
    }
    return true;
}

// The element label is only passed on to the manager's lookup; a value without a physical gives -1
// whatever the label, and then needs no manager.
bool AttOrviaAgent::GetPhysPropId(Value value, int& id, int elementLabel) const {
    auto* physicalValue = As<IPhysicalValue>(value);
    if (physicalValue == nullptr) {
        return false;
    }
    std::shared_ptr<IPhysical> physical = HostObjectOrNone(physicalValue->GetPhysical()).Take();
    if (physical == nullptr) {
        id = -1;
        return true;
    }
    if (physPropManager == nullptr) {
        Refuse("AttOrviaAgent::GetPhysPropId w/NULL ppMgr", HostText(value->GetName()));
    }
    id = physPropManager->FindOrviaPhysical(physical, elementLabel);
    return true;
}

bool AttOrviaAgent::GetString(Value value, std::string& result) const {
    auto* stringValue = As<IStringValue>(value);
    if (stringValue == nullptr) {
        return false;
    }
    result = NotedHostText(stringValue->GetValue(), [&value] {
        return "the value of property \"" + HostText(value->GetName()) + "\"";
    });
    return true;
}

// Reads the value's file text rather than the plain text GetString returns. A name Stavel manages
// is replaced by what it resolves to, and other text comes back as it is.
bool AttOrviaAgent::GetResolvedString(Value value, std::string& result) const {
    auto* stringValue = As<IStringValue>(value);
    if (stringValue == nullptr) {
        return false;
    }
    const char* fileText = stringValue->GetFileValue();
    // A std::string must not be built from a null pointer, so a missing file text becomes an empty
    // string first.
    const std::string text = fileText != nullptr ? fileText : "";
    const Stavel& stavel = Stavel::Instance();
    result = stavel.IsManagedName(text.c_str()) ? stavel.ResolveName(text.c_str()) : text;
    return true;
}

bool AttOrviaAgent::GetMultiString(Value value, std::vector<std::string>& result) const {
    auto* multiString = As<IMultiStringValue>(value);
    if (multiString == nullptr) {
        return false;
    }
    result = multiString->GetValues();
    return true;
}

namespace {

// What an array property's size names when the host's answer is refused.
std::string ArrayWhat(const IPropertyValue* value) {
    return "the size of property \"" + HostText(value->GetName()) + "\"";
}

}  // namespace

// An array of size 0 is a successful read with an empty result; false is kept for a value of
// another kind, and then the caller's vector is left alone.
bool AttOrviaAgent::GetIntegerArray(Value value, std::vector<int>& result) const {
    auto* array = As<IIntegerArrayValue>(value);
    if (array == nullptr) {
        return false;
    }
    result.clear();
    const int size =
        HostCount::Read(array->GetSize(), [&] { return ArrayWhat(value.get()); }).Value();
    if (size > 0) {
        // A value the host leaves as it found it gave nothing: noted, and read as 0.
        constexpr int kNotGiven = std::numeric_limits<int>::min();
        // Filling with a mark instead of 0 lets a real 0 be told from a position the host skipped.
        // With size 3 and a host that writes only 4 and 0, the buffer is 4, 0, mark; the refusal
        // is noted and the result is 4, 0, 0.
        result.assign(static_cast<std::size_t>(size), kNotGiven);
        array->GetValues(result.data());
        if (std::find(result.begin(), result.end(), kNotGiven) != result.end()) {
            // Noted once for the array, however many positions were left out. The mark must be
            // replaced before returning, or callers would take it for a real number.
            NoteReadRefusal(ArrayWhat(value.get()));
            std::replace(result.begin(), result.end(), kNotGiven, 0);
        }
    }
    return true;
}

bool AttOrviaAgent::GetDoubleArray(Value value, std::vector<double>& result) const {
    auto* array = As<IDoubleArrayValue>(value);
    if (array == nullptr) {
        return false;
    }
    result.clear();
    const int size =
        HostCount::Read(array->GetSize(), [&] { return ArrayWhat(value.get()); }).Value();
    if (size > 0) {
        // Unlike the integer reader, a position the host leaves alone simply stays 0.0, with no
        // note.
        result.assign(static_cast<std::size_t>(size), 0.0);
        array->GetValues(result.data());
    }
    // The size is tested first, so an empty vector is not indexed. Only an array of exactly one
    // blank value is emptied; in a longer array a blank element stays in its place and goes to the
    // converter with the others.
    if (size == 1 && IsUnsetValue(result[0])) {
        // A single blank value stands for an array without values.
        result.clear();
    } else if (size > 0) {
        // Converts in place, with the same buffer as source and target. One quantity, found from
        // the array's dimensions, applies to all elements.
        UnitsConverter::Instance().ConvertArray(FindQuantityByDimensions(array->GetDimensions()),
                                                size, result.data(), result.data());
    }
    return true;
}

// The result is set to three zeros before the kind is known, so a false return overwrites the
// caller's vector too, which GetPoint and GetAxis do not do.
bool AttOrviaAgent::GetVector(Value value, std::vector<double>& result) const {
    result.assign(3, 0.0);
    if (auto* vector = As<IVectorValue>(value)) {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        vector->GetValue(x, y, z);
        // A plain vector value offers no dimensions here, so its components are taken as lengths.
        result = {ConvertedLength(x), ConvertedLength(y), ConvertedLength(z)};
        return true;
    }
    if (auto* field = As<IVectorFieldValue>(value)) {
        // A field backed by a table has no single vector: the read succeeds with the three zeros,
        // and IsField tells this case from a real zero vector.
        if (!field->IsField()) {
            double components[3] = {0.0, 0.0, 0.0};
            field->GetValue(components);
            Dimensions dimensions[3];
            // Only an answer of 1 means the dimensions were filled in. Otherwise they are not used
            // and the components stay as the host gave them; the VectorField writer follows the
            // same rule.
            const bool perComponent = field->GetComponentDimensions(dimensions) == 1;
            for (std::size_t i = 0; i < 3; ++i) {
                result[i] = perComponent ? ConvertForDimensions(dimensions[i], components[i])
                                         : components[i];
            }
        }
        return true;
    }
    return false;
}

bool AttOrviaAgent::GetPoint(Value value, std::vector<double>& result) const {
    auto* point = As<IPointValue>(value);
    if (point == nullptr) {
        return false;
    }
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    point->GetValue(x, y, z);
    result = {ConvertedLength(x), ConvertedLength(y), ConvertedLength(z)};
    return true;
}

// Gives six numbers in one list, the origin in 0 to 2 and the direction in 3 to 5, the layout the
// Axis writer expects.
bool AttOrviaAgent::GetAxis(Value value, std::vector<double>& result) const {
    auto* axis = As<IAxisValue>(value);
    if (axis == nullptr) {
        return false;
    }
    double origin[3] = {0.0, 0.0, 0.0};
    double direction[3] = {0.0, 0.0, 0.0};
    axis->GetOrigin(origin);
    axis->GetDirection(direction);
    // Only the origin is a position to convert. The direction is not a length, so it keeps the
    // host's numbers.
    result = {ConvertedLength(origin[0]),
              ConvertedLength(origin[1]),
              ConvertedLength(origin[2]),
              direction[0],
              direction[1],
              direction[2]};
    return true;
}

// Passes on the host value itself instead of numbers read from it. The shared cast, in place of
// As, gives the result a share in owning the value, so it can be used after this call. Orientation
// and offset below work the same way.
bool AttOrviaAgent::GetSectionRef(Value value, SectionRefValue& result) const {
    auto section = std::dynamic_pointer_cast<ISectionValue>(value);
    if (section == nullptr) {
        return false;
    }
    result = SectionRefValue(std::move(section));
    return true;
}

bool AttOrviaAgent::GetSectionOrientation(Value value, SectionOrientationValue& result) const {
    auto orientation = std::dynamic_pointer_cast<ISectionOrientationValue>(value);
    if (orientation == nullptr) {
        return false;
    }
    result = SectionOrientationValue(std::move(orientation));
    return true;
}

bool AttOrviaAgent::GetSectionOffset(Value value, SectionOffsetValue& result) const {
    auto offset = std::dynamic_pointer_cast<ISectionOffsetValue>(value);
    if (offset == nullptr) {
        return false;
    }
    result = SectionOffsetValue(std::move(offset));
    return true;
}

bool AttOrviaAgent::GetRowColTable(Value value, RowColTable& result) const {
    auto* table = As<IRowColTableValue>(value);
    if (table == nullptr) {
        return false;
    }
    result = RowColTable(table);
    // False can therefore also mean a row-column value whose table is not valid, and in that case
    // the result has already been replaced.
    return result.IsValid();
}

// Reads without scale factors; the null pointer makes ReadTable call the host's unscaled getters.
bool AttOrviaAgent::GetTable(Value value, Table& result) const {
    return ReadTable(value, result, nullptr);
}

// The number of factors follows the kind of value: one for a scalar field, three for a vector
// field, and none when nothing matched. They are cleared first so that factors from an earlier
// read cannot remain.
bool AttOrviaAgent::GetScaledTable(Value value, Table& result, std::vector<double>& factors) const {
    factors.clear();
    return ReadTable(value, result, &factors);
}

// The kinds are tested one after another, not as alternatives, so a later match replaces the table
// of an earlier one. For a value that is both a double and a scalar field, the scalar field's
// table wins when it is a field. True means a kind matched, not that there is a table: a constant
// double gives true with a table that is not valid, so callers must check it.
bool AttOrviaAgent::ReadTable(const Value& value, Table& result,
                              std::vector<double>* factors) const {
    bool matched = false;
    if (auto* real = As<IDoubleValue>(value)) {
        if (factors != nullptr) {
            factors->push_back(1.0);
        }
        // A real given as a constant has no table.
        result = Table(std::shared_ptr<ITable>(HostObjectOrNone(real->GetField()).Take()));
        // Set even when the double holds no field, which is why the conversion at the end tests
        // the table as well.
        matched = true;
    }
    if (auto* field = As<IFieldValue>(value)) {
        if (factors != nullptr) {
            factors->push_back(1.0);
        }
        result = Table(std::shared_ptr<ITable>(ReadHostObject(field->GetField(), [&] {
                                                   return "the table of property \"" +
                                                          HostText(value->GetName()) + "\"";
                                               }).Take()));
        matched = true;
    }
    auto* scalar = As<IScalarFieldValue>(value);
    if (scalar != nullptr && scalar->IsField()) {
        auto what = [&] { return "the table of property \"" + HostText(value->GetName()) + "\""; };
        HostObject<ITable> table;
        if (factors != nullptr) {
            // Replaces the list rather than adding to it, because the double branch may already
            // have put a 1.0 there. The element must also exist before the next line lets the host
            // write the scale into it.
            factors->assign(1, 1.0);
            table = ReadHostObject(scalar->GetScaledField((*factors)[0]), what);
        } else {
            table = ReadHostObject(scalar->GetField(), what);
        }
        result = Table(std::shared_ptr<ITable>(table.Take()));
        matched = true;
    }
    auto* vector = As<IVectorFieldValue>(value);
    if (vector != nullptr && vector->IsField()) {
        auto what = [&] { return "the table of property \"" + HostText(value->GetName()) + "\""; };
        HostObject<ITable> table;
        if (factors != nullptr) {
            // Sized before the call because the host gets only a pointer to the first factor and
            // no count. The preset 1.0 means unscaled.
            factors->assign(3, 1.0);
            table = ReadHostObject(vector->GetScaledField(factors->data()), what);
        } else {
            table = ReadHostObject(vector->GetField(), what);
        }
        result = Table(std::shared_ptr<ITable>(table.Take()));
        matched = true;
    }
    // Converted once, after the last matching kind has settled the table; converting inside the
    // branches could change a table that is then replaced. The scale factors are returned as the
    // host gave them.
    if (matched && result.IsValid()) {
        result.ConvertUnits();
    }
    return matched;
}

// ---------------------------------------------------------------------------------------------
// Writing
//
// A host value may have several kinds; the first row of kWriteRows whose probe accepts the value
// writes it, and the rows' order is the rule: a double value is written as a double although it
// may also be a field, an integer before a boolean, a menu choice before a string, and so on.

struct AttOrviaAgent::Writers {
    using Probe = bool (*)(const Attribute&, IPropertyValue&);
    using Writer = void (*)(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    // A writer may run only after its probe has accepted the same attribute and value, because
    // writers fetch their interface without testing it.
    struct Row {
        Probe probe;
        Writer write;
    };

    // The attribute is unused here; the parameter is there so that the function fits the Probe
    // signature beside the probes that do look at the attribute.
    template <class Kind>
    static bool Is(const Attribute& /*attribute*/, IPropertyValue& value) {
        return As<Kind>(value) != nullptr;
    }
    // Needs both the attribute's type and the host's interface. An attribute of another type sent
    // to a menu value fails here and is offered to the rows after it, such as String when the
    // value is also a string.
    static bool IsMenuChoice(const Attribute& attribute, IPropertyValue& value) {
        return attribute.type == ATT_MENU && Is<IExtMenuValue>(attribute, value);
    }
    // The row for this probe is the last one, so a target-set value given an attribute of another
    // type, and accepted by no earlier row, is not written.
    static bool IsTargetSetList(const Attribute& attribute, IPropertyValue& value) {
        return attribute.type == ATT_TARGET_SETS && Is<ITargetSetValue>(attribute, value);
    }
    // The value as the kind its row's probe accepted.
    template <class Kind>
    static Kind& The(IPropertyValue& value) {
        // Dereferences without a test, so it is valid only for a kind already proved. A writer
        // that calls another writer must test the other kind first, as Double does before
        // ScalarField.
        return *As<Kind>(value);
    }

    static void Double(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void ScalarField(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Integer(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Bool(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Menu(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void String(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void MultiString(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Material(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Section(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void SectionOrientation(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void SectionOffset(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Vector(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void VectorField(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Point(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Axis(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void DoubleArray(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void IntegerArray(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void CoordinateSystem(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void RegionRef(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Ssmo(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Physical(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Group(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Cells(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Stamp(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void SsmoArray(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void GroupArray(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void Field(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void DofSet(const AttOrviaAgent&, const Attribute&, IPropertyValue&);
    static void TargetSets(const AttOrviaAgent&, const Attribute&, IPropertyValue&);

    static const Row kWriteRows[];
};

// When adding a kind, place its row by what else the same host value may be: a row above takes the
// value away from the rows below. IFieldValue stands near the end for this reason, so that a value
// which is also a double or a scalar field is caught earlier.
const AttOrviaAgent::Writers::Row AttOrviaAgent::Writers::kWriteRows[] = {
    {Is<IDoubleValue>, Double},
    {Is<IScalarFieldValue>, ScalarField},
    {Is<IIntegerValue>, Integer},
    {Is<IBoolValue>, Bool},
    {IsMenuChoice, Menu},
    {Is<IStringValue>, String},
    {Is<IMultiStringValue>, MultiString},
    {Is<IMaterialValue>, Material},
    {Is<ISectionValue>, Section},
    {Is<ISectionOrientationValue>, SectionOrientation},
    {Is<ISectionOffsetValue>, SectionOffset},
    {Is<IVectorValue>, Vector},
    {Is<IVectorFieldValue>, VectorField},
    {Is<IPointValue>, Point},
    {Is<IAxisValue>, Axis},
    {Is<IDoubleArrayValue>, DoubleArray},
    {Is<IIntegerArrayValue>, IntegerArray},
    {Is<ICsysValue>, CoordinateSystem},
    {Is<IRegionValue>, RegionRef},
    {Is<ISsmoValue>, Ssmo},
    {Is<IPhysicalValue>, Physical},
    {Is<IGroupValue>, Group},
    {Is<IRowColTableValue>, Cells},
    {Is<IDateTimeValue>, Stamp},
    {Is<ISsmoArrayValue>, SsmoArray},
    {Is<IGroupArrayValue>, GroupArray},
    {Is<IFieldValue>, Field},
    {Is<IDOFSetValue>, DofSet},
    {IsTargetSetList, TargetSets},
};

// Handles each attribute on its own, in list order. An exception from a writer ends the loop, and
// the attributes before it have then already been written to the host table.
void AttOrviaAgent::SendToORVIA(const Attributes& list,
                                std::shared_ptr<IPropertyTable> table) const {
    Pelmor::CheckInvariant(table != nullptr, "host property table to write into");
    for (int i = 0; i < list.Size(); ++i) {
        const Attribute& attribute = list[i];
        // A property the table does not have at all is left out (below).
        std::shared_ptr<IPropertyValue> value =
            HostObjectOrNone(table->GetEditableValue(attribute.name.c_str())).Take();
        if (value == nullptr) {
            // A property the table has (it reads) but refuses to edit loses the attribute: the
            // send says so. One the table does not have at all is left out as before.
            if (HostObjectOrNone(table->GetValue(attribute.name.c_str())).Take()) {
                // Reached only when the property can be read but not edited. The loss is noted and
                // the loop goes on, so one locked property does not stop the others.
                NoteSendRefusal("the property \"" + attribute.name + "\" of \"" +
                                HostText(table->GetName()) + "\"");
            }
            continue;
        }
        // Done before the blank tests, so a blank attribute still passes on its flag. The flag is
        // only ever set here; an attribute without it leaves the host's flag as it is.
        if (attribute.stateFlag) {
            value->SetStateFlag(true);
        }
        // Blank tests look at the value fields whatever the attribute's code: an attribute keeps
        // the last double and integer it was given.
        if (IsUnsetValue(attribute.doubleValue)) {
            // The blank mark must not reach a writer as if it were a number. A double value
            // becomes null, while a value without the double interface keeps what the host has.
            if (auto* real = As<IDoubleValue>(*value)) {
                real->SetNull();
            }
            continue;
        }
        // Ends here for every kind of value, not just integers, because other writers use the same
        // field as an id, a label or an option index and would take the mark for a real one.
        if (attribute.intValue == kUnsetInteger) {
            if (auto* integer = As<IIntegerValue>(*value)) {
                integer->SetNull();
            }
            continue;
        }
        Write(attribute, *value);
    }
}

// Stops after the first accepting row, so a value of several kinds is written once. A value no row
// accepts is left unchanged, without an exception or a note.
void AttOrviaAgent::Write(const Attribute& attribute, IPropertyValue& value) const {
    for (const Writers::Row& row : Writers::kWriteRows) {
        if (row.probe(attribute, value)) {
            row.write(*this, attribute, value);
            return;
        }
    }
}

// A table attribute's host table, else the converted double. A sampled table keeps its sampled
// value as the field's scale where the value takes a scaled field (a double that may also be a
// scalar field): without it the location would read the bare table.
void AttOrviaAgent::Writers::Double(const AttOrviaAgent& agent, const Attribute& attribute,
                                    IPropertyValue& value) {
    auto& real = The<IDoubleValue>(value);
    if (attribute.type != ATT_TABLE) {
        real.SetValue(ConvertForDimensions(real.GetDimensions(), attribute.doubleValue));
    } else if (attribute.sampled && As<IScalarFieldValue>(value) != nullptr) {
        // The condition has just proved the scalar-field interface, which ScalarField takes for
        // granted. A sampled table on a double without that interface goes to the next branch and
        // is sent unscaled.
        ScalarField(agent, attribute, value);
    } else if (std::shared_ptr<ITable> hostTable = HostTableOf(attribute)) {
        // The host receives a raw pointer; the shared pointer in the condition keeps the table
        // alive during the call. Without a host table nothing is written.
        real.SetField(hostTable.get());
    }
}

// A table attribute's host table, scaled by its one sampled value when sampled; else the
// converted double.
void AttOrviaAgent::Writers::ScalarField(const AttOrviaAgent&, const Attribute& attribute,
                                         IPropertyValue& value) {
    auto& scalar = The<IScalarFieldValue>(value);
    if (attribute.type != ATT_TABLE) {
        scalar.SetValue(ConvertForDimensions(scalar.GetDimensions(), attribute.doubleValue));
        return;
    }
    std::shared_ptr<ITable> hostTable = HostTableOf(attribute);
    if (hostTable == nullptr) {
        return;
    }
    if (!attribute.sampled) {
        scalar.SetField(hostTable.get());
        return;
    }
    // Guards the index below: an empty list would be read out of bounds. With sampled values of
    // 2.5 the table is sent with factor 2.5, and further values are ignored.
    Pelmor::CheckInvariant(!attribute.doubles.empty(),
                           "a sampled scalar field holds a sampled value");
    scalar.SetScaledField(hostTable.get(), attribute.doubles[0]);
}

// Blank integers were turned into null by SendToORVIA, so the number written here is a real value.
void AttOrviaAgent::Writers::Integer(const AttOrviaAgent&, const Attribute& attribute,
                                     IPropertyValue& value) {
    The<IIntegerValue>(value).SetValue(attribute.intValue);
}

void AttOrviaAgent::Writers::Bool(const AttOrviaAgent&, const Attribute& attribute,
                                  IPropertyValue& value) {
    The<IBoolValue>(value).SetValue(attribute.boolValue);
}

// The options, then the chosen one; a choice outside the options is refused after the options
// are written.
void AttOrviaAgent::Writers::Menu(const AttOrviaAgent&, const Attribute& attribute,
                                  IPropertyValue& value) {
    auto& menu = The<IExtMenuValue>(value);
    const int count = static_cast<int>(attribute.strings.size());
    // The count goes first, so the host has room for each index that follows.
    menu.SetNumOptions(count);
    for (int i = 0; i < count; ++i) {
        menu.SetOption(i, attribute.strings[static_cast<std::size_t>(i)].c_str());
    }
    // The choice is an index from 0: with three options 0 to 2 are valid, while -1 and 3 throw. An
    // empty option list throws for any choice.
    if (attribute.intValue < 0 || attribute.intValue >= count) {
        throw Exception("AttOrviaAgen::SendToORVIA invalid menu option selected.");
    }
    // The host is told the option's text, not its index.
    menu.SetValue(attribute.strings[static_cast<std::size_t>(attribute.intValue)].c_str());
}

void AttOrviaAgent::Writers::String(const AttOrviaAgent&, const Attribute& attribute,
                                    IPropertyValue& value) {
    The<IStringValue>(value).SetValue(attribute.stringValue.c_str());
}

// An empty list leaves the host's texts as they are.
void AttOrviaAgent::Writers::MultiString(const AttOrviaAgent&, const Attribute& attribute,
                                         IPropertyValue& value) {
    if (attribute.strings.empty()) {
        return;
    }
    // Holds only pointers into the attribute's own strings, which stay alive and unchanged until
    // the host call below is done.
    std::vector<const char*> texts;
    texts.reserve(attribute.strings.size());
    for (const std::string& text : attribute.strings) {
        texts.push_back(text.c_str());
    }
    The<IMultiStringValue>(value).SetValues(static_cast<int>(texts.size()), texts.data());
}

// Id 0 or less clears the material. Otherwise the host material the module's material holds,
// else a host material of the module material's name; neither leaves the value as it is.
void AttOrviaAgent::Writers::Material(const AttOrviaAgent& agent, const Attribute& attribute,
                                      IPropertyValue& value) {
    auto& materialValue = The<IMaterialValue>(value);
    // Both managers are required before the id is examined, so a missing one is reported even when
    // the attribute would only clear the material.
    MaterialManager& materials =
        *Need(agent.materialManager, "AttOrviaAgent::SendToORVIA w/NULL matMgr", attribute.name);
    IMaterialManager& hostMaterials =
        *Need(agent.orviaMaterialManager, "AttOrviaAgent::SendToORVIA w/NULL orviaMatMgr",
              attribute.name);
    const int id = attribute.intValue;
    if (id <= 0) {
        materialValue.SetMaterial(nullptr);
        return;
    }
    std::shared_ptr<IMaterial> material;
    const MaterialIterator found = materials.Find(id);
    if (!found.Done()) {
        // May still be null for a material the module holds without a host object; the search by
        // name below covers that case as well as an id that was not found.
        material = found.GetOrviaMaterial();
    }
    if (material == nullptr) {
        // A material the module made may already exist in the host under its name.
        const std::string name = materials.GetMaterialName(id);
        material = SentHostObject(hostMaterials.FindMaterial(name.c_str()), [&] {
                       return "material \"" + name + "\" of property \"" +
                              HostText(materialValue.GetName()) + "\"";
                   }).Take();
        if (material == nullptr) {
            return;
        }
    }
    materialValue.SetMaterial(material.get());
}

// Maps a host section to the module's id, adding it when it is new, so the same section asked for
// twice gets the same id. Although const, the method can change the bound section manager.
int AttOrviaAgent::FindOrAddSection(const std::shared_ptr<ISection>& section) const {
    Pelmor::CheckInvariant(sectionManager != nullptr, "a section manager bound to the agent");
    const int found = sectionManager->FindOrviaSection(section);
    if (found != -1) {
        return found;
    }
    // With four sections held, the new one gets id 5. This relies on ids running from 1 without
    // gaps, and it never gives 0, which the Section writer reads as no section.
    const int id = sectionManager->NumSections() + 1;
    sectionManager->Append(Section(section, id));
    return id;
}

// Both ends of a tapered reference, or the one section; section 0, or one the manager holds no
// host section for, leaves the value as it is.
void AttOrviaAgent::Writers::Section(const AttOrviaAgent& agent, const Attribute& attribute,
                                     IPropertyValue& value) {
    auto& sectionValue = The<ISectionValue>(value);
    SectionManager& sections =
        *Need(agent.sectionManager, "AttOrviaAgent::SendToORVIA w/NULL secMgr", attribute.name);
    const SectionRefValue& ref = attribute.sectionRef;
    // Id 0 means no section and is answered without asking the manager.
    const auto hostSection = [&sections](int id) {
        return id != 0 ? sections.Find(id).GetOrviaSection() : nullptr;
    };
    if (ref.IsTapered()) {
        std::shared_ptr<ISection> fore = hostSection(ref.GetForeSection());
        std::shared_ptr<ISection> aft = hostSection(ref.GetAftSection());
        // Both ends must have a host section. If either is missing nothing is written, so the host
        // is not left with a half-changed taper.
        if (fore != nullptr && aft != nullptr) {
            sectionValue.SetSections(fore.get(), aft.get());
        }
        return;
    }
    // A reference that is not tapered keeps its one section in the fore place.
    if (std::shared_ptr<ISection> section = hostSection(ref.GetForeSection())) {
        sectionValue.SetSection(section.get());
    }
}

// A node from 1 up, else the coded vector, else node 0.
void AttOrviaAgent::Writers::SectionOrientation(const AttOrviaAgent&, const Attribute& attribute,
                                                IPropertyValue& value) {
    auto& orientation = The<ISectionOrientationValue>(value);
    const SectionOrientationValue& source = attribute.sectionOrientation;
    // A node wins over a vector: node 5 with a vector also present sends only the node. Node 0
    // with a vector sends the vector together with its code.
    if (source.GetNode() >= 1) {
        orientation.SetNode(source.GetNode());
    } else if (source.GetVector().empty()) {
        orientation.SetNode(0);
    } else {
        double vector[3];
        FirstThree(source.GetVector(), vector);
        orientation.SetVector(source.GetCode(), vector);
    }
}

// The option, then each end's offset that is given, converted as lengths.
void AttOrviaAgent::Writers::SectionOffset(const AttOrviaAgent&, const Attribute& attribute,
                                           IPropertyValue& value) {
    auto& offset = The<ISectionOffsetValue>(value);
    const SectionOffsetValue& source = attribute.sectionOffset;
    offset.SetOption(source.GetOption());
    // Copies the first three numbers of an end into the caller's buffer and converts them there.
    // Both ends can share one buffer because end A is sent before end B overwrites it.
    const auto converted = [](const std::vector<double>& end, double lengths[3]) {
        FirstThree(end, lengths);
        UnitsConverter::Instance().ConvertArray(kLengthQuantity, 3, lengths, lengths);
    };
    double lengths[3];
    const std::vector<double> endA = source.GetEndAOffset();
    // An empty list means this end was not given, so the host keeps its offset there; a zero
    // offset has to be given as three zeros.
    if (!endA.empty()) {
        converted(endA, lengths);
        offset.SetOffsetA(lengths);
    }
    const std::vector<double> endB = source.GetEndBOffset();
    if (!endB.empty()) {
        converted(endB, lengths);
        offset.SetOffsetB(lengths);
    }
}

// Three values, or for a two-part vector its two parts: the first and the last three of six.
// Fewer values leave the host's vector as it is.
void AttOrviaAgent::Writers::Vector(const AttOrviaAgent&, const Attribute& attribute,
                                    IPropertyValue& value) {
    auto& vector = The<IVectorValue>(value);
    const std::vector<double>& values = attribute.doubles;
    if (attribute.type == ATT_TWO_PART_VECTOR) {
        // The host gets two pointers without counts and takes three numbers from each, so six must
        // be present: 1, 2, 3, 4, 5, 6 is sent as (1, 2, 3) and (4, 5, 6). A two-part vector with
        // three to five values is not sent as a single one.
        if (values.size() >= 6) {
            vector.SetValues(values.data(), values.data() + 3);
        }
    } else if (values.size() >= 3) {
        vector.SetValue(values[0], values[1], values[2]);
    }
}

// A table attribute's host table, scaled by its three sampled values when sampled; else three
// values, converted per component when the host gives component dimensions.
void AttOrviaAgent::Writers::VectorField(const AttOrviaAgent&, const Attribute& attribute,
                                         IPropertyValue& value) {
    auto& field = The<IVectorFieldValue>(value);
    if (attribute.type == ATT_TABLE) {
        std::shared_ptr<ITable> hostTable = HostTableOf(attribute);
        if (hostTable == nullptr) {
            return;
        }
        if (!attribute.sampled) {
            field.SetField(hostTable.get());
            return;
        }
        // The host gets a bare pointer to the factors with no count, so a shorter list would be
        // read past its end.
        Pelmor::CheckInvariant(attribute.doubles.size() >= 3,
                               "a sampled vector field holds three sampled values");
        field.SetScaledField(hostTable.get(), attribute.doubles.data());
        return;
    }
    Pelmor::CheckInvariant(attribute.type == ATT_VECTOR || attribute.type == ATT_VECTOR_FIELD,
                           "a vector field written from a vector, a vector field or a table");
    // Tested before the copy: too few values leave the host's vector alone instead of filling the
    // missing components.
    if (attribute.doubles.size() < 3) {
        return;
    }
    double components[3];
    FirstThree(attribute.doubles, components);
    Dimensions dimensions[3];
    // Any answer other than 1 means there are no usable dimensions, and the components are sent as
    // they are, as GetVector reads them.
    if (field.GetComponentDimensions(dimensions) == 1) {
        for (std::size_t i = 0; i < 3; ++i) {
            components[i] = ConvertForDimensions(dimensions[i], components[i]);
        }
    }
    field.SetValue(components);
}

// Three values converted as lengths.
void AttOrviaAgent::Writers::Point(const AttOrviaAgent&, const Attribute& attribute,
                                   IPropertyValue& value) {
    const std::vector<double>& values = attribute.doubles;
    // With fewer than three values the host's point stays as it is; extra values are ignored.
    if (values.size() >= 3) {
        The<IPointValue>(value).SetValue(ConvertedLength(values[0]), ConvertedLength(values[1]),
                                         ConvertedLength(values[2]));
    }
}

// The origin converted as lengths, then the direction as it is.
void AttOrviaAgent::Writers::Axis(const AttOrviaAgent&, const Attribute& attribute,
                                  IPropertyValue& value) {
    const std::vector<double>& values = attribute.doubles;
    // All six numbers are needed, since origin and direction are set in one call; a list with only
    // an origin writes nothing.
    if (values.size() < 6) {
        return;
    }
    const double origin[3] = {ConvertedLength(values[0]), ConvertedLength(values[1]),
                              ConvertedLength(values[2])};
    const double direction[3] = {values[3], values[4], values[5]};
    The<IAxisValue>(value).SetValue(origin, direction);
}

// An empty list is sent too, with count 0, whereas MultiString skips it. The same holds for
// IntegerArray below.
void AttOrviaAgent::Writers::DoubleArray(const AttOrviaAgent&, const Attribute& attribute,
                                         IPropertyValue& value) {
    The<IDoubleArrayValue>(value).SetValues(attribute.doubles.data(),
                                            static_cast<int>(attribute.doubles.size()));
}

void AttOrviaAgent::Writers::IntegerArray(const AttOrviaAgent&, const Attribute& attribute,
                                          IPropertyValue& value) {
    The<IIntegerArrayValue>(value).SetValues(attribute.ints.data(),
                                             static_cast<int>(attribute.ints.size()));
}

// The system of the label (a coordinate-system or integer attribute) or of the Uid; one that is
// not defined or has no host system leaves the value as it is.
void AttOrviaAgent::Writers::CoordinateSystem(const AttOrviaAgent& agent,
                                              const Attribute& attribute, IPropertyValue& value) {
    CsysManager& systems =
        *Need(agent.csysManager, "AttOrviaAgent::SendToORVIA w/NULL csMgr", attribute.name);
    const Csys* csys = nullptr;
    // The attribute's type decides which key is meant: the label in intValue or the Uid. Any other
    // type breaks the invariant in the else branch, so a new type must be added here before it is
    // sent to a coordinate-system value.
    if (attribute.type == ATT_CSYS || attribute.type == ATT_INTEGER) {
        csys = systems.FindByLabel(attribute.intValue);
    } else {
        Pelmor::CheckInvariant(attribute.type == ATT_CSYS_UID,
                               "a coordinate system written from a label or a Uid");
        csys = systems.Find(attribute.uid);
    }
    if (csys != nullptr && csys->IsDefined() && csys->GetHostCsys() != nullptr) {
        The<ICsysValue>(value).SetCsys(csys->GetHostCsys().get());
    }
}

// Finds the region by the attribute's Uid. An unknown Uid, or a region without a host region,
// leaves the host's reference as it was.
void AttOrviaAgent::Writers::RegionRef(const AttOrviaAgent& agent, const Attribute& attribute,
                                       IPropertyValue& value) {
    RegionManager& regions = *Need(
        agent.regionManager, "AttOrviaAgent::SendToORVIA: NULL region manager", attribute.name);
    const Region* region = regions.Find(attribute.uid);
    if (region != nullptr && region->GetHostRegion() != nullptr) {
        The<IRegionValue>(value).SetRegion(region->GetHostRegion().get());
    }
}

// The attribute's integer is the id. If the manager has no host object for it nothing is written,
// so unlike a material this reference cannot be cleared by sending an id such as -1.
void AttOrviaAgent::Writers::Ssmo(const AttOrviaAgent& agent, const Attribute& attribute,
                                  IPropertyValue& value) {
    SsmoManager& ssmos =
        *Need(agent.ssmoManager, "AttOrviaAgent::SendToORVIA w/NULL ssmoMgr", attribute.name);
    if (std::shared_ptr<ISsmo> ssmo = ssmos.FindHostSsmo(attribute.intValue)) {
        The<ISsmoValue>(value).SetSsmo(ssmo.get());
    }
}

// Writes only a physical the manager gives back for this id; otherwise the host keeps its present
// one, and no id clears it.
void AttOrviaAgent::Writers::Physical(const AttOrviaAgent& agent, const Attribute& attribute,
                                      IPropertyValue& value) {
    PhysPropManager& properties = *Need(
        agent.physPropManager, "AttOrviaAgent::SendToORVIA w/NULL physPropMgr", attribute.name);
    if (std::shared_ptr<IPhysical> physical = properties.GetCreatedPhysical(attribute.intValue)) {
        The<IPhysicalValue>(value).SetPhysical(physical.get());
    }
}

void AttOrviaAgent::Writers::Group(const AttOrviaAgent& agent, const Attribute& attribute,
                                   IPropertyValue& value) {
    GroupManager& groups =
        *Need(agent.groupManager, "AttOrviaAgent::SendToORVIA w/NULL grpMgr", attribute.name);
    // An id without a host group leaves the value alone, whereas GroupArray writes null at that
    // position.
    if (std::shared_ptr<IGroup> group = groups.GetHostGroup(attribute.intValue)) {
        The<IGroupValue>(value).SetGroup(group.get());
    }
}

// A valid table resizes the host's table when the sizes differ, then writes every cell that is
// not blank, converted; a blank cell leaves the host's cell as it is.
void AttOrviaAgent::Writers::Cells(const AttOrviaAgent&, const Attribute& attribute,
                                   IPropertyValue& value) {
    auto& hostTable = The<IRowColTableValue>(value);
    const RowColTable& table = attribute.rowColTable;
    if (!table.IsValid()) {
        return;
    }
    const int rows = table.NumRows();
    const int columns = table.NumColumns();
    // The host's size is only compared with the table's: a refused one is set anew.
    if (rows != HostCount::Read(hostTable.GetNumRows(), "the rows of a row-column table").Value() ||
        columns != HostCount::Read(hostTable.GetNumColumns(), "the columns of a row-column table")
                       .Value()) {
        // The size must be right before the cells are written by row and column. An answer other
        // than 1 stops the send here, before any cell is touched.
        if (hostTable.SetSize(rows, columns) != 1) {
            Refuse("AttOrviaAgent::SendToORVIA on IRowColTableValue, cannot set size?",
                   attribute.name);
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The unset mark is passed as the default, so a cell without a value and a cell
            // holding the mark meet the same blank test.
            const double cell = table.GetValue(row, column, kUnsetValue);
            if (IsUnsetValue(cell)) {
                continue;
            }
            Dimensions dimensions;
            // Asked for each cell, since the dimensions may differ from cell to cell, and after
            // any resize, so that the position exists in the host table.
            hostTable.GetDimensions(dimensions, row, column);
            // A refused cell throws, and the cells written before it stay written.
            if (hostTable.SetValue(row, column, ConvertForDimensions(dimensions, cell)) != 1) {
                Refuse("AttOrviaAgent::SendToORVIA on IRowColTableValue, cannot set value?",
                       attribute.name);
            }
        }
    }
}

// The parts are passed on without a check or a conversion, the fraction of a second as an argument
// of its own.
void AttOrviaAgent::Writers::Stamp(const AttOrviaAgent&, const Attribute& attribute,
                                   IPropertyValue& value) {
    auto& stamp = The<IDateTimeValue>(value);
    const DateTime& dateTime = attribute.dateTime;
    stamp.SetDate(dateTime.year, dateTime.month, dateTime.day);
    stamp.SetTime(dateTime.hour, dateTime.minute, dateTime.second, dateTime.fraction);
}

// One position per id; an id the manager holds no host object for empties its position.
void AttOrviaAgent::Writers::SsmoArray(const AttOrviaAgent& agent, const Attribute& attribute,
                                       IPropertyValue& value) {
    auto& array = The<ISsmoArrayValue>(value);
    SsmoManager& ssmos =
        *Need(agent.ssmoManager, "AttOrviaAgent::SendToORVIA w/NULL ssmoMgr", attribute.name);
    // Sized first because the positions are filled by index. An empty id list sets the size to 0
    // and so empties the host's list, where a single Ssmo value would be left alone.
    array.SetSize(static_cast<int>(attribute.ints.size()));
    for (std::size_t i = 0; i < attribute.ints.size(); ++i) {
        std::shared_ptr<ISsmo> ssmo = ssmos.FindHostSsmo(attribute.ints[i]);
        // With ids 4 and 9, and no host object for 9, position 0 gets the object and position 1
        // gets null, so later ids keep their places.
        array.SetSsmo(static_cast<int>(i), ssmo.get());
    }
}

// One position per id; an id the manager holds no host group of empties its position.
void AttOrviaAgent::Writers::GroupArray(const AttOrviaAgent& agent, const Attribute& attribute,
                                        IPropertyValue& value) {
    auto& array = The<IGroupArrayValue>(value);
    GroupManager& groups =
        *Need(agent.groupManager, "AttOrviaAgent::SendToORVIA w/NULL grpMgr", attribute.name);
    // The size matches the id list even when some ids have no group, so the host list lines up
    // with the ids.
    array.SetSize(static_cast<int>(attribute.ints.size()));
    for (std::size_t i = 0; i < attribute.ints.size(); ++i) {
        std::shared_ptr<IGroup> group = groups.GetHostGroup(attribute.ints[i]);
        array.SetGroup(static_cast<int>(i), group.get());
    }
}

// Only a table attribute writes a field.
void AttOrviaAgent::Writers::Field(const AttOrviaAgent&, const Attribute& attribute,
                                   IPropertyValue& value) {
    if (attribute.type != ATT_TABLE) {
        return;
    }
    if (std::shared_ptr<ITable> hostTable = HostTableOf(attribute)) {
        The<IFieldValue>(value).SetField(hostTable.get());
    }
}

// Looks the set up by the attribute's integer; an id without a host set leaves the value
// unchanged.
void AttOrviaAgent::Writers::DofSet(const AttOrviaAgent& agent, const Attribute& attribute,
                                    IPropertyValue& value) {
    DofSetManager& dofSets =
        *Need(agent.dofSetManager, "AttOrviaAgent::SendToORVIA w/NULL dofSetMgr", attribute.name);
    if (std::shared_ptr<IDOFSet> dofSet = dofSets.FindHostDofSet(attribute.intValue)) {
        The<IDOFSetValue>(value).SetDOFSet(dofSet.get());
    }
}

// Each set goes to the host set at its position; positions outside the host's list (negative
// ones, and all of them when the host answers a negative size) are skipped.
void AttOrviaAgent::Writers::TargetSets(const AttOrviaAgent&, const Attribute& attribute,
                                        IPropertyValue& value) {
    auto& targets = The<ITargetSetValue>(value);
    // The host's list is not resized here; sets are written only into positions it already has.
    const int size = HostCount::Read(targets.GetSize(), "the target sets of a property").Value();
    const ImportOffsets offsets;
    for (const auto& [position, targetSet] : attribute.targetSets) {
        if (position < 0 || position >= size) {
            continue;
        }
        // A plain copy for the message function below, because C++17 does not let a lambda capture
        // a structured binding.
        const int at = position;
        std::shared_ptr<ITargetSet> hostSet = SentHostObject(targets.GetTargetSet(at), [&] {
                                                  // Messages count from 1, so position 0 is reported
                                                  // as target set 1.
                                                  return "target set " + std::to_string(at + 1) +
                                                         " of property \"" + attribute.name + "\"";
                                              }).Take();
        // A position for which the host gives no set is passed over, and the remaining sets are
        // still sent.
        if (hostSet != nullptr) {
            const TargetSet copy = targetSet;
            copy.SendToORVIA(hostSet, offsets);
        }
    }
}

}  // namespace PelmorOrvia
