#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "reader/base/IdIndex.h"
#include "reader/history/LoadBCIndex.h"
#include "reader/history/LoadTargets.h"
#include "reader/history/StepLoadState.h"
#include "reader/history/abrAmplitudeData.h"
#include "reader/history/abrEquation.h"
#include "reader/history/abrLoadBC.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/history/abrPretensionLoad.h"
#include "reader/history/abrStep.h"
#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

class ImportListing;

// The history data of the parsed deck: steps with their load and boundary-condition blocks,
// amplitudes, equations, the loads found on pre-tension nodes and the *MODEL CHANGE data.
//
// Filling (the keyword actions and data-line readers). Every setter writes into one work record
// of its kind (amplitude, load block with its current item, step, equation) and reports
// nothing; the end of a block stores the record and starts the next from an empty one.
// Storing moves the record, never copies it, so a *CLOAD of a million lines costs its lines
// once:
//   AddAmplitude      the work amplitude joins the amplitudes
//   AddLoadItem       the current item joins the work block's items
//   AddLoadBC         the work block joins the loads of the current step; the next block
//                     keeps the kind and starts with in-step flag 1, whatever the last block
//                     said (ResetLoadBC drops a block unstored, the same way)
//   EndStep           the work step joins the steps; the next starts with no parameters,
//                     loads, OP=NEW flags or model changes
//   AddEquation       the work equation joins the equations when it has a term or a fault
//
// Which step the blocks land in. The work step collects every block stored from the start of
// the deck up to the first *END STEP, so the model-data *BOUNDARY, *RADIATE and *SFILM blocks
// (in-step flag 0) land in step 1. Blocks and model changes read after the last *END STEP stay
// in the work step and are never stored: no query sees them, and a deck without *END STEP has
// no steps of its own. A deck that stored no step keeps its model-data blocks in the work step
// too: no step is invented to place them in (the solver computes nothing for such a deck), and
// the import names their lines.
//
// Step parameters keep the no-repeat rule of their list: the first value in a step stays, for
// the procedure placeholder and the time data too. SetStepProcedure ("UNKNOWN") adds the
// placeholder; any other name overwrites it and changes nothing while the step has none (a
// procedure keyword outside a *STEP).
//
// The current-step reference. Step setters, AddLoadBC and LastModelChangeType act on the step
// the reference designates: the work step throughout the parse. Every query that takes a step
// number s (1-based) moves it to stored step s when that exists, and ReactivationWithStrain to
// each step it visits, so setters must not run after the queries. EndStep brings it back to
// the work step.
//
// Model changes of one *MODEL CHANGE block: TYPE= gives MarkModelChange and AddModelChangeType
// (1 CONTACT PAIR, 0 otherwise); ADD or REMOVE gives AddModelChangeText and
// AddModelChangeRemoveBit; contact-pair lines give AddModelChangeContactPair; element lines
// stage their ids (StageModelChangeIds) and the block end, when the last type is 0, moves the
// staged ids into the step as one group (FlushModelChangeIds). Matching an element list
// against a step's changes is abrStep::FindElementChange; a line with TYPE= and neither ADD
// nor REMOVE leaves an entry without a remove bit, which matches neither.
//
// Pre-tension: the nodes of *PRE-TENSION SECTION in an ordered list with an id index beside
// it, so IsPretensionNode is one look-up per *BOUNDARY or *CLOAD line; FindPretensionLoad
// answers the first load recorded for a node from a second index, or a record with node -1,
// value 0 and kind 0.
//
// Equations: AddEquationTerm keeps the terms abrEquation::AddTerm keeps and gives the equation
// its fault for any other; AddEquationSetTerms adds one term per node of the node set of exactly
// that name, in ascending node order, and for an unknown set gives the equation its fault (the
// import names it at its line, SetEquationLine, and sends nothing of it).
//
// Queries answer neutral values out of range, never throw: StepProcedure 1 (output
// untouched), GetStepParameter and GetEquationTerms -1, StepIncrements -1, empty vectors,
// false, 0.
//
// Load and boundary-condition queries (after the parse). A block is addressed as the n-th
// (1-based) stored block of a kind, in deck order over the steps and within each step; its
// position counts from 1 over all stored blocks of all kinds. A per-kind index of the blocks
// answers (LoadBCIndex), built at the first query and again after the stored steps change.
// Like a walk over the steps, every such query leaves the current-step reference on the step
// of the block it found, or on the last stored step when there is no such block; the per-step
// queries leave it on step s.
//
// Targets, rows and faces: the targets of a block are those of its items in order, each item
// expanding as LoadTargets says; CountTargets, the node and face lists and the value rows
// agree on them, and an unknown set is reported once by each query that meets it. Two kinds
// count differently: an item of *DLOAD or *DFLUX labelled GRAV, CENTRIF, CENT or ROTA ends the
// count at once with the block's number of items, and such an item puts its magnitude at its
// own 0-based item index and takes no target row. Values come one row per target:
//   *CLOAD        3: the magnitude in slot dof for dof 1 to 3, slot dof - 3 for dof 4 to 6
//   *BOUNDARY     6: the magnitude in the columns of the item's dofs, first to last dof; a
//                 first or last dof above 6 means dof 1 alone; a label fixes the dofs of its
//                 short form (LoadLabel.h), any other label none
//   *CFLUX, *DLOAD, *DFLUX  1: the magnitude; *TEMPERATURE 1: the temperature
//   *SFILM, *CFILM, *RADIATE  2: the sink temperature, then the coefficient
// The caller provides the array, sized by CountTargets for the same block, and initialises it:
// what no item writes keeps the caller's content. The value queries never write past
// CountTargets rows or outside a row: a dof with no column (a *CLOAD dof outside 1 to 6, a
// *BOUNDARY dof below 1) writes nothing. Node and face lists stop at the capacity given.
// Each item whose value a value query writes is marked taken (abrLoadItem::Taken): the import's
// ledger sends a line a converter took, and names one that no converter took nor any stage passed
// over (a body-load line, which no value query writes, is marked by its converter).
// Faces come from the item's label (LoadLabel.h) or, for surface entries, from the entry.
//
// Amplitudes: a block names one with AMPLITUDE (stored upper-cased); AmplitudeName gives it,
// "UNKNOWN" without one; HasAmplitude and AmplitudeValues find the first stored *AMPLITUDE of
// exactly that NAME through a name index.
//
// Back references: the import listing (the load queries' warnings), the node part (node sets
// of *EQUATION and the loads), the element list and the surface list of the parsed deck, given
// at construction; they must outlive the history. Clear releases everything else and leaves a
// history as constructed with the same references.
class abrHistory {
  public:
    abrHistory(ImportListing& listing, const abrNodePart& nodes, const abrElementList& elements,
               const abrSurfaceList& surfaces);
    abrHistory(const abrHistory&) = delete;
    abrHistory& operator=(const abrHistory&) = delete;

    // Amplitudes (*AMPLITUDE).
    void AddAmplitudeParameter(int id, const abrParameterValue& value);
    // The numbers of one data line, each with given flag 1.
    void AddAmplitudeValues(const double values[], int count);
    void AddAmplitude();
    // The work amplitude is dropped: the next *AMPLITUDE starts from nothing.
    void DropAmplitude();

    // Film properties (*FILM PROPERTY): a film coefficient over temperature, the rows (film
    // coefficient, temperature) as its lines give them, under its NAME (upper-cased). A film
    // line names one in place of its coefficient (SetItemFilmProperty); FindFilmProperty finds
    // the first stored block of that name, null when none.
    struct FilmProperty {
        std::string name;
        std::int32_t line = 0;
        std::vector<std::pair<double, double>> rows;
    };
    void SetFilmPropertyName(const std::string& name);
    void AddFilmPropertyRow(double coefficient, double temperature);
    bool WorkFilmPropertyNamed() const { return !workFilmProperty_.name.empty(); }
    const std::string& WorkFilmPropertyName() const { return workFilmProperty_.name; }
    // The work film property, of the keyword line given, joins the stored ones (a block left
    // out is dropped instead).
    void AddFilmProperty(std::int32_t line);
    void DropFilmProperty() { workFilmProperty_ = FilmProperty(); }
    const FilmProperty* FindFilmProperty(const std::string& upperName) const;
    const std::vector<FilmProperty>& FilmProperties() const { return filmProperties_; }
    // The film property the item's line names in place of its coefficient (upper-cased).
    void SetItemFilmProperty(const std::string& name);

    // Load and boundary-condition blocks.
    void AddLoadBCParameter(int id, const abrParameterValue& value);
    // The numbers of the block's data line (the normal of a *PRE-TENSION SECTION).
    void AddLoadBCValues(const double* values, int count);
    // The deck line of the block's keyword.
    void SetLoadBCLine(int line);
    void SetLoadBCKind(int kind);
    void SetLoadBCInHistory(int flag);
    // The current step's OP=NEW flag of a load kind; *PRE-TENSION SECTION (4009) and codes
    // that are not load kinds are ignored.
    void SetStepLoadOption(int kind, int value);
    void AddLoadBC();
    void ResetLoadBC();

    // The current item (one data line). Each setter writes the fields it names and leaves
    // the others; names are upper-cased, labels and end conditions stored as given.
    void SetItemLabelOnSet(const std::string& name, const std::string& label, double magnitude);
    void SetItemLabelOnEntity(int id, const std::string& label, double magnitude);
    void SetItemDofOnSet(const std::string& name, int dof, double magnitude);
    void SetItemDofOnNode(int id, int dof, double magnitude);
    void SetItemDofRangeOnSet(const std::string& name, int first, int last, double magnitude);
    void SetItemDofRangeOnNode(int id, int first, int last, double magnitude);
    void SetItemTemperatureOnSet(const std::string& name, double temperature);
    void SetItemTemperatureOnNode(int id, double temperature);
    void SetItemGradientsOnSet(const std::string& name, double temperature, double gradient1,
                               double gradient2);
    void SetItemGradientsOnNode(int id, double temperature, double gradient1, double gradient2);
    void SetItemSinkOnSet(const std::string& name, double sink, double coefficient,
                          const std::string& label);
    void SetItemSinkOnEntity(int id, double sink, double coefficient, const std::string& label);
    void SetItemPipePressure(double diameter, const std::string& endCondition);
    void SetItemHydrostaticHeights(double zeroPressureHeight, double referenceHeight);
    void SetItemDirection(const double direction[3]);
    void SetItemAxis(const double first[3], const double second[3]);
    // line: the parsed deck's line of the item (kept with it, for the messages that name it).
    void AddLoadItem(int line = 0);
    // The targets the work block's items from 0-based index first on expand to as a block of
    // the kind, counted in 64 bits and without warnings (a body-load item of *DLOAD or *DFLUX
    // is one). The reader bounds what the deck's load lines expand to with it.
    std::int64_t ItemTargetsFrom(int kind, int first) const;
    // Takes the work block's items from index first on back.
    void DropLoadItemsFrom(int first);

    // Steps.
    void AddStepParameter(int id, const abrParameterValue& value);
    // The step parameter's first occurrence set to the value (added when there is none).
    void SetStepParameter(int id, const abrParameterValue& value);
    // Adds an output kind (PARAM_OUTPUT_KIND: 1, 2 or 4) to the step's kinds.
    void AddStepOutputKind(int kind);
    // Appends a node or element output request to the step being read.
    void AddStepOutputRequest(abrOutputRequest request);
    void SetStepProcedure(const std::string& name);
    // The deck line of the step being read's *STEP keyword, and of step s (0 when unknown).
    void SetStepLine(int line);
    int StepLine(int s);
    // The same of the step's procedure keyword.
    void SetStepProcedureLine(int line);
    int StepProcedureLine(int s);
    // The first four numbers of a procedure data line, under the step-time ids.
    void SetStepTimeData(const double values[4]);
    // The *CONTROLS of the step being read.
    abrStepControls& StepControls() { return Designated().Controls(); }
    void MarkModelChange();
    void AddModelChangeType(int type);
    void AddModelChangeText(std::string text);
    // 1 for REMOVE, 0 for ADD; the *MODEL CHANGE action gives it beside the text.
    void AddModelChangeRemoveBit(bool remove);
    void AddModelChangeContactPair(std::string first, std::string second);
    // Appends count ids given at the parsed deck's line (nothing for a count of 0 or less or
    // null ids).
    void StageModelChangeIds(int count, const int ids[], int line = 0);
    void FlushModelChangeIds();
    void EndStep();

    // Equations (*EQUATION).
    void AddEquationTerm(int node, int dof, double coefficient);
    void AddEquationSetTerms(const char* setName, int dof, double coefficient);
    // The deck line of the work equation's first line (the first call after AddEquation counts).
    void SetEquationLine(int line);
    void AddEquation();

    // Pre-tension.
    // onSurface: the node of a SURFACE section, whose *BOUNDARY lines stay the node's own (a
    // displacement of the reference node: no bolt kind of the host holds a section's length
    // adjustment, and as a plain boundary the solver computes the same).
    void AddPretensionNode(int node, bool onSurface = false);
    bool IsPretensionNode(int node) const;
    // Whether the node's *BOUNDARY lines are its section's load (an ELEMENT section's node).
    bool TakesPretensionBoundary(int node) const;
    // sourceKind: abrPretensionLoad::kFromBoundary or kFromCload; line: the data line it came
    // from; step: the deck step (1-based) that gave it; shared: the line's other DOFs are an item
    // of its block (abrPretensionLoad::shared).
    void AddPretensionLoad(int node, double value, int sourceKind, int line = 0, int step = 0,
                           bool shared = false);
    abrPretensionLoad FindPretensionLoad(int node) const;

    // Step queries.
    int StepCount() const { return static_cast<int>(steps_.size()); }
    // Makes step s current; its has-model-change flag, false out of range.
    bool SelectStep(int s);
    // 1 found, 0 absent (out as abrParameterList::Get leaves it), -1 out of range.
    int GetStepParameter(int id, abrParameterValue& out, int s);
    // The integer of the parameter; 0 when absent or out of range.
    int StepIntParameter(int s, int id);
    // INC; -1 when absent or out of range.
    int StepIncrements(int s);
    // NLGEOM is exactly "YES".
    bool StepNlgeom(int s);
    // PERTURBATION holds 1.
    bool StepIsPerturbation(int s);
    // 1 out of range (out untouched); else 0 and the procedure name, "UNKNOWN" when the step
    // has none or an empty one.
    int StepProcedure(int s, std::string& out);
    // The four time-data numbers, 0.0 for each one absent; empty out of range.
    std::vector<double> StepTimeValues(int s);

    // Model-change queries.
    // The last type of the step the reference designates; 0 when it has none.
    int LastModelChangeType() const;
    // Copies of step s's sequences; empty out of range.
    std::vector<int> GetModelChangeTypes(int s);
    std::vector<int> GetModelChangeIds(int s);
    std::vector<int> GetModelChangeIdCounts(int s);
    // Parallel to GetModelChangeIds: the deck line of each id (0 when not known).
    std::vector<int> GetModelChangeIdLines(int s);
    std::vector<bool> GetModelChangeRemoveFlags(int s);
    std::vector<std::string> GetModelChangeTexts(int s);
    std::vector<std::string> GetModelChangeContactPairs(int s);
    // The entry (0-based, among all of step s's entries) of each contact-pair line.
    std::vector<int> GetModelChangeContactPairEntries(int s);
    // Step s holds an element-kind ADD (REMOVE) change whose list equals ids as a set of
    // values; false out of range or without a model change.
    bool HasModelChangeAdd(int s, std::vector<int> ids);
    bool HasModelChangeRemove(int s, std::vector<int> ids);
    // The steps after the 0-based index, in order: the first element-kind ADD whose list
    // equals ids decides, 1 when its text is exactly "WITHSTRAIN", else 0; 0 without one.
    int ReactivationWithStrain(int index, std::vector<int> ids);

    // Equation queries.
    int EquationCount() const { return static_cast<int>(equations_.size()); }
    // Appends the terms of the n-th (1-based) equation to the three vectors and returns 0;
    // -1 and nothing appended out of range.
    int GetEquationTerms(int n, std::vector<int>& nodes, std::vector<int>& dofs,
                         std::vector<double>& coefficients) const;

    // Load and boundary-condition blocks: n is 1-based within one kind.
    int CountLoadBCs(int kind);
    // The global position of the n-th block of the kind; -1 when absent.
    int LoadBCPosition(int kind, int n);
    // 0 when absent.
    int CountTargets(int kind, int n);
    // The target ids of a block of a node kind, at most capacity of them.
    void GetTargetNodes(int kind, int n, int capacity, int ids[]);

    // Value rows (see above); nothing written for an absent block or a null array.
    void GetCloadValues(int n, double values[]);
    // The same for one kind of a *CLOAD block that may mix them: forces (DOF 1 to 3) or moments
    // (DOF 4 to 6); given[row] is set to 1 where the target has a line of that kind (rows the
    // caller set to 0).
    void GetCloadValuesOfKind(int n, bool moments, double values[], unsigned char given[]);
    void GetCfluxValues(int n, double values[]);
    void GetTemperatureValues(int n, double values[]);
    void GetBoundaryValues(int n, double values[]);
    // The same for a structural model: a line on a DOF above 6 (BoundaryDofsNotHeld) gives no
    // value and is not taken.
    void GetBoundaryDisplacementValues(int n, double values[]);
    // The same for a heat-transfer model: the temperature in each row's first slot; a line on
    // another DOF (BoundaryDofsNotHeld) gives no value and is not taken.
    void GetBoundaryTemperatureValues(int n, double values[]);
    // Kinds *SFILM, *CFILM and *RADIATE.
    void GetFilmValues(int kind, int n, double pairs[]);
    void GetDloadValues(int n, double values[]);
    void GetDfluxValues(int n, double values[]);
    // One flag a target row of *DFLUX block n, 1 where the row's line is a body flux (BF), 0
    // where it loads a face; marks nothing taken.
    void GetDfluxBodyRows(int n, unsigned char bodyRows[]);
    // The item (the data line) of each target row of *DLOAD block n; marks nothing taken.
    void GetDloadRowItems(int n, const abrLoadItem* items[]);

    // Element ids and face numbers, at most capacity of each.
    void GetDloadFaces(int n, int capacity, int elements[], int faces[]);
    void GetDfluxFaces(int n, int capacity, int elements[], int faces[]);
    void GetSfilmFaces(int n, int capacity, int elements[], int faces[]);
    void GetRadiateFaces(int n, int capacity, int elements[], int faces[]);

    // The n-th stored block of the kind (1-based, deck order over the steps), for a walk over its
    // typed items; null when absent.
    const abrLoadBC* LoadBlock(int kind, int n) { return LocateLoadBC(kind, n); }
    // The targets one data line of the kind makes (nodes, or element faces of a surface), no
    // warning written.
    int ItemTargetCount(int kind, const abrLoadItem& item) const {
        return Targets().Count(kind, item, LoadTargets::Warnings::kSilent);
    }
    // By the first item's label: 2 GRAV, 3 CENTRIF or CENT, 4 ROTA, 1 any other; -1 without
    // items; 1 when absent.
    int DloadBodyType(int n);
    // Over the items in order: GRAV writes its direction to out[0..2]; CENTRIF, CENT and ROTA
    // their axis points to out[0..2] and out[3..5]; the last such item wins. Untouched when
    // absent.
    void GetDloadBodyData(int n, double out[6]);
    // True without items; false when every item is a body load; else whether the first
    // face or beam item's element (its id, or the smallest member of its element set) lies in a
    // beam block. An unknown set warns and gives false;
    // a *DSLOAD's item (a surface) gives false without a word.
    bool DloadOnBeam(int n);
    // Whether *DLOAD record n came from a *DSLOAD: its targets are the faces of a surface.
    bool DloadOnSurface(int n);
    // The first item's label is exactly "BF".
    bool DfluxIsBodyFlux(int n);
    // Whether one *BOUNDARY line names a degree of freedom above 6 (the temperature, DOF 11, or
    // a range reaching it), which the six value slots of GetBoundaryValues hold in slot 1.
    static bool BoundaryItemNamesTemperature(const abrLoadItem& item);
    // The degrees of freedom of one *BOUNDARY line that a model of the kind does not hold, as
    // the listing names them ("DOF 8", "DOFs 7 to 9", "a temperature (DOF 11)", "ENCASTRE
    // (DOFs 1 to 6)"); empty when it holds them all. A structural model holds DOFs 1 to 6, a
    // heat-transfer model the temperature alone (DOF 11, read from 0 too).
    static std::string BoundaryDofsNotHeld(const abrLoadItem& item, bool heatTransfer);
    // The dof of the first item; 0 without items or when absent.
    int CloadFirstDof(int n);

    // Amplitudes.
    std::string AmplitudeName(int kind, int n);
    bool HasAmplitude(int kind, int n);
    // The numbers of the first stored amplitude of exactly that NAME; empty when none.
    std::vector<double> AmplitudeValues(const char* name) const;
    // The first stored amplitude of exactly that NAME; null when none.
    const abrAmplitudeData* FindAmplitude(const std::string& name) const;
    // Whether the deck defines an amplitude of that name (upper-cased).
    bool DefinesAmplitude(const std::string& upperName) const {
        return amplitudeIndex_.count(upperName) != 0;
    }
    // Whether AmplitudeValues gave the values of the amplitude of that name (upper-cased) to
    // someone: a load, boundary or friction change that made its table.
    bool AmplitudeUsed(const std::string& upperName) const {
        return usedAmplitudes_.count(upperName) != 0;
    }

    // *PRE-TENSION SECTION blocks: ELEMENT and NODE (0 when the block has none; out untouched
    // when the block is absent), SURFACE (0 and the text when it is not empty, else -1).
    void PretensionElement(int n, int* out);
    void PretensionNode(int n, int* out);
    int PretensionSurface(int n, std::string& out);
    // The normal the block's data line gives (empty when it gives none) and its keyword line.
    std::vector<double> PretensionNormal(int n);
    int PretensionLine(int n);

    // Per step s (1-based). The loads and constraints groups (LoadBCIndex); a position is that
    // of the k-th block of the group in the step, or the group's number of blocks in the step
    // when there is no k-th.
    int StepLoadCount(int s);
    int StepConstraintCount(int s);
    int StepLoadPosition(int s, int k);
    int StepConstraintPosition(int s, int k);
    // The k-th *CLOAD, *DLOAD or *TEMPERATURE block of step s has OP exactly "NEW".
    bool LoadIsOpNew(int s, int k);
    // The same over *BOUNDARY, *SFILM and *CFILM.
    bool ConstraintIsOpNew(int s, int k);
    // Step s's OP=NEW flag of the kind; false for *PRE-TENSION SECTION, other codes and s out
    // of range.
    bool StepLoadOption(int s, int kind);

    // One-kind forms.
    int BoundaryCount() { return CountLoadBCs(LOAD_BOUNDARY); }
    int CloadCount() { return CountLoadBCs(LOAD_CLOAD); }
    int DloadCount() { return CountLoadBCs(LOAD_DLOAD); }
    int TemperatureCount() { return CountLoadBCs(LOAD_TEMPERATURE); }
    int CfluxCount() { return CountLoadBCs(LOAD_CFLUX); }
    int DfluxCount() { return CountLoadBCs(LOAD_DFLUX); }
    int SfilmCount() { return CountLoadBCs(LOAD_SFILM); }
    int CfilmCount() { return CountLoadBCs(LOAD_CFILM); }
    int PretensionCount() { return CountLoadBCs(LOAD_PRETENSION); }
    int RadiateCount() { return CountLoadBCs(LOAD_RADIATE); }

    int BoundaryPosition(int n) { return LoadBCPosition(LOAD_BOUNDARY, n); }
    int CloadPosition(int n) { return LoadBCPosition(LOAD_CLOAD, n); }
    int DloadPosition(int n) { return LoadBCPosition(LOAD_DLOAD, n); }
    int TemperaturePosition(int n) { return LoadBCPosition(LOAD_TEMPERATURE, n); }
    int CfluxPosition(int n) { return LoadBCPosition(LOAD_CFLUX, n); }
    int DfluxPosition(int n) { return LoadBCPosition(LOAD_DFLUX, n); }
    int SfilmPosition(int n) { return LoadBCPosition(LOAD_SFILM, n); }
    int CfilmPosition(int n) { return LoadBCPosition(LOAD_CFILM, n); }
    int PretensionPosition(int n) { return LoadBCPosition(LOAD_PRETENSION, n); }
    int RadiatePosition(int n) { return LoadBCPosition(LOAD_RADIATE, n); }

    int BoundaryTargetCount(int n) { return CountTargets(LOAD_BOUNDARY, n); }
    int CloadTargetCount(int n) { return CountTargets(LOAD_CLOAD, n); }
    int DloadTargetCount(int n) { return CountTargets(LOAD_DLOAD, n); }
    int TemperatureTargetCount(int n) { return CountTargets(LOAD_TEMPERATURE, n); }
    int CfluxTargetCount(int n) { return CountTargets(LOAD_CFLUX, n); }
    int DfluxTargetCount(int n) { return CountTargets(LOAD_DFLUX, n); }
    int SfilmTargetCount(int n) { return CountTargets(LOAD_SFILM, n); }
    int CfilmTargetCount(int n) { return CountTargets(LOAD_CFILM, n); }
    int RadiateTargetCount(int n) { return CountTargets(LOAD_RADIATE, n); }

    void GetBoundaryNodes(int n, int capacity, int ids[]) {
        GetTargetNodes(LOAD_BOUNDARY, n, capacity, ids);
    }
    void GetCloadNodes(int n, int capacity, int ids[]) {
        GetTargetNodes(LOAD_CLOAD, n, capacity, ids);
    }
    void GetTemperatureNodes(int n, int capacity, int ids[]) {
        GetTargetNodes(LOAD_TEMPERATURE, n, capacity, ids);
    }
    void GetCfluxNodes(int n, int capacity, int ids[]) {
        GetTargetNodes(LOAD_CFLUX, n, capacity, ids);
    }
    void GetCfilmNodes(int n, int capacity, int ids[]) {
        GetTargetNodes(LOAD_CFILM, n, capacity, ids);
    }

    void GetSfilmValues(int n, double pairs[]) { GetFilmValues(LOAD_SFILM, n, pairs); }
    void GetCfilmValues(int n, double pairs[]) { GetFilmValues(LOAD_CFILM, n, pairs); }
    void GetRadiateValues(int n, double pairs[]) { GetFilmValues(LOAD_RADIATE, n, pairs); }

    std::string BoundaryAmplitudeName(int n) { return AmplitudeName(LOAD_BOUNDARY, n); }
    std::string CloadAmplitudeName(int n) { return AmplitudeName(LOAD_CLOAD, n); }
    std::string DloadAmplitudeName(int n) { return AmplitudeName(LOAD_DLOAD, n); }
    std::string TemperatureAmplitudeName(int n) { return AmplitudeName(LOAD_TEMPERATURE, n); }
    std::string DfluxAmplitudeName(int n) { return AmplitudeName(LOAD_DFLUX, n); }
    bool BoundaryHasAmplitude(int n) { return HasAmplitude(LOAD_BOUNDARY, n); }
    bool CloadHasAmplitude(int n) { return HasAmplitude(LOAD_CLOAD, n); }
    bool DloadHasAmplitude(int n) { return HasAmplitude(LOAD_DLOAD, n); }
    bool TemperatureHasAmplitude(int n) { return HasAmplitude(LOAD_TEMPERATURE, n); }
    bool DfluxHasAmplitude(int n) { return HasAmplitude(LOAD_DFLUX, n); }

    // Read access for the load queries and the upload.
    const std::vector<abrStep>& Steps() const { return steps_; }
    // Removes from every step the load and boundary blocks the test picks, carried copies
    // included; the block queries count without them from then on. Answers how many went.
    int RemoveLoadBCs(const std::function<bool(const abrLoadBC&)>& picked);
    const std::vector<abrAmplitudeData>& Amplitudes() const { return amplitudes_; }
    const std::vector<abrEquation>& Equations() const { return equations_; }
    const std::vector<int>& PretensionNodes() const { return pretensionNodes_; }
    const std::vector<abrPretensionLoad>& PretensionLoads() const { return pretensionLoads_; }
    const abrAmplitudeData& CurrentAmplitude() const { return workAmplitude_; }
    const abrLoadBC& CurrentLoadBC() const { return workLoad_; }
    const abrStep& CurrentStep() const { return workStep_; }
    const abrEquation& CurrentEquation() const { return workEquation_; }
    const std::vector<int>& StagedModelChangeIds() const { return stagedIds_; }
    const abrNodePart& NodePart() const { return *nodes_; }
    const abrElementList& ElementList() const { return *elements_; }
    const abrSurfaceList& SurfaceList() const { return *surfaces_; }

    // Builds each step's loads and boundary conditions as the solver holds them (OP=MOD
    // restatements replace what they restate; StepLoadState.h); the number of items replaced.
    // Once, after the parse.
    int BuildStepLoadStates(std::map<int, std::int64_t>* settledLines = nullptr,
                            std::vector<StepStateNote>* notes = nullptr);

    // Releases the steps with their blocks, the amplitudes, equations and pre-tension data,
    // and starts every work record afresh; the back references stay.
    void Clear();

  private:
    abrHistory(abrHistory&&) = default;
    abrHistory& operator=(abrHistory&&) = default;

    // The step the current-step reference designates.
    abrStep& Designated();
    const abrStep& Designated() const;
    // Stored step s (1-based), which becomes the designated one; null out of range.
    const abrStep* Select(int s);
    abrLoadItem& Item() { return workLoad_.CurrentItem(); }
    // The current item with its set name (upper-cased), or its node or element id, written.
    abrLoadItem& ItemOnSet(const std::string& name);
    abrLoadItem& ItemOnEntity(int id);
    // Empties the work block and gives it the in-step flag of a new block: only the blocks
    // that say they lie in model data carry 0.
    void StartNextLoadBC();
    // The per-kind block index, built again when the stored steps changed.
    const LoadBCIndex& LoadIndex();
    // The n-th stored block of the kind, whose step becomes the designated one; null when
    // absent, the last stored step then designated.
    const abrLoadBC* LocateLoadBC(int kind, int n);
    // The k-th block of a group in step s (designated); null when absent.
    const abrLoadBC* StepGroupBlock(int s, LoadBCIndex::Group group, int k);
    int StepGroupCount(int s, LoadBCIndex::Group group);
    int StepGroupPosition(int s, LoadBCIndex::Group group, int k);
    LoadTargets Targets() const { return LoadTargets(*listing_, *nodes_, *elements_, *surfaces_); }
    // The targets of a block, counted without warnings: the rows a value query may write.
    int RowsOf(int kind, const abrLoadBC& block) const;
    // Counted in 64 bits; the queries, which answer an int, check the count fits one (the
    // reader's bound on the deck's load targets keeps it far below).
    std::int64_t CountTargetsOf(int kind, const abrLoadBC& block,
                                LoadTargets::Warnings warnings) const;
    std::int64_t ItemTargets(int kind, const abrLoadItem& item,
                             LoadTargets::Warnings warnings) const;
    // f (item, row) for every target row of the block below rows, item after item; placeholders
    // take their row unwritten. Body-load items of *DLOAD and *DFLUX take no row: body (item
    // index, item) sees them, in their turn.
    template <class F, class Body>
    void ForEachRow(int kind, const abrLoadBC& block, int rows, F&& f, Body&& body) const;
    // The value rows of the n-th block of the kind: write (item, row) for each target row
    // below the block's silent target count; a body-load item of *DLOAD or *DFLUX puts its
    // magnitude at its own index when that lies below the count. Nothing for an absent block
    // or a null array.
    template <class Write>
    void WriteRows(int kind, int n, double values[], Write&& write);
    void GetFaces(int kind, int n, int capacity, int elements[], int faces[]);
    void GetElementLoadValues(int kind, int n, double values[]);

    // Selects step s; the position of its first element change with the remove bit and the
    // (ascending) list asked for; -1 out of range, without the has-model-change flag, or
    // without a match.
    int FindElementChange(int s, bool remove, const std::vector<int>& sortedIds);

    abrAmplitudeData workAmplitude_;
    abrLoadBC workLoad_;
    abrStep workStep_;
    // -1: the work step; else the 0-based position of a stored step.
    int designated_ = -1;
    abrEquation workEquation_;
    std::vector<abrEquation> equations_;
    std::vector<abrStep> steps_;
    std::vector<abrAmplitudeData> amplitudes_;
    std::vector<FilmProperty> filmProperties_;
    FilmProperty workFilmProperty_;
    std::vector<int> pretensionNodes_;
    std::vector<bool> pretensionNodeOnSurface_;
    IdIndex pretensionNodeIndex_;
    std::vector<abrPretensionLoad> pretensionLoads_;
    // Node -> position of its first recorded load.
    IdIndex pretensionLoadIndex_;
    ImportListing* listing_;
    const abrNodePart* nodes_;
    const abrElementList* elements_;
    const abrSurfaceList* surfaces_;
    std::vector<int> stagedIds_;
    std::vector<int> stagedIdLines_;
    LoadBCIndex loadIndex_;
    // False once the stored steps or their blocks changed since loadIndex_ was built.
    bool loadIndexCurrent_ = false;
    // NAME -> position of the first stored amplitude of that name.
    std::unordered_map<std::string, int> amplitudeIndex_;
    mutable std::set<std::string> usedAmplitudes_;
};

}  // namespace PelmorOrvia
