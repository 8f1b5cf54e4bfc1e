#pragma once

#include <memory>
#include <utility>

#include "pelmor_api/attributes/AttAccessOrvia.h"

namespace PelmorOrvia {

// The typed getters of an owner that reads its own attribute caches (PhysProp, Region, a
// Solution): an AttAccessOrvia whose owner is always the object it is part of. Constructing and
// copying point it at that object, so the owner's copy operations are defaulted:
//
//     class Solution : private OwnAttAccess<Solution> {
//       public:
//         explicit Solution(std::shared_ptr<AttOrviaAgent> agent)
//             : OwnAttAccess<Solution>(std::move(agent)) {}
//         Solution(const Solution&) = default;
//         Solution& operator=(const Solution&) = default;
//         using OwnAttAccess<Solution>::GetInteger;   // the getters it shows
//
//         // The owner side the getters read (see AttAccessOrvia).
//         int NumCaches() const;
//         Attributes& cache(int cacheNum);
//         std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name);
//     };
//
// A copy shares the agent and holds no host value; an assignment takes the agent and drops the
// held value. Owner derives from OwnAttAccess<Owner>, privately or publicly.
template <class Owner>
class OwnAttAccess : public AttAccessOrvia<Owner> {
  protected:
    OwnAttAccess() { PointAtOwner(); }
    explicit OwnAttAccess(std::shared_ptr<AttOrviaAgent> agent)
        : AttAccessOrvia<Owner>(std::move(agent)) {
        PointAtOwner();
    }
    OwnAttAccess(const OwnAttAccess& other) : AttAccessOrvia<Owner>(other) { PointAtOwner(); }
    OwnAttAccess& operator=(const OwnAttAccess& other) = default;
    ~OwnAttAccess() = default;

  private:
    // The cast names the owner this object is part of. It is the C form because an owner that
    // derives privately hides this base from a static_cast here; the C form converts to the
    // derived class regardless of access, exactly as static_cast would.
    void PointAtOwner() { this->SetOwner((Owner*)this, false); }
};

}  // namespace PelmorOrvia
