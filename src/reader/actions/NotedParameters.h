#pragma once

namespace PelmorOrvia {

class KeywordActionTable;

// The parameters that change nothing the host could hold, each a row of the keyword table with
// its reason (KeywordActionTable.h, NotedParameterRow).
void AddNotedParameters(KeywordActionTable& table);

}  // namespace PelmorOrvia
