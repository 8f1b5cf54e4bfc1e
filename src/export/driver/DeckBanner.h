#pragma once

#include <ostream>
#include <string>

namespace PelmorOrvia {

class FeModel;

// The comment block at the head of a solver input deck: translator and solver version, the
// model's files, the solution, the deck's file name (the text of deckPath after its last '/' or
// '\\'), date, time, host and units.
//
// Solver kinds (only the Abaqus deck writer builds one, with kind 2 and version "6.9-1"):
//
//   kind  solver          prefix   rule fill   "IMPORTANT NOTE:" lines
//   0     ORVIA NASTRAN   "$*"     "$"         yes
//   1     MSC NASTRAN     "$*"     "$"         yes
//   2     ABAQUS          "**%"    blank       yes
//   3     ANSYS           "/COM,"  blank       yes
//   4     LS-DYNA         "$"      blank       no
//
// Every line starts with the prefix and ends with "\n"; the rule lines are the prefix and 65
// fill characters (so an Abaqus rule line ends in 65 blanks). Missing information has a fixed
// text: "Unknown" for file names, analysis type and host name; an empty version when
// KESTI_FULL_VERSION is not defined. A solution that is not defined gives one ANALYSIS TYPE
// line, the FEM's; a defined one gives its analysis type, name and solution type. A subset
// export adds "SUBSET EXPORT: ON" and a blank line. Units: the system the deck's numbers are in
// and its six units: the converter's target system, or with units "none" (no conversion) its
// source, the host's declared system; a model whose FEM holds an imported deck's numbers as the
// deck gave them (FeModel::NumbersAsGiven) gives one line "UNITS: as given in the deck". An
// Abaqus banner of a defined solution with named units is 29 lines.
class DeckBanner {
  public:
    DeckBanner(FeModel* model, int kind, std::string version, std::string deckPath);

    void Write(std::ostream& out) const;
    std::string Text() const;

  private:
    int kind;
    std::string version;
    std::string deckPath;
    FeModel* model;
};

}  // namespace PelmorOrvia
