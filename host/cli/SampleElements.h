#pragma once

#include <string>
#include <vector>

namespace Memhost {
class HostDb;
}  // namespace Memhost

namespace OrviaHost {

// The ids of the list that no element of the sample has, in the order given, each once.
std::vector<int> AbsentElements(const Memhost::HostDb& db, const std::vector<int>& ids);

// "the sample NAME holds no element 9" (or "no elements 9, 12"): the line that names the absent
// ids of a list; empty when there are none.
std::string AbsentElementsText(const std::string& sample, const std::vector<int>& absent);

}  // namespace OrviaHost
