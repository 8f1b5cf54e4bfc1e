/*
 * Builds the list of property names of a distribution and a parallel list of their dimensions, and
 * answers lookups by index or by name. The host constructor works in two passes: it first reads
 * the names while gathering dimensions by name from the LBC's property table, then gives each name
 * what was gathered. Both vectors always have the same length, so one range check against the
 * names serves either of them.
 */
#include "pelmor_api/lbc/DistributedLbcPropNames.h"

#include <cstddef>
#include <map>

#include "caeapi/IDistributedLbc.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/ILbc.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/IScalarFieldValue.h"
#include "caeapi/IVectorFieldValue.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"

namespace PelmorOrvia {

namespace {

using Tarvik::Caeapi::Dimensions;

// The dimensions of a value read as a double, a scalar field or a vector field value; all zero
// for any other kind.
Dimensions DimensionsOf(const Tarvik::Caeapi::IPropertyValue& value) {
    if (const auto* real = dynamic_cast<const Tarvik::Caeapi::IDoubleValue*>(&value)) {
        return real->GetDimensions();
    }
    if (const auto* scalar = dynamic_cast<const Tarvik::Caeapi::IScalarFieldValue*>(&value)) {
        return scalar->GetDimensions();
    }
    if (const auto* vector = dynamic_cast<const Tarvik::Caeapi::IVectorFieldValue*>(&value)) {
        return vector->GetDimensions();
    }
    return Dimensions();
}

}  // namespace

// The dimensions are value-initialized, one for each name, which keeps the two vectors equally
// long.
DistributedLbcPropNames::DistributedLbcPropNames(const std::vector<std::string>& names)
    : names(names), dimensions(names.size()) {}

DistributedLbcPropNames::DistributedLbcPropNames(
    const std::shared_ptr<Tarvik::Caeapi::ILbc>& lbc,
    const Tarvik::Caeapi::IDistributedLbc& distribution) {
    // Only the first dimensions recorded under a name count.
    std::map<std::string, Dimensions> recorded;
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table;
    // Tells a table not yet asked for from one the host did not give, so the host is asked at most
    // once, and not at all without an LBC or a non-empty name.
    bool tableAsked = false;

    const int count =
        NoteRefusedCount(distribution.GetNumProperties(), "an LBC's distributed values");
    HostListWalk walk;
    for (int i = 0; i < count; ++i) {
        const char* hostName = distribution.GetPropertyName(i);
        if (hostName == nullptr && walk.EndsAtNull()) {
            NoteRefusedItem("an LBC's distributed values", i);
            break;
        }
        if (hostName != nullptr) {
            walk.Held();
        }
        const std::string name = NotedHostText(hostName, [i] {
            return "the name of an LBC's distributed value " + std::to_string(i + 1);
        });
        // Stored before any of the skips below, so a name without dimensions still takes its place
        // and the indexes stay those of the host.
        names.push_back(name);
        if (name.empty() || !lbc) {
            continue;
        }
        if (!tableAsked) {
            table = ReadHostObject(lbc->GetPropertyTable(), [&] {
                        return "the property table of LBC \"" + HostText(lbc->GetName()) + "\"";
                    }).Take();
            tableAsked = true;
        }
        if (!table) {
            continue;
        }
        // A component of a vector value (Fx of a force) is no value of the table.
        std::unique_ptr<Tarvik::Caeapi::IPropertyValue> value =
            HostObjectOrNone(table->GetValue(name.c_str())).Take();
        if (!value) {
            continue;
        }
        const Dimensions valueDimensions = DimensionsOf(*value);
        if (const auto* vector =
                dynamic_cast<const Tarvik::Caeapi::IVectorFieldValue*>(value.get())) {
            const char* componentNames[3] = {nullptr, nullptr, nullptr};
            Dimensions componentDimensions[3];
            // The component names and dimensions are used only when the host answers 1. They are
            // recorded ahead of the vector's own name, so a component of that same name would win.
            if (vector->GetComponentNamesAndDimensions(componentNames, componentDimensions) == 1) {
                for (int c = 0; c < 3; ++c) {
                    recorded.emplace(HostText(componentNames[c]), componentDimensions[c]);
                }
            }
        }
        // emplace keeps an entry that is already there: if a vector has recorded Fx, a later table
        // value named Fx does not change its dimensions.
        recorded.emplace(name, valueDimensions);
    }

    // Done after all names are read because a component may be listed before its vector: with Fx
    // ahead of Force, Fx has no table value of its own and gets its dimensions only once Force is
    // read.
    dimensions.reserve(names.size());
    for (const std::string& name : names) {
        auto found = recorded.find(name);
        dimensions.push_back(found != recorded.end() ? found->second : Dimensions());
    }
}

std::string DistributedLbcPropNames::NameAt(int index) const {
    // Tested while the index is still signed; a negative one cast to size_t would become a huge
    // position.
    if (index < 0 || index >= NumNames()) {
        return std::string();
    }
    return names[static_cast<std::size_t>(index)];
}

DistributedLbcPropNames::Dimensions DistributedLbcPropNames::DimensionsAt(int index) const {
    if (index < 0 || index >= NumNames()) {
        return Dimensions();
    }
    return dimensions[static_cast<std::size_t>(index)];
}

// With the names P, T, P the text P gives 0, so the third entry is reached only by its index. The
// -1 for an absent name may be passed on to NameAt or DimensionsAt, which answer it with an empty
// result.
int DistributedLbcPropNames::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace PelmorOrvia
