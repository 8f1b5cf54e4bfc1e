#pragma once

#include <string>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class IPropList;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// Reads the options of a host translator dialog (IPropList) by name, with defaults. Every reader
// writes its output, never fails and answers 1:
//  - ReadInteger, ReadBool: the host's answer; the host applies the default itself.
//  - ReadUnits: the unit-system id of the selected entry of a units menu (below); the default
//    for the "none" entry and for an index outside the menu.
//  - ReadString: the host's text when it is neither null nor empty, else the default.
//  - ReadIntegerArray: the host's values when it reports any; else a copy of the default list
//    when one is given; else an empty list. The output is replaced in every case.
//
// The units menu, by index: 0 SI, 1 BG, 2 MG, 3 BA, 4 MM, 5 CM, 6 IN, 7 GM, 8 MN (the unit-system
// ids of the same numbers), 9 none.
class PropListReader {
  public:
    static int ReadInteger(const Tarvik::Caeapi::IPropList& list, const std::string& name, int& out,
                           int defaultValue);
    static int ReadBool(const Tarvik::Caeapi::IPropList& list, const std::string& name, bool& out,
                        bool defaultValue);
    static int ReadUnits(const Tarvik::Caeapi::IPropList& list, const std::string& name, int& out,
                         int defaultValue);
    static int ReadString(const Tarvik::Caeapi::IPropList& list, const std::string& name,
                          std::string& out, const std::string& defaultValue);
    static int ReadIntegerArray(const Tarvik::Caeapi::IPropList& list, const std::string& name,
                                std::vector<int>& out, const std::vector<int>* defaultValues);
};

}  // namespace PelmorOrvia
