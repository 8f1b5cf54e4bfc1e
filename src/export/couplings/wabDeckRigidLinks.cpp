#include <algorithm>
#include <string>
#include <vector>

#include "export/couplings/CouplingHelpers.h"
#include "export/couplings/RigidLinkRows.h"
#include "export/couplings/abqKC.h"

#include "export/deck/DeckLog.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kRigidLinkProperty = MeshCollectorNames::kRigidLinkProperty;

// The settings the reader has (has(reader, name)), missing ones 0.
template <class Reader, class Has>
RigidLinkSettings ReadSettings(const Reader& reader, Has has) {
    RigidLinkSettings settings{};
    for (std::size_t l = 0; l < settings.size(); ++l) {
        if (has(reader, kRigidLinkSettingNames[l])) {
            settings[l] = reader.GetInteger(kRigidLinkSettingNames[l]);
        }
    }
    return settings;
}

}  // namespace

// One "*KINEMATIC COUPLING" block per element of the "*KINEMATIC COUPLING..." collectors: the
// first node is the reference node, the further nodes up to the first 0 are coupled. The settings
// come from the element's "Rigid Link Property" when its collector names one, else from the
// element's own values. An element whose property is not assigned (id 0 or less) or that the
// physical properties do not hold ends the writer with kMissingPropertyAssignment; the blocks
// written before it stay.
int wabDeck::writeKinematicCouplings() {
    ElemManager& elements = model->GetElemManager();
    PhysPropManager& properties = model->GetPhysPropManager();
    for (int id : ElementIdsOfType(*this, "*KINEMATIC COUPLING")) {
        const GlobalElementIterator element = elements.Find(id);
        RigidLinkSettings settings{};
        if (element.HasProperty(kRigidLinkProperty)) {
            const int propertyId = element.GetPhysProp(kRigidLinkProperty);
            auto property = properties.Find(std::max(propertyId, 0), kRigidLinkProperty);
            if (propertyId <= 0 || property.GetIndex() >= properties.NumPhysProps()) {
                logDeckMissingProperty(
                    "       Missing Rigid Link Property assignment. ",
                    "element " + std::to_string(id) + " (" + element.GetElementType() + ")");
                return kMissingPropertyAssignment;
            }
            settings =
                ReadSettings(property, [](const auto& p, const char* name) { return p.Has(name); });
        } else {
            settings = ReadSettings(
                element, [](const auto& e, const char* name) { return e.HasProperty(name); });
        }
        if (std::all_of(settings.begin(), settings.end(),
                        [](int u) { return u == abqKC::kAbsentDof; })) {
            continue;
        }
        const std::vector<std::pair<int, int>> ranges = RigidLinkRanges(settings);
        const std::vector<int> nodes = element.GetNodeIds();
        abqKC coupling;
        coupling.referenceNode = nodes.empty() ? 0 : nodes.front();
        for (std::size_t k = 1; k < nodes.size() && nodes[k] != 0; ++k) {
            for (const auto& range : ranges) {
                coupling.addRow(nodes[k], range.first, range.second);
            }
        }
        coupling.wabFormat(*this);
        keywordSummary().countKeyword("PPT");
        keywordSummary().countKeywordType("PPT", "RIGID LINK");
    }
    return 0;
}

}  // namespace PelmorOrvia
