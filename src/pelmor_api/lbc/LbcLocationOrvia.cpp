/*
 * Answers location questions by asking a host location object, checking what comes back and
 * converting coordinates, constant values and tables to the module's units. The constructor reads
 * the entity and the face or edge once, while values, tables and coordinate systems are asked for
 * again on each call. Lookups by name pass through IndexOf, which throws for an absent host or an
 * unknown name, and then go on to the index versions. For a property with a table, the host's
 * plain value serves as the factor on that table.
 */
#include "pelmor_api/lbc/LbcLocationOrvia.h"

#include <any>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "caeapi/ICsys.h"
#include "caeapi/ILbcLocation.h"
#include "caeapi/ITable.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

// All seven fields have to agree, including absolute and angle, so quantities that differ in just
// one of these stay distinct.
bool SameDimensions(const Tarvik::Caeapi::Dimensions& a, const Tarvik::Caeapi::Dimensions& b) {
    return a.time == b.time && a.length == b.length && a.mass == b.mass &&
           a.temperature == b.temperature && a.absolute == b.absolute && a.angle == b.angle &&
           a.charge == b.charge;
}

}  // namespace

// The test for valid uses the member host because hostLocation has been moved from, which requires
// host to be declared ahead of valid in the class.
LbcLocationOrvia::LbcLocationOrvia(std::shared_ptr<Tarvik::Caeapi::ILbcLocation> hostLocation,
                                   std::shared_ptr<const DistributedLbcPropNames> propertyNames,
                                   CsysManager* csysManager)
    : host(std::move(hostLocation)),
      propertyNames(std::move(propertyNames)),
      valid(host != nullptr),
      csysManager(csysManager) {
    if (!this->propertyNames) {
        this->propertyNames = std::make_shared<const DistributedLbcPropNames>();
    }
    if (host) {
        // Read once, checked: a node, element, face or edge location names an entity by a label
        // from 1 up, and a face or edge by a small number (0 or -1 for none). An element location
        // on element 0 lies on the whole part (a body load on every element).
        constexpr int kElementLocation = 1;
        // Type 1 accepts entity 0; the other types, including the -1 that stands for an unusable
        // answer, need at least 1.
        const int least = GetLocationType() == kElementLocation ? 0 : 1;
        // The entity is read before the face or edge because the text for the latter names the
        // entity through What. The entity's own text is fixed, as its number is not known yet.
        entity = HostId::Read(
            host->GetEntityId(), [] { return std::string("the entity of an LBC location"); },
            least);
        faceOrEdge = HostId::Read(
            host->GetSubEntityId(), [this] { return What("face or edge"); }, -1, kMostFaceOrEdge);
    }
}

std::string LbcLocationOrvia::What(const std::string& part) const {
    const std::optional<int> id = entity.Get();
    return "the " + part + " of the location on " +
           (id ? "entity " + std::to_string(*id) : std::string("an entity the host did not name"));
}

// Indexes count from 0 but the text counts from 1: an unnamed property at index 2 on entity 15
// reads "the property 3 of the location on entity 15".
std::string LbcLocationOrvia::What(int index) const {
    const std::string name = propertyNames->NameAt(index);
    return What(name.empty() ? "property " + std::to_string(index + 1)
                             : "property \"" + name + "\"");
}

// Used where an absent host is an error. Methods that have an answer without a host, such as
// GetLocationType, test the pointer themselves.
const Tarvik::Caeapi::ILbcLocation& LbcLocationOrvia::Host(const char* operation) const {
    return *Need(host, "invalid LbcLocation", operation);
}

int LbcLocationOrvia::IndexOf(const char* name, const char* badNameText,
                              const char* operation) const {
    // Checked before the name, so an absent host is reported as such and not as a bad property
    // name. As a result GetValue throws without a host, while GetValueAt returns the default.
    Host(operation);
    const int index = propertyNames->IndexOf(HostText(name));
    if (index < 0) {
        throw Exception(badNameText, std::any(name));
    }
    return index;
}

int LbcLocationOrvia::GetLocationType() const {
    if (!host) {
        return -1;
    }
    const int type = NotedHostCode(host->GetLocationType(), 0, 3, [this] { return What("type"); });
    // Codes outside 0 to 3 become -1, so callers can compare against the known types without a
    // range check.
    return type >= 0 && type <= 3 ? type : -1;
}

std::vector<double> LbcLocationOrvia::GetCoordinates() const {
    if (!host) {
        return {};
    }
    // The host writes three doubles through the pointer, so the vector needs its full size
    // beforehand. The conversion then works in place on the same storage.
    std::vector<double> point(3, 0.0);
    host->GetCoordinates(point.data());
    UnitsConverter::Instance().ConvertArray(kLengthQuantity, 3, point.data(), point.data());
    return point;
}

int LbcLocationOrvia::GetId() const {
    // Gives 0 when there is no usable entity. An element location on element 0 gives 0 as well, so
    // 0 alone does not tell the two apart.
    return entity.Get().value_or(0);
}

int LbcLocationOrvia::GetFaceOrEdge() const {
    return faceOrEdge.Get().value_or(0);
}

double LbcLocationOrvia::GetValue(const char* name, double defaultValue) const {
    return GetValueAt(IndexOf(name, "Bad property name for the lbc location", "GetValue"),
                      defaultValue);
}

double LbcLocationOrvia::GetValueAt(int index, double defaultValue) const {
    if (!host) {
        return defaultValue;
    }
    // The table has to be tested first, since the host's value for such a property is a factor and
    // not the value itself. A table giving 4 at 0.0 with the factor 2.5 yields 10.
    if (HasTableAt(index)) {
        const Table table = GetTableAt(index);
        // GetTableAt has already converted the table, so the product gets no further conversion. A
        // blank factor throws in GetScaleFactorAt; defaultValue does not cover it.
        return Table::Extrapolate(table.GetColumnPairs(0, 0), 0.0) * GetScaleFactorAt(index);
    }
    const double value = NotedHostValue(host->GetValue(index), [&] { return What(index); });
    // Blank is tested before the conversion, which could move -777777 away from the value the test
    // recognises.
    if (IsBlankLocationValue(value)) {
        return defaultValue;
    }
    // The unit conversion is chosen by the property's dimensions, not by its name.
    const int quantity = FindQuantityByDimensions(propertyNames->DimensionsAt(index));
    return UnitsConverter::Instance().Convert(quantity, value);
}

bool LbcLocationOrvia::DependsOn(int quantityId) const {
    const Tarvik::Caeapi::ILbcLocation& location = Host("DependsOn");
    // The comparison goes by dimensions, so a variable matches any quantity id that has the same
    // dimensions as the wanted one.
    const Tarvik::Caeapi::Dimensions wanted = GetQuantityDimensions(quantityId);
    for (int i = 0; i < propertyNames->NumNames(); ++i) {
        // A value given as a constant has no table.
        std::unique_ptr<Tarvik::Caeapi::ITable> table =
            HostObjectOrNone(location.GetTable(i)).Take();
        if (!table) {
            continue;
        }
        const int variables =
            NotedHostValueCount(table->GetNumIndependentVariables(), [&] { return What(i); });
        for (int v = 0; v < variables; ++v) {
            Tarvik::Caeapi::Dimensions dimensions;
            table->GetIndependentDimensions(dimensions, v);
            if (SameDimensions(dimensions, wanted)) {
                return true;
            }
        }
    }
    return false;
}

bool LbcLocationOrvia::HasTables() const {
    // Without this call a location with no property names would answer false for an absent host,
    // because the loop would never reach HasTableAt.
    Host("HasTables");
    for (int i = 0; i < propertyNames->NumNames(); ++i) {
        if (HasTableAt(i)) {
            return true;
        }
    }
    return false;
}

bool LbcLocationOrvia::HasTable(const char* name) const {
    return HasTableAt(IndexOf(name, "Bad property name for lbc location table", "HasTable"));
}

bool LbcLocationOrvia::HasTableAt(int index) const {
    // A value given as a constant has no table.
    return HostObjectOrNone(Host("HasTableAt").GetTable(index)).Held();
}

Table LbcLocationOrvia::GetTable(const char* name) const {
    return GetTableAt(IndexOf(name, "Bad property name for lbc location table", "GetTable"));
}

Table LbcLocationOrvia::GetTableAt(int index) const {
    // An absent host gives an empty Table here, whereas HasTableAt throws for it.
    if (!host) {
        return Table();
    }
    std::shared_ptr<Tarvik::Caeapi::ITable> hostTable =
        HostObjectOrNone(host->GetTable(index)).Take();
    if (!hostTable) {
        return Table();
    }
    Table table(hostTable);
    // Converted before it is handed out, because GetValueAt uses the numbers as they are.
    table.ConvertUnits();
    return table;
}

double LbcLocationOrvia::GetScaleFactor(const char* name) const {
    return GetScaleFactorAt(IndexOf(name, "Bad property name for lbc location", "GetScaleFactor"));
}

double LbcLocationOrvia::GetScaleFactorAt(int index) const {
    // There is no default to fall back on, so an absent host throws, unlike in GetValueAt.
    if (!host) {
        throw Exception(
            "Lbc location scale factor cannot be determined for following magnitude property",
            std::any(propertyNames->NameAt(index)));
    }
    // This is the same host value that GetValueAt reads for a constant property, but it is
    // returned without unit conversion.
    const double factor = NotedHostValue(host->GetValue(index), [&] { return What(index); });
    if (IsUnsetValue(factor)) {
        throw Exception("Lbc location scale factor is blank");
    }
    return factor;
}

std::string LbcLocationOrvia::GetTableName(const char* name) const {
    // An unknown name or an absent host throws inside GetTable; a property without a table gives
    // an empty name.
    const Table table = GetTable(name);
    return table.IsValid() ? table.GetName() : std::string();
}

bool LbcLocationOrvia::HasProperty(const char* name) const {
    Host("HasProperty");
    return propertyNames->IndexOf(HostText(name)) >= 0;
}

std::vector<double> LbcLocationOrvia::GetDirection() const {
    if (!host) {
        return {};
    }
    double direction[3] = {0.0, 0.0, 0.0};
    host->GetDirection(direction);
    const double length = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] +
                                    direction[2] * direction[2]);
    // Guards the division below. A direction too short to normalise gives an empty vector, not
    // three zeros, so callers must check the size before indexing. A host direction of {0, 3, 4}
    // becomes {0, 0.6, 0.8}.
    if (length < kTolerance) {
        return {};
    }
    return {direction[0] / length, direction[1] / length, direction[2] / length};
}

Uid LbcLocationOrvia::GetUid() const {
    if (!host) {
        return Uid();
    }
    // A location without a system of its own is in the global system.
    std::unique_ptr<Tarvik::Caeapi::ICsys> csys = HostObjectOrNone(host->GetCsys()).Take();
    // The host's id is checked against the range from 0 to INT_MAX before it becomes a Uid;
    // without a system the Uid is a default one.
    return csys ? Uid::FromHost(NotedHostCode(csys->GetId(), 0, INT_MAX,
                                              [this] { return What("coordinate system"); }))
                : Uid();
}

Csys LbcLocationOrvia::GetCsys() const {
    if (!host) {
        return Csys();
    }
    // Held by a shared pointer because the system is passed on to the returned Csys, while GetUid
    // needs it just long enough to read the id.
    std::shared_ptr<Tarvik::Caeapi::ICsys> csys = HostObjectOrNone(host->GetCsys()).Take();
    return csys ? Csys(csysManager, csys) : Csys();
}

int LbcLocationOrvia::GetTargetSetNumber() const {
    // The target set number travels in the host's first auxiliary integer and the spare number in
    // the second, both passed on unchecked; -1 means there is no host.
    return host ? host->GetAuxInt1() : -1;
}

int LbcLocationOrvia::GetSpareNumber() const {
    return host ? host->GetAuxInt2() : -1;
}

}  // namespace PelmorOrvia
