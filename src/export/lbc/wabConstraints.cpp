#include "export/lbc/wabConstraints.h"
#include "export/lbc/OpNew.h"

#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/DeckText.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/BareKeywordLines.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcComments.h"
#include "export/lbc/LocationNodes.h"
#include "export/lbc/SubsetExport.h"
#include "export/lbc/wabLoads.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcCategory.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kContactInterference = LbcTypes::kManualAbaqusContactInterference;
constexpr const char* kFreeConvection = LbcTypes::kFreeConvection;
constexpr const char* kConstraintItem = "constraint";

// The family writer of each constraint family of the type table.
struct ConstraintFamilyRow {
    LbcFamily family;
    ConstraintWriters::Family ConstraintWriters::*writer;
};
constexpr ConstraintFamilyRow kConstraintFamilies[] = {
    {LbcFamily::kFixed, &ConstraintWriters::fixed},
    {LbcFamily::kDofGroups, &ConstraintWriters::dofGroups},
    {LbcFamily::kDofGroupsOpNew, &ConstraintWriters::dofGroupsOpNew},
    {LbcFamily::kEnforcedRanges, &ConstraintWriters::enforcedRanges},
    {LbcFamily::kEnforcedDirections, &ConstraintWriters::enforcedDirections},
    {LbcFamily::kEnforcedComponents, &ConstraintWriters::enforcedComponents},
    {LbcFamily::kFilms, &ConstraintWriters::films},
    {LbcFamily::kTemperatureConstraints, &ConstraintWriters::temperatures},
    {LbcFamily::kNodeTemperatures, &ConstraintWriters::nodeTemperatures},
    {LbcFamily::kContactInterference, &ConstraintWriters::contactInterference},
};

// The family writer of the host type name; null for a type no constraint family writes.
ConstraintWriters::Family ConstraintFamilyOf(const std::string& typeName,
                                             const ConstraintWriters& writers) {
    const LbcTypeRow* type = findLbcType(typeName);
    if (type == nullptr) {
        return nullptr;
    }
    for (const ConstraintFamilyRow& row : kConstraintFamilies) {
        if (row.family == type->family) {
            return writers.*row.writer;
        }
    }
    return nullptr;
}

// The keywords remembered for an empty later step, and the line that ends each.
struct ConstraintKeywordRow {
    const char* keyword;
    bool ConstraintKeywords::*used;
    const char* closingLine;
};
constexpr ConstraintKeywordRow kConstraintKeywordRows[] = {
    {"BOUNDARY", &ConstraintKeywords::boundary, "*BOUNDARY, OP=NEW\n"},
    {"CFILM", &ConstraintKeywords::cfilm, "*CFILM, OP=NEW\n"},
    {"SFILM", &ConstraintKeywords::sfilm, "*SFILM, OP=NEW\n"},
    {"FILM", &ConstraintKeywords::film, "*FILM, OP=NEW\n"},
};

// Element families whose faces are the element's two sides (shells); an axisymmetric element's
// faces are its edges, numbered as a solid's.
bool HasSides(ElementFamily family) {
    return IsShellFamily(family);
}

// "%10d," per id, eight to a line; a short last line ends too.
void WriteIdList(wabDeck& deck, const std::vector<int>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        deck.writeInt(ids[i]).writeText(",");
        if (i % 8 == 7) {
            deck.writeText("\n");
        }
    }
    if (ids.size() % 8 != 0) {
        deck.writeText("\n");
    }
}

// The ids of the locations that are in the export.
std::vector<int> LocationIds(FeModel* model, DistributedLbc& locations, int kind) {
    std::vector<int> ids;
    locations.Rewind();
    for (int i = 0; i < locations.NumLocations(); ++i) {
        const int id = locations.GetNextLocation().GetId();
        if (isInSubsetExport(model, kind, id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The element family of the element with that id; kNone when the export lacks it.
ElementFamily FamilyOfElement(FeModel* model, int id) {
    const GlobalElementIterator element = model->GetElemManager().Find(id);
    return element.Done() ? ElementFamily::kNone : FamilyOfType(element.GetElementType());
}

// Each face takes the family of its own element: in a subset export the first location's
// element may lie outside, and a constraint may span shells and solids.
void WriteFaceSurface(FeModel* model, wabDeck& deck, DistributedLbc& locations,
                      const std::string& setName, const ConstraintWriters& writers) {
    deck.writeText("*SURFACE, TYPE=ELEMENT, NAME=").writeString(setName).writeText("\n");
    deck.keywordSummary().countKeyword("SURFACE");
    locations.Rewind();
    for (int i = 0; i < locations.NumLocations(); ++i) {
        const LbcLocation face = locations.GetNextLocation();
        if (!isInSubsetExport(model, kSubsetElement, face.GetId())) {
            continue;
        }
        const ElementFamily family = FamilyOfElement(model, face.GetId());
        const int number =
            writers.faceNumber(family, face.GetFaceOrEdge() + 1, deck.isTurned(face.GetId()));
        if (number == kNoFace) {
            logNoFace(deck, face.GetId(), face.GetFaceOrEdge() + 1);
            continue;
        }
        deck.writeInt(face.GetId()).writeText(",");
        if (HasSides(family)) {
            deck.writeString(shellSideLabel('S', number));
        } else {
            deck.writeText("S").writeString(std::to_string(number));
        }
        deck.writeText("\n");
    }
}

// A film on element faces that its writer writes face by face ("distributionType" 19).
bool IsFaceByFaceFilm(const AttAccessProxy<LbcManager>& constraint, const std::string& typeName) {
    constexpr int kFaceByFace = 19;
    return typeName == LbcTypes::kFreeConvection && constraint.Has(LbcNames::kDistributionType) &&
           constraint.GetInteger(LbcNames::kDistributionType) == kFaceByFace;
}

// Whether the constraint's block holds values at nodes (every *BOUNDARY family): its constraint
// set is the node set of its locations' nodes, whatever they are. A film and a contact
// interference act on the locations themselves.
bool ActsOnNodes(const std::string& typeName) {
    const LbcTypeRow* type = findLbcType(typeName);
    return type != nullptr && type->family != LbcFamily::kFilms &&
           type->family != LbcFamily::kContactInterference;
}

// A face film written face by face names the faces of shells and solids on its lines, but on
// an element without faces of its own (a beam, a truss) its line names the constraint set: the
// set of those elements, which the data lines then need defined.
void WriteFacelessElementSet(FeModel* model, wabDeck& deck, DistributedLbc& locations,
                             const std::string& setName) {
    std::vector<int> ids;
    for (const int id : LocationIds(model, locations, kSubsetElement)) {
        const ElementFamily family = FamilyOfElement(model, id);
        if (family != ElementFamily::kNone && !IsShellFamily(family) && !IsSolidFamily(family) &&
            !IsContinuumShellFamily(family) && !IsAxisymmetricFamily(family)) {
            ids.push_back(id);
        }
    }
    if (ids.empty()) {
        return;
    }
    deck.writeText("*ELSET, ELSET=").writeString(setName).writeText("\n");
    deck.keywordSummary().countKeyword("ELSET");
    WriteIdList(deck, ids);
}

void WriteNodeSet(FeModel* model, wabDeck& deck, DistributedLbc& locations,
                  const std::string& setName) {
    deck.writeText("*NSET, NSET=").writeString(setName).writeText("\n");
    deck.keywordSummary().countKeyword("NSET");
    WriteIdList(deck, lbcNodeIds(model, deck, locations));
}

// The constraint set of the model data: the node set of a constraint that acts on nodes, else by
// the type of the first location.
// facesOneByOne: the constraint's block names its faces itself (a film written face by face)
// and uses no surface.
void WriteConstraintSet(FeModel* model, wabDeck& deck, DistributedLbc& locations, int type,
                        const std::string& typeName, const std::string& setName,
                        const ConstraintWriters& writers, bool facesOneByOne) {
    if (ActsOnNodes(typeName)) {
        WriteNodeSet(model, deck, locations, setName);
        return;
    }
    switch (type) {
        case 0:
            WriteNodeSet(model, deck, locations, setName);
            return;
        case 1:
            deck.writeText("*ELSET, ELSET=").writeString(setName).writeText("\n");
            deck.keywordSummary().countKeyword("ELSET");
            WriteIdList(deck, LocationIds(model, locations, kSubsetElement));
            return;
        case 2:
            if (typeName != kContactInterference && !facesOneByOne) {
                WriteFaceSurface(model, deck, locations, setName, writers);
            } else if (facesOneByOne) {
                WriteFacelessElementSet(model, deck, locations, setName);
            }
            return;
        case 3:
            if (typeName != kFreeConvection) {
                WriteNodeSet(model, deck, locations, setName);
            }
            return;
        default:
            return;
    }
}

// The keyword of a block's keyword line (the card as written) remembered as written in the step.
void RememberConstraintKeyword(wabDeck& deck, const std::string& card) {
    const std::string keyword = card.empty() ? card : card.substr(1);
    for (const ConstraintKeywordRow& row : kConstraintKeywordRows) {
        if (keyword == row.keyword) {
            constraintKeywords(deck).*row.used = true;
        }
    }
}

// The keyword counted; then the family writer's block.
int WriteConstraintBlock(const ConstraintStep& step, const ConstraintBlock& block,
                         const std::string& typeName, const ConstraintWriters& writers) {
    const std::string& card = block.constraint.GetCard();
    const std::string keyword = card.empty() ? card : card.substr(1);
    if (!keyword.empty()) {
        step.deck.keywordSummary().countKeyword(keyword.c_str());
    }
    const ConstraintWriters::Family family = ConstraintFamilyOf(typeName, writers);
    if (family == nullptr) {
        step.deck.skipItem(kConstraintItem, block.constraint.GetName(), "no writer for its type");
        return 0;
    }
    // A family writer that left the constraint out with its own reason has named it already.
    const std::size_t named = step.deck.skippedItems().size();
    // A value that is not finite takes the constraint's block out whole (named there).
    step.deck.beginItem();
    const AmplitudeScope amplitudes(step.deck, step.stepNumber, block.constraint.GetIndex());
    const LoadCount written = family(step, block);
    // A keyword line left without data lines goes; a condition with no block left is named.
    const BareKeywordLines bare = takeOutBareKeywordLines(step.deck);
    if (!step.deck.endItem(kConstraintItem, block.constraint.GetName())) {
        return 0;
    }
    if (written == kLoadCounted && bare.taken > 0 && bare.withData == 0) {
        // Nothing of it is in the deck: named, but where a subset export leaves out every
        // location of it (each logged), as the subset asked.
        if (!subsetLeavesOutEveryLocation(step.model, block.constraint.GetDistributedLbc())) {
            step.deck.skipItem(kConstraintItem, block.constraint.GetName(),
                               bareConditionReason(bare).c_str());
        }
        return 0;
    }
    if (written != kLoadCounted) {
        if (step.deck.skippedItems().size() == named) {
            step.deck.skipItem(kConstraintItem, block.constraint.GetName(),
                               "its writer could not write it");
        }
        return 0;
    }
    return 1;
}

// Whether the step wabConstraints writes is a frequency step (enforcedValue).
struct EnforcedValuesBook {
    bool frequencyStep = false;
};

// Sets the book's flag for the life of one wabConstraints call.
class FrequencyStepScope {
  public:
    FrequencyStepScope(wabDeck& deck, bool frequencyStep) : book_(deck.book<EnforcedValuesBook>()) {
        book_.frequencyStep = frequencyStep;
    }
    ~FrequencyStepScope() { book_.frequencyStep = false; }
    FrequencyStepScope(const FrequencyStepScope&) = delete;
    FrequencyStepScope& operator=(const FrequencyStepScope&) = delete;

  private:
    EnforcedValuesBook& book_;
};

// What each constraint of the step before holds, and whether the current step holds all of it;
// what the last general step held (the base state a perturbation step goes on from), and whether
// the current step is a perturbation step that holds all of that.
struct ConstraintRecordsBook {
    std::vector<std::string> previousDofs;
    bool keepsPrevious = false;
    std::unordered_set<std::string> base;
    bool hasBase = false;
    bool carriesBase = false;
};

// Whether the step holds every constraint of the base state (none of them empty).
bool HoldsBase(const ConstraintRecordsBook& records, const std::unordered_set<std::string>& held) {
    for (const std::string& content : records.base) {
        if (content.empty() || held.count(content) == 0) {
            return false;
        }
    }
    return true;
}

// What a constraint holds: its type and, per location, its place and values. With OP=NEW left
// out, a later step that holds the same keeps every constrained DOF of the step before (the
// values it gives override those of the step before either way). Empty, so that it matches
// nothing, for a location whose values come from tables or cannot be read.
std::string ConstraintContent(const AttAccessProxy<LbcManager>& constraint) {
    std::ostringstream text;
    text.precision(17);
    try {
        DistributedLbc locations = constraint.GetDistributedLbc();
        const int properties = locations.NumProperties();
        text << constraint.GetNeutralName();
        locations.Rewind();
        for (int i = 0; i < locations.NumLocations(); ++i) {
            const LbcLocation location = locations.GetNextLocation();
            if (location.HasTables()) {
                return std::string();
            }
            text << '|' << location.GetLocationType() << ',' << location.GetId() << ','
                 << location.GetFaceOrEdge();
            for (int p = 0; p < properties; ++p) {
                text << ',' << location.GetValueAt(p, 0.0);
            }
        }
    } catch (const Exception&) {
        return std::string();
    }
    return text.str();
}

// What the step's constraints with locations (those the step writes) hold.
std::vector<std::string> StepConstraintContents(LbcManager& lbcs) {
    std::vector<std::string> contents;
    for (int index = 0; index < lbcs.NumLbcs(); ++index) {
        const AttAccessProxy<LbcManager> constraint(&lbcs, index);
        if (constraint.GetCategory() == eCONSTRAINT &&
            constraint.GetDistributedLbc().NumLocations() != 0) {
            contents.push_back(ConstraintContent(constraint));
        }
    }
    return contents;
}

// The last DOF a fixed constraint holds (writeFixedConstraint): the in-plane two in the
// axisymmetric analyses.
int LastFixedDof(int analysisType) {
    return analysisType == 2 || analysisType == 3 ? 2 : 6;
}

// The degrees of freedom a *BOUNDARY constraint holds, one entry per location and DOF
// ("D|<location type>,<id>,<face>|<dof>"), whatever their values and however the host splits
// them among constraints: a fixed constraint its DOFs 1 to LastFixedDof, a constraint of DOF
// groups or enforced ranges each DOF whose value is set. Any other constraint stands for itself, as
// its whole content ("C|" + ConstraintContent), so that it is held only by one like it. An entry ""
// for a content that cannot be read, which nothing holds.
std::vector<std::string> HeldDofs(const AttAccessProxy<LbcManager>& constraint, int analysisType) {
    static const char* const kDofNames[] = {LbcNames::kDof1, LbcNames::kDof2, LbcNames::kDof3,
                                            LbcNames::kDof4, LbcNames::kDof5, LbcNames::kDof6};
    const LbcTypeRow* type = findLbcType(constraint.GetNeutralName());
    const LbcFamily family = type != nullptr ? type->family : LbcFamily::kNoWriter;
    const bool fixed = family == LbcFamily::kFixed;
    if (!fixed && family != LbcFamily::kDofGroups && family != LbcFamily::kDofGroupsOpNew &&
        family != LbcFamily::kEnforcedRanges) {
        const std::string content = ConstraintContent(constraint);
        return {content.empty() ? content : "C|" + content};
    }
    std::vector<std::string> held;
    try {
        DistributedLbc locations = constraint.GetDistributedLbc();
        locations.Rewind();
        for (int i = 0; i < locations.NumLocations(); ++i) {
            const LbcLocation location = locations.GetNextLocation();
            if (location.HasTables()) {
                return {std::string()};
            }
            const std::string place = "D|" + std::to_string(location.GetLocationType()) + ',' +
                                      std::to_string(location.GetId()) + ',' +
                                      std::to_string(location.GetFaceOrEdge()) + '|';
            for (int dof = 1; dof <= 6; ++dof) {
                const char* name = kDofNames[dof - 1];
                const bool set = fixed ? dof <= LastFixedDof(analysisType)
                                       : location.HasProperty(name) &&
                                             location.GetValue(name, kUnsetValue) != kUnsetValue;
                if (set) {
                    held.push_back(place + std::to_string(dof));
                }
            }
        }
    } catch (const Exception&) {
        return {std::string()};
    }
    return held;
}

// Every DOF the step's constraints hold (HeldDofs).
std::vector<std::string> StepHeldDofs(LbcManager& lbcs, int analysisType) {
    std::vector<std::string> held;
    for (int index = 0; index < lbcs.NumLbcs(); ++index) {
        const AttAccessProxy<LbcManager> constraint(&lbcs, index);
        if (constraint.GetCategory() == eCONSTRAINT &&
            constraint.GetDistributedLbc().NumLocations() != 0) {
            const std::vector<std::string> own = HeldDofs(constraint, analysisType);
            held.insert(held.end(), own.begin(), own.end());
        }
    }
    return held;
}

// A later step ends each keyword of the steps before it that it writes no block of: a keyword
// it does write starts over with ", OP=NEW" already.
void EndKeywordsNotRewritten(wabDeck& deck, const ConstraintKeywords& before, int stepNumber) {
    const ConstraintKeywords& written = constraintKeywords(deck);
    for (const ConstraintKeywordRow& row : kConstraintKeywordRows) {
        if (before.*row.used && !(written.*row.used)) {
            // The step's first block of the keyword: a later one gets no second OP=NEW.
            opNewOnce(deck, stepNumber, row.closingLine);
            deck.writeText(row.closingLine);
        }
    }
}

}  // namespace

int wabConstraints(int analysisType, FeModel* model, AttAccessProxy<StepManager> step,
                   wabDeck& deck, int mode, int stepNumber, const ConstraintWriters& writers) {
    if (stepNumber == 1) {
        constraintKeywords(deck) = ConstraintKeywords();
    }
    const ConstraintStep call{analysisType, model, step, deck, stepNumber, writers};
    const bool history = mode == kHistoryPass;
    const ConstraintKeywords before = constraintKeywords(deck);
    LbcManager& lbcs = step.GetLbcManager();
    if (history) {
        constraintKeywords(deck) = ConstraintKeywords();
        ConstraintRecordsBook& records = deck.book<ConstraintRecordsBook>();
        const std::vector<std::string> current = StepConstraintContents(lbcs);
        const std::unordered_set<std::string> held(current.begin(), current.end());
        // A step that holds every DOF the step before held, at whatever value, restates
        // them without OP=NEW: its values replace those before. (ccx refuses a beam's rotations
        // held again after OP=NEW: "zero coefficient in cascade".)
        std::vector<std::string> dofs = StepHeldDofs(lbcs, analysisType);
        const std::unordered_set<std::string> heldDofs(dofs.begin(), dofs.end());
        records.keepsPrevious = stepNumber > 1 && !records.previousDofs.empty();
        for (const std::string& dof : records.previousDofs) {
            records.keepsPrevious =
                records.keepsPrevious && !dof.empty() && heldDofs.count(dof) != 0;
        }
        records.previousDofs = std::move(dofs);
        if (stepNumber == 1) {
            records.base.clear();
            records.hasBase = false;
        }
        const bool perturbation = isPerturbationStepType(step.GetType());
        records.carriesBase = perturbation && records.hasBase && HoldsBase(records, held);
        if (!perturbation) {
            records.base = held;
            records.hasBase = true;
        }
    }
    const ConstraintRecordsBook& records = deck.book<ConstraintRecordsBook>();
    const FrequencyStepScope frequency(
        deck, history && step.GetType() == StepTypes::kNaturalFrequencyExtractionStep);
    int count = 0;
    for (int index = 0; index < lbcs.NumLbcs(); ++index) {
        const AttAccessProxy<LbcManager> constraint(&lbcs, index);
        if (constraint.GetCategory() != eCONSTRAINT) {
            continue;
        }
        DistributedLbc locations = constraint.GetDistributedLbc();
        if (locations.NumLocations() == 0) {
            if (!history) {
                logSkippedLbc("      Boundray condition set", constraint.GetName());
                deck.skipItem(kConstraintItem, constraint.GetName(), "its geometry is not meshed");
            }
            continue;
        }
        locations.Rewind();
        const LbcLocation first = locations.GetNextLocation();
        const int type = first.GetLocationType();
        const std::string typeName = constraint.GetNeutralName();
        const std::string setName =
            constraintSetName(deck, constraint.GetName(), constraint.GetId(), stepNumber);
        if (history && records.carriesBase &&
            records.base.count(ConstraintContent(constraint)) != 0) {
            // The base state's own constraint: the solver keeps it in the perturbation step.
            // Given again there, its value would be a perturbation (ccx writes it into every
            // mode of a frequency step).
            writeLbcComment(deck, constraint);
            deck.writeText("**% held by the base state, which goes on in this step\n");
            ++count;
            continue;
        }
        if (history) {
            writeLbcComment(deck, constraint);
            count +=
                WriteConstraintBlock(call, {constraint, count + 1, setName}, typeName, writers);
        } else {
            writeLbcDescription(deck, constraint);
            WriteConstraintSet(model, deck, locations, type, typeName, setName, writers,
                               IsFaceByFaceFilm(constraint, typeName));
            ++count;
        }
    }
    if (history) {
        deck.writeText("**%\n**% Number of Constraints = ")
            .writeInt(count)
            .writeText(" in current step\n**%\n");
        if (records.carriesBase) {
            // The base state's keywords go on: the next step ends what it does not write again.
            ConstraintKeywords& written = constraintKeywords(deck);
            for (const ConstraintKeywordRow& row : kConstraintKeywordRows) {
                written.*row.used = written.*row.used || before.*row.used;
            }
        } else if (stepNumber > 1) {
            EndKeywordsNotRewritten(deck, before, stepNumber);
        }
    }
    return count;
}

double enforcedValue(wabDeck& deck, double value) {
    return deck.book<EnforcedValuesBook>().frequencyStep ? 0.0 : value;
}

ConstraintKeywords& constraintKeywords(wabDeck& deck) {
    return deck.book<ConstraintKeywords>();
}

bool constraintsStartOver(const ConstraintStep& step) {
    const ConstraintRecordsBook& records = step.deck.book<ConstraintRecordsBook>();
    return step.stepNumber != 1 && !records.keepsPrevious && !records.carriesBase;
}

void writeConstraintKeywordLine(const ConstraintStep& step, const std::string& card) {
    writeConstraintKeywordLine(step, card, std::string(), kAmplitudeBeforeOpNew);
}

void writeConstraintKeywordLine(const ConstraintStep& step, const std::string& card,
                                const std::string& amplitudeName, AmplitudePlace place,
                                const char* parameter) {
    std::string amplitude;
    if (!amplitudeName.empty()) {
        amplitude = parameter + amplitudeDeckName(step.deck, amplitudeName);
    }
    const char* opNew =
        constraintsStartOver(step) ? opNewOnce(step.deck, step.stepNumber, card) : "";
    RememberConstraintKeyword(step.deck, card);
    step.deck.writeString(OneLine(card));
    if (place == kAmplitudeBeforeOpNew) {
        step.deck.writeString(amplitude).writeText(opNew);
    } else {
        step.deck.writeText(opNew).writeString(amplitude);
    }
    step.deck.writeText("\n");
}

void writeConstraintKeywordLine(const ConstraintStep& step, const std::string& card,
                                const std::vector<KeywordAmplitude>& amplitudes) {
    RememberConstraintKeyword(step.deck, card);
    step.deck.writeString(OneLine(card))
        .writeText(constraintsStartOver(step) ? opNewOnce(step.deck, step.stepNumber, card) : "");
    for (const KeywordAmplitude& amplitude : amplitudes) {
        if (amplitude.name.empty()) {
            continue;
        }
        step.deck.writeText(amplitude.parameter)
            .writeString(amplitudeDeckName(step.deck, amplitude.name));
    }
    step.deck.writeText("\n");
}

std::string constraintSetName(wabDeck& deck, const std::string& name, int constraintId,
                              int stepNumber) {
    const std::string safe = deckNamePart(name, kMadeConstraintName);
    return deckNameBook(deck, DeckNameSpace::kSets)
        .claim("constraint set:" + std::to_string(stepNumber) + ":" + std::to_string(constraintId),
               "BC_" + safe + "_Step" + std::to_string(stepNumber), false);
}

}  // namespace PelmorOrvia
