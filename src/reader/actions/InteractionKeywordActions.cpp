#include "reader/actions/InteractionKeywordActions.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "pelmor_api/base/BoltThread.h"
#include "pelmor_api/base/RealText.h"
#include "reader/actions/DataLineText.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/ScanLayout.h"
#include "reader/base/DeckText.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/history/abrHistory.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/interactions/abrChangeFrictionList.h"
#include "reader/interactions/abrClearanceList.h"
#include "reader/interactions/abrCouplingList.h"
#include "reader/interactions/abrInteractionList.h"
#include "reader/interactions/abrInterferenceList.h"
#include "reader/interactions/abrRigidBodyList.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/interactions/abrTieList.h"
#include "reader/model/abrModelFields.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/ParameterText.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrNodeSet.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;
using F = ValueForm;

std::string UpperOf(const char* text) {
    return UpperCaseCopy(text != nullptr ? std::string(text) : std::string());
}
double RealOrZero(const char* text) {
    double value = 0.0;
    // A value given that is no number is refused with its keyword line, never read as 0.
    return text != nullptr && ReadRealField(text, value) ? value : 0.0;
}
int StepOfNextBlock(const Context& c) {
    return c.deck.history.StepCount() + 1;
}

// ---- Surfaces ------------------------------------------------------------------------------

bool ToSurface(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.surfaces.Current().SetLine(c.dataLine);
    return c.deck.surfaces.AddParameter(id, TextOf(v));
}

void EndSurface(Context& c, DeckBlock) {
    c.WriteDoneOnce(B::Surface, "  ...Done parsing *Surface Definition");
    ++c.state.counters.surfaces;
    c.deck.surfaces.AddCurrent();
}

// ---- Surface interactions, behaviour and friction -------------------------------------------

bool SurfaceInteractionName(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_NAME) {
        return false;
    }
    const std::string name = TextOf(v);
    c.deck.interactions.CurrentInteraction().SetName(name);
    c.state.interactions.lastInteractionName = name;
    return true;
}

}  // namespace

const std::vector<std::string>& HeldOverclosureLaws() {
    static const std::vector<std::string> laws = {"HARD", "LINEAR", "EXPONENTIAL", "TIED"};
    return laws;
}

const std::vector<std::string>& ContactPairTypes() {
    static const std::vector<std::string> types = {"SURFACETOSURFACE", "NODETOSURFACE"};
    return types;
}

namespace {

bool IsHeldOverclosure(const std::string& law) {
    const std::vector<std::string>& laws = HeldOverclosureLaws();
    return std::find(laws.begin(), laws.end(), law) != laws.end();
}

bool SurfaceBehaviorParameter(Context& c, DeckBlock, int id, const char* text) {
    if (id == PARAM_NOSEPARATION) {
        c.deck.interactions.AddInteractionInt("NOSEPARATION", 1);
        return true;
    }
    if (id == PARAM_PRESSURE_OVERCLOSURE) {
        const std::string law = UpperOf(text);
        c.deck.interactions.AddInteractionText("PRESOVCL", law);
        c.state.interactions.overclosureNeedsLine =
            law == "LINEAR" || law == "EXPONENTIAL" || law == "TABULAR" || law == "TIED";
        c.state.interactions.overclosureLaw = law;
        if (!IsHeldOverclosure(law) && !c.state.history.inHistoryData) {
            c.WarnLine(c.dataLine,
                       "*SURFACE BEHAVIOR PRESSURE-OVERCLOSURE=%s is not held by the import: "
                       "the interaction comes back with HARD contact, its law's data lines "
                       "unread",
                       {law});
        }
        return true;
    }
    return false;
}

// Inside a step a *SURFACE BEHAVIOR is the new behaviour of a *CHANGE SURFACE BEHAVIOR, which
// the import does not read: the block is named and left out, never added to the interaction the
// model data defined.
void EndSurfaceBehavior(Context& c, DeckBlock) {
    c.WriteLine("  ...Done parsing *SURFACE BEHAVIOR Line");
    const bool needsLine = c.state.interactions.overclosureNeedsLine;
    c.state.interactions.overclosureNeedsLine = false;
    c.state.interactions.overclosureLaw.clear();
    // A law without the values of its line (named at the keyword line, or its line left out and
    // named there): nothing is made of it.
    if (c.state.blockLeftOut ||
        (c.state.blockLinesLeftOut.test(static_cast<std::size_t>(B::SurfaceBehavior)) &&
         needsLine)) {
        c.deck.interactions.DropInteractionBlock();
        return;
    }
    if (c.state.history.inHistoryData) {
        c.deck.interactions.DropInteractionBlock();
        c.WarnLine(c.dataLine,
                   "*SURFACE BEHAVIOR inside a step changes a surface interaction (*CHANGE SURFACE "
                   "BEHAVIOR), which the import does not read: the block is skipped");
        // Its parameters go with it, not named again.
        c.LeaveOutBlockParameters(c.dataLine);
        return;
    }
    c.deck.interactions.AddInteraction();
}

void AddRoughFriction(abrInteractionList& interactions) {
    interactions.AddInteractionInt("ROUGH", 0);
    interactions.AddInteractionReal("FCOEFF1", 0.0);
}

// The friction formulation of a *FRICTION parameter: for the surface interaction, or for the
// friction change in friction-change mode.
struct FrictionParameter {
    int id;
    int changeType;
    const char* valueName;  // null: ROUGH
    int rough;
};
const FrictionParameter kFrictionParameters[] = {
    {PARAM_ROUGH, 1, nullptr, 0},
    {PARAM_ELASTICSLIP, 2, "ELASTICSLIP", 1},
    {PARAM_SLIPTOLERANCE, 3, "SLIPTOLERANCE", 2},
};

bool FrictionParameterAction(Context& c, DeckBlock, int id, const char* text) {
    InteractionActionState& state = c.state.interactions;
    for (const FrictionParameter& row : kFrictionParameters) {
        if (row.id != id) {
            continue;
        }
        state.frictionParameters = true;
        if (state.frictionChangeMode) {
            state.frictionType = row.changeType;
            if (row.valueName != nullptr) {
                state.frictionSecondValue = RealOrZero(text);
            }
            return true;
        }
        abrInteractionList& interactions = c.deck.interactions;
        interactions.AddInteractionInt("FRICTION", 1);
        if (row.valueName == nullptr) {
            AddRoughFriction(interactions);
        } else {
            interactions.AddInteractionReal(row.valueName, RealOrZero(text));
            interactions.AddInteractionInt("ROUGH", row.rough);
        }
        return true;
    }
    return false;
}

// argument: 1 for a line without a comma. The first value is the friction coefficient, the
// second the stick slope (CalculiX; Abaqus reads it as the slip rate of the friction table).
// Further values (the table's dependencies) are named as fields not read, further lines as not
// held; the first line's coefficient and stick slope are kept.
void FrictionLine(Context& c, DeckBlock, const char* text, int argument) {
    const int count = c.CutFields(text);
    if (count < 0) {
        return;
    }
    InteractionActionState& state = c.state.interactions;
    const bool furtherLine = state.frictionData;
    state.frictionData = true;
    DataFields& fields = c.fields;
    // A line without commas gives the coefficient alone: a field after its blank is named as
    // not read. The solver refuses a coefficient that is not above 0 (a blank one is 0).
    const double first = RealOr(fields, 0, 0.0);
    if (!furtherLine && !(first > 0.0)) {
        state.frictionData = false;
        c.LeaveOutLine(
            "field 1 is blank, missing or not above 0: the solver needs a friction "
            "coefficient above 0");
        return;
    }
    if (furtherLine) {
        c.WarnLine(c.dataLine,
                   "*FRICTION values after the coefficient and the stick slope, and further "
                   "data lines, are not held by the import: the friction comes back with its "
                   "first line's two values");
        return;
    }
    double second = 0.0;
    const bool secondGiven =
        argument != 1 && count >= 2 && !fields.IsEmpty(1) && ReadReal(fields[1], second);
    if (state.frictionChangeMode) {
        state.frictionCoefficient = first;
        state.frictionStickSlopeGiven = secondGiven;
        state.frictionStickSlope = second;
        return;
    }
    c.deck.interactions.AddInteractionReal("FCOEFF1", first);
    if (secondGiven) {
        c.deck.interactions.AddInteractionReal("FCOEFF2", second);
    }
}

void EndFriction(Context& c, DeckBlock block) {
    InteractionActionState& state = c.state.interactions;
    if (state.frictionChangeMode && !state.frictionData && !state.frictionParameters &&
        state.frictionChangeStoredAt == 0) {
        // A change without a coefficient changes nothing the host could hold: the solver reads
        // no coefficient from it, and a change of coefficient 0 would be refused on export.
        c.WarnLine(c.blockLine,
                   "*FRICTION under *CHANGE FRICTION has no data line: no friction change is "
                   "made of it");
        state.frictionChangeMode = false;
    } else if (state.frictionChangeMode) {
        const int type = state.frictionData && !state.frictionParameters ? 6 : state.frictionType;
        state.frictionType = type;
        abrChangeFrictionList& changes = c.deck.frictionChanges;
        changes.SetFriction(type, state.frictionCoefficient, state.frictionSecondValue);
        changes.Current().stickSlopeGiven = state.frictionStickSlopeGiven ? 1 : 0;
        changes.Current().stickSlope = state.frictionStickSlope;
        // A later *FRICTION of the step replaces what this one gives, as the solver takes it.
        if (state.frictionChangeStoredAt != 0) {
            changes.UpdateStored(state.frictionChangeStoredAt);
        } else {
            changes.AddCurrent();
            state.frictionChangeStoredAt = changes.Count();
        }
    } else if (c.state.history.stepOpen &&
               c.LeftOutWithSkippedParent("*CHANGE FRICTION", "*FRICTION")) {
        c.deck.interactions.DropInteractionBlock();
    } else if (c.state.history.stepOpen) {
        // Abaqus reads *FRICTION in a step only after a *CHANGE FRICTION of that step. ccx reads
        // one that no *CHANGE FRICTION of the deck comes before as model data (its values then
        // hold from the first step), and stops on one after a *CHANGE FRICTION of an earlier
        // step. The interaction keeps its model data.
        c.WarnLine(c.blockLine,
                   "*FRICTION in a step without a *CHANGE FRICTION before it in the step, which "
                   "Abaqus does not read there (ccx reads it as model data, or refuses it after "
                   "a *CHANGE FRICTION of an earlier step): the block is left out");
        c.LeaveOutBlockParameters(c.blockLine);
        c.deck.interactions.DropInteractionBlock();
    } else {
        c.WriteLine("  ...Done parsing *FRICTION Line");
        abrInteractionList& interactions = c.deck.interactions;
        if (c.state.blockLeftOut) {
            interactions.DropInteractionBlock();
            state.frictionData = false;
            state.frictionParameters = false;
            state.frictionStickSlopeGiven = false;
            return;
        }
        // A friction whose line was left out (named there) is none.
        const bool lineLeftOut =
            !state.frictionData && c.state.blockLinesLeftOut.test(static_cast<std::size_t>(block));
        if (!state.frictionParameters && !lineLeftOut) {
            interactions.AddInteractionInt("FRICTION", 1);
            if (!state.frictionData) {
                c.WriteLine(
                    "  ...*FRICTION keyword without any data and parameter setting has been "
                    "imported as *FRICTION, ROUGH.");
                AddRoughFriction(interactions);
            }
        }
        interactions.AddInteraction();
    }
    state.frictionData = false;
    state.frictionParameters = false;
    state.frictionStickSlopeGiven = false;
}

// ---- Gap conductance -----------------------------------------------------------------------

// The conductance and the clearance; a field past them (a temperature) is named as not read.
void GapConductanceLine(Context& c, DeckBlock, const char* text, int) {
    if (c.CutFields(text) < 0) {
        return;
    }
    double pair[2] = {0.0, 0.0};
    ReadFieldLayout(c.fields, "rr", pair);
    std::vector<double>& values = c.deck.fields.currentGapConductance.firstValues;
    values.push_back(pair[1]);
    values.push_back(pair[0]);
}

void EndGapConductance(Context& c, DeckBlock) {
    GapConductanceRecord& record = c.deck.fields.currentGapConductance;
    // Without its table (named at the keyword line) it is none.
    if (c.state.blockLeftOut) {
        record.Reset();
        return;
    }
    record.SetName(c.state.interactions.lastInteractionName);
    c.deck.fields.gapConductances.push_back(record);
    record.Reset();
    c.WriteDoneOnce(B::GapConductance, "  ...Done parsing *GAP CONDUCTANCE Block");
    ++c.state.counters.gapConductances;
}

// ---- Contact pairs -------------------------------------------------------------------------

struct PairParameter {
    int id;
    const char* name;
    char form;  // 't' upper text, 'f' flag 1, 'r' real (a value that is none is refused)
};
const PairParameter kPairParameters[] = {
    {PARAM_INTERACTION, "INTERACTION", 't'}, {PARAM_TYPE, "TYPE", 't'},
    {PARAM_SMALLSLIDING, "SSLIDING", 'f'},   {PARAM_TIED, "TIED", 'f'},
    {PARAM_SYMMETRIC, "SYMMETRIC", 'f'},     {PARAM_ADJUST, "ADJUST", 'r'},
    {PARAM_EXTENSIONZONE, "EXTZONE", 'r'},   {PARAM_HCRIT, "HCRIT", 'r'},
    {PARAM_SMOOTH, "SMOOTH", 'r'},
};

bool IsContactPairType(const std::string& type) {
    const std::vector<std::string>& types = ContactPairTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool ContactPairParameter(Context& c, DeckBlock, int id, const char* text) {
    abrInteractionList& interactions = c.deck.interactions;
    interactions.CurrentPair().SetLine(c.dataLine);
    for (const PairParameter& row : kPairParameters) {
        if (row.id != id) {
            continue;
        }
        if (row.form == 't') {
            const std::string value = UpperOf(text);
            if (id == PARAM_TYPE && !IsContactPairType(value)) {
                c.WarnLine(c.dataLine,
                           "*CONTACT PAIR TYPE=%s is not a type the import reads: the pair "
                           "comes back NODE TO SURFACE",
                           {value});
            }
            interactions.AddPairText(row.name, value);
            if (id == PARAM_INTERACTION) {
                interactions.CurrentPair().SetName(value);
            }
            return true;
        }
        if (row.form == 'f') {
            interactions.AddPairInt(row.name, 1);
        } else if (id == PARAM_ADJUST) {
            // ADJUST may name a node set: the host holds an adjust depth only.
            double adjust = 0.0;
            if (text != nullptr && ReadReal(text, adjust)) {
                interactions.AddPairReal(row.name, adjust);
            } else {
                c.LeaveOutParameter(c.dataLine, "ADJUST",
                                    "*CONTACT PAIR ADJUST=%s names a node set, which the import "
                                    "does not hold: the pair comes back without ADJUST",
                                    {UpperOf(text)});
            }
        } else {
            interactions.AddPairReal(row.name, RealOrZero(text));
        }
        return true;
    }
    return false;
}

void ContactPairLine(Context& c, DeckBlock, const char* text, int) {
    // A block without parameters is placed at its first line.
    if (c.deck.interactions.CurrentPair().Line() == 0) {
        c.deck.interactions.CurrentPair().SetLine(c.dataLine);
    }
    // The slave and the master surface; a field past them is named as not read.
    const std::string line = UpperOf(text);
    DataFields& fields = c.fields;
    const int count = c.CutFields(line.c_str());
    if (count >= 2) {
        c.deck.interactions.CurrentPair().AddSurfacePair(std::string(fields[0]),
                                                         std::string(fields[1]));
    }
}

void EndContactPair(Context& c, DeckBlock) {
    c.WriteDoneOnce(B::ContactPair, "  ...Done parsing *Contact Pair");
    c.deck.interactions.AddPair();
    ++c.state.counters.contacts;
}

// ---- Clearances ----------------------------------------------------------------------------

bool ClearanceParameter(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    InteractionActionState& state = c.state.interactions;
    if (id == PARAM_BOLT) {
        state.bolt = true;
    } else if (id == PARAM_TABULAR) {
        state.tabular = true;
    }
    return c.deck.clearances.AddParameter(id, v);
}

// A bolt's first line that gives the major diameter takes it, and the mean diameter beside it is
// the thread's: the host holds the major and derives the mean from it and the pitch, as the
// export writes both. A mean the thread does not give is named as not held.
void BoltMeanBesideMajor(Context& c, double major, double pitch) {
    double mean = 0.0;
    const std::string_view text = c.fields[3];
    const double derived = BoltMeanDiameter(major, pitch);
    if (ReadReal(text, mean) && mean == derived) {
        return;
    }
    c.LeaveOutFields(
        {4},
        "*CLEARANCE data line: the mean diameter '%s' beside the major diameter is not "
        "the thread's (the major less 0.649519 times the pitch: %s): the host holds "
        "the major diameter and derives the mean from it",
        {std::string(text), ShortestRealText(derived)});
}

void ClearanceLine(Context& c, DeckBlock, const char* text, int) {
    InteractionActionState& state = c.state.interactions;
    DataFields& fields = c.fields;
    const int line = ++state.clearanceLines;
    // A bolt's table lines may begin with a word, which is passed over.
    const int given = c.CutFields(text, state.bolt && line > 1 ? "-|R" : nullptr);
    if (given < 0) {
        return;
    }
    // A table line holds up to eight values: a field past them is named as not read.
    constexpr int kMostTableFields = 8;
    const int count = std::min(given, kMostTableFields);
    double reals[kMostTableFields] = {};
    int read = 0;
    const auto collect = [&](int from) {
        for (int i = from; i < count; ++i) {
            if (ReadReal(fields[static_cast<std::size_t>(i)], reals[read])) {
                ++read;
            }
        }
    };
    if (state.bolt && line == 1) {
        double values[4] = {};
        ReadReal(fields[0], values[0]);
        ReadReal(fields[1], values[1]);
        if (!fields.IsEmpty(2)) {
            ReadReal(fields[2], values[2]);
            if (!fields.IsEmpty(3)) {
                BoltMeanBesideMajor(c, values[2], values[1]);
            }
        } else {
            ReadReal(fields[3], values[3]);
        }
        c.deck.clearances.AddDataLine(values);
    } else if (state.bolt) {
        double first = 0.0;
        const bool node = ReadReal(fields[0], first);
        if (!node && !fields.IsEmpty(0) && c.deck.clearances.Current().NodeSet().empty()) {
            c.deck.clearances.Current().SetNodeSet(UpperCaseCopy(std::string(fields[0])),
                                                   c.dataLine);
        }
        collect(node ? 0 : 1);
        c.deck.clearances.SetTable(reals, read);
    } else if (state.tabular) {
        collect(0);
        c.deck.clearances.SetTable(reals, read);
    }
}

void EndClearance(Context& c, DeckBlock) {
    c.WriteDoneOnce(B::Clearance, "  ...Done parsing *CLEARANCE");
    ++c.state.counters.clearances;
    c.deck.clearances.Current().SetValid(1);
    c.deck.clearances.AddCurrent();
    c.deck.clearances.Current().Clear();
    InteractionActionState& state = c.state.interactions;
    state.bolt = false;
    state.tabular = false;
    state.clearanceLines = 0;
}

// ---- Ties ----------------------------------------------------------------------------------

struct TieParameter {
    int id;
    const char* name;  // null: the tie's name
    char form;         // 't' upper text, 'r' real only when a number
};
const TieParameter kTieParameters[] = {
    {PARAM_NAME, nullptr, 't'},
    {PARAM_ADJUST, "Adjust", 't'},
    {PARAM_TYPE, "Type", 't'},
    {PARAM_TIEDNSET, "Tied Nset", 't'},
    {PARAM_NOROTATION, "Norotation", 't'},
    {PARAM_NOTHICKNESS, "Nothickness", 't'},
    {PARAM_CONSTRAINTRATIO, "ConstraintRatio", 'r'},
    {PARAM_POSITION_TIE, "PositionTolerance", 'r'},
};

bool TieParameterAction(Context& c, DeckBlock, int id, const char* text) {
    abrTieList& ties = c.deck.ties;
    ties.Current().SetLine(c.dataLine);
    for (const TieParameter& row : kTieParameters) {
        if (row.id != id) {
            continue;
        }
        double value = 0.0;
        if (row.name == nullptr) {
            ties.Current().SetName(UpperOf(text));
        } else if (row.form == 't') {
            ties.AddText(row.name, UpperOf(text));
        } else if (text != nullptr && ReadRealField(text, value)) {
            ties.AddReal(row.name, value);
        } else {
            return false;
        }
        return true;
    }
    return false;
}

void EndTie(Context& c, DeckBlock) {
    c.WriteDoneOnce(B::Tie, "  ...Done Parsing *TIE Block ");
    if (c.state.blockLeftOut) {
        c.deck.ties.DropCurrent();
        return;
    }
    c.deck.ties.AddCurrent();
    ++c.state.counters.ties;
}

// ---- Couplings -----------------------------------------------------------------------------

// A *COUPLING opens a coupling that its *KINEMATIC or *DISTRIBUTING closes. The solver refuses
// a *COUPLING that no such block follows; here its name and parameters become the next one's.
void OpenCoupling(Context& c) {
    int& open = c.state.interactions.openCouplingLine;
    if (open == c.dataLine) {
        return;
    }
    if (open != 0) {
        c.WarnLine(c.dataLine,
                   "*COUPLING after a *COUPLING that no *KINEMATIC or *DISTRIBUTING follows: the "
                   "earlier one's name and parameters are read into this one");
    }
    open = c.dataLine;
}

bool CouplingParameter(Context& c, DeckBlock, int id, const char* text) {
    OpenCoupling(c);
    abrCouplingList& couplings = c.deck.couplings;
    int node = 0;
    double radius = 0.0;
    couplings.Current().SetLine(c.dataLine);
    switch (id) {
        case PARAM_NAME:
            couplings.Current().SetName(UpperOf(text));
            return true;
        case PARAM_REFNODE:
            if (text != nullptr && ReadInt(text, node)) {
                couplings.AddInt("Ref Node", node);
                return true;
            }
            return false;
        case PARAM_SURFACE:
            couplings.AddText("Surface", UpperOf(text));
            return true;
        case PARAM_ORIENTATION:
            couplings.AddText("Orientation", UpperOf(text));
            return true;
        case PARAM_INFLUENCERADIUS:
            if (text != nullptr && ReadRealField(text, radius)) {
                couplings.AddReal("Influence Radius", radius);
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool DistributingParameter(Context& c, DeckBlock, int id, const char* text) {
    if (id == PARAM_COUPLING) {
        c.deck.couplings.AddText("Coupling", UpperOf(text));
        return true;
    }
    if (id == PARAM_WEIGHTINGMETHOD) {
        c.deck.couplings.AddText("Weighting Method", UpperOf(text));
        return true;
    }
    return false;
}

// A *COUPLING line without parameters (which place it) is the keyword line before its
// *KINEMATIC or *DISTRIBUTING. One right after another *KINEMATIC or *DISTRIBUTING (given twice)
// follows no *COUPLING, which the solver refuses: it is left out.
void EndCouplingKind(Context& c, DeckBlock block) {
    InteractionActionState& state = c.state.interactions;
    // The kind of a coupling left out (its name defined again, named at its line) goes with it,
    // and so does the kind of a *COUPLING skipped whole.
    if (c.state.blockLeftOut ||
        c.LeftOutWithSkippedParent("*COUPLING",
                                   block == B::Kinematic ? "*KINEMATIC" : "*DISTRIBUTING")) {
        state.openCouplingLine = 0;
        state.couplingKindLine = c.blockLine;
        c.deck.couplings.DropCurrent();
        return;
    }
    const int before =
        c.blockLine > 1 ? c.deck.fields.lineMap.KeywordLineAtOrBefore(c.blockLine - 1) : 0;
    const bool stray = state.openCouplingLine == 0 && state.couplingKindLine != 0 &&
                       before == state.couplingKindLine;
    state.openCouplingLine = 0;
    state.couplingKindLine = c.blockLine;
    if (stray) {
        c.WarnLine(c.blockLine, "%s follows no *COUPLING: it is left out",
                   {block == B::Kinematic ? "*KINEMATIC" : "*DISTRIBUTING"});
        c.deck.couplings.DropCurrent();
        return;
    }
    if (c.deck.couplings.Current().Line() == 0 && c.blockLine > 1) {
        c.deck.couplings.Current().SetLine(
            c.deck.fields.lineMap.KeywordLineAtOrBefore(c.blockLine - 1));
    }
    c.deck.couplings.AddText("Type", block == B::Kinematic ? "Kinematic" : "Distributing");
    c.deck.couplings.AddCurrent();
}

// ---- Rigid bodies --------------------------------------------------------------------------

bool RigidBodyParameter(Context& c, DeckBlock, int id, const char* text) {
    abrRigidBody& body = c.deck.rigidBodies.Current();
    int node = 0;
    if (id == PARAM_REFNODE) {
        if (text != nullptr && ReadIntAnyBase(text, node)) {
            body.referenceNode = node;
            body.referenceKind = abrRigidBody::kNodeNumber;
        } else {
            body.referenceNodeSet = UpperOf(text);
            body.referenceKind = abrRigidBody::kNodeSet;
        }
    } else if (id == PARAM_TIENSET) {
        body.tieNodeSet = UpperOf(text);
    } else {
        return false;
    }
    return true;
}

void EndRigidBody(Context& c, DeckBlock) {
    c.deck.rigidBodies.Current().line = c.dataLine;
    c.deck.rigidBodies.AddCurrent();
    c.WriteDoneOnce(B::RigidBody, "  ...Done parsing *RIGID BODY line");
    ++c.state.counters.rigidBodies;
}

// ---- Contact interference ------------------------------------------------------------------

bool InterferenceParameter(Context& c, DeckBlock, int id, const char* text) {
    abrContactInterference& interference = c.deck.interferences.Current();
    if (id == PARAM_AMPLITUDE) {
        interference.amplitudeName = UpperOf(text);
        interference.amplitudeMode = abrContactInterference::kNamedAmplitude;
        return true;
    }
    if (id == PARAM_SHRINK) {
        interference.amplitudeMode = abrContactInterference::kShrink;
        return true;
    }
    return false;
}

void EndContactInterference(Context& c, DeckBlock) {
    abrInterferenceList& interferences = c.deck.interferences;
    if (!c.state.history.stepOpen) {
        interferences.Current() = abrContactInterference();
        return;
    }
    interferences.Current().stepNumber = StepOfNextBlock(c);
    interferences.AddCurrent();
    // The next block starts from nothing (its first line is its pair).
    interferences.Current() = abrContactInterference();
    c.WriteDoneOnce(B::ContactInterference, "  ...Done parsing *Contact Interference");
    ++c.state.counters.contactInterferences;
}

// ---- Friction changes ----------------------------------------------------------------------

// The first parameter of a *CHANGE FRICTION block starts its record afresh (no names, flags or
// friction values of an earlier change) and opens friction-change mode.
void OpenFrictionChange(Context& c) {
    InteractionActionState& state = c.state.interactions;
    state.frictionChangeMode = true;
    if (!state.frictionChangeOpened) {
        state.frictionChangeOpened = true;
        state.frictionChangeStoredAt = 0;
        state.frictionCoefficient = 0.0;
        state.frictionSecondValue = 0.0;
        c.deck.frictionChanges.StartNew();
    }
}

// A parameter the record has no field for is left, and named at the keyword line.
bool ChangeFrictionParameter(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    OpenFrictionChange(c);
    return c.deck.frictionChanges.AddParameter(id, v);
}

// A parameter no row records still opens friction-change mode; its value is not read.
bool OtherChangeFrictionParameter(Context& c, DeckBlock, int, const char*) {
    OpenFrictionChange(c);
    return false;
}

// A RESET change needs no *FRICTION line, so it is stored here with all its parameters; a
// *FRICTION line that follows updates that record instead of storing a second one.
void EndChangeFriction(Context& c, DeckBlock) {
    InteractionActionState& state = c.state.interactions;
    abrChangeFrictionList& changes = c.deck.frictionChanges;
    changes.Current().stepNumber = StepOfNextBlock(c);
    if (state.frictionChangeOpened) {
        state.frictionChangeLine = c.blockLine;
    }
    if (state.frictionChangeOpened && changes.Current().reset != 0) {
        changes.AddCurrent();
        state.frictionChangeStoredAt = changes.Count();
    }
    state.frictionChangeOpened = false;
}

// ---- Pre-tension sections ------------------------------------------------------------------

// NODE given as a node-set name keeps the set's one node as the section's node number, so the
// section reads back like one given by number; a set of any other size gives -1.
bool PretensionParameter(Context& c, DeckBlock, int id, const char* text) {
    c.deck.history.SetLoadBCLine(c.dataLine);
    const std::string value = UpperOf(text);
    int number = -1;
    if (!ReadIntAnyBase(value, number)) {
        number = -1;
    }
    if (id == PARAM_ELEMENT || id == PARAM_SURFACE) {
        c.state.interactions.pretensionSection = true;
        c.state.interactions.pretensionOnSurface = id == PARAM_SURFACE;
    } else if (id == PARAM_NODE) {
        int node = number;
        if (!ReadIntAnyBase(value, node)) {
            const abrNodeSet* set = c.deck.nodes.NodeSetByName(value);
            node = set != nullptr && set->Ids().size() == 1 ? set->Ids().front() : -1;
            if (node == -1) {
                c.WriteLine(
                    "  ...Invalid reference node in *Pre-tension Section card. Skiping ...");
            }
            number = node;
        }
        c.state.interactions.pretensionNodeGiven = true;
        c.state.interactions.pretensionNode = node;
        // The section's node is the bolt's: the upload reads it from the action's state.
        ParameterTrace::MarkOpenRead();
    }
    abrParameterValue parameter = abrParameterValue::OfText(value.c_str());
    parameter.intValue = number;
    c.deck.history.AddLoadBCParameter(id, parameter);
    return true;
}

// The data line: the section's normal, three numbers.
void PretensionLine(Context& c, DeckBlock, const char* text, int) {
    if (!c.deck.history.CurrentLoadBC().Values().empty()) {
        c.LeaveOutLine("the section's normal is given on the line before", {});
        return;
    }
    DataFields& fields = c.fields;
    const int count = c.CutFields(text);
    if (count < 0) {
        return;
    }
    double normal[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i >= count || !ReadReal(fields[static_cast<std::size_t>(i)], normal[i])) {
            c.LeaveOutLine("the normal of the section needs three numbers", {});
            return;
        }
    }
    c.deck.history.AddLoadBCValues(normal, 3);
}

// Only a stored section takes its node: the *BOUNDARY and *CLOAD lines on that node are then
// its pre-tension loads; a section dropped here leaves them the node's own loads.
void EndPretensionSection(Context& c, DeckBlock) {
    abrHistory& history = c.deck.history;
    InteractionActionState& state = c.state.interactions;
    if (state.pretensionSection) {
        if (state.pretensionNodeGiven) {
            history.AddPretensionNode(state.pretensionNode, state.pretensionOnSurface);
        }
        history.SetLoadBCKind(LOAD_PRETENSION);
        history.AddLoadBC();
        c.WriteDoneOnce(B::PreTensionSection, "  ...Done parsing *PRE-TENSION SECTION Block");
        ++c.state.counters.loads;
        ++c.state.counters.boltPretensions;
    } else {
        history.ResetLoadBC();
    }
    state.pretensionSection = false;
    state.pretensionOnSurface = false;
    state.pretensionNodeGiven = false;
    state.pretensionNode = -1;
}

// ---- Table ---------------------------------------------------------------------------------

const ParameterRow kInteractionParameterRows[] = {
    {B::Surface, PARAM_TYPE, F::UpperText, 0, ToSurface},
    {B::Surface, PARAM_NAME, F::UpperText, 0, ToSurface},
    {B::Surface, PARAM_TRIM, F::UpperText, 0, ToSurface},
    {B::SurfaceInteraction, PARAM_NAME, F::UpperText, 0, SurfaceInteractionName},
    {B::Clearance, PARAM_BOLT, F::Flag, 0, ClearanceParameter},
    {B::Clearance, PARAM_TABULAR, F::Flag, 0, ClearanceParameter},
    {B::Clearance, PARAM_MASTER, F::UpperText, 0, ClearanceParameter},
    {B::Clearance, PARAM_SLAVE, F::UpperText, 0, ClearanceParameter},
    {B::Clearance, PARAM_VALUE, F::Real, 0, ClearanceParameter},
    {B::ChangeFriction, PARAM_AMPLITUDE, F::UpperText, 0, ChangeFrictionParameter},
    {B::ChangeFriction, PARAM_INTERACTION, F::UpperText, 0, ChangeFrictionParameter},
    {B::ChangeFriction, PARAM_RESET, F::Flag, 0, ChangeFrictionParameter},
};

const EndActionRow kInteractionEnds[] = {
    {B::Surface, EndSurface},
    {B::SurfaceBehavior, EndSurfaceBehavior},
    {B::Friction, EndFriction},
    {B::GapConductance, EndGapConductance},
    {B::ContactPair, EndContactPair},
    {B::Clearance, EndClearance},
    {B::Tie, EndTie},
    {B::Kinematic, EndCouplingKind},
    {B::Distributing, EndCouplingKind},
    {B::RigidBody, EndRigidBody},
    {B::ContactInterference, EndContactInterference},
    {B::ChangeFriction, EndChangeFriction},
    {B::PreTensionSection, EndPretensionSection},
};

}  // namespace

void AddInteractionKeywordActions(KeywordActionTable& table) {
    static constexpr KnownValuesRow kKnownValues[] = {
        {B::Surface, PARAM_TYPE, "ELEMENT|NODE"},
    };
    table.KnowValues(kKnownValues);
    table.AddParameterRows(kInteractionParameterRows);
    table.SetParameterAction(B::SurfaceBehavior, SurfaceBehaviorParameter);
    // The solver reads no pressure-overclosure law without its values.
    static constexpr DeckBlock kLawsWithValues[] = {B::SurfaceBehavior, B::GapConductance};
    table.NeedDataLines(kLawsWithValues);
    table.WaiveDataLine(B::SurfaceBehavior, [](const KeywordActionContext& c) {
        return !c.state.interactions.overclosureNeedsLine;
    });
    table.SetParameterAction(B::Friction, FrictionParameterAction);
    table.SetParameterAction(B::ContactPair, ContactPairParameter);
    table.SetParameterAction(B::Tie, TieParameterAction);
    table.SetParameterAction(B::Coupling, CouplingParameter);
    table.SetParameterAction(B::Distributing, DistributingParameter);
    table.SetParameterAction(B::RigidBody, RigidBodyParameter);
    table.SetParameterAction(B::ContactInterference, InterferenceParameter);
    table.SetParameterAction(B::PreTensionSection, PretensionParameter);
    table.SetParameterAction(B::ChangeFriction, OtherChangeFrictionParameter);
    table.SetDataLineAction(B::Friction, FrictionLine, "|R");
    table.SetDataLineAction(B::GapConductance, GapConductanceLine, "|R");
    // The two surfaces' names.
    table.SetDataLineAction(B::ContactPair, ContactPairLine, "--");
    table.SetDataLineAction(B::Clearance, ClearanceLine, "|R");
    table.SetDataLineAction(B::PreTensionSection, PretensionLine, "RRR");
    table.AddEndActions(kInteractionEnds);
    // The documented forms of the interaction and constraint blocks (tests/data/forms): a
    // surface by element, element set and several lines; each pressure-overclosure law with
    // its values; a friction with and without its stick slope; a tie's tolerances; a coupling's
    // DOF ranges; a rigid body by nodes and by elements.
    static constexpr DocumentedForm kInteractionForms[] = {
        {B::Surface, "*SURFACE, NAME=S", "3, S4", nullptr},
        {B::Surface, "*SURFACE, NAME=S, TYPE=ELEMENT", "3, S4", nullptr},
        {B::Surface, "*SURFACE, NAME=S", "TIPE, S4", nullptr},
        {B::Surface, "*SURFACE, NAME=S", "1, S5\n2, S5\n3, S5", nullptr},
        {B::Surface, "*SURFACE, NAME=S", "EALL, S5", nullptr},
        {B::ContactPair, "*CONTACT PAIR, INTERACTION=SI, TYPE=SURFACE TO SURFACE", "UBOTS, LTOP",
         nullptr},
        {B::ContactPair, "*CONTACT PAIR, INTERACTION=SI, TYPE=NODE TO SURFACE", "UBOTS, LTOP",
         nullptr},
        {B::ContactPair, "*CONTACT PAIR, INTERACTION=SI", "UBOTS, LTOP", nullptr},
        {B::SurfaceInteraction, "*SURFACE INTERACTION, NAME=SI", "", nullptr},
        {B::SurfaceInteraction, "*SURFACE INTERACTION,NAME=si", "", nullptr},
        {B::SurfaceBehavior, "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR", "1.E6", nullptr},
        {B::SurfaceBehavior, "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR", "1.E6, 100.",
         nullptr},
        {B::SurfaceBehavior, "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=EXPONENTIAL", "0.001, 50.",
         nullptr},
        {B::SurfaceBehavior, "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TABULAR",
         "0., -0.001\n50., 0.\n2000., 0.001", nullptr},
        {B::SurfaceBehavior, "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD", "", nullptr},
        {B::Friction, "*FRICTION", "0.2, 1.E5", nullptr},
        {B::Friction, "*FRICTION", "0.05, 1.E5", nullptr},
        {B::Friction, "*FRICTION", "0.2", nullptr},
        {B::Tie, "*TIE, NAME=T", "SLV, MST", nullptr},
        {B::Tie, "*TIE, NAME=T, POSITION TOLERANCE=0.01", "SLV, MST", nullptr},
        {B::Tie, "*TIE, NAME=T, ADJUST=NO", "SLV, MST", nullptr},
        {B::Coupling, "*COUPLING, REF NODE=100, SURFACE=TIPS, CONSTRAINT NAME=C", "", nullptr},
        {B::Coupling, "*COUPLING, CONSTRAINT NAME=C, SURFACE=TIPS, REF NODE=100", "", nullptr},
        {B::Kinematic, "*KINEMATIC", "1, 3", nullptr},
        {B::Kinematic, "*KINEMATIC", "1\n2\n3", nullptr},
        {B::Kinematic, "*KINEMATIC", "1, 2\n3, 3", nullptr},
        {B::Distributing, "*DISTRIBUTING", "1, 3", nullptr},
        {B::Distributing, "*DISTRIBUTING", "1\n2\n3", nullptr},
        {B::RigidBody, "*RIGID BODY, NSET=TIP, REF NODE=100", "", nullptr},
        {B::RigidBody, "*RIGID BODY, TIE NSET=TIP, REF NODE=100", "", nullptr},
        {B::RigidBody, "*RIGID BODY, ELSET=TIPE, REF NODE=100", "", nullptr},
        {B::RigidBody, "*RIGID BODY, NSET=TIP, REF NODE=100, ROT NODE=101", "", nullptr},
        {B::GapConductance, "*GAP CONDUCTANCE", "1.", nullptr},
        {B::GapConductance, "*GAP CONDUCTANCE", "1., 0.\n0.5, 0.01", nullptr},
        {B::GapConductance, "*GAP CONDUCTANCE", "2., 0.\n1., 0.01", nullptr},
        {B::GapConductance, "*GAP CONDUCTANCE, PRESSURE", "0.5, 0.\n1., 100.", nullptr},
        {B::GapConductance, "*GAP CONDUCTANCE",
         "1., 0., 0.\n0.5, 0.01, 0.\n2., 0., 200.\n1., 0.01, 200.", nullptr},
        {B::Clearance, "*CLEARANCE, MASTER=LTOP, SLAVE=UBOTS, VALUE=0.0005", "", nullptr},
        {B::Clearance, "*CLEARANCE, SLAVE=UBOTS, MASTER=LTOP, VALUE=-0.0002", "", nullptr},
        {B::ChangeFriction, "*CHANGE FRICTION, INTERACTION=SI", "", nullptr},
        {B::ChangeFriction, "*CHANGE FRICTION,INTERACTION=si", "", nullptr},
        {B::PreTensionSection, "*PRE-TENSION SECTION, SURFACE=CUT, NODE=100", "1., 0., 0.",
         nullptr},
        {B::PreTensionSection, "*PRE-TENSION SECTION, SURFACE=CUT, NODE=100", "", nullptr},
        {B::PreTensionSection, "*PRE-TENSION SECTION, NODE=100, SURFACE=CUT", "1., 0., 0.",
         nullptr},
        // ccx does not read *CONTACT INTERFERENCE: against an explicit form the host must hold
        // alike.
        {B::ContactInterference, "*CONTACT INTERFERENCE", "UBOTS, LTOP, 0.001",
         "UBOTS, LTOP, 1.E-3"},
        {B::ContactInterference, "*CONTACT INTERFERENCE, SHRINK", "UBOTS, LTOP", "UBOTS, LTOP, 0."},
        // The constants a radiating brick computes with (tests/data/forms/physicalconstants.inp).
        {B::PhysicalConstants,
         "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-8", "", nullptr},
        {B::PhysicalConstants,
         "*PHYSICAL CONSTANTS, STEFAN BOLTZMANN=5.669E-8, ABSOLUTE ZERO=-273.15", "", nullptr},
        {B::PhysicalConstants,
         "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-8, UNIVERSAL GAS "
         "CONSTANT=8.314",
         "", nullptr},
        {B::PhysicalConstants, "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=0., STEFAN BOLTZMANN=5.669E-8",
         "", nullptr},
    };
    table.DocumentForms(kInteractionForms);
    // Read on as the import reads them (a name the export makes, the law and the type the
    // import takes by default), and named.
    static constexpr NeededParameterRow kNeeded[] = {
        {B::Surface, PARAM_NAME, kNoParameter, NeededHow::Note},
        {B::SurfaceInteraction, PARAM_NAME, kNoParameter, NeededHow::Note},
        {B::SurfaceBehavior, PARAM_PRESSURE_OVERCLOSURE, kNoParameter, NeededHow::Note},
        {B::ContactPair, PARAM_INTERACTION, kNoParameter, NeededHow::Note},
        {B::ContactPair, PARAM_TYPE, kNoParameter, NeededHow::Note},
        {B::Clearance, PARAM_MASTER, kNoParameter, NeededHow::Note},
        {B::Clearance, PARAM_SLAVE, kNoParameter, NeededHow::Note},
        {B::Clearance, PARAM_VALUE, PARAM_TABULAR, NeededHow::Note},
        {B::Tie, PARAM_NAME, kNoParameter, NeededHow::Note},
        {B::Coupling, PARAM_NAME, kNoParameter, NeededHow::Note},
        {B::Coupling, PARAM_REFNODE, kNoParameter, NeededHow::Note},
        {B::Coupling, PARAM_SURFACE, kNoParameter, NeededHow::Note},
        {B::PreTensionSection, PARAM_SURFACE, PARAM_ELEMENT, NeededHow::Note},
        {B::PreTensionSection, PARAM_NODE, kNoParameter, NeededHow::Note},
        {B::ChangeFriction, PARAM_INTERACTION, kNoParameter, NeededHow::Note},
    };
    table.NeedParameters(kNeeded);
}

void EndStepFrictionChange(KeywordActionContext& c) {
    InteractionActionState& state = c.state.interactions;
    if (state.frictionChangeMode && state.frictionChangeStoredAt == 0) {
        c.WarnLine(state.frictionChangeLine,
                   "*CHANGE FRICTION has no *FRICTION after it in its step: no friction change "
                   "is made of it");
    }
    state.frictionChangeMode = false;
    state.frictionChangeStoredAt = 0;
    state.frictionChangeLine = 0;
}

}  // namespace PelmorOrvia
