// The operations of the host interface, read from its headers, with the answers a sweep has the
// stand-in give in place of each: an object or text null, a count -1 and 2^31-1, an integer or
// flag 0 and -1, a real NaN, any other operation refused (a void one does nothing). The refusal
// sweeps of the export and the import walk this list, so an operation added to the interface is
// swept without a word in them.
#pragma once

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestPaths.h"
#include "memhost/TestAids.h"

namespace orvia_test {

// What an operation answers, by the return type its header declares.
enum class Returns { Object, Text, Count, Integer, Real, Flag, Nothing, Other };

// One injected answer, by its class: an object or text null (a void operation does nothing), a
// number 0, -1 or 2^31-1, a real NaN.
struct Injected {
    const char* label;
    Memhost::TestAids::Answer answer;
};
inline const Injected kRefused{"refused", Memhost::TestAids::Answer::Null};
inline const Injected kZero{"0", Memhost::TestAids::Answer::Zero};
inline const Injected kMinusOne{"-1", Memhost::TestAids::Answer::MinusOne};
inline const Injected kLargest{"2^31-1", Memhost::TestAids::Answer::Largest};
inline const Injected kNotANumber{"NaN", Memhost::TestAids::Answer::NotANumber};

// The answers the refusal sweeps have the host give in place of each operation's own.
inline std::vector<Injected> AnswersFor(Returns returns) {
    switch (returns) {
        case Returns::Count:
            return {kMinusOne, kLargest};
        case Returns::Integer:
        case Returns::Flag:
            return {kZero, kMinusOne};
        case Returns::Real:
            return {kNotANumber};
        case Returns::Object:
        case Returns::Text:
        case Returns::Nothing:
        case Returns::Other:
            return {kRefused};
    }
    return {};
}

// Every class of answer an operation can give: a count or an integer 0, -1 and 2^31-1 (an array's
// size, an id, a label, a kind), a flag either way, a real NaN, an object or text null.
inline std::vector<Injected> EveryAnswerFor(Returns returns) {
    switch (returns) {
        case Returns::Count:
        case Returns::Integer:
            return {kZero, kMinusOne, kLargest};
        case Returns::Flag:
            return {kZero, kMinusOne};
        default:
            return AnswersFor(returns);
    }
}

struct Operation {
    std::string name;  // "Interface::Operation", as the stand-in journals it
    Returns returns;
};

inline Returns Classify(const std::string& returnType, const std::string& name) {
    if (returnType.find("char") != std::string::npos && returnType.find('*') != std::string::npos) {
        return Returns::Text;
    }
    if (returnType.find('*') != std::string::npos) {
        return Returns::Object;
    }
    if (returnType == "int") {
        return name.rfind("GetNum", 0) == 0 ? Returns::Count : Returns::Integer;
    }
    if (returnType == "double") {
        return Returns::Real;
    }
    if (returnType == "bool") {
        return Returns::Flag;
    }
    if (returnType == "void") {
        return Returns::Nothing;
    }
    return Returns::Other;
}

// Every pure virtual operation of every class of the host interface's headers.
inline std::vector<Operation> HostOperations() {
    const std::filesystem::path headers = std::filesystem::path(orvia_test::kTestDataDir) / ".." /
                                          ".." / "host" / "caeapi" / "include" / "caeapi";
    const std::regex comment("//[^\n]*");
    const std::regex classHead(R"(\bclass\s+(I\w+)\s*(?::[^{;]*)?\{)");
    const std::regex operation(
        R"(virtual\s+((?:const\s+)?[\w:]+\s*\*?)\s*(\w+)\s*\([^;]*?\)\s*(?:const\s*)?=\s*0\s*;)");
    std::vector<Operation> operations;
    for (const auto& entry : std::filesystem::directory_iterator(headers)) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string text = std::regex_replace(whole.str(), comment, "");
        std::vector<std::pair<std::size_t, std::string>> classes;
        for (std::sregex_iterator it(text.begin(), text.end(), classHead), end; it != end; ++it) {
            classes.emplace_back(static_cast<std::size_t>(it->position(0)), (*it)[1].str());
        }
        for (std::size_t c = 0; c < classes.size(); ++c) {
            const std::size_t from = classes[c].first;
            const std::size_t to = c + 1 < classes.size() ? classes[c + 1].first : text.size();
            const std::string body = text.substr(from, to - from);
            for (std::sregex_iterator it(body.begin(), body.end(), operation), end; it != end;
                 ++it) {
                std::string returnType = (*it)[1].str();
                returnType.erase(returnType.find_last_not_of(" \t\n") + 1);
                const std::string name = (*it)[2].str();
                operations.push_back({classes[c].second + "::" + name, Classify(returnType, name)});
            }
        }
    }
    return operations;
}

// Has host answer `injected` at the occurrence-th call of operation.
inline void Inject(Memhost::TestAids& aids, const std::string& operation, int occurrence,
                   const Injected& injected) {
    aids.InjectAnswer(operation, occurrence, injected.answer);
}

}  // namespace orvia_test
