// Composite shell sections from a laminate property, and the two collector writers that split a
// collector by the laminate zone or the material each element inherits.

#include <map>
#include <string>
#include <vector>

#include "export/deck/DeckAngles.h"
#include "export/deck/DeckLog.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "export/properties/ShellSections.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

// The highest slot number WritePlies looks at; slots count from 1 and the number is appended to
// the attribute names.
constexpr int kPlySlots = 25;
// Indexed by the host's direction 0 to 2, so a stored 0 is written as 1.
constexpr const char* kStackDigits[] = {"1", "2", "3"};
constexpr const char* kIntegrationRules[] = {"SIMPSON", "GAUSS"};

// A missing attribute counts as no match and is not read.
bool HasInteger(const PhysPropManager::Proxy& property, const char* name, int value) {
    return property.Has(name) && property.GetInteger(name) == value;
}

// The two forms differ in three places: the stack direction's blank, where the thickness modulus
// goes, and the orientation.
struct CompositeForm {
    const char* log;
    const char* stackDirection;  // followed by the digit
    // Selects the order of the two parameters at the end of WriteCompositeParameters.
    bool modulusBeforeStack;
};
constexpr CompositeForm kCsysForm = {"       Writing SHELL SECTION card with COMPOSITE param...",
                                     ", STACK DIRECTION= ", false};
constexpr CompositeForm kMeshForm = {
    "       Writing SHELL SECTION card with COMPOSITE param and mesh-associated MOV...",
    ", STACK DIRECTION=", true};

// Stack direction and thickness modulus both need kScr to be 0, while the offset in
// WriteCompositeParameters needs 1, so the offset does not share a keyword line with either of
// them.
void WriteStackDirection(wabDeck& deck, const PhysPropManager::Proxy& property,
                         const CompositeForm& form) {
    if (!HasInteger(property, PhysicalNames::kScr, 0) ||
        !property.Has(PhysicalNames::kSdirMethod)) {
        return;
    }
    // Method 1 takes a digit: direction 2 gives 3, and a direction outside 0 to 2 writes nothing.
    // Method 0 writes the word ORIENTATION, with the same blank in both forms, and only if the
    // stacking direction is 0.
    const int method = property.GetInteger(PhysicalNames::kSdirMethod);
    if (method == 1 && property.Has(PhysicalNames::kSdir)) {
        const int direction = property.GetInteger(PhysicalNames::kSdir);
        if (direction >= 0 && direction <= 2) {
            deck.writeText(form.stackDirection).writeText(kStackDigits[direction]);
        }
    } else if (method == 0 && HasInteger(property, "stacking direction", 0)) {
        deck.writeText(", STACK DIRECTION= ORIENTATION");
    }
}

void WriteThicknessModulus(wabDeck& deck, const PhysPropManager::Proxy& property) {
    if (!HasInteger(property, PhysicalNames::kScr, 0) ||
        !property.Has(PhysicalNames::kThicknessModulus)) {
        return;
    }
    const double modulus = property.GetDouble(PhysicalNames::kThicknessModulus, kUnsetValue);
    // Only the unset marker is left out here; a modulus of zero is written, unlike a zero offset
    // or density.
    if (modulus != kUnsetValue) {
        deck.writeText(", THICKNESS MODULUS=").writeReal(modulus);
    }
}

// Every parameter of the keyword line before the orientation.
void WriteCompositeParameters(wabDeck& deck, const PhysPropManager::Proxy& property,
                              const std::string& elsetName, bool suppressOffset,
                              const CompositeForm& form) {
    // The keyword ends in a comma, so each optional parameter up to COMPOSITE starts with a blank
    // and brings its own closing comma. Those after ELSET start with a comma instead. A parameter
    // moved across that point needs its punctuation changed, or the line gets a doubled or missing
    // comma.
    deck.writeText("*SHELL SECTION,");
    if (HasInteger(property, PhysicalNames::kScr, 1) && property.Has(PhysicalNames::kZ0Abq) &&
        !suppressOffset) {
        const double offset = property.GetDouble(PhysicalNames::kZ0Abq, kUnsetValue);
        if (offset != 0.0 && offset != kUnsetValue) {
            deck.writeText(" OFFSET=").writeReal(offset).writeText(",");
        }
    }
    if (property.Has(PhysicalNames::kNsm)) {
        const double density = property.GetDouble(PhysicalNames::kNsm, kUnsetValue);
        if (density != 0.0 && density != kUnsetValue) {
            deck.writeText(" DENSITY=").writeReal(density).writeText(",");
        }
    }
    if (property.Has(PhysicalNames::kShellSectionPoissonRatio)) {
        // A switch the host declares but never set writes neither form.
        const int fromMaterial = property.GetInteger(PhysicalNames::kShellSectionPoissonRatio);
        if (fromMaterial != 0 && fromMaterial != kUnsetInteger) {
            deck.writeText(" POISSON= ELASTIC,");
        } else if (fromMaterial == 0) {
            const double poisson = DoubleOrUnset(property, PhysicalNames::kShellPoisson);
            // A ratio of 0.5 and an unset one both leave the parameter out, while 0.3 is written.
            if (poisson != 0.5 && poisson != kUnsetValue) {
                deck.writeText(" POISSON=").writeReal(poisson).writeText(",");
            }
        }
    }
    deck.writeText(" COMPOSITE, ELSET=").writeString(elsetName);
    if (property.Has(PhysicalNames::kSi)) {
        const int rule = property.GetInteger(PhysicalNames::kSi);
        // The rule is also the index into kIntegrationRules, so this test guards the array as
        // well; any other value leaves the parameter out.
        if (rule == 0 || rule == 1) {
            deck.writeText(", SECTION INTEGRATION=").writeText(kIntegrationRules[rule]);
        }
    }
    if (form.modulusBeforeStack) {
        WriteThicknessModulus(deck, property);
        WriteStackDirection(deck, property, form);
    } else {
        WriteStackDirection(deck, property, form);
        WriteThicknessModulus(deck, property);
    }
}

// A ply at angle 0 leaves the orientation field out: the solvers then take the section's own
// directions, as for an angle of 0 (CalculiX reads that field as an orientation name only).
void WritePly(wabDeck& deck, double thickness, int points, const std::string& materialName,
              double angle) {
    // fixEntityName changes its argument, and materialName refers to an entry of the deck's
    // material table that later plies may read again, so a copy is changed.
    std::string name = materialName;
    fixEntityName(name);
    deck.writeReal(thickness).writeText(",").writeInt(points).writeText(",");
    deck.writeString(name);
    if (angle != 0.0) {
        deck.writeText(",").writeReal(DegreesTheImportKeeps(deck, angle));
    }
    deck.writeText("\n");
}

// The ply lines; answers the plies that count for the section points.
int WritePlies(wabDeck& deck, const PhysPropManager::Proxy& property, int points) {
    // A laminate property keeps its plies in numbered attributes, and other types hand them out
    // through GetPly. The two branches also count differently: the first counts lines written, the
    // second the plies the property has.
    if (property.GetType() == PhysicalTypes::kLaminateProperty) {
        int written = 0;
        for (int slot = 1; slot <= kPlySlots; ++slot) {
            const std::string n = std::to_string(slot);
            // The first slot that lacks one of its three attributes ends the list. If slot 3 is
            // incomplete, slots 1 and 2 are written and slot 4 is not looked at.
            if (!property.Has(PhysicalNames::kMaterial + n) ||
                !property.Has(PhysicalNames::kTheta + n) || !property.Has(PhysicalNames::kT + n)) {
                break;
            }
            const int at =
                deck.materialIndex(property.GetMaterial(PhysicalNames::kMaterial + n, -1));
            const double angle = property.GetDouble(PhysicalNames::kTheta + n, kUnsetValue);
            const double thickness = property.GetDouble(PhysicalNames::kT + n, kUnsetValue);
            // An unset angle or thickness ends the list too, whereas the loop further down passes
            // over a ply it cannot write and goes on.
            if (at < 0 || angle == kUnsetValue || thickness == kUnsetValue) {
                break;
            }
            WritePly(deck, thickness, points, deck.writtenMaterialNames[at - 1], angle);
            ++written;
        }
        return written;
    }
    for (int ply = 0; ply < property.NumPlies(); ++ply) {
        double thickness = 0.0;
        double angle = 0.0;
        // The index counts from one, so 4 reads entry 3 of the name table.
        const int at = deck.materialIndex(property.GetPly(ply, thickness, angle));
        if (at > 0) {
            WritePly(deck, thickness, points, deck.writtenMaterialNames[at - 1], angle);
        }
    }
    return property.NumPlies();  // skipped plies count too
}

// Plies, section points and the keyword count of a composite section.
void FinishComposite(wabDeck& deck, const PhysPropManager::Proxy& property) {
    // The points per ply come first because each ply line carries them. The section total is the
    // product: 4 plies with 3 points each give 12.
    const int points = plyIntegrationPoints(property);
    deck.sectionPointCount = WritePlies(deck, property, points) * points;
    deck.compositeWritten = true;
    deck.keywordSummary().countKeyword("PPT");
    deck.keywordSummary().countKeywordType("PPT", "SHELL COMPOSITE");
}

bool WantsCsysOrientation(const PhysPropManager::Proxy& property) {
    if (!BoolOrFalse(property, PhysicalNames::kSectionOrientationToggle)) {
        return false;
    }
    // With the toggle on, a laminate zone also needs its material orientation vector option to be
    // 0; a property that is not a laminate zone needs the toggle alone.
    return !property.IsLaminateZone() || HasInteger(property, "material orientation vector", 0);
}

}  // namespace

int plyIntegrationPoints(const PhysPropManager::Proxy& property) {
    // A property without an integration rule is treated as rule 0, SIMPSON.
    const int rule = property.Has(PhysicalNames::kSi) ? property.GetInteger(PhysicalNames::kSi) : 0;
    if (rule == 0 && property.Has(PhysicalNames::kStp1)) {
        // Simpson's rule needs an odd number of points, which 2n + 1 gives: a stored 1 means 3
        // points and a stored 2 means 5.
        return 2 * property.GetInteger(PhysicalNames::kStp1) + 1;
    }
    if (rule == 1 && property.Has(PhysicalNames::kStp2)) {
        // For rule 1 the stored value is one less than the points, with a minimum of two: stored 0
        // and 1 both give 2, and stored 2 gives 3.
        const int points = property.GetInteger(PhysicalNames::kStp2) + 1;
        return points == 1 ? 2 : points;
    }
    // Reached when the attribute that belongs to the rule is missing, or when the rule is neither
    // 0 nor 1.
    return 3;
}

void writeElementSet(wabDeck& deck, const std::string& name, const std::vector<int>& ids) {
    deck.writeText("*ELSET, ELSET=").writeString(name).writeText("\n");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        deck.writeInt(ids[i]).writeText(",");
        // A line ends after eight ids or after the last one. Ten ids give lines of 8 and 2, and
        // sixteen give two full lines with no blank third, since both conditions then meet in one
        // line break. An empty list writes the keyword line alone.
        if ((i + 1) % 8 == 0 || i + 1 == ids.size()) {
            deck.writeText("\n");
        }
    }
}

// The orientation name (the system's name and label) goes on the keyword line only when the
// system is defined, the one case in which its *ORIENTATION is written after the plies.
int wabDeck::writeCompositeShellSection(const PhysPropManager::Proxy& property,
                                        std::string elsetName, bool suppressOffset) {
    logDeckStamped("       Writing SHELL SECTION card...", kCsysForm.log);
    WriteCompositeParameters(*this, property, elsetName, suppressOffset, kCsysForm);
    int csysLabel = 0;
    std::string orientationName;
    if (WantsCsysOrientation(property)) {
        csysLabel = property.GetCsys(PhysicalNames::kSectionOrientationSpaced);
        const Csys* csys = model->GetCsysManager().FindByLabel(csysLabel);
        // The counter advances even if the system turns out to be undefined, so the number is used
        // up either way. The same value is passed to writeCsysOrientation below.
        ++orientationCounter;
        if (csys->IsDefined()) {
            // The system's orientation as the orientation writers name it, so the block written
            // after the plies has the name the section line gives.
            orientationName = csysOrientationName(*this, *csys, csysLabel);
            writeText(", ORIENTATION=").writeString(orientationName);
        }
    }
    // The ply lines are data of this keyword and must follow it directly. An *ORIENTATION block
    // written before FinishComposite would separate them from it.
    writeText("\n");
    FinishComposite(*this, property);
    // The empty name doubles as the sign that the keyword line refers to no orientation.
    if (!orientationName.empty()) {
        writeCsysOrientation(orientationCounter, 0, csysLabel, orientationName);
    }
    return 0;
}

int wabDeck::writeCompositeShellSectionWithOrientation(const PhysPropManager::Proxy& property,
                                                       std::string elsetName,
                                                       const std::string& orientationName,
                                                       bool suppressOffset) {
    logDeckStamped("       Writing SHELL SECTION card...", kMeshForm.log);
    WriteCompositeParameters(*this, property, elsetName, suppressOffset, kMeshForm);
    // The name is made deck-safe in a copy, since the caller's string is const. No *ORIENTATION
    // block is written here for it, so the definition has to come from elsewhere under the same
    // deck-safe spelling.
    std::string name = orientationName;
    makeDeckSafe(name);
    writeText(", ORIENTATION=").writeString(name).writeText("\n");
    FinishComposite(*this, property);
    return 0;
}

}  // namespace PelmorOrvia
