// Every *CHANGE FRICTION as one simulation object of type kChangeFriction, listed on the step
// it stood in (AddStepSsmo), from which the step upload names it "change friction in step".
//
// Properties in order:
//   "select surface interaction"  the "contact pair param" object of the INTERACTION name
//                                 (ContactPairParam.h), 0 when none was uploaded
//   "amplitude toggle"            the change names an AMPLITUDE
//   "amplitude curve"             with the toggle only: BuildTable2 of the amplitude's pairs,
//                                 "time_c" (Time) -> "scale_c" (Unitless), context 1, named like
//                                 the amplitude; changes naming one amplitude share the table
//                                 made for the first of them (c: the change's position)
//   "reset toggle"                RESET was given
//   "rough contact"               the friction kind - 1
//   then the values the kind carries (kKindValues), and "stick slope" when the *FRICTION line
//   gave a second value.
// Id: the highest id of the model's objects + 1; empty name. A change without INTERACTION is
// left out.

#include <string>

#include "import/AbaqusImporter.h"
#include "import/AmplitudeHold.h"
#include "import/ContactPairParam.h"
#include "import/TableBuilders.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Ssmo.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/units/Quantity.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

const char* const kChangeFriction = SsmoTypes::kAbaqusChangeFrictionDefinition;
constexpr int kSimulationContext = 1;

// The friction values a kind carries: the coefficient and, for two kinds, a second value.
struct KindValues {
    int kind;
    const char* secondName;
    double abrChangeFriction::*second;
};
constexpr KindValues kKindValues[] = {
    {abrChangeFriction::kElasticSlip, SsmoNames::kElasticSlip, &abrChangeFriction::value2},
    {abrChangeFriction::kSlipTolerance, SsmoNames::kSlipTolerance, &abrChangeFriction::value3},
    {abrChangeFriction::kReserved, nullptr, nullptr},
    {abrChangeFriction::kCoefficientOnly, nullptr, nullptr},
};

void SetKindValues(const abrChangeFriction& change, Attributes& attributes) {
    for (const KindValues& row : kKindValues) {
        if (row.kind == change.frictionType) {
            attributes.SetDouble(SsmoNames::kStaticFrictionCoefficient, change.value1);
            if (row.secondName != nullptr) {
                attributes.SetDouble(row.secondName, change.*row.second);
            }
            return;
        }
    }
}

}  // namespace

int UploadChangeFriction(AbaqusImporter& importer) {
    SsmoManager& ssmos = importer.model->GetSsmoManager();
    for (int c = 1; c <= importer.frictionChanges.Count(); ++c) {
        const abrChangeFriction& change = importer.frictionChanges.At(c);
        if (change.interactionName.empty()) {
            continue;
        }
        if (change.hasAmplitude != 0) {
            // Sent without its amplitude the change would be other physics: left out, named.
            const AmplitudeHold hold = HoldOfAmplitude(importer.history, change.amplitudeName);
            const bool defined = importer.history.FindAmplitude(change.amplitudeName) != nullptr;
            const std::string why = hold.held || !defined ? std::string() : hold.why;
            if (!why.empty()) {
                importer.NameAt(
                    Fate::kLeftOut, 0,
                    TranslatedMessage(
                        "  ...WARNING : *CHANGE FRICTION of interaction %s in "
                        "step %s left out: %s",
                        {change.interactionName, std::to_string(change.stepNumber), why}));
                continue;
            }
        }
        Attributes attributes;
        attributes.SetSsmo(SsmoNames::kSelectSurfaceInteraction,
                           FindContactPairParam(ssmos, change.interactionName));
        attributes.SetBool(SsmoNames::kAmplitudeToggle, change.hasAmplitude != 0);
        if (change.hasAmplitude != 0) {
            BuildTable2(importer, attributes,
                        importer.history.AmplitudeValues(change.amplitudeName.c_str()),
                        "time_" + std::to_string(c), kTimeQuantity, "scale_" + std::to_string(c),
                        kUnitlessQuantity, change.amplitudeName, SsmoNames::kAmplitudeCurve,
                        kSimulationContext);
        }
        attributes.SetBool(SsmoNames::kResetToggle, change.reset != 0);
        attributes.SetInteger(SsmoNames::kRoughContact, change.frictionType - 1);
        SetKindValues(change, attributes);
        if (change.stickSlopeGiven != 0) {
            attributes.SetDouble(SsmoNames::kStickSlope, change.stickSlope);
        }
        const int id = ssmos.MaxId() + 1;
        ssmos.Add(id, "", kChangeFriction, attributes);
        importer.AddStepSsmo(change.stepNumber, id);
    }
    return 0;
}

}  // namespace PelmorOrvia
