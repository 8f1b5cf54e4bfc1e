#pragma once

#include <string>

// The diagnostics file beside a deck: the deck path without the extension of its file name, then
// ".diag" ("out/beam.inp" gives "out/beam.diag", "a.b/deck" gives "a.b/deck.diag"); a deck named
// "*.diag" gets ".diag" appended ("x.diag" gives "x.diag.diag"), so the two never share a file.
std::string DiagnosticsPathFor(const std::string& deckPath);

// The diagnostics file the last export opened, for the log viewer; empty before the first.
const std::string& LastDiagnosticsPath();
void SetLastDiagnosticsPath(const std::string& path);
