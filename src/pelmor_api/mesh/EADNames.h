#pragma once

#include <string>
#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

// The names under which an element's associated data appear in an attribute list, one per value
// of the host's associated-data record, in the order the record's values are unpacked.
constexpr const char* kEADMass = "mass EAD";
constexpr const char* kEADMaterialOrientationAngle = "material orientation angle EAD";
constexpr const char* kEADMaterialOrientationCsys = "material orientation CS EAD";
constexpr const char* kEADTranslationalSpringStiffness = "translational spring stiffness EAD";
constexpr const char* kEADRotationalSpringStiffness = "rotational spring stiffness EAD";
constexpr const char* kEADSectionDirection = MeshCollectorNames::kSectionDirectionEad;
constexpr const char* kEADThicknesses = "thicknesses EAD";
constexpr const char* kEADEndAPinFlags = "end A pin flags EAD";
constexpr const char* kEADEndBPinFlags = "end B pin flags EAD";
constexpr const char* kEADEndAOffsets = "end A offsets EAD";
constexpr const char* kEADEndBOffsets = "end B offsets EAD";
constexpr const char* kEADSectionOrientationNode = "section orientation node EAD";
constexpr const char* kEADShellOffset = "shell offset EAD";
constexpr const char* kEADElementOrientationVector = "element orientation vector EAD";
constexpr const char* kEADElementOrientationCsys = "element orientation CS EAD";
constexpr const char* kEADElementOrientationNode = "element orientation node EAD";
constexpr const char* kEADHorizontal = MeshCollectorNames::kElementIsHorizontalEad;

// True when the text is one of the names exactly (case matters).
bool IsEADName(const std::string& name);

}  // namespace PelmorOrvia
