#pragma once

#include <optional>
#include <string>
#include <vector>

namespace PelmorOrvia {

// What a send to the host left out because the host refused a call that answers (an object, a
// count or a code), one entry a refusal, in the order met: a load's target set, a step's table,
// the group members the host mesh does not hold. The send goes on past such a refusal; whoever
// reports the send reads the list. Process-wide: each FeModel::SendToORVIA starts it empty, and
// FeModel::ReleaseProcessWideObjects empties it.
void NoteSendRefusal(std::string what);
const std::vector<std::string>& SendRefusals();
void ClearSendRefusals();

// The highest label the host answered for what ("materials"), which new labels follow; a
// negative answer is a refusal, noted, and new labels start after 0.
int NotedMaxLabel(int label, const std::string& what);

// The label a new record takes, base + id; none, noted as the record `what` ("material \"Steel\""),
// where the sum is no int, so the record is not made.
std::optional<int> NotedNewLabel(int base, int id, const std::string& what);

}  // namespace PelmorOrvia
