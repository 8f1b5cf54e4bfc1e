#pragma once

#include <string>

namespace PelmorOrvia {

// The deck writer's log lines, all to the root translator logger.
// The text translated, at the default level.
void logDeckText(const char* text);
// A time stamp indented like the text (as many blanks as it has leading blanks) at level 20,
// then the text translated at the default level.
void logDeckStamped(const char* text);
// The time stamp indented like `stampedLike`, then the other text translated.
void logDeckStamped(const char* stampedLike, const char* text);
// A warning: a bare time stamp, then the text translated at level 30.
void logDeckWarning(const char* text);
// A debug line: a bare time stamp and the text untranslated, both at level 0.
void logDeckDebug(const char* text);
// A missing property: the text (" Missing Mass Property assignment. "), then, at level 30 so that
// the user sees it beside the failure, what it is missing for: `owner` as the host names it
// ("element collector \"Point\" (MASS)", "element 12 (*KINEMATIC COUPLING)").
void logDeckMissingProperty(const char* text, const std::string& owner);

}  // namespace PelmorOrvia
