#pragma once

#include <memory>

#include "pelmor_api/mesh/MatingConstraint.h"

namespace Tarvik {
namespace Caeapi {
class IConstraintColl;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// A handle to the constraint collection of one host mesh mating (or of one element collector):
// the constraint elements and what the host says of the mating. Every query answers without a
// collection too (an empty MeshMating, not valid):
//
//   query                     with a collection                            without
//   NumConstraintElements     the host's count                             0
//   GetConstraint (index)     the constraint read; empty when none there   empty
//   GetMatingType             0 (glued) and 1 as given, 2 for any other    2
//   IsCoincident              the host's answer                            false
//   GetSource/TargetEntityType  0 to 4 as given, 5 for any other           5
//   GetSource/TargetDofCount  3 for entity type 2 or 4, else 6             6
//
// Entity type 2 is the edge of a 3-D element, whose rotational DOFs cannot be connected. Each
// query asks the host again. Copies share the collection.
class MeshMating {
  public:
    static constexpr int kOtherMatingType = 2;
    static constexpr int kUnknownEntityType = 5;

    MeshMating() = default;
    explicit MeshMating(std::shared_ptr<const Tarvik::Caeapi::IConstraintColl> collection);

    bool IsValid() const { return collection != nullptr; }
    int NumConstraintElements() const;
    MatingConstraint GetConstraint(int index) const;
    int GetMatingType() const;
    bool IsCoincident() const;
    int GetSourceEntityType() const;
    int GetTargetEntityType() const;
    int GetSourceDofCount() const;
    int GetTargetDofCount() const;

  private:
    std::shared_ptr<const Tarvik::Caeapi::IConstraintColl> collection;
};

}  // namespace PelmorOrvia
