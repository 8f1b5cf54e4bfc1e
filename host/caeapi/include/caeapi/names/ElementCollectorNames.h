#pragma once

// The names of the properties of the host's element collector tables (per element type), as the
// host spells them, and the type names of those records. The module reads and writes these names;
// the in-memory host's schema (host/memhost/schema) declares them. A name spelt differently on one
// side is a value lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace ElementCollector {

inline constexpr const char* kRigidXRotation = "rigid x rotation";
inline constexpr const char* kRigidXTranslation = "rigid x translation";
inline constexpr const char* kRigidYRotation = "rigid y rotation";
inline constexpr const char* kRigidYTranslation = "rigid y translation";
inline constexpr const char* kRigidZRotation = "rigid z rotation";
inline constexpr const char* kRigidZTranslation = "rigid z translation";

}  // namespace ElementCollector

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
