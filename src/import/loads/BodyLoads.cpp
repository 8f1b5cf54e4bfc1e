// The body loads among the *DLOAD blocks: gravity (first line GRAV), centrifugal loads (CENTRIF,
// CENT) and rotary accelerations (ROTA), each a record on the whole part (card "*DLOAD", load,
// tag = the block position, per-entity policy). A body-load block counts one target per data
// line: its magnitudes come one per line, its direction or axis from the last line giving one.
//
//   gravity             "componentAcceleration" ("AxiXYComponentAcceleration" axisymmetric),
//                       "Gravity", "Imported_gravity(n)": "Ax" "Ay" "Az" = magnitude times the
//                       normalised direction; two warning lines (the element sets are not kept)
//   gravity, amplitude  "ComponentGravityField" ("AxiXYComponentAcceleration" axisymmetric),
//                       "Components", "Imported_gravity(n)": "CartesianMagnitude" = the table
//                       ("acce_1" to "acce_3" = a times the direction) scaled by the magnitude
//   centrifugal         "angularAcceleration", "Centrifugal load",
//                       "Imported_centrifugal_load(n)": "angularVel" = the root of the first
//                       magnitude, "angularAccel" = the second magnitude of a two-line block,
//                       "Local Axis" = axis point and direction (zeros up to six per line)
//   rotary              "angularAcceleration", "Centrifugal load", named by the manager:
//                       "angularAccel" = the first magnitude
// A zero gravity direction drops the block silently.

#include <cmath>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kCard = "*DLOAD";
constexpr int kBodyDataSize = 6;

const LoadRecordType kCentrifugal = {LbcTypes::kAngularAcceleration, kCard, "Centrifugal load",
                                     eLOAD};

constexpr const char* kGravityWarnings[] = {
    "      WARNING : Gravity load would be imported and applied to the whole model only. ",
    "      WARNING : This may have significent impact in your analysis. Proceed with caution.",
};

// The body-load data of *DLOAD block n: its magnitudes (one per data line) and its body data,
// zero-filled to six values per line.
struct BodyBlock {
    int position = 0;
    std::vector<double> magnitudes;
    std::vector<double> bodyData;
};

// False for a block index out of range or a block without data lines.
bool ReadBodyBlock(abrHistory& history, int n, BodyBlock& block) {
    if (n < 1 || n > history.DloadCount()) {
        return false;
    }
    const int lines = history.DloadTargetCount(n);
    if (lines <= 0) {
        return false;
    }
    block.position = history.DloadPosition(n);
    block.magnitudes.assign(static_cast<std::size_t>(lines), 0.0);
    history.GetDloadValues(n, block.magnitudes.data());
    block.bodyData.assign(kBodyDataSize * static_cast<std::size_t>(lines), 0.0);
    history.GetDloadBodyData(n, block.bodyData.data());
    return true;
}

// The gravity direction divided by its length; false for a zero direction.
bool UnitDirection(const BodyBlock& block, double direction[3]) {
    const double* d = block.bodyData.data();
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length == 0.0) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        direction[i] = d[i] / length;
    }
    return true;
}

int AddPartRecord(AbaqusImporter& importer, const LoadRecordType& type, int tag,
                  const Attributes& attributes, const std::string& name) {
    TargetSet part(TargetSet::kPart, std::vector<int>{});
    return AddPerEntityRecord(importer.model->GetLbcManager(), type, tag, attributes, part, name);
}

std::string GravityName(int n) {
    return NumberedName("Imported_gravity", n);
}

}  // namespace

int AbaqusImporter::UploadGravity(int n) {
    const bool axisymmetric = IsAxisymmetricStructural(GetAnalysisType());
    if (history.DloadHasAmplitude(n)) {
        return UploadGravityWithAmplitude(n);
    }
    BodyBlock block;
    double direction[3];
    if (!ReadBodyBlock(history, n, block) || !UnitDirection(block, direction)) {
        return 0;
    }
    const double magnitude = block.magnitudes[0];
    Attributes attributes;
    attributes.SetDouble(LbcNames::kAx, direction[0] * magnitude);
    attributes.SetDouble(LbcNames::kAy, direction[1] * magnitude);
    attributes.SetDouble(LbcNames::kAz, direction[2] * magnitude);
    for (const char* warning : kGravityWarnings) {
        WriteListingLine(Listing(), HostServices::Translate(warning));
    }
    const LoadRecordType type = {
        axisymmetric ? LbcTypes::kAxiXYComponentAcceleration : LbcTypes::kComponentAcceleration,
        kCard, "Gravity", eLOAD};
    AddPartRecord(*this, type, block.position, attributes, GravityName(n));
    return 0;
}

int AbaqusImporter::UploadGravityWithAmplitude(int n) {
    const bool axisymmetric = IsAxisymmetricStructural(GetAnalysisType());
    BodyBlock block;
    double direction[3];
    if (!ReadBodyBlock(history, n, block) || !UnitDirection(block, direction)) {
        return 0;
    }
    const std::string amplitude = history.DloadAmplitudeName(n);
    Table* table = AddAmplitudeTable(
        model->GetFieldsManager(), amplitude, history.AmplitudeValues(amplitude.c_str()),
        {FieldVariable("acce_1", kAccelerationQuantity),
         FieldVariable("acce_2", kAccelerationQuantity),
         FieldVariable("acce_3", kAccelerationQuantity)},
        [&direction](double a) {
            return Table::Row{a * direction[0], a * direction[1], a * direction[2]};
        });
    const double magnitude = block.magnitudes[0];
    Attributes attributes;
    attributes.SetTableWithValues(LbcNames::kCartesianMagnitude, table,
                                  {magnitude, magnitude, magnitude});
    const LoadRecordType type = {
        axisymmetric ? LbcTypes::kAxiXYComponentAcceleration : LbcTypes::kComponentGravityField,
        kCard, "Components", eLOAD};
    AddPartRecord(*this, type, block.position, attributes, GravityName(n));
    return 0;
}

int AbaqusImporter::UploadCentrifugalLoad(int n) {
    BodyBlock block;
    if (!ReadBodyBlock(history, n, block)) {
        return 0;
    }
    Attributes attributes;
    attributes.SetDouble(LbcNames::kAngularVel, std::sqrt(block.magnitudes[0]));
    if (block.magnitudes.size() == 2) {
        attributes.SetDouble(LbcNames::kAngularAccel, block.magnitudes[1]);
    }
    attributes.SetDoubles(LbcNames::kLocalAxis, block.bodyData, 0);
    AddPartRecord(*this, kCentrifugal, block.position, attributes,
                  NumberedName("Imported_centrifugal_load", n));
    return 0;
}

int AbaqusImporter::UploadRotaryAcceleration(int n) {
    BodyBlock block;
    if (!ReadBodyBlock(history, n, block)) {
        return 0;
    }
    Attributes attributes;
    attributes.SetDouble(LbcNames::kAngularAccel, block.magnitudes[0]);
    AddPartRecord(*this, kCentrifugal, block.position, attributes, "");
    return 0;
}

}  // namespace PelmorOrvia
