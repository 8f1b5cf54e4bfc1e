#include "export/deck/DeckText.h"

namespace PelmorOrvia {

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace PelmorOrvia
