/*
 * Turns the answers of a host property list into plain output values, one stateless function per
 * kind of option. Since the result is 1 whether or not the default was used, a caller who must
 * know the difference has to pass a default it can recognise.
 */
#include "pelmor_api/services/PropListReader.h"

#include <array>
#include <cstddef>

#include "caeapi/IPropList.h"

namespace PelmorOrvia {

namespace {

// The unit-system id of each entry of the units menu; -1 for "none".
constexpr std::array<int, 10> kUnitsMenu = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1};
constexpr int kNoUnitsEntry = 9;

}  // namespace

int PropListReader::ReadInteger(const Tarvik::Caeapi::IPropList& list, const std::string& name,
                                int& out, int defaultValue) {
    out = list.GetInteger(name.c_str(), defaultValue);
    return 1;
}

int PropListReader::ReadBool(const Tarvik::Caeapi::IPropList& list, const std::string& name,
                             bool& out, bool defaultValue) {
    out = list.GetBool(name.c_str(), defaultValue);
    return 1;
}

int PropListReader::ReadUnits(const Tarvik::Caeapi::IPropList& list, const std::string& name,
                              int& out, int defaultValue) {
    int index = list.GetOptionIndex(name.c_str());
    if (index < 0 || index >= static_cast<int>(kUnitsMenu.size())) {
        // An index outside the table is sent to the "none" entry before the look-up, so the access
        // stays in bounds. For example, index 12 becomes 9, whose entry is -1, and the default is
        // taken; index 4 yields 4.
        index = kNoUnitsEntry;
    }
    const int unitSystem = kUnitsMenu[static_cast<std::size_t>(index)];
    out = unitSystem == -1 ? defaultValue : unitSystem;
    return 1;
}

int PropListReader::ReadString(const Tarvik::Caeapi::IPropList& list, const std::string& name,
                               std::string& out, const std::string& defaultValue) {
    const char* text = list.GetString(name.c_str());
    out = text != nullptr && *text != '\0' ? std::string(text) : defaultValue;
    return 1;
}

int PropListReader::ReadIntegerArray(const Tarvik::Caeapi::IPropList& list, const std::string& name,
                                     std::vector<int>& out, const std::vector<int>* defaultValues) {
    int count = 0;
    const int* values = list.GetIntegerArray(name.c_str(), count);
    // The count starts at 0, so the array is used only if the host both returns a pointer and
    // reports a positive count. The values are copied, leaving out independent of the host's
    // array.
    if (values != nullptr && count > 0) {
        out.assign(values, values + count);
    } else if (defaultValues != nullptr) {
        out = *defaultValues;
    } else {
        out.clear();
    }
    return 1;
}

}  // namespace PelmorOrvia
