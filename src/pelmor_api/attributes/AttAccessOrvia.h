#pragma once

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/IPropertyValue.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/attributes/CachedKind.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/values/RowColTable.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

// The typed getters of one entity's attributes. A getter looks the name up in the owner's
// attribute caches first; on a miss it fetches the host value (the owner's orviapt), converts it
// through the attribute agent and, for most kinds, keeps the result in cache 0.
//
// The owner offers:
//   int NumCaches()                  how many caches an entity has;
//   Attributes& cache(int cacheNum)  one cache (the owner throws for a number it does not have);
//   std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name)
//                                    the host value, empty when the host has none.
//
// Failures are exceptions: UnknownProperty when the host has no such property, else
// PelmorOrvia::Exception naming the kind that was expected, mostly with the property name as
// argument.
template <class Owner>
class AttAccessOrvia {
  public:
    using HostValue = std::shared_ptr<Tarvik::Caeapi::IPropertyValue>;

    AttAccessOrvia() = default;
    explicit AttAccessOrvia(std::shared_ptr<AttOrviaAgent> sharedAgent)
        : agent(std::move(sharedAgent)) {}
    // A copy shares the agent only: no held value and no owner, which the object holding the copy
    // sets.
    AttAccessOrvia(const AttAccessOrvia& other) : agent(other.agent) {}
    // Takes the agent and drops the held value; owner and positioned flag stay.
    AttAccessOrvia& operator=(const AttAccessOrvia& other) {
        if (this != &other) {
            agent = other.agent;
            ReleaseHeldValue();
        }
        return *this;
    }
    ~AttAccessOrvia() = default;

    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) { agent = std::move(newAgent); }
    const std::shared_ptr<AttOrviaAgent>& GetAgent() const { return agent; }
    // positioned: the owner is a manager base whose entry changes between calls, so a host value
    // fetched by the material getters is never reused.
    void SetOwner(Owner* newOwner, bool isPositioned) {
        owner = newOwner;
        positioned = isPositioned;
    }

    // Cache 0 holds the name, or the host has a value of that name. Never throws for a missing
    // property.
    bool Has(const std::string& name) {
        if (Cache(0).IndexOf(name) >= 0) {
            return true;
        }
        return TheOwner().orviapt(name) != nullptr;
    }

    // A blank value, cached or from the host, answers defaultValue; a blank host value is kept
    // as the default of the first caller.
    double GetDouble(const std::string& name, double defaultValue) {
        Attributes& attributes = Cache(0);
        int at = attributes.IndexOf(name);
        if (at >= 0) {
            const Attribute& attribute = attributes[at];
            if (attribute.type != ATT_DOUBLE) {
                Fail("Incompatible attribute type for double", name);
            }
            return IsBlank(attribute.doubleValue) ? defaultValue : attribute.doubleValue;
        }
        HostValue value = Fetch(name);
        double result = 0.0;
        if (!Agent().GetDouble(value, result, defaultValue)) {
            Fail("No double property", name);
        }
        attributes.SetDouble(name, result);
        return result;
    }

    int GetInteger(const std::string& name) {
        if (const Attribute* attribute = FindInCaches(name)) {
            switch (attribute->type) {
                case ATT_INTEGER:
                case ATT_CSYS:
                case ATT_SSMO:
                case ATT_PHYSICAL:
                    return attribute->intValue;
                case ATT_BOOL:
                    return attribute->boolValue ? 1 : 0;
                default:
                    Fail("Incompatible attribute type for Integer", name);
            }
        }
        HostValue value = Fetch(name);
        AttOrviaAgent& agent = Agent();
        Attributes& attributes = Cache(0);
        int number = 0;
        bool flag = false;
        if (agent.GetInteger(value, number)) {
            attributes.SetInteger(name, number);
            return number;
        }
        if (agent.GetBool(value, flag)) {
            attributes.SetBool(name, flag);
            return flag ? 1 : 0;
        }
        if (agent.GetCS(value, number)) {
            attributes.SetCsys(name, number, true);
            return number;
        }
        if (agent.GetSsmoId(value, number)) {
            attributes.SetSsmo(name, number);
            return number;
        }
        number = -1;
        if (agent.GetPhysPropId(value, number, -1)) {
            attributes.SetPhysProp(name, number, false);
            return number;
        }
        Fail("No Integer property", name);
    }

    // Whether the value is set or true. Material and physical-property values keep a placeholder
    // (id -4) that records only the inherited or laminate flag; a coordinate-system value without
    // a system answers false and keeps nothing.
    bool GetBool(const std::string& name) {
        if (const Attribute* attribute = FindInCaches(name)) {
            switch (attribute->type) {
                case ATT_INTEGER:
                    return attribute->intValue != 0;
                case ATT_BOOL:
                case ATT_CSYS:
                    return attribute->boolValue;
                case ATT_DOUBLE:
                    return !IsBlank(attribute->doubleValue);
                case ATT_DOUBLE_ARRAY:
                    return !attribute->doubles.empty();
                case ATT_MATERIAL:
                case ATT_PHYSICAL:
                    return !attribute->boolValue;
                default:
                    Fail("Incompatible attribute type for boolean", name);
            }
        }
        HostValue value = Fetch(name);
        AttOrviaAgent& agent = Agent();
        Attributes& attributes = Cache(0);
        bool flag = false;
        int number = 0;
        double real = 0.0;
        std::vector<double> reals;
        if (agent.GetBool(value, flag)) {
            attributes.SetBool(name, flag);
            return flag;
        }
        if (agent.GetInteger(value, number)) {
            attributes.SetInteger(name, number);
            return number != 0;
        }
        if (agent.GetDouble(value, real, kUnsetValue)) {
            attributes.SetDouble(name, real);
            return !IsBlank(real);
        }
        if (agent.GetDoubleArray(value, reals)) {
            attributes.SetDoubles(name, reals, ATT_DOUBLE_ARRAY);
            return !reals.empty();
        }
        if (agent.IsInheritedMaterial(value, flag)) {
            attributes.SetMaterial(name, kPlaceholderId, flag);
            return !flag;
        }
        if (agent.GetLaminateFlag(value, flag)) {
            attributes.SetPhysProp(name, kPlaceholderId, flag);
            return !flag;
        }
        bool defined = false;
        if (agent.GetOptionalCS(value, defined, number)) {
            if (!defined) {
                return false;
            }
            attributes.SetCsys(name, number, true);
            return true;
        }
        Fail("No boolean property", name);
    }

    // The label of the coordinate system.
    int GetCsys(const std::string& name) { return CachedOrFetched(name, CachedKinds::kCsys); }

    // A menu choice answers the chosen option's text, a string list its items joined with no
    // separator.
    std::string GetString(const std::string& name) {
        Attributes& attributes = Cache(0);
        int at = attributes.IndexOf(name);
        if (at >= 0) {
            const Attribute& attribute = attributes[at];
            switch (attribute.type) {
                case ATT_STRING:
                case ATT_MENU:
                    return attributes.StringAt(at);
                case ATT_STRING_LIST:
                    return Joined(attribute.strings);
                default:
                    Fail("Incompatible attribute type for string", name);
            }
        }
        HostValue value = Fetch(name);
        AttOrviaAgent& agent = Agent();
        std::string text;
        if (agent.GetString(value, text)) {
            attributes.SetString(name, text);
            return text;
        }
        std::vector<std::string> texts;
        if (agent.GetMultiString(value, texts)) {
            attributes.SetStringList(name, texts);
            return Joined(texts);
        }
        Fail("No string property", name);
    }

    // The file name a managed reference resolves to.
    std::string GetFileName(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kFileName);
    }

    std::vector<std::string> GetMultiString(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kMultiString);
    }

    // Integers, or the ids of an array of simulation objects.
    std::vector<int> GetIntegerArray(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kIntegerArray);
    }

    // Three values; a cached vector with fewer is refused.
    std::vector<double> GetVector(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kVector);
    }

    // Three values; a cached point with fewer is refused.
    std::vector<double> GetPoint(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kPoint);
    }

    // Origin and direction; a cached axis with fewer than six values is read again from the
    // host.
    std::vector<double> GetAxis(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kAxis);
    }

    std::vector<double> GetDoubleArray(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kDoubleArray);
    }

    // A table attribute without sampled values answers its table; otherwise the host's table.
    // Nothing is kept.
    Table GetTable(const std::string& name) { return ReadTable(name, nullptr); }
    // The table with its one scale factor: a table attribute with exactly one sampled value, or
    // the host's table when it gives exactly one factor.
    Table GetTable(const std::string& name, double& scaleFactor) {
        return ReadTable(name, &scaleFactor);
    }

    // Whether the value is given by a table. Reads cache 0 only; nothing is kept.
    bool HasTable(const std::string& name) {
        Attributes& attributes = Cache(0);
        int at = attributes.IndexOf(name);
        if (at >= 0) {
            const Attribute& attribute = attributes[at];
            return attribute.type == ATT_TABLE && attribute.table != nullptr;
        }
        HostValue value = Fetch(name);
        bool field = false;
        if (!Agent().IsField(value, field)) {
            Fail("No table for property", name);
        }
        return field;
    }

    RowColTable GetRowColTable(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kRowColTable);
    }

    // The Uid of the region; the null Uid when the value holds none.
    Uid GetRegionUid(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kRegionUid);
    }

    int GetGroupId(const std::string& name) { return CachedOrFetched(name, CachedKinds::kGroupId); }
    std::vector<int> GetGroupIds(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kGroupIds);
    }

    // The material id: an assigned material is kept in cache 0; an inherited material is the one
    // of the element (elementLabel, -1 for none) and is not kept.
    int GetMaterial(const std::string& name, int elementLabel = -1) {
        bool cached = false;
        bool inherited = false;
        int id = -1;
        if (WalkCaches(name, ATT_MATERIAL, "Incompatible attribute type for material", true, id,
                       cached, inherited)) {
            return id;
        }
        HoldHostValue(name);
        if (!cached) {
            inherited = StorePlaceholderMaterial(name);
        }
        if (inherited) {
            if (elementLabel == -1) {
                Fail("Invalid element label for inherited material", name);
            }
            if (!Agent().GetInheritedMat(heldValue, heldMaterial, heldCsys, elementLabel)) {
                Fail("No material property", name);
            }
            return heldMaterial;
        }
        if (!Agent().GetAssignedMatId(heldValue, id)) {
            Fail("No material property", name);
        }
        Cache(0).SetMaterial(name, id, false);
        return id;
    }

    // The material-orientation coordinate system of an element whose material is inherited.
    // Never answered from a cache.
    int GetMov(const std::string& name, int elementLabel = -1) {
        bool cached = false;
        bool inherited = false;
        int unused = -1;
        WalkCaches(name, ATT_MATERIAL, "Incompatible attribute type for material", false, unused,
                   cached, inherited);
        HoldHostValue(name);
        if (!cached) {
            inherited = StorePlaceholderMaterial(name);
        }
        if (!inherited) {
            throw Exception("Invalid call to GetMov: material is not inherited");
        }
        if (elementLabel == -1) {
            Fail("Invalid element label for inherited MOV", name);
        }
        if (!Agent().GetInheritedMat(heldValue, heldMaterial, heldCsys, elementLabel)) {
            Fail("No material property", name);
        }
        return heldCsys;
    }

    // The physical-property id: kept in cache 0, except for a laminate with zones, which answers
    // the property of the element (elementLabel, -1 for none).
    int GetPhysProp(const std::string& name, int elementLabel = -1) {
        bool cached = false;
        bool laminate = false;
        int cachedId = -1;
        if (WalkCaches(name, ATT_PHYSICAL, "Incompatible attribute type for PhysProp", true,
                       cachedId, cached, laminate)) {
            return cachedId;
        }
        HostValue value = Fetch(name);
        AttOrviaAgent& agent = Agent();
        if (!cached) {
            bool flag = false;
            if (agent.GetLaminateFlag(value, flag)) {
                Cache(0).SetPhysProp(name, kPlaceholderId, flag);
                laminate = flag;
            }
        }
        int id = -1;
        if (laminate) {
            if (elementLabel == -1) {
                Fail("Invalid element label for inherited physical property", name);
            }
            if (!agent.GetPhysPropId(value, id, elementLabel)) {
                Fail("No PhysProp property", name);
            }
            return id;
        }
        if (!agent.GetPhysPropId(value, id, elementLabel)) {
            Fail("No PhysProp property", name);
        }
        Cache(0).SetPhysProp(name, id, false);
        return id;
    }

    SectionRefValue GetSectionRef(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kSectionRef);
    }

    SectionOrientationValue GetSectionOrientation(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kSectionOrientation);
    }

    SectionOffsetValue GetSectionOffset(const std::string& name) {
        return CachedOrFetched(name, CachedKinds::kSectionOffset);
    }

  private:
    // Walks every cache for a material or physical-property attribute of that name; another
    // type fails with the text. With answerIds, the first entry that holds an id (its flag clear
    // and the id not a placeholder) ends the walk: the id is given and the answer is true.
    // Otherwise cached tells whether any entry was found and flag holds the last one's flag.
    bool WalkCaches(const std::string& name, int type, const char* incompatible, bool answerIds,
                    int& id, bool& cached, bool& flag) {
        for (int n = 0; n < TheOwner().NumCaches(); ++n) {
            Attributes& attributes = Cache(n);
            const int at = attributes.IndexOf(name);
            if (at < 0) {
                continue;
            }
            const Attribute& attribute = attributes[at];
            if (attribute.type != type) {
                Fail(incompatible, name);
            }
            if (answerIds && !attribute.boolValue && attribute.intValue >= kLowestId) {
                id = attribute.intValue;
                return true;
            }
            cached = true;
            flag = attribute.boolValue;
        }
        return false;
    }

    // The field of the attribute cache 0 holds under the name, when the kind accepts it; else
    // the first of the kind's reads that accepts the host value, kept in cache 0.
    template <class Result>
    Result CachedOrFetched(const std::string& name, const CachedKind<Result>& kind) {
        Attributes& attributes = Cache(0);
        const int at = attributes.IndexOf(name);
        if (at >= 0) {
            const Attribute& attribute = attributes[at];
            const bool accepted =
                attribute.type == kind.codes[0] || attribute.type == kind.codes[1];
            if (accepted && CountOf(attribute.*kind.field) >= kind.minCount) {
                return attribute.*kind.field;
            }
            if (!accepted || !kind.rereadShort) {
                if (!kind.incompatibleNamesProperty) {
                    throw Exception(kind.incompatible);
                }
                Fail(kind.incompatible, name);
            }
        }
        HostValue value = Fetch(name);
        for (const HostRead<Result>& way : kind.reads) {
            Result result{};
            if (way.read != nullptr && (Agent().*way.read)(value, result)) {
                way.keep(attributes, name, result);
                return result;
            }
        }
        if (kind.throwMissing != nullptr) {
            kind.throwMissing(name);
        }
        Fail(kind.missing, name);
    }

    // How many values a cached list holds; a single value counts as one.
    template <class Item>
    static std::size_t CountOf(const std::vector<Item>& values) {
        return values.size();
    }
    template <class Value>
    static std::size_t CountOf(const Value& /*value*/) {
        return 1;
    }

    // The id of a material or physical-property placeholder, which records only its flag.
    static constexpr int kPlaceholderId = -4;
    // Cached ids from this one up are real answers; below it they are placeholders.
    static constexpr int kLowestId = -3;

    [[noreturn]] static void Fail(const char* text, const std::string& name) {
        throw Exception(text, std::any(name));
    }

    // Within 2^-23 of the unset value, the bound included.
    static bool IsBlank(double value) { return std::fabs(value - kUnsetValue) <= kTolerance; }

    static std::string Joined(const std::vector<std::string>& texts) {
        std::string joined;
        for (const std::string& text : texts) {
            joined += text;
        }
        return joined;
    }

    Owner& TheOwner() const {
        Pelmor::CheckInvariant(owner != nullptr, "attribute getters bound to their owner");
        return *owner;
    }
    Attributes& Cache(int cacheNum) const { return TheOwner().cache(cacheNum); }
    AttOrviaAgent& Agent() const {
        Pelmor::CheckInvariant(agent != nullptr, "attribute getters bound to an agent");
        return *agent;
    }

    // The host value of the name; UnknownProperty when the host has none.
    HostValue Fetch(const std::string& name) const {
        HostValue value = TheOwner().orviapt(name);
        if (value == nullptr) {
            throw UnknownProperty(name.c_str());
        }
        return value;
    }

    // The first cache, in cache order, that holds the name; null when none does.
    const Attribute* FindInCaches(const std::string& name) const {
        for (int n = 0; n < TheOwner().NumCaches(); ++n) {
            Attributes& attributes = Cache(n);
            int at = attributes.IndexOf(name);
            if (at >= 0) {
                return &attributes[at];
            }
        }
        return nullptr;
    }

    void ReleaseHeldValue() {
        heldValue.reset();
        heldMaterial = -1;
        heldCsys = -1;
    }

    // Makes heldValue the host value of the name. A single-entity owner keeps the value it holds
    // when the value carries exactly that name; a positioned owner fetches every time.
    void HoldHostValue(const std::string& name) {
        bool reuse = false;
        if (!positioned && heldValue != nullptr) {
            const char* heldName = heldValue->GetName();
            reuse = heldName != nullptr && name == heldName;
        }
        if (!reuse) {
            ReleaseHeldValue();
            heldValue = TheOwner().orviapt(name);
        }
        if (heldValue == nullptr) {
            throw UnknownProperty(name.c_str());
        }
    }

    // For a material value, keeps the placeholder (id -4 and the inherited flag) in cache 0 and
    // answers the flag; false for any other value.
    bool StorePlaceholderMaterial(const std::string& name) {
        bool inherited = false;
        if (Agent().IsInheritedMaterial(heldValue, inherited)) {
            Cache(0).SetMaterial(name, kPlaceholderId, inherited);
            return inherited;
        }
        return false;
    }

    Table ReadTable(const std::string& name, double* scaleFactor) {
        for (int n = 0; n < TheOwner().NumCaches(); ++n) {
            Attributes& attributes = Cache(n);
            int at = attributes.IndexOf(name);
            if (at < 0) {
                continue;
            }
            const Attribute& attribute = attributes[at];
            if (attribute.type != ATT_TABLE) {
                Fail("Incompatible attribute type for table", name);
            }
            // An attribute without a table cannot answer; the walk goes on.
            if (attribute.table == nullptr) {
                continue;
            }
            if (scaleFactor != nullptr && attribute.doubles.size() == 1) {
                *scaleFactor = attribute.doubles.front();
                return *attribute.table;
            }
            if (scaleFactor == nullptr && attribute.doubles.empty()) {
                return *attribute.table;
            }
        }
        HostValue value = Fetch(name);
        Table table;
        if (scaleFactor != nullptr) {
            std::vector<double> factors;
            bool read = Agent().GetScaledTable(value, table, factors);
            if (factors.size() != 1) {
                Fail("Incorrect number of scale factors returned for property", name);
            }
            if (!read) {
                Fail("No table for property", name);
            }
            *scaleFactor = factors.front();
            return table;
        }
        if (!Agent().GetTable(value, table)) {
            Fail("No table for property", name);
        }
        return table;
    }

    std::shared_ptr<AttOrviaAgent> agent;
    HostValue heldValue;
    int heldMaterial = -1;
    int heldCsys = -1;
    bool positioned = false;
    Owner* owner = nullptr;
};

}  // namespace PelmorOrvia
