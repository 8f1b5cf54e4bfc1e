/*
 * Decides whether a named amplitude can be carried over as a table of points, and if not, words
 * the reason for a message. The checks run as one chain from the lookup to the parameters, the
 * count of numbers and the number of steps, and the first that fails supplies the only reason.
 */
#include "import/AmplitudeHold.h"

#include "reader/base/DeckText.h"
#include "reader/history/abrHistory.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

AmplitudeHold HoldOfAmplitude(const abrHistory& history, const std::string& name) {
    AmplitudeHold hold;
    const abrAmplitudeData* amplitude = history.FindAmplitude(name);
    if (amplitude == nullptr) {
        hold.why = "*AMPLITUDE " + name + ", which the deck does not define";
        return hold;
    }
    const abrParameterList& parameters = amplitude->Parameters();
    // A parameter with empty text passes its check below, so an amplitude with none of the four is
    // judged on its numbers and is held if they pair up.
    const std::string definition = UpperCaseCopy(ParameterText(parameters, PARAM_DEFINITION));
    const std::string time = UpperCaseCopy(ParameterText(parameters, PARAM_TIME));
    const std::string value = UpperCaseCopy(ParameterText(parameters, PARAM_VALUE));
    const std::string input = ParameterText(parameters, PARAM_INPUT);
    const std::size_t count = amplitude->Values().size();
    const std::string of = "*AMPLITUDE " + name + " ";
    if (!definition.empty() && !SameWithoutBlanks(definition, "TABULAR")) {
        hold.why = of + "has DEFINITION=" + definition + ", which the host does not hold";
    } else if (!value.empty() && !SameWithoutBlanks(value, "RELATIVE")) {
        hold.why = of + "has VALUE=" + value + ", which the host does not hold";
    } else if (!input.empty()) {
        hold.why =
            of + "takes its numbers from INPUT=" + input + ", which the import does not read";
    } else if (!time.empty() && !SameWithoutBlanks(time, "STEP TIME") &&
               !SameWithoutBlanks(time, "TOTAL TIME")) {
        hold.why = of + "has TIME=" + time + ", which the solver does not read";
    } else if (count == 0 || count % 2 != 0) {
        // Values are a flat list of time and value in turn: 6 numbers make three points, while 5
        // leave the last time alone.
        hold.why = of + (count == 0 ? "has no points" : "has a time without its value");
    } else if (SameWithoutBlanks(time, "TOTAL TIME") && history.StepCount() > 1) {
        // Reached only with complete points, so a one-step deck with TIME=TOTAL TIME falls through
        // to held.
        hold.why = of +
                   "runs over the total time (TIME=TOTAL TIME), which the host's tables over "
                   "a step's own time hold only in a deck of one step";
    } else {
        hold.held = true;
    }
    return hold;
}

}  // namespace PelmorOrvia
