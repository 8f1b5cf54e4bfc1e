#pragma once

#include "reader/records/abrData.h"

namespace PelmorOrvia {

// One property block of a material (*ELASTIC, *DENSITY, *PLASTIC, *HYPERELASTIC, ...): its
// kind (abrMaterialKind, 9999 after a reset), the keyword line's parameters and the numbers
// of its data lines, each with its given flag.
//
// Rows follow each other without separators. A row holds its values in deck order and ends
// with the temperature; when DEPENDENCIES is positive that many field variables follow the
// temperature in every row, until the material pass drops them. *ELASTIC rows are laid out by
// TYPE (ElasticLayoutOf); every row of a TYPE=ORTHO block holds engineering constants, as its
// data-line reader converts them.
class abrMaterialData : public abrData {
  public:
    // The DEPENDENCIES parameter; 0 when the block has none (-1 is what a value that is not a
    // number left there).
    int Dependencies() const;
};

}  // namespace PelmorOrvia
