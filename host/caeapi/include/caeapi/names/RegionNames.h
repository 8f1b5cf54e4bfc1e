#pragma once

// The names of the properties of the host's region records, as the host spells them, and the
// type names of those records. The module reads and writes these names; the in-memory host's
// schema (host/memhost/schema) declares them. A name spelt differently on one side is a value
// lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Region {

inline constexpr const char* kElemFreeFace = "ElemFreeFace";
inline constexpr const char* kSurfaceDefType = "SurfaceDefType";
inline constexpr const char* kTrim = "Trim";
inline constexpr const char* kType = "Type";

}  // namespace Region

namespace RegionTypes {

inline constexpr const char* kRegion = "Region";

}  // namespace RegionTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
