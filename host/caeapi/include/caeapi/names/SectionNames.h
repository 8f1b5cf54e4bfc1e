#pragma once

// The names of the properties of the host's beam cross-section records, as the host spells them,
// and the type names of those records. The module reads and writes these names; the in-memory
// host's schema (host/memhost/schema) declares them. A name spelt differently on one side is a
// value lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Section {

inline constexpr const char* kArea = "Area";
inline constexpr const char* kEccentricityY = "Eccentricity Y";
inline constexpr const char* kEccentricityZ = "Eccentricity Z";
inline constexpr const char* kH = "h";
inline constexpr const char* kIyy = "Iyy";
inline constexpr const char* kIzy = "Izy";
inline constexpr const char* kIzz = "Izz";
inline constexpr const char* kLh = "lh";
inline constexpr const char* kLv = "lv";
inline constexpr const char* kO = "o";
// The offset of an I section (and of its T forms).
inline constexpr const char* kOd = "od";
inline constexpr const char* kOffsetOption = "offset option";
inline constexpr const char* kR = "r";
inline constexpr const char* kRo = "ro";
inline constexpr const char* kStressRecoveryPointCy = "Stress Recovery Point Cy";
inline constexpr const char* kStressRecoveryPointCz = "Stress Recovery Point Cz";
inline constexpr const char* kStressRecoveryPointDy = "Stress Recovery Point Dy";
inline constexpr const char* kStressRecoveryPointDz = "Stress Recovery Point Dz";
inline constexpr const char* kStressRecoveryPointEy = "Stress Recovery Point Ey";
inline constexpr const char* kStressRecoveryPointEz = "Stress Recovery Point Ez";
inline constexpr const char* kStressRecoveryPointFy = "Stress Recovery Point Fy";
inline constexpr const char* kStressRecoveryPointFz = "Stress Recovery Point Fz";
inline constexpr const char* kT = "t";
inline constexpr const char* kTb = "tb";
inline constexpr const char* kTbf = "tbf";
inline constexpr const char* kTf = "tf";
inline constexpr const char* kTh = "th";
inline constexpr const char* kTl = "tl";
inline constexpr const char* kTorsionConstant = "Torsion Constant";
inline constexpr const char* kTr = "tr";
inline constexpr const char* kTt = "tt";
inline constexpr const char* kTtf = "ttf";
inline constexpr const char* kTv = "tv";
inline constexpr const char* kTw = "tw";
inline constexpr const char* kW = "w";
inline constexpr const char* kWarpingConstant = "Warping Constant";
inline constexpr const char* kWb = "wb";
inline constexpr const char* kWbf = "wbf";
inline constexpr const char* kWt = "wt";
inline constexpr const char* kWtf = "wtf";

}  // namespace Section

namespace SectionTypes {

inline constexpr const char* kBar = "Bar";
inline constexpr const char* kBox1 = "Box1";
inline constexpr const char* kHexagonal = "Hexagonal";
inline constexpr const char* kI = "I";
inline constexpr const char* kKeyIn = "Key In";
inline constexpr const char* kL = "L";
inline constexpr const char* kPipe = "Pipe";
inline constexpr const char* kRod = "Rod";
inline constexpr const char* kT = "T";
inline constexpr const char* kT2 = "T2";
inline constexpr const char* kTrapezoidal = "Trapezoidal";

}  // namespace SectionTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
