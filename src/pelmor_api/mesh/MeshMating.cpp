/*
 * Answers questions about one host constraint collection, which it shares and never changes. Each
 * query first checks for a collection and falls back to a fixed answer without one; otherwise it
 * asks the host and narrows type codes to the known range through the helpers below. Constraints
 * are copied out one at a time as MatingConstraint values.
 */
#include "pelmor_api/mesh/MeshMating.h"

#include <memory>
#include <utility>

#include "caeapi/IConstraint.h"
#include "caeapi/IConstraintColl.h"
#include "pelmor_api/base/HostAnswer.h"

namespace PelmorOrvia {

namespace {

constexpr int kGlued = 0;
constexpr int kLastMatingType = 1;
constexpr int kLastEntityType = 4;
constexpr int kTranslationalDofs = 3;
constexpr int kAllDofs = 6;

int MatingTypeOf(int host) {
    // Codes 0 and 1 pass through, while -1 or 7 both become 2.
    return host >= kGlued && host <= kLastMatingType ? host : MeshMating::kOtherMatingType;
}

int EntityTypeOf(int host) {
    return host >= 0 && host <= kLastEntityType ? host : MeshMating::kUnknownEntityType;
}

// Entity types 2 (the edge of a 3-D element) and 4 tie translations only.
int DofCountOf(int hostEntityType) {
    // Takes the host's raw code, not the result of EntityTypeOf. A code of 9 therefore reads as
    // entity type 5 and still gives 6 DOFs.
    return hostEntityType == 2 || hostEntityType == 4 ? kTranslationalDofs : kAllDofs;
}

}  // namespace

MeshMating::MeshMating(std::shared_ptr<const Tarvik::Caeapi::IConstraintColl> hostCollection)
    : collection(std::move(hostCollection)) {}

int MeshMating::NumConstraintElements() const {
    return collection ? HostCount::Read(collection->GetNumConstraints(),
                                        "the constraints of a mesh mating", kMostHostItems)
                            .Value()
                      : 0;
}

MatingConstraint MeshMating::GetConstraint(int index) const {
    if (!collection) {
        return MatingConstraint();
    }
    // The host object lives only until this function returns, which is enough because
    // MatingConstraint copies its numbers. When no object comes back, the caller gets an invalid
    // constraint and has to test IsValid.
    const std::unique_ptr<Tarvik::Caeapi::IConstraint> host =
        ReadHostObject(collection->GetConstraint(index), [index] {
            return HostItemName("the constraints of a mesh mating", index);
        }).Take();
    return host ? MatingConstraint(*host) : MatingConstraint();
}

int MeshMating::GetMatingType() const {
    return collection ? MatingTypeOf(collection->GetMatingType()) : kOtherMatingType;
}

bool MeshMating::IsCoincident() const {
    return collection ? collection->IsCoincident() : false;
}

int MeshMating::GetSourceEntityType() const {
    return collection ? EntityTypeOf(collection->GetSourceEntityType()) : kUnknownEntityType;
}

int MeshMating::GetTargetEntityType() const {
    return collection ? EntityTypeOf(collection->GetTargetEntityType()) : kUnknownEntityType;
}

int MeshMating::GetSourceDofCount() const {
    return collection ? DofCountOf(collection->GetSourceEntityType()) : kAllDofs;
}

int MeshMating::GetTargetDofCount() const {
    return collection ? DofCountOf(collection->GetTargetEntityType()) : kAllDofs;
}

}  // namespace PelmorOrvia
