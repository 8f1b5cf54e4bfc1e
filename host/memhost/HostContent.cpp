/*
 * Turns a whole host store into one plain text that can be read or compared. DescribeContent hands
 * the store to a ContentWriter, which sorts pointers to the entity records and then appends each
 * record's description to one shared string stream. Entity writes the heading and the general
 * parts, then passes tables, nodes, elements, field tables, distributions and constraints to their
 * own methods. Wherever one entity points to another, Ref writes kind, label and name instead of
 * the key, so key numbers stay out of the text.
 */
#include "memhost/HostContent.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <tuple>
#include <vector>

#include "memhost/ConstraintSet.h"
#include "memhost/ElementBlock.h"
#include "memhost/FieldTableData.h"
#include "memhost/HostDb.h"
#include "memhost/LbcDistribution.h"
#include "memhost/MemVariable.h"
#include "memhost/NodeBlock.h"

namespace Memhost {

namespace {

// A group's label is the position its set had in the deck it came from (element sets first),
// not model content: groups are told by their names.
bool Numbered(EntityKind kind) {
    return kind != EntityKind::Group;
}

// The empty string for an unnumbered kind lets callers join the result without a test of their
// own. Label 3 gives "#3"; a group gives nothing, whatever label it holds.
std::string Label(const EntityRecord& record) {
    return Numbered(record.kind) ? "#" + std::to_string(record.label) : std::string();
}

// Meant for one Describe call per object: the methods append to the same stream and nothing clears
// it, so a second call would return the first text followed by another copy.
class ContentWriter {
  public:
    // 17 significant digits are enough to tell any two different doubles apart, so a change in the
    // last bit still shows in the text. The setting stays on the stream for all later output. The
    // cost is that 0.1 appears as 0.10000000000000001.
    explicit ContentWriter(const HostDb& db) : db_(db) { out_ << std::setprecision(17); }

    std::string Describe() {
        std::vector<const EntityRecord*> records;
        for (const auto& entry : db_.Entities()) {
            records.push_back(&entry.second);
        }
        // Orders entities by what they are, not by where the store keeps them: kind first, then
        // name, type name and label. Records equal in all four keep the order in which the store
        // lists them, which is why the sort is stable. Only pointers move, so the store stays as
        // it is.
        std::stable_sort(records.begin(), records.end(),
                         [](const EntityRecord* a, const EntityRecord* b) {
                             return std::make_tuple(a->kind, a->name, a->typeName, a->label) <
                                    std::make_tuple(b->kind, b->name, b->typeName, b->label);
                         });
        for (const EntityRecord* record : records) {
            Entity(*record);
        }
        return out_.str();
    }

  private:
    // The one place where an entity key becomes text. A material with label 1 named Steel gives
    // the kind's name followed by "#1 'Steel'". Two entities alike in kind, label and name cannot
    // be told apart in a reference.
    std::string Ref(Key key) const {
        if (key == 0) {
            return "none";
        }
        // Tested before the lookup so that a key without a record still gives a readable result,
        // distinct from the "none" of key 0.
        if (!db_.Has(key)) {
            return "missing";
        }
        const EntityRecord& record = db_.Entity(key);
        return std::string(KindName(record.kind)) + Label(record) + " '" + record.name + "'";
    }

    template <typename T>
    void List(const std::vector<T>& values) {
        for (const T& value : values) {
            out_ << " " << value;
        }
    }

    void Refs(const std::vector<Key>& keys) {
        for (Key key : keys) {
            out_ << " [" << Ref(key) << "]";
        }
    }

    void Entity(const EntityRecord& record) {
        // Kept in a variable because the heading needs it twice: the space before the label is
        // written only when there is one, so a group's heading has no double space.
        const std::string label = Label(record);
        out_ << KindName(record.kind) << (label.empty() ? "" : " ") << label << " '" << record.name
             << "' type '" << record.typeName << "' owner [" << Ref(record.owner) << "]\n";
        for (const auto& text : record.texts) {
            out_ << "  text " << text.first << " = '" << text.second << "'\n";
        }
        for (const auto& flag : record.flags) {
            out_ << "  flag " << flag.first << " = " << flag.second << "\n";
        }
        for (const auto& ints : record.ints) {
            out_ << "  ints " << ints.first << " =";
            List(ints.second);
            out_ << "\n";
        }
        for (const auto& reals : record.reals) {
            out_ << "  reals " << reals.first << " =";
            List(reals.second);
            out_ << "\n";
        }
        for (const auto& texts : record.textLists) {
            out_ << "  texts " << texts.first << " =";
            for (const std::string& text : texts.second) {
                out_ << " '" << text << "'";
            }
            out_ << "\n";
        }
        for (const auto& ref : record.refs) {
            out_ << "  ref " << ref.first << " = [" << Ref(ref.second) << "]\n";
        }
        for (const auto& children : record.children) {
            out_ << "  children " << children.first << " =";
            // Chosen by the role name of the child list, not by the kind of the children.
            if (children.first == "groups") {
                // Unnumbered, so in the order of their names.
                std::vector<std::string> names;
                for (Key key : children.second) {
                    // The sort works on the finished reference texts, so "missing" and "none"
                    // entries take their place among the names too.
                    names.push_back(Ref(key));
                }
                std::sort(names.begin(), names.end());
                for (const std::string& name : names) {
                    out_ << " [" << name << "]";
                }
            } else {
                // Any other child list keeps its stored order, so the same children in another
                // order give a different text.
                Refs(children.second);
            }
            out_ << "\n";
        }
        for (const auto& table : record.tables) {
            Table(table.first, table.second);
        }
        if (record.nodes != nullptr) {
            Nodes(*record.nodes);
        }
        if (record.elements != nullptr) {
            Elements(*record.elements);
        }
        if (record.table != nullptr) {
            FieldTable(*record.table);
        }
        // An evaluated distribution is passed over without a trace: the entity then reads as if it
        // had none.
        if (record.distribution != nullptr && !record.distribution->evaluated) {
            Distribution(*record.distribution);
        }
        if (record.constraints != nullptr) {
            Constraints(*record.constraints);
        }
    }

    // Tables are looked up by their own store call, apart from the entities, and are written in
    // full under their role instead of as a reference. Values follow in the table's order, so that
    // order is part of the text.
    void Table(const std::string& role, Key key) {
        const PropertyTableRecord& table = db_.Table(key);
        out_ << "  table " << role << " '" << table.name << "' type '" << table.typeName << "'\n";
        for (const ValueRecord& value : table.values) {
            Value(value);
        }
    }

    // A value's data: the fields a set value uses (fields at their defaults are left out).
    void Value(const ValueRecord& value) {
        out_ << "    " << value.name << ":";
        // A value given a table is no blank, whatever its constant.
        if (value.isNull && value.field == 0) {
            // Ends the line here, so whatever else a null value still holds is not shown. With
            // isNull set, field 0 and integer 5, the line reads just "null".
            out_ << " null\n";
            return;
        }
        // From here on each part appears only when it differs from its default. A value that is
        // set but holds 0, false and empty texts leaves just its name and a colon, which still
        // differs from "null".
        if (value.boolean) {
            out_ << " bool=1";
        }
        if (value.integer != 0) {
            out_ << " int=" << value.integer;
        }
        if (value.real != 0.0) {
            out_ << " real=" << value.real;
        }
        if (!value.text.empty()) {
            out_ << " text='" << value.text << "'";
        }
        if (!value.fileText.empty()) {
            out_ << " file='" << value.fileText << "'";
        }
        if (!value.strings.empty()) {
            out_ << " strings=";
            for (const std::string& text : value.strings) {
                out_ << "'" << text << "',";
            }
        }
        if (!value.ints.empty()) {
            out_ << " ints=";
            List(value.ints);
        }
        if (!value.reals.empty()) {
            out_ << " reals=";
            List(value.reals);
        }
        // Both vectors are written as soon as one of them is nonzero or the value is marked
        // defined, so a defined zero vector shows as "first=0,0,0" and differs from one never set.
        if (value.defined || value.first != std::array<double, 3>{} ||
            value.second != std::array<double, 3>{}) {
            out_ << " first=" << value.first[0] << "," << value.first[1] << "," << value.first[2]
                 << " second=" << value.second[0] << "," << value.second[1] << ","
                 << value.second[2];
        }
        if (value.code != 0) {
            out_ << " code=" << value.code;
        }
        if (value.node != 0) {
            out_ << " node=" << value.node;
        }
        // Option and flag work the other way round from the boolean above: true is the silent case
        // and only false is written.
        if (!value.option) {
            out_ << " option=0";
        }
        if (!value.flag) {
            out_ << " flag=0";
        }
        if (value.ref != 0) {
            out_ << " ref=[" << Ref(value.ref) << "]";
        }
        if (value.secondRef != 0) {
            out_ << " secondRef=[" << Ref(value.secondRef) << "]";
        }
        if (!value.refs.empty()) {
            out_ << " refs=";
            Refs(value.refs);
        }
        // The scale is written only together with a field; without one, a changed scale does not
        // show.
        if (value.field != 0) {
            out_ << " field=[" << Ref(value.field) << "] scale=" << value.scale[0] << ","
                 << value.scale[1] << "," << value.scale[2];
        }
        // Any one of the three is enough, so a table with a size but no cells still appears, for
        // example as "table=2x3:".
        if (value.rows != 0 || value.columns != 0 || !value.cells.empty()) {
            out_ << " table=" << value.rows << "x" << value.columns << ":";
            List(value.cells);
        }
        if (!value.arguments.empty()) {
            out_ << " arguments=";
            List(value.arguments);
        }
        // Gives only the number of per-element entries, not their contents: two inherited values
        // with three entries each read the same here.
        if (value.inherited) {
            out_ << " inherited(" << value.inheritedByElement.size() << ")";
        }
        out_ << "\n";
    }

    // Nodes appear in the block's order, not sorted by label. A coordinate system key of 0 is left
    // out instead of being written as "none".
    void Nodes(const NodeBlock& block) {
        out_ << "  nodes " << block.Size() << "\n";
        for (std::size_t i = 0; i < block.Size(); ++i) {
            const NodeEntry node = block.At(i);
            out_ << "    " << node.label << ": " << node.coordinates[0] << " "
                 << node.coordinates[1] << " " << node.coordinates[2];
            if (node.displacementCsys != 0) {
                out_ << " displacement [" << Ref(node.displacementCsys) << "]";
            }
            if (node.referenceCsys != 0) {
                out_ << " reference [" << Ref(node.referenceCsys) << "]";
            }
            out_ << "\n";
        }
    }

    void Elements(const ElementBlock& block) {
        out_ << "  elements " << block.Size() << "\n";
        for (std::size_t position = 0; position < block.Size(); ++position) {
            const ElementView element = block.At(position);
            out_ << "    " << element.id << ":";
            for (int node : element) {
                out_ << " " << node;
            }
            // Marks only that associated data is present; its contents are not written.
            if (element.data != nullptr) {
                out_ << " (data)";
            }
            out_ << "\n";
        }
        // Each entry reads element/node=thickness, so "12/3=0.5" is thickness 0.5 for element 12
        // and node 3.
        for (const auto& map : block.thicknessMaps) {
            out_ << "  thickness map " << map.first.first << "," << map.first.second << ":";
            for (const ThicknessEntry& entry : map.second) {
                out_ << " " << entry.element << "/" << entry.node << "=" << entry.thickness;
            }
            out_ << "\n";
        }
        for (const auto& map : block.orientationMaps) {
            out_ << "  orientation map " << map.first << ":";
            for (const OrientationEntry& entry : map.second) {
                out_ << " " << entry.element << "=" << entry.angle << "[" << Ref(entry.csys) << "]";
            }
            out_ << "\n";
        }
        for (const auto& beam : block.beams) {
            out_ << "  beam " << beam.first << ": [" << Ref(beam.second.fore) << "] ["
                 << Ref(beam.second.aft) << "] " << beam.second.orientation[0] << ","
                 << beam.second.orientation[1] << "," << beam.second.orientation[2] << "\n";
        }
    }

    // The casts to MemVariable are unchecked, so every variable in the table must really be one; a
    // variable of another class would make the VariableName call undefined. The values follow as
    // one flat list in stored order, not split into rows.
    void FieldTable(const FieldTableData& table) {
        out_ << "  field table kind " << table.kindCode << " variables";
        for (const auto* variable : table.independents) {
            out_ << " " << static_cast<const MemVariable*>(variable)->VariableName();
        }
        out_ << " ->";
        for (const auto* variable : table.dependents) {
            out_ << " " << static_cast<const MemVariable*>(variable)->VariableName();
        }
        out_ << "\n    values";
        List(table.values);
        out_ << "\n";
    }

    void Distribution(const LbcDistribution& distribution) {
        out_ << "  distribution of";
        for (const std::string& name : distribution.propertyNames) {
            out_ << " '" << name << "'";
        }
        out_ << "\n";
        for (const LbcLocationRecord& location : distribution.locations) {
            out_ << "    list " << location.listKind << " type " << location.type << " entity "
                 << location.entityId << "/" << location.subEntityId << " aux " << location.auxInt1
                 << "," << location.auxInt2 << " values";
            List(location.values);
            // Tables used by a location are named by reference only; their contents appear where
            // the tables' own entities are described.
            if (!location.tables.empty()) {
                out_ << " tables";
                Refs(location.tables);
            }
            out_ << " at " << location.coordinates[0] << "," << location.coordinates[1] << ","
                 << location.coordinates[2] << " dir " << location.direction[0] << ","
                 << location.direction[1] << "," << location.direction[2] << " csys ["
                 << Ref(location.csys) << "]\n";
        }
    }

    // Writes one line per constraint in stored order, the dependent node's term first and the
    // entries after the equals sign. Node 7 with coefficient 1 and the entries (3, 0.5) and (4,
    // 0.5) gives "7*1 = 3*0.5 4*0.5".
    void Constraints(const ConstraintSet& set) {
        out_ << "  constraints mating " << set.matingType << " coincident " << set.coincident
             << " source " << set.sourceEntityType << " target " << set.targetEntityType << "\n";
        for (const ConstraintRecord& constraint : set.constraints) {
            out_ << "    " << constraint.dependentNode << "*" << constraint.dependentCoefficient
                 << " =";
            for (const auto& entry : constraint.entries) {
                out_ << " " << entry.first << "*" << entry.second;
            }
            out_ << "\n";
        }
    }

    // Held by reference, so the store must outlive the writer.
    const HostDb& db_;
    std::ostringstream out_;
};

}  // namespace

// A new writer for each call starts with an empty stream, so calls do not affect one another.
std::string DescribeContent(const HostDb& db) {
    return ContentWriter(db).Describe();
}

}  // namespace Memhost
