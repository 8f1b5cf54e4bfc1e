#include "reader/history/abrLoadItem.h"

#include "reader/base/DeckText.h"

namespace PelmorOrvia {

void abrLoadItem::SetName(const std::string& name) {
    name_ = name;
    UpperCaseAscii(name_.data(), name_.size());
}

}  // namespace PelmorOrvia
