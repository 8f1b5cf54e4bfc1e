/*
 * Turns the host's output request dialog object into the step's abqOutputRequest: result files,
 * frequency, variables, sets and print flags. The dialog is found by the id the step holds; the
 * result kinds are read first, then the structural or thermal variables and sets through the
 * tables, then the requests held one by one, and last the print flags. Most attributes are tested
 * for presence, and a missing one usually leaves the request's value as it was. Set names depend
 * on the deck in readingFor, and contactCount must be set beforehand because it decides on
 * MISESMAX. A group the model lacks costs its own output, not the whole read.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/deck/DeckLog.h"
#include "export/deck/DeckText.h"
#include "export/deck/wabDeck.h"
#include "export/history/abqStep.h"
#include "export/lbc/LbcRegionName.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/sets/GroupIterator.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/SsmoManager.h"

// abqStep::readOutputRequests: the step's output-request dialog object into its abqOutputRequest.

namespace PelmorOrvia {

namespace {

using R = abqOutputRequest;
using Dialog = AttAccessProxy<SsmoManager>;

constexpr const char* kStructuralDialog = SsmoTypes::kAbaqusStructuralOutputRequests;

// Ties an output variable to the host attribute that switches it on or off. The read loops walk
// these tables, so a further variable needs just a row.
struct KeyAttribute {
    R::Key key;
    const char* attribute;
};
const KeyAttribute kStructuralKeys[] = {
    {R::S, SsmoNames::kStressVar1},
    {R::MISESMAX, SsmoNames::kStressVar2},
    {R::TSHR, SsmoNames::kStressVar3},
    {R::CTSHR, SsmoNames::kStressVar4},
    {R::CFAILURE, SsmoNames::kStressVar5},
    {R::VS, SsmoNames::kStressVar6},
    {R::PS, SsmoNames::kStressVar7},
    {R::E, SsmoNames::kStrainVar1},
    {R::VE, SsmoNames::kStrainVar2},
    {R::PE, SsmoNames::kStrainVar3},
    {R::EE, SsmoNames::kStrainVar4},
    {R::IE, SsmoNames::kStrainVar5},
    {R::THE, SsmoNames::kStrainVar6},
    {R::NE, SsmoNames::kStrainVar7},
    {R::LE, SsmoNames::kStrainVar8},
    {R::SE, SsmoNames::kStrainVar9},
    {R::VEEQ, SsmoNames::kStrainVar10},
    {R::PEEQ, SsmoNames::kStrainVar11},
    {R::PEEQMAX, SsmoNames::kStrainVar12},
    {R::PEMAG, SsmoNames::kStrainVar13},
    {R::SSAVG, SsmoNames::kStrainVar14},
    {R::U, SsmoNames::kUvaVar1},
    {R::UT, SsmoNames::kUvaVar2},
    {R::UR, SsmoNames::kUvaVar3},
    {R::V, SsmoNames::kUvaVar4},
    {R::VT, SsmoNames::kUvaVar5},
    {R::VR, SsmoNames::kUvaVar6},
    {R::RF, SsmoNames::kRfVar1},
    {R::RT, SsmoNames::kRfVar2},
    {R::RM, SsmoNames::kRfVar3},
    {R::SF, SsmoNames::kRfVar4},
    {R::TF, SsmoNames::kRfVar5},
    {R::TRSHR, SsmoNames::kRfVar6},
    {R::TRNOR, SsmoNames::kRfVar7},
    {R::CF, SsmoNames::kRfVar8},
    {R::ELEN, SsmoNames::kStrainEs},
    {R::ENER, SsmoNames::kEnergyVar1},
    {R::CSTRESS, SsmoNames::kContactVar1},
    {R::CDSTRESS, SsmoNames::kContactVar2},
    {R::CDISP, SsmoNames::kContactVar3},
    {R::CFORCE, SsmoNames::kContactVar4},
    {R::CNAREA, SsmoNames::kContactVar5},
    {R::CSTATUS, SsmoNames::kContactVar6},
};
const KeyAttribute kThermalKeys[] = {
    {R::NT, SsmoNames::kThermalVar1},
    {R::TEMP, SsmoNames::kThermalVar2},
    {R::RFL, SsmoNames::kThermalVar3},
    {R::HFL, SsmoNames::kThermalVar4},
};

// The structural groups by selector: the entity switch, the group it names for a value other
// than 0, and the set slot.
struct EntityRow {
    const char* entity;
    const char* group;
    int slot;
};
// The row index is the selector, so the order matters and the table needs a row for each selector
// up to R::kNumSelectors. The slots jump from 4 to 6 because contact may fill two of them, 4 for
// the master and 5 for the slave surface.
const EntityRow kStructuralEntities[] = {
    {SsmoNames::kStressElset, SsmoNames::kStressElementSet, 0},
    {SsmoNames::kStrainElset, SsmoNames::kStrainElementSet, 1},
    {SsmoNames::kUvaNset, SsmoNames::kUvaNodeSet, 2},
    {SsmoNames::kForcesNset, SsmoNames::kForcesNodeSet, 3},
    {SsmoNames::kContactEntity, SsmoNames::kContactNset, 4},
    {SsmoNames::kEnergyEntity, SsmoNames::kEnergyGroup, 6},
};
// An index into kStructuralEntities; it has to move along with the contact row.
constexpr int kContactRow = 4;
constexpr int kContactSurfacesChoice = 1;

// Entry i fills printFlags[i], so order and number must match that array. The texts are lookup
// keys used as they stand: changing a letter changes which attribute is read.
const char* const kPrintAttributes[] = {"adaptive mesh",   "print contact",  "print model change",
                                        "print plastcity", "print residual", "print solve"};

bool boolIfPresent(const Dialog& dialog, const char* name) {
    // The presence test comes first because the getter throws on a missing attribute; a missing
    // switch counts as off.
    return dialog.Has(name) && dialog.GetBool(name);
}

void setIfPresent(const Dialog& dialog, const char* name, int& field) {
    if (dialog.Has(name)) {
        field = dialog.GetInteger(name);
    }
}

// Chosen by the field's type: an unsigned char field is read from a host bool and stored as 0 or
// 1, while an int field takes the host's integer.
void setIfPresent(const Dialog& dialog, const char* name, unsigned char& field) {
    if (dialog.Has(name)) {
        field = dialog.GetBool(name) ? 1 : 0;
    }
}

// The frequency behind a switch: 1 while the switch is 0, else the value truncated toward zero.
// A value that is unset or no int gives 1 with a warning.
void readOutputFrequency(const Dialog& dialog, const char* switchName, const char* valueName,
                         int& frequency) {
    // Without the switch the frequency keeps the value the request already has.
    if (!dialog.Has(switchName)) {
        return;
    }
    if (dialog.GetInteger(switchName) == 0) {
        frequency = 1;
        return;
    }
    const double value = std::trunc(dialog.GetDouble(valueName, kUnsetValue));
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined in C++. A value of 2.9 has become 2 by now; a NaN fails both comparisons and so
    // ends as 1.
    const bool fits =
        value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    if (value == kUnsetValue || !fits) {
        logDeckWarning("    WARNING: No output frequency is specified for this step; 1 is used.");
        frequency = 1;
        return;
    }
    frequency = static_cast<int>(value);
}

// Reads the three result kinds and the values they unlock.
void readKinds(const Dialog& dialog, R& request) {
    bool kinds[3] = {false, false, false};  // odb, fil, dat
    if (dialog.Has(SsmoNames::kResultFileType)) {
        const std::string text = dialog.GetString(SsmoNames::kResultFileType);
        static const char* const kPieces[] = {"odb", "fil", "dat"};
        // The text is a run of three-letter pieces read at offsets 0, 3, 6 and so on: "odbdat"
        // matches at 0 and 3 and gives true, false, true. Unknown pieces and a shorter rest are
        // ignored.
        for (std::size_t at = 0; text != "none" && at + 3 <= text.size(); at += 3) {
            for (int k = 0; k < 3; ++k) {
                kinds[k] = kinds[k] || text.compare(at, 3, kPieces[k]) == 0;
            }
        }
    } else {
        // The separate toggles count just when the combined text is missing; when both exist, the
        // text wins.
        kinds[0] = boolIfPresent(dialog, SsmoNames::kODBtoggle);
        kinds[1] = boolIfPresent(dialog, SsmoNames::kFILtoggle);
        kinds[2] = boolIfPresent(dialog, SsmoNames::kDATtoggle);
    }
    // The toggle's presence still decides whether the field is set at all, even where the kinds
    // came from the text.
    if (dialog.Has(SsmoNames::kODBtoggle)) {
        request.odb = kinds[0] ? 1 : 0;
        if (kinds[0]) {
            // Read without a presence test, so a dialog that asks for odb must carry this
            // attribute or the getter throws.
            request.fieldOrHistory = dialog.GetInteger(SsmoNames::kFieldOrHistory);
        }
    }
    if (dialog.Has(SsmoNames::kFILtoggle)) {
        request.fil = kinds[1] ? 1 : 0;
    }
    if (dialog.Has(SsmoNames::kDATtoggle)) {
        request.dat = kinds[2] ? 1 : 0;
        // The summary and total switches are read when either fil or dat is on, but just for a
        // dialog that has the dat toggle.
        if (kinds[1] || kinds[2]) {
            setIfPresent(dialog, "dat summary", request.datSummary);
            setIfPresent(dialog, "dat total", request.datTotal);
            setIfPresent(dialog, "el dat total", request.elDatTotal);
        }
    }
}

void warnMissingGroup(int groupId) {
    LogTimeStamp();
    GetAbaqusLogger()->Log(
        30, HostServices::Translate("    WARNING: The output request names the group") + " " +
                std::to_string(groupId) + " " +
                HostServices::Translate("which is not in the model; that output is left out."));
}

// The step's node, element and contact requests as the host holds them one by one; false when
// the host holds none that way (a model made before, or by hand), or holds lists of other
// lengths (an item the deck leaves out: the step's output is then written from its group
// items).
bool readEachRequest(const Dialog& dialog, R& request, wabDeck& deck) {
    if (!dialog.Has(SsmoNames::kRequestKeywords)) {
        return false;
    }
    const std::vector<int> keywords = dialog.GetIntegerArray(SsmoNames::kRequestKeywords);
    const std::vector<int> groups = dialog.GetGroupIds(SsmoNames::kRequestGroups);
    const std::vector<std::string> variables = dialog.GetMultiString(SsmoNames::kRequestVariables);
    const std::vector<int> totals = dialog.GetIntegerArray(SsmoNames::kRequestTotals);
    const std::vector<int> frequencies = dialog.GetIntegerArray(SsmoNames::kRequestFrequencies);
    const std::vector<int> options = dialog.GetIntegerArray(SsmoNames::kRequestOptions);
    const std::vector<int> positions = dialog.GetIntegerArray(SsmoNames::kRequestPositions);
    const std::size_t count = keywords.size();
    // The lists are parallel: entry i of each one describes request i. Testing the lengths first
    // keeps the indexing below in range, and returning before the clear leaves the request's list
    // untouched.
    if (groups.size() != count || variables.size() != count || totals.size() != count ||
        frequencies.size() != count || options.size() != count || positions.size() != count) {
        deck.skipItem("output requests", "of a step held one by one",
                      "the host holds them in lists of different lengths; the step's output is "
                      "written from the request's variable groups");
        return false;
    }
    request.requests.clear();
    for (std::size_t i = 0; i < count; ++i) {
        R::Request held;
        held.keyword = keywords[i];
        if (held.keyword < 1 || held.keyword > R::kLastKeyword) {
            deck.skipItem("output request", "of keyword code " + std::to_string(held.keyword),
                          "the code names no output keyword");
            continue;
        }
        // The group id counts only when the kOnASet bit is set; otherwise the request covers the
        // whole model, whatever id the list holds.
        held.group = (options[i] & R::kOnASet) != 0 ? groups[i] : R::kWholeModelGroup;
        std::size_t at = 0;
        const std::string& list = variables[i];
        // Splits at commas: "S,PE" gives "S" from 0 to 2, then "PE" from 3, and at becomes 5, past
        // the size of 4. Because at may equal the size, a trailing comma yields one empty name.
        // Blanks are not trimmed, and an empty list skips the loop.
        while (at <= list.size() && !list.empty()) {
            const std::size_t comma = std::min(list.find(',', at), list.size());
            const std::string name = list.substr(at, comma - at);
            R::Key key = R::S;
            if (R::keyOf(name, key)) {
                held.keys.push_back(key);
            } else {
                deck.skipItem("output variable", name, "it is no output variable");
            }
            at = comma + 1;
        }
        // Values outside the known ones are brought to one neutral value: totals other than 1 and
        // 2 become 0, any negative frequency becomes -1. A frequency of 0 is kept.
        held.totals = totals[i] == 1 || totals[i] == 2 ? totals[i] : 0;
        held.frequency = frequencies[i] >= 0 ? frequencies[i] : -1;
        held.options = options[i] & (1 | 2 | R::kOnThePair);
        held.position = positions[i];
        // Unknown variables are dropped one at a time above, so a request can end up with none; it
        // is then dropped as a whole.
        if (held.keys.empty()) {
            deck.skipItem("output request", "of keyword code " + std::to_string(held.keyword),
                          "it names no output variable");
            continue;
        }
        request.requests.push_back(std::move(held));
    }
    // Set once the lists agree in length, even if single requests were dropped on the way. The
    // true answer tells the caller to look up the set names, which are still open here.
    request.eachRequest = 1;
    return true;
}

}  // namespace

int abqStep::readOutputRequests(StepProxy& step, const char* dialogTypeName) {
    R& request = outputRequest;
    const int id = step.Has(StepNames::kOutputRequestInStep)
                       ? step.GetInteger(StepNames::kOutputRequestInStep)
                       : -1;
    // A step without an output request is no error: the request is marked as not defined and the
    // rest keeps its values.
    if (id < 0) {
        logDeckWarning("    WARNING: No output request is assigned for this step.");
        request.defined = 0;
        return 0;
    }
    request.defined = 1;
    const Dialog dialog = model->GetSsmoManager().Find(id, dialogTypeName);
    readKinds(dialog, request);
    setIfPresent(dialog, "directions", request.directions);
    if (dialog.Has(SsmoNames::kSectionPoints)) {
        // Just the value 1 switches section points on, and the list of points is read only then.
        request.sectionPoints = dialog.GetInteger(SsmoNames::kSectionPoints) == 1 ? 1 : 0;
        if (request.sectionPoints != 0) {
            request.sectionPointLines = dialog.GetMultiString(SsmoNames::kSpecifySectionPoints);
        }
    }
    setIfPresent(dialog, "variable enum", request.variableMode);

    // The name lookups below need the deck, which is there only while readParameters runs. A step
    // without an output request has already returned and does not reach this check.
    Pelmor::CheckInvariant(readingFor != nullptr, "output requests read for a deck");
    // The name of the group with that id, fixed for the deck; the selector is left out when the
    // model has no such group.
    const auto nameGroup = [this, &request, &dialog](const char* attribute, int selector,
                                                     int slot) {
        const int groupId = dialog.GetGroupId(attribute);
        bool found = false;
        for (GroupIterator it(model->GetGroupManager()); !it.Done(); it.Next()) {
            if (it.GetId() == groupId) {
                // A node-set request names the group's *NSET, any other its *ELSET.
                const std::string wanted(attribute);
                // The kind of set is told from the attribute's text: one holding "node set" or
                // "nset" asks for a node set, any other for an element set. A new group attribute
                // has to fit this rule.
                const bool nodeSet = wanted.find("node set") != std::string::npos ||
                                     wanted.find("nset") != std::string::npos;
                std::string name = groupSetName(*readingFor, *model, groupId, nodeSet);
                fixEntityName(name);
                request.setSetName(slot, name);
                found = true;
            }
        }
        if (!found) {
            warnMissingGroup(groupId);
            // The slot gets no name and the selector is marked as left out; the remaining
            // selectors are still read.
            request.leftOut[static_cast<std::size_t>(selector)] = 1;
        }
    };
    const auto regionName = [this, &dialog](const char* attribute) {
        // The name the region's surface is written under.
        return regionSurfaceName(*readingFor,
                                 *model->GetRegionManager().Find(dialog.GetRegionUid(attribute)));
    };

    // Compares the text, not the pointer. Any other type name takes the thermal branch.
    if (std::string(dialogTypeName) == kStructuralDialog) {
        readOutputFrequency(dialog, SsmoNames::kOutputFrequency, SsmoNames::kSpecifyOutputFrequency,
                            request.frequency);
        setIfPresent(dialog, SsmoNames::kElemOutputPosition, request.position);
        for (const KeyAttribute& row : kStructuralKeys) {
            // MISESMAX is not asked for in a model with contact.
            if (dialog.Has(row.attribute) &&
                (row.key != R::MISESMAX || request.contactCount <= 0)) {
                // With contact in the model the MISESMAX key is passed over, not switched off, so
                // it keeps the value it had.
                request.setKey(row.key, dialog.GetBool(row.attribute));
            }
        }
        for (int selector = 0; selector < R::kNumSelectors; ++selector) {
            const EntityRow& row = kStructuralEntities[selector];
            if (!dialog.Has(row.entity)) {
                continue;
            }
            const int value = dialog.GetInteger(row.entity);
            // The selector holds the host's value plus one: 0, the whole model, is stored as 1.
            // The largest int has no successor, so it is refused and this selector and its set
            // stay as they were.
            const std::optional<int> choice = LabelSum(value, 1);
            if (!choice) {
                // No choice has a number after which no int comes.
                NoteReadRefusal(std::string("the output request's choice \"") + row.entity + "\"",
                                "the host answered " + std::to_string(value));
                continue;
            }
            request.selectors[static_cast<std::size_t>(selector)] = *choice;
            if (value == 0) {
                request.setSetName(row.slot, "ALL");
            } else if (selector == kContactRow && value == kContactSurfacesChoice) {
                // A contact pair fills two slots with surface names instead of one with a group;
                // the other nonzero contact choices go through nameGroup into slot 4.
                request.setSetName(4, regionName(SsmoNames::kMasterSurface));
                request.setSetName(5, regionName(SsmoNames::kSlaveSurface));
            } else {
                nameGroup(row.group, selector, row.slot);
            }
        }
    } else {
        readOutputFrequency(dialog, SsmoNames::kThermalFrequency,
                            SsmoNames::kSpecifyThermalFrequency, request.frequency);
        setIfPresent(dialog, SsmoNames::kThermalElemPosition, request.position);
        for (const KeyAttribute& row : kThermalKeys) {
            if (dialog.Has(row.attribute)) {
                request.setKey(row.key, dialog.GetBool(row.attribute));
            }
        }
        if (dialog.Has(SsmoNames::kThermalEntity)) {
            static const char* const kThermalSets[] = {SsmoNames::kThermalNodeSet,
                                                       SsmoNames::kThermalElemSet};
            // Thermal output has a single selector and a single slot, both 0. Host values 0, 1 and
            // 2 are stored as 1, 2 and 3, and value - 1 picks the node set for 1 and the element
            // set for 2.
            const int value = dialog.GetInteger(SsmoNames::kThermalEntity);
            // A value that names no kind of set keeps the whole model.
            request.selectors[0] = value >= 0 && value <= 2 ? value + 1 : R::kWholeModel;
            if (value == 0) {
                request.setSetName(0, "ALL");
            } else if (value == 1 || value == 2) {
                nameGroup(kThermalSets[value - 1], 0, 0);
            }
        }
    }

    // The held requests' sets by their groups' deck names; a request on a group the model does
    // not have is left out.
    if (readEachRequest(dialog, request, *readingFor)) {
        std::vector<R::Request> kept;
        for (R::Request& held : request.requests) {
            if (held.group != R::kWholeModelGroup) {
                // A negative id is not looked up but gives an empty name, which drops the request
                // below just like an unknown group. Element keywords ask for the group's element
                // set, the others for its node set.
                std::string name = held.group >= 0
                                       ? groupSetName(*readingFor, *model, held.group,
                                                      !R::isElementKeyword(held.keyword))
                                       : std::string();
                if (name.empty()) {
                    readingFor->skipItem("output request", "on group " + std::to_string(held.group),
                                         "the model holds no such group");
                    continue;
                }
                fixEntityName(name);
                held.set = name;
            }
            // Surviving requests move to a second list in their old order, so dropping one does
            // not disturb the loop over the first; the list is swapped in after the loop.
            kept.push_back(std::move(held));
        }
        request.requests = std::move(kept);
    }

    if (dialog.Has(SsmoNames::kPRINTtoggle)) {
        request.printToggle = dialog.GetBool(SsmoNames::kPRINTtoggle) ? 1 : 0;
        // Once the dialog has the print toggle, all flags are set anew, even with the toggle off:
        // a missing attribute becomes 0 instead of keeping the old value.
        for (std::size_t i = 0; i < request.printFlags.size(); ++i) {
            request.printFlags[i] =
                dialog.Has(kPrintAttributes[i]) ? dialog.GetInteger(kPrintAttributes[i]) : 0;
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
