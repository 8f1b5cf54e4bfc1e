#pragma once

// The section switches of a deck a benchmark writes to: all off (the writer under measure is
// called directly, no section of the driver runs).
inline constexpr char kNoSections[7] = {};
