#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "pelmor_api/base/DateTime.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/values/RowColTable.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

class Table;

// The type code of an attribute: which value fields it uses and which host value kinds it is
// read from and written to.
enum AttributeType : std::int32_t {
    ATT_UNTYPED = 0,
    ATT_DATE_TIME = 1,
    ATT_INTEGER = 2,
    ATT_INTEGER_ARRAY = 3,
    ATT_BOOL = 4,
    ATT_DOUBLE = 5,
    ATT_DOUBLE_ARRAY = 6,
    ATT_POINT = 7,
    ATT_STRING = 8,
    ATT_VECTOR = 9,
    ATT_TWO_PART_VECTOR = 10,
    ATT_VECTOR_FIELD = 11,
    ATT_AXIS = 12,
    ATT_STRING_LIST = 13,
    ATT_CSYS = 14,
    ATT_MATERIAL = 15,
    ATT_SSMO = 16,
    ATT_SSMO_ARRAY = 17,
    ATT_SECTION_REF = 18,
    ATT_SECTION_ORIENTATION = 19,
    ATT_SECTION_OFFSET = 20,
    ATT_PHYSICAL = 21,
    ATT_TABLE = 22,
    ATT_ROW_COL_TABLE = 23,
    ATT_GROUP = 24,
    ATT_NO_VALUE = 25,
    ATT_CSYS_UID = 26,
    ATT_REGION = 27,
    ATT_MENU = 28,
    ATT_TARGET_SETS = 29,
    ATT_GROUP_ARRAY = 30,
};

// How two attributes' real numbers are compared: as equal when they differ by less than
// kTolerance (two attributes that say the same), or only when they are the same number (two loads
// that may share one record: a load of 1e-8 is not one of 5e-8).
enum class ValueMatch { kWithinTolerance, kExact };

// One named, typed value of an entity. Every attribute carries all value fields; its type code
// says which of them mean something.
class Attribute {
  public:
    // Same code, name and state flag, and equal values for the code. Codes 0, 10 and 24 to 28
    // never compare equal, not even to a copy.
    bool Equals(const Attribute& other, ValueMatch match = ValueMatch::kWithinTolerance) const;
    // By code, name and state flag (false first), then by the values of the code.
    bool Less(const Attribute& other) const;

    std::int32_t type = ATT_UNTYPED;
    std::string name;
    Uid uid;
    // Also the chosen option of a menu choice and the DOF-set id written to the host.
    std::int32_t intValue = 0;
    // Also the flag of coordinate systems, materials (inherited) and physical properties.
    bool boolValue = false;
    double doubleValue = 0.0;
    std::string stringValue;
    // String lists, option texts of menu choices and component names.
    std::vector<std::string> strings;
    SectionRefValue sectionRef;
    SectionOrientationValue sectionOrientation;
    SectionOffsetValue sectionOffset;
    DateTime dateTime;
    // Not owned: the fields manager keeps the table, which outlives the attribute.
    Table* table = nullptr;
    RowColTable rowColTable;
    bool stateFlag = true;
    // With a table: doubles holds the sampled values.
    bool sampled = false;
    std::map<int, TargetSet> targetSets;
    std::vector<double> doubles;
    std::vector<std::int32_t> ints;
};

// A list of attributes grows by moving them, not by copying every value field.
static_assert(std::is_nothrow_move_constructible<Attribute>::value,
              "Attribute moves without throwing");

}  // namespace PelmorOrvia
