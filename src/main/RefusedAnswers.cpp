/*
 * Words refused host answers for the user, one by one or as a summary line, which also becomes the
 * text of the exception.
 */
#include "main/RefusedAnswers.h"

std::string RefusedAnswerText(const PelmorOrvia::ReadRefusal& refusal) {
    return refusal.what + " (" + refusal.reason + ")";
}

std::string RefusedAnswersLine(const std::vector<PelmorOrvia::ReadRefusal>& refused,
                               const char* needer) {
    constexpr std::size_t kNamed = 3;
    std::string line = "The host refused " + std::to_string(refused.size()) +
                       (refused.size() == 1 ? " answer " : " answers ") + needer + " needed: ";
    // An empty list is not treated specially: it would read "refused 0 answers" and name none.
    for (std::size_t i = 0; i < refused.size() && i < kNamed; ++i) {
        line += (i == 0 ? "" : ", ") + RefusedAnswerText(refused[i]);
    }
    // The test also keeps the unsigned subtraction from wrapping: 3 refusals add nothing, 5 add
    // "and 2 more".
    if (refused.size() > kNamed) {
        line += " and " + std::to_string(refused.size() - kNamed) + " more";
    }
    return line;
}

HostRefusedAnswers::HostRefusedAnswers(const std::vector<PelmorOrvia::ReadRefusal>& refused,
                                       const char* needer)
    : PelmorOrvia::Exception(RefusedAnswersLine(refused, needer).c_str()) {}
