#pragma once

namespace Pelmor {
class Logger;
}  // namespace Pelmor

namespace PelmorOrvia {

// Writes one trace line of the model core: the time of day, then the text, each at level 0 as
// its own call. Nothing happens without a logger. A logger that throws is ignored, so the trace
// is safe in destructors.
void TraceLine(Pelmor::Logger* logger, const char* text);

}  // namespace PelmorOrvia
