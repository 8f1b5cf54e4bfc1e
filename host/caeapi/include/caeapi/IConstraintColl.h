#pragma once

namespace Tarvik {
namespace Caeapi {

class IConstraint;

// Constraint elements of a mesh mating or collector. Mating type 0 glued, 1 free; entity types
// 0-4.
class IConstraintColl {
  public:
    virtual ~IConstraintColl() = default;

    virtual int GetNumConstraints() const = 0;
    virtual IConstraint* GetConstraint(int index) const = 0;
    virtual int GetMatingType() const = 0;
    virtual bool IsCoincident() const = 0;
    virtual int GetSourceEntityType() const = 0;
    virtual int GetTargetEntityType() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
