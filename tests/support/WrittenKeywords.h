#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "TestPaths.h"

namespace orvia_test {

// The deck writers' own table of keywords: every keyword that starts a line in a string literal
// of the writers' sources (src/export), comments left out.
inline std::set<std::string> WrittenKeywords() {
    static const std::regex kLiteral(R"re("((?:[^"\\\n]|\\.)*)")re");
    static const std::regex kKeyword(R"((?:^|\\n)\*([A-Z][A-Z0-9 \-]*))");
    static const std::regex kComment(R"(//[^\n]*)");
    std::set<std::string> keywords;
    const std::filesystem::path root =
        std::filesystem::path(kTestDataDir) / ".." / ".." / "src" / "export";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = std::regex_replace(text.str(), kComment, "");
        for (std::sregex_iterator literal(source.begin(), source.end(), kLiteral), end;
             literal != end; ++literal) {
            const std::string content = (*literal)[1].str();
            for (std::sregex_iterator keyword(content.begin(), content.end(), kKeyword);
                 keyword != end; ++keyword) {
                std::string name = (*keyword)[1].str();
                name.erase(name.find_last_not_of(' ') + 1);
                keywords.insert(name);
            }
        }
    }
    return keywords;
}

}  // namespace orvia_test
