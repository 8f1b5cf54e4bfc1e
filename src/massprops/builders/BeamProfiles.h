#pragma once

#include <functional>
#include <string>

namespace PelmorOrvia {

// What a beam's mass needs of its cross section: the area and the second moments about the
// section's centroid (only their sum, the polar moment, weighs in a beam's mass).
struct ProfileMeasure {
    double area = 0.0;
    // ∫y² dA and ∫z² dA about the centroid; y runs along the profile's first (width) dimension.
    double izz = 0.0;
    double iyy = 0.0;
};

// A dimension of the section by its host name: true with the value when the section holds it.
using ProfileDimension = std::function<bool(const char* name, double& value)>;

// The area and second moments of a host beam section of the given type from its dimensions, one
// row of formulas per profile the import makes (its names are the host's, the meaning the deck's
// profile dimensions, as the import reads them):
//
//   host type    deck profile   dimensions (deck order)              shape
//   Bar          RECT           w=a, h=b                             a x b rectangle
//   Rod          CIRC           r                                    disc of radius r
//   Pipe         PIPE           ro=r, t                              ring, outer radius r
//   Box1         BOX            w=a, h=b, tr=t1, tb=t2, tl=t3, tt=t4  a x b less the inside,
//                                                                    walls t1, t3 across a and
//                                                                    t2, t4 across b
//   I            I              od=l, h, wbf=b1, wtf=b2, tbf=t1,     flanges b1 x t1 (bottom) and
//                               ttf=t2, tw=t3                        b2 x t2 (top), web t3 high
//                                                                    h - t1 - t2
//   T            I (b1=t1=0)    h, w=b2, tf=t2, tw=t3                top flange and web
//   T2           I (b2=t2=0)    h, w=b1, tf=t1, tw=t3                bottom flange and web
//   L            L              lv=a, lh=b, th=t1, tv=t2             leg a x t1 and leg
//                                                                    t2 x (b - t1)
//   Hexagonal    HEX            ro=r, t                              regular hexagon of corner
//                                                                    radius r, walls t thick
//   Trapezoidal  TRAPEZOID      wb=a, h=b, wt=c, o=d                 bottom a, top c at height b,
//                                                                    the top's start shifted d
//                                                                    along the bottom
//
// The section's own "Area", "Izz" and "Iyy", where it holds them, are not read here: the caller
// prefers them. A type without a row, a dimension the section does not hold, or dimensions that
// make no section (negative, a wall thicker than its profile, an empty area) give false and the
// reason in why ("it holds no dimension tw", ...).
bool MeasureBeamProfile(const std::string& type, const ProfileDimension& dimension,
                        ProfileMeasure& measure, std::string& why);

}  // namespace PelmorOrvia
