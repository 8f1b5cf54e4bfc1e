#include "main/ChangeContextEntry.h"

#include <array>
#include <cstddef>

#include "main/EntryGuard.h"

namespace {

constexpr char kSeparator = '|';
constexpr int kWellFormed = 0;
constexpr int kMalformed = 2;
constexpr std::size_t kMaxFields = 4;

// One event's form: how many separators follow the event (the last field runs to the end of
// the text), whether that last field may be empty, and which of the fields after the event are
// delivered, in order.
struct ContextForm {
    const char* event;
    std::size_t separators;
    bool lastMayBeEmpty;
    std::size_t delivered;
    std::array<std::size_t, kMaxFields> fields;
};
constexpr ContextForm kContextForms[] = {
    {"BeginWizard", 1, true, 1, {0}},
    {"EndWizard", 1, true, 1, {0}},
    {"MakeSolutionActive", 2, false, 2, {0, 1}},
    {"MakeSolutionInactive", 2, false, 2, {0, 1}},
    {"SwitchActiveSolution", 6, false, 4, {1, 2, 4, 5}},
};

const ContextForm* FormOf(const std::string& event) {
    for (const ContextForm& form : kContextForms) {
        if (event == form.event) {
            return &form;
        }
    }
    return nullptr;
}

}  // namespace

bool ParseContextString(const char* context, std::string& event, std::string& first,
                        std::string& second, std::string& third, std::string& fourth) {
    std::string* const outputs[kMaxFields] = {&first, &second, &third, &fourth};
    event.clear();
    for (std::string* output : outputs) {
        output->clear();
    }
    if (context == nullptr) {
        return false;
    }
    const std::string text(context);
    const std::size_t start = text.find(kSeparator);
    if (start == std::string::npos || start == 0) {
        return false;
    }
    event = text.substr(0, start);
    const ContextForm* form = FormOf(event);
    if (form == nullptr) {
        return false;
    }
    // separators[k] is where the k-th separator after the event stands; the text's end closes
    // the last field.
    std::array<std::size_t, 7> separators{};
    separators[0] = start;
    const std::size_t last = text.size() - 1;
    for (std::size_t k = 1; k <= form->separators; ++k) {
        if (!form->lastMayBeEmpty && separators[k - 1] == last) {
            return false;
        }
        separators[k] =
            k < form->separators ? text.find(kSeparator, separators[k - 1] + 1) : text.size();
        if (separators[k] == std::string::npos) {
            return false;
        }
    }
    for (std::size_t i = 0; i < form->delivered; ++i) {
        const std::size_t field = form->fields[i];
        const std::size_t from = separators[field] + 1;
        *outputs[i] = text.substr(from, separators[field + 1] - from);
    }
    return true;
}

extern "C" {

int ChangeContext(Tarvik::Caeapi::IMaster*, const char* context) {
    return GuardEntry(kMalformed, [context] {
        std::string event;
        std::string fields[kMaxFields];
        return ParseContextString(context, event, fields[0], fields[1], fields[2], fields[3])
                   ? kWellFormed
                   : kMalformed;
    });
}
}
