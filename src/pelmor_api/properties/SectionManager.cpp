/*
 * Holds the model's sections in one vector and moves them between the module and the host. Reading
 * wraps each host section in an entry with a fresh id; sending creates a host section per entry,
 * fills its property table, commits it and then rebinds the entry to the new host object. Look-ups
 * by id or by host object scan the same vector in order, so the first match wins.
 */
#include "pelmor_api/properties/SectionManager.h"

#include <any>
#include <cstddef>
#include <utility>

#include "caeapi/IDoubleValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/ILazyPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/ISection.h"
#include "caeapi/ISectionManager.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

// Writes the section's double and integer attributes into the host values of their names; a name
// the host table lacks is noted as a send refusal, values of other kinds are skipped.
void WriteAttributes(const Attributes& attributes, Tarvik::Caeapi::IPropertyTable& table,
                     const std::string& sectionName) {
    for (int i = 0; i < attributes.Size(); ++i) {
        const Attribute& attribute = attributes[i];
        std::unique_ptr<Tarvik::Caeapi::IPropertyValue> value =
            SentHostObject(table.GetEditableValue(attribute.name.c_str()), [&] {
                return "property " + attribute.name + " of section \"" + sectionName + "\"";
            }).Take();
        if (value == nullptr) {
            continue;
        }
        // The kind of the host value, not of the attribute, decides which field is sent: a double
        // value takes doubleValue, an integer value takes intValue.
        if (auto* real = dynamic_cast<Tarvik::Caeapi::IDoubleValue*>(value.get())) {
            if (IsUnsetValue(attribute.doubleValue)) {
                // The unset value is no number to convert: it leaves the host value blank.
                real->SetNull();
            } else {
                // The conversion needs the dimensions of the host value, so it can only happen
                // here, once that value is in hand.
                real->SetValue(ConvertForDimensions(real->GetDimensions(), attribute.doubleValue));
            }
        } else if (auto* integer = dynamic_cast<Tarvik::Caeapi::IIntegerValue*>(value.get())) {
            integer->SetValue(attribute.intValue);
        }
    }
}

}  // namespace

int SectionManager::InitializeFromORVIA(
    std::shared_ptr<const Tarvik::Caeapi::ISectionManager> hostManager) {
    if (hostManager == nullptr) {
        return -1;
    }
    hostSections = std::move(hostManager);
    ReadHostList(
        hostSections->GetNumSections(), "sections",
        [&](int i) {
            // The parameter was moved from above, so the host is reached through the member from
            // here on.
            return std::shared_ptr<Tarvik::Caeapi::ISection>(hostSections->GetSection(i));
        },
        [&](std::shared_ptr<Tarvik::Caeapi::ISection> host) {
            // The id is worked out before the entry is added: in an empty manager the first
            // section gets 1, and with two sections already held the next gets 3. A skipped host
            // section uses up no id.
            sections.emplace_back(std::move(host), NumSections() + 1);
        });
    return 0;
}

int SectionManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISectionManager>& hostManager,
                                const ImportOffsets& offsets) {
    if (hostManager == nullptr) {
        return -1;
    }
    for (Section& section : sections) {
        // The name is settled just before each creation, so that the check against the host can
        // also see sections created earlier in this loop.
        const std::string hostName =
            offsets.importToExisting ? MakeUniqueName(*hostManager, section.name) : section.name;
        auto what = [&] { return "section \"" + hostName + "\""; };
        std::shared_ptr<Tarvik::Caeapi::ISection> created =
            SentHostObject(hostManager->CreateSection(section.type.c_str(), hostName.c_str()), what)
                .Take();
        if (created == nullptr) {
            return -1;
        }
        std::unique_ptr<Tarvik::Caeapi::ILazyPropertyTable> table =
            SentHostObject(created->GetEditablePropertyTable(), [&] {
                return "the properties of " + what();
            }).Take();
        if (table == nullptr) {
            return -1;
        }
        WriteAttributes(section.attributes, *table, hostName);
        table->Commit();
        // The entry is rebound only after the commit. An early return above leaves its former host
        // handle in place, while from here on FindOrviaSection matches the new host section.
        section.host = std::move(created);
    }
    return 0;
}

void SectionManager::Add(const std::string& typeName, int id, const std::string& name,
                         const Attributes& attributes) {
    sections.emplace_back(typeName, id, name, attributes);
}

void SectionManager::Append(const Section& section) {
    sections.push_back(section);
}

SectionIterator SectionManager::Find(int id) {
    Pelmor::CheckInvariant(id >= 0, "section id not negative");
    // Ids are compared one by one because Add accepts whatever id the caller gives, so an id need
    // not equal position + 1.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].id == id) {
            return SectionIterator(*this, static_cast<int>(i));
        }
    }
    throw Exception("Invalid section id", std::any(id));
}

int SectionManager::FindOrviaSection(
    const std::shared_ptr<Tarvik::Caeapi::ISection>& section) const {
    if (section == nullptr) {
        return -1;
    }
    for (const Section& entry : sections) {
        // Entries without a host object are passed over. IsSame leaves the question of identity to
        // the host instead of comparing handle addresses.
        if (entry.host != nullptr && section->IsSame(entry.host.get())) {
            return entry.id;
        }
    }
    return -1;
}

}  // namespace PelmorOrvia
