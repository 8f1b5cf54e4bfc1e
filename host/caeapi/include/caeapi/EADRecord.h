/*
 * Lays out the record in which an element's optional values cross the host boundary, reached
 * through HostElementRecord::associatedData. A presence mask comes first and the values follow at
 * offsets the host also relies on, so the compile-time checks at the end stop the build if a field
 * moves.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarvik {
namespace Caeapi {

// The host's element-associated data of one element: a bit mask telling which values are present,
// then the values at fixed offsets. Bytes not named are padding.
struct EADRecord {
    // One bit per value, so bits combine with |: a record carrying a mass and a shell offset has
    // mask 0x1 | 0x1000 = 0x1001. Bit order is not field order; mass has the lowest bit but lies
    // behind sectionDirection.
    enum Bits : std::uint32_t {
        kMass = 0x1,
        kMaterialOrientationCsys = 0x2,
        kMaterialOrientationAngle = 0x4,
        kTranslationalSpringStiffness = 0x8,
        kRotationalSpringStiffness = 0x10,
        kSectionDirection = 0x20,
        kThicknesses = 0x40,
        kEndAPinFlags = 0x80,
        kEndBPinFlags = 0x100,
        kEndAOffsets = 0x200,
        kEndBOffsets = 0x400,
        kSectionOrientationNode = 0x800,
        kShellOffset = 0x1000,
        kElementOrientationVector = 0x2000,
        kElementOrientationCsys = 0x4000,
        kElementOrientationNode = 0x8000,
        kHorizontal = 0x10000,
    };

    // Zero means no value is present. A field's own 0.0 cannot tell absent from a real zero, so
    // the bit must be set along with the field.
    std::uint32_t mask = 0;
    // Fills bytes 4 to 7 so that the doubles start on an 8-byte boundary.
    std::uint32_t padding0 = 0;
    double sectionDirection[3] = {0.0, 0.0, 0.0};
    double mass = 0.0;
    double materialOrientationAngle = 0.0;
    std::int32_t materialOrientationCsys = 0;
    std::int32_t padding1 = 0;
    double translationalSpringStiffness = 0.0;
    double rotationalSpringStiffness = 0.0;
    double thicknesses[4] = {0.0, 0.0, 0.0, 0.0};
    std::int32_t endAPinFlags = 0;
    std::int32_t endBPinFlags = 0;
    double endAOffsets[3] = {0.0, 0.0, 0.0};
    double endBOffsets[3] = {0.0, 0.0, 0.0};
    std::int32_t sectionOrientationNode = 0;
    std::int32_t padding2 = 0;
    double shellOffset = 0.0;
    double elementOrientationVector[3] = {0.0, 0.0, 0.0};
    std::int32_t elementOrientationCsys = 0;
    std::int32_t elementOrientationNode = 0;
    std::uint8_t horizontal = 0;
    // Rounds the end from byte 209 up to 216, a multiple of 8.
    std::uint8_t padding3[7] = {0, 0, 0, 0, 0, 0, 0};
};

static_assert(sizeof(EADRecord) == 216, "the host's record is 216 bytes");
// The size alone would not reveal two equally sized fields being swapped, so the offsets are
// checked too.
static_assert(offsetof(EADRecord, sectionDirection) == 8, "layout");
static_assert(offsetof(EADRecord, mass) == 32, "layout");
static_assert(offsetof(EADRecord, materialOrientationAngle) == 40, "layout");
static_assert(offsetof(EADRecord, materialOrientationCsys) == 48, "layout");
static_assert(offsetof(EADRecord, translationalSpringStiffness) == 56, "layout");
static_assert(offsetof(EADRecord, rotationalSpringStiffness) == 64, "layout");
static_assert(offsetof(EADRecord, thicknesses) == 72, "layout");
static_assert(offsetof(EADRecord, endAPinFlags) == 104, "layout");
static_assert(offsetof(EADRecord, endBPinFlags) == 108, "layout");
static_assert(offsetof(EADRecord, endAOffsets) == 112, "layout");
static_assert(offsetof(EADRecord, endBOffsets) == 136, "layout");
static_assert(offsetof(EADRecord, sectionOrientationNode) == 160, "layout");
static_assert(offsetof(EADRecord, shellOffset) == 168, "layout");
static_assert(offsetof(EADRecord, elementOrientationVector) == 176, "layout");
static_assert(offsetof(EADRecord, elementOrientationCsys) == 200, "layout");
static_assert(offsetof(EADRecord, elementOrientationNode) == 204, "layout");
static_assert(offsetof(EADRecord, horizontal) == 208, "layout");

}  // namespace Caeapi
}  // namespace Tarvik
