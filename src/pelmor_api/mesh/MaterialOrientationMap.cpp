/*
 * Reads per-element material orientations of one collector from a host map and keeps them in two
 * local maps keyed by element. The constructor only fetches the host map; the first angle or
 * system query walks it once and later queries use the local copy. Both walks move the same host
 * cursor, so each begins with a rewind.
 */
#include "pelmor_api/mesh/MaterialOrientationMap.h"

#include <string>

#include "caeapi/ICsys.h"
#include "caeapi/IElementCollector.h"
#include "caeapi/IMaterialOrientationMap.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

namespace {

// Orientation methods 0 to 4 are the host's kinds 1 to 5; every other method asks for kind 0.
int HostKind(int method) {
    // Method 0 gives 1 and method 4 gives 5, while -1 and 5 both give 0.
    return method >= 0 && method <= 4 ? method + 1 : 0;
}

}  // namespace

MaterialOrientationMap::MaterialOrientationMap(
    int collectorIndex, const std::shared_ptr<Tarvik::Caeapi::IElementCollector>& collector,
    int method, const std::shared_ptr<Tarvik::Caeapi::ICsys>& object)
    : method(method), collectorIndex(collectorIndex) {
    // Without a collector nothing was asked of the host, so missing stays false and NoteIfMissing
    // has nothing to report.
    if (!collector) {
        return;
    }
    const int kind = HostKind(method);
    if (object) {
        hostMap =
            HostObjectOrNone(collector->GetMaterialOrientationMapFor(kind, object.get())).Take();
    } else {
        hostMap = HostObjectOrNone(collector->GetMaterialOrientationMap(kind)).Take();
    }
    missing = hostMap == nullptr;
}

void MaterialOrientationMap::NoteIfMissing() {
    if (missing) {
        NoteReadRefusal("the material orientation map of element collector " +
                        std::to_string(collectorIndex));
        // Cleared after the note so that repeated calls report the refusal once.
        missing = false;
    }
}

MaterialOrientationMap::~MaterialOrientationMap() = default;

void MaterialOrientationMap::LoadAngles() {
    if (anglesLoaded) {
        return;
    }
    if (hostMap) {
        int element = -1;
        double angle = kUnsetValue;
        hostMap->Rewind();
        // The entry under the cursor is read before advancing, otherwise the first one would be
        // skipped. An entry not answered with 1 is left out, and a repeated element keeps its last
        // angle.
        do {
            if (hostMap->GetElementAngle(&element, &angle) == 1) {
                angles[element] = angle;
            }
        } while (hostMap->Next() == 1);
    }
    // Set even without a host map, so an empty result counts as loaded.
    anglesLoaded = true;
}

void MaterialOrientationMap::LoadSystems() {
    if (systemsLoaded) {
        return;
    }
    if (hostMap) {
        int element = -1;
        const Tarvik::Caeapi::ICsys* system = nullptr;
        hostMap->Rewind();
        do {
            if (hostMap->GetElementCsys(&element, &system) == 1) {
                // Only the pointer is stored; hostMap must stay held for as long as these pointers
                // are used.
                systems[element] = system;
            }
        } while (hostMap->Next() == 1);
    }
    systemsLoaded = true;
}

bool MaterialOrientationMap::HasAngle(int element) {
    LoadAngles();
    return angles.count(element) != 0;
}

double MaterialOrientationMap::GetAngle(int element) {
    LoadAngles();
    const auto it = angles.find(element);
    // Uses find rather than indexing, so asking for an unknown element does not add it and make
    // HasAngle true.
    return it == angles.end() ? kUnsetValue : it->second;
}

bool MaterialOrientationMap::HasCsys(int element) {
    LoadSystems();
    // Tests for an entry, not for a non-null pointer.
    return systems.count(element) != 0;
}

const Tarvik::Caeapi::ICsys* MaterialOrientationMap::GetCsys(int element) {
    LoadSystems();
    const auto it = systems.find(element);
    return it == systems.end() ? nullptr : it->second;
}

}  // namespace PelmorOrvia
