/*
 * Builds a shell section from optional keyword parameters, then a data line that is always
 * written.
 */
#include "export/properties/abqShellSectPhysProp.h"

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

abqShellSectPhysProp::abqShellSectPhysProp() : abqElemPhysProp(0) {}

abqShellSectPhysProp* abqShellSectPhysProp::clone() const {
    return new abqShellSectPhysProp(*this);
}

int abqShellSectPhysProp::wabFormat(wabDeck& deck) const {
    countSection(deck, "SHELL");
    deck.writeText("*SHELL SECTION,");
    // Each optional parameter brings its own trailing comma, so ELSET= follows correctly whether
    // none, one or both are present.
    if (offset != 0.0) {
        deck.writeText(" OFFSET=").writeReal(offset).writeText(",");
    }
    if (density != 0.0) {
        deck.writeText(" DENSITY=").writeReal(density).writeText(",");
    }
    deck.writeText(" ELSET=").writeString(fixedElsetName());
    deck.writeText(", MATERIAL=").writeString(fixedMaterialName());
    if (hasOrientation) {
        deck.writeText(", ORIENTATION=").writeString(safeOrientationName());
    }
    if (useNodalThickness) {
        deck.writeText(", NODAL THICKNESS");
    }
    deck.writeText("\n");
    if (constantMidsurfaceThickness) {
        // Lines starting with ** are comments to Abaqus, so the data line below still belongs to
        // the section.
        deck.writeText(
            "**%\n"
            "**% Constant midsurface nodal thickness replaces the user specified thickness "
            "value.\n"
            "**%\n");
    }
    // writeReal shows an unset value as a blank, so 0 is substituted to keep the first field
    // filled.
    deck.writeReal(thickness == kUnsetValue ? 0.0 : thickness);
    deck.writeText(analysisType == 1 || analysisType == 3 ? ", 1" : ", ").writeText("\n");
    return 0;
}

}  // namespace PelmorOrvia
