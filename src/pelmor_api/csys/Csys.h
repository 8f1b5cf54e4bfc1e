#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/base/Uid.h"

namespace Tarvik {
namespace Caeapi {
class ICsys;
class ICsysManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class CsysManager;
struct ImportOffsets;

// A coordinate system of the model: the absolute rectangular system every manager starts with, a
// system read from the host, or one the module made. The rest of the module refers to it by its
// label. Origins are in model length units; axes are unit directions and never converted.
class Csys {
  public:
    // The null system: not defined, label -1, rectangular, a new module Uid, no manager.
    Csys();
    // A system read from the host: {0, host id} (a new module Uid and no name for the host's
    // absolute system), the host's label and type, its origins converted as lengths, its axes as
    // given. A parent that is the host's absolute system is recorded as the manager's absolute
    // system (its label 0 record).
    Csys(CsysManager* manager, std::shared_ptr<Tarvik::Caeapi::ICsys> host);
    // A system made from values: defined, a new module Uid, no parent, no host; the absolute
    // origin and axes are copies of the given ones.
    Csys(CsysManager* manager, int label, int type, const std::vector<double>& origin,
         const std::vector<double>& xAxis, const std::vector<double>& yAxis,
         const std::vector<double>& zAxis, const std::string& name = std::string());

    // False for the null system only.
    bool IsDefined() const { return defined; }
    int GetLabel() const { return label; }
    int GetType() const { return type; }
    const std::string& GetName() const { return name; }
    const Uid& GetUid() const { return uid; }
    const std::vector<double>& GetOrigin() const { return origin; }
    const std::vector<double>& GetXAxis() const { return xAxis; }
    const std::vector<double>& GetYAxis() const { return yAxis; }
    const std::vector<double>& GetZAxis() const { return zAxis; }
    // The same in the absolute system: a system placed inside another gives its origin and axes
    // relative to that parent above; a deck knows global systems only.
    const std::vector<double>& GetAbsoluteOrigin() const { return absoluteOrigin; }
    const std::vector<double>& GetAbsoluteXAxis() const { return absoluteXAxis; }
    const std::vector<double>& GetAbsoluteYAxis() const { return absoluteYAxis; }
    const std::vector<double>& GetAbsoluteZAxis() const { return absoluteZAxis; }
    // Empty for a system that is not (yet) in the host.
    const std::shared_ptr<Tarvik::Caeapi::ICsys>& GetHostCsys() const { return host; }

    bool HasParent() const { return parentUid.IsSet(); }
    // The null Uid when the system has no parent.
    const Uid& GetParentUid() const { return parentUid; }
    // The parent record in the manager. Throws Exception "No manager linked to coordinate
    // system." without a manager, "No parent coordinate system defined." without a parent, and
    // what CsysManager::Find (Uid) throws for a parent the manager does not hold.
    Csys* GetParent() const;

    // The same record, or equal Uids.
    bool IsSameUid(const Csys& other) const;
    // Same type, same parent (when this system has one), and origin and the three local axes
    // within 2^-23 component by component.
    bool SameAs(const Csys& other) const;

    // Set by CsysManager::Find with the mark flag and by CsysManager::MarkUsedByLabel.
    bool IsUsed() const { return used; }
    void MarkUsed() { used = true; }
    void SetLabel(int newLabel) { label = newLabel; }
    // Places a system the module made inside another system of the same manager; it is then
    // created in the host under that system's host counterpart.
    void SetParentUid(const Uid& parent) { parentUid = parent; }

    // Creates the system in the host unless it is bound to a host system already: the origin
    // converted as lengths, the name (made unique against the host when importing into the
    // existing model), the label plus the coordinate-system offset, the type, the X and Y axes,
    // under the given parent (may be null). Binds the new host system and takes its host id.
    // True when a host system is bound afterwards.
    bool SendToORVIA(Tarvik::Caeapi::ICsysManager& hostManager, const ImportOffsets& offsets,
                     Tarvik::Caeapi::ICsys* parentHost);

  private:
    bool defined = false;
    bool used = false;
    CsysManager* manager = nullptr;
    int type = 0;
    Uid uid;
    Uid parentUid;
    int label = -1;
    std::string name;
    std::vector<double> origin;
    std::vector<double> absoluteOrigin;
    std::vector<double> xAxis;
    std::vector<double> absoluteXAxis;
    std::vector<double> yAxis;
    std::vector<double> absoluteYAxis;
    std::vector<double> zAxis;
    std::vector<double> absoluteZAxis;
    std::shared_ptr<Tarvik::Caeapi::ICsys> host;
};

}  // namespace PelmorOrvia
