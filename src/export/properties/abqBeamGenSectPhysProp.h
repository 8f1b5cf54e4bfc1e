#pragma once

#include <array>
#include <string>

#include "export/properties/abqElemPhysProp.h"
#include "export/properties/abqVector.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

class FeModel;
class SectionIterator;

// The section of a beam element set, from a host cross-section:
//
//   *BEAM SECTION, ELSET=<set>, MATERIAL=<material>, TEMPERATURE=GRADIENTS, SECTION=<name>
//   <data line of the shape>
//   <n1 x>,<n1 y>,<n1 z>
//
// for a shape with a standard Abaqus section while the model has materials, else
//
//   *BEAM GENERAL SECTION, ELSET=<set>, DENSITY=<density>[, ZERO=<zero>], SECTION=<name>
//   <data line of the shape, or the general line>
//   <n1 x>,<n1 y>,<n1 z>
//   and, for SECTION=GENERAL only: the material's elastic line (when the model has materials),
//   *CENTROID (the eccentricities, when either is non-zero) and *SECTION POINTS. The host
//   holds no shear center: none is written.
//
// Density and zero are the material's density at its reference temperature and that
// temperature; without materials 1.0 and 20.0. An absent reference temperature leaves ZERO= out.
//
// Shapes (host type name, compared whole): the Abaqus name and the data line, values by
// writeReal, separators as shown:
//   Box1               BOX        " " w ", " h ", " tr "," tb "," tl "," tt
//   Pipe               PIPE       " " ro ", " t
//   I                  I          " " od ", " h ", " wbf "," wtf ", " tbf ", " ttf ", " tw
//   T                  I          as I with wbf 0 (w the top flange), tbf 0 (tf the top one)
//   T2                 I          as I with wtf 0 (w the bottom flange), ttf 0 (tf the bottom one)
//   L                  L          " " lv ", " lh ", " th ", " tv
//   Rod                CIRC       " " r
//   Bar                RECT       " " w ", " h
//   Trapezoidal        TRAPEZOID  " " wb ", " h ", " wt ", " o
//   Hexagonal          HEX        " " ro ", " t
//   Key In, Chan, Hat, General Geometry, User Defined Solid    GENERAL, the general line:
//                      A,I11,I12,I22,J,,warping    ("Area", "Iyy", "Izy", "Izz",
//                      "Torsion Constant", the sixth field empty, "Warping Constant")
// Any other name writes the general keyword line with an empty SECTION=, the general line and
// the n1 line only. Shape dimensions are read with SectionIterator::GetDouble, so a section
// that lacks one throws; the section properties, eccentricities ("Eccentricity Y"/"Z") and the
// eight stress recovery points ("Stress Recovery Point Cy" ... "Fz") are read when present.
// The four section points are the recovery points C, D, E and F about the centroid, written in
// the section's axes (the centroid added).
//
// Counted as ("PPT", "BEAM").
class abqBeamGenSectPhysProp : public abqElemPhysProp {
  public:
    abqBeamGenSectPhysProp(int materialId, SectionIterator section, FeModel* model);
    abqBeamGenSectPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    // The Abaqus SECTION= name of a host shape name; false for a name outside the table.
    static bool abaqusSectionName(const std::string& shapeName, std::string& abaqusName);
    // *SECTION POINTS: the four recovery points about the centroid.
    void writeSectionPoints(wabDeck& deck, double centroidX, double centroidY) const;

    std::string shapeName;
    double width = kUnsetValue;
    double bottomWidth = kUnsetValue;
    double topWidth = kUnsetValue;
    double height = kUnsetValue;
    double thickness1 = kUnsetValue;
    double thickness2 = kUnsetValue;
    double thickness3 = kUnsetValue;
    double thickness4 = kUnsetValue;
    double radius = kUnsetValue;
    double shapeOffset = kUnsetValue;
    double area = kUnsetValue;
    double izz = kUnsetValue;
    double iyy = kUnsetValue;
    double izy = kUnsetValue;
    double torsionConstant = kUnsetValue;
    double warpingConstant = kUnsetValue;
    // "Eccentricity Y" and "Eccentricity Z", 0 when absent.
    std::array<double, 2> centroid = {0.0, 0.0};
    // Cy, Cz, Dy, Dz, Ey, Ez, Fy, Fz.
    std::array<double, 8> recoveryPoints = {};
    // The n1 direction; the writers set it.
    abqVector orientation;
    FeModel* model = nullptr;
    // The host material id.
    int materialId = 0;
};

}  // namespace PelmorOrvia
