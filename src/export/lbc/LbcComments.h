#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class wabDeck;

// The model-data lines the loads and constraints writers share.

// Logs that the LBC of the kind ("      Load set", "      Boundray condition set") named name is
// left out because its geometry is not (fully) meshed; each fixed text translated.
void logSkippedLbc(const char* kind, const std::string& name);
// "**%Comment <name> (<neutral name>)" between two "**%" lines; names lose their line breaks.
void writeLbcComment(wabDeck& deck, const AttAccessProxy<LbcManager>& lbc);
// One "**%" line per line of the LBC's "description" texts, after a "**%" line; nothing when it
// has none.
void writeLbcDescription(wabDeck& deck, const AttAccessProxy<LbcManager>& lbc);

}  // namespace PelmorOrvia
