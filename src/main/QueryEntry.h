#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IErrorData;
class IMaster;
class IQueryData;
}  // namespace Caeapi
}  // namespace Tarvik

extern "C" {

// The host's element queries over count element labels (ids), answered into out at the position
// of each label: kind 0 the material-orientation directions (3 doubles per shell or
// axisymmetric element, 6 per solid, at the label's position times that count: out holds 6 per
// label), kind 1 four corner thicknesses, kind 2 one shell offset. Loads a model of the listed
// elements only. Answers -1 for a count that is not positive, a null array, another kind or any
// failure (nothing is shown; out may be partly written); else the query's answer (0 done, -1 an
// element the query does not take, -2 a shell element without its property).
ORVIA_EXPORT int QueryElements(Tarvik::Caeapi::IMaster* host, int kind, int count, int* ids,
                               double* out);

// The host's solver-language question channel. Kind 3 asks, for each mesh collector id of data,
// whether its shell thickness is constant: results get the flags (SetIntArray), the thicknesses
// (SetDoubleArray) and the labels of the shell properties that give them (SetIdArray). Other
// kinds answer nothing. Missing records and failures become errors of code -1 in errors, which
// is reset first. false when errors is null or holds an error at the end.
ORVIA_EXPORT bool QuerySolverLanguage(Tarvik::Caeapi::IMaster* host, int kind,
                                      Tarvik::Caeapi::IQueryData* data,
                                      Tarvik::Caeapi::IQueryData* results,
                                      Tarvik::Caeapi::IErrorData* errors);
}
