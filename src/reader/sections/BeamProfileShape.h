#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// What the section pass derives from a beam section's values V[0], V[1], ...
struct BeamProfileGeometry {
    double dimensions[6] = {};
    double area = 0.0;
    double perimeter = 0.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
};

// The profile shapes, chosen by the beginning of the section's SECTION text, in this order:
//
//   SECTION begins with  name prefix  code  dimensions                      A, P, offsets
//   RECT                 RECT_        7     a=V0 b=V1                       ab, 2a+2b, a/2 b/2
//   BOX                  BOX_         1     a=V0 b=V1 c=(V3+V5)/2           ab-(b-2c)(a-2d),
//                                           d=(V2+V4)/2                     2a+2b, a/2 b/2
//   CIRC                 CIRC_        6     D=2V0                           pi D^2/4, pi D
//   PIPE, ELBOW          PIPE_        2     D=2V0 t=V1                      pi(D^2/4-(D/2-t)^2),
//                                                                           pi D
//   I                    I_           5     h=V1 b2=V3 t2=V5 t3=V6 b1=V2    t1 b1 + t2 b2 +
//                                           t1=V4                           (h-t2-t1) t3,
//                                                                           b1+b2+2h+(b2-t3)+
//                                                                           (b1-t3), b1/2 h/2
//                                                                           when b1, t1 > 0
//   HEX                  HEX_         10    6 r=V0 f=2r sin(pi/3) t=V1      (2 tan(pi/6)(f/2-t)
//                                                                           + r) 3t, 6r
//   L                    L_           9     a=V0 b=V1 t1=V2 t2=V3           (b-t1)t2 + t1 a,
//                                                                           2b+2a
//   TEE                  TEE_         8     nothing derived
//   TRAPEZOID            TRAPEZOID_   11    nothing derived
//   ARBITRARY            ABR_         8     nothing derived
//   anything else        GEN_         8     nothing derived (GENERAL, no SECTION, ...)
//
// Offsets not listed are 0. The first dimension of HEX is the constant 6; V0 of I is not used.
// A value the section does not hold counts as 0: nothing is read past its values.
//
// The values of the first data line a profile takes (lineValues): RECT 2, BOX 6, CIRC 1, PIPE 2,
// I 7, HEX 2, TEE 7, L 4, TRAPEZOID 4, any other 7. A field past them (a second radius of CIRC,
// which only an ellipse would need) is not read, and so is named at its line.
struct BeamProfileShape {
    const char* namePrefix;
    int shapeCode;
    BeamProfileGeometry (*derive)(const std::vector<double>& values);  // null: nothing derived
    int lineValues;
};

const BeamProfileShape& BeamProfileShapeOf(const std::string& section);
// The SECTION texts the table above names, in its order (the label sweeps read each in every
// case).
std::vector<std::string> BeamProfileSections();
BeamProfileGeometry DeriveBeamProfile(const BeamProfileShape& shape,
                                      const std::vector<double>& values);

}  // namespace PelmorOrvia
