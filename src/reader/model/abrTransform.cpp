/*
 * Copies both points' coordinates at once; parameters, number and line stay unchanged.
 */
#include "reader/model/abrTransform.h"

namespace PelmorOrvia {

void abrTransform::SetPoints(const double a[3], const double b[3]) {
    a_ = abr3DVector(a[0], a[1], a[2]);
    b_ = abr3DVector(b[0], b[1], b[2]);
}

}  // namespace PelmorOrvia
