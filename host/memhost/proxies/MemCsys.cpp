/*
 * Answers a coordinate system's origin and axes in two forms. The plain getters read the record's
 * own lists, which are relative to the parent, with the matching vector of an unrotated frame at
 * zero as the fallback. The absolute getters each take one member of the frame that AbsoluteFrame
 * composes for this key. Outputs are written when Proceed allows the call; otherwise the caller's
 * array keeps its values.
 */
#include "memhost/proxies/MemCsys.h"

#include "memhost/CsysMath.h"

namespace Memhost {

bool MemCsys::IsAbsolute() const {
    return Answer("IsAbsolute", Record().Flag("absolute"));
}

Tarvik::Caeapi::ICsys* MemCsys::GetParent() const {
    // The parent is held as a key, set by MemCsysManager::CreateCsys.
    return Proceed("GetParent") ? Make<MemCsys>(Record().Ref("parent")) : nullptr;
}

void MemCsys::GetOrigin(double origin[3]) const {
    if (Proceed("GetOrigin")) {
        CopyOut(FirstThree(Record().Reals("origin"), Vector3{0.0, 0.0, 0.0}), origin);
    }
}

void MemCsys::GetAbsoluteOrigin(double origin[3]) const {
    if (Proceed("GetAbsoluteOrigin")) {
        CopyOut(AbsoluteFrame(Db(), GetKey()).origin, origin);
    }
}

void MemCsys::GetXAxis(double axis[3]) const {
    if (Proceed("GetXAxis")) {
        CopyOut(FirstThree(Record().Reals("xAxis"), Vector3{1.0, 0.0, 0.0}), axis);
    }
}

void MemCsys::GetAbsoluteXAxis(double axis[3]) const {
    if (Proceed("GetAbsoluteXAxis")) {
        CopyOut(AbsoluteFrame(Db(), GetKey()).x, axis);
    }
}

void MemCsys::GetYAxis(double axis[3]) const {
    if (Proceed("GetYAxis")) {
        CopyOut(FirstThree(Record().Reals("yAxis"), Vector3{0.0, 1.0, 0.0}), axis);
    }
}

void MemCsys::GetAbsoluteYAxis(double axis[3]) const {
    if (Proceed("GetAbsoluteYAxis")) {
        CopyOut(AbsoluteFrame(Db(), GetKey()).y, axis);
    }
}

void MemCsys::GetZAxis(double axis[3]) const {
    if (Proceed("GetZAxis")) {
        // Z is not read from a list of its own: it is worked out from the x and y axes, with the
        // same fallbacks as GetXAxis and GetYAxis, so the relative axes agree.
        CopyOut(ZAxis(FirstThree(Record().Reals("xAxis"), Vector3{1.0, 0.0, 0.0}),
                      FirstThree(Record().Reals("yAxis"), Vector3{0.0, 1.0, 0.0})),
                axis);
    }
}

void MemCsys::GetAbsoluteZAxis(double axis[3]) const {
    if (Proceed("GetAbsoluteZAxis")) {
        CopyOut(AbsoluteFrame(Db(), GetKey()).z, axis);
    }
}

int MemCsys::GetType() const {
    return Answer("GetType", Record().Int("type"));
}

}  // namespace Memhost
