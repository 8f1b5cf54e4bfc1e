#include "export/elements/abqElementBlock.h"

#include <algorithm>

#include "catalog/ElementCatalog.h"
#include "export/deck/DeckLog.h"
#include "export/deck/DeckNumbers.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

abqElementBlock::abqElementBlock(const std::string& typeName, int nodesPerElement)
    : typeName(typeName), nodesPerElement(nodesPerElement) {}

template <typename Visit>
void abqElementBlock::forEachById(Visit visit) const {
    const std::size_t w = width();
    if (ascending) {
        for (std::size_t k = 0; k < ids.size(); ++k) {
            visit(ids[k], nodes.data() + k * w);
        }
        return;
    }
    std::vector<std::size_t> order(ids.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = k;
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return ids[a] < ids[b]; });
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Of the positions of one id, the last in the stable order was added last.
        if (k + 1 < order.size() && ids[order[k + 1]] == ids[order[k]]) {
            continue;
        }
        visit(ids[order[k]], nodes.data() + order[k] * w);
    }
}

abqElementBlock::abqElementBlock(const abqElementBlock& source, int start, const std::string& elset,
                                 bool renumber)
    : elsetName(elset), typeName(source.typeName), nodesPerElement(source.nodesPerElement) {
    reserve(source.ids.size());
    int k = 0;
    source.forEachById([&](int id, const int* elementNodes) {
        ++k;
        addElement(renumber ? start + k : id, elementNodes);
    });
}

void abqElementBlock::reserve(std::size_t count) {
    ids.reserve(count);
    nodes.reserve(count * width());
}

void abqElementBlock::addElement(int id, const int* elementNodes) {
    const std::size_t w = width();
    if (!ids.empty() && ids.back() == id) {
        // The element just added again: its nodes are replaced in place.
        std::copy(elementNodes, elementNodes + w, nodes.end() - static_cast<std::ptrdiff_t>(w));
        return;
    }
    if (!ids.empty() && ids.back() > id) {
        ascending = false;
    }
    ids.push_back(id);
    nodes.insert(nodes.end(), elementNodes, elementNodes + w);
}

std::map<int, std::vector<int>> abqElementBlock::elementsById() const {
    std::map<int, std::vector<int>> byId;
    forEachById([&](int id, const int* elementNodes) {
        byId.emplace(id, std::vector<int>(elementNodes, elementNodes + width()));
    });
    return byId;
}

std::size_t abqElementBlock::size() const {
    if (ascending) {
        return ids.size();
    }
    std::size_t count = 0;
    forEachById([&count](int, const int*) { ++count; });
    return count;
}

void wabElementHeader(const abqElementBlock& block, wabDeck& deck) {
    std::string elset = block.elsetName;
    fixEntityName(elset);
    std::string type = DeckTypeName(block.typeName);
    if (type != block.typeName) {
        // The deck carries another type than the host holds: say which, so a user who imports
        // the deck again knows where the new type came from.
        const std::string warning = "      Warning: Elements of type " + block.typeName +
                                    " in element set " + elset + " are written as type " + type +
                                    ".";
        logDeckStamped(warning.c_str());
    }
    makeDeckSafe(type);
    deck.writeText("*ELEMENT, TYPE=").writeString(type).writeText(", ELSET=").writeString(elset);
    deck.writeText("\n");
}

namespace {

// The stored position of each of the block's places by its type's node order, up to the first
// place the order names no stored node for.
std::vector<int> StoredPositions(const abqElementBlock& block, std::size_t stored) {
    std::vector<int> order;
    abqNodeOrder(FamilyOfType(block.typeName), order);
    std::vector<int> positions;
    const std::size_t places = static_cast<std::size_t>(std::max(block.nodesPerElement, 0));
    for (std::size_t place = 0; place < places; ++place) {
        const int position = place < order.size() ? order[place] : -1;
        if (position < 0 || static_cast<std::size_t>(position) >= stored) {
            break;
        }
        positions.push_back(position);
    }
    return positions;
}

}  // namespace

int abqElementBlock::wabFormat(wabDeck& deck) const {
    abqElementLines lines(*this, deck);
    forEachById([&lines](int id, const int* elementNodes) { lines.write(id, elementNodes); });
    return 0;
}

bool abqElementBlock::ordersEveryNode() const {
    return StoredPositions(*this, width()).size() == width();
}

abqElementLines::abqElementLines(const abqElementBlock& block, wabDeck& deck)
    : deck(deck),
      typeName(block.typeName),
      nodeCount(block.nodesPerElement),
      fullLines((nodeCount + 1) / 8),
      rest(fullLines == 0 ? nodeCount : (nodeCount + 1) % 8),
      positions(StoredPositions(
          block, block.nodesPerElement > 0 ? std::size_t(block.nodesPerElement) : 0)) {
    wabElementHeader(block, deck);
    deck.keywordSummary().countKeyword("ELEMENT");
    inSet = &deck.blockSetElements[deckSetKey(block.elsetName)];
}

abqElementLines::~abqElementLines() {
    try {
        deck.keywordSummary().addKeywordTypeCount("ELEMENT", typeName.c_str(), written);
    } catch (...) {
        // The count is for the log only; a failure to make its entry is not the writer's.
    }
}

void abqElementLines::write(int id, const int* nodes) {
    inSet->Add(id);
    // Each data line is put together here and handed over whole: at most eight numbers of
    // kInt10Room characters, each with its comma, and the line break.
    char line[8 * (kInt10Room + 1) + 1];
    char* out = FormatInt10(line, id);
    *out++ = ',';
    std::size_t place = 0;
    const int lines = fullLines + (rest > 0 ? 1 : 0);
    for (int l = 0; l < lines; ++l) {
        const int count = l < fullLines ? (l == 0 ? 7 : 8) : rest;
        for (int i = 0; i < count; ++i, ++place) {
            if (place >= positions.size()) {
                deck.writeBytes(line, static_cast<std::size_t>(out - line));
                throw Exception(
                    ("abqElementBlock::wabFormat mapping out of bounds for " + typeName).c_str());
            }
            out = FormatInt10(out, nodes[positions[place]]);
            if (place + 1 < static_cast<std::size_t>(nodeCount)) {
                *out++ = ',';
            }
        }
        *out++ = '\n';
        deck.writeBytes(line, static_cast<std::size_t>(out - line));
        out = line;
    }
    deck.writeBytes(line, static_cast<std::size_t>(out - line));
    ++written;
}

}  // namespace PelmorOrvia
