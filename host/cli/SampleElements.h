#pragma once

#include <string>
#include <vector>

namespace Memhost {
class HostDb;
}  // namespace Memhost

namespace OrviaHost {

// The ids of the list that no element of the sample has, in the order given, each once.
std::vector<int> AbsentElements(const Memhost::HostDb& db, const std::vector<int>& ids);

// "<model> holds no element 9" (or "no elements 9, 12"), model being "the sample NAME" or "the
// deck PATH": the line that names the absent ids of a list; empty when there are none.
std::string AbsentElementsText(const std::string& model, const std::vector<int>& absent);

// The solver element type of the element with that id ("C3D8", "S4R"); empty when no element
// collector holds it.
std::string ElementTypeOf(const Memhost::HostDb& db, int id);

}  // namespace OrviaHost
