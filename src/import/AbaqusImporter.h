#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "import/ImportLedger.h"
#include "import/UploadKind.h"
#include "import/UploadOperation.h"
#include "import/abrModel.h"
#include "reader/listing/ImportFates.h"
#include "reader/records/ParameterTrace.h"
#include "reader/summary/InputFileSummary.h"

namespace Pelmor {
class Logger;
}  // namespace Pelmor

namespace PelmorOrvia {

class FeModel;
class NodeIdTotals;
class SpatialFieldBuilder;
class Table;
class TargetSet;
struct BlockTargets;
struct ImportOffsets;

// The working object of one import: the parsed deck (abrModel) extended by the FeModel being
// filled, the state the upload steps hand on to each other, and the three upload options. One
// per Import call, in three phases:
//   ParseAndConvert  the deck's include files are expanded in memory, then the listing is
//                    opened beside the deck (ImportListingName; never in place of a file the
//                    expansion read, and not at all for a deck that is no regular file), the
//                    expanded deck is parsed (ParseInputFile), then the model passes run
//                    (ConvertModel);
//   Upload           the parsed data go, kind by kind, into the FeModel's managers (UploadModel);
//                    the parsed data are released afterwards whatever the result;
//   SendToORVIA      the FeModel creates its entities in the host; the listing is closed.
//
// The upload steps, in order; the first one that answers non-zero writes its error line and
// ends the upload with its answer:
//    1 nodes                  UploadNodes
//    2 sections               UploadBeamSections
//    3 materials              UploadMaterials
//    4 property tables        UploadOrientations (answer not looked at),
//    UploadPhysicalPropertyTables 5 elements               UploadElements 6 sets UploadGroups 7
//    simulation objects     only with nodes and elements: UploadSurfaces (answer not looked at),
//                             UploadContactPairs, UploadEquations, UploadTies, UploadCouplings,
//                             UploadModelChanges
//    8 loads and constraints  only when the customer default CAE_DefaultLBCImport does not say
//                             false, and with nodes: the thermal or the structural chain by the
//                             analysis type ("Structural" and "Axisymmetric Structural" take the
//                             structural one); without elements every element-based load is
//                             left out
//    9 friction changes       UploadChangeFriction
//   10 steps                  UploadSteps, told whether loads were imported
// Each operation is a row of the operation table (UploadOperation.h); the driver reaches them
// only through Run, so a test may put a runner of its own in their place.
//
// Failures the driver mends: an input file that cannot be opened stops the import (Upload
// answers kInputUnreadable, nothing is converted or uploaded), and so does an include
// expansion that failed (the deck alone lacks their lines: it is never parsed in the expanded
// deck's place); a parse that fails part-way
// converts the partial model but is not uploaded (Upload answers the parser's result), so a
// failed parse is never reported as a finished import. An exception out of Upload or SendToORVIA
// closes the listing and releases the parsed data before it passes on.
// "  ...ERROR : out of memory while importing nodes to ORVIA (<deck>); the import stops": the
// line of an upload step or of the send (its leading and trailing blanks dropped) and the deck.
std::string OutOfMemoryLine(const char* step, const std::string& deck);

class AbaqusImporter : public abrModel {
  public:
    // Upload's answer when the input file could not be opened.
    static constexpr int kInputUnreadable = -1;
    // Upload's answer when memory ran out in one of its steps (the listing and the status line
    // say "out of memory while ..." with the step and the deck).
    static constexpr int kOutOfMemory = -3;

    // laminateImport is accepted and not used by the upload.
    AbaqusImporter(const char* inputFileName, FeModel* model, bool laminateImport = false);
    ~AbaqusImporter() override;

    int ParseAndConvert();
    int ParseInputFile();
    void ConvertModel();
    // Whether the deck has steps and every one is a heat transfer.
    bool EveryStepIsAHeatTransfer();
    // After the passes: a deck of heat-transfer steps only is a heat-transfer model.
    void TakeHeatTransferSteps();
    int Upload(bool importElsetAsGroup, bool import3dMovAsField, bool importSelectiveLoadAsField);
    int UploadModel();
    int UploadOneKind(UploadKind kind);
    bool SendToORVIA(const ImportOffsets& offsets, Pelmor::Logger* debugLogger);

    // Runs an upload operation (through the runner when one is set).
    int Run(UploadOperation operation);
    using OperationRunner = std::function<int(UploadOperation)>;
    void SetOperationRunner(OperationRunner runner) { runner_ = std::move(runner); }

    // The load operations (their Parts define them).
    int UploadConcentratedFluxes();
    int UploadDistributedFluxes();
    int UploadSurfaceFilms();
    int UploadConcentratedFilms();
    int UploadRadiation();
    int UploadTemperatures();
    int UploadTemperatureTables();
    int UploadBoundaries();
    int UploadConcentratedLoads();
    int UploadConcentratedLoadTables();
    // A thermal deck's *BOUNDARY blocks as fixed temperatures, node-id tables or node by node.
    int UploadFixedTemperatureTables();
    int UploadFixedTemperatures();
    int UploadBoltPreLoads();
    int UploadDistributedLoads();
    int UploadDistributedLoadsAsFields();
    int UploadContactInterferences();

    // The converters of one *DLOAD block n (1-based among the *DLOAD blocks), run by the two
    // distributed-load dispatchers by the load kind of the block's first data line.
    int UploadFacePressure(int n);
    int UploadFacePressureWithAmplitude(int n);
    int UploadBeamPressure(int n);
    int UploadSpatialFacePressure(int n);
    // Every gravity, centrifugal and rotary line of the block, each on its own target
    // (import/loads/BodyLoads.cpp).
    int UploadBodyLoads(int n);
    // The target of a body-load line; false (the line named and passed over) when the model has
    // none of its elements.
    bool BodyLineTarget(const abrLoadItem& item, TargetSet& target);

    // The converters of one block n of a kind that has an amplitude.
    int UploadConcentratedLoadWithAmplitude(int n);
    int UploadAxisymmetricConcentratedLoadWithAmplitude(int n);
    int UploadEnforcedDisplacement(int n);
    // *DFLUX block n whose first label is "BF": a volume heat addition on its elements.
    int UploadBodyFlux(int n);

    // The element edges that the nodes of a *CFILM block outline (import/loads/FilmConditions.cpp):
    // for each node, each element using it and each edge of the element holding it, the first
    // edge that joins it to another listed node, at most one edge to an element, and an edge two
    // elements share (the same two corners) once: it is one edge of the model, and the export
    // gives its nodes the area of each edge it holds; edges 1-based.
    void EdgesFromNodes(std::vector<int>& elementIds, std::vector<int>& edges,
                        const std::vector<int>& nodeIds);
    // The film coefficient over temperature that the lines of block n of the film kind name in
    // place of their coefficient (FilmConditions.cpp): the table of the *FILM PROPERTY the first
    // line names, made once for each name; null when the first line gives a number, or names a
    // property the deck does not define (named at the line: the coefficient is held as 0). A
    // line whose coefficient is of another kind than the first line's (another property, a
    // number beside a property, a property beside a number) is named: it is held without it.
    Table* FilmPropertyTable(int kind, int n);
    // After the film blocks: names each *FILM PROPERTY no film line took, left out.
    void NameFilmPropertiesNotTaken();
    // Names what the n-th *CFILM block's edges leave out (FilmConditions.cpp): perArea holds each
    // target's coefficient per area, first the target whose values the edges take.
    void NameFilmEdgeLosses(int n, const BlockTargets& block, const std::vector<double>& perArea,
                            const std::unordered_set<int>& outlined, std::size_t first);
    // Appends the 1-based edges of the element that hold the node.
    void EdgesAtNode(std::vector<int>& edges, int nodeId, int elementId);
    // Appends the nodes of the element's 1-based edge: its two corners, then its mid-side node.
    void EdgeNodes(std::vector<int>& nodeIds, int edge, int elementId);

    // Appends the node ids of every rigid body's tie node set (ascending, per body) to
    // collectedNodeIds; a body whose tie node set does not exist is passed over.
    void CollectRigidBodyNodes();
    // The reference node of the first rigid body whose tie node set holds the node: its REF NODE
    // number, or the lowest id of its REF NODE set; -1 when there is none or the set is unknown
    // or empty.
    int RigidBodyReferenceNode(int nodeId) const;

    // Whether the node-id table reduction has met the id already (import/loads/NodeIdTotals.h).
    static bool IsNodeInList(int nodeId, const NodeIdTotals& list);

    // The solid orientation fields of the element upload: a sample of six direction values at
    // the centre of the element's nodes, into the builder's one group (target (element id, 0));
    // the fields built from them (BuildSpatialFields, import/SpatialFieldBuilder.h).
    static void AddOrientationSample(SpatialFieldBuilder& builder, std::pair<int, int> target,
                                     const std::vector<int>& nodes,
                                     const std::vector<double>& values);
    static void BuildOrientationFields(SpatialFieldBuilder& builder, const std::string& baseName,
                                       const std::vector<std::string>& names,
                                       const std::vector<int>& quantities, int context,
                                       std::vector<TargetSet>& targetSets,
                                       std::vector<std::pair<int, int>>& keys,
                                       std::vector<Table*>& tables);

    // The model being filled (not owned).
    FeModel* model;
    // Written by UploadMaterials: the number of each material taken, by its name (the first of a
    // name is taken; a deck of many materials finds each name at once).
    std::unordered_map<std::string, int> uploadedMaterials;
    // Written by UploadOrientations: orientation name -> coordinate-system label and kind
    // (0 rectangular, 1 cylindrical, 2 spherical).
    std::map<std::string, int> orientationLabels;
    std::map<std::string, int> orientationKinds;
    // The keyword line of each orientation whose axes are not the global ones (cylindrical,
    // spherical or turned), by name.
    std::map<std::string, int> turnedOrientationLines;
    // From the customer default CAE_DefaultLBCImport (true when the host has none).
    bool importLoads = true;
    bool importElsetAsGroup = false;
    // One per node / element added by UploadNodes / UploadElements.
    int nodeCount = 0;
    int elementCount = 0;
    // The ids of the deck's elements (of types the import reads) that use a node the deck does
    // not define: found once at the parse's end, so the summary counts what the host gets and
    // UploadElements leaves them out.
    std::unordered_set<int> elementsOnUndefinedNodes;
    // The ROTARYI elements a mass element at their node took (UploadElements): held with it, no
    // host element of their own, so no member a group leaves out.
    std::unordered_set<int> rotaryElementsHeld;
    int physicalPropertyCounter = 0;
    // Written by UploadBeamSections: the beam section numbers of the sections it left out (a
    // profile the host holds no form of, a section without values), each with the reason. The
    // physical-property upload names those sections and makes no beam property of them.
    std::map<int, std::string> beamProfilesLeftOut;
    // The next host coordinate-system label, shared by UploadNodes and UploadOrientations.
    int coordinateSystemLabel = 0;
    bool import3dMovAsField = false;
    bool importSelectiveLoadAsField = false;
    std::vector<std::string> propertyTableNames;
    std::vector<std::string> uploadedSurfaceNames;
    std::vector<std::string> groupNames;
    // Whether the deck's NALL is a node set of every node the host holds, and its EALL an element
    // set of every element it holds, or of those the deck writer lists under EALL (all but the
    // springs, gaps and couplings, catalog/WriterSets.h): the deck writer's own sets, which a
    // record names for the whole model (set by UploadGroups). A NALL or EALL of anything else is
    // the user's set, a group like any other.
    bool nallIsEveryNode = false;
    bool eallIsWritersOwn = false;
    // Whether a record's set name stands for the whole model: the deck writer's NALL or EALL, as
    // above.
    bool NamesTheWholeModel(const std::string& setName) const;
    // The tables the table builders made (TableBuilders.h), the only ones BuildTable2 reuses.
    std::unordered_set<const Table*> builtTables;
    // The tables made of the deck's *FILM PROPERTY blocks, by name (upper-cased).
    std::map<std::string, Table*> filmPropertyTables;
    bool laminateImport = false;

    // The account of the deck's records (ImportLedger.h), taken at the end of the parse.
    ImportLedger ledger;
    // The records the balance at the end of the upload found neither imported nor named.
    std::int64_t unaccountedRecords = 0;
    // The deck's lines and parameters the import did not hold as the deck gives them (changed,
    // left out or refused, each named in the listing): the listing's fates, counted when the
    // upload has settled every record.
    std::int64_t passedOverRecords = 0;
    // The census into the ledger, the load lines of the reader's tally with it (LedgerUpload.cpp).
    void TakeLedgerCensus();
    // Which keyword parameters of the deck the import read (ParameterTrace.h): active while the
    // deck is parsed, converted and uploaded.
    ParameterTrace parameterTrace;
    // At the end of the upload: each keyword parameter the deck gave and nothing read, named at
    // its keyword line and passed over in the ledger (kind "keyword parameters").
    void NameUnreadParameters();
    // Before the load operations: every line of a stored load block whose node, element, set or
    // surface gives the host nothing is named and passed over, and so is every line of a block
    // whose amplitude the host does not hold or whose kind the analysis does not take; the others
    // wait for their converter.
    void CheckLoadTargets();
    bool LoadTargetDefined(int kind, const abrLoadItem& item) const;
    // Why a load line's target gives the host nothing ("which the deck does not define", or
    // "whose elements the import leaves out"), nullptr when it names something the host holds.
    const char* LoadTargetMissing(int kind, const abrLoadItem& item) const;
    // Whether the host holds the element: an element of a type the import does not read, or on a
    // node the deck does not define, is not uploaded.
    bool ElementHeld(int id) const;
    // After the steps, line by line: a line a converter took (abrLoadItem::Taken; a pre-tension
    // section's block, abrLoadBC::Taken) is sent when its step became a host step and passed over,
    // named, when it did not (stepImported by deck step); a line no converter took and nothing
    // passed over is named as a fault at its line and left unbalanced in the ledger.
    void SettleLoadLines(const std::vector<bool>& stepImported);
    // A load operation that refuses the n-th block of a kind (1-based, as the history counts
    // them) passes its waiting lines over with one listing line at the block's first line.
    void RefuseLoadBlock(int kind, int n, const char* why);
    // The lines of the block that have no disposition yet, passed over with one listing line at
    // the first of them.
    void PassOverBlockLines(int kind, const abrLoadBC& block, const char* why);
    // The deck lines that stand for the block's records: one a data line, or the keyword line of
    // a pre-tension section (one record without data lines).
    static std::vector<int> RecordLines(int kind, const abrLoadBC& block);
    // Whether the block names no amplitude, one the deck does not define (named by the reader,
    // the load comes back without it) or one the host holds (AmplitudeHold.h).
    bool AmplitudeOfBlockHeld(const abrLoadBC& block) const;
    // The lines of the kind passed over with one listing line at the first (file and line when
    // it is above 0); each line takes a fate of its own at its file and line.
    // keyword: the block's own (LoadKeyword(kind, block)); LoadKeyword(kind) when null.
    void PassOverLoadLines(int kind, const std::vector<int>& lines, const char* why,
                           const char* keyword = nullptr);
    // One line of a block that a converter leaves out, named with its file and line and passed
    // over in place of waiting for its step (nothing for a block carried into a later step: the
    // step that gave it named the line).
    void PassOverConvertedLine(int kind, const abrLoadBC& block, const abrLoadItem& item,
                               const std::string& why);
    // The bolt record of a pre-tension section took the index-th load of the history's
    // pre-tension loads (nothing for -1).
    void TakePretensionLoad(int index);
    // At the end of the upload: each load on a pre-tension reference node is sent with the bolt
    // record that took it, or passed over and named at its line.
    void SettlePretensionLoads();
    // The lines without a disposition yet (of one kind, or of all when onlyKind is 0), one
    // listing line a block.
    void PassOverPendingLoadLines(const char* why, int onlyKind = 0);
    // Every contact pair, equation, tie and coupling, each named at its line (the upload of the
    // simulation objects did not run).
    void PassOverSimulationObjects(const char* why);
    // The keyword lines of deck step s's output requests on the set (named as the deck names
    // it), each with the keyword and parameter that name it ("*NODE PRINT parameter NSET");
    // none when no request is known.
    struct SetParameterPlace {
        int line = 0;
        std::string parameter;
        // The parameter's name (NSET, ELSET), empty when the trace knows none.
        std::string name;
    };
    std::vector<SetParameterPlace> OutputRequestSetPlaces(int s, const std::string& set) const;
    // Whether the element set holds elements and the import leaves every one of them out: of a
    // type it does not read, or on nodes the deck does not define. A set without elements
    // answers false (the model pass names a section on it).
    bool EveryElementLeftOut(const std::string& elset) const;
    // A message about the parsed deck's line (0: of no one line), written with its fate
    // recorded (WriteFateMessage): text is the whole message, place included.
    void NameAt(Fate fate, int line, const std::string& text, const std::string& detail = {},
                const std::string& part = {});
    // The same for a message of a kind (a text of its own naming it) that many lines of one block
    // may each have: the messages of the kind at the line's block are bounded
    // (WriteFateMessageOfKind), each line keeps its fate.
    void NameAtOfKind(Fate fate, int line, const char* kind, const std::string& text,
                      const std::string& detail = {}, const std::string& part = {});
    // A warning of the conversion stage at the record's deck line: "  ...WARNING : <file>, line
    // <n>: <what>" (without the place when line is 0). WarnAtLine: the record is left out (or
    // held without what `what` names); ChangeAtLine: it is held as `became` says;
    // NoteAtLine ("     Note: <file>, line <n>: <what>"): held, with a note the user should
    // read (a reading where the solvers differ, more output than asked).
    void WarnAtLine(int line, const std::string& what);
    void ChangeAtLine(int line, const std::string& became, const std::string& what);
    void NoteAtLine(int line, const std::string& what);
    // A warning about a record held as given, nothing of it lost (the deck asks for what the
    // solver refuses or computes without): "  ...WARNING : ...", its fate noted.
    void WarnHeldAtLine(int line, const std::string& what);
    // The warning for a parameter of the keyword line the import does not hold: the block stays,
    // the parameter is left out.
    void LeaveOutParameterAtLine(int line, const std::string& parameter, const std::string& what);
    // The warning for fields (numbered from 1) of the data line the import does not hold: the
    // line stays, those fields are left out.
    void LeaveOutFieldsAtLine(int line, const std::vector<int>& fields, const std::string& what);
    // The warning for members (ids) a set block lists at its keyword line and the set is held
    // without: the set stays, those members are left out.
    void LeaveOutMembersAtLine(int line, const std::vector<int>& ids, const std::string& what);
    // "<file>, line <n>: " for a line of the parsed deck, "" for 0.
    std::string PlaceOf(int line) const;
    // The user's file and line of a line of the parsed deck (empty and 0 for 0).
    FatePlace FatePlaceOf(int line) const;
    // One record of the kind passed over with a listing line: "<file>, line <n>: <what> left
    // out: <why>" (without the place when line is 0).
    // parameter: the keyword parameter the record is, for kind "keyword parameters" (the fate
    // is then of that part of the line).
    void PassOverRecord(const char* kind, int line, const std::string& what, const std::string& why,
                        const char* parameter = nullptr);
    // The dispositions of a material's property blocks, walked as the reader stored them: each
    // block the material's family converts is sent, any other (a kind the family does not
    // read, a second block of a kind, every block of a material not imported) is passed over
    // by name. whyNot is empty for a material the host got, else why it did not.
    // A sent block of which the family holds a part only (the first terms of a directional
    // expansion or conductivity, the first row of a temperature table) is named at its line.
    // The property keywords the reader skipped in the material (*USER MATERIAL, *DEPVAR, ...)
    // are passed over by name, each at its line; a material imported without the stress-strain
    // law one of them gave is named at its own line (NameMaterialWithoutItsLaw).
    void AccountMaterialTables(const abrMaterial& material, const std::string& family,
                               const std::string& whyNot);
    void NameMaterialWithoutItsLaw(const abrMaterial& material);
    // At the end of the upload: the dispositions of the block records (amplitudes,
    // orientations, output requests, interactions, initial conditions) by what the host got.
    void SettleBlockRecords();
    // What the upload gave the host, for the block records: the surface interactions the
    // contact pairs the host got use (and whether in a heat-transfer model), whether the
    // solution took the deck's initial temperature, and which deck steps became host steps.
    std::set<std::string> usedInteractions;
    bool thermalContact = false;
    bool initialTemperatureSent = false;
    std::vector<bool> importedSteps;
    // Whether the *NODAL THICKNESS lines whose thickness the host's shell sections do not hold
    // are named already (they are named once, whatever the sections that take them).
    bool nodalThicknessLinesNamed = false;
    // The deck steps (from 1, ascending) in which each element-removal object holds its
    // elements removed, by the object's record id (UploadModelChanges; the step placement puts
    // the object into those steps).
    std::map<int, std::vector<int>> removalSteps;
    bool LoadKindOperated(int kind) const { return operatedLoadKinds.count(kind) != 0; }
    // The dispositions an operation that ran gives.
    void AccountOperation(UploadOperation operation);

  private:
    // The block records of the parse (KeywordActionState::blockRecords), kept for the
    // dispositions at the end of the upload.
    std::vector<KeywordActionState::BlockRecord> blockRecords_;
    // The load kinds whose operation ran (a kind no operation of the model's chain takes is
    // passed over whole, with its reason).
    std::set<int> operatedLoadKinds;
    // The load and boundary lines (kind, deck line) given their disposition, sent or passed over:
    // a line is accounted once, whichever stage comes to it first.
    std::set<std::pair<int, int>> settledLoadLines;
    // The indexes of the pre-tension loads a bolt record took.
    std::set<int> takenPretensionLoads;
    // The data lines of a record passed over whole at its keyword line (a block of its own):
    // each takes the left-out fate, named with the keyword line, but a line named left out or
    // refused already (WriteFateNamedWith).
    void TakeLinesOfRecord(int keywordLine);
    struct Step;
    struct ChainStep;

    int RunSteps();
    int RunChain(const ChainStep* steps, std::size_t count);
    int UploadSimulationObjects();
    int UploadLoadChain();
    int UploadStepsKind();
    bool SimulationObjectsGate();
    bool LoadsGate();

    // After a failure: the listing closed and the parsed data released.
    void Abandon();
    // Lets the parsed data go (Reset); element node lists the model reads in place go over to
    // the model first.
    void ReleaseParsedDeck();

    // The input-file summary: the parse's counts, written once the fates are settled (at the
    // end of the upload, or of a parse that is not uploaded).
    void WriteSummary();
    InputFileSummary summary_;
    bool summaryPending_ = false;

    OperationRunner runner_;
    bool inputOpened_ = true;
    int parseResult_ = 0;
};

}  // namespace PelmorOrvia
