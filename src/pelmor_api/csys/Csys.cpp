/*
 * Builds coordinate system records from host objects or from plain values, compares them, and
 * creates them in the host. Reading copies everything into the record at construction, with
 * origins passing through the units converter and axes left as they are. A parent is held as a Uid
 * and looked up in the manager when asked for, so the manager must hold the parent's record by
 * then. Sending binds the new host object to the record and adds its id to the Uid, after which a
 * second send does nothing.
 */
#include "pelmor_api/csys/Csys.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "caeapi/ICsys.h"
#include "caeapi/ICsysManager.h"
#include "pelmor_api/base/FirstThree.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

// The type itself when it is cylindrical or spherical; rectangular for any other code.
int KnownType(int type) {
    return type == Tarvik::Caeapi::kCylindricalCsys || type == Tarvik::Caeapi::kSphericalCsys
               ? type
               : Tarvik::Caeapi::kRectangularCsys;
}

using Reader = void (Tarvik::Caeapi::ICsys::*)(double[3]) const;

std::vector<double> Read(const Tarvik::Caeapi::ICsys& host, Reader reader) {
    // The zeros stand for components the getter does not write.
    double values[3] = {0.0, 0.0, 0.0};
    (host.*reader)(values);
    return std::vector<double>(values, values + 3);
}

std::vector<double> ReadLengths(const Tarvik::Caeapi::ICsys& host, Reader reader) {
    std::vector<double> values = Read(host, reader);
    UnitsConverter::Instance().ConvertArray(kLengthQuantity, 3, values.data(), values.data());
    return values;
}

// Origins 1e-7 apart in a component are near, since 2^-23 is about 1.19e-7; 2e-7 apart they are
// not.
bool Near(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The comparison is negated so that a NaN difference, for which every ordering test is
        // false, makes the lists differ.
        if (!(std::fabs(a[i] - b[i]) < kTolerance)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Csys::Csys() : uid(Uid::NewLocal()) {}

Csys::Csys(CsysManager* manager, std::shared_ptr<Tarvik::Caeapi::ICsys> hostCsys)
    : defined(true), manager(manager), host(std::move(hostCsys)) {
    // The pointer has been moved into the member, so the check and all reads below go through
    // host, not through the parameter.
    Pelmor::CheckInvariant(host != nullptr, "host coordinate system given");
    if (host->IsAbsolute()) {
        uid = Uid::NewLocal();
    } else {
        // The name is read before the id and the label because the texts describing those two
        // quote it.
        name = NotedHostText(host->GetName(), "the name of a coordinate system");
        uid = Uid::FromHost(NotedHostCode(host->GetId(), 0, INT_MAX, [this] {
            return "the id of coordinate system \"" + name + "\"";
        }));
    }
    label = NotedHostCode(host->GetLabel(), 0, kMostHostId,
                          [this] { return "the label of coordinate system \"" + name + "\""; });
    // A label of -1 makes CsysManager::NextLabel pick a fresh one when the record is appended.
    if (label > kMostHostId) {
        // No system has it: the label arithmetic (the largest label + 1) would overflow.
        label = -1;
    }

    // The absolute system has no parent.
    std::unique_ptr<Tarvik::Caeapi::ICsys> parent = HostObjectOrNone(host->GetParent()).Take();
    if (parent != nullptr) {
        // The manager holds the host's absolute system under a module Uid, so a host id would
        // name a parent that no record has.
        parentUid = parent->IsAbsolute() && manager != nullptr
                        ? manager->FindByLabel(0)->GetUid()
                        : Uid::FromHost(NotedHostCode(parent->GetId(), 0, INT_MAX, [this] {
                              return "the parent of coordinate system \"" + name + "\"";
                          }));
    }

    origin = ReadLengths(*host, &Tarvik::Caeapi::ICsys::GetOrigin);
    absoluteOrigin = ReadLengths(*host, &Tarvik::Caeapi::ICsys::GetAbsoluteOrigin);
    xAxis = Read(*host, &Tarvik::Caeapi::ICsys::GetXAxis);
    absoluteXAxis = Read(*host, &Tarvik::Caeapi::ICsys::GetAbsoluteXAxis);
    yAxis = Read(*host, &Tarvik::Caeapi::ICsys::GetYAxis);
    absoluteYAxis = Read(*host, &Tarvik::Caeapi::ICsys::GetAbsoluteYAxis);
    zAxis = Read(*host, &Tarvik::Caeapi::ICsys::GetZAxis);
    absoluteZAxis = Read(*host, &Tarvik::Caeapi::ICsys::GetAbsoluteZAxis);

    const int hostType = host->GetType();
    type = KnownType(hostType);
}

Csys::Csys(CsysManager* manager, int label, int type, const std::vector<double>& origin,
           const std::vector<double>& xAxis, const std::vector<double>& yAxis,
           const std::vector<double>& zAxis, const std::string& name)
    : defined(true),
      manager(manager),
      type(type),
      uid(Uid::NewLocal()),
      label(label),
      name(name),
      origin(origin),
      absoluteOrigin(origin),
      xAxis(xAxis),
      absoluteXAxis(xAxis),
      yAxis(yAxis),
      absoluteYAxis(yAxis),
      zAxis(zAxis),
      absoluteZAxis(zAxis) {}

Csys* Csys::GetParent() const {
    Need(manager, "No manager linked to coordinate system.");
    if (!HasParent()) {
        throw Exception("No parent coordinate system defined.");
    }
    return manager->Find(parentUid);
}

bool Csys::IsSameUid(const Csys& other) const {
    return this == &other || uid == other.uid;
}

bool Csys::SameAs(const Csys& other) const {
    if (type != other.type) {
        return false;
    }
    // The parent is compared only from this side, so the order of the two systems matters: a
    // system without a parent can equal one that has a parent, but not the other way round.
    if (HasParent() && parentUid != other.parentUid) {
        return false;
    }
    return Near(origin, other.origin) && Near(xAxis, other.xAxis) && Near(yAxis, other.yAxis) &&
           Near(zAxis, other.zAxis);
}

bool Csys::SendToORVIA(Tarvik::Caeapi::ICsysManager& hostManager, const ImportOffsets& offsets,
                       Tarvik::Caeapi::ICsys* parentHost) {
    // Returning early keeps one record from creating two host systems.
    if (host != nullptr) {
        return true;
    }
    double hostOrigin[3];
    FirstThree(origin, hostOrigin);
    // The conversion works in the local array and leaves the record's own origin as it was.
    UnitsConverter::Instance().ConvertArray(kLengthQuantity, 3, hostOrigin, hostOrigin);
    double hostXAxis[3];
    double hostYAxis[3];
    FirstThree(xAxis, hostXAxis);
    FirstThree(yAxis, hostYAxis);

    const std::string hostName =
        offsets.importToExisting ? MakeUniqueName(hostManager, name) : name;
    // The constructor from values stores its type unchecked, so an unknown code is turned into
    // rectangular here, before the host sees it.
    const int hostType = KnownType(type);
    // The offset goes into the host's label only: label 5 with offset 100 is created as 105, and
    // the record keeps 5. The unique name is likewise not stored back.
    host = SentHostObject(
               hostManager.CreateCsys(parentHost, label + offsets.coordinateSystemOffset,
                                      hostName.c_str(), hostType, hostOrigin, hostXAxis, hostYAxis),
               [&] { return "coordinate system \"" + name + "\""; })
               .Take();
    if (host != nullptr) {
        // The serial is kept beside the host id: {3, 0} becomes {3, 12}, which then equals the {0,
        // 12} of the same system read back from the host.
        uid.SetHostId(host->GetId());
    }
    return host != nullptr;
}

}  // namespace PelmorOrvia
