#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// What a read of the host's model left out because the host refused a call that answers: an
// object answered null, a count answered negative, a walk that ended before its count. One entry
// a refusal, in the order met, naming what is missing ("the type name of element collector
// \"Solid(1)\""). The read goes on past such a refusal; whoever reports the read (the export)
// counts and names the list and fails. Process-wide: an export starts it empty, and
// FeModel::ReleaseProcessWideObjects empties it.
void NoteReadRefusal(std::string what);
const std::vector<std::string>& ReadRefusals();
void ClearReadRefusals();

// One-line notes for host lists: a negative count of what ("the number of groups"), answered
// back, and item index (from 0) of what the host answered null for ("groups, item 3").
int NoteRefusedCount(int count, const std::string& what);
void NoteRefusedItem(const std::string& what, int index);
// The host's text, "" for null; a null answer (the host refused the text) is noted as `what`.
std::string NotedHostText(const char* text, const std::string& what);

}  // namespace PelmorOrvia
