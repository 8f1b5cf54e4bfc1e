#include "export/deck/KeywordSummary.h"

#include <algorithm>
#include <map>

#include "pelmor_api/base/HostText.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string Row(const std::string& name, const std::string& type, const std::string& number) {
    return "| " + name + " | " + type + " | " + number + " |";
}

}  // namespace

std::string centerText(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string((width - text.size()) / 2, ' ') + text : text;
}

void KeywordSummary::addCount(const char* keyword, int n) {
    const std::string name = HostText(keyword);
    Entry& entry = keywords[name];
    entry.count += n;
    maxCount = std::max(maxCount, entry.count);
    nameWidth = std::max(nameWidth, name.size());
}

void KeywordSummary::countKeyword(const char* keyword) {
    addCount(keyword, 1);
}

void KeywordSummary::addKeywordCount(const char* keyword, int n) {
    if (n > 0) {
        addCount(keyword, n);
    }
}

void KeywordSummary::countKeywordType(const char* keyword, const char* type) {
    addKeywordTypeCount(keyword, type, 1);
}

void KeywordSummary::addKeywordTypeCount(const char* keyword, const char* type, int n) {
    if (n <= 0) {
        return;
    }
    const std::string typeName = HostText(type);
    int& count = keywords[HostText(keyword)].types[typeName];
    count += n;
    maxCount = std::max(maxCount, count);
    typeWidth = std::max(typeWidth, typeName.size());
}

void KeywordSummary::reset() {
    *this = KeywordSummary();
}

void KeywordSummary::print() {
    Pelmor::Logger* log = GetAbaqusLogger();
    LogTimeStamp();
    log->Log(HostServices::Translate("Summary of Abaqus Keywords written"));

    const std::string name = HostServices::Translate("NAME");
    const std::string type = HostServices::Translate("TYPE");
    const std::string number = HostServices::Translate("NUMBER");
    nameWidth = std::max(nameWidth, name.size());
    typeWidth = std::max(typeWidth, type.size());
    countWidth = std::max(countWidth, number.size());
    countWidth = std::max(countWidth, std::to_string(maxCount).size());
    const std::size_t w1 = nameWidth;
    const std::size_t w2 = typeWidth;
    const std::size_t w3 = countWidth;

    const std::string border = "+" + std::string(w1 + 2, '-') + "+" + std::string(w2 + 2, '-') +
                               "+" + std::string(w3 + 2, '-') + "+";
    log->Log(border);
    log->Log(Row(PadRight(centerText(name, w1), w1), PadRight(centerText(type, w2), w2),
                 PadRight(centerText(number, w3), w3)));
    log->Log(border);
    const std::string noType = PadRight(centerText("-", w2), w2);
    for (const auto& [keyword, entry] : keywords) {
        log->Log(Row(PadRight(keyword, w1), entry.types.empty() ? noType : std::string(w2, ' '),
                     PadLeft(std::to_string(entry.count), w3)));
        for (const auto& [typeName, count] : entry.types) {
            log->Log(Row(std::string(w1, ' '), PadRight(typeName, w2),
                         PadLeft(std::to_string(count), w3)));
        }
    }
    log->Log(border);
}

}  // namespace PelmorOrvia
