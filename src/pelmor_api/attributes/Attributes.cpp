/*
 * Holds a list of attributes that is written by name and read by name or by index, and compares
 * and hashes whole lists. Setters go through Slot, which finds or appends the name and stamps the
 * type code, and then fill the value fields of that code. Plain getters go through Named or At,
 * which throw when there is no such attribute, and most return a field without checking the code.
 * Hash belongs with equality within tolerance, ExactHash with exact equality; pairing them the
 * other way can give equal lists different hashes.
 */
#include "pelmor_api/attributes/Attributes.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

namespace {

// An explicit kind is kept as it is; only ATT_UNTYPED lets the count choose. Six values become an
// axis, three a vector, and any other count, zero included, a plain array. A point or a two-part
// vector therefore has to be asked for by kind.
int ChooseDoublesType(std::size_t count, int kind) {
    if (kind == ATT_UNTYPED) {
        if (count == 6) {
            return ATT_AXIS;
        }
        return count == 3 ? ATT_VECTOR : ATT_DOUBLE_ARRAY;
    }
    return kind;
}

// Only explicit vector kinds are bound to a count. Four values with ATT_VECTOR break the rule,
// while four with ATT_UNTYPED pass and are stored as an array.
void CheckDoublesCount(std::size_t count, int kind) {
    Pelmor::CheckInvariant(kind != ATT_VECTOR || count == 3, "a vector holds three values");
    Pelmor::CheckInvariant(kind != ATT_TWO_PART_VECTOR || count == 6,
                           "a two-part vector holds six values");
}

// Gives the index of the first exact match, or -1 when the name is not in the list.
int Position(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// The output is cleared when nothing was sampled, so the caller never keeps values from an earlier
// call and the attribute's leftover doubles do not leak out.
void FillSampled(const Attribute& attribute, std::vector<double>& values) {
    if (attribute.sampled) {
        values = attribute.doubles;
    } else {
        values.clear();
    }
}

}  // namespace

// A linear search for the first attribute with exactly this name. It returns -1 rather than
// throwing, because Slot and EqualsExcept treat a missing name as a normal case.
int Attributes::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (attributes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The exception carries the name that was asked for along with the message. The returned reference
// points into the list, so it should not be kept across a setter call that may append.
const Attribute& Attributes::Named(const std::string& name, const char* message) const {
    const int index = IndexOf(name);
    if (index < 0) {
        throw Exception(message, std::any(name));
    }
    return attributes[static_cast<std::size_t>(index)];
}

// A negative index is refused too, so a -1 from IndexOf passed on to an indexed getter throws
// instead of reading outside the list.
const Attribute& Attributes::At(int index, const char* message) const {
    if (index < 0 || index >= Size()) {
        throw Exception(message);
    }
    return attributes[static_cast<std::size_t>(index)];
}

int Attributes::GetType(const std::string& name) const {
    return Named(name, "Unknow attribute name").type;
}

int Attributes::GetInteger(const std::string& name) const {
    const Attribute& attribute = Named(name, "Unknow attribute for integer");
    // A boolean is read from its own field and given as 1 or 0. Every other code yields intValue,
    // which is the label of a coordinate system or the id of a material, and stays 0 where no
    // setter has written it.
    return attribute.type == ATT_BOOL ? (attribute.boolValue ? 1 : 0) : attribute.intValue;
}

// Because this goes through GetInteger, a coordinate system or material is tested by its label or
// id, not by the flag it keeps in boolValue.
bool Attributes::GetBool(const std::string& name) const {
    return GetInteger(name) != 0;
}

double Attributes::GetDouble(const std::string& name) const {
    return Named(name, "Unknow attribute for double").doubleValue;
}

Table* Attributes::GetTable(const std::string& name) const {
    return Named(name, "Unknow attribute for table").table;
}

// values is replaced in every case that does not throw: with the sampled numbers, or with nothing
// when the table was set without them.
Table* Attributes::GetTable(const std::string& name, std::vector<double>& values) const {
    const Attribute& attribute = Named(name, "Unknown attribute for table");
    FillSampled(attribute, values);
    return attribute.table;
}

// The argument names a component, not an attribute. The fields are searched in list order, where
// strings[i] names doubles[i], and the first one that holds a value for the component wins.
double Attributes::GetVectorFieldComponent(const std::string& component) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.type != ATT_VECTOR_FIELD) {
            continue;
        }
        const int position = Position(attribute.strings, component);
        // A component without a value is not held.
        if (position >= 0 && static_cast<std::size_t>(position) < attribute.doubles.size()) {
            return attribute.doubles[static_cast<std::size_t>(position)];
        }
    }
    throw Exception("Invalid attribute name for vector field double");
}

// Works like GetVectorFieldComponent but on sampled tables that carry component names. A component
// that is not found is an ordinary case here and gives 1.0 instead of an exception.
double Attributes::GetFieldComponent(const std::string& component) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.type != ATT_TABLE || !attribute.sampled || attribute.strings.empty()) {
            continue;
        }
        const int position = Position(attribute.strings, component);
        if (position >= 0 && static_cast<std::size_t>(position) < attribute.doubles.size()) {
            return attribute.doubles[static_cast<std::size_t>(position)];
        }
    }
    return 1.0;
}

Attribute& Attributes::operator[](int index) {
    // Called only for its range check. It returns a const reference, so the element is fetched
    // again below to be writable.
    At(index, "Invalid attribute index for operator[]");
    return attributes[static_cast<std::size_t>(index)];
}

const Attribute& Attributes::operator[](int index) const {
    return At(index, "Invalid attribute index for operator[]");
}

int Attributes::TypeAt(int index) const {
    return At(index, "Invalid attribute index").type;
}

int Attributes::IntegerAt(int index) const {
    const Attribute& attribute = At(index, "Invalid attribute index for integer");
    return attribute.type == ATT_BOOL ? (attribute.boolValue ? 1 : 0) : attribute.intValue;
}

double Attributes::DoubleAt(int index) const {
    return At(index, "Invalid attribute index for double").doubleValue;
}

std::string Attributes::StringAt(int index) const {
    const Attribute& attribute = At(index, "Invalid attribute index for string");
    if (attribute.type == ATT_MENU) {
        // A menu choice keeps its option texts in strings and the chosen position in intValue.
        // With two texts, 1 gives the second, while 2 or -1 gives an empty string instead of an
        // exception.
        if (attribute.intValue < 0 ||
            static_cast<std::size_t>(attribute.intValue) >= attribute.strings.size()) {
            return std::string();
        }
        return attribute.strings[static_cast<std::size_t>(attribute.intValue)];
    }
    return attribute.stringValue;
}

const std::vector<double>& Attributes::DoublesAt(int index) const {
    return At(index, "Invalid attribute index for vector").doubles;
}

const std::vector<std::int32_t>& Attributes::IntegerArrayAt(int index) const {
    return At(index, "Invalid attribute index for integer vector").ints;
}

Table* Attributes::TableAt(int index) const {
    return At(index, "Invalid attribute index for table").table;
}

// The same contract as GetTable with values: the output vector is overwritten or cleared, and the
// returned table is not owned by the caller.
Table* Attributes::TableAt(int index, std::vector<double>& values) const {
    const Attribute& attribute = At(index, "Invalid attribute index for table");
    FillSampled(attribute, values);
    return attribute.table;
}

const RowColTable& Attributes::RowColTableAt(int index) const {
    return At(index, "Invalid attribute index for RowColTable").rowColTable;
}

// Changes the type code of an existing attribute in place and leaves its other fields, such as
// stateFlag, uid and old values, as they were. Setters must therefore write every field that their
// code reads. created, when given, tells whether the name was new.
Attribute& Attributes::Slot(const std::string& name, int type, bool* created) {
    const int index = IndexOf(name);
    if (created != nullptr) {
        *created = index < 0;
    }
    if (index < 0) {
        Attribute fresh;
        fresh.name = name;
        attributes.push_back(std::move(fresh));
    }
    // index was taken before the append, so a negative value still means that the new attribute is
    // the last one.
    Attribute& attribute =
        index < 0 ? attributes.back() : attributes[static_cast<std::size_t>(index)];
    attribute.type = type;
    return attribute;
}

void Attributes::SetInteger(const std::string& name, int value) {
    Slot(name, ATT_INTEGER).intValue = value;
}

void Attributes::SetBool(const std::string& name, bool value) {
    Slot(name, ATT_BOOL).boolValue = value;
}

void Attributes::SetDouble(const std::string& name, double value) {
    Slot(name, ATT_DOUBLE).doubleValue = value;
}

void Attributes::SetString(const std::string& name, std::string value) {
    Slot(name, ATT_STRING).stringValue = std::move(value);
}

void Attributes::SetStringList(const std::string& name, std::vector<std::string> values) {
    Slot(name, ATT_STRING_LIST).strings = std::move(values);
}

void Attributes::SetDoubles(const std::string& name, std::vector<double> values, int kind) {
    // Checked before Slot is called, so that a wrong count is reported before the list is touched.
    CheckDoublesCount(values.size(), kind);
    // std::move is only a cast, so values.size() still sees the full vector; its contents are
    // taken by the assignment, after the type has been chosen.
    Slot(name, ChooseDoublesType(values.size(), kind)).doubles = std::move(values);
}

void Attributes::SetDoubleArray(const std::string& name, int count, const double* values,
                                int kind) {
    // A null pointer is accepted only with a count of 0, which makes an empty range and stores an
    // empty array.
    Pelmor::CheckInvariant(count >= 0 && (values != nullptr || count == 0),
                           "values given for a non-negative count");
    SetDoubles(name, std::vector<double>(values, values + count), kind);
}

void Attributes::SetIntegerArray(const std::string& name, std::vector<std::int32_t> values) {
    Slot(name, ATT_INTEGER_ARRAY).ints = std::move(values);
}

void Attributes::SetSectionRef(const std::string& name, SectionRefValue value) {
    Slot(name, ATT_SECTION_REF).sectionRef = std::move(value);
}

void Attributes::SetSectionOrientation(const std::string& name, SectionOrientationValue value) {
    Slot(name, ATT_SECTION_ORIENTATION).sectionOrientation = std::move(value);
}

void Attributes::SetSectionOffset(const std::string& name, SectionOffsetValue value) {
    Slot(name, ATT_SECTION_OFFSET).sectionOffset = std::move(value);
}

void Attributes::SetTable(const std::string& name, Table* table) {
    Attribute& attribute = Slot(name, ATT_TABLE);
    attribute.table = table;
    // Any doubles from an earlier use of the name stay in place, but with this flag off
    // FillSampled, the comparisons and ExactHash pass over them.
    attribute.sampled = false;
}

void Attributes::SetTableWithValues(const std::string& name, Table* table,
                                    std::vector<double> values) {
    Attribute& attribute = Slot(name, ATT_TABLE);
    attribute.table = table;
    attribute.doubles = std::move(values);
    // Set even for an empty vector: having been sampled is told by this flag, not by the number of
    // values.
    attribute.sampled = true;
}

void Attributes::SetRowColTable(const std::string& name, RowColTable table) {
    Slot(name, ATT_ROW_COL_TABLE).rowColTable = std::move(table);
}

// The label is always updated, but the flag is taken only when the name is new. SetCsys("c", 5,
// true) followed by SetCsys("c", 7, false) leaves label 7 with the flag still true.
void Attributes::SetCsys(const std::string& name, int label, bool flag) {
    bool created = false;
    Attribute& attribute = Slot(name, ATT_CSYS, &created);
    attribute.intValue = label;
    if (created) {
        attribute.boolValue = flag;
    }
}

// Unlike SetCsys, this overwrites the flag on every call, also for an attribute that already
// existed.
void Attributes::SetMaterial(const std::string& name, int id, bool inherited) {
    Attribute& attribute = Slot(name, ATT_MATERIAL);
    attribute.intValue = id;
    attribute.boolValue = inherited;
}

void Attributes::SetRegionUid(const std::string& name, Uid uid) {
    Slot(name, ATT_REGION).uid = uid;
}

void Attributes::SetSsmo(const std::string& name, int id) {
    Slot(name, ATT_SSMO).intValue = id;
}

void Attributes::SetGroup(const std::string& name, int id) {
    Slot(name, ATT_GROUP).intValue = id;
}

void Attributes::SetGroupArray(const std::string& name, std::vector<std::int32_t> ids) {
    Slot(name, ATT_GROUP_ARRAY).ints = std::move(ids);
}

void Attributes::SetSsmoArray(const std::string& name, std::vector<std::int32_t> ids) {
    Slot(name, ATT_SSMO_ARRAY).ints = std::move(ids);
}

void Attributes::SetPhysProp(const std::string& name, int id, bool flag) {
    Attribute& attribute = Slot(name, ATT_PHYSICAL);
    attribute.intValue = id;
    attribute.boolValue = flag;
}

bool Attributes::Equals(const Attributes& other, ValueMatch match) const {
    return EqualsExcept(other, {}, match);
}

// Attributes are paired by name, so their order in the two lists does not matter. Codes that never
// compare equal, such as groups, make even a copy of the list differ unless their names are
// ignored.
bool Attributes::EqualsExcept(const Attributes& other, const std::vector<std::string>& ignored,
                              ValueMatch match) const {
    // Ignored attributes still count here, so a list with one extra ignored attribute is not
    // equal. Equal sizes also let one pass over this list suffice when names are unique.
    if (Size() != other.Size()) {
        return false;
    }
    for (const Attribute& attribute : attributes) {
        if (Position(ignored, attribute.name) >= 0) {
            continue;
        }
        const int index = other.IndexOf(attribute.name);
        if (index < 0 ||
            !attribute.Equals(other.attributes[static_cast<std::size_t>(index)], match)) {
            return false;
        }
    }
    return true;
}

namespace {

// The shifted seed makes the result depend on the order of mixing, so {1, 2} and {2, 1} normally
// hash differently, as fits arrays that are compared in order.
std::size_t AttributeHashMix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// A real number's bits; 0 and -0, which compare equal, alike.
std::size_t RealBits(double value) {
    if (value == 0.0) {
        return 0;
    }
    std::uint64_t bits = 0;
    // Copying the bytes is the well-defined way to read a double's bits; reading them through a
    // cast pointer would break the aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    return static_cast<std::size_t>(bits);
}

// The hash of one attribute's real numbers, for Attribute::Equals with ValueMatch::kExact.
std::size_t RealsHash(std::size_t hash, const Attribute& attribute) {
    switch (attribute.type) {
        case ATT_DOUBLE:
            return AttributeHashMix(hash, RealBits(attribute.doubleValue));
        case ATT_DOUBLE_ARRAY:
        case ATT_POINT:
        case ATT_VECTOR:
        case ATT_AXIS:
            for (const double value : attribute.doubles) {
                hash = AttributeHashMix(hash, RealBits(value));
            }
            return hash;
        case ATT_TABLE:
            // The table by its name (none: an empty one), its values when sampled.
            hash = AttributeHashMix(hash, std::hash<std::string>()(attribute.table != nullptr
                                                                       ? attribute.table->GetName()
                                                                       : std::string()));
            for (std::size_t k = 0; attribute.sampled && k < attribute.doubles.size(); ++k) {
                hash = AttributeHashMix(hash, RealBits(attribute.doubles[k]));
            }
            return hash;
        default:
            return hash;
    }
}

// The hash of one attribute, from what Attribute::Equals compares exactly.
std::size_t OneAttributeHash(const Attribute& attribute) {
    std::size_t hash = std::hash<std::string>()(attribute.name);
    hash = AttributeHashMix(hash, static_cast<std::size_t>(attribute.type));
    hash = AttributeHashMix(hash, attribute.stateFlag ? 1 : 0);
    switch (attribute.type) {
        case ATT_INTEGER:
        case ATT_CSYS:
        case ATT_MATERIAL:
        case ATT_SSMO:
        case ATT_PHYSICAL:
            // The flag in boolValue is left out because Equals does not compare it either; mixing
            // it in would give equal materials different hashes.
            return AttributeHashMix(hash, std::hash<std::int32_t>()(attribute.intValue));
        case ATT_INTEGER_ARRAY:
        case ATT_SSMO_ARRAY:
        case ATT_GROUP_ARRAY:
            for (const std::int32_t value : attribute.ints) {
                hash = AttributeHashMix(hash, std::hash<std::int32_t>()(value));
            }
            return hash;
        case ATT_BOOL:
            return AttributeHashMix(hash, attribute.boolValue ? 1 : 0);
        case ATT_STRING:
            return AttributeHashMix(hash, std::hash<std::string>()(attribute.stringValue));
        case ATT_STRING_LIST:
            for (const std::string& text : attribute.strings) {
                hash = AttributeHashMix(hash, std::hash<std::string>()(text));
            }
            return hash;
        // Tables, sections, dates and the rest hash by name, code and state flag alone, and Equals
        // has to tell them apart.
        default:
            return hash;
    }
}

}  // namespace

std::size_t Attributes::Hash() const {
    // A sum, so that the order of the attributes does not matter.
    std::size_t sum = attributes.size();
    for (const Attribute& attribute : attributes) {
        // Unsigned addition wraps around on overflow, which does no harm to a hash.
        sum += OneAttributeHash(attribute);
    }
    return sum;
}

// For equality with ValueMatch::kExact only. Vectors that differ by less than the tolerance are
// equal in the default mode but would normally get different hashes here.
std::size_t Attributes::ExactHash() const {
    std::size_t sum = attributes.size();
    for (const Attribute& attribute : attributes) {
        sum += RealsHash(OneAttributeHash(attribute), attribute);
    }
    return sum;
}

// A shorter list comes first. Lists of equal length are compared position by position, so order
// matters here, unlike in Equals.
bool Attributes::Less(const Attributes& other) const {
    if (Size() != other.Size()) {
        return Size() < other.Size();
    }
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (attributes[i].Less(other.attributes[i])) {
            return true;
        }
        // Both directions are tested because a false Less alone could mean either equivalent or
        // greater. Only equivalent pairs let the loop go on, and lists with no deciding pair give
        // false.
        if (other.attributes[i].Less(attributes[i])) {
            return false;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
