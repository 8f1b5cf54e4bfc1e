#include "export/materials/abqMaterial.h"

namespace PelmorOrvia {

// Creep and viscoelastic data are not read or written yet: every material goes through these
// calls so that the reading and the writing have their place.

int abqMaterial::readCreep(MaterialIterator&) {
    return 0;
}

int abqMaterial::readViscoelastic(MaterialIterator&) {
    return 0;
}

int abqMaterial::writeCreep(wabDeck&) const {
    return 0;
}

int abqMaterial::writeViscoelastic(wabDeck&) const {
    return 0;
}

}  // namespace PelmorOrvia
