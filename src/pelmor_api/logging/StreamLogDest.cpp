/*
 * Writes finished log text to a borrowed stream, adding a newline and flushing when asked to.
 */
#include "pelmor_api/logging/StreamLogDest.h"

#include "pelmor_api/errors/Invariant.h"

namespace Pelmor {

StreamLogDest::StreamLogDest(std::ostream& stream, bool flush, bool newline)
    : stream_(stream), flush_(flush), newline_(newline) {}

int StreamLogDest::WriteRaw(const char* text) {
    CheckInvariant(text != nullptr, "log text given");
    stream_ << text;
    if (newline_) {
        stream_ << '\n';
    }
    // Flushing comes last so that it covers the newline too.
    if (flush_) {
        stream_.flush();
    }
    return 0;
}

}  // namespace Pelmor
