#pragma once

namespace PelmorOrvia {

// A bolt clearance's thread: its major and mean diameters differ by the thread's depth, 0.649519
// times its pitch. The host holds one of the two ("DiameterOption", "DiameterValue"); the deck
// writer derives the other, and the deck reader checks a derived one against it.
constexpr double kBoltThreadDepthFactor = 0.649519;

inline double BoltMeanDiameter(double major, double pitch) {
    return major - kBoltThreadDepthFactor * pitch;
}

inline double BoltMajorDiameter(double mean, double pitch) {
    return mean + kBoltThreadDepthFactor * pitch;
}

}  // namespace PelmorOrvia
