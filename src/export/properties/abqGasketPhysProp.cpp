/*
 * Turns one gasket record into deck text: the section keyword line, its data line, then the
 * orientation it refers to and, for a behaviour section, the behaviour block. wabFormat drives the
 * order and calls writeBehaviorBlock last, because each new keyword line ends the data of the one
 * before. Both methods are const and read the public fields, so a creator must fill those first.
 * Curves are stored flat as closure, pressure but written pressure first.
 */
#include "export/properties/abqGasketPhysProp.h"

#include <cstddef>
#include <utility>

#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/properties/MaterialIterator.h"

namespace PelmorOrvia {

namespace {

void WriteList(wabDeck& deck, const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        deck.writeText(i == 0 ? "" : ",").writeReal(values[i]);
    }
}

// The loading and unloading keyword lines share this text, so both state the same type and
// variable.
void WriteTypeAndVariable(wabDeck& deck, int thicknessBehaviorType, int loadingVariable) {
    deck.writeText(thicknessBehaviorType == 1 ? ", TYPE=ELASTIC-PLASTIC" : ", TYPE=DAMAGE");
    deck.writeText(loadingVariable == 1 ? ", VARIABLE=STRESS" : ", VARIABLE=FORCE");
}

}  // namespace

// Inside the initializer, material names the parameter, not the member, so the iterator is moved
// into the new part.
abqGasketPhysProp::abqGasketPhysProp(int materialNumber, MaterialIterator material, int unitSystem)
    : abqElemPhysProp(0),
      material(std::make_unique<abqMaterial>(materialNumber, std::move(material), unitSystem)) {}

// Written out by hand because the unique_ptr member cannot be copied. A field added to the class
// must be added here too, or clones silently carry its default. The fresh abqMaterial keeps
// materialPart() from dereferencing null on a copy.
abqGasketPhysProp::abqGasketPhysProp(const abqGasketPhysProp& other)
    : abqElemPhysProp(other),
      useMaterial(other.useMaterial),
      stabilizationStiffness(other.stabilizationStiffness),
      sectionData(other.sectionData),
      orientationPointA(other.orientationPointA),
      orientationPointB(other.orientationPointB),
      orientationSystem(other.orientationSystem),
      behaviorName(other.behaviorName),
      writeBehavior(other.writeBehavior),
      tensileStiffnessFactor(other.tensileStiffnessFactor),
      thicknessBehaviorType(other.thicknessBehaviorType),
      loadingVariable(other.loadingVariable),
      slopeDrop(other.slopeDrop),
      yieldOnset(other.yieldOnset),
      thermalExpansion(other.thermalExpansion),
      loadingCurve(other.loadingCurve),
      unloadingCurves(other.unloadingCurves),
      elasticity(other.elasticity),
      gasketOrientationName(other.gasketOrientationName),
      material(std::make_unique<abqMaterial>()) {}

abqGasketPhysProp* abqGasketPhysProp::clone() const {
    return new abqGasketPhysProp(*this);
}

// Hides the base setter, which is not virtual: a call through an abqElemPhysProp reference fills
// the base's name, which this wabFormat does not read.
void abqGasketPhysProp::setOrientationName(std::string name) {
    gasketOrientationName = std::move(name);
}

int abqGasketPhysProp::wabFormat(wabDeck& deck) const {
    countSection(deck, "GASKET");
    deck.writeText("*GASKET SECTION, ELSET=").writeString(getElsetName());
    if (useMaterial) {
        deck.writeText(", MATERIAL=").writeString(fixedMaterialName());
    } else {
        deck.writeText(", BEHAVIOR=").writeString(behaviorName);
    }
    if (!gasketOrientationName.empty()) {
        deck.writeText(", ORIENTATION=").writeString(gasketOrientationName);
    }
    if (stabilizationStiffness != kUnsetValue) {
        deck.writeText(",STABILIZATION STIFFNESS=").writeReal(stabilizationStiffness);
    }
    deck.writeText("\n");
    // A material section given 1, 5, 6, 2 writes 1, blank, blank, 2, the commas holding each
    // value's position. Empty sectionData writes no data line.
    for (std::size_t i = 0; i < sectionData.size(); ++i) {
        if (useMaterial && (i == 1 || i == 2)) {
            deck.writeText(" ");
        } else {
            deck.writeReal(sectionData[i]);
        }
        deck.writeText(i + 1 == sectionData.size() ? "\n" : ",");
    }
    // Tests the same condition as the ORIENTATION= parameter above, so a reference is written
    // together with its definition.
    if (!gasketOrientationName.empty()) {
        deck.writeText("*ORIENTATION, NAME=").writeString(gasketOrientationName);
        deck.writeText(orientationSystem == 2   ? ", SYSTEM=CYLINDRICAL\n"
                       : orientationSystem == 3 ? ", SYSTEM=SPHERICAL\n"
                                                : "\n");
        WriteList(deck, orientationPointA);
        deck.writeText(",");
        WriteList(deck, orientationPointB);
        deck.writeText("\n").writeInt(1).writeText(",").writeReal(0.0).writeText("\n");
    }
    if (!useMaterial && writeBehavior) {
        writeBehaviorBlock(deck);
    }
    return 0;
}

void abqGasketPhysProp::writeBehaviorBlock(wabDeck& deck) const {
    // A named local, so it lives until the method returns and spans every number of the block.
    const TinyRealsKept keepTiny(deck);  // the behaviour's constants are material data
    deck.writeText("*GASKET BEHAVIOR, NAME=").writeString(behaviorName).writeText("\n");
    if (thermalExpansion != kUnsetValue) {
        deck.writeText("*EXPANSION\n").writeReal(thermalExpansion).writeText("\n");
    }
    deck.writeText("*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING");
    // A factor of 0 is left out just like an unset one.
    if (tensileStiffnessFactor != kUnsetValue && tensileStiffnessFactor != 0.0) {
        deck.writeText(", TENSILE STIFFNESS FACTOR=").writeReal(tensileStiffnessFactor);
    }
    WriteTypeAndVariable(deck, thicknessBehaviorType, loadingVariable);
    if (slopeDrop != kUnsetValue && yieldOnset == kUnsetValue) {
        deck.writeText(", SLOPE DROP = ").writeReal(slopeDrop);
    } else if (slopeDrop == kUnsetValue && yieldOnset != kUnsetValue) {
        deck.writeText(", YIELD ONSET = ").writeReal(yieldOnset);
    }
    deck.writeText("\n");
    // Testing i + 1 avoids unsigned wrap on an empty curve and skips a trailing value without a
    // partner. The flat values 0.1, 5, 0.2, 12 give the rows 5, 0.1 and 12, 0.2.
    for (std::size_t i = 0; i + 1 < loadingCurve.size(); i += 2) {
        deck.writeReal(loadingCurve[i + 1]).writeText(",").writeReal(loadingCurve[i]);
        deck.writeText("\n");
    }
    for (std::size_t k = 0; k < unloadingCurves.size(); ++k) {
        const std::vector<double>& curve = unloadingCurves[k];
        if (k == 0) {
            deck.writeText("*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING");
            WriteTypeAndVariable(deck, thicknessBehaviorType, loadingVariable);
            deck.writeText("\n");
        }
        if (curve.size() < 2) {
            continue;
        }
        // For the curve 0.1, 5, 0.3, 20 the third column is 0.1 on both rows with type 1, and 0.3
        // (index 4 - 2) otherwise. The size check above keeps both indexes in range.
        const double start = thicknessBehaviorType == 1 ? curve[0] : curve[curve.size() - 2];
        for (std::size_t i = 0; i + 1 < curve.size(); i += 2) {
            deck.writeReal(curve[i + 1]).writeText(",").writeReal(curve[i]).writeText(",");
            deck.writeReal(start).writeText("\n");
        }
    }
    // elasticity must hold at least three entries, as these reads are unchecked; the default zeros
    // write neither elasticity block.
    if (elasticity[2] != 0.0) {
        deck.writeText("*GASKET ELASTICITY, COMPONENT=TRANSVERSE SHEAR, VARIABLE=STRESS\n");
        deck.writeReal(elasticity[2]).writeText("\n");
    }
    if (elasticity[0] != 0.0 && elasticity[1] != 0.0) {
        deck.writeText("*GASKET ELASTICITY, COMPONENT=MEMBRANE\n");
        deck.writeReal(elasticity[0]).writeText(",").writeReal(elasticity[1]).writeText("\n");
    }
}

}  // namespace PelmorOrvia
