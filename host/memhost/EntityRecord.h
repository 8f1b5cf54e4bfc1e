#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "memhost/EntityKind.h"

namespace Memhost {

struct ConstraintSet;
struct ElementBlock;
struct FieldTableData;
struct LbcDistribution;
struct NodeBlock;

// Stable key of a record of the store; 0 is "none".
using Key = int;

// One named entity of the host: a material, a step, an element collector ... The common fields
// serve every kind; slots hold what only some kinds need, and a payload carries bulky data.
struct EntityRecord {
    EntityKind kind = EntityKind::Fem;
    Key key = 0;
    Key owner = 0;
    int id = 0;
    int label = 0;
    std::string name;
    std::string typeName;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> flags;
    std::map<std::string, std::vector<int>> ints;
    std::map<std::string, std::vector<double>> reals;
    std::map<std::string, std::vector<std::string>> textLists;
    std::map<std::string, Key> refs;
    std::map<std::string, Key> tables;
    std::map<std::string, std::vector<Key>> children;
    std::shared_ptr<ElementBlock> elements;
    std::shared_ptr<NodeBlock> nodes;
    std::shared_ptr<FieldTableData> table;
    std::shared_ptr<LbcDistribution> distribution;
    std::shared_ptr<ConstraintSet> constraints;

    int Int(const std::string& slot, int fallback = 0) const;
    void SetInt(const std::string& slot, int value);
    bool Flag(const std::string& slot, bool fallback = false) const;
    const std::string& Text(const std::string& slot) const;
    Key Ref(const std::string& slot) const;
    Key Table(const std::string& role) const;
    const std::vector<Key>& Children(const std::string& role) const;
    const std::vector<int>& Ints(const std::string& slot) const;
    const std::vector<double>& Reals(const std::string& slot) const;
    const std::vector<std::string>& TextList(const std::string& slot) const;
    double Real(const std::string& slot, double fallback = 0.0) const;
};

}  // namespace Memhost
