#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PelmorOrvia {

// One *GAP CONDUCTANCE definition. The reader fills the name and the first value list; the
// import reads the rest. A new record is in its reset state.
struct GapConductanceRecord {
    static constexpr std::size_t kNameCapacity = 256;

    std::string name;  // at most kNameCapacity characters (SetName cuts)
    std::uint8_t firstFlag = 0;
    std::uint8_t secondFlag = 1;
    std::vector<double> firstValues;
    std::vector<double> secondValues;

    void SetName(const std::string& text) { name = text.substr(0, kNameCapacity); }
    // Empty name, first flag 0, second flag 1, both value lists empty.
    void Reset() { *this = GapConductanceRecord(); }
};

}  // namespace PelmorOrvia
