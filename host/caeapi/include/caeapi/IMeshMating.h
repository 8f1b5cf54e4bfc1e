#pragma once

namespace Tarvik {
namespace Caeapi {

class IConstraintColl;

// A mesh mating condition and its constraint collection.
class IMeshMating {
  public:
    virtual ~IMeshMating() = default;

    virtual const char* GetName() const = 0;
    virtual IConstraintColl* GetConstraintColl() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
