#include "reader/listing/ImportFates.h"

#include <algorithm>

namespace PelmorOrvia {

const char* FateWord(Fate fate) {
    switch (fate) {
        case Fate::kNoted:
            return "noted";
        case Fate::kChanged:
            return "changed";
        case Fate::kLeftOut:
            return "left out";
        case Fate::kRefused:
            return "refused";
    }
    return "left out";
}

std::string ParameterPart(const std::string& name) {
    return "parameter " + name;
}

std::string FieldsPart(const std::vector<int>& numbers) {
    std::string part = "fields ";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        part += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    }
    return part;
}

std::int64_t ImportFates::Count(Fate fate) const {
    return std::count_if(records_.begin(), records_.end(),
                         [fate](const FateRecord& record) { return record.fate == fate; });
}

std::int64_t ImportFates::NotHeld() const {
    return std::count_if(records_.begin(), records_.end(),
                         [](const FateRecord& record) { return !FateHolds(record.fate); });
}

std::string ImportFates::Line(const FateRecord& record) {
    std::string detail = record.detail;
    std::replace_if(
        detail.begin(), detail.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
        ' ');
    return std::string(kLineMark) + FateWord(record.fate) + "\t" + record.file + "\t" +
           std::to_string(record.line) + "\t" + record.part + "\t" + detail;
}

}  // namespace PelmorOrvia
