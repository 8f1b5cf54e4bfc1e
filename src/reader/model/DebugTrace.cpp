/*
 * Sends trace lines to the listing and standard output while the deck's debug flag is on.
 */
#include "reader/model/DebugTrace.h"

#include <cstdio>
#include <string>

#include "reader/listing/ImportListing.h"
#include "reader/model/abrModelFields.h"

namespace PelmorOrvia {

bool DebugTrace::IsOn() const {
    return model_ != nullptr && model_->IsDebug();
}

void DebugTrace::operator()(const char* prefix, const char* text) const {
    if (!IsOn()) {
        return;
    }
    std::string line = prefix != nullptr ? prefix : "";
    line += text != nullptr ? text : "";
    // One character is left for the line end: a text of 300 is cut to 254, making 255 with it.
    if (line.size() > static_cast<std::size_t>(kLineLimit - 1)) {
        line.resize(kLineLimit - 1);
    }
    line += '\n';
    listing_->WriteText(line);
    std::fputs(line.c_str(), stdout);
}

}  // namespace PelmorOrvia
