#pragma once

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {
namespace ModelCheck {

// Tells whether one LBC is an enforced displacement for the kind of solution the subclass stands
// for, by the LBC's neutral name compared whole. The handle designates no LBC after
// construction; point it at one with SetLbc before asking.
class AbaqusLbc {
  public:
    AbaqusLbc();
    virtual ~AbaqusLbc();
    AbaqusLbc(const AbaqusLbc&) = delete;
    AbaqusLbc& operator=(const AbaqusLbc&) = delete;

    virtual bool IsEnforcedDisplacement() const = 0;

    void SetLbc(const AttAccessProxy<LbcManager>& handle) { lbc = handle; }
    const AttAccessProxy<LbcManager>& GetLbc() const { return lbc; }

  private:
    AttAccessProxy<LbcManager> lbc;
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
