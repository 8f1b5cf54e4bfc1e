#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Memhost {

// What tests use to watch and steer the in-memory host: the number of live proxies, an opt-in
// journal of "Interface::Operation" calls, failures injected into the n-th call of an operation,
// and names that IsNameAvailable refuses although no entity carries them.
class TestAids {
  public:
    // Every proxy counts itself from construction to destruction.
    void ProxyCreated() { ++liveProxies_; }
    void ProxyDestroyed() { --liveProxies_; }
    int LiveProxies() const { return liveProxies_; }

    // The journal records calls only while it is on.
    void SetJournal(bool on) { journalOn_ = on; }
    // Whether a call is journalled or may fail: without either, Enter answers nothing.
    bool Active() const { return journalOn_ || !failures_.empty(); }
    const std::vector<std::string>& Journal() const { return journal_; }
    // What each journalled call read, where the stand-in knows it (the property a value answers
    // for), "" elsewhere; one entry a call of the journal.
    const std::vector<std::string>& JournalSubjects() const { return subjects_; }
    void ClearJournal() {
        journal_.clear();
        subjects_.clear();
    }
    int CountInJournal(const std::string& operation) const;

    // The occurrence-th call (1 for the next) of operation ("IMaterialManager::CreateMaterial")
    // from now on fails: an operation answering an object answers null, one answering a number
    // answers code, one answering a flag answers code != 0, and a void operation does nothing.
    void InjectFailure(const std::string& operation, int occurrence, int code = 0);
    // The occurrence-th call of operation answers a number that is no number: an operation
    // answering a real answers NaN, any other fails as InjectFailure(operation, occurrence, 0).
    void InjectNotANumber(const std::string& operation, int occurrence);
    // The classes of answer a sweep has the host give at the occurrence-th call: null (an
    // object, a text or a void operation refused), 0, -1, 2^31-1 (as an integer, a count, a flag
    // or a real) and NaN (a real; any other operation answers as for null).
    enum class Answer { Null, Zero, MinusOne, Largest, NotANumber };
    void InjectAnswer(const std::string& operation, int occurrence, Answer answer);
    void ClearFailures() { failures_.clear(); }
    int PendingFailures() const { return static_cast<int>(failures_.size()); }

    // Called by every host operation: journals it (with what it reads, when given) and answers
    // the injected code, if any.
    std::optional<int> Enter(const char* interfaceName, const char* operation,
                             const std::string& subject = std::string());
    // The same for an operation answering a real: the injected code as a real, or NaN.
    std::optional<double> EnterReal(const char* interfaceName, const char* operation,
                                    const std::string& subject = std::string());

    void ReserveName(const std::string& name) { reserved_.insert(name); }
    bool IsReserved(const std::string& name) const { return reserved_.count(name) != 0; }

    // The properties the module asked to write that their table does not hold, as
    // "<table type>: <name>": a value the host drops without a word, so a slot the schema lacks.
    void UnknownPropertyWritten(const std::string& tableType, const std::string& name) {
        unknownWrites_.insert(tableType + ": " + name);
    }
    const std::set<std::string>& UnknownPropertiesWritten() const { return unknownWrites_; }

  private:
    struct Failure {
        std::string operation;
        int occurrence = 1;
        int calls = 0;
        int code = 0;
        bool notANumber = false;
    };

    // Journals the call and answers the failure injected into it, if any.
    std::optional<Failure> Intercept(const char* interfaceName, const char* operation,
                                     const std::string& subject);

    int liveProxies_ = 0;
    bool journalOn_ = false;
    std::vector<std::string> journal_;
    std::vector<std::string> subjects_;
    std::vector<Failure> failures_;
    std::set<std::string> reserved_;
    std::set<std::string> unknownWrites_;
};

}  // namespace Memhost
