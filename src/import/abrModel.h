#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "reader/actions/KeywordActionState.h"
#include "reader/actions/KeywordActionTargets.h"
#include "reader/elements/abrElementList.h"
#include "reader/history/abrHistory.h"
#include "reader/interactions/abrChangeFrictionList.h"
#include "reader/interactions/abrClearanceList.h"
#include "reader/interactions/abrCouplingList.h"
#include "reader/interactions/abrInteractionList.h"
#include "reader/interactions/abrInterferenceList.h"
#include "reader/interactions/abrRigidBodyList.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/interactions/abrTieList.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/model/abrModelFields.h"
#include "reader/model/abrNodePart.h"
#include "reader/sections/abrSectionList.h"

namespace PelmorOrvia {

class ImportListing;

// The parsed deck of one import: one member per family of keywords, each with the record being
// read and the records stored (the reader's classes), and the plain fields the keyword actions
// fill directly (fields: title, unsupported-keyword tally, gap conductances, nodal thicknesses,
// initial temperature). The parser fills it through Targets(), the model passes finish it, the
// upload reads it. AbaqusImporter derives from it.
//
// Wiring: every member that needs another gets it at construction (the history gets the node
// part, the elements and the surfaces; the elements the node part; the sections the elements),
// and all of them write to the process-wide import listing. Constructing a model makes it the
// CurrentParsedModel.
//
// Heading: the input file name (its first 256 characters) until a *HEADING line that is not
// empty replaces it. Debug: on when ABAQUS_DEBUG is exactly "1" (abrModelFields).
//
// Reset releases the bulky parsed data once the upload is over: the node part, the element
// blocks and sets, the sections and orientations, the materials, the history, the surfaces, the
// contact pairs and surface interactions, and the rigid bodies. The other members keep their
// contents until destruction.
class abrModel {
  public:
    static constexpr std::size_t kNameCapacity = 256;

    explicit abrModel(const char* inputFileName);
    virtual ~abrModel();
    abrModel(const abrModel&) = delete;
    abrModel& operator=(const abrModel&) = delete;

    // Makes this model the CurrentParsedModel.
    void WireMembers();
    void Reset();

    const std::string& InputFileName() const { return inputFileName_; }
    const std::string& Heading() const { return fields.Title(); }
    void SetHeading(const char* text) { fields.SetHeading(text); }
    void CountUnsupportedKeyword(const char* name) { fields.CountUnsupportedKeyword(name); }
    bool IsDebug() const { return fields.IsDebug(); }
    // The analysis type text the element passes decided ("Structural" until they do).
    const std::string& GetAnalysisType() const { return elements.AnalysisTypeName(); }

    // A copy of the stored *SYSTEM record at the 0-based position (an empty one out of range).
    abrSystem SystemAt(int i) const { return nodes.SystemAt(i); }

    // Copies the stored node set at a 1-based position into out; false, out unchanged, outside
    // them.
    bool NodeSetAt(abrNodeSet& out, int position) const;
    // A copy of the first node set (element set) named like name upper-cased, or of an empty set
    // without a name. Sets without ids are compared like the others, so a set defined after an
    // empty one is found.
    abrNodeSet FindNodeSet(const std::string& name) const;
    abrElementSet FindElementSet(const std::string& name) const;

    // Which module-made simulation objects belong to which step.
    void AddStepSsmo(int step, int ssmoId) { stepObjects_.emplace_back(step, ssmoId); }
    // The ids of the pairs of that step, in the order they were added.
    std::vector<int> StepSsmoIds(int step) const;

    // What the keyword actions fill.
    KeywordActionTargets Targets();
    ImportListing& Listing() { return listing_; }

  private:
    ImportListing& listing_;

  public:
    abrModelFields fields;
    abrNodePart nodes;
    abrElementList elements;
    abrSectionList sections;
    abrMaterialList materials;
    abrSurfaceList surfaces;
    abrHistory history;
    abrInteractionList interactions;
    abrClearanceList clearances;
    abrTieList ties;
    abrInterferenceList interferences;
    abrCouplingList couplings;
    abrChangeFrictionList frictionChanges;
    abrRigidBodyList rigidBodies;
    // The nodes of the rigid bodies' node sets, collected for the surface upload.
    std::vector<int> collectedNodeIds;
    // The keyword actions' per-parse state (emptied once the input file summary is written).
    KeywordActionState actionState;
    // Each element type the deck names, with the deck line of its first *ELEMENT block: kept from
    // the parse for the messages of the element upload.
    std::vector<std::pair<std::string, int>> elementTypeLines;
    // The deck line each element was given at (the element reader's).
    ElementLineRuns elementLines;
    // The *EL PRINT requests that give GLOBAL=YES, with their element sets.
    std::vector<HistoryActionState::GlobalPrint> globalElementPrints;
    // The records (materials, surfaces, sections) that the judgment of the names a deck defines
    // leaves to the upload to pass over, kept from the parse (KeywordActionState::definedAgain):
    // the deck line of the record's keyword -> why. The uploads ask here; none judges a name.
    std::map<int, std::string> definedAgain;

  private:
    std::string inputFileName_;
    std::vector<std::pair<int, int>> stepObjects_;
};

// The parsed model under construction: the last one constructed, null before the first and
// once the importer that made it is gone.
abrModel* CurrentParsedModel();
void SetCurrentParsedModel(abrModel* model);

}  // namespace PelmorOrvia
