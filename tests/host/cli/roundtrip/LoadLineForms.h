#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

#include "ModelRoundTrip.h"
#include "reader/parser/DeckBlock.h"

// The load and boundary lines of the load sweeps: a model of two bricks with the sets and
// surfaces the lines name, and one line form (or more) for every load and boundary keyword the
// reader stores.
namespace LoadLineForms {

using PelmorOrvia::DeckBlock;

// The two-brick bar of ModelRoundTrip with its sets: ALLN every node, TIP the far end's nodes,
// OVL nodes of which two are TIP's, E2 the far brick, END and ENDS its far face (by element and
// by set), OVLS that face and another of the brick.
inline std::string RepeatBar(const char* type, const char* material) {
    std::string bar = ModelRoundTrip::kTwoBrickBar;
    bar.replace(bar.find("TYPE=C3D8"), 9, std::string("TYPE=") + type);
    return "*HEADING\nrepeated targets\n" + bar +
           "*NSET, NSET=ALLN, GENERATE\n1, 12, 1\n*NSET, NSET=OVL\n3, 6, 10, 11\n"
           "*ELSET, ELSET=E2\n2\n"
           "*SURFACE, NAME=END, TYPE=ELEMENT\n2, S4\n*SURFACE, NAME=ENDS, TYPE=ELEMENT\nE2, S4\n"
           "*SURFACE, NAME=OVLS, TYPE=ELEMENT\n2, S4\n2, S3\n"
           "*MATERIAL, NAME=M\n" +
           material + "*SOLID SECTION, ELSET=BAR, MATERIAL=M\n";
}

inline const char* const kStructuralPrint = "*NODE PRINT, NSET=ALLN\nU, RF\n*END STEP\n";
inline const char* const kHeatPrint = "*NODE PRINT, NSET=ALLN\nNT, RFL\n*END STEP\n";

inline std::string RepeatStructural(const std::string& loads) {
    return RepeatBar("C3D8", "*ELASTIC\n200000., 0.3\n*DENSITY\n7.8e-9\n*EXPANSION\n1.e-5\n") +
           "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALLN, 0.\n*BOUNDARY\nFIX, 1, 3\n"
           "*STEP\n*STATIC\n" +
           loads + kStructuralPrint;
}

inline std::string RepeatHeat(const std::string& loads) {
    return RepeatBar("DC3D8", "*CONDUCTIVITY\n50.\n") +
           "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08\n"
           "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\nFIX, 11, 11, 0.\n" +
           loads + kHeatPrint;
}

// Ends the step of the model's loads and opens the next one.
inline const std::string kStructuralNextStep = std::string(kStructuralPrint) + "*STEP\n*STATIC\n";
inline const std::string kHeatNextStep =
    std::string(kHeatPrint) + "*STEP\n*HEAT TRANSFER, STEADY STATE\n";

// How a keyword's line names a target and a value: the text before the target is the keyword
// line, "@" in the line stands for the target and "#" for the value.
struct LineForm {
    const char* label;
    std::string (*model)(const std::string& loads);
    const std::string* nextStep;
    // Parameters of the keyword line (", TYPE=DISPLACEMENT"), empty for none.
    const char* parameters;
    const char* line;
    // The second line's form where it differs from the first (another DOF range); null when not.
    const char* secondLine;
    // A member target, the set it belongs to and a set that shares part of that set's members.
    const char* member;
    const char* set;
    const char* overlap;
    // The two values the lines give.
    const char* first;
    const char* second;
    // What a block with OP=NEW restates to keep the model held (its fixed end).
    const char* kept;
    // Whether ccx reads the keyword (it reads no *CFILM); where it does not, the host holds the
    // property with the second value (and, where both lines name the same targets in one step,
    // never the first).
    bool solverReads;
    const char* property;
};

// Every load and boundary keyword of the reader's table has its forms here (the test below
// holds the table to it); *DLOAD has a face and a body form, *BOUNDARY a displacement form with
// the parameter that names it, one whose DOF ranges overlap and a temperature form.
inline const std::multimap<DeckBlock, LineForm>& RepeatForms() {
    static const std::string* const s = &kStructuralNextStep;
    static const std::string* const h = &kHeatNextStep;
    static const std::multimap<DeckBlock, LineForm> kForms = {
        {DeckBlock::Boundary,
         {"Displacement", RepeatStructural, s, "", "@, 3, 3, #\n", nullptr, "11", "TIP", "OVL",
          "0.01", "0.02", "FIX, 1, 3\n", true, nullptr}},
        {DeckBlock::Boundary,
         {"TypeDisplacement", RepeatStructural, s, ", TYPE=DISPLACEMENT", "@, 3, 3, #\n", nullptr,
          "11", "TIP", "OVL", "0.01", "0.02", "FIX, 1, 3\n", true, nullptr}},
        {DeckBlock::Boundary,
         {"DofRanges", RepeatStructural, s, "", "@, 1, 3, #\n", "@, 2, 2, #\n", "11", "TIP", "OVL",
          "0.01", "0.02", "FIX, 1, 3\n", true, nullptr}},
        {DeckBlock::Boundary,
         {"Temperature", RepeatHeat, h, "", "@, 11, 11, #\n", nullptr, "11", "TIP", "OVL", "10.",
          "20.", "FIX, 11, 11, 0.\n", true, nullptr}},
        {DeckBlock::Cload,
         {"Force", RepeatStructural, s, "", "@, 3, #\n", nullptr, "11", "TIP", "OVL", "10.", "20.",
          "", true, nullptr}},
        {DeckBlock::Dload,
         {"Face", RepeatStructural, s, "", "@, P4, #\n", nullptr, "2", "E2", "BAR", "10.", "20.",
          "", true, nullptr}},
        {DeckBlock::Dload,
         {"Gravity", RepeatStructural, s, "", "@, GRAV, #, 1., 0., 0.\n", nullptr, "2", "E2", "BAR",
          "9810.", "19620.", "", true, nullptr}},
        {DeckBlock::Dsload,
         {"Surface", RepeatStructural, s, "", "@, P, #\n", nullptr, "END", "ENDS", "OVLS", "10.",
          "20.", "", true, nullptr}},
        {DeckBlock::Cflux,
         {"Node", RepeatHeat, h, "", "@, 11, #\n", nullptr, "11", "TIP", "OVL", "10.", "20.", "",
          true, nullptr}},
        {DeckBlock::Dflux,
         {"Face", RepeatHeat, h, "", "@, S4, #\n", nullptr, "2", "E2", "BAR", "10.", "20.", "",
          true, nullptr}},
        {DeckBlock::Cfilm,
         {"Node", RepeatHeat, h, "", "@, #, 5.\n", nullptr, "11", "TIP", "OVL", "100.", "200.", "",
          false, "Temperature"}},
        {DeckBlock::Temperature,
         {"Node", RepeatStructural, s, "", "@, #\n", nullptr, "11", "ALLN", "OVL", "100.", "200.",
          "", true, nullptr}},
        {DeckBlock::Radiate,
         {"Face", RepeatHeat, h, "", "@, R4, #, 0.5\n", nullptr, "2", "E2", "BAR", "100.", "200.",
          "", true, nullptr}},
        {DeckBlock::Film,
         {"Face", RepeatHeat, h, "", "@, F4, #, 5.\n", nullptr, "2", "E2", "BAR", "100.", "200.",
          "", true, nullptr}},
        // ccx passes over *SFILM.
        {DeckBlock::Sfilm,
         {"Face", RepeatHeat, h, "", "@, F4, #, 5.\n", nullptr, "2", "E2", "BAR", "100.", "200.",
          "", false, "Temperature"}},
    };
    return kForms;
}

// The form's line on a target (M the member, S its set, O the set that shares part of its
// members) with the value, without its newline.
inline std::string FormLine(const LineForm& form, char target, const std::string& value) {
    std::string line = form.line;
    line.replace(line.find('@'), 1,
                 target == 'M' ? form.member : (target == 'S' ? form.set : form.overlap));
    line.replace(line.find('#'), 1, value);
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    return line;
}

// The number of the deck's line at the offset (1-based).
inline int LineAt(const std::string& deck, std::size_t offset) {
    return 1 + static_cast<int>(std::count(deck.begin(), deck.begin() + offset, '\n'));
}

// Whether the listing names one of the deck's lines first to last.
inline bool NamesALine(const std::string& listing, int first, int last) {
    for (int line = first; line <= last; ++line) {
        if (listing.find(", line " + std::to_string(line) + ":") != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace LoadLineForms
