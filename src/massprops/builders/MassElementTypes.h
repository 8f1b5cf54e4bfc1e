#pragma once

#include <string>

namespace Pelmor {
class ShapeFunctionSet;
}  // namespace Pelmor

namespace PelmorOrvia {

// Which builder makes the finite element of an element type.
enum class MassPropKind {
    kShell,
    kSolid,
    kGasket,
    kContinuumShell,
    kAxiSolid,
    kBeam,
    kConcentrated,
};

// What the mass properties know of one solver element type: the builder, the element's full node
// count (corners and mid-side slots, in the host's node order) and, for the kinds whose shape
// comes from the type, the shape functions of that shape (null for continuum shells, beams and
// concentrated masses, whose builders take the nodes as they come). The element catalogue gives
// the type names, node counts and shapes; the builder of each kind of family is chosen here.
struct MassElementType {
    MassPropKind kind;
    int slots;
    const Pelmor::ShapeFunctionSet* shape;
};

// The element type of a solver element type name (compared whole and case-sensitively); null
// for a type without mass properties (B32, S9R5, CPS4, SPRING1 ...).
const MassElementType* FindMassElementType(const std::string& name);

}  // namespace PelmorOrvia
