#include "pelmor_api/mesh/EADManager.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/mesh/EADNames.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

using Tarvik::Caeapi::EADRecord;

namespace {

// The quantities the spring stiffnesses convert as.
constexpr int kTranslationalStiffnessQuantity = kForcePerUnitLengthQuantity;
constexpr int kRotationalStiffnessQuantity = kMomentQuantity;

constexpr int kVectorKind = 9;
constexpr int kArrayKind = 6;

constexpr int kNoDirection = 0;
constexpr int kPackedFirst = 1;
constexpr int kUnpackedFirst = 2;

// Exchanges the converter's source and target systems for its lifetime.
class ReversedConversion {
  public:
    explicit ReversedConversion(bool active)
        : converter(UnitsConverter::Instance()),
          active(active),
          source(converter.GetSourceSystem()),
          target(converter.GetTargetSystem()) {
        if (active) {
            converter.SetSourceSystem(target);
            converter.SetTargetSystem(source);
        }
    }
    ~ReversedConversion() {
        if (active) {
            converter.SetSourceSystem(source);
            converter.SetTargetSystem(target);
        }
    }
    ReversedConversion(const ReversedConversion&) = delete;
    ReversedConversion& operator=(const ReversedConversion&) = delete;

  private:
    UnitsConverter& converter;
    bool active;
    int source;
    int target;
};

// Copies count values of the named attribute, which must hold at least that many.
void TakeValues(const Attributes& list, const char* name, int count, double* out) {
    const std::vector<double>& values = list.DoublesAt(list.IndexOf(name));
    Pelmor::CheckInvariant(static_cast<int>(values.size()) >= count,
                           "the attribute holds as many values as are taken");
    for (int i = 0; i < count; ++i) {
        out[i] = values[i];
    }
}

// Converts lengths in place, leaving unset values as they are.
void ConvertLengths(int count, double* values) {
    const UnitsConverter& converter = UnitsConverter::Instance();
    for (int i = 0; i < count; ++i) {
        if (!IsUnsetValue(values[i])) {
            values[i] = converter.Convert(kLengthQuantity, values[i]);
        }
    }
}

std::vector<double> Lengths(int count, const double* values) {
    std::vector<double> converted(values, values + count);
    ConvertLengths(count, converted.data());
    return converted;
}

}  // namespace

namespace {

// The records by element, as runs of consecutive element ids that share one record, each record
// kept once: elements given their data in ascending order with the same record (a generated
// block of beams on one section) cost one run, not a record each.
class ElementRecords {
  public:
    const EADRecord* Find(int element) const {
        auto it = runs_.upper_bound(element);
        if (it == runs_.begin()) {
            return nullptr;
        }
        --it;
        return element <= it->second.last ? &pool_[it->second.record] : nullptr;
    }

    // Nothing when the element has a record already.
    void Emplace(int element, const EADRecord& record) {
        if (Find(element) != nullptr) {
            return;
        }
        const auto next = runs_.upper_bound(element);
        if (next != runs_.begin()) {
            const auto before = std::prev(next);
            if (std::int64_t{before->second.last} + 1 == element &&
                Same(pool_[before->second.record], record)) {
                before->second.last = element;
                return;
            }
        }
        if (pool_.empty() || !Same(pool_.back(), record)) {
            pool_.push_back(record);
        }
        runs_.emplace_hint(next, element, Run{element, pool_.size() - 1});
    }

    void Erase(int element) {
        auto it = runs_.upper_bound(element);
        if (it == runs_.begin()) {
            return;
        }
        --it;
        const int first = it->first;
        const Run run = it->second;
        if (element > run.last) {
            return;
        }
        runs_.erase(it);
        if (first < element) {
            runs_.emplace(first, Run{element - 1, run.record});
        }
        if (element < run.last) {
            runs_.emplace(element + 1, Run{run.last, run.record});
        }
    }

  private:
    struct Run {
        int last = 0;
        std::size_t record = 0;
    };
    static bool Same(const EADRecord& a, const EADRecord& b) {
        // Every byte of the record is a named member (padding included), so bytes compare.
        return std::memcmp(&a, &b, sizeof(EADRecord)) == 0;
    }

    // First element of a run -> its last element and record.
    std::map<int, Run> runs_;
    std::vector<EADRecord> pool_;
};

}  // namespace

struct EADManager::Impl {
    ElementRecords records;
    int cachedElement = -1;
    Attributes cachedAttributes;
    int direction = kNoDirection;
};

EADManager::EADManager() : impl(std::make_unique<Impl>()) {}

EADManager::~EADManager() = default;

void EADManager::Pack(const Attributes& list, EADRecord& record) {
    if (impl->direction == kNoDirection) {
        impl->direction = kPackedFirst;
    }
    const ReversedConversion reversed(impl->direction == kUnpackedFirst);
    const UnitsConverter& converter = UnitsConverter::Instance();

    record.mask = 0;
    if (list.Has(kEADMass)) {
        record.mask |= EADRecord::kMass;
        record.mass = converter.Convert(kMassQuantity, list.GetDouble(kEADMass));
    }
    if (list.Has(kEADMaterialOrientationAngle)) {
        record.mask |= EADRecord::kMaterialOrientationAngle;
        record.materialOrientationAngle = list.GetDouble(kEADMaterialOrientationAngle);
    } else if (list.Has(kEADMaterialOrientationCsys)) {
        record.mask |= EADRecord::kMaterialOrientationCsys;
        record.materialOrientationCsys = list.GetInteger(kEADMaterialOrientationCsys);
    }
    const bool translational = list.Has(kEADTranslationalSpringStiffness);
    const bool rotational = list.Has(kEADRotationalSpringStiffness);
    Pelmor::CheckInvariant(!(translational && rotational),
                           "an EAD list has one spring stiffness, not both");
    if (translational) {
        record.mask |= EADRecord::kTranslationalSpringStiffness;
        record.translationalSpringStiffness = converter.Convert(
            kTranslationalStiffnessQuantity, list.GetDouble(kEADTranslationalSpringStiffness));
    }
    if (rotational) {
        record.mask |= EADRecord::kRotationalSpringStiffness;
        record.rotationalSpringStiffness = converter.Convert(
            kRotationalStiffnessQuantity, list.GetDouble(kEADRotationalSpringStiffness));
    }
    if (list.Has(kEADSectionDirection)) {
        record.mask |= EADRecord::kSectionDirection;
        TakeValues(list, kEADSectionDirection, 3, record.sectionDirection);
    }
    if (list.Has(kEADThicknesses)) {
        record.mask |= EADRecord::kThicknesses;
        TakeValues(list, kEADThicknesses, 4, record.thicknesses);
        ConvertLengths(4, record.thicknesses);
    }
    if (list.Has(kEADEndAPinFlags)) {
        record.mask |= EADRecord::kEndAPinFlags;
        record.endAPinFlags = list.GetInteger(kEADEndAPinFlags);
    }
    if (list.Has(kEADEndBPinFlags)) {
        record.mask |= EADRecord::kEndBPinFlags;
        record.endBPinFlags = list.GetInteger(kEADEndBPinFlags);
    }
    if (list.Has(kEADEndAOffsets)) {
        record.mask |= EADRecord::kEndAOffsets;
        TakeValues(list, kEADEndAOffsets, 3, record.endAOffsets);
        ConvertLengths(3, record.endAOffsets);
    }
    if (list.Has(kEADEndBOffsets)) {
        record.mask |= EADRecord::kEndBOffsets;
        TakeValues(list, kEADEndBOffsets, 3, record.endBOffsets);
        ConvertLengths(3, record.endBOffsets);
    }
    if (list.Has(kEADSectionOrientationNode)) {
        record.mask |= EADRecord::kSectionOrientationNode;
        record.sectionOrientationNode = list.GetInteger(kEADSectionOrientationNode);
    }
    if (list.Has(kEADShellOffset)) {
        record.mask |= EADRecord::kShellOffset;
        record.shellOffset = converter.Convert(kLengthQuantity, list.GetDouble(kEADShellOffset));
    }
    if (list.Has(kEADElementOrientationVector)) {
        record.mask |= EADRecord::kElementOrientationVector;
        TakeValues(list, kEADElementOrientationVector, 3, record.elementOrientationVector);
    }
    if (list.Has(kEADElementOrientationCsys)) {
        record.mask |= EADRecord::kElementOrientationCsys;
        record.elementOrientationCsys = list.GetInteger(kEADElementOrientationCsys);
    }
    if (list.Has(kEADElementOrientationNode)) {
        record.mask |= EADRecord::kElementOrientationNode;
        record.elementOrientationNode = list.GetInteger(kEADElementOrientationNode);
    }
    if (list.Has(kEADHorizontal)) {
        record.mask |= EADRecord::kHorizontal;
        record.horizontal = list.GetInteger(kEADHorizontal) != 0 ? 1 : 0;
    }
}

void EADManager::Unpack(const EADRecord& record, Attributes& list) {
    if (impl->direction == kNoDirection) {
        impl->direction = kUnpackedFirst;
    }
    const ReversedConversion reversed(impl->direction == kPackedFirst);
    const UnitsConverter& converter = UnitsConverter::Instance();

    list.Clear();
    const std::uint32_t mask = record.mask;
    if (mask & EADRecord::kMass) {
        list.SetDouble(kEADMass, converter.Convert(kMassQuantity, record.mass));
    }
    if (mask & EADRecord::kMaterialOrientationAngle) {
        list.SetDouble(kEADMaterialOrientationAngle, record.materialOrientationAngle);
    }
    if (mask & EADRecord::kMaterialOrientationCsys) {
        list.SetCsys(kEADMaterialOrientationCsys, record.materialOrientationCsys, true);
    }
    if (mask & EADRecord::kTranslationalSpringStiffness) {
        list.SetDouble(kEADTranslationalSpringStiffness,
                       converter.Convert(kTranslationalStiffnessQuantity,
                                         record.translationalSpringStiffness));
    }
    if (mask & EADRecord::kRotationalSpringStiffness) {
        list.SetDouble(
            kEADRotationalSpringStiffness,
            converter.Convert(kRotationalStiffnessQuantity, record.rotationalSpringStiffness));
    }
    if (mask & EADRecord::kSectionDirection) {
        list.SetDoubleArray(kEADSectionDirection, 3, record.sectionDirection, kVectorKind);
    }
    if (mask & EADRecord::kThicknesses) {
        list.SetDoubles(kEADThicknesses, Lengths(4, record.thicknesses), kArrayKind);
    }
    if (mask & EADRecord::kEndAPinFlags) {
        list.SetInteger(kEADEndAPinFlags, record.endAPinFlags);
    }
    if (mask & EADRecord::kEndBPinFlags) {
        list.SetInteger(kEADEndBPinFlags, record.endBPinFlags);
    }
    if (mask & EADRecord::kEndAOffsets) {
        list.SetDoubles(kEADEndAOffsets, Lengths(3, record.endAOffsets), kVectorKind);
    }
    if (mask & EADRecord::kEndBOffsets) {
        list.SetDoubles(kEADEndBOffsets, Lengths(3, record.endBOffsets), kVectorKind);
    }
    if (mask & EADRecord::kSectionOrientationNode) {
        list.SetInteger(kEADSectionOrientationNode, record.sectionOrientationNode);
    }
    if (mask & EADRecord::kShellOffset) {
        list.SetDouble(kEADShellOffset, converter.Convert(kLengthQuantity, record.shellOffset));
    }
    if (mask & EADRecord::kElementOrientationVector) {
        list.SetDoubleArray(kEADElementOrientationVector, 3, record.elementOrientationVector,
                            kVectorKind);
    }
    if (mask & EADRecord::kElementOrientationCsys) {
        list.SetCsys(kEADElementOrientationCsys, record.elementOrientationCsys, true);
    }
    if (mask & EADRecord::kElementOrientationNode) {
        list.SetInteger(kEADElementOrientationNode, record.elementOrientationNode);
    }
    if (mask & EADRecord::kHorizontal) {
        list.SetBool(kEADHorizontal, record.horizontal != 0);
    }
}

void EADManager::SetElementData(int element, const Attributes& list) {
    if (list.Size() > 0) {
        EADRecord record;
        Pack(list, record);
        impl->records.Emplace(element, record);
    } else {
        impl->records.Erase(element);
    }
    if (element == impl->cachedElement) {
        impl->cachedElement = -1;
        impl->cachedAttributes.Clear();
    }
}

void EADManager::Insert(int element, const EADRecord& record) {
    impl->records.Emplace(element, record);
}

bool EADManager::Find(int element, EADRecord& record) const {
    const EADRecord* found = impl->records.Find(element);
    if (found == nullptr) {
        return false;
    }
    record = *found;
    return true;
}

const Attributes* EADManager::Cached(int element) {
    if (element != impl->cachedElement || element == -1) {
        const EADRecord* found = impl->records.Find(element);
        if (found == nullptr) {
            return nullptr;
        }
        Attributes unpacked;
        Unpack(*found, unpacked);
        impl->cachedAttributes = unpacked;
        impl->cachedElement = element;
    }
    return &impl->cachedAttributes;
}

bool EADManager::GetElementData(int element, Attributes& out) {
    const Attributes* cached = Cached(element);
    if (cached == nullptr) {
        return false;
    }
    out = *cached;
    return true;
}

bool EADManager::HasValue(const std::string& name, int element) {
    if (!IsEADName(name)) {
        return false;
    }
    const Attributes* cached = Cached(element);
    return cached != nullptr && cached->Has(name);
}

const Attributes& EADManager::ForTypedRead(const std::string& name, int element) {
    if (!IsEADName(name)) {
        throw Exception("Invalid EAD name");
    }
    return *Need(Cached(element), "Element does not refer to any associated data.");
}

double EADManager::GetDouble(const std::string& name, int element, double /*defaultValue*/) {
    return ForTypedRead(name, element).GetDouble(name);
}

int EADManager::GetInteger(const std::string& name, int element) {
    return ForTypedRead(name, element).GetInteger(name);
}

bool EADManager::GetBool(const std::string& name, int element) {
    return ForTypedRead(name, element).GetBool(name);
}

}  // namespace PelmorOrvia
