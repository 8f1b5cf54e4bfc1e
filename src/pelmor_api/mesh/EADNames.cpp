#include "pelmor_api/mesh/EADNames.h"

namespace PelmorOrvia {

namespace {

const char* const kNames[] = {
    kEADMass,
    kEADMaterialOrientationAngle,
    kEADMaterialOrientationCsys,
    kEADTranslationalSpringStiffness,
    kEADRotationalSpringStiffness,
    kEADSectionDirection,
    kEADThicknesses,
    kEADEndAPinFlags,
    kEADEndBPinFlags,
    kEADEndAOffsets,
    kEADEndBOffsets,
    kEADSectionOrientationNode,
    kEADShellOffset,
    kEADElementOrientationVector,
    kEADElementOrientationCsys,
    kEADElementOrientationNode,
    kEADHorizontal,
};

}  // namespace

bool IsEADName(const std::string& name) {
    for (const char* known : kNames) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
