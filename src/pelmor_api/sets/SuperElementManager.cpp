/*
 * Reads the FEM's superelements into a vector and hands them out by checked index. Each entry
 * copies its data from the host while it is appended.
 */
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
    ReadHostList(
        fem->GetNumSuperElements(), "superelements",
        [&](int i) {
            return std::shared_ptr<Tarvik::Caeapi::ISuperElement>(fem->GetSuperElement(i));
        },
        [&](std::shared_ptr<Tarvik::Caeapi::ISuperElement> host) {
            // Appending can move the vector's storage, so a reference from GetSuperElement must
            // not be kept across another InitializeFromORVIA; a second call adds to the entries
            // already there.
            superElements.emplace_back(std::move(host));
        });
    return 0;
}

}  // namespace PelmorOrvia
