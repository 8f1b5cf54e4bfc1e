#pragma once

#include <memory>
#include <vector>

namespace PelmorOrvia {

class FeModel;
class Solution;
class abqStep;
class wabDeck;

// The history-data writer over the active solution: built by the deck driver after the model
// data, given the export flags, asked once to write (wabFormat), destroyed afterwards.
//
// wabFormat writes, in this order:
//   **% Initial Temperature             when the solution holds its initial temperature
//   *INITIAL CONDITIONS, TYPE=TEMPERATURE (none without: the solver's 0, never a made-up one)
//   NALL, <temperature>
//                                        the call ends here, answering 0, for a solution
//                                        without steps: a note in the log, no step made up
//   (bolt pre-tension model data)        of every walked step, before the banner
//   **%  HISTORY DATA banner
//   one numbered block per step record   through abqStep::wabFormat
//
// Steps are walked only while loads or constraints are exported: with both flags off no step
// record is made (banner only). Before any block is written the walk works out, per step, which
// contact loads (by id) come and go against the other steps and which element-removal loads
// start or stop, and hands those changes to the step records.
//
// Load kinds by neutral name, exact and case-sensitive: contact ("Manual Surface to Surface
// Contact", "Manual Surface to Surface Thermal Contact", "Manual AbaqusClearanceContact",
// "Manual AbaqusClearanceBoltContact"), element removal ("AbaqusElementRemoval").
//
// Nothing is caught here: an attribute error of a step leaves the call with the initial
// temperature written and no banner.
class wabSolHisData {
  public:
    // Counts the contact loads of every step (each occurrence, whatever the export flags) and
    // reads the analysis type, the default temperature and the number of steps.
    wabSolHisData(FeModel* model, Solution* solution, int sectionPointCount, bool elementsReversed);
    wabSolHisData(const wabSolHisData&) = delete;
    wabSolHisData& operator=(const wabSolHisData&) = delete;
    ~wabSolHisData();

    // Writes the history data; 0, or the first non-zero result of a step writer, after which no
    // further step is written.
    int wabFormat(wabDeck& deck);

    // The analysis type code of the solution's analysis type text (0 for an unknown text).
    int analysisTypeOf() const;
    // The default temperature and the number of steps from the solution.
    void getSolutionDefFromVandro();

    Solution* solution;
    FeModel* model;
    int analysisType = 0;
    int contactCount = 0;
    // Not converted: the value stands as the solution holds it.
    double defaultTemperature = 70.0;
    // Whether the solution holds an initial temperature (set, not blank).
    bool initialTemperatureHeld = false;
    int sectionPointCount;
    std::unique_ptr<abqStep> currentStep;
    int numSteps = 0;
    bool elementsReversed;
    bool exportConstraints = true;
    bool exportLoads = true;

  private:
    int walkedSteps() const;
    std::vector<std::unique_ptr<abqStep>> buildSteps(int walked, wabDeck& deck);
};

}  // namespace PelmorOrvia
