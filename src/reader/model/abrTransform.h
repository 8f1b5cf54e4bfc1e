#pragma once

#include "reader/geometry/abr3DVector.h"
#include "reader/records/abrParameterList.h"

namespace PelmorOrvia {

// One *TRANSFORM: its TYPE and NSET parameters, points a and b and its number. A new transform
// has no parameters, both points (0, 0, 0) and number 0.
class abrTransform {
  public:
    abrParameterList& Parameters() { return parameters_; }
    const abrParameterList& Parameters() const { return parameters_; }

    void SetPoints(const double a[3], const double b[3]);
    const abr3DVector& PointA() const { return a_; }
    const abr3DVector& PointB() const { return b_; }

    int Number() const { return number_; }
    void SetNumber(int number) { number_ = number; }
    // The deck line of its keyword (0 when not known).
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }

  private:
    abrParameterList parameters_{false};
    abr3DVector a_;
    abr3DVector b_;
    int number_ = 0;
    int line_ = 0;
};

}  // namespace PelmorOrvia
