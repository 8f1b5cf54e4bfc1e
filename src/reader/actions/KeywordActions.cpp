#include "reader/actions/KeywordActions.h"

#include "reader/actions/ElementGenerationActions.h"
#include "reader/actions/HistoryDataLineReaders.h"
#include "reader/actions/HistoryKeywordActions.h"
#include "reader/actions/InteractionKeywordActions.h"
#include "reader/actions/MaterialKeywordActions.h"
#include "reader/actions/MeshDataLineReaders.h"
#include "reader/actions/MeshKeywordActions.h"
#include "reader/actions/ModelDataLineReaders.h"
#include "reader/actions/NodeGenerationActions.h"
#include "reader/actions/OutputRequestActions.h"
#include "reader/actions/SectionKeywordActions.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/model/abrModelFields.h"

namespace PelmorOrvia {
namespace {

// The keyword groups, each filling its own slots of the table.
using AddGroupActions = void (*)(KeywordActionTable& table);
// clang-format off
constexpr AddGroupActions kKeywordGroups[] = {
    AddMeshKeywordActions,
    AddHistoryKeywordActions,
    AddOutputRequestActions,
    AddNodeGenerationActions,
    AddElementGenerationActions,
    AddSectionKeywordActions,
    AddMaterialKeywordActions,
    AddInteractionKeywordActions,
    AddMeshDataLineReaders,
    AddModelDataLineReaders,
    AddHistoryDataLineReaders,
};
// clang-format on

KeywordActionTable BuildTable() {
    KeywordActionTable table;
    for (const AddGroupActions add : kKeywordGroups) {
        add(table);
    }
    return table;
}

}  // namespace

const KeywordActionTable& KeywordActions::Table() {
    static const KeywordActionTable table = BuildTable();
    return table;
}

KeywordActions::KeywordActions(const KeywordActionTargets& deck, KeywordActionState& state)
    : context_(deck, state), table_(Table()) {}

void KeywordActions::StartOfDeck() {
    context_.state.Reset();
    context_.deck.fields.skipInitialConditions = 1;
    // A material left pending by a parse that stopped early is not part of this deck.
    context_.deck.materials.ResetProperty();
    context_.deck.materials.ClearMaterial();
}

void KeywordActions::Title(const char* text) {
    context_.deck.fields.SetHeading(text);
}

void KeywordActions::UnknownKeyword(const char* text) {
    if (text != nullptr && text[0] == '*') {
        context_.deck.fields.CountUnsupportedKeyword(text);
        ++context_.state.counters.unsupported;
    }
}

void KeywordActions::Parameter(DeckBlock block, int id, const char* text) {
    table_.Parameter(context_, block, id, text);
}

void KeywordActions::DataLine(DeckBlock block, const char* text, int argument) {
    context_.dataLine = DataLineNumber();
    table_.DataLine(context_, block, text, argument);
}

void KeywordActions::EndBlock(DeckBlock block) {
    table_.End(context_, block);
}

void KeywordActions::EndOfDeck() {
    EndMaterialData(context_);
}

}  // namespace PelmorOrvia
