/*
 * Decides whether two attributes say the same and which of them sorts first. Both comparisons
 * settle type code, name and state flag first, then switch on the code so that only the value
 * fields it uses are read. Vector fields, tables and target sets have helpers here; section values
 * and row-column tables bring their own comparisons. A change to what makes two attributes equal
 * must also be carried into the hashes in Attributes.cpp, since equal attributes have to hash
 * alike.
 */
#include "pelmor_api/attributes/Attribute.h"

#include <cstddef>

#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

namespace {

// Vector-field attributes compare their first three components.
constexpr std::size_t kFieldComponents = 3;

// An attribute without a table compares as a table with an empty name.
std::string TableName(const Table* table) {
    return table != nullptr ? table->GetName() : std::string();
}

// A component of a vector field: its name and value, each present or not. Lists shorter than
// three components leave the missing ones absent instead of reading past their end.
struct FieldComponent {
    const std::string* name = nullptr;
    const double* value = nullptr;
};

// The two lists are checked separately, so a component may have a name without a value or the
// reverse. The pointers refer into the attribute's own vectors and hold only while those stay
// unchanged.
FieldComponent ComponentAt(const Attribute& attribute, std::size_t index) {
    FieldComponent component;
    if (index < attribute.strings.size()) {
        component.name = &attribute.strings[index];
    }
    if (index < attribute.doubles.size()) {
        component.value = &attribute.doubles[index];
    }
    return component;
}

// -1, 0 or 1 with an absent name before any present one.
int CompareNames(const std::string* a, const std::string* b) {
    if (a == nullptr || b == nullptr) {
        // Both absent gives 0 - 0 = 0; only a absent gives 0 - 1 = -1, which puts a first.
        return (a != nullptr) - (b != nullptr);
    }
    const int order = a->compare(*b);
    // compare may return any positive or negative number, so it is cut down to its sign.
    return (order > 0) - (order < 0);
}

bool ValuesAgree(const double* a, const double* b,
                 ValueMatch match = ValueMatch::kWithinTolerance) {
    if (a == nullptr || b == nullptr) {
        // At least one pointer is null here, so they are the same only if both values are absent.
        return a == b;
    }
    if (match == ValueMatch::kExact) {
        return *a == *b;
    }
    // Two one-sided tests stand in for an absolute value. Both are strict, so a difference of
    // exactly kTolerance already counts as different.
    return *a - *b < kTolerance && *b - *a < kTolerance;
}

bool SameNumbers(const std::vector<double>& a, const std::vector<double>& b, ValueMatch match) {
    return match == ValueMatch::kExact ? a == b : CompareWithTolerance(a, b) == 0;
}

// Components are matched by position, not by name. Two fields that both stop after two components
// still agree on the third, because absent matches absent; anything beyond the third is not looked
// at.
bool VectorFieldEquals(const Attribute& a, const Attribute& b, ValueMatch match) {
    for (std::size_t i = 0; i < kFieldComponents; ++i) {
        const FieldComponent first = ComponentAt(a, i);
        const FieldComponent second = ComponentAt(b, i);
        if (CompareNames(first.name, second.name) != 0 ||
            !ValuesAgree(first.value, second.value, match)) {
            return false;
        }
    }
    return true;
}

// A differing name decides, smaller first; otherwise the first value that differs by the
// tolerance or more decides, the larger value first (an absent value first).
bool VectorFieldLess(const Attribute& a, const Attribute& b) {
    // All names are settled before any value is read. With names {x, y, z} against {x, y, w} the
    // second field comes first, whatever the values are.
    for (std::size_t i = 0; i < kFieldComponents; ++i) {
        const int order = CompareNames(ComponentAt(a, i).name, ComponentAt(b, i).name);
        if (order != 0) {
            return order < 0;
        }
    }
    for (std::size_t i = 0; i < kFieldComponents; ++i) {
        const double* first = ComponentAt(a, i).value;
        const double* second = ComponentAt(b, i).value;
        if (ValuesAgree(first, second)) {
            continue;
        }
        if (first == nullptr || second == nullptr) {
            return first == nullptr;
        }
        // With equal names and first values 5 and 3, the field holding 5 comes first.
        return *first > *second;
    }
    return false;
}

// Compares the keys alone; what the target sets contain plays no part. A map iterates in ascending
// key order, so walking both in step pairs up the keys.
bool SameKeys(const std::map<int, TargetSet>& a, const std::map<int, TargetSet>& b) {
    // The loop tests only the first iterator for its end, so equal sizes are what keep the second
    // from running past its own.
    if (a.size() != b.size()) {
        return false;
    }
    for (auto first = a.begin(), second = b.begin(); first != a.end(); ++first, ++second) {
        if (first->first != second->first) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Attribute::Equals(const Attribute& other, ValueMatch match) const {
    if (type != other.type || name != other.name || stateFlag != other.stateFlag) {
        return false;
    }
    switch (type) {
        case ATT_DATE_TIME:
            return dateTime == other.dateTime;
        case ATT_INTEGER:
        case ATT_CSYS:
        case ATT_MATERIAL:
        case ATT_SSMO:
        case ATT_PHYSICAL:
            // The flag that some of these codes keep in boolValue is not compared: two materials
            // with id 4 are equal even if only one is inherited.
            return intValue == other.intValue;
        case ATT_INTEGER_ARRAY:
        case ATT_SSMO_ARRAY:
        case ATT_GROUP_ARRAY:
            return ints == other.ints;
        case ATT_BOOL:
            return boolValue == other.boolValue;
        case ATT_DOUBLE:
            // The match mode has no effect on a single double; it must be the same number in both
            // modes.
            return doubleValue == other.doubleValue;
        case ATT_DOUBLE_ARRAY:
        case ATT_POINT:
        case ATT_VECTOR:
        case ATT_AXIS:
            return SameNumbers(doubles, other.doubles, match);
        case ATT_STRING:
            return stringValue == other.stringValue;
        case ATT_VECTOR_FIELD:
            return VectorFieldEquals(*this, other, match);
        case ATT_STRING_LIST:
            return strings == other.strings;
        case ATT_SECTION_REF:
            return sectionRef.Equals(other.sectionRef);
        case ATT_SECTION_ORIENTATION:
            return sectionOrientation.Equals(other.sectionOrientation);
        case ATT_SECTION_OFFSET:
            return sectionOffset.Equals(other.sectionOffset);
        case ATT_TABLE:
            // Tables are matched by name rather than by pointer, so two Table objects with the
            // same name count as the same table.
            if (TableName(table) != TableName(other.table)) {
                return false;
            }
            return !sampled || SameNumbers(doubles, other.doubles, match);
        case ATT_ROW_COL_TABLE:
            return rowColTable.Equals(other.rowColTable);
        case ATT_TARGET_SETS:
            return SameKeys(targetSets, other.targetSets);
        default:
            // Untyped, two-part vectors, groups, valueless, csys by uid, regions and menu
            // choices.
            return false;
    }
}

// Each criterion decides only when the two sides differ in it; otherwise the next one is tried.
// The uid takes no part.
bool Attribute::Less(const Attribute& other) const {
    if (type != other.type) {
        return type < other.type;
    }
    if (name != other.name) {
        return name < other.name;
    }
    if (stateFlag != other.stateFlag) {
        // The flags differ here, so this attribute comes first exactly when its own flag is false.
        return !stateFlag;
    }
    switch (type) {
        case ATT_DATE_TIME:
            return dateTime < other.dateTime;
        case ATT_INTEGER:
        case ATT_CSYS:
        case ATT_MATERIAL:
        case ATT_SSMO:
        case ATT_PHYSICAL:
            return intValue < other.intValue;
        case ATT_INTEGER_ARRAY:
        case ATT_SSMO_ARRAY:
        case ATT_GROUP_ARRAY:
            return ints < other.ints;
        case ATT_BOOL:
            // True sorts before false here, the reverse of the state flag above.
            return boolValue && !other.boolValue;
        case ATT_DOUBLE:
            return doubleValue < other.doubleValue;
        case ATT_DOUBLE_ARRAY:
        case ATT_POINT:
        case ATT_VECTOR:
        case ATT_AXIS:
            return CompareWithTolerance(doubles, other.doubles) < 0;
        case ATT_STRING:
            return stringValue < other.stringValue;
        case ATT_VECTOR_FIELD:
            return VectorFieldLess(*this, other);
        case ATT_STRING_LIST:
            // The shorter list comes first whatever it holds, so {"z"} precedes {"a", "b"}.
            // Integer arrays above are compared element by element instead, so {1, 2} precedes
            // {9}.
            if (strings.size() != other.strings.size()) {
                return strings.size() < other.strings.size();
            }
            return strings < other.strings;
        case ATT_SECTION_REF:
            return sectionRef.Less(other.sectionRef);
        case ATT_SECTION_ORIENTATION:
            return sectionOrientation.Less(other.sectionOrientation);
        case ATT_SECTION_OFFSET:
            return sectionOffset.Less(other.sectionOffset);
        case ATT_TABLE: {
            const std::string first = TableName(table);
            const std::string second = TableName(other.table);
            if (first != second) {
                return first < second;
            }
            return sampled && CompareWithTolerance(doubles, other.doubles) < 0;
        }
        case ATT_ROW_COL_TABLE:
            return rowColTable.GetName() < other.rowColTable.GetName();
        case ATT_TARGET_SETS:
            if (targetSets.size() != other.targetSets.size()) {
                return targetSets.size() < other.targetSets.size();
            }
            // The sizes are equal by now, so one emptiness test covers both maps before begin() is
            // dereferenced. The smallest key then decides.
            return !targetSets.empty() &&
                   targetSets.begin()->first < other.targetSets.begin()->first;
        default:
            // Neither side comes first for these codes, so a sort treats them as equivalent
            // although Equals never finds them equal.
            return false;
    }
}

}  // namespace PelmorOrvia
