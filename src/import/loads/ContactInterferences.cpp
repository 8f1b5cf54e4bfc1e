// Every *CONTACT INTERFERENCE of a "Structural" deck as one constraint record naming the regions
// of its two surfaces. Other analysis types (also "Axisymmetric Structural") import none.
//
// Record: name "Contact_Interference_i" (i the interference's position, also its tag, by which
// the step upload finds its step), neutral name kInterference, card "*CONTACT INTERFERENCE",
// subtype "Manual", category constraint, no target sets, policy (eALWAYS_NEW, duplicates
// allowed). Properties in order:
//   "Options"                 0 none, 1 AMPLITUDE=, 2 SHRINK
//   "allowable interference"  the data line's third field (0 when missing or not a number)
//   "Amplitude"               with AMPLITUDE= only: a table of the amplitude's name, "time"
//                             (Time) -> "factor" (Unitless), made for each interference that
//                             names it, with no rows when the deck has no such *AMPLITUDE
//   "Source Region"           the first region named like the data line's second surface
//   "Target Region"           the first region named like the data line's first surface
// An interference whose surfaces do not both name a region is left out, named in the listing
// and counted; a table made for it stays among the model's fields. The record is located on the
// faces (or nodes) of the data line's first surface: the export places a constraint by its
// locations.

#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/AmplitudeHold.h"
#include "import/SurfaceTargets.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/ImportPolicy.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

const char* const kInterference = LbcTypes::kManualAbaqusContactInterference;
const char* const kInterferenceCard = "*CONTACT INTERFERENCE";
const char* const kManualSubtype = "Manual";

// The first region of exactly that name.
bool FindRegion(RegionManager& regions, const std::string& name, Uid& uid) {
    std::vector<Region*> found;
    if (regions.FindByName(name, found) == 0) {
        return false;
    }
    uid = found.front()->GetUid();
    return true;
}

// The element faces or nodes of a surface the host holds.
TargetSet TargetsOf(AbaqusImporter& importer, const abrSurface& surface) {
    SurfaceTargets targets;
    const bool elements = surface.IsElementBased();
    if (elements) {
        targets.AddElementEntries(importer, surface, nullptr);
    } else {
        targets.AddNodeEntries(importer, surface, nullptr);
    }
    targets.KeepHeld([&importer, elements](int id) {
        return elements ? importer.ElementHeld(id) : importer.nodes.DefinesNode(id);
    });
    return elements ? targets.ElementTargets() : targets.NodeTargets();
}

}  // namespace

int AbaqusImporter::UploadContactInterferences() {
    if (GetAnalysisType() != kStructuralAnalysis) {
        return 0;
    }
    RegionManager& regions = model->GetRegionManager();
    LbcManager& lbcs = model->GetLbcManager();
    for (int i = 1; i <= interferences.Count(); ++i) {
        const abrContactInterference& record = interferences.At(i);
        if (record.amplitudeMode == abrContactInterference::kNamedAmplitude) {
            // Sent without its amplitude the interference would be other physics.
            // (One the deck does not define is named by the reader; the table stays empty.)
            const AmplitudeHold hold = HoldOfAmplitude(history, record.amplitudeName);
            if (history.FindAmplitude(record.amplitudeName) != nullptr && !hold.held) {
                NameAt(Fate::kLeftOut, 0,
                       TranslatedMessage("  ...WARNING : *CONTACT INTERFERENCE %s left "
                                         "out: its amplitude is not held: %s",
                                         {std::to_string(i), hold.why}));
                continue;
            }
        }
        Attributes attributes;
        attributes.SetInteger(LbcNames::kOptions, record.amplitudeMode);
        attributes.SetDouble(LbcNames::kAllowableInterference, record.value);
        if (record.amplitudeMode == abrContactInterference::kNamedAmplitude) {
            attributes.SetTable(
                LbcNames::kAmplitude,
                AddAmplitudeTable(model->GetFieldsManager(), record.amplitudeName, history,
                                  record.amplitudeName,
                                  {FieldVariable("factor", kUnitlessQuantity)},
                                  [](double factor) { return Table::Row{factor}; }));
        }
        // The reader keeps the data line's first surface as secondSurface and its second
        // surface as firstSurface.
        Uid target;
        Uid source;
        if (!FindRegion(regions, record.secondSurface, target) ||
            !FindRegion(regions, record.firstSurface, source)) {
            NameAt(
                Fate::kLeftOut, 0,
                TranslatedMessage("  ...WARNING : *CONTACT INTERFERENCE %s (%s, %s) "
                                  "left out: a surface it names is no region the "
                                  "import made",
                                  {std::to_string(i), record.secondSurface, record.firstSurface}));
            continue;
        }
        attributes.SetRegionUid(LbcNames::kSourceRegion, source);
        attributes.SetRegionUid(LbcNames::kTargetRegion, target);
        // The faces (or nodes) of the first surface locate the record: a constraint without
        // locations is one the export cannot place.
        TargetSet located = TargetsOf(*this, surfaces.Find(record.secondSurface));
        lbcs.SetImportPolicy(kInterference, eALWAYS_NEW, eALLOW_DUPLICATES);
        lbcs.Add("Contact_Interference_" + std::to_string(i), kInterference, kInterferenceCard,
                 kManualSubtype, i, eCONSTRAINT, attributes,
                 located.NumItems() == 0 ? nullptr : &located, located.NumItems() == 0 ? 0 : 1);
    }
    return 0;
}

}  // namespace PelmorOrvia
