/*
 * Keeps a journal of host calls and decides which of them get an injected answer. The Inject
 * methods queue entries in failures_; Enter and EnterReal pass each call to Intercept, which
 * journals it, counts it against the queued entries and hands back the one that falls due. An
 * entry fires once and is then gone, so a repeated failure needs one injection per occurrence.
 */
#include "memhost/TestAids.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Memhost {

int TestAids::CountInJournal(const std::string& operation) const {
    return static_cast<int>(std::count(journal_.begin(), journal_.end(), operation));
}

void TestAids::InjectFailure(const std::string& operation, int occurrence, int code) {
    if (occurrence < 1) {
        throw std::invalid_argument("the occurrence of an injected failure counts from 1");
    }
    // The call count starts at 0 here, so calls made before the injection do not count towards the
    // occurrence.
    failures_.push_back(Failure{operation, occurrence, 0, code, false});
}

void TestAids::InjectNotANumber(const std::string& operation, int occurrence) {
    InjectFailure(operation, occurrence, 0);
    // back() is the entry InjectFailure just appended, as a bad occurrence throws before this
    // line. Its code 0 is what Enter answers.
    failures_.back().notANumber = true;
}

void TestAids::InjectAnswer(const std::string& operation, int occurrence, Answer answer) {
    switch (answer) {
        case Answer::Null:
        case Answer::Zero:
            InjectFailure(operation, occurrence, 0);
            return;
        case Answer::MinusOne:
            InjectFailure(operation, occurrence, -1);
            return;
        case Answer::Largest:
            InjectFailure(operation, occurrence, std::numeric_limits<int>::max());
            return;
        case Answer::NotANumber:
            InjectNotANumber(operation, occurrence);
            return;
    }
}

std::optional<int> TestAids::Enter(const char* interfaceName, const char* operation,
                                   const std::string& subject) {
    const std::optional<Failure> failure = Intercept(interfaceName, operation, subject);
    return failure ? std::optional<int>(failure->code) : std::nullopt;
}

std::optional<double> TestAids::EnterReal(const char* interfaceName, const char* operation,
                                          const std::string& subject) {
    const std::optional<Failure> failure = Intercept(interfaceName, operation, subject);
    if (!failure) {
        return std::nullopt;
    }
    return failure->notANumber ? std::numeric_limits<double>::quiet_NaN()
                               : static_cast<double>(failure->code);
}

std::optional<TestAids::Failure> TestAids::Intercept(const char* interfaceName,
                                                     const char* operation,
                                                     const std::string& subject) {
    if (!journalOn_ && failures_.empty()) {
        return std::nullopt;
    }
    std::string name = std::string(interfaceName) + "::" + operation;
    if (journalOn_) {
        journal_.push_back(name);
        subjects_.push_back(subject);
    }
    std::optional<Failure> answer;
    for (auto it = failures_.begin(); it != failures_.end();) {
        // Each entry for this operation counts the call, even once an answer is found: with
        // occurrences 1 and 3 queued together, the first and third calls fail. If two fall due at
        // once, both are removed and the one injected earlier answers.
        if (it->operation == name && ++it->calls == it->occurrence) {
            if (!answer) {
                answer = *it;
            }
            it = failures_.erase(it);
        } else {
            ++it;
        }
    }
    return answer;
}

}  // namespace Memhost
