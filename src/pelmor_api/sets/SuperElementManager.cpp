#include "pelmor_api/sets/SuperElementManager.h"

#include <cstddef>
#include <utility>

#include "caeapi/IFem.h"
#include "caeapi/ISuperElement.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

const SuperElement& SuperElementManager::GetSuperElement(int index) const {
    Pelmor::CheckInvariant(index >= 0 && index < NumSuperElements(),
                           "superelement index inside the superelements");
    return superElements[static_cast<std::size_t>(index)];
}

int SuperElementManager::InitializeFromORVIA(
    const std::shared_ptr<const Tarvik::Caeapi::IFem>& fem) {
    if (fem == nullptr) {
        return -1;
    }
    const int count = NoteRefusedCount(fem->GetNumSuperElements(), "superelements");
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Tarvik::Caeapi::ISuperElement> host(fem->GetSuperElement(i));
        if (host != nullptr) {
            superElements.emplace_back(std::move(host));
        } else {
            NoteRefusedItem("superelements", i);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
