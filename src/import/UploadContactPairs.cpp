// Every *CONTACT PAIR block as one contact object (a simulation-object LBC naming its target and
// source regions) and the "contact pair param" simulation object of its surface interaction,
// shared by the pairs that name the interaction (a heat-transfer pair's too: its surface
// behaviour is the contact its gap conductance acts across). A side listing several
// surfaces becomes a combined region made here.

#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/ContactGaps.h"
#include "import/ContactPairParam.h"
#include "import/ImportLedger.h"
#include "import/SurfaceTargets.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/Ssmo.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

const char* const kThermalContact = LbcTypes::kManualSurfaceToSurfaceThermalContact;
const char* const kContactCard = "*CONTACT PAIR/*SURFACE";
const char* const kContactSubtype = "Manual / Automatic Pairing";
constexpr int kAlwaysNew = 0;
constexpr int kAllowDuplicates = 1;

// Deck property -> simulation-object property.
struct ContactPropertyRow {
    const char* deck;
    const char* object;
};
// Flags of the pair, set to 1 when the pair gave them.
constexpr ContactPropertyRow kPairFlags[] = {
    {"SSLIDING", SsmoNames::kSlidingType},
    {"TIED", SsmoNames::kTiedOption},
    {"SYMMETRIC", SsmoNames::kSymmetricOption},
};
constexpr ContactPropertyRow kPairValues[] = {
    {"SMOOTH", SsmoNames::kSmooth},
    {"EXTZONE", SsmoNames::kExtensionZone},
    {"ADJUST", SsmoNames::kAdjust},
    {"HCRIT", SsmoNames::kHCRIT},
};

// The friction model by the interaction's ROUGH value: whether the static coefficient is kept
// and which further value goes with it.
struct RoughRow {
    int rough;
    bool staticCoefficient;
    ContactPropertyRow further;
};
constexpr RoughRow kRoughRows[] = {
    {0, true, {nullptr, nullptr}},
    {1, true, {"ELASTICSLIP", SsmoNames::kElasticSlip}},
    {2, true, {"SLIPTOLERANCE", SsmoNames::kSlipTolerance}},
    {3, true, {nullptr, nullptr}},
    {5, true, {nullptr, nullptr}},
};
// ROUGH absent: 5 with a coefficient, else 4.
constexpr int kCoefficientOnly = 5;
constexpr int kNoCoefficient = 4;

bool HasInt(const abrInteraction& record, const char* name, int& value) {
    return record.GetInt(name, value) == PROPERTY_FOUND;
}
bool HasReal(const abrInteraction& record, const char* name, double& value) {
    return record.GetReal(name, value) == PROPERTY_FOUND;
}

void CopyReal(const abrInteraction& record, const ContactPropertyRow& row, Attributes& out) {
    double value = 0.0;
    if (row.deck != nullptr && HasReal(record, row.deck, value)) {
        out.SetDouble(row.object, value);
    }
}

// The friction data line's two values: the coefficient and the stick slope.
constexpr ContactPropertyRow kFrictionValues[] = {
    {"FCOEFF1", SsmoNames::kStaticFrictionCoefficient},
    {"FCOEFF2", SsmoNames::kStickSlope},
};

void CopyFrictionValues(const abrInteraction& interaction, Attributes& out) {
    for (const ContactPropertyRow& row : kFrictionValues) {
        CopyReal(interaction, row, out);
    }
}

void AddFriction(const abrInteraction& interaction, Attributes& out) {
    int rough = 0;
    double value = 0.0;
    if (!HasInt(interaction, "ROUGH", rough)) {
        const bool given = HasReal(interaction, kFrictionValues[0].deck, value);
        out.SetInteger(SsmoNames::kRoughContact, given ? kCoefficientOnly : kNoCoefficient);
        CopyFrictionValues(interaction, out);
        return;
    }
    out.SetInteger(SsmoNames::kRoughContact, rough);
    for (const RoughRow& row : kRoughRows) {
        if (row.rough == rough) {
            CopyFrictionValues(interaction, out);
            CopyReal(interaction, row.further, out);
        }
    }
}

// The pressure-overclosure laws the host holds besides HARD (0): the "contact surface behavior"
// code and where the data line's two values (OPENSTIF, CLOSESTIF) go.
constexpr int kLinearLaw = 1;
struct OverclosureLaw {
    const char* deck;
    int behavior;
    ContactPropertyRow values[3];
};
const OverclosureLaw kOverclosureLaws[] = {
    {"LINEAR",
     kLinearLaw,
     {{"OPENSTIF", SsmoNames::kLinearPressureOverclosure},
      {"CLOSESTIF", SsmoNames::kLinearTension},
      {"CLEARANCE0", SsmoNames::kLinearClearance}}},
    {"EXPONENTIAL",
     3,
     {{"OPENSTIF", SsmoNames::kExponentialClearance},
      {"CLOSESTIF", SsmoNames::kExponentialPressure},
      {}}},
    {"TIED", 4, {{"OPENSTIF", SsmoNames::kLinearPressureOverclosure}, {}, {}}},
};

// The surface behaviour and friction of a surface interaction, in the order the object keeps.
void AddInteractionProperties(const abrInteraction& interaction, Attributes& out) {
    std::string overclosure;
    if (interaction.GetText("PRESOVCL", overclosure) == PROPERTY_FOUND) {
        int behavior = 0;
        for (const OverclosureLaw& law : kOverclosureLaws) {
            if (overclosure != law.deck) {
                continue;
            }
            behavior = law.behavior;
            if (law.behavior == kLinearLaw) {
                out.SetInteger(SsmoNames::kPressureOverclosure, 0);
            }
            for (const ContactPropertyRow& row : law.values) {
                CopyReal(interaction, row, out);
            }
        }
        out.SetInteger(SsmoNames::kContactSurfaceBehavior, behavior);
    }
    int flag = 0;
    if (HasInt(interaction, "NOSEPARATION", flag)) {
        out.SetInteger(SsmoNames::kContactSurfaceBehavior, 2);
    }
    const bool friction = HasInt(interaction, "FRICTION", flag);
    out.SetBool(SsmoNames::kDefineFriction, friction);
    if (friction) {
        AddFriction(interaction, out);
    }
}

// The pair's "type option": 1 for TYPE=SURFACE TO SURFACE, 0 for NODE TO SURFACE or none.
int PairTypeOption(const abrInteraction& pair) {
    std::string type;
    return pair.GetText("TYPE", type) == PROPERTY_FOUND && type == "SURFACETOSURFACE" ? 1 : 0;
}

// The properties of the "contact pair param" object of a pair; the interaction's only when
// the deck defines it.
Attributes ContactPairParameters(const abrInteraction& pair, const abrInteraction& interaction) {
    Attributes out;
    for (const ContactPropertyRow& row : kPairFlags) {
        int value = 0;
        if (HasInt(pair, row.deck, value) && value == 1) {
            out.SetInteger(row.object, 1);
        }
    }
    for (const ContactPropertyRow& row : kPairValues) {
        CopyReal(pair, row, out);
    }
    if (interaction.Valid() != 0) {
        AddInteractionProperties(interaction, out);
    }
    out.SetInteger(SsmoNames::kTypeOption, PairTypeOption(pair));
    return out;
}

// The id of the "contact pair param" object of that interaction, made on first use.
int ContactPairParamId(SsmoManager& ssmos, const std::string& name, const Attributes& parameters) {
    const int found = FindContactPairParam(ssmos, name);
    if (found != 0) {
        return found;
    }
    ssmos.Add(ssmos.MaxId() + 1, name, kContactPairParam, parameters, kSsmoInSim);
    return ssmos.MaxId();
}

// Named at the pair's *CONTACT PAIR line.
void WarnSurfaceNotFound(AbaqusImporter& importer, int pair, const std::string& name) {
    importer.WarnAtLine(importer.interactions.PairAt(pair).Line(),
                        "*CONTACT PAIR surface '" + name + "' cannot be found");
}

// One side of a pair: the region it resolved to, if any.
struct ContactSide {
    bool resolved = false;
    Uid region;
};

// Several surfaces as one region over all their targets. A side whose surfaces mix nodes and
// element faces cannot be one region and is not resolved.
ContactSide CombineSurfaces(AbaqusImporter& importer, const std::vector<std::string>& names,
                            int pair, const std::string& regionName, Attributes& combined) {
    SurfaceTargets targets;
    const auto warn = [&importer, pair](const std::string& name) {
        WarnSurfaceNotFound(importer, pair, name);
    };
    int kind = TargetSet::kNone;
    bool mixed = false;
    for (const std::string& name : names) {
        const abrSurface& surface = importer.surfaces.Find(name);
        if (surface.Type() == abrSurface::kNotFound) {
            warn(name);
            continue;
        }
        const int surfaceKind =
            surface.IsElementBased() ? TargetSet::kElementFaces : TargetSet::kNodes;
        mixed = mixed || (kind != TargetSet::kNone && kind != surfaceKind);
        kind = surfaceKind;
        if (surface.IsElementBased()) {
            targets.AddElementEntries(importer, surface, warn);
        } else {
            targets.AddNodeEntries(importer, surface, warn);
        }
    }
    if (mixed) {
        warn(names.front());
        return {};
    }
    // What the host does not hold (named with each surface's own region) stays out of the side.
    targets.KeepHeld([&importer, kind](int id) {
        return kind == TargetSet::kNodes ? importer.nodes.DefinesNode(id)
                                         : importer.ElementHeld(id);
    });
    if (targets.Empty()) {
        return {};
    }
    const bool nodes = kind == TargetSet::kNodes;
    if (!nodes) {
        combined.SetInteger(RegionNames::kSurfaceDefType, 0);
        if (targets.FreeFaces()) {
            combined.SetInteger(RegionNames::kElemFreeFace, 1);
        }
    }
    const TargetSet set = nodes ? targets.NodeTargets() : targets.ElementTargets();
    return {true, importer.model->GetRegionManager().Add(pair, regionName, RegionTypes::kRegion,
                                                         combined, {set})};
}

// A side by its surface names: the region of the one name, or a combined region.
ContactSide ResolveSide(AbaqusImporter& importer, const std::vector<std::string>& names, int pair,
                        const char* combinedPrefix, Attributes& combined) {
    if (names.empty()) {
        WarnSurfaceNotFound(importer, pair, "");
        return {};
    }
    if (names.size() > 1) {
        return CombineSurfaces(importer, names, pair, combinedPrefix + names.front(), combined);
    }
    std::vector<Region*> found;
    if (importer.model->GetRegionManager().FindByName(names.front(), found) == 0) {
        WarnSurfaceNotFound(importer, pair, names.front());
        return {};
    }
    return {true, found.front()->GetUid()};
}

}  // namespace

int UploadContactPairs(AbaqusImporter& importer) {
    const std::string& analysis = importer.GetAnalysisType();
    const bool thermal =
        analysis == SolutionTypes::kThermal || analysis == SolutionTypes::kAxisymmetricThermal;
    FeModel& model = *importer.model;
    for (int i = 1; i <= importer.interactions.PairCount(); ++i) {
        const abrInteraction& pair = importer.interactions.PairAt(i);
        Attributes object;
        Attributes combined;
        std::vector<TargetSet> targetSets;
        std::string name;
        if (pair.GetText("INTERACTION", name) != PROPERTY_FOUND) {
            // The pair is held, on an interaction of its own with no behaviour: changed, not
            // left out.
            name = "ContactPairWithNoInteraction_" + std::to_string(i);
            importer.ChangeAtLine(pair.Line(), "INTERACTION=" + name,
                                  "*CONTACT PAIR names no surface interaction. Proceed with "
                                  "caution.");
        }
        const abrInteraction& interaction = importer.interactions.FindInteraction(name);
        if (interaction.Valid() == 0 && pair.GetText("INTERACTION", name) == PROPERTY_FOUND) {
            // The solver stops on a pair whose interaction the deck never defines.
            importer.LeaveOutParameterAtLine(pair.Line(), "INTERACTION",
                                             "*CONTACT PAIR, INTERACTION=" + name +
                                                 ": the deck defines no *SURFACE INTERACTION of "
                                                 "that name; the pair comes back without its "
                                                 "surface behaviour and friction");
        }
        const ContactSide target =
            ResolveSide(importer, pair.FirstSurfaces(), i, "Combined_Surface_", combined);
        const ContactSide source =
            ResolveSide(importer, pair.SecondSurfaces(), i, "Combined_surface_", combined);
        if (!source.resolved || !target.resolved) {
            // A pair with a side that holds nothing would reach the host half made.
            importer.PassOverRecord(
                ImportLedger::kContactPairs, pair.Line(),
                "contact pair " + std::to_string(i) + " (interaction " + name + ")",
                "a side gives no surface the model holds");
            continue;
        }
        std::string type = thermal ? kThermalContact : kSurfaceToSurfaceContact;
        // A heat-transfer pair keeps its interaction's surface behaviour and friction too: the
        // contact the conductance acts across.
        object.SetSsmo(LbcNames::kContactPairSsmo,
                       ContactPairParamId(model.GetSsmoManager(), name,
                                          ContactPairParameters(pair, interaction)));
        if (source.resolved) {
            object.SetRegionUid(LbcNames::kSourceRegion, source.region);
        }
        if (target.resolved) {
            object.SetRegionUid(LbcNames::kTargetRegion, target.region);
        }
        if (thermal) {
            object.SetInteger(SsmoNames::kTypeOption, PairTypeOption(pair));
            AddGapConductance(importer, name, i, object);
        } else if (source.resolved && target.resolved) {
            RegionManager& regions = model.GetRegionManager();
            const std::string master = regions.Find(source.region)->GetName();
            const std::string slave = regions.Find(target.region)->GetName();
            type = AddClearance(importer, master, slave, i, object);
            // The second target set of a bolt of one clearance: its slave faces.
            TargetSet faces = BoltClearanceSlaveFaces(importer, master, slave);
            if (!faces.GetElementFaces().empty()) {
                targetSets = {TargetSet(TargetSet::kElements, std::vector<int>()),
                              std::move(faces)};
            }
        }
        LbcManager& lbcs = model.GetLbcManager();
        lbcs.SetImportPolicy(type, kAlwaysNew, kAllowDuplicates);
        lbcs.Add(name + "_pair" + std::to_string(i), type, kContactCard, kContactSubtype, i,
                 eSIMULATION_OBJECT, object, targetSets.empty() ? nullptr : targetSets.data(),
                 static_cast<int>(targetSets.size()));
        importer.ledger.Send(ImportLedger::kContactPairs, 1);
        importer.usedInteractions.insert(name);
        importer.thermalContact = importer.thermalContact || thermal;
    }
    return 0;
}

}  // namespace PelmorOrvia
