#include "reader/actions/HistoryDataLineReaders.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "catalog/ElementCatalog.h"
#include "reader/actions/DataLineText.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/OutputRequestActions.h"
#include "reader/base/DeckText.h"
#include "reader/elements/abrElementList.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrHistory.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/model/abrModelFields.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;

// A load line is cut once, by KeywordActionContext::CutFields, and checked there against the
// declaration of its block (kLoadReaders below): at every comma, as the solver reads it, a blank
// inside a field dropped ("1 00." is 100.). A field past those the reader takes is named at its
// line as not read (KeywordActions::NameUnreadFields), never glued to the last one it takes; a
// blank field reads as the solver's default for it.

// Field 1 of a load line: an entity id, or else a set name as written.
struct LoadTarget {
    bool isEntity = false;
    int id = 0;
    std::string name;
};

LoadTarget TargetOf(const DataFields& fields) {
    LoadTarget target;
    target.isEntity = ReadTargetId(fields[0], target.id);
    if (!target.isEntity) {
        target.name = std::string(fields[0]);
    }
    return target;
}

// The line's target, or false with the line left out when field 1 is blank or an id beyond the
// int range ("99999999999"); any other text that is not a whole number is a set name, as the
// solver reads it ("1BASE", "1.5").
bool ReadTarget(Context& c, LoadTarget& target) {
    // A blank target names nothing (the solver reads node 0, which no deck defines).
    if (c.fields.IsEmpty(0)) {
        (void)c.fields[0];
        c.LeaveOutLine("field 1 is blank: it names no node, element or set");
        return false;
    }
    RefusedNumber::Clear();
    target = TargetOf(c.fields);
    if (!target.isEntity && RefusedNumber::Any()) {
        RefusedNumber::Clear();
        c.LeaveOutLine("field 1, '%s', is neither a node or element number nor a set name",
                       {std::string(c.fields[0])});
        return false;
    }
    return true;
}

// A degree of freedom in field index (0-based): a whole number of 1 or more. Anything else ("x",
// "3a", 0, a blank where one is needed) leaves the line out, so a support or a load is never
// dropped or moved to another DOF without a word.
bool ReadDof(Context& c, std::size_t index, int& dof) {
    RefusedNumber::Clear();
    if (!ReadIntField(c.fields[index], dof) || dof < 1) {
        RefusedNumber::Clear();
        c.LeaveOutLine("field %s, '%s', is not a degree of freedom",
                       {std::to_string(index + 1), std::string(c.fields[index])});
        return false;
    }
    return true;
}

// The temperature's degree of freedom as the host and the export name it.
constexpr int kTemperatureDof = 11;

// The DOF fields of a *BOUNDARY line: the solver reads DOF 0 as the temperature, the same
// degree of freedom as 11 (a fluid network's nodes are given theirs so), so a first DOF of 0
// reads as 11, and a last DOF of 0 or blank after it too. A range from the temperature to a
// displacement ("0, 3": the temperature and DOFs 1 to 3) cannot be one line of the host's and is
// left out, named at its line.
bool ReadBoundaryDofs(Context& c, int count, int& first, int& last) {
    const bool zeroFirst = !c.fields.IsEmpty(1) &&
                           c.fields.Peek(1).find_first_not_of(" \t0") == std::string_view::npos;
    if (zeroFirst) {
        (void)c.fields[1];
        first = kTemperatureDof;
    } else if (!ReadDof(c, 1, first)) {
        return false;
    }
    last = first;
    if (count < 3 || c.fields.IsEmpty(2)) {
        return true;
    }
    const bool zeroLast = c.fields.Peek(2).find_first_not_of(" \t0") == std::string_view::npos;
    if (zeroFirst && zeroLast) {
        (void)c.fields[2];
        return true;
    }
    if (!ReadDof(c, 2, last)) {
        return false;
    }
    if (zeroFirst) {
        c.LeaveOutLine(
            "fields 2 and 3, '%s' to '%s', run from the temperature (DOF 0) to a "
            "displacement, which one line of the import cannot hold",
            {std::string(c.fields.Peek(1)), std::string(c.fields.Peek(2))});
        return false;
    }
    return true;
}

bool InHistory(const Context& c) {
    return c.state.history.inHistoryData;
}

// Keeps the line of the deck's first heat load, which a structural model does not take.
void NoteHeatLoadLine(Context& c) {
    if (c.state.readers.firstHeatLoadLine == 0) {
        c.state.readers.firstHeatLoadLine = c.dataLine;
    }
}

// ---- *BOUNDARY, *CLOAD, *CFLUX -------------------------------------------------------------

// The DOF of a pre-tension section's reference node that is the section's (its pre-load or its
// length adjustment); the node's other DOFs are its own.
constexpr int kPretensionDof = 1;

// Bit d - 1 for each DOF from first to last (first alone when the range runs backwards), up to
// DOF 32.
unsigned DofRangeMask(int first, int last) {
    unsigned mask = 0;
    for (int dof = std::max(first, 1); dof <= std::max(first, last) && dof <= 32; ++dof) {
        mask |= 1u << (dof - 1);
    }
    return mask;
}

// Whether the DOFs of the mask follow on from each other.
bool OneRun(unsigned mask) {
    const unsigned low = mask & (~mask + 1u);
    return ((mask + low) & mask) == 0;
}

// The first and last DOF of a mask of one run.
void RunOf(unsigned mask, int& first, int& last) {
    first = 0;
    last = 0;
    for (int dof = 1; dof <= 32; ++dof) {
        if ((mask & (1u << (dof - 1))) != 0) {
            first = first == 0 ? dof : first;
            last = dof;
        }
    }
}

// Field 2 is the first DOF or a short form (ENCASTRE, PINNED, XSYMM ...); field 3, the last DOF,
// is the first when blank or absent.
void BoundaryLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.CutFields(text);
    LoadTarget target;
    if (count < 0 || !ReadTarget(c, target)) {
        return;
    }
    const std::string type = LabelField(c.fields, 1);
    const bool dofGiven = !HasLetter(type);
    int first = 0;
    int last = 0;
    if (dofGiven) {
        if (!ReadBoundaryDofs(c, count, first, last)) {
            return;
        }
    } else if (BoundaryShortFormDofs(type) == 0) {
        c.LeaveOutLine("field 2, '%s', is neither a degree of freedom nor a boundary type",
                       {std::string(c.fields[1])});
        return;
    } else {
        // Abaqus fixes the type's DOFs; ccx reads a DOF number there and refuses the deck. The
        // import holds the DOFs and the export writes them as ranges, which ccx reads.
        c.RemarkLine(c.dataLine,
                     "the boundary type %s is held as Abaqus reads it, the degrees of freedom it "
                     "fixes; ccx 2.20 reads degree of freedom numbers only and stops on the line",
                     {UpperCaseCopy(type)});
    }
    // The magnitude counts in model data as in a step: a fixed temperature or a prescribed
    // displacement given there is the value the solver holds the node at.
    double magnitude = 0.0;
    if (count >= 4) {
        ReadRealField(c.fields[3], magnitude);
    }
    if (magnitude != 0.0 && c.state.history.frequencyStep && c.state.history.stepOpen) {
        // ccx adds a value given in a frequency step to every mode shape; the export writes a
        // frequency step's boundaries at 0 (enforcedValue), the modes of the DOF held.
        // Field 4 becomes 0, which is what the solver reads from a blank field 4.
        c.ChangeFields({4}, "0",
                       "the value '%s' of a boundary in a frequency step is exported as 0: the "
                       "modes are those of the DOF held, where the solver adds the value to each "
                       "mode shape",
                       {std::string(c.fields.Peek(3))});
    }
    abrHistory& history = c.deck.history;
    bool ownDofs = dofGiven;
    if (target.isEntity && history.TakesPretensionBoundary(target.id)) {
        // DOF 1 of an ELEMENT section's reference node is the section's length adjustment; its
        // other DOFs are the node's own (ccx moves the node there and nothing else).
        const unsigned dofs = dofGiven ? DofRangeMask(first, last) : BoundaryShortFormDofs(type);
        const unsigned rest = dofs & ~1u;
        if ((dofs & 1u) != 0 && rest != 0 && !OneRun(rest)) {
            c.LeaveOutLine(
                "the line holds DOF 1 of the pre-tension section's reference node %s "
                "and DOFs apart from it, which one line of the import cannot hold",
                {std::to_string(target.id)});
            return;
        }
        if ((dofs & 1u) != 0) {
            history.AddPretensionLoad(target.id, magnitude, abrPretensionLoad::kFromBoundary,
                                      c.dataLine, history.StepCount() + 1, rest != 0);
            c.state.history.pretensionLoad = true;
            if (rest == 0) {
                return;
            }
            RunOf(rest, first, last);
            ownDofs = true;
        }
    }
    if (target.isEntity) {
        ownDofs ? history.SetItemDofRangeOnNode(target.id, first, last, magnitude)
                : history.SetItemLabelOnEntity(target.id, type, magnitude);
    } else {
        dofGiven ? history.SetItemDofRangeOnSet(target.name, first, last, magnitude)
                 : history.SetItemLabelOnSet(target.name, type, magnitude);
    }
    history.AddLoadItem(c.dataLine);
}

void CloadLine(Context& c, DeckBlock, const char* text, int) {
    if (!InHistory(c)) {
        return;
    }
    const int count = c.CutFields(text);
    LoadTarget target;
    int dof = 0;
    if (count < 0 || !ReadTarget(c, target) || !ReadDof(c, 1, dof)) {
        return;
    }
    double magnitude = 0.0;
    if (count >= 3) {
        ReadRealField(c.fields[2], magnitude);
    }
    // A load of 0 is kept until the step states are built: it replaces an earlier load of its
    // node and DOF (StepLoadState.h), and then goes.
    abrHistory& history = c.deck.history;
    // DOF 1 of a section's reference node is the bolt's pre-load; its other DOFs are the node's
    // own (ccx computes no displacement from them).
    if (target.isEntity && dof == kPretensionDof && history.IsPretensionNode(target.id)) {
        history.AddPretensionLoad(target.id, magnitude, abrPretensionLoad::kFromCload, c.dataLine,
                                  history.StepCount() + 1);
        c.state.history.pretensionLoad = true;
        return;
    }
    target.isEntity ? history.SetItemDofOnNode(target.id, dof, magnitude)
                    : history.SetItemDofOnSet(target.name, dof, magnitude);
    history.AddLoadItem(c.dataLine);
}

void CfluxLine(Context& c, DeckBlock, const char* text, int) {
    if (!InHistory(c)) {
        return;
    }
    NoteHeatLoadLine(c);
    const int count = c.CutFields(text);
    LoadTarget target;
    int dof = 0;
    if (count < 0 || !ReadTarget(c, target) || !ReadDof(c, 1, dof)) {
        return;
    }
    const double magnitude = RealOr(c.fields, 2, 0.0);
    abrHistory& history = c.deck.history;
    target.isEntity ? history.SetItemDofOnNode(target.id, dof, magnitude)
                    : history.SetItemDofOnSet(target.name, dof, magnitude);
    history.AddLoadItem(c.dataLine);
}

// ---- Labels whose letters change what the numbers mean ------------------------------------

// Letters after a face label's number or side ("P2NP", "F1FC", "R3CR", "FNEG FC") and a user
// subroutine's "NU" ("S1NU", "BFNU", "PENU") change what the line's numbers mean: a node whose
// pressure or temperature the load takes, a cavity's radiation, a subroutine's load. A plain load
// of the same numbers computes something else, so the line is left out and named.
bool LabelChangesItsNumbers(std::string_view label) {
    std::string upper;
    for (const char ch : label) {
        if (ch != ' ' && ch != '\t') {
            upper += UpperAscii(ch);
        }
    }
    // The face part: a letter and the face's number, or NEG or POS (FNEG, RPOS).
    std::size_t end = 1;
    if (upper.size() > 4 && (upper.compare(1, 3, "NEG") == 0 || upper.compare(1, 3, "POS") == 0)) {
        end = 4;
    }
    while (end < upper.size() && std::isdigit(static_cast<unsigned char>(upper[end])) != 0) {
        ++end;
    }
    const bool faceSuffix = end > 1 && end < upper.size();
    const bool subroutine = upper.size() > 2 && upper.compare(upper.size() - 2, 2, "NU") == 0;
    return faceSuffix || subroutine;
}

// Skips the line (and marks a *DLOAD or *DSLOAD block) with the warning once a parse, and names
// the line.
void SkipLine(Context& c, bool& warned, const char* warning, bool marksBlock = true) {
    c.state.history.skippedLine = c.state.history.skippedLine || marksBlock;
    if (!warned) {
        warned = true;
        c.WriteFollowUp(warning);
    }
    c.WarnLine(c.dataLine, "the load type '%s' is not imported: the line is left out",
               {std::string(c.fields[1])});
}

// Whether the line's label changes what its numbers mean: then it is skipped and named
// (marksBlock: the line is one of a *DLOAD block).
bool SkippedLabelMeaning(Context& c, int count, bool marksBlock = false) {
    if (count < 2 || !LabelChangesItsNumbers(c.fields[1])) {
        return false;
    }
    SkipLine(c, c.state.readers.labelMeaningWarned,
             "   WARNING : a load label that takes its values from a node, a cavity or a user "
             "subroutine (PnNP, FnFC, RnCR, ...NU) is not imported. Skipping this line. ",
             marksBlock);
    return true;
}

// ---- Sinks: *CFILM, *FILM, *RADIATE --------------------------------------------------------

void AddSinkItem(Context& c, const LoadTarget& target, double sink, double coefficient,
                 const std::string& label) {
    abrHistory& history = c.deck.history;
    target.isEntity ? history.SetItemSinkOnEntity(target.id, sink, coefficient, label)
                    : history.SetItemSinkOnSet(target.name, sink, coefficient, label);
    history.AddLoadItem(c.dataLine);
}

// A field that is missing (or empty) gives 0.0; one given but not a number, the substitute.
double GivenRealOr(const DataFields& fields, std::size_t index, double substitute) {
    return fields.IsEmpty(index) ? 0.0 : RealOr(fields, index, substitute);
}

// Whether a film line's coefficient field names a *FILM PROPERTY in place of a number: a name
// begins with a letter.
bool NamesFilmProperty(const DataFields& fields, std::size_t index, int count) {
    if (index >= static_cast<std::size_t>(count) || fields.IsEmpty(index)) {
        return false;
    }
    const std::string_view field = fields.Peek(index);
    const std::size_t first = field.find_first_not_of(" \t");
    return first != std::string_view::npos &&
           std::isalpha(static_cast<unsigned char>(field[first])) != 0;
}

// The sink (field sink) and the coefficient (the field after it) of a film line: numbers, or
// for the coefficient the name of a *FILM PROPERTY (read as the item's film property, its
// coefficient 0). True, with the line left out, when one that the line gives is no number.
bool LeftOutFilmValues(Context& c, int count, std::size_t sink, bool& namesProperty) {
    namesProperty = NamesFilmProperty(c.fields, sink + 1, count);
    return c.LeftOutNonNumber(count, sink, namesProperty ? sink : sink + 1);
}

// Takes the property name of the line's coefficient field into the item just begun.
void TakeFilmProperty(Context& c, std::size_t index) {
    c.deck.history.SetItemFilmProperty(LabelField(c.fields, index));
}

// The keyword's own line is node (or node set), sink temperature, film coefficient (or the name
// of a *FILM PROPERTY). A line of four fields is the one this module's export wrote once, with
// the node's area second (not read); so are the fixed columns of a line without commas.
void CfilmLine(Context& c, DeckBlock, const char* text, int) {
    if (!InHistory(c)) {
        return;
    }
    NoteHeatLoadLine(c);
    const int count = c.CutFields(text);
    const std::size_t sink = count >= 4 ? 2 : 1;
    bool namesProperty = false;
    if (count < 0 || LeftOutFilmValues(c, count, sink, namesProperty)) {
        return;
    }
    LoadTarget target;
    if (!ReadTarget(c, target)) {
        return;
    }
    const double coefficient = namesProperty ? 0.0 : GivenRealOr(c.fields, sink + 1, 0.0001);
    if (namesProperty) {
        TakeFilmProperty(c, sink + 1);
    }
    AddSinkItem(c, target, GivenRealOr(c.fields, sink, 20.0), coefficient, "CFILM");
}

// True, with the line left out, when the line gives no load label: the solver refuses such a
// line, and a blank label is no face of the element.
bool LeftOutBlankLabel(Context& c, int count) {
    if (count >= 2 && !c.fields.IsEmpty(1)) {
        return false;
    }
    c.LeaveOutLine("it gives no load label (field 2), which the solver does not read");
    return true;
}

// A *FILM, *SFILM or *RADIATE line on a surface's name with the bare letter (F, R). The import
// holds each on the faces the surface gives. Abaqus reads *SFILM so, and ccx passes over the
// keyword: a note at the line says so. ccx takes a *FILM or a *RADIATE on elements and element
// sets only and refuses the line (the deck does not run): named at its line, so the two
// readings are never taken for one.
void NameSurfaceSinkLine(Context& c, DeckBlock block, const std::string& label,
                         const LoadTarget& target) {
    const std::string name = UpperCaseCopy(target.name);
    if (target.isEntity || label.size() != 1 || c.deck.elements.ElementSetByName(name) != nullptr ||
        c.deck.surfaces.Find(name).Type() == abrSurface::kNotFound) {
        return;
    }
    if (block == B::Sfilm) {
        c.RemarkLine(c.dataLine,
                     "*SFILM on the surface %s is held as Abaqus reads it, a film on each of the "
                     "surface's faces; ccx 2.20 passes over *SFILM and computes no film there",
                     {name});
        return;
    }
    c.NoteLine(c.dataLine,
               "%s on the surface %s: the solver reads it on elements and element sets only and "
               "refuses the line; the host holds it on the surface's faces",
               {DeckBlockName(block), name});
}

void FilmLine(Context& c, DeckBlock block, const char* text, int) {
    if (InHistory(c)) {
        NoteHeatLoadLine(c);
    }
    const int count = c.CutFields(text);
    if (count < 0 || SkippedLabelMeaning(c, count) || LeftOutBlankLabel(c, count)) {
        return;
    }
    // A shell's side (FPOS, RNEG) is kept whole; any other label by its first two characters.
    std::string label = count >= 2 ? LabelField(c.fields, 1) : std::string();
    if (!IsSideLabel(label)) {
        label = label.substr(0, 2);
    }
    // A film's coefficient may name a *FILM PROPERTY; an emissivity is a number.
    bool namesProperty = false;
    if (block != B::Radiate && LeftOutFilmValues(c, count, 2, namesProperty)) {
        return;
    }
    const double sink = count >= 3 ? RealOr(c.fields, 2, 0.0) : 0.0;
    const double coefficient = count >= 4 && !namesProperty ? RealOr(c.fields, 3, 0.0) : 0.0;
    LoadTarget target;
    if (!ReadTarget(c, target)) {
        return;
    }
    NameSurfaceSinkLine(c, block, label, target);
    if (namesProperty) {
        TakeFilmProperty(c, 3);
    }
    AddSinkItem(c, target, sink, coefficient, label);
}

// *FILM PROPERTY: film coefficient, temperature (a blank field 0). Fields after them (the
// dependencies' field variables) are not read, and named.
void FilmPropertyLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.CutFields(text);
    if (count <= 0) {
        return;
    }
    c.deck.history.AddFilmPropertyRow(RealOr(c.fields, 0, 0.0),
                                      count >= 2 ? RealOr(c.fields, 1, 0.0) : 0.0);
}

// ---- Distributed loads ---------------------------------------------------------------------

bool IsOneOf(const std::string& label, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (label == name) {
            return true;
        }
    }
    return false;
}

// Field index's text when it has four or more characters, else "CLOSE".
std::string EndCondition(const DataFields& fields, std::size_t index) {
    return fields[index].size() >= 4 ? std::string(fields[index]) : std::string("CLOSE");
}

// The label's data beyond the magnitude, by the line's field count n. A point, axis or
// direction component left blank or not given is 0, as the solver reads it
// ("E, CENTRIF, 1.e10, 0., 0., 0., 0., 1.," turns about y).
void DloadLabelData(Context& c, const std::string& label, int n) {
    abrHistory& history = c.deck.history;
    const DataFields& f = c.fields;
    if (IsOneOf(label, {"CENTRIF", "CENT", "CORIO", "ROTA"})) {
        const double point[3] = {RealOr(f, 3, 0.0), RealOr(f, 4, 0.0), RealOr(f, 5, 0.0)};
        const double axis[3] = {RealOr(f, 6, 0.0), RealOr(f, 7, 0.0), RealOr(f, 8, 0.0)};
        history.SetItemAxis(point, axis);
    } else if (label == "GRAV") {
        const double direction[3] = {RealOr(f, 3, 0.0), RealOr(f, 4, 0.0), RealOr(f, 5, 0.0)};
        history.SetItemDirection(direction);
    } else if (n >= 4 && IsOneOf(label, {"PE", "PI", "PENU", "PINU"})) {
        history.SetItemPipePressure(RealOr(f, 3, 0.0), EndCondition(f, 4));
    } else if (n >= 5 && IsOneOf(label, {"HP", "HPE", "HPI"})) {
        history.SetItemHydrostaticHeights(RealOr(f, 3, 0.0), RealOr(f, 4, 0.0));
        if (n >= 6 && label != "HP") {
            history.SetItemPipePressure(RealOr(f, 5, 0.0), EndCondition(f, 6));
        }
    }
}

struct UnsupportedLabel {
    const char* prefix;
    bool DataLineReaderState::*warned;
    const char* warning;
};
const UnsupportedLabel kUnsupportedDloadLabels[] = {
    {"B", &DataLineReaderState::bodyLoadWarned,
     "   WARNING : DLOAD keyword with Body load or Edge load label is not supported. Skipping "
     "this load. "},
    {"EDLD", &DataLineReaderState::bodyLoadWarned,
     "   WARNING : DLOAD keyword with Body load or Edge load label is not supported. Skipping "
     "this load. "},
    {"TRVEC", &DataLineReaderState::trvecWarned,
     "   WARNING : DLOAD keyword with TRVECn label is not supported. Skipping this load. "},
};

// The first element of the target that the deck defines and whose family the test takes, or 0
// when none is.
int FirstElementWhere(const Context& c, const LoadTarget& target,
                      bool (*takes)(ElementFamily family)) {
    const abrElementList& elements = c.deck.elements;
    const auto taken = [&elements, takes](int id) {
        int index = 0;
        const abrElementBlock* block = elements.FindBlockOfElement(id, index);
        if (block == nullptr) {
            return false;
        }
        std::string type;
        block->GetType(type);
        return takes(FamilyOfType(type));
    };
    if (target.isEntity) {
        return taken(target.id) ? target.id : 0;
    }
    const std::string name = UpperCaseCopy(target.name);
    if (const abrElementBlock* block = elements.BlockByElset(name)) {
        std::string type;
        block->GetType(type);
        if (block->ElementCount() > 0 && takes(FamilyOfType(type))) {
            return block->ElementIds().front();
        }
    }
    const abrElementSet* set = elements.ElementSetByName(name);
    if (set != nullptr) {
        for (const int id : set->Ids()) {
            if (taken(id)) {
                return id;
            }
        }
    }
    return 0;
}

bool IsNoBeam(ElementFamily family) {
    return !IsBeamFamily(family);
}

// True, with the line left out, for a label that names no face of an element of its target: a
// beam's line load in a global direction (PX, PY, PZ) on an element that is no beam (the solver
// refuses the line), and P without a face number on a solid (the solver loads no face of it).
bool LeftOutLabelOffItsElements(Context& c, const std::string& label, const LoadTarget& target) {
    if (label == "PX" || label == "PY" || label == "PZ") {
        if (const int element = FirstElementWhere(c, target, IsNoBeam)) {
            c.LeaveOutLine("the load type '%s' loads beams, and element %s is no beam",
                           {label, std::to_string(element)});
            return true;
        }
    } else if (label == "P") {
        if (const int element = FirstElementWhere(c, target, IsSolidFamily)) {
            c.LeaveOutLine("the load type 'P' names no face of element %s, a solid",
                           {std::to_string(element)});
            return true;
        }
    }
    return false;
}

void DloadLine(Context& c, DeckBlock, const char* text, int) {
    if (!InHistory(c)) {
        return;
    }
    const int count = c.CutFields(text);
    if (count < 0) {
        return;
    }
    const std::string label = LabelField(c.fields, 1);
    for (const UnsupportedLabel& unsupported : kUnsupportedDloadLabels) {
        if (BeginsWith(label, unsupported.prefix)) {
            SkipLine(c, c.state.readers.*unsupported.warned, unsupported.warning);
            return;
        }
    }
    if (SkippedLabelMeaning(c, count, true)) {
        return;
    }
    // The magnitude, and the point, axis or direction of a body force, or the numbers of a pipe
    // pressure as DloadLabelData reads them (the heights, the diameter; not the end condition).
    // A gravity takes its direction only: a field past it is its own, named as not read.
    const bool rotation = IsOneOf(label, {"CENTRIF", "CENT", "CORIO", "ROTA"});
    std::size_t lastNumber = rotation ? 8 : 2;
    if (label == "GRAV") {
        lastNumber = 5;
    } else if (IsOneOf(label, {"PE", "PI", "PENU", "PINU"})) {
        lastNumber = 3;
    } else if (label == "HP") {
        lastNumber = 4;
    } else if (IsOneOf(label, {"HPE", "HPI"})) {
        lastNumber = 5;
    }
    if (c.LeftOutNonNumber(count, 3, lastNumber) || LeftOutBlankLabel(c, count)) {
        return;
    }
    if (label == "CENT") {
        // CENT gives the density times the square of the angular velocity; the host's
        // centrifugal load holds the angular velocity, and ccx reads no CENT.
        c.LeaveOutLine(
            "the load type 'CENT' gives the density times the square of the angular "
            "velocity, which the host's centrifugal load does not hold");
        return;
    }
    LoadTarget target;
    if (!ReadTarget(c, target)) {
        return;
    }
    if (LeftOutLabelOffItsElements(c, label, target)) {
        return;
    }
    const double magnitude = RealOr(c.fields, 2, 0.0);
    if (magnitude < 0.0 && (label == "CENTRIF" || label == "CENT")) {
        // The magnitude is the square of the angular velocity.
        c.LeaveOutLine("the centrifugal load magnitude '%s' is negative",
                       {std::string(c.fields[2])});
        return;
    }
    abrHistory& history = c.deck.history;
    target.isEntity ? history.SetItemLabelOnEntity(target.id, label, magnitude)
                    : history.SetItemLabelOnSet(target.name, label, magnitude);
    DloadLabelData(c, label, count);
    history.AddLoadItem(c.dataLine);
}

void DsloadLine(Context& c, DeckBlock, const char* text, int) {
    if (!InHistory(c)) {
        return;
    }
    const int count = c.CutFields(text);
    if (count < 0) {
        return;
    }
    if (LabelField(c.fields, 1) != "P") {
        SkipLine(c, c.state.readers.dsloadWarned,
                 "   WARNING : Currently DSLOAD keyword with P label is supported only. Skipping "
                 "this dsload line. ");
        return;
    }
    const std::string surface = UpperCaseCopy(std::string(c.fields[0]));
    if (!surface.empty()) {
        c.deck.history.SetItemLabelOnSet(surface, kSurfaceLoadLabel, RealOr(c.fields, 2, 0.0));
        c.deck.history.AddLoadItem(c.dataLine);
    }
}

void DfluxLine(Context& c, DeckBlock, const char* text, int) {
    if (!InHistory(c)) {
        return;
    }
    NoteHeatLoadLine(c);
    const int count = c.CutFields(text);
    if (count < 0 || SkippedLabelMeaning(c, count)) {
        return;
    }
    std::string label = LabelField(c.fields, 1);
    if (count == 2) {
        label.resize(std::min<std::size_t>(label.size(), 2));
    }
    if (LeftOutBlankLabel(c, count)) {
        return;
    }
    const double magnitude = count >= 3 ? RealOr(c.fields, 2, 0.0) : 0.0;
    LoadTarget target;
    if (!ReadTarget(c, target)) {
        return;
    }
    abrHistory& history = c.deck.history;
    target.isEntity ? history.SetItemLabelOnEntity(target.id, label, magnitude)
                    : history.SetItemLabelOnSet(target.name, label, magnitude);
    history.AddLoadItem(c.dataLine);
}

// ---- Procedures ----------------------------------------------------------------------------

// The step times the solver refuses, noted at their line: an initial increment above the step
// time, and in a heat transfer step a blank or missing one of the two (it reads no default). The
// host holds the line as given and the export writes it back so: the re-export is read as the
// deck is.
void NameTimesTheSolverRefuses(Context& c, DeckBlock block, int count, const double values[]) {
    if (block != B::Static && block != B::HeatTransfer) {
        return;
    }
    for (int i = 0; block == B::HeatTransfer && i < 2; ++i) {
        if (i >= count || c.fields.IsEmpty(static_cast<std::size_t>(i))) {
            c.RemarkLine(c.dataLine,
                         "field %s is blank or missing: the solver needs a heat transfer "
                         "step's initial increment and step time (held as given, and so "
                         "written back)",
                         {std::to_string(i + 1)});
            return;
        }
    }
    if (count >= 2 && !c.fields.IsEmpty(0) && !c.fields.IsEmpty(1) && values[0] > values[1]) {
        c.RemarkLine(c.dataLine,
                     "the initial increment %s is above the step time %s: the solver refuses "
                     "it (held as given, and so written back)",
                     {std::string(c.fields.Peek(0)), std::string(c.fields.Peek(1))});
    }
}

void ProcedureLine(Context& c, DeckBlock block, const char* text, int) {
    // A buckling step's host record holds the count and the largest eigenvalue of interest,
    // and with the LANCZOS solver the smallest before it: the solver's further integers (the
    // subspace's vectors and iterations) stay unread, named at the line. So does a frequency
    // step's: the count, then the smallest and the largest frequency of interest (LANCZOS) or
    // the largest (SUBSPACE); the shift and the solver's further numbers it does not hold.
    const bool lanczos = block == B::Buckle && c.state.history.buckleLanczos;
    const bool subspace = block == B::Frequency && c.state.history.frequencySubspace;
    const int most = block == B::Buckle      ? (lanczos ? 3 : 2)
                     : block == B::Frequency ? (subspace ? 2 : 3)
                                             : 4;
    const int count = c.Cut(text, most);
    if (!c.FieldsRead(count, block != B::Buckle ? c.lineFields : lanczos ? "IRRI" : "IRII")) {
        return;
    }
    const bool eigenvalues = block == B::Frequency || block == B::Buckle;
    c.state.history.eigenvaluesGiven =
        c.state.history.eigenvaluesGiven || (eigenvalues && !c.fields.IsEmpty(0));
    double values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        values[i] = -77777.0;
        if (i < static_cast<std::size_t>(count) && !c.fields.IsEmpty(i)) {
            ReadReal(c.fields[i], values[i]);
        }
    }
    if (block == B::Buckle && !lanczos && count >= 2 && !c.fields.IsEmpty(1)) {
        // The host's subspace buckling step holds field 2 as Abaqus reads it and the export
        // writes it back there, where ccx reads another quantity.
        c.RemarkLine(c.dataLine,
                     "*BUCKLE field 2 ('%s') is held as Abaqus reads it, the largest buckling "
                     "factor of interest; ccx 2.20 reads it as the accuracy of the factors and "
                     "computes them whatever their size",
                     {std::string(c.fields.Peek(1))});
    }
    if (subspace && count >= 2 && !c.fields.IsEmpty(1)) {
        // The host's subspace frequency step holds field 2 as Abaqus reads it and the export
        // writes it back there; ccx reads the smallest frequency there, whatever the solver.
        c.RemarkLine(c.dataLine,
                     "*FREQUENCY, EIGENSOLVER=SUBSPACE field 2 ('%s') is held as Abaqus reads it, "
                     "the largest frequency of interest; ccx 2.20 reads it as the smallest and "
                     "computes the modes above it",
                     {std::string(c.fields.Peek(1))});
    }
    if (lanczos && ((count >= 2 && !c.fields.IsEmpty(1)) || (count >= 3 && !c.fields.IsEmpty(2)))) {
        c.RemarkLine(c.dataLine,
                     "*BUCKLE, EIGENSOLVER=LANCZOS fields 2 and 3 are held as Abaqus reads them, "
                     "the smallest and the largest buckling factor of interest; ccx 2.20 reads a "
                     "number of Lanczos vectors in field 3 and stops on one that is no whole "
                     "number");
    }
    NameTimesTheSolverRefuses(c, block, count, values);
    c.deck.history.SetStepTimeData(values);
}

// ---- Output variables ----------------------------------------------------------------------

constexpr int kNoGroup = -1;
constexpr int kDisplacement = static_cast<int>(OutputGroup::Displacement);
constexpr int kReaction = static_cast<int>(OutputGroup::ReactionForce);
constexpr int kHeat = static_cast<int>(OutputGroup::Heat);
constexpr int kStress = static_cast<int>(OutputGroup::Stress);
constexpr int kStrain = static_cast<int>(OutputGroup::Strain);
constexpr int kEnergy = static_cast<int>(OutputGroup::Energy);

constexpr OutputSide kNode = OutputSide::StructuralNode;
constexpr OutputSide kElement = OutputSide::StructuralElement;
constexpr OutputSide kThermalNode = OutputSide::ThermalNode;
constexpr OutputSide kThermalElement = OutputSide::ThermalElement;
constexpr OutputSide kContact = OutputSide::Contact;
constexpr OutputSide kDatabase = OutputSide::DatabaseOnly;

// clang-format off
constexpr OutputVariable kOutputVariables[] = {
    {"U", 164, kDisplacement, true, true, false, kNode},
    {"RF", 165, kReaction, true, true, false, kNode},
    {"S", 166, kStress, true, true, false, kElement},
    {"MAXMISES", 167, kStress, true, true, false, kDatabase},
    {"E", 168, kStrain, true, true, false, kElement},
    {"ELEN", 169, kEnergy, true, true, false, kElement},
    {"NT", 172, kHeat, true, true, false, kThermalNode},
    {"RFL", 173, kHeat, true, true, false, kThermalNode},
    {"TEMP", 174, kHeat, false, true, false, kThermalElement},
    {"HFL", 175, kHeat, true, true, false, kThermalElement},
    {"TSHR", 176, kStress, true, true, false, kElement},
    {"CTSHR", 177, kNoGroup, true, true, false, kElement},
    {"CFAILURE", 178, kNoGroup, true, true, false, kElement},
    {"VS", 179, kStress, true, true, false, kElement},
    {"PS", 180, kStress, true, true, false, kElement},
    {"VE", 181, kStrain, true, true, false, kElement},
    {"PE", 182, kStrain, true, true, false, kElement},
    {"EE", 183, kStrain, true, true, false, kElement},
    {"IE", 184, kStrain, true, true, false, kElement},
    {"THE", 185, kStrain, true, true, false, kElement},
    {"NE", 186, kStrain, true, true, false, kElement},
    {"LE", 187, kStrain, true, true, false, kElement},
    {"SE", 188, kStrain, true, true, false, kElement},
    {"VEEG", 189, kStrain, true, true, false, kElement},
    {"PEEQ", 190, kStrain, true, true, false, kElement},
    {"PEEQMAX", 191, kStrain, true, true, false, kElement},
    {"PEMAG", 192, kStrain, true, true, false, kElement},
    {"UT", 193, kDisplacement, true, true, false, kNode},
    {"UR", 194, kDisplacement, true, true, false, kNode},
    {"V", 195, kDisplacement, true, true, false, kNode},
    {"VT", 196, kDisplacement, true, true, false, kNode},
    {"VR", 197, kDisplacement, true, true, false, kNode},
    {"RT", 198, kReaction, true, true, false, kNode},
    {"RM", 199, kReaction, true, true, false, kNode},
    {"SF", 200, kReaction, true, true, false, kElement},
    {"TF", 201, kReaction, true, true, false, kNode},
    {"TRSHR", 202, kReaction, true, true, false, kDatabase},
    {"TRNOR", 203, kReaction, true, true, false, kDatabase},
    {"CF", 204, kNoGroup, true, true, false, kNode},
    {"CSTRESS", 205, kNoGroup, false, false, true, kContact},
    {"CDISP", 206, kNoGroup, false, false, true, kContact},
    {"CDSTRESS", 207, kNoGroup, true, true, true, kContact},
    {"CFORCE", 208, kNoGroup, true, true, true, kContact},
    {"CNAREA", 209, kNoGroup, true, true, true, kContact},
    {"CSTATUS", 210, kNoGroup, true, true, true, kContact},
    {"ENER", 211, kEnergy, false, true, false, kElement},
};
// clang-format on

// A data line names at most this many variables; the fields past it are named, never dropped.
constexpr int kMostOutputFields = 64;

struct OutputReader {
    DeckBlock block;
    bool marksGroups;
};
const OutputReader kOutputReaders[] = {
    {B::NodeOutput, true},
    {B::ElementOutput, true},
    {B::ContactOutput, false},
};

// Why the host does not give the variable back under this request in this step, or null when
// it does.
const char* NotGivenBack(const OutputVariable& variable, DeckBlock block,
                         const HistoryActionState& h) {
    const OutputSide side = variable.side;
    if (side == OutputSide::DatabaseOnly) {
        return h.pendingOutputKind == kOutputToDatabaseKind
                   ? nullptr
                   : "is given back to the output database only";
    }
    if (side == OutputSide::Contact) {
        return block == B::ContactOutput ? nullptr : "is given back under a contact request only";
    }
    const bool nodeSide = side == OutputSide::StructuralNode || side == OutputSide::ThermalNode;
    if (block == B::ContactOutput || nodeSide != (block == B::NodeOutput)) {
        return nodeSide ? "is given back under a node request only"
                        : "is given back under an element request only";
    }
    const bool thermal = side == OutputSide::ThermalNode || side == OutputSide::ThermalElement;
    if (h.stepDialog == StepOutputDialog::Structural && thermal) {
        return "is held for heat-transfer steps only";
    }
    if (h.stepDialog == StepOutputDialog::Thermal && !thermal) {
        return "is not held for a heat-transfer step";
    }
    return nullptr;
}

// Names the table knows by another: CalculiX's own names of contact output, and the viscous
// strain's Abaqus name (the table's row is spelt VEEG).
constexpr struct {
    const char* solverName;
    const char* name;
} kOutputVariableAliases[] = {
    {"CDIS", "CDISP"},
    {"CSTR", "CSTRESS"},
    {"VEEQ", "VEEG"},
};

void OutputLine(Context& c, const OutputReader& reader, const char* text) {
    HistoryActionState& h = c.state.history;
    if (h.pendingRequestLine == 0) {
        h.pendingRequestLine = c.deck.fields.lineMap.KeywordLineAtOrBefore(c.dataLine);
    }
    const int count = c.Cut(text, kMostOutputFields);
    for (int i = 0; i < count; ++i) {
        std::string field = LabelField(c.fields, static_cast<std::size_t>(i));
        if (field.empty()) {
            continue;
        }
        for (const auto& alias : kOutputVariableAliases) {
            field = field == alias.solverName ? alias.name : field;
        }
        const OutputVariable* found = nullptr;
        for (const OutputVariable& variable : kOutputVariables) {
            if (field == variable.name) {
                found = &variable;
            }
        }
        const char* why = found == nullptr ? "is not one the import reads"
                                           : NotGivenBack(*found, reader.block, h);
        if (why != nullptr) {
            c.LeaveOutFields({i + 1}, "%s output variable %s %s: the request comes back without it",
                             {OutputRequestKeyword(reader.block, h.pendingOutputKind), field, why});
            continue;
        }
        c.deck.history.AddStepParameter(found->key, abrParameterValue::OfInt(1));
        // A request's own list as the lines give it: a variable named twice is printed twice.
        h.pendingVariables.emplace_back(found->name);
        if (reader.marksGroups && found->group != kNoGroup) {
            h.MarkOutputGroup(static_cast<OutputGroup>(found->group));
        }
    }
}

void OutputVariablesLine(Context& c, DeckBlock block, const char* text, int) {
    for (const OutputReader& reader : kOutputReaders) {
        if (reader.block == block) {
            OutputLine(c, reader, text);
        }
    }
}

// Each load reader and what its fields hold (KeywordActionTable.h). Field 2 of a *BOUNDARY
// line is a DOF (0 the temperature) or a short form, of a *FILM line a face label; the numbers a
// *DLOAD label adds after the magnitude (a gravity direction, a pipe's end condition) are the
// reader's to check.
struct LoadReader {
    DeckBlock block;
    DataLineAction read;
    const char* fields;
};
// clang-format off
const LoadReader kLoadReaders[] = {
    // A DOF range runs up: the solver reads nothing from a line whose last DOF is below its
    // first.
    {B::Boundary, BoundaryLine, "T-d^R"}, {B::Cload, CloadLine, "TDR"},
    // A film's coefficient field is a number or the name of a *FILM PROPERTY: the film
    // readers check it.
    {B::Cflux, CfluxLine, "TDR"},        {B::Cfilm, CfilmLine, "T---"},
    {B::Film, FilmLine, "T-R-"},         {B::Sfilm, FilmLine, "T-R-"},
    {B::Radiate, FilmLine, "T-RR"},      {B::FilmProperty, FilmPropertyLine, "RR"},
    {B::Dload, DloadLine, "T-R"},        {B::Dsload, DsloadLine, "--R"},
    {B::Dflux, DfluxLine, "T-R"},        {B::Static, ProcedureLine, "RRRR"},
    // An eigenvalue procedure's first field is its number of eigenvalues; a frequency step's
    // line gives no more than its smallest and largest frequency to the host.
    {B::Buckle, ProcedureLine, "IRRR"},  {B::Frequency, ProcedureLine, "IRR"},
    {B::HeatTransfer, ProcedureLine, "RRRR"},
};
// clang-format on

}  // namespace

const OutputVariable* OutputVariables(int& count) {
    count = static_cast<int>(sizeof(kOutputVariables) / sizeof(kOutputVariables[0]));
    return kOutputVariables;
}

void AddHistoryDataLineReaders(KeywordActionTable& table) {
    for (const LoadReader& reader : kLoadReaders) {
        table.SetDataLineAction(reader.block, reader.read, reader.fields);
    }
    // The procedures: the data line given whole, short (trailing fields left off), with blank
    // fields, or not at all; the parameters their keywords document.
    static constexpr DocumentedForm kProcedureForms[] = {
        {B::Static, "*STATIC", "", nullptr},
        {B::Static, "*STATIC", "1., 1.", nullptr},
        {B::Static, "*STATIC", "0.25, 1.", nullptr},
        {B::Static, "*STATIC", "0.25", nullptr},
        {B::Static, "*STATIC", ", 1.", nullptr},
        {B::Static, "*STATIC", "0.25, 1., 1E-5, 0.25", nullptr},
        {B::Static, "*STATIC", "0.25, 1., , 0.5", nullptr},
        {B::Static, "*STATIC, DIRECT", "0.25, 1.", nullptr},
        {B::Static, "*STATIC, DIRECT=NO STOP", "0.25, 1.", nullptr},
        {B::Frequency, "*FREQUENCY", "4", nullptr},
        {B::Frequency, "*FREQUENCY", "4,", nullptr},
        {B::Frequency, "*FREQUENCY", "4, 0.", nullptr},
        {B::Frequency, "*FREQUENCY", "4, 0., 1E6", nullptr},
        {B::Frequency, "*FREQUENCY", "4, , 1E6", nullptr},
        {B::Frequency, "*FREQUENCY", "10, 5000.", nullptr},
        {B::Frequency, "*FREQUENCY, EIGENSOLVER=LANCZOS", "4", nullptr},
        {B::Frequency, "*FREQUENCY, NORMALIZATION=MASS", "4", nullptr},
        {B::Frequency, "*FREQUENCY, NORMALIZATION=DISPLACEMENT", "4", nullptr},
        {B::Frequency, "*FREQUENCY, EIGENSOLVER=SUBSPACE", "4", nullptr},
        {B::Frequency, "*FREQUENCY, EIGENSOLVER=SUBSPACE", "4, 5000.", nullptr},
        {B::Buckle, "*BUCKLE", "2", nullptr},
        {B::Buckle, "*BUCKLE", "2,", nullptr},
        {B::Buckle, "*BUCKLE", "2, 0.01", nullptr},
        {B::Buckle, "*BUCKLE", "2, , 8", nullptr},
        {B::Buckle, "*BUCKLE", "2, , 8, 100", nullptr},
        {B::Buckle, "*BUCKLE", "2, 1E9", nullptr},
        {B::Buckle, "*BUCKLE, EIGENSOLVER=SUBSPACE", "2", nullptr},
        {B::Buckle, "*BUCKLE, EIGENSOLVER=LANCZOS", "2", nullptr},
        {B::Buckle, "*BUCKLE, EIGENSOLVER=LANCZOS", "2, 0., 1E9", nullptr},
        {B::HeatTransfer, "*HEAT TRANSFER, STEADY STATE", "", nullptr},
        {B::HeatTransfer, "*HEAT TRANSFER, STEADY STATE", "1., 1.", nullptr},
        {B::HeatTransfer, "*HEAT TRANSFER, STEADY STATE", "0.25, 1.", nullptr},
        {B::HeatTransfer, "*HEAT TRANSFER", "10., 100.", nullptr},
        {B::HeatTransfer, "*HEAT TRANSFER", "10., 100., 1E-3, 20.", nullptr},
        {B::HeatTransfer, "*HEAT TRANSFER", "10.", nullptr},
        {B::HeatTransfer, "*HEAT TRANSFER, DIRECT", "10., 100.", nullptr},
        {B::HeatTransfer, "*HEAT TRANSFER, DELTMX=5.", "10., 100.", nullptr},
    };
    table.DocumentForms(kProcedureForms);
    // The loads: a node, an element, a set or a surface; each label; a value left off where
    // the keyword allows it; OP and AMPLITUDE; OP=NEW with no data line (every load of its kind
    // taken off).
    static constexpr DocumentedForm kLoadForms[] = {
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3, 0.", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3,", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1\nFIX, 2\nFIX, 3", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 1\nFIX, 2, 2\nFIX, 3, 3", nullptr},
        {B::Boundary, "*BOUNDARY", "1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, ENCASTRE", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, PINNED", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3\nTIP, 1, 1, 0.001", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3\nTIP, 1, , 0.001", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3\n16, 1, 2, 0.001", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3\nTIP, 1", nullptr},
        {B::Boundary, "*BOUNDARY, OP=NEW", "FIX, 1, 3", nullptr},
        {B::Boundary, "*BOUNDARY, OP=MOD", "FIX, 1, 3", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3\n*BOUNDARY, AMPLITUDE=A\nTIP, 1, 1, 0.001", nullptr},
        {B::Boundary, "*BOUNDARY", "FIX, 1, 3\n*BOUNDARY, FIXED\nTIP, 1, 1", nullptr},
        {B::Boundary, "*BOUNDARY, TYPE=DISPLACEMENT", "FIX, 1, 3", nullptr},
        {B::Boundary, "*BOUNDARY, OP=NEW", "*BOUNDARY\nFIX, 1, 3", nullptr},
        {B::Cload, "*CLOAD", "TIP, 2, 100.", nullptr},
        {B::Cload, "*CLOAD", "16, 2, 100.\n15, 2, 100.", nullptr},
        {B::Cload, "*CLOAD", "TIP, 2, 100.\nTIP, 3, 50.", nullptr},
        {B::Cload, "*CLOAD", "TIP, 2, 100.\nTIP, 2", nullptr},
        {B::Cload, "*CLOAD", "TIP, 2, 100.,", nullptr},
        {B::Cload, "*CLOAD, OP=NEW", "TIP, 2, 100.", nullptr},
        {B::Cload, "*CLOAD, OP=MOD", "TIP, 2, 100.", nullptr},
        {B::Cload, "*CLOAD, AMPLITUDE=A", "TIP, 2, 100.", nullptr},
        {B::Cload, "*CLOAD, FOLLOWER", "TIP, 2, 100.", nullptr},
        {B::Cload, "*CLOAD, OP=NEW", "", nullptr},
        {B::Dload, "*DLOAD", "EALL, GRAV, 9810., 0., -1., 0.", nullptr},
        {B::Dload, "*DLOAD", "EALL, GRAV, 9810., 0., -1.", nullptr},
        {B::Dload, "*DLOAD", "FAR, GRAV, 9810., 0., 0., -1.", nullptr},
        {B::Dload, "*DLOAD", "EALL, CENTRIF, 1E6, 0., 0., 0., 1., 0., 0.", nullptr},
        {B::Dload, "*DLOAD", "3, P1, 10.", nullptr},
        {B::Dload, "*DLOAD", "3, P2, 10.", nullptr},
        {B::Dload, "*DLOAD", "3, P3, 10.", nullptr},
        {B::Dload, "*DLOAD", "3, P4, 10.", nullptr},
        {B::Dload, "*DLOAD", "3, P5, 10.", nullptr},
        {B::Dload, "*DLOAD", "3, P6, 10.", nullptr},
        {B::Dload, "*DLOAD", "FAR, P4, 10.", nullptr},
        {B::Dload, "*DLOAD", "EALL, P5, 10.", nullptr},
        {B::Dload, "*DLOAD", "3, P4, 10.\n3, P5", nullptr},
        {B::Dload, "*DLOAD", "EALL, BY, 1.", nullptr},
        {B::Dload, "*DLOAD, OP=NEW", "3, P4, 10.", nullptr},
        {B::Dload, "*DLOAD, OP=MOD", "3, P4, 10.", nullptr},
        {B::Dload, "*DLOAD, AMPLITUDE=A", "3, P4, 10.", nullptr},
        {B::Dload, "*DLOAD, AMPLITUDE=A", "EALL, GRAV, 9810., 0., -1., 0.", nullptr},
        {B::Dload, "*DLOAD, OP=NEW", "", nullptr},
        {B::Dsload, "*DSLOAD", "END, P, 10.", nullptr},
        {B::Dsload, "*DSLOAD", "END, P, 10.\nTOP, P, 2.", nullptr},
        {B::Dsload, "*DSLOAD", "END, P, 10.\nTOP, P", nullptr},
        {B::Dsload, "*DSLOAD, OP=NEW", "END, P, 10.", nullptr},
        {B::Dsload, "*DSLOAD, OP=MOD", "END, P, 10.", nullptr},
        {B::Dsload, "*DSLOAD, AMPLITUDE=A", "END, P, 10.", nullptr},
        {B::Dsload, "*DSLOAD, OP=NEW", "", nullptr},
        {B::Cflux, "*CFLUX", "TIP, 11, 5.", nullptr},
        {B::Cflux, "*CFLUX", "16, 11, 5.\n15, 11, 5.", nullptr},
        {B::Cflux, "*CFLUX", "TIP, 11, 5.\n16, 11", nullptr},
        {B::Cflux, "*CFLUX, OP=NEW", "TIP, 11, 5.", nullptr},
        {B::Cflux, "*CFLUX, OP=MOD", "TIP, 11, 5.", nullptr},
        {B::Cflux, "*CFLUX, AMPLITUDE=A", "TIP, 11, 5.", nullptr},
        {B::Cflux, "*CFLUX, OP=NEW", "", nullptr},
        {B::Dflux, "*DFLUX", "3, S4, 5.", nullptr},
        {B::Dflux, "*DFLUX", "FAR, S4, 5.", nullptr},
        {B::Dflux, "*DFLUX", "EALL, S5, 5.", nullptr},
        {B::Dflux, "*DFLUX", "EALL, BF, 5.", nullptr},
        {B::Dflux, "*DFLUX", "END, S, 5.", nullptr},
        {B::Dflux, "*DFLUX, OP=NEW", "3, S4, 5.", nullptr},
        {B::Dflux, "*DFLUX, OP=MOD", "3, S4, 5.", nullptr},
        {B::Dflux, "*DFLUX, AMPLITUDE=A", "3, S4, 5.", nullptr},
        {B::Dflux, "*DFLUX, OP=NEW", "", nullptr},
        {B::Cfilm, "*CFILM", "TIP, 50., 5.", nullptr},
        {B::Cfilm, "*CFILM", "16, 50., 5.\n15, 50., 5.", nullptr},
        {B::Cfilm, "*CFILM, OP=NEW", "TIP, 50., 5.", nullptr},
        {B::Cfilm, "*CFILM, AMPLITUDE=A", "TIP, 50., 5.", nullptr},
        {B::Cfilm, "*CFILM, OP=NEW", "", nullptr},
        {B::Film, "*FILM", "3, F4, 50., 5.", nullptr},
        {B::Film, "*FILM", "FAR, F4, 50., 5.", nullptr},
        {B::Film, "*FILM", "EALL, F5, 50., 5.", nullptr},
        {B::Film, "*FILM, OP=NEW", "3, F4, 50., 5.", nullptr},
        {B::Film, "*FILM, OP=MOD", "3, F4, 50., 5.", nullptr},
        {B::Film, "*FILM, AMPLITUDE=A", "3, F4, 50., 5.", nullptr},
        {B::Sfilm, "*SFILM", "END, F, 50., 5.", nullptr},
        {B::Sfilm, "*SFILM, OP=NEW", "END, F, 50., 5.", nullptr},
        {B::Sfilm, "*SFILM, AMPLITUDE=A", "END, F, 50., 5.", nullptr},
        {B::Film, "*FILM, OP=NEW", "", nullptr},
        {B::Radiate, "*RADIATE", "3, R4, 100., 0.5", nullptr},
        {B::Radiate, "*RADIATE", "FAR, R4, 100., 0.5", nullptr},
        {B::Radiate, "*RADIATE", "EALL, R5, 100., 0.5", nullptr},
        {B::Radiate, "*RADIATE, OP=NEW", "3, R4, 100., 0.5", nullptr},
        {B::Radiate, "*RADIATE, AMPLITUDE=A", "3, R4, 100., 0.5", nullptr},
        {B::Radiate, "*RADIATE, OP=NEW", "", nullptr},
        // A film coefficient over temperature (rows of coefficient and temperature) and the
        // film lines whose coefficient field names it; one no line names, one without NAME.
        {B::FilmProperty, "*FILM PROPERTY, NAME=HT", "10., 20.\n12.5, 80.\n*CFILM\nTIP, 20., HT",
         nullptr},
        {B::FilmProperty, "*FILM PROPERTY, NAME=HT", "10., 20.\n12.5, 80.\n*FILM\n3, F4, 20., HT",
         nullptr},
        {B::FilmProperty, "*FILM PROPERTY, NAME=HT", "10., 20.\n12.5, 80.\n*SFILM\nEND, F, 20., HT",
         nullptr},
        {B::FilmProperty, "*FILM PROPERTY, NAME=HT", "10., 20.\n*CFILM\nTIP, 20., HT", nullptr},
        {B::FilmProperty, "*FILM PROPERTY, NAME=HT",
         "10., 20.\n12.5, 80.\n15., 140.\n*FILM\nFAR, F4, 20., HT", nullptr},
        {B::FilmProperty, "*FILM PROPERTY, NAME=HT", "10., 20.\n12.5, 80.", nullptr},
        {B::FilmProperty, "*FILM PROPERTY", "10., 20.\n12.5, 80.\n*CFILM\nTIP, 20., HT", nullptr},
    };
    table.DocumentForms(kLoadForms);
    for (const OutputReader& reader : kOutputReaders) {
        // Output variables: labels, each checked against the table of variables.
        table.SetDataLineAction(reader.block, OutputVariablesLine, "|-");
    }
    // Each keyword of a request, its variables on one line or several, its set, FREQUENCY,
    // TOTALS, a contact pair's surfaces; *OUTPUT before a request.
    static constexpr DocumentedForm kOutputForms[] = {
        {B::NodeOutput, "*NODE PRINT, NSET=TOP", "U", nullptr},
        {B::NodeOutput, "*NODE PRINT, NSET=TOP", "U, RF", nullptr},
        {B::NodeOutput, "*NODE PRINT, NSET=TOP", "U\nRF", nullptr},
        {B::NodeOutput, "*NODE PRINT", "U", nullptr},
        {B::NodeOutput, "*NODE PRINT, NSET=BOTTOM, TOTALS=YES", "RF", nullptr},
        {B::NodeOutput, "*NODE PRINT, NSET=BOTTOM, TOTALS=ONLY", "RF", nullptr},
        {B::NodeOutput, "*NODE PRINT, NSET=TOP, FREQUENCY=2", "U", nullptr},
        {B::NodeOutput, "*NODE PRINT, NSET=TOP, GLOBAL=YES", "U", nullptr},
        {B::NodeOutput, "*NODE FILE", "U", nullptr},
        {B::NodeOutput, "*NODE FILE, NSET=UPPER", "U, RF", nullptr},
        {B::NodeOutput, "*NODE FILE, FREQUENCY=2", "U", nullptr},
        {B::NodeOutput, "*NODE OUTPUT", "U", nullptr},
        {B::NodeOutput, "*NODE OUTPUT, NSET=TOP", "U, RF", nullptr},
        {B::ElementOutput, "*EL PRINT, ELSET=E2", "S", nullptr},
        {B::ElementOutput, "*EL PRINT, ELSET=E2", "S, E", nullptr},
        {B::ElementOutput, "*EL PRINT, ELSET=E2", "S\nE", nullptr},
        {B::ElementOutput, "*EL PRINT, ELSET=E2, FREQUENCY=2", "S", nullptr},
        {B::ElementOutput, "*EL PRINT, ELSET=E2, TOTALS=YES", "EVOL", nullptr},
        {B::ElementOutput, "*EL FILE", "S, E", nullptr},
        {B::ElementOutput, "*EL FILE, ELSET=E2", "S", nullptr},
        {B::ElementOutput, "*EL FILE, FREQUENCY=2", "S", nullptr},
        {B::ElementOutput, "*EL FILE, POSITION=AVERAGED AT NODES", "S", nullptr},
        {B::ElementOutput, "*ELEMENT OUTPUT", "S", nullptr},
        {B::ElementOutput, "*ELEMENT OUTPUT, ELSET=E2", "S, E", nullptr},
        {B::ContactOutput, "*CONTACT PRINT", "CSTR", nullptr},
        {B::ContactOutput, "*CONTACT PRINT", "CSTR, CDIS", nullptr},
        {B::ContactOutput, "*CONTACT PRINT, MASTER=LOWTOP, SLAVE=UPBOT", "CSTR", nullptr},
        {B::ContactOutput, "*CONTACT PRINT, FREQUENCY=2", "CDIS", nullptr},
        {B::ContactOutput, "*CONTACT FILE", "CDIS", nullptr},
        {B::ContactOutput, "*CONTACT FILE", "CDIS, CSTR", nullptr},
        {B::ContactOutput, "*CONTACT OUTPUT", "CDIS", nullptr},
        {B::Output, "*OUTPUT, FIELD", "*NODE OUTPUT\nU", nullptr},
        {B::Output, "*OUTPUT, FIELD", "*ELEMENT OUTPUT\nS", nullptr},
        {B::Output, "*OUTPUT, FIELD, FREQUENCY=2", "*NODE OUTPUT\nU", nullptr},
        {B::Output, "*OUTPUT, HISTORY", "*NODE OUTPUT, NSET=TOP\nU", nullptr},
        {B::Output, "*OUTPUT, FIELD", "*CONTACT OUTPUT\nCDIS", nullptr},
    };
    table.DocumentForms(kOutputForms);
}

}  // namespace PelmorOrvia
