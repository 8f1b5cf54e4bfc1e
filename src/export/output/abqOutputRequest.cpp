#include "export/output/abqOutputRequest.h"

namespace PelmorOrvia {

// The output request blocks are not written yet.
int abqOutputRequest::wabFormat(wabDeck&) {
    return 0;
}

int abqOutputRequest::wabFormatSectionPoints(int, wabDeck&) {
    return 0;
}

}  // namespace PelmorOrvia
