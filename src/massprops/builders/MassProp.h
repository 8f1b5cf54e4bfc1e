#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "massprops/elements/FiniteElement.h"
#include "massprops/matrix/Point3.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace PelmorOrvia {

class ElementIteratorColl;
class FeModel;
class MaterialManager;
class NodeManager;

// A table of (temperature, value) pairs, ascending in temperature.
using DensityTable = std::vector<std::pair<double, double>>;

// The value of a tabled property at x: one pair gives its value everywhere; otherwise the line
// through the two pairs that bracket x (the first two before the table, the last two beyond it;
// an exact x gives its pair's value). Two pairs at one x give no line: the end pair nearest to x
// (the first before the table, the last beyond it) gives its value. An empty table throws
// Exception "Invalid input to Extrapolate".
double Extrapolate(double x, const DensityTable& table);

// Σ tᵢ·dᵢ / Σ tᵢ. Lists of different lengths throw Exception "Invalid arguments to
// GetAverageDensity"; thicknesses that add up to 0 throw FemPropException "Plies of zero total
// thickness", which fails the one element.
double GetAverageDensity(const std::vector<double>& densities,
                         const std::vector<double>& thicknesses);

// Base of the builders that turn one element of the model into one finite element of the
// mass-property calculation. A builder is made over the model and a cursor positioned on the
// element, optionally given the temperature of the dialog, asked once for its element
// (CreateElement; the caller owns the answer, which is null when nothing can be built) and
// destroyed.
//
// Nodes: nodeIds and coordinates always have the same length, one entry per kept slot. For an
// element type whose shape the type gives (shells, solids, gaskets, axisymmetric solids; see
// MassElementTypes) the slots are the shape's corners, followed by all its mid-side slots when
// at least one of them holds a node: an absent mid-side node keeps the id 0 and stands at the
// middle of its straight edge, so the element keeps its true size whichever mid-side nodes it
// has. An absent corner keeps the id 0 too, which the element library refuses. For the other
// types (continuum shells, beams, concentrated masses) the ids are kept up to the first id of 0
// or less.
//
// Physical property: the element's integer attribute of the builder's kind ("Shell Property",
// "Solid Property" ...) names it; an element without the attribute, or whose id the manager does
// not hold, has none, and the builder answers null without a message. Missing materials,
// thicknesses, plies and sections are reported once per run through MassPropMessages::WarnOnce.
//
// Density: the material's "MassDensity" — a constant as it is; a table at the builder's
// temperature, else at the material's constant "ReferenceTemperature", else at the active
// solution's "Default Temperature" (when that is blank, the table's first row stands, with a
// warning). A material without "MassDensity", or not in the model, has no density; nor has one
// whose density (its constant, or its table's value at that temperature) is negative or not a
// finite number: no mass is computed from it, and the material is named in a warning.
class MassProp {
  public:
    MassProp(FeModel& model, ElementIteratorColl& element);
    virtual ~MassProp();
    MassProp(const MassProp&) = delete;
    MassProp& operator=(const MassProp&) = delete;

    virtual std::unique_ptr<Pelmor::FiniteElement> CreateElement() = 0;

    void SetTemperature(double value);
    bool HasTemperature() const { return temperatureSet; }

    // 0 with *density set when the material has a density, 1 with *density untouched otherwise.
    int GetDensity(int materialId, double* density);
    // The element's nodal thicknesses (kind 0) when its "Shell Property" allows them (see the
    // source), else empty: the values of its first `corners` nodes, in the element's node order
    // whatever order the host lists them in. A corner the host lists no thickness for fails the
    // element (FemPropException "A corner node has no nodal thickness").
    std::vector<double> GetNodalThicknesses(int corners);

    const std::vector<int>& NodeIds() const { return nodeIds; }
    const std::vector<Pelmor::Point3>& Coordinates() const { return coordinates; }

  protected:
    using Proxy = PhysPropManager::Proxy;

    // Reads the element's node ids and the coordinates of the kept nodes.
    void LoadNodes();
    Pelmor::Point3 CoordinatesOf(int nodeId);
    // The physical property the element's attribute names; empty when there is none.
    std::optional<Proxy> FindPhysProp(const std::string& attribute);
    // The material id of the property's material attribute for this element; negative when the
    // property has no such attribute or none is assigned.
    int MaterialOf(Proxy& property, const std::string& attribute);
    // The density of a material id (0 when it has none); negative ids give 0 without a lookup.
    double DensityOr0(int materialId);
    // The double attribute of the property, or the default when it has none.
    static double DoubleOr(Proxy& property, const std::string& name, double defaultValue);
    int NumKeptNodes() const { return static_cast<int>(nodeIds.size()); }
    // The corners of the element type's shape; 0 when the type does not give a shape.
    int TypeCornerCount() const { return typeCorners; }

    FeModel& model;
    PhysPropManager& physProps;
    MaterialManager& materials;
    NodeManager& nodes;
    ElementIteratorColl& element;
    std::vector<int> nodeIds;
    std::vector<Pelmor::Point3> coordinates;
    bool temperatureSet = false;
    double temperature = 0.0;
    int typeCorners = 0;
};

}  // namespace PelmorOrvia
