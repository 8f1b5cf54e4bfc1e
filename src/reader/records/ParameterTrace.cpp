/*
 * Logs what became of each keyword parameter and turns parameter ids back into deck names for
 * messages. Open appends an entry and makes it the open slot, the parameter lists can take that
 * slot number while the call runs, and Close settles the entry's marks and frees the slot. Entries
 * are only appended until Clear empties them, so a slot number kept by a record goes on pointing
 * at its own entry.
 */
#include "reader/records/ParameterTrace.h"

#include <utility>

namespace PelmorOrvia {

// Null until an Activation sets it, which makes MarkRead and MarkOpenRead do nothing outside an
// import. Each Activation puts back the pointer it found, so nested ones must end in reverse
// order.
ParameterTrace* ParameterTrace::active_ = nullptr;

void ParameterTrace::Open(int line, std::string keyword, int id) {
    entries_.push_back({line, std::move(keyword), id, 0});
    // The slot is an index and not a pointer, because the vector may move its entries as it grows;
    // the third call gets slot 2.
    open_ = static_cast<int>(entries_.size()) - 1;
}

void ParameterTrace::Close(bool heard) {
    // With no open call, as after a second Close or a Clear, there is no entry to settle.
    if (open_ < 0) {
        return;
    }
    Entry& entry = entries_[static_cast<std::size_t>(open_)];
    if (!heard) {
        // The mask is 1 | 4 = 5. A call that left marks at 0 becomes 2, read by its action. One
        // that stored its value stays at 1 and counts as unread until something fetches it;
        // marking it read here would hide values that were stored and never used.
        entry.marks |= kUnheard;
    } else if ((entry.marks & (kStored | kRepeated)) == 0) {
        entry.marks |= kRead;
    }
    // Back to -1, so that a value added to a list after the call does not take this parameter's
    // slot.
    open_ = -1;
}

// Several ids share one name (69, 70 and 71 all give OFFSET), so a name cannot be turned back into
// a single id. The text returned is a literal that lives as long as the program; the caller must
// not free it.
const char* abrParameterName(int id) {
    static constexpr struct {
        int id;
        const char* name;
    } kNames[] = {
        {0, "ADD"},
        {1, "ALLNODES"},
        {2, "ALPHA"},
        {3, "ADJUST"},
        {4, "AMPLITUDE"},
        {5, "PROCEDURE"},
        {6, "ARRUDA-BOYCE"},
        {7, "BEGIN"},
        {8, "BEHAVIOR"},
        {9, "BIAS"},
        {10, "BINC"},
        {11, "BOLT"},
        {12, "BSTEP"},
        {13, "CHANGENUMBER"},
        {14, "COMPOSITE"},
        {15, "COMPONENT"},
        {16, "COUPLING"},
        {17, "CONSTRAINTRATIO"},
        {18, "DEFINITION"},
        {19, "DENSITY"},
        {20, "DEPENDENCIES"},
        {21, "DIRECTION"},
        {22, "EINC"},
        {23, "ELASTICSLIP"},
        {24, "ELSET"},
        {25, "ELEMENT"},
        {26, "ELEMENTSHIFT"},
        {27, "EIGENSOLVER"},
        {28, "ERRTOL"},
        {29, "ESTEP"},
        {30, "EXTENSIONZONE"},
        {31, "FILE"},
        {32, "FIXED"},
        {33, "FIXEDINTERVAL"},
        {34, "FOLLOWER"},
        {35, "FREQUENCY"},
        {37, "GENERATE"},
        {39, "HCRIT"},
        {41, "INC"},
        {42, "INFLUENCERADIUS"},
        {43, "INPUT"},
        {44, "INTERACTION"},
        {46, "LAW"},
        {47, "LINE"},
        {48, "LOADCASE"},
        {49, "MASTER"},
        {50, "MATERIAL"},
        {51, "MIDSIDE"},
        {52, "MONOTONIC"},
        {53, "MODE"},
        {54, "MOONEY-RIVLIN"},
        {55, "MULTIPLE"},
        {56, "N"},
        {57, "NAME"},
        {58, "NEWSET"},
        {59, "NLGEOM"},
        {60, "NMAX"},
        {61, "NODALTHICKNESS"},
        {62, "NODE"},
        {64, "NOSEPARATION"},
        {65, "NOTHICKNESS"},
        {66, "NORMALIZATION"},
        {67, "NOROTATION"},
        {68, "NSET"},
        {69, "OFFSET"},
        {70, "OFFSET"},
        {71, "OFFSET"},
        {72, "OGDEN"},
        {73, "MARLOW"},
        {74, "NEOHOOKE"},
        {75, "POLYNOMIAL"},
        {76, "REDUCEDPOLYNOMIAL"},
        {77, "RESET"},
        {78, "VANDERWAALS"},
        {79, "YEOH"},
        {80, "OLDSET"},
        {81, "OP"},
        {82, "ORIENTATION"},
        {83, "PERTURBATION"},
        {84, "PRELOAD"},
        {85, "PRESSURE-OVERCLOSURE"},
        {87, "POISSON"},
        {89, "POLE"},
        {90, "POREFLUID"},
        {91, "POSITION"},
        {92, "POSITION"},
        {93, "REFLECT"},
        {94, "REFNODE"},
        {95, "REMOVE"},
        {97, "ROUGH"},
        {99, "SECTION"},
        {100, "SECTIONINTEGRATION"},
        {101, "SHIFT"},
        {102, "SHIFTNODES"},
        {103, "SINGULAR"},
        {104, "SHRINF"},
        {105, "SHRINK"},
        {106, "SLAVE"},
        {107, "SLIPTOLERANCE"},
        {108, "SLOPEDROP"},
        {109, "SMOOTH"},
        {111, "SMALLSLIDING"},
        {112, "STACKDIRECTION"},
        {113, "STABILIZE"},
        {114, "STABILIZATIONSTIFFNESS"},
        {115, "SURFACE"},
        {116, "SYMMETRIC"},
        {117, "SYSTEM"},
        {118, "TABULAR"},
        {119, "TENSILESTIFFNESSFACTOR"},
        {120, "TEMPERATURE"},
        {121, "TEMPERATURE"},
        {122, "TESTDATAINPUT"},
        {123, "THICKNESSMODULUS"},
        {124, "TIED"},
        {125, "TIENSET"},
        {126, "TIEDNSET"},
        {127, "TIME"},
        {128, "TRIM"},
        {129, "TYPE"},
        {130, "TYPE"},
        {131, "TYPE"},
        {132, "TYPE"},
        {133, "TWOSTEP"},
        {134, "UNSORTED"},
        {135, "UNSYMM"},
        {136, "USER"},
        {137, "VALUE"},
        {138, "VARIABLE"},
        {140, "VOLINF"},
        {141, "WEIGHTINGMETHOD"},
        {142, "YIELDONSET"},
        {143, "ZERO"},
        {161, "STEADY STATE"},
        {162, "DELTMX"},
        {163, "DIRECT"},
        {234, "INSTANCE"},
        {235, "ABSOLUTE ZERO"},
        {236, "STEFAN BOLTZMANN"},
        {237, "UNIVERSAL GAS CONSTANT"},
        {238, "ANALYSIS"},
        {239, "PARAMETERS"},
        {240, "FIELD"},
    };
    // The ids have gaps, so a row's position is not its id: id 37 sits at index 36. Hence the
    // search by id rather than an index.
    for (const auto& row : kNames) {
        if (row.id == id) {
            return row.name;
        }
    }
    // Ids without a row, such as 40 or 88, end here, so the result is never null.
    return "?";
}

}  // namespace PelmorOrvia
