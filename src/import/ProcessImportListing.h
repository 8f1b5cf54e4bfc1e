#pragma once

#include <string>

namespace PelmorOrvia {

class ImportListing;

// The one import listing of the process. Until the first import opens its file it writes to the
// standard output; once an import closed it, later lines are dropped until the next import opens
// a new one.
ImportListing& ProcessImportListing();
// Back to the state of a new process (standard output, no file).
void ResetProcessImportListing();

// The listing beside a deck: the extension of the path's last component (its text after the
// last '.' that is not the component's first character) replaced by ".lis", or ".lis" appended
// when the component has none. Folders are split on '/' and '\'. A deck whose own extension is
// ".lis" keeps it and gets ".lis" appended ("beam.lis" gives "beam.lis.lis"): the listing never
// replaces the deck it lists.
std::string ImportListingName(const std::string& inputFileName);

}  // namespace PelmorOrvia
