#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "reader/records/abrParameterList.h"
#include "reader/sections/abrBeamProfile.h"
#include "reader/sections/abrSectionLayer.h"
#include "reader/sections/abrSectionSegment.h"

namespace PelmorOrvia {

// The kind of a section record, by the keyword that made it.
enum abrSectionKind : int {
    SECTION_NONE = 1000,  // a fresh or reset record
    SECTION_BEAM_GENERAL = 1001,
    SECTION_BEAM = 1002,
    SECTION_DASHPOT = 1003,  // named in messages only
    SECTION_GAP = 1004,      // named in messages only
    SECTION_MASS = 1005,
    SECTION_MEMBRANE = 1006,
    SECTION_ROTARY_INERTIA = 1007,
    SECTION_SHELL_GENERAL = 1008,  // named in messages and tested by the queries only
    SECTION_SHELL = 1009,          // *SHELL SECTION without COMPOSITE
    SECTION_SOLID = 1010,
    SECTION_SPRING = 1011,
    SECTION_ORIENTATION = 1012,
    SECTION_GASKET = 1015,
    SECTION_SHELL_COMPOSITE = 1016,
};

// One section keyword (*BEAM GENERAL SECTION, *BEAM SECTION, *MASS, *MEMBRANE SECTION,
// *ROTARY INERTIA, *SHELL SECTION, *SOLID SECTION, *SPRING, *GASKET SECTION) or *ORIENTATION of
// the parsed deck. A plain value type: copies are deep.
//
// What it holds: the keyword line's parameters (no repeats; ELSET, MATERIAL, BEHAVIOR,
// ORIENTATION, SECTION, COMPOSITE, NODALTHICKNESS, NAME, DEFINITION, and what the section pass
// adds: material number 150, property number 157, element class 158, element class code 159,
// orientation number 160, spring node count 110), the beam profile of the section pass, the
// kind, the data lines' values, the beam direction, three integers (shell integration points,
// the two degrees of freedom of a *SPRING, the ELBOW presets), the *ORIENTATION points a and b,
// nodes, local axis and angle, *SECTION POINTS values, the segments of an ARBITRARY beam
// section with the count its first line announces, composite layers, the general material
// lines of a *BEAM GENERAL SECTION (four numbers each), its *CENTROID and *SHEAR CENTER, the
// element type names it serves (up to kMaxElementTypes fields of kElementTypeWidth characters,
// blank-padded, back to back) and the found flag (1, 0 only on the record a failed
// abrSectionList::SectionByPropertyNumber hands out).
//
// Reset empties parameters, values, segments, layers, general material lines, orientation nodes
// and section points, sets kind 1000 and zeroes the segment count, points, local axis, angle,
// direction (not given) and integers, and forgets centroid and shear center. The beam profile, the
// element type names and the found flag stay.
class abrSection {
  public:
    static constexpr int kMaxElementTypes = 12;
    static constexpr std::size_t kElementTypeWidth = 8;

    abrParameterList& Parameters() { return parameters_; }
    const abrParameterList& Parameters() const { return parameters_; }
    abrBeamProfile& BeamProfile() { return profile_; }
    const abrBeamProfile& BeamProfile() const { return profile_; }

    int Kind() const { return kind_; }
    void SetKind(int kind) { kind_ = kind; }
    // The deck line of the section's keyword (of the expanded deck; 0 when not known).
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    // ELSET, or an empty text.
    std::string GetElset() const;

    const std::vector<double>& Values() const { return values_; }
    // Appends count values; nothing for a count of 0 or less.
    void AddValues(const double values[], int count);

    void GetDirection(double out[3]) const;
    // A direction its data line gives.
    void SetDirection(double x, double y, double z);
    // The direction of a beam section without its direction line: (0, 0, -1).
    void SetDefaultDirection();
    // Whether a data line gave the direction (SetDirection), not the default.
    bool DirectionGiven() const { return directionGiven_; }
    void GetIntegerData(int out[3]) const;
    void SetIntegerData(int i1, int i2, int i3);

    void GetOrientationPoints(double a[3], double b[3]) const;
    void SetOrientationPoints(const double a[3], const double b[3]);
    const std::vector<std::int32_t>& OrientationNodes() const { return orientationNodes_; }
    void AddOrientationNodes(const int ids[], int count);
    void GetLocalAxisRotation(int& axis, double& angle) const;
    void SetLocalAxisRotation(int axis, double angle);

    const std::vector<double>& SectionPoints() const { return sectionPoints_; }
    void AddSectionPoints(const double values[], int count);

    int SegmentCount() const { return segmentCount_; }
    void SetSegmentCount(int count) { segmentCount_ = count; }
    const std::vector<abrSectionSegment>& Segments() const { return segments_; }
    void AddSegment(const abrSectionSegment& segment) { segments_.push_back(segment); }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // The layer at a 0-based position; an empty layer out of range.
    const abrSectionLayer& LayerAt(int i) const;
    void AddLayer(const abrSectionLayer& layer) { layers_.push_back(layer); }

    // A data line after a general section's direction line: the section's own material constants
    // (E, G, the expansion, a temperature), its first four fields as given (a blank one 0), and
    // the deck line.
    struct MaterialLine {
        int line = 0;
        std::vector<double> values;
    };
    const std::vector<MaterialLine>& MaterialLines() const { return materialLines_; }
    void AddMaterialLine(MaterialLine line) { materialLines_.push_back(std::move(line)); }

    bool HasCentroid() const { return centroid_.given != 0; }
    // Writes x and y only when the centroid was given.
    void GetCentroid(double& x, double& y) const;
    void SetCentroid(double x, double y);
    bool HasShearCenter() const { return shearCenter_.given != 0; }
    void GetShearCenter(double& x, double& y) const;
    void SetShearCenter(double x, double y);
    // The deck line of the *SHEAR CENTER data line (0 when not known).
    int ShearCenterLine() const { return shearCenterLine_; }
    void SetShearCenterLine(int line) { shearCenterLine_ = line; }

    // The first eight characters of type, blank-padded; nothing for an empty name, a name
    // present already or when all twelve fields are taken.
    void AddElementType(const std::string& type);
    // The type fields as one text.
    const std::string& ElementTypes() const { return elementTypes_; }
    int ElementTypeCount() const;

    int FoundFlag() const { return found_; }
    void SetFoundFlag(int flag) { found_ = static_cast<std::uint8_t>(flag); }

    // Parameter 150 and 157, -1 when absent.
    int MaterialNumber() const;
    int PropertyNumber() const;
    // The first value of a *MASS record; 0.0 for other kinds or without values.
    double MassValue() const;
    // The first value of a kind 1008 or 1009 record; 0.0 otherwise or without values.
    double ShellThickness() const;
    // Kind 1008 or 1009 with NODALTHICKNESS 1.
    bool UsesNodalThickness() const;

    // SECTION equal to ARBITRARY, ELBOW, GENERAL or NONLINEAR GENERAL; COMPOSITE equal to 1;
    // DEFINITION equal to COORDINATES.
    bool IsArbitrary() const;
    bool IsElbow() const;
    bool IsGeneralSection() const;
    bool IsNonlinearGeneralSection() const;
    bool IsComposite() const;
    bool IsCoordinatesDefinition() const;

    void Reset();

  private:
    // A centroid or shear center: the values, and whether they were given.
    struct Point2 {
        // Writes the values only when they were given.
        void Read(double& outX, double& outY) const;

        int given = 0;
        double x = 0.0;
        double y = 0.0;
    };

    bool TextIs(int id, const char* text) const;
    int IntOr(int id, int absent) const;

    abrParameterList parameters_{false};
    abrBeamProfile profile_;
    int kind_ = SECTION_NONE;
    int line_ = 0;
    std::vector<double> values_;
    double direction_[3] = {};
    bool directionGiven_ = false;
    int integers_[3] = {};
    double pointA_[3] = {};
    double pointB_[3] = {};
    std::vector<std::int32_t> orientationNodes_;
    int localAxis_ = 0;
    double angle_ = 0.0;
    std::vector<double> sectionPoints_;
    int segmentCount_ = 0;
    std::vector<abrSectionSegment> segments_;
    std::vector<abrSectionLayer> layers_;
    std::vector<MaterialLine> materialLines_;
    Point2 centroid_;
    Point2 shearCenter_;
    int shearCenterLine_ = 0;
    std::string elementTypes_;
    std::uint8_t found_ = 1;
};

}  // namespace PelmorOrvia
