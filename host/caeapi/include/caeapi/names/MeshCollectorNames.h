#pragma once

// The names of the properties of the host's mesh collector records (the tables of the meshes an
// element collector holds), as the host spells them, and the type names of those records. The
// module reads and writes these names; the in-memory host's schema (host/memhost/schema) declares
// them. A name spelt differently on one side is a value lost without a word, so both sides take it
// from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace MeshCollector {

inline constexpr const char* kBeamProperty = "Beam Property";
inline constexpr const char* kElementIsHorizontalEad = "element is horizontal EAD";
inline constexpr const char* kGasketSection = "GasketSection";
inline constexpr const char* kIgnoreMidsurfaceThickness = "ignore midsurface thickness";
inline constexpr const char* kInertiaProperty = "Inertia Property";
inline constexpr const char* kLaminateProperty = "Laminate Property";
inline constexpr const char* kMassProperty = "Mass Property";
inline constexpr const char* kRigidLinkProperty = "Rigid Link Property";
inline constexpr const char* kSectionDirectionEad = "section direction EAD";
inline constexpr const char* kShellProperty = "Shell Property";
inline constexpr const char* kSolidMovField = "Solid Mov Field";
inline constexpr const char* kSolidMovMethodMenu = "solid mov method menu";
inline constexpr const char* kSolidProperty = "Solid Property";
inline constexpr const char* kSpring1Property = "Spring1 Property";
inline constexpr const char* kSpring2Property = "Spring2 Property";

}  // namespace MeshCollector

namespace MeshCollectorTypes {

inline constexpr const char* kBeamCollector = "Beam Collector";
inline constexpr const char* kSolid = "Solid";
inline constexpr const char* kThinShell = "ThinShell";

}  // namespace MeshCollectorTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
