// The body loads among the *DLOAD blocks: gravity (GRAV), centrifugal loads (CENTRIF, CENT) and
// rotary accelerations (ROTA). Every body-load data line is a record of its own (card "*DLOAD",
// load, tag = the block position, per-entity policy) on the line's own target, but for a later
// line of the block of the same kind that the solver adds to an earlier one, which the host
// holds in the earlier one's record: a gravity on the same elements adds its vector (magnitude
// times unit direction), a centrifugal or rotary load on the same target (set, element or the
// whole part) about the same axis its magnitude; one about another axis is named and left out,
// and so is a rotation on elements an earlier rotation of the kind acts on through another
// target (the solver takes one rotation per element, by an order of its own). The step's
// state puts the body loads of one kind a step gives in several blocks into the first of them
// (StepLoadState.h), so these rules hold across the blocks of a step. The targets:
//
//   the line names          target
//   an element set          the set's elements the model has; the whole part when they are all
//                           of the model's elements, or the set is the deck writer's EALL
//                           (every element but the springs, gaps and couplings); no record (a
//                           listing line) when none is
//   an element              that element, when the model has it (else a listing line)
//   nothing                 the whole part
//
// and its own magnitude and direction or axis (zeros up to six values):
//
//   gravity             "componentAcceleration" ("AxiXYComponentAcceleration" axisymmetric),
//                       "Gravity": "Ax" "Ay" "Az" = magnitude times the normalised direction
//   gravity, amplitude  "ComponentGravityField" ("AxiXYComponentAcceleration" axisymmetric),
//                       "Components": "CartesianMagnitude" = the table ("acce_1" to "acce_3" =
//                       a each) scaled by the magnitude times the direction
//   centrifugal         "angularAcceleration", "Centrifugal load": "angularVel" = the root of
//                       the magnitude, "Local Axis" = axis point and direction
//   rotary              "angularAcceleration", "Centrifugal load": "angularAccel" = the
//                       magnitude, "Local Axis" = axis point and direction
//
// Names: "Imported_gravity(n)", "Imported_centrifugal_load(n)", "Imported_rotary_load(n)" for
// the first line of *DLOAD block n, "(n_k)" for its k-th line (k from 2). A gravity line with a
// zero direction, and a centrifugal or rotary line with a zero axis, makes no record and a
// listing line names it. Lines of other labels in a block
// whose first line is a body load are the pressure converters' concern.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/base/DeckText.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kCard = "*DLOAD";
constexpr int kGravityLabel = 2;
constexpr int kCentrifugalLabel = 3;
constexpr int kRotaryLabel = 4;

const LoadRecordType kCentrifugal = {LbcTypes::kAngularAcceleration, kCard, "Centrifugal load",
                                     eLOAD};

// The name stem of each body-load label.
const char* NameStem(int label) {
    return label == kGravityLabel       ? "Imported_gravity"
           : label == kCentrifugalLabel ? "Imported_centrifugal_load"
                                        : "Imported_rotary_load";
}

// The record name of the line-th body line (from 1) of block n.
std::string BodyName(int label, int n, int line) {
    return line == 1
               ? NumberedName(NameStem(label), n)
               : NumberedName(NameStem(label), std::to_string(n) + "_" + std::to_string(line));
}

// The gravity direction of the line divided by its length; false for a zero direction.
bool UnitDirection(const abrLoadItem& item, double direction[3]) {
    const abrLoadItem::Point& d = item.Direction();
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length == 0.0) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        direction[i] = d[i] / length;
    }
    return true;
}

// Whether the axis of a centrifugal or rotary line has a direction (the solver computes nothing
// of a zero axis but NaN).
bool HasAxisDirection(const abrLoadItem& item) {
    const abrLoadItem::Point& d = item.SecondPoint();
    return d[0] != 0.0 || d[1] != 0.0 || d[2] != 0.0;
}

// Axis point and direction of a centrifugal or rotary line.
std::vector<double> AxisOf(const abrLoadItem& item) {
    std::vector<double> axis(item.Direction().begin(), item.Direction().end());
    axis.insert(axis.end(), item.SecondPoint().begin(), item.SecondPoint().end());
    return axis;
}

// A body line of a block as the host takes it: its item (the first of the lines that meet in
// it), label, elements, gravity direction (of length 1) and magnitude.
struct BodyLine {
    const abrLoadItem* item;
    // Its place among the block's body lines (from 1), which names its record.
    int line;
    int label;
    TargetSet target;
    double direction[3];
    double magnitude;
};

// Adds a later gravity line to an earlier one on the same elements, as the solver adds them:
// along the same direction by its magnitude, else by its vector (the sum's length the
// magnitude, the sum over its length the direction).
void AddGravity(BodyLine& earlier, const BodyLine& later) {
    const double* a = earlier.direction;
    const double* b = later.direction;
    if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) {
        earlier.magnitude += later.magnitude;
        return;
    }
    double sum[3];
    for (int i = 0; i < 3; ++i) {
        sum[i] = earlier.magnitude * a[i] + later.magnitude * b[i];
    }
    const double length = std::hypot(sum[0], sum[1], sum[2]);
    earlier.magnitude = length;
    for (int i = 0; i < 3; ++i) {
        earlier.direction[i] = length > 0.0 ? sum[i] / length : 0.0;
    }
}

// Whether two body lines name the same target: the same set (in any case), the same element,
// or both the whole part.
bool SameTarget(const abrLoadItem& a, const abrLoadItem& b) {
    return UpperCaseCopy(a.Name()) == UpperCaseCopy(b.Name()) && a.Id() == b.Id();
}

// Whether two body targets share an element.
bool SharedElements(const TargetSet& a, const TargetSet& b) {
    if (a.GetKind() == TargetSet::kPart || b.GetKind() == TargetSet::kPart) {
        return true;
    }
    std::vector<int> first;
    std::vector<int> second;
    a.GetElementIds(first);
    b.GetElementIds(second);
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    std::vector<int> shared;
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                          std::back_inserter(shared));
    return !shared.empty();
}

// Whether two body targets hold the same elements (the whole part, or the same ids).
bool SameElements(const TargetSet& a, const TargetSet& b) {
    if (a.GetKind() != b.GetKind()) {
        return false;
    }
    if (a.GetKind() == TargetSet::kPart) {
        return true;
    }
    std::vector<int> first;
    std::vector<int> second;
    a.GetElementIds(first);
    b.GetElementIds(second);
    return first == second;
}

}  // namespace

bool AbaqusImporter::BodyLineTarget(const abrLoadItem& item, TargetSet& target) {
    ElemManager& model = this->model->GetElemManager();
    if (item.Name().empty()) {
        if (item.Id() <= 0) {
            target = TargetSet(TargetSet::kPart, std::vector<int>{});
            return true;
        }
        if (!model.HasElement(item.Id())) {
            return false;
        }
        target = TargetSet(TargetSet::kElements, std::vector<int>{item.Id()});
        return true;
    }
    const abrElementSet* set = elements.ElementSetByName(item.Name());
    std::vector<int> ids;
    if (set != nullptr) {
        for (const int id : set->Ids()) {
            if (model.HasElement(id)) {
                ids.push_back(id);
            }
        }
    }
    if (ids.empty()) {
        return false;
    }
    // The deck writer writes a load on the whole part on its EALL, which leaves out the springs,
    // gaps and couplings: that set names the whole part again, as a set of every element does.
    target = static_cast<int>(ids.size()) == model.NumElements() || NamesTheWholeModel(item.Name())
                 ? TargetSet(TargetSet::kPart, std::vector<int>{})
                 : TargetSet(TargetSet::kElements, ids);
    return true;
}

int AbaqusImporter::UploadBodyLoads(int n) {
    const abrLoadBC* block = history.LoadBlock(LOAD_DLOAD, n);
    if (block == nullptr) {
        return 0;
    }
    model->GetElemManager().Sort();
    const int position = history.DloadPosition(n);
    const bool axisymmetric = IsAxisymmetricStructural(GetAnalysisType());
    const std::string amplitude = history.DloadHasAmplitude(n) ? history.DloadAmplitudeName(n) : "";
    LbcManager& lbcs = model->GetLbcManager();
    // The block's body lines as the host holds them: the solver adds the lines of one kind on the
    // same elements (a gravity by its vector, a centrifugal or rotary load about the same axis by
    // its magnitude), and the host holds one record per kind and elements, so such lines meet in
    // the first. A centrifugal or rotary line about another axis on the same elements is named.
    std::vector<BodyLine> lines;
    int line = 0;
    for (const abrLoadItem& item : block->Items()) {
        const int label = BodyLoadType(item.Label());
        if (label == 0) {
            continue;
        }
        BodyLine body{&item, ++line, label, TargetSet(), {0.0, 0.0, 0.0}, item.Magnitude()};
        if (label == kGravityLabel && !UnitDirection(item, body.direction)) {
            PassOverConvertedLine(LOAD_DLOAD, *block, item, "the gravity has no direction");
            continue;
        }
        if (label != kGravityLabel && !HasAxisDirection(item)) {
            PassOverConvertedLine(LOAD_DLOAD, *block, item,
                                  "the axis of rotation has no direction");
            continue;
        }
        if (!BodyLineTarget(item, body.target)) {
            PassOverConvertedLine(LOAD_DLOAD, *block, item, "the model holds none of its elements");
            continue;
        }
        // A gravity adds to one on the same elements, whatever target names them; a rotation
        // adds only to one on the same target: ccx takes one rotation per element, and of two
        // on other targets sharing elements it takes one by an order of its own.
        BodyLine* earlier = nullptr;
        bool overlap = false;
        for (BodyLine& other : lines) {
            if (other.label != label) {
                continue;
            }
            if (label == kGravityLabel ? SameElements(other.target, body.target)
                                       : SameTarget(*other.item, item)) {
                earlier = &other;
            } else if (label != kGravityLabel) {
                overlap = overlap || SharedElements(other.target, body.target);
            }
        }
        if (earlier == nullptr && overlap) {
            PassOverConvertedLine(LOAD_DLOAD, *block, item,
                                  "a rotation on elements another rotation of its step acts on "
                                  "through another target: the solver takes one of them per "
                                  "element, by an order of its own; the host holds the first");
            continue;
        }
        if (earlier == nullptr) {
            lines.push_back(std::move(body));
            continue;
        }
        if (label == kGravityLabel) {
            AddGravity(*earlier, body);
        } else if (AxisOf(*earlier->item) == AxisOf(item)) {
            earlier->magnitude += body.magnitude;
        } else {
            PassOverConvertedLine(LOAD_DLOAD, *block, item,
                                  "a second rotation about another axis on the same elements, "
                                  "which the host holds once per block");
            continue;
        }
        item.MarkTaken();
    }
    for (BodyLine& body : lines) {
        const abrLoadItem& item = *body.item;
        const int label = body.label;
        TargetSet& target = body.target;
        const std::string name = BodyName(label, n, body.line);
        Attributes attributes;
        if (label == kGravityLabel) {
            const double* direction = body.direction;
            const double magnitude = body.magnitude;
            if (amplitude.empty()) {
                attributes.SetDouble(LbcNames::kAx, direction[0] * magnitude);
                attributes.SetDouble(LbcNames::kAy, direction[1] * magnitude);
                attributes.SetDouble(LbcNames::kAz, direction[2] * magnitude);
                const LoadRecordType type = {axisymmetric ? LbcTypes::kAxiXYComponentAcceleration
                                                          : LbcTypes::kComponentAcceleration,
                                             kCard, "Gravity", eLOAD};
                AddPerEntityRecord(lbcs, type, position, attributes, target, name);
            } else {
                // The table is the amplitude's curve in every column, as for a *CLOAD, and the
                // direction goes with the magnitude into the scale of each component: one curve
                // is one table whatever the direction of the loads that use it (a curve scaled
                // by a direction was a table per direction under the curve's one name).
                Table* table =
                    AddAmplitudeTable(model->GetFieldsManager(), amplitude, history, amplitude,
                                      {FieldVariable("acce_1", kAccelerationQuantity),
                                       FieldVariable("acce_2", kAccelerationQuantity),
                                       FieldVariable("acce_3", kAccelerationQuantity)},
                                      [](double a) {
                                          return Table::Row{a, a, a};
                                      });
                attributes.SetTableWithValues(
                    LbcNames::kCartesianMagnitude, table,
                    {magnitude * direction[0], magnitude * direction[1], magnitude * direction[2]});
                const LoadRecordType type = {axisymmetric ? LbcTypes::kAxiXYComponentAcceleration
                                                          : LbcTypes::kComponentGravityField,
                                             kCard, "Components", eLOAD};
                AddPerEntityRecord(lbcs, type, position, attributes, target, name);
            }
        } else {
            if (label == kRotaryLabel) {
                attributes.SetDouble(LbcNames::kAngularAccel, body.magnitude);
            } else {
                attributes.SetDouble(LbcNames::kAngularVel, std::sqrt(body.magnitude));
            }
            attributes.SetDoubles(LbcNames::kLocalAxis, AxisOf(item), 0);
            AddPerEntityRecord(lbcs, kCentrifugal, position, attributes, target, name);
        }
        item.MarkTaken();
    }
    return 0;
}

}  // namespace PelmorOrvia
