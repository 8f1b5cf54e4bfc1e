#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/WriterSets.h"
#include "export/deck/DeckLog.h"
#include "export/deck/DeckNumbers.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/nodes/SystemAndTransform.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "query/GlobalPosition.h"
#include "reader/geometry/abr3DVector.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrNodePart.h"
#include "reader/model/abrSystem.h"

namespace PelmorOrvia {

namespace {

// A data line of reals: one blank, then the values separated by ", ".
void writeRealLine(wabDeck& deck, const std::vector<double>& values) {
    deck.writeText(" ");
    for (std::size_t i = 0; i < values.size(); ++i) {
        deck.writeReal(values[i]).writeText(i + 1 < values.size() ? ", " : "\n");
    }
}

std::vector<double> sum(const std::vector<double>& a, const std::vector<double>& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

std::vector<double> join(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The "SYSTEM=" parameter of a block by coordinate-system type.
const char* systemParameter(int type) {
    static const char* const kParameters[] = {"", ", SYSTEM=C", ", SYSTEM=S"};
    return type >= 0 && type <= 2 ? kParameters[type] : "";
}

// The vector scaled so that its largest component is 1 in size (none for a zero vector, or one
// that is no finite vector): its direction, however small or large the host gave it.
bool directionOf(const std::vector<double>& v, std::vector<double>& unit) {
    const double largest = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
    if (!(largest > 0.0) || !std::isfinite(largest)) {
        return false;
    }
    unit = {v[0] / largest, v[1] / largest, v[2] / largest};
    return true;
}

// Whether the system's axes give the solvers a frame: the X and Y axes of a rectangular one each
// a direction and not parallel, the Z axis of a cylindrical or spherical one a direction (else
// its two points would be one point). A host system without them would be written as zeros,
// which the solvers cannot turn into directions.
bool hasFrame(const Csys& csys, bool axisOnly) {
    std::vector<double> x;
    std::vector<double> y;
    if (axisOnly) {
        return directionOf(csys.GetAbsoluteZAxis(), x);
    }
    if (!directionOf(csys.GetAbsoluteXAxis(), x) || !directionOf(csys.GetAbsoluteYAxis(), y)) {
        return false;
    }
    const double across[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2],
                              x[0] * y[1] - x[1] * y[0]};
    constexpr double kParallel = 1e-12;
    return std::fabs(across[0]) > kParallel || std::fabs(across[1]) > kParallel ||
           std::fabs(across[2]) > kParallel;
}

using Axis = std::array<double, 3>;

// The vector divided by its length (a zero vector as it is).
Axis unitOf(const Axis& v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return length == 0.0 ? v : Axis{v[0] / length, v[1] / length, v[2] / length};
}

// The point o + z as the deck writes it and a reader reads it back.
Axis pointAsRead(const wabDeck& deck, const Axis& o, const Axis& z) {
    return {deck.realAsRead(o[0] + z[0]), deck.realAsRead(o[1] + z[1]),
            deck.realAsRead(o[2] + z[2])};
}

// The point a + Z of a cylindrical or spherical *TRANSFORM whose points are a and b, as the next
// export writes it: the import's frame of a and b (abrNodePart::AxialFrame), whose x and y axes
// the host holds as unit axes, its Z axis their unit cross product.
Axis axisPointAgain(const wabDeck& deck, const Axis& a, const Axis& b) {
    const abr3DMatrix frame =
        abrNodePart::AxialFrame(abr3DVector(a[0], a[1], a[2]), abr3DVector(b[0], b[1], b[2]));
    const Axis x = unitOf({frame.At(0, 0), frame.At(0, 1), frame.At(0, 2)});
    const Axis y = unitOf({frame.At(1, 0), frame.At(1, 1), frame.At(1, 2)});
    const Axis z =
        unitOf({x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]});
    return pointAsRead(deck, a, z);
}

// The second point of a cylindrical or spherical *TRANSFORM about the origin o with the axis z,
// such that the import and the host turn the record back into an axis the export writes as the
// same point, byte for byte: the unit axis loses and gains ulps on its way through the import's
// frame and the host's cross product, so the point o + z is taken of what comes back of it, and
// so on until a point comes again; the least of the points of the cycle it comes into (the cycle
// of a point written so is the same cycle, whose least point is itself).
Axis axisPointTheImportKeeps(const wabDeck& deck, const std::vector<double>& origin,
                             const std::vector<double>& axis) {
    const Axis o = {deck.realAsRead(origin[0]), deck.realAsRead(origin[1]),
                    deck.realAsRead(origin[2])};
    Axis point = pointAsRead(deck, {origin[0], origin[1], origin[2]}, {axis[0], axis[1], axis[2]});
    std::vector<Axis> points;
    // A few turns find the cycle; a point that finds none within them is written as it came.
    constexpr int kTurns = 64;
    for (int turn = 0; turn < kTurns; ++turn) {
        const auto again = std::find(points.begin(), points.end(), point);
        if (again != points.end()) {
            return *std::min_element(again, points.end());
        }
        points.push_back(point);
        point = axisPointAgain(deck, o, point);
    }
    return points.front();
}

// The coordinates of a node block written under a *SYSTEM, such that the import places the node
// where the host holds it and the export writes the same line again, byte for byte. The import
// reads a line as the block's SYSTEM gives it (cylindrical (r, theta, z); spherical (r, theta,
// phi): theta about the local z axis from the local x axis, phi up from the local x-y plane,
// both in degrees) and places it in the frame of the *SYSTEM points as the deck gives them;
// the writer takes the node's global place from the host and turns it back through that frame
// itself, so the deck holds what the import reads whatever form the host answers local
// coordinates in. The turn back loses and gains ulps, so the first of its shorter forms and
// itself that the import places on the host's point exactly is written (a deck's 30. comes back
// as 30.); else the same for the point where the import places the turn back (or its 15
// digits): the node moves by a rounding at most, once; else the writer takes what the import
// makes of its coordinates, turns that back, and so on until coordinates come again, and writes the
// least of that cycle (the cycle of what the import makes of it is the same cycle), or what would
// be written for the import's point of that least when the import places it there exactly. Only
// nodes of a local system take this path; those in the global system are written as the host gives
// them.
class LocalPlacement {
  public:
    using Point = std::array<double, 3>;

    LocalPlacement(const wabDeck& deck, const Csys& csys) : deck(deck), type(csys.GetType()) {
        const std::vector<double> o = csys.GetAbsoluteOrigin();
        const std::vector<double> x = csys.GetAbsoluteXAxis();
        const std::vector<double> y = csys.GetAbsoluteYAxis();
        // The points as writeSystemAndTransform writes them and the import reads them.
        const double a[3] = {deck.realAsRead(o[0]), deck.realAsRead(o[1]), deck.realAsRead(o[2])};
        const double b[3] = {deck.realAsRead(o[0] + x[0]), deck.realAsRead(o[1] + x[1]),
                             deck.realAsRead(o[2] + x[2])};
        const double c[3] = {deck.realAsRead(o[0] + y[0]), deck.realAsRead(o[1] + y[1]),
                             deck.realAsRead(o[2] + y[2])};
        system.AddPoint(a);
        system.AddPoint(b);
        system.AddPoint(c);
        ImportListing silent;
        system.Check(silent);
    }

    // The coordinates to write for a node whose global place is g.
    Point written(const Point& g) const {
        if (!std::isfinite(g[0]) || !std::isfinite(g[1]) || !std::isfinite(g[2])) {
            return g;  // left out and named by the line's writer
        }
        if (const std::optional<Point> kept = keptBy(g)) {
            return *kept;
        }
        // Else coordinates within a rounding of g's whose own place keeps them.
        const Point turned = asRead(local(g));
        for (const Point& near : {shorter(turned, 15), turned}) {
            if (const std::optional<Point> kept = keptBy(global(near))) {
                return *kept;
            }
        }
        std::vector<Point> seen;
        Point point = turned;
        // A few turns find the cycle; coordinates that find none within them are written as the
        // first turn gives them.
        constexpr int kTurns = 64;
        for (int turn = 0; turn < kTurns; ++turn) {
            const auto again = std::find_if(seen.begin(), seen.end(), [&](const Point& p) {
                return std::memcmp(p.data(), point.data(), sizeof(Point)) == 0;
            });
            if (again != seen.end()) {
                const Point least = *std::min_element(again, seen.end(), before);
                return keptBy(global(least)).value_or(least);
            }
            seen.push_back(point);
            point = asRead(local(global(point)));
        }
        return seen.front();
    }

  private:
    // A total order of coordinates: by value, -0 before 0.
    static bool before(const Point& a, const Point& b) {
        for (int i = 0; i < 3; ++i) {
            if (a[i] != b[i]) {
                return a[i] < b[i];
            }
            if (std::signbit(a[i]) != std::signbit(b[i])) {
                return std::signbit(a[i]);
            }
        }
        return false;
    }

    Point asRead(const Point& p) const {
        return {deck.realAsRead(p[0]), deck.realAsRead(p[1]), deck.realAsRead(p[2])};
    }

    // The global place the import gives the coordinates (the node readers' conversion, then
    // the system's origin plus the coordinates times its rotation).
    Point global(const Point& p) const {
        Point q = p;
        if (type == 1) {
            abrCylindricalToRectangular(q.data());
        } else if (type == 2) {
            abrSphericalToRectangular(q.data());
        }
        Point placed{};
        system.ToGlobal(q.data(), placed.data());
        return placed;
    }

    // The coordinates of the global point g in the block's system.
    Point local(const Point& g) const {
        const abr3DMatrix& axes = system.Rotation();
        const abr3DVector& o = system.Origin();
        const double d[3] = {g[0] - o.At(0), g[1] - o.At(1), g[2] - o.At(2)};
        Point xyz{};
        for (int i = 0; i < 3; ++i) {
            xyz[i] = d[0] * axes.At(i, 0) + d[1] * axes.At(i, 1) + d[2] * axes.At(i, 2);
        }
        if (type == 1) {
            const abr3DVector c = abr3DVector::ToCylindrical(abr3DVector(xyz[0], xyz[1], xyz[2]));
            return {c.At(0), c.At(1), c.At(2)};
        }
        if (type == 2) {
            const double across = std::hypot(xyz[0], xyz[1]);
            return {std::hypot(across, xyz[2]), abrRadiansToDegrees(std::atan2(xyz[1], xyz[0])),
                    abrRadiansToDegrees(std::atan2(xyz[2], across))};
        }
        return xyz;
    }

    // A number rounded to the significant digits given (as it stands where that cannot be
    // scaled).
    static double rounded(double v, int digits) {
        if (v == 0.0 || !std::isfinite(v)) {
            return v;
        }
        const double scale =
            std::pow(10.0, digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
        const double result = std::nearbyint(v * scale) / scale;
        return std::isfinite(scale) && std::isfinite(result) ? result : v;
    }

    // The coordinates to the digits given (a component that is a rounding error beside the
    // largest, 0), as the import reads them.
    Point shorter(const Point& p, int digits) const {
        const double largest = std::max({std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])});
        Point result{};
        for (int i = 0; i < 3; ++i) {
            result[i] =
                deck.realAsRead(std::fabs(p[i]) <= 1e-12 * largest ? 0.0 : rounded(p[i], digits));
        }
        return result;
    }

    // Whether each coordinate lies within a few ulps of a number of 15 significant digits.
    static bool nearFifteenDigits(const Point& p) {
        constexpr double kUlps = 16.0;
        for (const double v : p) {
            if (!(std::fabs(rounded(v, 15) - v) <= kUlps * std::fabs(v) * 2.220446049250313e-16)) {
                return false;
            }
        }
        return true;
    }

    // The coordinates the import places on g exactly: the turn back to 9, 12 or 15 digits, the
    // fewest first, else the turn back itself; none when none of them is.
    std::optional<Point> keptBy(const Point& g) const {
        const Point turned = asRead(local(g));
        // (A form the one before already was is not placed again; shorter forms are tried only
        // of a turn back within a few ulps of 15 digits, as a deck's numbers come back.)
        Point tried{std::nan(""), 0.0, 0.0};
        const bool nearShort = nearFifteenDigits(turned);
        for (const int digits : {9, 12, 15, 0}) {
            if (digits != 0 && !nearShort) {
                continue;
            }
            const Point p = digits == 0 ? turned : shorter(turned, digits);
            if (std::memcmp(p.data(), tried.data(), sizeof(Point)) == 0) {
                continue;
            }
            if (global(p) == g) {
                return p;
            }
            tried = p;
        }
        return std::nullopt;
    }

    const wabDeck& deck;
    int type;
    abrSystem system;
};

const char* transformType(int type) {
    static const char* const kTypes[] = {" TYPE=R\n", " TYPE=C\n", " TYPE=S\n"};
    return type >= 0 && type <= 2 ? kTypes[type] : kTypes[0];
}

}  // namespace

int writeSystemAndTransform(FeModel* model, int systemLabel, int transformLabel,
                            const std::string& setName, wabDeck& deck) {
    CsysManager& systems = model->GetCsysManager();
    if (transformLabel > 0) {
        const Csys& csys = *systems.FindByLabel(transformLabel);
        // The nodes of a system without a frame stay in the global directions, named.
        const bool axial = csys.GetType() == 1 || csys.GetType() == 2;
        if (!hasFrame(csys, axial)) {
            deck.skipItem("coordinate system", csys.GetName(),
                          axial
                              ? "its Z axis has no length; the *TRANSFORM of its nodes is left out"
                              : "its X and Y axes give no frame; the *TRANSFORM of its nodes is "
                                "left out");
            return 0;
        }
        deck.writeText("*TRANSFORM, NSET=").writeString(setName).writeText(",");
        deck.writeText(transformType(csys.GetType()));
        if (axial) {
            const Axis point =
                axisPointTheImportKeeps(deck, csys.GetAbsoluteOrigin(), csys.GetAbsoluteZAxis());
            writeRealLine(deck, join(csys.GetAbsoluteOrigin(), {point[0], point[1], point[2]}));
        } else {
            writeRealLine(deck, join(csys.GetAbsoluteXAxis(), csys.GetAbsoluteYAxis()));
        }
        deck.keywordSummary().countKeyword("TRANSFORM");
    }
    if (systemLabel > 0) {
        const Csys& csys = *systems.FindByLabel(systemLabel);
        deck.writeText("*SYSTEM\n");
        writeRealLine(deck, join(csys.GetAbsoluteOrigin(),
                                 sum(csys.GetAbsoluteOrigin(), csys.GetAbsoluteXAxis())));
        writeRealLine(deck, sum(csys.GetAbsoluteOrigin(), csys.GetAbsoluteYAxis()));
        deck.keywordSummary().countKeyword("SYSTEM");
    }
    return 0;
}

// Nodes by the coordinate system they are defined in: one "*NODE, NSET=nset_csys<label>" block
// per label in ascending order (labels 0 and below too, so they come first), each block of a
// label 1 or more after its "*SYSTEM", and a "*SYSTEM" without data lines after the last of
// them (back to the global system); then NALL over the blocks; then one
// "nset_transform_by_csys<label>" set with its "*TRANSFORM" per displacement system above 0,
// eight ids to a line.
int wabDeck::writeNodes() {
    NodeManager& nodes = model->GetNodeManager();
    nodes.Sort();
    logDeckDebug("Node Manager sorted\n");

    // The nodes' positions grouped by reference system, in sequence order within each group:
    // the group sizes first, then each position put in its group's place. Nodes all of one
    // system (the usual model) are their one group as they stand.
    const auto count = static_cast<std::size_t>(nodes.NumNodes());
    std::map<int, std::size_t> blocks;
    std::map<int, std::vector<int>> transformSets;
    for (std::size_t i = 0; i < count; ++i) {
        const NodeIterator node(&nodes, static_cast<int>(i));
        const int displacement = node.GetDisplacementCsysId();
        if (displacement > 0) {
            transformSets[displacement].push_back(node.GetId());
        }
        ++blocks[node.GetReferenceCsysId()];
    }
    std::map<int, std::size_t> blockStarts;
    std::size_t start = 0;
    for (const auto& [label, size] : blocks) {
        blockStarts[label] = start;
        start += size;
    }
    std::vector<int> grouped;
    if (blocks.size() > 1) {
        grouped.resize(count);
        std::map<int, std::size_t> next = blockStarts;
        for (std::size_t i = 0; i < count; ++i) {
            const NodeIterator node(&nodes, static_cast<int>(i));
            grouped[next[node.GetReferenceCsysId()]++] = static_cast<int>(i);
        }
    }
    logDeckDebug("Nodes partitioned by displacement CSYS\n");

    const bool axisymmetric = analysisType == 2 || analysisType == 3;
    std::vector<std::string> blockNames;
    for (const auto& [label, size] : blocks) {
        const std::string name = NodeBlockSetName(label);
        int type = 0;
        std::optional<LocalPlacement> placement;
        if (label >= 1) {
            writeSystemAndTransform(model, label, 0, name, *this);
            const Csys& csys = *model->GetCsysManager().FindByLabel(label);
            type = csys.GetType();
            placement.emplace(*this, csys);
        }
        writeText("*NODE, NSET=").writeString(name).writeText(systemParameter(type));
        writeText("\n");
        const std::size_t first = blockStarts[label];
        const auto at = [&](std::size_t k) {
            return NodeIterator(&nodes, grouped.empty() ? static_cast<int>(k) : grouped[k]);
        };
        // Coordinates the collectors do not hold come from the host a window at a time.
        constexpr std::size_t kWindow = 4096;
        std::vector<int> askedIds;
        std::vector<double> asked;
        for (std::size_t window = first; window < first + size; window += kWindow) {
            const std::size_t end = std::min(first + size, window + kWindow);
            askedIds.clear();
            for (std::size_t k = window; k < end && !placement; ++k) {
                const NodeIterator node = at(k);
                if (!node.HoldsCoordinates()) {
                    askedIds.push_back(node.GetId());
                }
            }
            asked.resize(3 * askedIds.size());
            nodes.GetCoordinatesOf(askedIds.data(), askedIds.size(), label <= 0, asked.data());
            const double* next = asked.data();
            for (std::size_t k = window; k < end; ++k) {
                const NodeIterator node = at(k);
                double xyz[3];
                if (placement) {
                    // A node of a local system: its global place, turned back as the import
                    // reads the block.
                    LocalPlacement::Point g{};
                    globalNodePosition(nodes, node.GetId(), g.data());
                    const LocalPlacement::Point local = placement->written(g);
                    std::copy(local.begin(), local.end(), xyz);
                } else if (node.HoldsCoordinates()) {
                    node.GetCoordinates(xyz);
                } else {
                    std::copy(next, next + 3, xyz);
                    next += 3;
                }
                if (axisymmetric) {
                    if (xyz[0] >= -1e-12 && xyz[0] <= 0.0) {
                        xyz[0] = 0.0;
                    }
                    xyz[2] = 0.0;
                }
                // The line is put together whole and handed over at once; a coordinate that is
                // not finite leaves the node out.
                char line[kInt10Room + 3 * (1 + kRealRoom) + 1];
                char* end = FormatInt10(line, node.GetId());
                for (int c = 0; c < 3 && end != nullptr; ++c) {
                    *end++ = ',';
                    end = composeReal(end, xyz[c]);
                }
                if (end != nullptr) {
                    *end++ = '\n';
                    writeBytes(line, static_cast<std::size_t>(end - line));
                } else {
                    // A coordinate that is not finite: the node is left out and named.
                    const DeckItem item(*this, "node", std::to_string(node.GetId()));
                    leaveOutNonFinite();
                }
            }
        }
        keywordSummary().addKeywordCount("NODE", static_cast<int>(size));
        blockNames.push_back(name);
    }
    if (!blocks.empty() && blocks.rbegin()->first >= 1) {
        // A *SYSTEM without data lines ends the local system, so nodes written later in the deck
        // (the pre-tension nodes) are read in the global system.
        writeText("*SYSTEM\n");
    }
    logDeckDebug((std::to_string(blockNames.size()) + " node blocks written\n").c_str());

    if (!blockNames.empty()) {
        writeText("*NSET, NSET=NALL\n");
        for (const std::string& name : blockNames) {
            writeText(" ").writeString(name).writeText(",\n");
        }
    }

    for (const auto& [label, ids] : transformSets) {
        const std::string name = TransformSetName(label);
        writeSystemAndTransform(model, 0, label, name, *this);
        writeText("*NSET, NSET=").writeString(name).writeText("\n");
        for (std::size_t k = 1; k <= ids.size(); ++k) {
            writeInt(ids[k - 1]).writeText(k == ids.size() ? "\n" : k % 8 == 0 ? ",\n" : ",");
        }
        keywordSummary().addKeywordCount("NSET", 1);
    }
    return 0;
}

}  // namespace PelmorOrvia
