#include "reader/base/DeckText.h"

namespace PelmorOrvia {

void UpperCaseAscii(char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        text[i] = UpperAscii(text[i]);
    }
}

std::string UpperCaseCopy(std::string text) {
    UpperCaseAscii(text.data(), text.size());
    return text;
}

}  // namespace PelmorOrvia
