#pragma once

#include <array>
#include <string>
#include <vector>

#include "pelmor_api/base/Tolerance.h"
#include "reader/base/DeckLineMap.h"
#include "reader/model/GapConductanceRecord.h"
#include "reader/model/IdValue.h"

namespace PelmorOrvia {

// The parsed deck's own fields that the scanner, the parser and the keyword actions touch: the
// debug flag, the title, the tally of keywords the reader does not support, the gap-conductance
// and nodal-thickness lists and the initial-conditions state. The parsed deck holds these
// beside its node, element, section, material, history and interaction members.
class abrModelFields {
  public:
    static constexpr std::size_t kTitleCapacity = 256;

    struct UnsupportedKeyword {
        std::string text;
        int count = 0;
    };

    // The title starts as the input file name. The debug flag is on when ABAQUS_DEBUG, asked
    // of the host services first and the process environment second, is exactly "1".
    explicit abrModelFields(const std::string& inputFileName = std::string());

    // The deck's file as the user named it, for messages that point at one of its lines.
    const std::string& InputFileName() const { return inputFileName_; }

    bool IsDebug() const { return debug_; }
    void SetDebug(bool on) { debug_ = on; }

    const std::string& Title() const { return title_; }
    // A text that is not empty replaces the title with its first 256 characters; an empty or
    // null text changes nothing.
    void SetHeading(const char* text);

    // Adds 1 to the tally of the text (exact, case-sensitive comparison), or appends the text
    // with the count 1; the tally keeps the order in which the texts were first met.
    void CountUnsupportedKeyword(const char* text);
    const std::vector<UnsupportedKeyword>& UnsupportedKeywords() const { return unsupported_; }

    GapConductanceRecord currentGapConductance;
    std::vector<GapConductanceRecord> gapConductances;
    std::vector<IdValue> nodalThicknesses;  // one per *NODAL THICKNESS data line
    // Unset (-777777) until a data line gives it.
    double initialTemperature = kUnsetValue;
    // The *PHYSICAL CONSTANTS parameters as the deck gives them, in its own units: absolute
    // zero, the Stefan-Boltzmann constant, the universal gas constant; each unset until given.
    std::array<double, 3> physicalConstants = {kUnsetValue, kUnsetValue, kUnsetValue};
    // The *INITIAL CONDITIONS data lines are taken only while this is 0.
    int skipInitialConditions = 1;
    // The user's file and line of each line of the parsed (include-expanded) deck, for
    // messages; the deck's own lines until an expansion records the map.
    DeckLineMap lineMap;

  private:
    std::string inputFileName_;
    bool debug_ = false;
    std::string title_;
    std::vector<UnsupportedKeyword> unsupported_;
};

}  // namespace PelmorOrvia
