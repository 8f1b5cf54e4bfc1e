/*
 * Writes the surface-based couplings of the active solution, each as a *COUPLING line, a
 * *KINEMATIC or *DISTRIBUTING line and the constrained DOF runs. Every matching object is first
 * read into a SurfaceCoupling record, which settles its deck name, reference node, surface and
 * options; the writing step then works from that record. An object without a reference node is
 * logged, reported as skipped and left out, and the loop goes on with the next. The orientation
 * counter belongs to the caller and is passed through to the orientation writer.
 */
#include "export/couplings/SurfaceCouplings.h"

#include <string>

#include "export/couplings/ObjectAttributes.h"
#include "export/deck/DeckLog.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LbcRegionName.h"
#include "export/names/EntityNames.h"
#include "export/orientations/OrientationWriters.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

namespace {

// Zero-based index l stands for DOF l + 1 in the names and in the constrained flags; WriteDofRuns
// adds the 1 back.
constexpr int kDofCount = 6;
const char* const kDofNames[kDofCount] = {LbcNames::kDof1, LbcNames::kDof2, LbcNames::kDof3,
                                          LbcNames::kDof4, LbcNames::kDof5, LbcNames::kDof6};

// The *DISTRIBUTING line ends of "Weighting Method" 0..3.
const char* const kWeightingEnds[] = {
    "\n",
    ", WEIGHTING METHOD=LINEAR\n",
    ", WEIGHTING METHOD=QUADRATIC\n",
    ", WEIGHTING METHOD=CUBIC\n",
};
// Taken from the table, so the range checks in WriteDistributingLine follow when a row is added.
constexpr int kWeightingCount = sizeof kWeightingEnds / sizeof kWeightingEnds[0];

// One coupling as read from its object, before anything is written.
struct SurfaceCoupling {
    std::string name;
    int referenceNode = 0;
    std::string surface;
    // 0 means no coordinate system was chosen; csysId is then left at 0 and not used.
    int csysOption = 0;
    int csysId = 0;
    double influenceRadius = kUnsetValue;
    bool kinematic = true;
    bool structural = false;
    // Keeps a missing weighting method apart from a stored 0: both end the line plainly, but only
    // a stored value can be reported as unknown.
    bool hasWeighting = false;
    int weighting = 0;
    bool constrained[kDofCount] = {};
};

// False (logged) when the object has no reference node.
bool ReadCoupling(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object,
                  SurfaceCoupling& coupling) {
    coupling.name = object.GetName();
    makeDeckSafe(coupling.name);
    // The name is claimed before the reference node is checked, so a coupling that is skipped
    // below still holds its name in the book, and the log message can use it.
    coupling.name =
        deckNameBook(deck, DeckNameSpace::kConstraints)
            // The object's place in the solution's list is its identity: the model
            // gives simulation objects of one name and kind one id.
            .claim("object:" + std::to_string(object.GetIndex()),
                   readsAsName(coupling.name) ? coupling.name : "ORVIA_COUPLING", false);
    const TargetSet references = object.GetTargetSet(1);
    if (references.GetNodes().empty()) {
        logDeckText(("      Surface coupling " + coupling.name +
                     " has no reference node; the coupling is skipped.")
                        .c_str());
        // The skip report carries the object's own name, not the deck name, which may have been
        // altered or given a suffix.
        deck.skipItem("surface coupling", object.GetName(), "it has no reference node");
        return false;
    }
    // Only the first node of the set is used; further nodes are ignored without a message.
    coupling.referenceNode = references.GetNodes().begin()->first;
    getLbcRegionName(model, deck, object, LbcNames::kSurface, coupling.surface);
    coupling.csysOption = OptionalInteger(object, LbcNames::kCSYSOption, 0);
    if (coupling.csysOption != 0) {
        coupling.csysId = object.GetCsys(LbcNames::kCsys);
    }
    coupling.influenceRadius = OptionalDouble(object, LbcNames::kInfluenceRadius, kUnsetValue);
    // Read without a fallback, unlike the optional settings around it. 0 selects *DISTRIBUTING,
    // any other value *KINEMATIC.
    coupling.kinematic = object.GetInteger(LbcNames::kDefinition) != 0;
    coupling.structural = OptionalInteger(object, LbcNames::kCouplingOption, 0) == 1;
    coupling.hasWeighting = object.Has(LbcNames::kWeightingMethod);
    coupling.weighting = coupling.hasWeighting ? object.GetInteger(LbcNames::kWeightingMethod) : 0;
    for (int l = 0; l < kDofCount; ++l) {
        // Only whether a value is set counts, not its size: a DOF given as 0.0 is constrained,
        // while a missing attribute leaves it free.
        coupling.constrained[l] = OptionalDouble(object, kDofNames[l], kUnsetValue) != kUnsetValue;
    }
    return true;
}

// The orientation's name (the system's, csysOrientationName) when it is in the deck; empty when
// it is not.
std::string Orientation(FeModel* model, wabDeck& deck, int csysId, int* orientationCount) {
    std::string name;
    // Any result other than 0 drops the name, so the coupling is written without ORIENTATION
    // rather than pointing to one the deck does not have.
    return writeCsysOrientation(model, 0, csysId, orientationCount, name, deck) == 0
               ? name
               : std::string();
}

void WriteDistributingLine(const SurfaceCoupling& coupling, wabDeck& deck) {
    deck.writeText("*DISTRIBUTING");
    if (coupling.structural) {
        deck.writeText(", COUPLING=STRUCTURAL");
    }
    // An unknown method is only logged; the coupling is still written, without the parameter.
    if (coupling.hasWeighting &&
        (coupling.weighting < 0 || coupling.weighting >= kWeightingCount)) {
        logDeckText(("      Surface coupling " + coupling.name + ": Weighting Method " +
                     std::to_string(coupling.weighting) + " is not known and is left out.")
                        .c_str());
    }
    const bool known = coupling.weighting >= 0 && coupling.weighting < kWeightingCount;
    // The table entries carry their own line end, so each path ends the line exactly once. Method
    // 2 adds WEIGHTING METHOD=QUADRATIC; method 7 gets the bare line end, and the known test keeps
    // it from indexing the table.
    deck.writeText(coupling.hasWeighting && known ? kWeightingEnds[coupling.weighting] : "\n");
}

// One line per run of constrained DOFs: "g" or "g,h".
void WriteDofRuns(const bool* constrained, wabDeck& deck) {
    for (int g = 0; g < kDofCount; ++g) {
        if (!constrained[g]) {
            continue;
        }
        // Stretches h to the last DOF of the run that starts at g. With DOFs 1, 2, 3 and 5
        // constrained, g = 0 reaches h = 2 and writes 1,3; later g = 4 stays alone and writes 5.
        int h = g;
        while (h + 1 < kDofCount && constrained[h + 1]) {
            ++h;
        }
        deck.writeInt(g + 1);
        if (h > g) {
            deck.writeText(",").writeInt(h + 1);
        }
        deck.writeText("\n");
        // Resumes after the run; without this, DOFs 1 to 3 would also write 2,3 and 3.
        g = h;
    }
}

void Write(FeModel* model, SurfaceCoupling& coupling, wabDeck& deck, int* orientationCount) {
    // Resolved before the *COUPLING line is begun, because the call is handed the deck and
    // whatever it writes must not land in the middle of that line.
    const std::string orientation =
        coupling.csysOption != 0 ? Orientation(model, deck, coupling.csysId, orientationCount)
                                 : std::string();
    deck.writeText("*COUPLING, CONSTRAINT NAME=")
        .writeString(coupling.name)
        .writeText(", REF NODE=")
        .writeInt(coupling.referenceNode)
        .writeText(", SURFACE=")
        .writeString(coupling.surface);
    // An unset radius is left out silently, while a set one of 0 or less is left out with a log
    // message.
    if (coupling.influenceRadius != kUnsetValue) {
        if (coupling.influenceRadius > 0.0) {
            deck.writeText(", INFLUENCE RADIUS=").writeReal(coupling.influenceRadius);
        } else {
            logDeckText("       Zero or Negative Influence Radius ignored. ");
        }
    }
    if (!orientation.empty()) {
        deck.writeText(", ORIENTATION=").writeString(orientation);
    }
    deck.writeText("\n");
    if (coupling.kinematic) {
        deck.writeText("*KINEMATIC\n");
    } else {
        WriteDistributingLine(coupling, deck);
        // Applies to distributing couplings only; a kinematic one keeps its DOFs as read. One free
        // DOF among the first three is enough to set all three.
        if (!coupling.constrained[0] || !coupling.constrained[1] || !coupling.constrained[2]) {
            logDeckText(
                "       DOF 1-3 MUST BE CONSTRAINED FOR A THREE-DIMENSIONAL *DISTRIBUTING "
                "OPTION.  ");
            logDeckText("       DOF 1-3 HAVE NOW BEEN RESET TO BE CONSTRAINED DURING EXPORT.  ");
            coupling.constrained[0] = coupling.constrained[1] = coupling.constrained[2] = true;
        }
    }
    // With no DOF constrained, which only a kinematic coupling can reach here, no data line
    // follows the keyword.
    WriteDofRuns(coupling.constrained, deck);
}

}  // namespace

int wabSurfaceCouplings(FeModel* model, wabDeck& deck, int* orientationCount) {
    Solution* solution = model->GetActiveSolution();
    if (solution == nullptr) {
        return 0;
    }
    LbcManager& objects = solution->GetLbcManager();
    for (int i = 0; i < objects.NumLbcs(); ++i) {
        const AttAccessProxy<LbcManager> object(&objects, i);
        if (object.GetNeutralName() != LbcTypes::kAbaqusCoupling) {
            continue;
        }
        // A fresh record for each object, so that no option of an earlier coupling carries over to
        // one that lacks it.
        SurfaceCoupling coupling;
        if (ReadCoupling(model, deck, object, coupling)) {
            Write(model, coupling, deck, orientationCount);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
