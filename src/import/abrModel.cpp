/*
 * Holds the records read from one input deck and gives lookups over them. Constructing a model
 * makes it the current one, a plain pointer that owns nothing and is null when no model is
 * registered. Targets hands the record holders to the keyword actions together.
 */
#include "import/abrModel.h"

#include "import/ProcessImportListing.h"
#include "reader/base/DeckText.h"

namespace PelmorOrvia {
namespace {

abrModel* currentParsedModel = nullptr;

// Null text gives an empty name; longer text is cut to count characters.
std::string FirstCharacters(const char* text, std::size_t count) {
    std::string name = text != nullptr ? text : "";
    if (name.size() > count) {
        name.resize(count);
    }
    return name;
}

}  // namespace

abrModel* CurrentParsedModel() {
    return currentParsedModel;
}

void SetCurrentParsedModel(abrModel* model) {
    currentParsedModel = model;
}

// Members are initialised in the order the class declares them, whatever the order written here.
abrModel::abrModel(const char* inputFileName)
    : listing_(ProcessImportListing()),
      fields(FirstCharacters(inputFileName, kNameCapacity)),
      nodes(listing_),
      elements(listing_, nodes),
      sections(elements),
      history(listing_, nodes, elements, surfaces),
      inputFileName_(FirstCharacters(inputFileName, kNameCapacity)) {
    WireMembers();
}

abrModel::~abrModel() {
    // A model registered later stays current when an older one is destroyed.
    if (currentParsedModel == this) {
        currentParsedModel = nullptr;
    }
}

void abrModel::WireMembers() {
    SetCurrentParsedModel(this);
}

void abrModel::Reset() {
    nodes.ClearNodePart();
    elements.Clear();
    sections.Clear();
    materials.Clear();
    history.Clear();
    surfaces.Clear();
    interactions.Clear();
    rigidBodies.Clear();
}

// Keeps the stored order and any repeats; a step without objects gives an empty list.
std::vector<int> abrModel::StepSsmoIds(int step) const {
    std::vector<int> ids;
    for (const auto& pair : stepObjects_) {
        if (pair.first == step) {
            ids.push_back(pair.second);
        }
    }
    return ids;
}

KeywordActionTargets abrModel::Targets() {
    return {fields,        nodes,     elements,        sections,    materials,
            history,       surfaces,  interactions,    clearances,  ties,
            interferences, couplings, frictionChanges, rigidBodies, listing_};
}

// Positions start at 1; outside the range, out is left as it was.
bool abrModel::NodeSetAt(abrNodeSet& out, int position) const {
    if (position < 1 || position > nodes.NodeSetCount()) {
        return false;
    }
    out = nodes.NodeSets()[static_cast<std::size_t>(position - 1)];
    return true;
}

// The name is put in upper case first, so Bolt looks up BOLT.
abrNodeSet abrModel::FindNodeSet(const std::string& name) const {
    return nodes.NodeSetOrEmpty(UpperCaseCopy(name));
}

abrElementSet abrModel::FindElementSet(const std::string& name) const {
    return elements.ElementSetOrEmpty(UpperCaseCopy(name));
}

}  // namespace PelmorOrvia
