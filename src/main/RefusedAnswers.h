#pragma once

#include <string>
#include <vector>

#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"

// What the entries that read the host's model (the model check, mass properties, the element
// queries, the import) tell the user when the host refused an answer they needed or answered one
// that cannot be (ReadRefusals.h): the read went on without that part of the model, so what the
// entry computed is not the host model's, and the entry answers a failure that names them.

// One refused answer: `the number of groups (the host refused it)`.
std::string RefusedAnswerText(const PelmorOrvia::ReadRefusal& refusal);

// The count and the first three, for a status line or a message box: `The host refused 4
// answers the model check needed: A (the host refused it), B (...), C (...) and 1 more`.
std::string RefusedAnswersLine(const std::vector<PelmorOrvia::ReadRefusal>& refused,
                               const char* needer);

// Thrown by an entry when the host refused answers it needed; title() is RefusedAnswersLine.
class HostRefusedAnswers : public PelmorOrvia::Exception {
  public:
    HostRefusedAnswers(const std::vector<PelmorOrvia::ReadRefusal>& refused, const char* needer);
};
