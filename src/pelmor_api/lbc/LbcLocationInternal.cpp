/*
 * Answers location questions from an attribute list, combined with the entity id and face-or-edge
 * number given at construction. Values and scale factors are looked up by name and then multiplied
 * by the signed length of the matching "DistributionField" row, while GetDirection divides the
 * same row by that length, so the two together give the row back. Questions about tables go
 * through HasTableAt, which checks both the index range and the table pointer. The attribute list
 * is read anew on each call, so changes to it show in later answers.
 */
#include "pelmor_api/lbc/LbcLocationInternal.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

namespace {

const char* const kDistributionFieldName = LbcNames::kDistributionField;
// 2^-52: a "DistributionField" row whose signed magnitude is this small gives no direction.
constexpr double kRowMagnitudeFloor = 2.220446049250313e-16;

// The length of the row, negative when the first of its largest components (by absolute value)
// is negative.
double SignedMagnitude(const std::vector<double>& row) {
    // The row {3, -4, 0} sums to 25 and its largest component is -4, so the result is -5. Dividing
    // the row by -5 gives {-0.6, 0.8, 0}, and multiplying that by -5 restores it.
    double sum = 0.0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        sum += row[i] * row[i];
        // The strict comparison lets the first of equal components decide the sign: {1, -1, 0}
        // gives a positive length.
        if (std::fabs(row[i]) > std::fabs(row[largest])) {
            largest = i;
        }
    }
    const double magnitude = std::sqrt(sum);
    // The test for an empty row comes first because row[largest] would read past its end; an empty
    // row has length 0.
    return !row.empty() && row[largest] < 0.0 ? -magnitude : magnitude;
}

std::vector<double> Zeros() {
    return std::vector<double>(3, 0.0);
}

}  // namespace

LbcLocationInternal::LbcLocationInternal(
    int type, int id, int faceOrEdge, int targetSetNumber, int spareNumber,
    const Attributes* attributes, std::shared_ptr<const DistributedLbcPropNames> propertyNames,
    CsysManager* csysManager)
    : type(type),
      id(id),
      faceOrEdge(faceOrEdge),
      targetSetNumber(targetSetNumber),
      spareNumber(spareNumber),
      attributes(attributes),
      propertyNames(std::move(propertyNames)),
      csysManager(csysManager) {
    // The methods below dereference attributes without a test of their own, so null has to be
    // stopped here.
    Pelmor::CheckInvariant(attributes != nullptr, "location attributes given");
    // The parameter of the same name has been moved from, so the member is tested through this->.
    // An empty name list replaces null, which lets the lookups by name or index skip a null test.
    if (!this->propertyNames) {
        this->propertyNames = std::make_shared<const DistributedLbcPropNames>();
    }
}

std::vector<double> LbcLocationInternal::GetCoordinates() const {
    return Zeros();
}

std::vector<double> LbcLocationInternal::GetDistributionFieldValues() const {
    // An absent attribute, one of another type and one without a table all mean "no row", which
    // callers take as no scaling.
    const int index = attributes->IndexOf(kDistributionFieldName);
    if (index < 0) {
        return {};
    }
    const Attribute& attribute = (*attributes)[index];
    if (attribute.type != ATT_TABLE || attribute.table == nullptr) {
        return {};
    }
    const Table& table = *attribute.table;
    const int count = table.NumIndependentVariables();
    // This has to come before key[0] is written, since the key would have no elements. It also
    // precedes the IsValid test, so a table without independent variables throws whether or not it
    // is valid.
    if (count == 0) {
        throw Exception("Error in LbcLocationInternal::GetDistributionFieldValues()");
    }

    std::vector<double> key(static_cast<std::size_t>(count), 0.0);
    key[0] = id;
    // With three variables, face-or-edge 32 on element 7 gives the key {7, 3, 2}, and -1 gives {7,
    // 0, -1} because the remainder keeps the sign. With two variables 32 stays whole, {7, 32};
    // further variables stay 0.
    if (count == 3) {
        key[1] = (faceOrEdge - faceOrEdge % 10) / 10;
        key[2] = faceOrEdge % 10;
    } else if (count > 1) {
        key[1] = faceOrEdge;
    }

    if (!table.IsValid()) {
        return {};
    }
    const int row = table.FindRow(key);
    return row >= 0 ? table.GetDependentValues(row) : std::vector<double>();
}

double LbcLocationInternal::GetValue(const char* name, double defaultValue) const {
    const std::string property = HostText(name);
    double value = 0.0;
    // An attribute of that name takes precedence over a vector field component. With the value 10
    // and the row {3, -4, 0} the result is -50; without a matching row it stays 10.
    if (attributes->Has(property)) {
        value = attributes->GetDouble(property);
        // A blank value stays blank: the field row scales values only.
        if (IsBlankLocationValue(value)) {
            return defaultValue;
        }
        if (attributes->Has(kDistributionFieldName)) {
            const std::vector<double> row = GetDistributionFieldValues();
            if (!row.empty()) {
                value *= SignedMagnitude(row);
            }
        }
    } else {
        // A component taken from a vector field is not multiplied by the row.
        value = attributes->GetVectorFieldComponent(property);
    }
    // The vector field branch has had no blank test yet, so it is made here.
    return IsBlankLocationValue(value) ? defaultValue : value;
}

// The index counts property names here, whereas HasTableAt and GetTableAt count positions in the
// attribute list.
double LbcLocationInternal::GetValueAt(int index, double defaultValue) const {
    return GetValue(propertyNames->NameAt(index).c_str(), defaultValue);
}

bool LbcLocationInternal::DependsOn(int quantityId) const {
    for (int i = 0; i < attributes->Size(); ++i) {
        // HasTableAt has to pass before the table pointer is dereferenced below.
        if (!HasTableAt(i)) {
            continue;
        }
        const Table table = *(*attributes)[i].table;
        const int variables = table.NumIndependentVariables();
        for (int v = 0; v < variables; ++v) {
            if (table.GetIndependentQuantity(v) == quantityId) {
                return true;
            }
        }
    }
    return false;
}

bool LbcLocationInternal::HasTables() const {
    for (int i = 0; i < attributes->Size(); ++i) {
        if (HasTableAt(i)) {
            return true;
        }
    }
    return false;
}

bool LbcLocationInternal::HasTable(const char* name) const {
    const std::string property = HostText(name);
    const int index = attributes->IndexOf(property);
    // An attribute with this name settles the answer, even when it holds no table; components are
    // searched when no attribute has the name.
    if (index >= 0) {
        return HasTableAt(index);
    }
    // A component of a table attribute, such as one direction of a vector field given by a table.
    for (int i = 0; i < attributes->Size(); ++i) {
        if (!HasTableAt(i)) {
            continue;
        }
        for (const std::string& component : (*attributes)[i].strings) {
            if (component == property) {
                return true;
            }
        }
    }
    return false;
}

bool LbcLocationInternal::HasTableAt(int index) const {
    if (index < 0 || index >= attributes->Size()) {
        return false;
    }
    const Attribute& attribute = (*attributes)[index];
    return attribute.type == ATT_TABLE && attribute.table != nullptr;
}

// A name not in the list gives a negative index, which HasTableAt turns down, so the result is an
// empty Table.
Table LbcLocationInternal::GetTable(const char* name) const {
    return GetTableAt(attributes->IndexOf(HostText(name)));
}

Table LbcLocationInternal::GetTableAt(int index) const {
    return HasTableAt(index) ? *(*attributes)[index].table : Table();
}

double LbcLocationInternal::GetScaleFactor(const char* name) const {
    const std::string property = HostText(name);
    const int index = attributes->IndexOf(property);
    // The factor stays 1 for an attribute that is not a table, and for a table that does not
    // sample to exactly one number. Such an attribute with the row {3, -4, 0} therefore has the
    // factor -5.
    double factor = 1.0;
    if (index < 0) {
        factor = attributes->GetFieldComponent(property);
    } else if (attributes->TypeAt(index) == ATT_TABLE) {
        std::vector<double> sampled;
        attributes->TableAt(index, sampled);
        factor = sampled.size() == 1 ? sampled[0] : 1.0;
    }
    if (attributes->Has(kDistributionFieldName)) {
        const std::vector<double> row = GetDistributionFieldValues();
        if (!row.empty()) {
            factor *= SignedMagnitude(row);
        }
    }
    return factor;
}

double LbcLocationInternal::GetScaleFactorAt(int index) const {
    return GetScaleFactor(propertyNames->NameAt(index).c_str());
}

std::string LbcLocationInternal::GetTableName(const char* name) const {
    const Table table = GetTable(name);
    return table.IsValid() ? table.GetName() : std::string();
}

// Looks in the property names, not in the attribute list, so a true answer does not promise an
// attribute of that name.
bool LbcLocationInternal::HasProperty(const char* name) const {
    return propertyNames->IndexOf(HostText(name)) >= 0;
}

std::vector<double> LbcLocationInternal::GetDirection() const {
    // The first attribute in list order that settles a direction wins, so the order of the list
    // matters when several could.
    for (int i = 0; i < attributes->Size(); ++i) {
        const Attribute& attribute = (*attributes)[i];
        // A plain vector is returned as stored, without being brought to unit length.
        if (attribute.type == ATT_VECTOR && attribute.doubles.size() == 3) {
            return attribute.doubles;
        }
        if (attribute.type == ATT_VECTOR_FIELD && attribute.doubles.size() == 3) {
            const std::vector<double>& v = attribute.doubles;
            const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            // Written as a negated comparison so that a NaN length also ends in zeros instead of a
            // division.
            if (!(length > kTolerance)) {
                return Zeros();
            }
            return {v[0] / length, v[1] / length, v[2] / length};
        }
        if (attribute.type == ATT_TABLE && attribute.name == kDistributionFieldName) {
            const std::vector<double> row = GetDistributionFieldValues();
            // A row that is absent or not of three values gives no direction, and the search goes
            // on to later attributes.
            if (row.size() != 3) {
                continue;
            }
            const double magnitude = SignedMagnitude(row);
            if (!(std::fabs(magnitude) > kRowMagnitudeFloor)) {
                return Zeros();
            }
            // Dividing by the signed length can turn the row around: {0, -3, -4} has the length -5
            // and gives {0, 0.6, 0.8}. GetValue carries the minus sign.
            return {row[0] / magnitude, row[1] / magnitude, row[2] / magnitude};
        }
    }
    return Zeros();
}

Uid LbcLocationInternal::GetUid() const {
    for (int i = 0; i < attributes->Size(); ++i) {
        const Attribute& attribute = (*attributes)[i];
        if (attribute.type == ATT_CSYS_UID) {
            return attribute.uid;
        }
    }
    return Uid();
}

Csys LbcLocationInternal::GetCsys() const {
    for (int i = 0; i < attributes->Size(); ++i) {
        const Attribute& attribute = (*attributes)[i];
        // Negative labels are passed over. The first label from 0 up decides: if the manager is
        // null or lacks it, the search stops and a default Csys is returned.
        if (attribute.type != ATT_CSYS || attribute.intValue < 0) {
            continue;
        }
        if (csysManager != nullptr && csysManager->HasLabel(attribute.intValue)) {
            return *csysManager->FindByLabel(attribute.intValue);
        }
        break;
    }
    return Csys();
}

}  // namespace PelmorOrvia
