#include "reader/sections/BeamProfileShape.h"

#include <algorithm>
#include <cmath>

#include "reader/base/DeckText.h"

namespace PelmorOrvia {
namespace {

constexpr double kPi = 3.141592653589793;

// V[i], 0 past the values.
double V(const std::vector<double>& values, std::size_t i) {
    return i < values.size() ? values[i] : 0.0;
}

BeamProfileGeometry Rectangle(const std::vector<double>& values) {
    const double a = V(values, 0);
    const double b = V(values, 1);
    BeamProfileGeometry g;
    g.dimensions[0] = a;
    g.dimensions[1] = b;
    g.area = a * b;
    g.perimeter = 2 * a + 2 * b;
    g.offsetX = a / 2;
    g.offsetY = b / 2;
    return g;
}

BeamProfileGeometry Box(const std::vector<double>& values) {
    const double a = V(values, 0);
    const double b = V(values, 1);
    const double c = (V(values, 3) + V(values, 5)) / 2;
    const double d = (V(values, 2) + V(values, 4)) / 2;
    BeamProfileGeometry g;
    g.dimensions[0] = a;
    g.dimensions[1] = b;
    g.dimensions[2] = c;
    g.dimensions[3] = d;
    g.area = a * b - (b - 2 * c) * (a - 2 * d);
    g.perimeter = 2 * a + 2 * b;
    g.offsetX = a / 2;
    g.offsetY = b / 2;
    return g;
}

BeamProfileGeometry Circle(const std::vector<double>& values) {
    const double diameter = 2 * V(values, 0);
    BeamProfileGeometry g;
    g.dimensions[0] = diameter;
    g.area = kPi * diameter * diameter / 4;
    g.perimeter = kPi * diameter;
    return g;
}

BeamProfileGeometry Pipe(const std::vector<double>& values) {
    const double diameter = 2 * V(values, 0);
    const double t = V(values, 1);
    BeamProfileGeometry g;
    g.dimensions[0] = diameter;
    g.dimensions[1] = t;
    const double inner = diameter / 2 - t;
    g.area = kPi * (diameter * diameter / 4 - inner * inner);
    g.perimeter = kPi * diameter;
    return g;
}

BeamProfileGeometry IBeam(const std::vector<double>& values) {
    const double h = V(values, 1);
    const double b1 = V(values, 2);
    const double b2 = V(values, 3);
    const double t1 = V(values, 4);
    const double t2 = V(values, 5);
    const double t3 = V(values, 6);
    BeamProfileGeometry g;
    const double dimensions[6] = {h, b2, t2, t3, b1, t1};
    std::copy(dimensions, dimensions + 6, g.dimensions);
    g.area = t1 * b1 + t2 * b2 + (h - t2 - t1) * t3;
    g.perimeter = b1 + b2 + 2 * h + (b2 - t3) + (b1 - t3);
    if (b1 > 0 && t1 > 0) {
        g.offsetX = b1 / 2;
        g.offsetY = h / 2;
    }
    return g;
}

BeamProfileGeometry Hexagon(const std::vector<double>& values) {
    const double r = V(values, 0);
    const double f = 2 * r * std::sin(kPi / 3);
    const double t = V(values, 1);
    BeamProfileGeometry g;
    g.dimensions[0] = 6;
    g.dimensions[1] = r;
    g.dimensions[2] = f;
    g.dimensions[3] = t;
    g.area = (2 * std::tan(kPi / 6) * (f / 2 - t) + r) * 3 * t;
    g.perimeter = 6 * r;
    return g;
}

BeamProfileGeometry Angle(const std::vector<double>& values) {
    const double a = V(values, 0);
    const double b = V(values, 1);
    const double t1 = V(values, 2);
    const double t2 = V(values, 3);
    BeamProfileGeometry g;
    g.dimensions[0] = a;
    g.dimensions[1] = b;
    g.dimensions[2] = t1;
    g.dimensions[3] = t2;
    g.area = (b - t1) * t2 + t1 * a;
    g.perimeter = 2 * b + 2 * a;
    return g;
}

struct ShapeRow {
    const char* prefixes[2];
    BeamProfileShape shape;
};

// Tested in this order; the first row whose prefix begins SECTION wins.
const ShapeRow kShapes[] = {
    {{"RECT"}, {"RECT_", 7, Rectangle, 2}},
    {{"BOX"}, {"BOX_", 1, Box, 6}},
    {{"CIRC"}, {"CIRC_", 6, Circle, 1}},
    {{"PIPE", "ELBOW"}, {"PIPE_", 2, Pipe, 2}},
    {{"I"}, {"I_", 5, IBeam, 7}},
    {{"HEX"}, {"HEX_", 10, Hexagon, 2}},
    {{"TEE"}, {"TEE_", 8, nullptr, 7}},
    {{"L"}, {"L_", 9, Angle, 4}},
    {{"TRAPEZOID"}, {"TRAPEZOID_", 11, nullptr, 4}},
    {{"ARBITRARY"}, {"ABR_", 8, nullptr, 7}},
};

const BeamProfileShape kGeneral{"GEN_", 8, nullptr, 7};

}  // namespace

std::vector<std::string> BeamProfileSections() {
    std::vector<std::string> sections;
    for (const ShapeRow& row : kShapes) {
        for (const char* prefix : row.prefixes) {
            if (prefix != nullptr) {
                sections.emplace_back(prefix);
            }
        }
    }
    return sections;
}

const BeamProfileShape& BeamProfileShapeOf(const std::string& section) {
    for (const ShapeRow& row : kShapes) {
        for (const char* prefix : row.prefixes) {
            if (prefix != nullptr && BeginsWith(section, prefix)) {
                return row.shape;
            }
        }
    }
    return kGeneral;
}

BeamProfileGeometry DeriveBeamProfile(const BeamProfileShape& shape,
                                      const std::vector<double>& values) {
    return shape.derive != nullptr ? shape.derive(values) : BeamProfileGeometry();
}

}  // namespace PelmorOrvia
