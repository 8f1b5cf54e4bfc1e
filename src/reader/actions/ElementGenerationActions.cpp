#include "reader/actions/ElementGenerationActions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "reader/actions/DataLineText.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/base/DeckText.h"
#include "reader/elements/abrElementList.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/listing/ListingMessage.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;

// ---- *ELGEN --------------------------------------------------------------------------------

// One direction of the pattern: count, node increment, element increment.
struct ElgenDirection {
    int count = 1;
    int nodeStep = 1;
    int elementStep = 1;
};

void MissingMaster(Context& c, int master) {
    c.LeaveOutLine("*ELGEN: the master element %s does not exist", {std::to_string(master)});
}

// Takes the master out of its stored block; its type goes to the current block.
void TakeOutMaster(abrElementList& elements, int master) {
    int index = 0;
    abrElementBlock* block = elements.FindBlockOfElement(master, index);
    if (block == nullptr) {
        return;
    }
    abrParameterValue type;
    if (block->Parameters().Get(PARAM_TYPE, type) == 1) {
        elements.AddBlockParameter(PARAM_TYPE, type);
    }
    if (block->ElementCount() < 2) {
        block->Clear();
        elements.DeleteBlock(index);
    } else {
        block->RemoveElement(master);
    }
}

// The pattern's element count within kMostGeneratedRecords, and every element and node id it
// makes within 1 to INT_MAX; otherwise the line is refused and nothing is made. Ids move by a
// fixed step per direction, so the corners of the pattern hold the smallest and largest.
bool ElgenWithinBounds(Context& c, int master, const std::vector<std::int32_t>& nodes,
                       const ElgenDirection (&d)[3]) {
    // Three int counts may multiply past any integer: the product is taken as a double, exact
    // as far as the bound is concerned.
    double product = 1.0;
    for (const ElgenDirection& direction : d) {
        product *= direction.count <= 0 ? 0.0 : static_cast<double>(direction.count);
    }
    const std::int64_t count = product > 9e18 ? std::numeric_limits<std::int64_t>::max()
                                              : static_cast<std::int64_t>(product);
    if (!c.WithinGenerationBound(count, Generated::kRecords, "elements")) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    const auto [lowest, highest] = std::minmax_element(nodes.begin(), nodes.end());
    for (int corner = 0; corner < 8; ++corner) {
        std::int64_t id = master;
        std::int64_t offset = 0;
        for (int n = 0; n < 3; ++n) {
            const std::int64_t last = (corner >> n & 1) != 0 ? d[n].count - 1 : 0;
            id += last * d[n].elementStep;
            offset += last * d[n].nodeStep;
        }
        // A master's own placeholder node (0 for a field that did not read) stays as it is.
        const bool nodesFit =
            nodes.empty() || (*lowest + offset >= std::min<std::int64_t>(*lowest, 1) &&
                              *highest + offset <= std::numeric_limits<int>::max());
        if (id < 1 || id > std::numeric_limits<int>::max() || !nodesFit) {
            c.RefuseLine("*ELGEN would make an element or node id outside 1 to %s",
                         {std::to_string(std::numeric_limits<int>::max())});
            return false;
        }
    }
    return true;
}

// The id the pattern gives the element k, j, l steps from the master along the three directions.
std::int64_t ElgenId(int master, const ElgenDirection (&d)[3], int k, int j, int l) {
    return master + std::int64_t{k} * d[0].elementStep + std::int64_t{j} * d[1].elementStep +
           std::int64_t{l} * d[2].elementStep;
}

// False, with the line refused, when the pattern would make an element an earlier line defined
// (the master aside, which the pattern makes again in its place): the solver refuses an element
// defined twice, and the line makes nothing.
bool ElgenMakesNewElements(Context& c, int master, const ElgenDirection (&d)[3]) {
    for (int l = 0; l < d[2].count; ++l) {
        for (int j = 0; j < d[1].count; ++j) {
            for (int k = 0; k < d[0].count; ++k) {
                const std::int64_t id = ElgenId(master, d, k, j, l);
                if (id != master && FitsId(id) &&
                    c.deck.elements.DefinesElement(static_cast<int>(id))) {
                    c.RefuseLine(
                        "*ELGEN would make element %s, which is defined already; the solver "
                        "refuses an element defined twice",
                        {std::to_string(id)});
                    return false;
                }
            }
        }
    }
    return true;
}

void GenerateElements(Context& c, int master, const std::vector<std::int32_t>& nodes,
                      const ElgenDirection (&d)[3]) {
    std::vector<std::int32_t> shifted(nodes.size());
    for (int l = 0; l < d[2].count; ++l) {
        for (int j = 0; j < d[1].count; ++j) {
            for (int k = 0; k < d[0].count; ++k) {
                const std::int64_t id = ElgenId(master, d, k, j, l);
                const std::int64_t offset = std::int64_t{k} * d[0].nodeStep +
                                            std::int64_t{j} * d[1].nodeStep +
                                            std::int64_t{l} * d[2].nodeStep;
                bool fits = FitsId(id);
                for (std::size_t p = 0; p < nodes.size() && fits; ++p) {
                    fits = FitsId(nodes[p] + offset);
                    shifted[p] = static_cast<std::int32_t>(nodes[p] + offset);
                }
                if (fits) {
                    c.state.readers.element.lines.Note(static_cast<int>(id), c.dataLine);
                    c.WarnMissingNode(
                        c.deck.elements.AddElement(abrElement(static_cast<int>(id), shifted)));
                    // The master, taken out and made again in its place, was counted when read.
                    c.state.counters.elements += id != master ? 1 : 0;
                }
            }
        }
    }
}

// The master, then count, node increment and element increment along each of three directions:
// a blank or missing field is 1, as the solver takes it; a field past the tenth is not read.
int ReadElgenLine(Context& c, const char* text) {
    const DataFields& f = c.fields;
    if (!c.FieldsRead(c.Cut(text, 10))) {
        return -1;
    }
    int master = 0;
    ReadInt(f[0], master);
    ElgenDirection d[3];
    for (int n = 0; n < 3; ++n) {
        const auto at = static_cast<std::size_t>(1 + 3 * n);
        ReadInt(f[at], d[n].count);
        ReadInt(f[at + 1], d[n].nodeStep);
        ReadInt(f[at + 2], d[n].elementStep);
    }
    abrElementList& elements = c.deck.elements;
    const abrElementView view = elements.FindElement(master);
    if (!view) {
        MissingMaster(c, master);
        return -1;
    }
    const std::vector<std::int32_t> nodes(view.begin(), view.end());
    if (!ElgenWithinBounds(c, master, nodes, d) || !ElgenMakesNewElements(c, master, d)) {
        return -1;
    }
    TakeOutMaster(elements, master);
    GenerateElements(c, master, nodes, d);
    return 0;
}

void ElgenLineAction(Context& c, DeckBlock, const char* text, int) {
    ReadElgenLine(c, text);
}

// ---- *ELCOPY -------------------------------------------------------------------------------

int IntParameter(const abrElementList& elements, int id) {
    abrParameterValue value = abrParameterValue::OfInt(0);
    elements.GetBlockParameter(id, value);
    return value.intValue;
}

std::string TextParameter(const abrElementList& elements, int id) {
    abrParameterValue value;
    elements.GetBlockParameter(id, value);
    return std::string(value.text, value.TextLength());
}

void EndElcopyBlock(Context& c, DeckBlock block) {
    abrElementList& elements = c.deck.elements;
    const int elementShift = IntParameter(elements, PARAM_ELEMENTSHIFT);
    const int nodeShift = IntParameter(elements, PARAM_SHIFTNODES);
    const std::string newSet = TextParameter(elements, PARAM_NEWSET);
    abrParameterValue probe;
    const bool reflect = elements.GetBlockParameter(PARAM_REFLECT, probe) == 1;
    const abrElementSet* old = elements.ElementSetByName(TextParameter(elements, PARAM_OLDSET));
    if (elementShift <= 0 || nodeShift <= 0 || old == nullptr || old->Count() == 0) {
        c.LeaveOutLine(
            "*ELCOPY needs ELEMENT SHIFT and SHIFT NODES of 1 or more and OLD SET, a "
            "defined element set with elements; no element is made");
        elements.CurrentElementBlock().Clear();
        return;
    }
    if (!c.WithinGenerationBound(old->Count(), Generated::kRecords, "elements")) {
        elements.CurrentElementBlock().Clear();
        return;
    }
    const std::vector<int> ids = old->Ids();
    for (const int id : ids) {
        const std::int64_t copy = std::int64_t{id} + elementShift;
        if (FitsId(copy) && elements.DefinesElement(static_cast<int>(copy))) {
            // The solver refuses an element defined twice: the block makes nothing.
            const int line = c.dataLine;
            c.dataLine = c.blockLine;
            c.RefuseLine(
                "*ELCOPY would make element %s, which is defined already; the solver refuses an "
                "element defined twice",
                {std::to_string(copy)});
            c.dataLine = line;
            elements.CurrentElementBlock().Clear();
            return;
        }
    }
    int index = 0;
    if (const abrElementBlock* first = elements.FindBlockOfElement(ids.front(), index)) {
        std::string type;
        first->GetType(type);
        elements.AddBlockParameter(PARAM_TYPE, abrParameterValue::OfText(type.c_str()));
    }
    if (!newSet.empty()) {
        elements.AddBlockParameter(PARAM_ELSET, abrParameterValue::OfText(newSet.c_str()));
    }
    std::vector<std::int32_t> nodes;
    for (const int id : ids) {
        const abrElementView view = elements.FindElement(id);
        const std::int64_t copy = std::int64_t{id} + elementShift;
        if (!view || !FitsId(copy)) {
            continue;
        }
        nodes.assign(view.begin(), view.end());
        bool fits = true;
        for (std::int32_t& node : nodes) {
            fits = fits && FitsId(std::int64_t{node} + nodeShift);
            node = fits ? node + nodeShift : node;
        }
        if (!fits) {
            continue;
        }
        if (reflect) {
            std::reverse(nodes.begin(), nodes.end());
        }
        c.state.readers.element.lines.Note(static_cast<int>(copy), c.blockLine);
        c.WarnMissingNode(elements.AddElement(abrElement(static_cast<int>(copy), nodes)));
        ++c.state.counters.elements;
    }
    elements.EndElementBlock();
    c.WriteDoneOnce(block, "  ...Done parsing *ELCOPY Block");
}

// ---- *NSET ---------------------------------------------------------------------------------

void ElsetWithData(Context& c) {
    c.LeaveOutLine(c.deck.nodes.NodeSetGenerate() != 0
                       ? "*NSET takes ELSET= or GENERATE, not both; the line is left out"
                       : "*NSET, ELSET= takes no data lines; the line is left out");
}

// False when the line is refused: a set it names would bring the deck's generated set ids past
// their bound.
bool NsetMemberField(Context& c, std::string_view field, int number) {
    int id = 0;
    if (ReadTargetId(field, id)) {
        id > 0 ? c.deck.nodes.AddNodeToNodeSet(id) : c.LeaveOutMember(field, number);
        return true;
    }
    if (!field.empty() && field.back() == '\r') {
        field.remove_suffix(1);
    }
    if (field.empty() || IsIntegerText(field)) {
        return true;
    }
    const std::string name = UpperCaseCopy(std::string(field));
    const abrNodeSet* named = c.deck.nodes.NodeSetByName(name);
    if (named == nullptr) {
        c.LeaveOutUndefinedSet(field, "node", number);
        return true;
    }
    if (!c.WithinGenerationBound(named != nullptr ? named->Count() : 0, Generated::kSetIds,
                                 "set ids")) {
        return false;
    }
    c.deck.nodes.AddNodeSetReferences(name);
    return true;
}

void ReadNsetLine(Context& c, DeckBlock, const char* text, int) {
    if (c.deck.nodes.NodeSetHasElset() != 0) {
        ElsetWithData(c);
        return;
    }
    DataFields& fields = c.fields;
    const int count = c.Cut(text, 16);
    if (c.deck.nodes.NodeSetGenerate() != 0) {
        int first = 0;
        int last = 0;
        int step = 1;
        if (c.SetRangeLine(first, last, step)) {
            c.deck.nodes.AddNodeRangeToNodeSet(first, last, step);
        }
        return;
    }
    c.NoteBlankMember(count);
    // The usual line of node numbers is read once, its declaration answered as it is read.
    int ids[DataFields::kMaxFields];
    if (PlainIntFields(fields, count, ids)) {
        for (int i = 0; i < count; ++i) {
            const std::string_view field = fields[static_cast<std::size_t>(i)];
            if (!field.empty()) {
                ids[i] > 0 ? c.deck.nodes.AddNodeToNodeSet(ids[i]) : c.LeaveOutMember(field, i + 1);
            }
        }
        return;
    }
    if (!c.FieldsRead(count)) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!NsetMemberField(c, fields[static_cast<std::size_t>(i)], i + 1)) {
            return;
        }
    }
}

void EndNsetBlock(Context& c, DeckBlock block) {
    abrNodePart& nodes = c.deck.nodes;
    if (nodes.NodeSetHasElset() != 0) {
        abrParameterValue name;
        nodes.GetNodeSetParameter(PARAM_ELSET, name);
        const abrElementList& elements = c.deck.elements;
        const abrElementSet* set =
            elements.ElementSetByName(std::string(name.text, name.TextLength()));
        std::int64_t count = 0;
        if (set != nullptr) {
            for (const int id : set->Ids()) {
                count += elements.FindElement(id).NodeCount();
            }
        }
        if (set != nullptr && c.WithinGenerationBound(count, Generated::kSetIds, "set ids")) {
            for (const int id : set->Ids()) {
                for (const std::int32_t node : elements.FindElement(id)) {
                    nodes.AddNodeToNodeSet(node);
                }
            }
        }
    }
    if (nodes.NodeSetHasElset() == 0) {
        c.WarnRepeatedMembers(nodes.CurrentNodeSet(), "*NSET", "node",
                              nodes.NodeSetByName(nodes.CurrentNodeSet().GetName()));
    }
    nodes.SetNodeSetFlag(1);
    const std::string name = nodes.CurrentNodeSet().GetName();
    const bool added = nodes.AddNodeSet();
    c.WarnEmptySet(block, nodes.NodeSetByName(name), "*NSET", name, "node");
    c.WriteDoneOnce(block, "  ...Done parsing *NSET Block");
    if (added) {
        ++c.state.counters.nsets;
    }
}

}  // namespace

void AddElementGenerationActions(KeywordActionTable& table) {
    // Master element, then per direction: count, node step, element step.
    table.SetDataLineAction(B::Elgen, ElgenLineAction, "|I");
    // A generation is its lines: a block without them is named and makes nothing.
    table.NeedDataLines({B::Elgen});
    table.SetEndAction(B::Elcopy, EndElcopyBlock);
    // ccx reads neither keyword: the bricks a form makes are judged against the same bricks
    // given one by one.
    static constexpr DocumentedForm kForms[] = {
        {B::Elgen, "*ELGEN, ELSET=EALL", "1, 3, 4, 1",
         "*ELEMENT, TYPE=C3D8, ELSET=EALL\n2, 5, 9, 10, 6, 8, 12, 11, 7\n3, 9, 13, 14, 10, 12, 16, "
         "15, 11"},
        {B::Elgen, "*ELGEN, ELSET=EALL", "1, 3, 4",
         "*ELEMENT, TYPE=C3D8, ELSET=EALL\n2, 5, 9, 10, 6, 8, 12, 11, 7\n3, 9, 13, 14, 10, 12, 16, "
         "15, 11"},
        {B::Elgen, "*ELGEN, ELSET=EALL", "1, 3, 4, 1,",
         "*ELEMENT, TYPE=C3D8, ELSET=EALL\n2, 5, 9, 10, 6, 8, 12, 11, 7\n3, 9, 13, 14, 10, 12, 16, "
         "15, 11"},
        {B::Elcopy, "*ELCOPY, ELEMENT SHIFT=1, OLD SET=E2, SHIFT NODES=4, NEW SET=E3", "",
         "*ELEMENT, TYPE=C3D8, ELSET=E3\n3, 9, 13, 14, 10, 12, 16, 15, 11"},
        {B::Elcopy, "*ELCOPY, OLD SET=E2, NEW SET=E3, ELEMENT SHIFT=1, SHIFT NODES=4", "",
         "*ELEMENT, TYPE=C3D8, ELSET=E3\n3, 9, 13, 14, 10, 12, 16, 15, 11"},
    };
    table.DocumentForms(kForms);
    // Members: ids or set names (a GENERATE range's fields are checked by SetRangeLine).
    table.SetDataLineAction(B::Nset, ReadNsetLine, "!|T");
    // The bar's loaded tip nodes: ids, a range, the sets that hold them, an element set's nodes.
    static constexpr DocumentedForm kNsetForms[] = {
        {B::Nset, "*NSET, NSET=TIP", "13, 14, 15, 16", nullptr},
        {B::Nset, "*NSET, NSET=TIP", "13, 14, 15, 16,", nullptr},
        {B::Nset, "*NSET, NSET=TIP", "13, 14\n15, 16", nullptr},
        {B::Nset, "*NSET, NSET=TIP, GENERATE", "13, 16, 1", nullptr},
        {B::Nset, "*NSET, NSET=TIP, GENERATE", "13, 16", nullptr},
        {B::Nset, "*NSET, NSET=TIP", "TIPA, TIPB", nullptr},
        {B::Nset, "*NSET, NSET=TIP", "TIPA, 15, 16", nullptr},
        {B::Nset, "*NSET, NSET=TIP, UNSORTED", "16, 15, 14, 13", nullptr},
        {B::Nset, "*NSET, NSET=TIP, ELSET=ETIP", "", nullptr},
    };
    table.DocumentForms(kNsetForms);
    table.SetEndAction(B::Nset, EndNsetBlock);
}

}  // namespace PelmorOrvia
