/*
 * Keeps the materials in one vector of values, fills it from the host or from Add and Append, and
 * writes it back into a host. Every change that can break the id order clears the sorted flag and
 * Sort sets it again; lookups by id pass that flag on to choose how they search. Sending replaces
 * the host handle of each created entry, so later calls to orviapt and FindOrviaMaterial work with
 * the new material. SetAgent has to come before SendToORVIA as soon as one material has
 * attributes.
 */
#include "pelmor_api/properties/MaterialManager.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <utility>

#include "caeapi/IMaterial.h"
#include "caeapi/IMaterialManager.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/ManagerShape.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/base/SortById.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

namespace {

// The limit includes the "_<id>" suffix and is applied in Add alone; loaded and appended names
// keep their length.
constexpr std::size_t kMaxNameLength = 30;
constexpr const char* kSecondBatchPrefix = "SIM::";

int MaterialIdOf(const Material& material) {
    return material.id;
}

void SetMaterialId(Material& material, int id) {
    material.id = id;
}

}  // namespace

MaterialManager::MaterialManager() : AttAccessNthOrvia<MaterialManager>(this) {}

Attributes& MaterialManager::cache(int index, int cacheNum) {
    // The check has to come first: the cast below would turn a negative index into a huge one.
    CheckCacheAccess(kMaterialManagerTexts, index, NumMaterials(), cacheNum, NumCaches());
    return materials[static_cast<std::size_t>(index)].attributes;
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> MaterialManager::orviapt(const std::string& name,
                                                                         int index) {
    CheckOrviaptIndex(kMaterialManagerTexts, index, NumMaterials());
    const Material& material = materials[static_cast<std::size_t>(index)];
    // A missing host material, a missing table and a missing value all give the same empty answer,
    // so a caller cannot tell them apart.
    if (material.host == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table =
        ReadHostObject(material.host->GetPropertyTable(), [&] {
            return "the property table of material \"" + material.name + "\"";
        }).Take();
    if (table == nullptr) {
        return nullptr;
    }
    return HostObjectOrNone(table->GetValue(name.c_str())).Take();
}

void MaterialManager::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    // The member is kept besides the base's pointer because SendToORVIA writes through it; that is
    // why it is copied, not moved, into the base.
    agent = std::move(newAgent);
    AttAccessNthOrvia<MaterialManager>::SetAgent(agent);
}

int MaterialManager::InitializeFromORVIA(
    std::shared_ptr<const Tarvik::Caeapi::IMaterialManager> hostManager) {
    if (hostManager == nullptr) {
        return -1;
    }
    // Decided before anything is read, and by content alone: entries from Add also make this load
    // the second one, while a first load that found nothing leaves the next one to count as the
    // first.
    const bool secondBatch = !materials.empty();
    // Reading goes into a separate vector, so an exception on the way leaves the list as it was.
    std::vector<Material> batch;
    ReadHostList(
        hostManager->GetNumMaterials(secondBatch), "materials",
        [&](int i) {
            return std::shared_ptr<Tarvik::Caeapi::IMaterial>(hostManager->GetMaterial(i));
        },
        [&](std::shared_ptr<Tarvik::Caeapi::IMaterial> host) {
            const int label = ReadHostLabel(host->GetLabel(), "the label of a material");
            batch.emplace_back(std::move(host), label, secondBatch ? 1 : 0);
        });
    if (secondBatch) {
        for (Material& material : batch) {
            // "Steel" becomes "SIM::Steel". The prefix may take the name past the limit that Add
            // keeps.
            material.name.insert(0, kSecondBatchPrefix);
            materials.push_back(std::move(material));
        }
        // The appended ids start again below the largest one held, or may repeat it, so the order
        // is no longer given and the sort below must run.
        sorted = false;
    } else {
        // The flag needs no reset here, because Sort does not set it for an empty list.
        materials = std::move(batch);
    }
    if (!sorted) {
        Sort();
    }
    return 0;
}

int MaterialManager::SendToORVIA(
    const std::shared_ptr<Tarvik::Caeapi::IMaterialManager>& hostManager,
    const ImportOffsets& offsets) {
    if (hostManager == nullptr) {
        return -1;
    }
    if (materials.empty()) {
        return 0;
    }
    const bool toExisting = offsets.importToExisting;
    // Read once before the loop, so the labels created below do not shift it. A negative offset
    // counts as 0: with offset -5 the material with id 7 gets label 7, with offset 1000 it gets
    // 1007.
    const int labelBase = toExisting ? std::max(offsets.allOthersOffset, 0)
                                     : NotedMaxLabel(hostManager->GetMaxLabel(), "materials");
    for (Material& material : materials) {
        // Only the host sees the unique name; the entry keeps its own.
        const std::string hostName =
            toExisting ? MakeUniqueName(*hostManager, material.name) : material.name;
        const std::optional<int> label =
            NotedNewLabel(labelBase, material.id, "material \"" + material.name + "\"");
        // A material without a usable label is left out and keeps the handle it had. The others
        // are still sent, and the result can still be 0.
        if (!label) {
            continue;
        }
        auto what = [&] { return "material \"" + material.name + "\""; };
        std::shared_ptr<Tarvik::Caeapi::IMaterial> created =
            SentHostObject(
                hostManager->CreateMaterial(material.type.c_str(), hostName.c_str(), *label), what)
                .Take();
        // Stopping here leaves the earlier entries pointing at the materials already created for
        // them.
        if (created == nullptr) {
            return -1;
        }
        material.host = std::move(created);
        // A table fetched from the material the entry stood for before belongs to that one.
        material.hostTable.reset();
        std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table =
            SentHostObject(material.host->GetEditablePropertyTable(), [&] {
                return "the properties of " + what();
            }).Take();
        if (table == nullptr) {
            return -1;
        }
        // A material without attributes can be sent with no agent bound.
        if (material.attributes.Size() > 0) {
            // Writing attributes needs the agent, which FeModel binds before anything is sent.
            Pelmor::CheckInvariant(agent != nullptr,
                                   "material manager bound to an attribute agent");
            agent->SendToORVIA(material.attributes, table);
        }
    }
    return 0;
}

void MaterialManager::Add(const std::string& typeName, int id, const std::string& name,
                          const Attributes& attributes, const Material::Tables& tables,
                          bool check) {
    // Without the check a repeated id is accepted, and the next Sort gives it a new one. With it,
    // the throw comes before the list is touched.
    if (check) {
        for (const Material& material : materials) {
            if (material.id == id) {
                throw Exception("Add: Material already exists", std::any(id));
            }
        }
    }
    std::string stored = name;
    if (stored.size() > kMaxNameLength) {
        // For id 42 the suffix "_42" takes 3 characters, so the first 27 of the name are kept and
        // the result has 30. The suffix of an int has at most 12 characters, so the subtraction
        // cannot go below zero.
        const std::string suffix = "_" + std::to_string(id);
        stored = stored.substr(0, kMaxNameLength - suffix.size()) + suffix;
    }
    materials.emplace_back(typeName, id, stored, attributes, tables);
    sorted = false;
}

void MaterialManager::Append(const Material& material) {
    materials.push_back(material);
    sorted = false;
}

void MaterialManager::Sort() {
    if (materials.empty()) {
        return;
    }
    // A stable sort keeps the earlier batch first, so the FEM material keeps an id that a SIM
    // material repeats.
    SortByIdRenumbering(materials, MaterialIdOf, SetMaterialId);
    sorted = true;
}

int MaterialManager::IndexOf(int id) const {
    // A negative result means that no material has the id; the callers test for that before
    // indexing.
    return IndexOfId(materials, sorted, id, MaterialIdOf);
}

MaterialIterator MaterialManager::Find(int id) {
    Pelmor::CheckInvariant(id >= 0, "material id not negative");
    const int index = IndexOf(id);
    // The position one past the last material stands for the end.
    return MaterialIterator(*this, index < 0 ? NumMaterials() : index);
}

std::string MaterialManager::GetMaterialName(int id) const {
    const int index = IndexOf(id);
    // An empty result can also mean a material whose name is empty.
    return index < 0 ? std::string() : materials[static_cast<std::size_t>(index)].name;
}

int MaterialManager::GetMaxId() const {
    if (materials.empty()) {
        return 0;
    }
    if (sorted) {
        // Ascending order puts the largest id last.
        return materials.back().id;
    }
    // Starting from the first id instead of 0 keeps the result right for negative ids: -5 and -2
    // give -2.
    int largest = materials.front().id;
    for (const Material& material : materials) {
        largest = std::max(largest, material.id);
    }
    return largest;
}

int MaterialManager::FindOrviaMaterial(
    const std::shared_ptr<Tarvik::Caeapi::IMaterial>& material) const {
    if (material == nullptr) {
        return -1;
    }
    for (const Material& entry : materials) {
        // Entries without a host material are passed over. The result is the entry's id, not its
        // position.
        if (entry.host != nullptr && material->IsSame(entry.host.get())) {
            return entry.id;
        }
    }
    return -1;
}

}  // namespace PelmorOrvia
