/*
 * Holds the names and label that section records share and hands them to the derived wabFormat
 * methods in deck form. The setters store text unchanged; cleaning happens at write time, so the
 * getters still answer the stored name. The derived writers here call countSection before their
 * first line.
 */
#include "export/properties/abqElemPhysProp.h"

#include <utility>

#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"

namespace PelmorOrvia {

abqElemPhysProp::abqElemPhysProp(int kind) : kind(kind) {}

abqElemPhysProp::~abqElemPhysProp() = default;

abqElemPhysProp* abqElemPhysProp::clone() const {
    return new abqElemPhysProp(*this);
}

int abqElemPhysProp::wabFormat(wabDeck&) const {
    return 0;
}

void abqElemPhysProp::setElsetName(std::string name) {
    elsetName = std::move(name);
}

void abqElemPhysProp::setMaterialName(std::string name) {
    materialName = std::move(name);
}

void abqElemPhysProp::setOrientationName(std::string name) {
    orientationName = std::move(name);
}

void abqElemPhysProp::setTypeLabel(std::string label) {
    typeLabel = std::move(label);
}

// fixEntityName works in place on its argument, so it gets a local copy; a second write starts
// from the same stored text.
std::string abqElemPhysProp::fixedElsetName() const {
    std::string name = elsetName;
    fixEntityName(name);
    return name;
}

std::string abqElemPhysProp::fixedMaterialName() const {
    std::string name = materialName;
    fixEntityName(name);
    return name;
}

std::string abqElemPhysProp::safeOrientationName() const {
    std::string name = orientationName;
    makeDeckSafe(name);
    return name;
}

void abqElemPhysProp::countSection(wabDeck& deck, const char* sectionType) {
    deck.keywordSummary().countKeyword("PPT");
    deck.keywordSummary().countKeywordType("PPT", sectionType);
}

}  // namespace PelmorOrvia
