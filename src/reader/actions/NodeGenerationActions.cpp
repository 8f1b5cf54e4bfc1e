#include "reader/actions/NodeGenerationActions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/NodeInGlobal.h"
#include "reader/base/DeckText.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/geometry/abr3DMatrix.h"
#include "reader/geometry/abr3DVector.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

double IntegerPower(double x, int n) {
    // The magnitude in 64 bits: -INT_MIN does not fit in an int.
    auto e = static_cast<std::uint64_t>(n < 0 ? -static_cast<std::int64_t>(n) : n);
    double result = 1.0;
    double square = x;
    while (e != 0) {
        if ((e & 1U) != 0) {
            result *= square;
        }
        square *= square;
        e >>= 1U;
    }
    return n < 0 ? 1.0 / result : result;
}

namespace {

using Context = KeywordActionContext;
using B = DeckBlock;

// A generation line (or block end) that cannot make its nodes: left out with the deck's file and
// line, the keyword and why (the elements on the nodes it would have made are left out and named
// in their turn) (what's first "%s" is the keyword); always -1, the step's result.
int ErrorPair(Context& c, DeckBlock block, const char* what, std::vector<std::string> values = {}) {
    values.insert(values.begin(), DeckBlockName(block));
    c.LeaveOutLine(what, values);
    return -1;
}

abr3DVector Point(const abrVector& v) {
    return abr3DVector::FromAnyVector(v);
}

// A new node of the current block, counted for the summary.
void MakeNode(Context& c, std::int64_t id, const abrVector& at) {
    c.NoteNodeDefinedAgain(static_cast<int>(id));
    c.deck.nodes.AddNode(abrNode(static_cast<int>(id), Point(at)));
    ++c.state.counters.nodes;
}

void AddToBlockNset(Context& c, int id) {
    if (c.deck.nodes.NodeBlockHasNset() != 0) {
        c.deck.nodes.AddNodeToNodeSet(id);
    }
}

// ---- *NGEN ---------------------------------------------------------------------------------

// Reads fields first .. first + 2 that the line has into v: a blank or missing one is 0.0, as
// the solver takes it (the line's declaration has passed every given field as a real).
void ReadPresentReals(const DataFields& fields, int count, int first, abr3DVector& v) {
    for (int i = 0; i < 3 && first + i < count; ++i) {
        ReadReal(fields[static_cast<std::size_t>(first + i)], v.At(i));
    }
}

struct NgenLine {
    int first = 0;               // F
    int last = 0;                // G
    std::int64_t increment = 1;  // i
    std::int64_t intervals = 0;  // (G - F) / i
    abr3DVector a;
    abr3DVector b;
    abr3DVector q;
    abr3DVector normal;

    // The number of nodes between F and G: ids F + k i strictly between them.
    std::int64_t Inner() const {
        const std::int64_t span = std::int64_t{last} - first;
        const std::int64_t step = increment < 0 ? -increment : increment;
        const std::int64_t magnitude = span < 0 ? -span : span;
        return (magnitude - 1) / step;
    }
    std::int64_t IdAt(std::int64_t k) const { return first + k * increment; }
};

void NgenStraight(Context& c, const NgenLine& line) {
    const abrVector step = line.b.Minus(line.a).DividedBy(static_cast<double>(line.intervals));
    abrVector at = line.a;
    for (std::int64_t k = 1; k <= line.Inner(); ++k) {
        at.AddInPlace(step);
        MakeNode(c, line.IdAt(k), at);
    }
}

void NgenArc(Context& c, const NgenLine& line) {
    const abr3DMatrix frame =
        abr3DMatrix::FromThreePoints(line.q, line.a, line.b, c.deck.listing, c.PlaceOf(c.dataLine));
    const abrMatrix toLocal = abrMatrix::Transposed(frame);
    const abr3DVector a =
        abr3DVector::ToCylindrical(abrMatrix::VectorTimes(line.a.Minus(line.q), toLocal));
    const abr3DVector b =
        abr3DVector::ToCylindrical(abrMatrix::VectorTimes(line.b.Minus(line.q), toLocal));
    const double radius = (a.At(0) + b.At(0)) / 2.0;
    const double from = a.At(1);
    double to = b.At(1);
    const abrVector plane =
        abr3DVector::Cross(line.a.Minus(line.q), line.b.Minus(line.q)).Normalized();
    if (line.normal.Norm() > 1e-6 && line.normal.Dot(plane) < 0.0) {
        to = to >= 0.0 ? to - 360.0 : to + 360.0;
    }
    if (to == from) {
        to += 360.0;
    }
    const double sweep = (to - from) / static_cast<double>(line.intervals);
    for (std::int64_t k = 1; k <= line.Inner(); ++k) {
        const abr3DVector local(radius, from + static_cast<double>(k) * sweep, 0.0);
        MakeNode(c, line.IdAt(k),
                 line.q.Plus(abrMatrix::VectorTimes(abr3DVector::FromCylindrical(local), frame)));
    }
}

void NgenParabola(Context& c, const NgenLine& line) {
    for (std::int64_t k = 1; k <= line.Inner(); ++k) {
        const double s = static_cast<double>(k) / static_cast<double>(line.intervals);
        const abrVector at = line.a.Times((1.0 - s) * (1.0 - 2.0 * s))
                                 .Plus(line.q.Times(4.0 * s * (1.0 - s)))
                                 .Plus(line.b.Times(s * (2.0 * s - 1.0)));
        MakeNode(c, line.IdAt(k), at);
    }
}

int ReadNgenLine(Context& c, DeckBlock block, const char* text) {
    const int count = c.Cut(text, 10);
    if (!c.FieldsRead(count)) {
        return -1;
    }
    const DataFields& f = c.fields;
    abrNodePart& nodes = c.deck.nodes;
    NgenLine line;
    if (!ReadInt(f[0], line.first) || !ReadInt(f[1], line.last)) {
        return ErrorPair(c, block, "%s: the end nodes '%s' and '%s' are not both whole numbers",
                         {std::string(f[0]), std::string(f[1])});
    }
    int increment = 1;
    ReadInt(f[2], increment);
    if (increment == 0) {
        return ErrorPair(c, block, "%s: the increment is 0");
    }
    line.increment = increment;
    const char type = nodes.NgenLineType();
    int third = 0;
    abr3DVector given;
    if (type != 'L') {
        if (count >= 4) {
            ReadInt(f[3], third);
        }
        ReadPresentReals(f, count, 4, given);
        if (type == 'C') {
            ReadPresentReals(f, count, 7, line.normal);
        }
    }
    const abrNodeView a = nodes.FindNode(line.first);
    const abrNodeView b = nodes.FindNode(line.last);
    line.intervals = (std::int64_t{line.last} - line.first) / line.increment;
    if (a == nullptr || b == nullptr) {
        return ErrorPair(c, block, "%s: the end node %s is not defined",
                         {std::to_string(a == nullptr ? line.first : line.last)});
    }
    if (line.intervals < 2) {
        return ErrorPair(c, block, "%s: the line makes no node between %s and %s",
                         {std::to_string(line.first), std::to_string(line.last)});
    }
    if (!c.WithinGenerationBound(line.Inner(), Generated::kRecords, "nodes")) {
        return -1;
    }
    nodes.CurrentNodeBlock().Reserve(static_cast<std::size_t>(line.Inner()));
    line.a = a->Coordinates();
    line.b = b->Coordinates();
    if (type == 'L') {
        AddToBlockNset(c, line.first);
        AddToBlockNset(c, line.last);
        NgenStraight(c, line);
        return 0;
    }
    if (type != 'C' && type != 'P') {
        return 0;
    }
    if (third != 0) {
        const abrNodeView q = nodes.FindNode(third);
        if (q == nullptr) {
            return ErrorPair(c, block, "%s: the third node %s is not defined",
                             {std::to_string(third)});
        }
        line.q = q->Coordinates();
    } else {
        line.q = NodeInGlobal(nodes, given);
    }
    AddToBlockNset(c, line.first);
    AddToBlockNset(c, line.last);
    if (type == 'C') {
        NgenArc(c, line);
    } else {
        NgenParabola(c, line);
    }
    return 0;
}

void NgenLineAction(Context& c, DeckBlock block, const char* text, int) {
    ReadNgenLine(c, block, text);
}

// ---- *NFILL --------------------------------------------------------------------------------

// The fraction of the way from set 1 of the k-th of n intervals' end, under BIAS b.
double BiasFraction(double b, int k, int n, bool twoStep) {
    if (b > 0.999999 && b < 1.000001) {
        return static_cast<double>(k) / n;
    }
    if (!twoStep) {
        return (1.0 - IntegerPower(b, k)) * IntegerPower(b, n - k) / (1.0 - IntegerPower(b, n));
    }
    const double c = (1.0 - b) / (2.0 * b);
    const auto p = [b](int e) { return IntegerPower(b, e); };
    if (n % 2 == 0) {
        return k % 2 == 0 ? (1.0 - p(k / 2)) * p((n - k) / 2) / (1.0 - p(n / 2))
                          : (c + 1.0 - p((k - 1) / 2)) * p((n - k + 1) / 2) / (1.0 - p(n / 2));
    }
    return k % 2 == 0 ? (1.0 - p(k / 2)) * p((n - k - 1) / 2) / (c + 1.0 - p((n - 1) / 2))
                      : (1.0 - p((k - 1) / 2) + c) * p((n - k) / 2) / (1.0 - p((n - 1) / 2) + c);
}

// The step factor of the k-th SINGULAR node: 1, 3, then 6, 6, 10, 10, ... (k >= 3).
int SingularStep(int k) {
    return k == 1 ? 1 : k == 2 ? 3 : ((k - 3) / 2) * 4 + 6;
}

struct NfillRule {
    int intervals = 1;  // N
    int increment = 1;  // I
    bool bias = false;
    double biasValue = 1.0;
    bool twoStep = false;
    bool singular = false;
    int singularValue = 1;
};

NfillRule NfillRuleOf(const abrNodePart& nodes) {
    NfillRule rule;
    abrParameterValue value;
    rule.bias = nodes.NfillHasBias() != 0;
    if (rule.bias && nodes.GetNodeBlockParameter(PARAM_BIAS, value) == 1) {
        rule.biasValue = value.doubleValue;
    }
    // BIAS without a number records 0, which is no spacing at all: the even one instead.
    if (rule.biasValue == 0.0) {
        rule.biasValue = 1.0;
    }
    rule.twoStep = nodes.NfillHasTwoStep() != 0;
    rule.singular = !rule.bias && nodes.NfillHasSingular() != 0;
    value = abrParameterValue::OfInt(1);
    if (rule.singular && nodes.GetNodeBlockParameter(PARAM_SINGULAR, value) == 1) {
        rule.singularValue = value.intValue;
    }
    return rule;
}

abr3DVector CoordinatesOrOrigin(const abrNodePart& nodes, int id) {
    const abrNodeView node = nodes.FindNode(id);
    return node != nullptr ? node->Coordinates() : abr3DVector();
}

void NfillPair(Context& c, const NfillRule& rule, int one, int two) {
    const abr3DVector a = CoordinatesOrOrigin(c.deck.nodes, one);
    const abr3DVector b = CoordinatesOrOrigin(c.deck.nodes, two);
    const int n = rule.intervals;
    const std::int64_t increment = rule.increment;
    if (rule.singular) {
        const bool fromTwo = rule.singularValue == 2;
        abrVector at = fromTwo ? b : a;
        const abrVector direction = fromTwo ? a.Minus(b) : b.Minus(a);
        const double squared = static_cast<double>(n) * n;
        for (int k = 1; k < n; ++k) {
            at.AddInPlace(direction.Times(SingularStep(k) / squared));
            MakeNode(c, fromTwo ? two - k * increment : one + k * increment, at);
        }
        return;
    }
    const abrVector span = b.Minus(a);
    for (int k = 1; k < n; ++k) {
        const double u = rule.bias ? BiasFraction(rule.biasValue, k, n, rule.twoStep)
                                   : static_cast<double>(k) / n;
        MakeNode(c, one + k * increment, a.Plus(span.Times(u)));
    }
}

int ReadNfillLine(Context& c, DeckBlock block, const char* text) {
    const int count = c.Cut(text, 4);
    if (!c.FieldsRead(count)) {
        return -1;
    }
    const DataFields& f = c.fields;
    abrNodePart& nodes = c.deck.nodes;
    NfillRule rule = NfillRuleOf(nodes);
    ReadInt(f[2], rule.intervals);
    if (count == 4) {
        ReadInt(f[3], rule.increment);
    }
    const abrNodeSet* one = nodes.NodeSetByName(UpperCaseCopy(std::string(f[0])));
    const abrNodeSet* two = nodes.NodeSetByName(UpperCaseCopy(std::string(f[1])));
    if (one == nullptr || two == nullptr) {
        return ErrorPair(c, block, "%s: the node set %s is not defined",
                         {std::string(one == nullptr ? f[0] : f[1])});
    }
    if (rule.increment == 0) {
        return ErrorPair(c, block, "%s: the increment is 0");
    }
    if (rule.singular && rule.intervals % 2 != 0) {
        return ErrorPair(c, block, "%s: SINGULAR needs an even number of intervals, not %s",
                         {std::to_string(rule.intervals)});
    }
    // The stored sets do not move while the work block grows; the ids are read in place.
    const std::vector<int>& ones = one->Ids();
    const std::vector<int>& twos = two->Ids();
    const std::size_t pairs = ones.size() < twos.size() ? ones.size() : twos.size();
    const std::int64_t perPair = rule.intervals > 1 ? rule.intervals - 1 : 0;
    if (!c.WithinGenerationBound(static_cast<std::int64_t>(pairs) * perPair, Generated::kRecords,
                                 "nodes")) {
        return -1;
    }
    nodes.CurrentNodeBlock().Reserve(pairs * static_cast<std::size_t>(perPair));
    for (std::size_t p = 0; p < pairs; ++p) {
        if ((std::int64_t{twos[p]} - ones[p]) / rule.increment != rule.intervals) {
            return ErrorPair(
                c, block, "%s: nodes %s and %s are not %s increments apart",
                {std::to_string(ones[p]), std::to_string(twos[p]), std::to_string(rule.intervals)});
        }
        AddToBlockNset(c, ones[p]);
        AddToBlockNset(c, twos[p]);
        NfillPair(c, rule, ones[p], twos[p]);
    }
    return 0;
}

void NfillLineAction(Context& c, DeckBlock block, const char* text, int) {
    ReadNfillLine(c, block, text);
}

// ---- *NCOPY and *NMAP data lines -----------------------------------------------------------

// How many values each line of an *NCOPY block gives, by the block's form: SHIFT the shift (3),
// then two points of the rotation axis and the angle (7); POLE the pole node, or 0 and the pole's
// point (4); REFLECT=POINT the point (3), LINE two points of the line (6), MIRROR two points of
// the plane and the third's X (7), then its Y and Z (2). Empty when the block names no form (its
// end says so).
std::vector<int> NcopyLineWidths(const abrNodePart& nodes) {
    if (nodes.NcopyHasPole() != 0) {
        return {4};
    }
    if (nodes.NcopyHasReflect() != 0) {
        const char type = nodes.NcopyReflectType();
        return type == 'L'   ? std::vector<int>{6}
               : type == 'M' ? std::vector<int>{7, 2}
                             : std::vector<int>{3};
    }
    return nodes.NcopyHasShift() != 0 ? std::vector<int>{3, 7} : std::vector<int>{};
}

// The same for *NMAP by its TYPE: the origin and a second point (6), then the third point and
// the scale factors (6); DIAMOND gives two points on each of its first two lines (6, 6) and the
// scale factors on a third (3). Empty for a type the import does not map (its end says so).
std::vector<int> NmapLineWidths(const abrNodePart& nodes) {
    switch (nodes.NmapType()) {
        case 'R':
        case 'C':
        case 'S':
        case 'T':
            return {6, 6};
        case 'D':
            return {6, 6, 3};
        default:
            return {};
    }
}

// One line of an *NCOPY or *NMAP block: each value takes its place in the block's values by the
// line's place among the form's lines (widths); a blank or missing field is 0, not given, as the
// solver takes it, so the next line's values keep their places; a field past its line's width,
// and a line past the form's, is not read (and so named at its line). A block without a form
// (widths empty; its end names it) takes the line's first most fields as they come.
void ReadBlockValueLine(Context& c, DeckBlock block, const char* text,
                        const std::vector<int>& widths, int most) {
    abrNodePart& nodes = c.deck.nodes;
    const int count = c.Cut(text);
    if (!c.FieldsRead(count)) {
        c.state.readers.nodeBlockValuesLeftOut = true;
        return;
    }
    // The line's place in the form: the values held so far end the lines before it.
    int width = std::min(count, most);
    if (!widths.empty()) {
        const std::size_t held = nodes.CurrentNodeBlockData().Values().size();
        std::size_t start = 0;
        width = 0;
        for (const int w : widths) {
            if (start == held) {
                width = w;
                break;
            }
            start += static_cast<std::size_t>(w);
        }
    }
    const bool pole = block == B::Ncopy && nodes.NcopyHasPole() != 0;
    for (int i = 0; i < width; ++i) {
        const auto at = static_cast<std::size_t>(i);
        double value = 0.0;
        if (i == 1 && pole && nodes.CurrentNodeBlockData().RealAt(0) >= 1.0) {
            break;  // a pole node: the point after it is not read
        }
        if (i >= count || c.fields.IsEmpty(at)) {
            nodes.AddNodeBlockValue(0.0, 0);
        } else if (ReadReal(c.fields[at], value)) {
            nodes.AddNodeBlockValue(value, 1);
        } else {
            ErrorPair(c, block, "%s: the value '%s' is not a number", {std::string(c.fields[at])});
            nodes.AddNodeBlockValue(0.0, 0);
        }
    }
}

void ReadNcopyLine(Context& c, DeckBlock block, const char* text, int) {
    ReadBlockValueLine(c, block, text, NcopyLineWidths(c.deck.nodes), 7);
}

void ReadNmapLine(Context& c, DeckBlock block, const char* text, int) {
    ReadBlockValueLine(c, block, text, NmapLineWidths(c.deck.nodes), 6);
}

// ---- Block ends ----------------------------------------------------------------------------

// The block's values, counted from 1; 0.0 past the end.
struct BlockValues {
    const abrNodeBlockData& data;
    double At(int k) const { return data.RealAt(k - 1); }
    bool Given(int k) const { return data.IsGiven(k - 1) != 0; }
    abr3DVector PointAt(int k) const { return abr3DVector(At(k), At(k + 1), At(k + 2)); }
    int Count() const { return static_cast<int>(data.Values().size()); }
};

// The stored set named by a text parameter of the node block, or null.
const abrNodeSet* BlockSet(const abrNodePart& nodes, int id) {
    abrParameterValue value;
    if (nodes.GetNodeBlockParameter(id, value) != 1) {
        return nullptr;
    }
    return nodes.NodeSetByName(UpperCaseCopy(std::string(value.text, value.TextLength())));
}

// Where each copy of a node goes: the position of copy j (1-based) of the old node at p. The
// letter: 'O' pole, 'S' shift, or the REFLECT type ('P' point, 'L' line, 'M' mirror plane).
class NcopyPlacement {
  public:
    NcopyPlacement(Context& c, char how, const BlockValues& v) : how_(how) {
        abrParameterValue multiple = abrParameterValue::OfInt(1);
        switch (how) {
            case 'S':
                c.deck.nodes.GetNodeBlockParameter(PARAM_MULTIPLE, multiple);
                copies_ = multiple.intValue;
                shift_ = v.PointAt(1);
                a_ = v.PointAt(4);
                angle_ = v.At(10);
                // A shift that turns nothing (the rotation line left off, or its angle 0) reads
                // no axis: its points, all 0, are no degenerate axis to name.
                if (angle_ != 0.0) {
                    frame_ = abr3DMatrix::FromTwoPoints(a_, v.PointAt(7), c.deck.listing,
                                                        c.PlaceOf(c.blockLine));
                }
                break;
            case 'L':
            case 'M':
                a_ = v.PointAt(1);
                axis_ = Point(v.PointAt(4).Minus(a_));
                if (how == 'M') {
                    axis_ = Point(abr3DVector::Cross(axis_, v.PointAt(7).Minus(a_)).Normalized());
                }
                break;
            default:  // 'P', and 'O' until the pole is found
                a_ = v.PointAt(1);
                break;
        }
    }
    void SetPole(const abr3DVector& pole) { a_ = pole; }
    int Copies() const { return copies_; }
    abrVector At(const abr3DVector& p, int j) const {
        switch (how_) {
            case 'S': {
                const abrVector local =
                    abrMatrix::VectorTimes(p.Plus(shift_).Minus(a_), abrMatrix::Transposed(frame_));
                const abrVector turned = abrMatrix::VectorTimes(
                    local, abr3DMatrix::Rotation(1, static_cast<double>(j) * angle_));
                return a_.Plus(abrMatrix::VectorTimes(turned, frame_));
            }
            case 'L': {
                const double length = axis_.Dot(axis_);
                const double t = length > 0.0 ? axis_.Dot(p.Minus(a_)) / length : 0.0;
                return a_.Times(2.0).Minus(p).Plus(axis_.Times(2.0 * t));
            }
            case 'M':
                return p.Minus(axis_.Times(2.0 * axis_.Dot(p.Minus(a_))));
            case 'O':  // away from the pole: the old node midway between pole and copy
                return p.Times(2.0).Minus(a_);
            default:
                return a_.Times(2.0).Minus(p);
        }
    }

  private:
    char how_;
    int copies_ = 1;
    abr3DVector a_;
    abr3DVector axis_;
    abr3DVector shift_;
    abr3DMatrix frame_{1.0};
    double angle_ = 0.0;
};

void EndNcopyBlock(Context& c, DeckBlock block) {
    abrNodePart& nodes = c.deck.nodes;
    if (c.state.blockLeftOut) {
        return;  // no data line: named at the keyword line, and no copy is placed by zeros
    }
    if (std::exchange(c.state.readers.nodeBlockValuesLeftOut, false)) {
        ErrorPair(c, block,
                  "%s: a line of the block's values was left out; the block makes no "
                  "nodes");
        return;
    }
    nodes.SetNodeBlockKind(abrNodeBlockData::kNcopy);
    if (nodes.CurrentNodeBlockData().GetKind() != abrNodeBlockData::kNcopy) {
        ErrorPair(c, block, "%s: the block's values do not read");
        return;
    }
    const abrNodeSet* old = BlockSet(nodes, PARAM_OLDSET);
    abrParameterValue change;
    if (old == nullptr || nodes.GetNodeBlockParameter(PARAM_CHANGENUMBER, change) != 1) {
        ErrorPair(c, block, "%s needs OLD SET, a defined node set, and CHANGE NUMBER");
        return;
    }
    const bool pole = nodes.NcopyHasPole() != 0;
    const bool reflect = nodes.NcopyHasReflect() != 0;
    if (!pole && !reflect && nodes.NcopyHasShift() == 0) {
        ErrorPair(c, block, "%s needs one of POLE, REFLECT and SHIFT");
        return;
    }
    const BlockValues values{nodes.CurrentNodeBlockData()};
    const char how = pole ? 'O' : reflect ? nodes.NcopyReflectType() : 'S';
    if (reflect && how != 'P' && how != 'L' && how != 'M') {
        nodes.EndNodeBlock();
        c.WriteDoneOnce(block, "  ...Done parsing *NCOPY Block");
        return;
    }
    NcopyPlacement placement(c, how, values);
    if (!c.WithinGenerationBound(std::int64_t{old->Count()} * std::max(placement.Copies(), 0),
                                 Generated::kRecords, "nodes")) {
        return;
    }
    c.deck.nodes.CurrentNodeBlock().Reserve(
        static_cast<std::size_t>(old->Count()) *
        static_cast<std::size_t>(std::max(placement.Copies(), 0)));
    if (pole) {
        const double first = values.At(1) + 1e-6;
        if (values.Count() >= 1 && first >= 1.0 && first < 2147483648.0) {
            const abrNodeView node = nodes.FindNode(static_cast<int>(first));
            if (node == nullptr) {
                ErrorPair(c, block, "%s: the pole node %s is not defined",
                          {std::to_string(static_cast<int>(first))});
                return;
            }
            placement.SetPole(node->Coordinates());
        } else {
            placement.SetPole(values.PointAt(2));
        }
    }
    abrParameterValue newSet;
    if (nodes.GetNodeBlockParameter(PARAM_NEWSET, newSet) == 1) {
        nodes.AddNodeBlockParameter(PARAM_NSET, newSet);
    }
    // The stored sets do not move while the work block grows; the ids are read in place.
    const std::int64_t offset = change.intValue;
    for (const int id : old->Ids()) {
        const abrNodeView node = nodes.FindNode(id);
        if (node == nullptr) {
            continue;
        }
        const abr3DVector p = node->Coordinates();
        for (int j = 1; j <= placement.Copies(); ++j) {
            const std::int64_t copy = id + j * offset;
            if (FitsId(copy)) {
                MakeNode(c, copy, placement.At(p, j));
            }
        }
    }
    nodes.EndNodeBlock();
    c.WriteDoneOnce(block, "  ...Done parsing *NCOPY Block");
}

// The new position of a node at p under the *NMAP type letter.
class NmapMapping {
  public:
    NmapMapping(Context& c, char type, const BlockValues& v) : type_(type), origin_(v.PointAt(1)) {
        const int scaleAt = type == 'D' ? 13 : 10;
        for (int i = 0; i < 3; ++i) {
            // A scale factor the block does not give (a blank field, a line cut short) is 1.
            scale_.At(i) = v.Given(scaleAt + i) ? v.At(scaleAt + i) : 1.0;
        }
        ImportListing& listing = c.deck.listing;
        if (type == 'D') {
            frame_ = abr3DMatrix::FromFourPoints(origin_, v.PointAt(4), v.PointAt(7), v.PointAt(10),
                                                 listing, c.PlaceOf(c.blockLine));
            return;
        }
        frame_ = abr3DMatrix::FromThreePoints(origin_, v.PointAt(4), v.PointAt(7), listing,
                                              c.PlaceOf(c.blockLine));
        if (type == 'C' || type == 'S') {
            frame_ = abr3DMatrix(
                abr3DMatrix::Rotation(3, 90.0).Times(abr3DMatrix::Rotation(2, 90.0)).Times(frame_));
        }
        ringRadius_ = v.PointAt(4).Minus(origin_).Norm();
    }
    // The values a type needs; 0 for a letter that is no type.
    static int ValuesNeeded(char type) {
        switch (type) {
            case 'R':
            case 'C':
            case 'S':
            case 'T':
                return 9;
            case 'D':
                return 12;
            default:
                return 0;
        }
    }
    abrVector At(const abr3DVector& p) const {
        const abr3DVector q = Point(scale_.ComponentTimes(p));
        abr3DVector local = q;
        if (type_ == 'C') {
            local = abr3DVector::FromCylindrical(q);
        } else if (type_ == 'S') {
            local = abr3DVector::FromSpherical(q);
        } else if (type_ == 'T') {
            const double theta = abrDegreesToRadians(q.At(1));
            const double phi = abrDegreesToRadians(q.At(2));
            const double reach = ringRadius_ - q.At(0) * std::cos(theta);
            local = abr3DVector(std::cos(phi) * reach, std::sin(phi) * reach,
                                q.At(0) * std::sin(theta));
        }
        return origin_.Plus(abrMatrix::VectorTimes(local, frame_));
    }

  private:
    char type_;
    abr3DVector origin_;
    abr3DVector scale_;
    abr3DMatrix frame_{1.0};
    double ringRadius_ = 0.0;
};

void EndNmapBlock(Context& c, DeckBlock block) {
    abrNodePart& nodes = c.deck.nodes;
    if (std::exchange(c.state.readers.nodeBlockValuesLeftOut, false)) {
        ErrorPair(c, block,
                  "%s: a line of the block's values was left out; the block makes no "
                  "nodes");
        return;
    }
    nodes.SetNodeBlockKind(abrNodeBlockData::kNmap);
    if (nodes.CurrentNodeBlockData().GetKind() != abrNodeBlockData::kNmap) {
        ErrorPair(c, block, "%s: the block's values do not read");
        return;
    }
    const abrNodeSet* set = BlockSet(nodes, PARAM_NSET);
    abrParameterValue typeValue;
    if (set == nullptr || nodes.GetNodeBlockParameter(PARAM_TYPE, typeValue) != 1) {
        ErrorPair(c, block, "%s needs NSET, a defined node set, and TYPE");
        return;
    }
    const char type = nodes.NmapType();
    const BlockValues values{nodes.CurrentNodeBlockData()};
    const int needed = NmapMapping::ValuesNeeded(type);
    if (needed == 0 || values.Count() < needed) {
        needed == 0 ? ErrorPair(c, block, "%s: the TYPE is not one the import maps")
                    : ErrorPair(c, block, "%s: the TYPE needs %s values, the block gives %s",
                                {std::to_string(needed), std::to_string(values.Count())});
        return;
    }
    const NmapMapping mapping(c, type, values);
    for (const int id : set->Ids()) {
        if (const abrNodeRef node = nodes.FindNode(id)) {
            node->SetCoordinates(Point(mapping.At(node->Coordinates())));
            node->SetTransformNumber(0);
        }
    }
    nodes.EndNodeBlock();
    c.WriteDoneOnce(block, "  ...Done parsing *NMAP Block");
}

}  // namespace

void AddNodeGenerationActions(KeywordActionTable& table) {
    // End nodes, increment, third node, then the third point's and the normal's coordinates.
    table.SetDataLineAction(B::Ngen, NgenLineAction, "IIIIRRRRRR");
    // Two node sets, intervals, increment.
    table.SetDataLineAction(B::Nfill, NfillLineAction, "--II");
    table.SetDataLineAction(B::Ncopy, ReadNcopyLine, "|R");
    table.SetDataLineAction(B::Nmap, ReadNmapLine, "|R");
    // ccx reads none of these keywords: each form's nodes are judged against the same nodes
    // given one by one (the bar's inner nodes between its ends, its tip copied from its held
    // end (or mirrored, or projected from a pole), its nodes mapped from twice its length).
    static constexpr const char* kInner =
        "*NODE, NSET=NALL\n102, 1., 0., 0.\n103, 2., 0., 0.\n202, 1., 1., 0.\n203, 2., 1., "
        "0.\n302, 1., 1., 1.\n303, 2., 1., 1.\n402, 1., 0., 1.\n403, 2., 0., 1.";
    static constexpr const char* kTip =
        "*NODE, NSET=NALL\n104, 3., 0., 0.\n204, 3., 1., 0.\n304, 3., 1., 1.\n404, 3., 0., 1.";
    static constexpr DocumentedForm kForms[] = {
        {B::Ngen, "*NGEN, NSET=NALL", "101, 104, 1\n201, 204, 1\n301, 304, 1\n401, 404, 1", kInner},
        {B::Ngen, "*NGEN, NSET=NALL", "101, 104\n201, 204\n301, 304\n401, 404", kInner},
        {B::Ngen, "*NGEN", "101, 104, 1\n201, 204, 1\n301, 304, 1\n401, 404, 1",
         "*NODE\n102, 1., 0., 0.\n103, 2., 0., 0.\n202, 1., 1., 0.\n203, 2., 1., 0.\n302, 1., 1., "
         "1.\n303, 2., 1., 1.\n402, 1., 0., 1.\n403, 2., 0., 1."},
        {B::Ngen, "*NGEN, NSET=NALL, SYSTEM=R",
         "101, 104, 1\n201, 204, 1\n301, 304, 1\n401, 404, 1", kInner},
        {B::Nfill, "*NFILL, NSET=NALL", "LEFT, RIGHT, 3, 1", kInner},
        {B::Nfill, "*NFILL, NSET=NALL", "LEFT, RIGHT, 3", kInner},
        {B::Nfill, "*NFILL", "LEFT, RIGHT, 3, 1",
         "*NODE\n102, 1., 0., 0.\n103, 2., 0., 0.\n202, 1., 1., 0.\n203, 2., 1., 0.\n302, 1., 1., "
         "1.\n303, 2., 1., 1.\n402, 1., 0., 1.\n403, 2., 0., 1."},
        {B::Ncopy, "*NCOPY, CHANGE NUMBER=3, OLD SET=LEFT, SHIFT, NEW SET=NALL",
         "3., 0., 0.\n0., 0., 0., 0., 0., 1., 0.", kTip},
        {B::Ncopy, "*NCOPY, CHANGE NUMBER=3, OLD SET=LEFT, SHIFT, NEW SET=NALL", "3., 0., 0.",
         kTip},
        {B::Ncopy, "*NCOPY, CHANGE NUMBER=3, OLD SET=LEFT, SHIFT, NEW SET=NALL", "3.", kTip},
        {B::Ncopy, "*NCOPY, CHANGE NUMBER=3, OLD SET=LEFT, SHIFT", "3., 0., 0.",
         "*NODE\n104, 3., 0., 0.\n204, 3., 1., 0.\n304, 3., 1., 1.\n404, 3., 0., 1."},
        {B::Ncopy, "*NCOPY, CHANGE NUMBER=3, OLD SET=LEFT, REFLECT=LINE, NEW SET=NALL",
         "1.5, 0., 0.5, 1.5, 1., 0.5",
         "*NODE, NSET=NALL\n104, 3., 0., 1.\n204, 3., 1., 1.\n304, 3., 1., 0.\n404, 3., 0., 0."},
        {B::Ncopy, "*NCOPY, CHANGE NUMBER=3, OLD SET=LEFT, REFLECT=POINT, NEW SET=NALL",
         "1.5, 0.5, 0.5",
         "*NODE, NSET=NALL\n104, 3., 1., 1.\n204, 3., 0., 1.\n304, 3., 0., 0.\n404, 3., 1., 0."},
        {B::Ncopy, "*NCOPY, CHANGE NUMBER=3, OLD SET=LEFT, POLE, NEW SET=NALL", ", -3., 0., 0.",
         "*NODE, NSET=NALL\n104, 3., 0., 0.\n204, 3., 2., 0.\n304, 3., 2., 2.\n404, 3., 0., 2."},
        {B::Ncopy, "*NCOPY, CHANGE NUMBER=3, OLD SET=LEFT, REFLECT=MIRROR, NEW SET=NALL",
         "1.5, 0., 0., 1.5, 1., 0., 1.5\n0., 1.", kTip},
        {B::Nmap, "*NMAP, NSET=NALL, TYPE=RECTANGULAR",
         "0., 0., 0., 1., 0., 0.\n0., 1., 0., 0.5, 1., 1.",
         "*NODE, NSET=NALL\n101, 0., 0., 0.\n102, 1., 0., 0.\n103, 2., 0., 0.\n104, 3., 0., "
         "0.\n201, 0., 1., 0.\n202, 1., 1., 0.\n203, 2., 1., 0.\n204, 3., 1., 0.\n301, 0., 1., "
         "1.\n302, 1., 1., 1.\n303, 2., 1., 1.\n304, 3., 1., 1.\n401, 0., 0., 1.\n402, 1., 0., "
         "1.\n403, 2., 0., 1.\n404, 3., 0., 1."},
        {B::Nmap, "*NMAP, NSET=NALL, TYPE=R", "0., 0., 0., 1., 0., 0.\n0., 1., 0., 0.5, 1., 1.",
         "*NODE, NSET=NALL\n101, 0., 0., 0.\n102, 1., 0., 0.\n103, 2., 0., 0.\n104, 3., 0., "
         "0.\n201, 0., 1., 0.\n202, 1., 1., 0.\n203, 2., 1., 0.\n204, 3., 1., 0.\n301, 0., 1., "
         "1.\n302, 1., 1., 1.\n303, 2., 1., 1.\n304, 3., 1., 1.\n401, 0., 0., 1.\n402, 1., 0., "
         "1.\n403, 2., 0., 1.\n404, 3., 0., 1."},
        {B::Nmap, "*NMAP, NSET=NALL, TYPE=RECTANGULAR", "0., 0., 0., 1., 0., 0.\n0., 1., 0., 0.5",
         "*NODE, NSET=NALL\n101, 0., 0., 0.\n102, 1., 0., 0.\n103, 2., 0., 0.\n104, 3., 0., "
         "0.\n201, 0., 1., 0.\n202, 1., 1., 0.\n203, 2., 1., 0.\n204, 3., 1., 0.\n301, 0., 1., "
         "1.\n302, 1., 1., 1.\n303, 2., 1., 1.\n304, 3., 1., 1.\n401, 0., 0., 1.\n402, 1., 0., "
         "1.\n403, 2., 0., 1.\n404, 3., 0., 1."},
    };
    table.DocumentForms(kForms);
    table.SetEndAction(B::Ncopy, EndNcopyBlock);
    // A copy is placed by its lines' values, a generation or a fill is its lines: a block
    // without them is named and makes nothing.
    table.NeedDataLines({B::Ncopy, B::Ngen, B::Nfill});
    table.SetEndAction(B::Nmap, EndNmapBlock);
}

}  // namespace PelmorOrvia
