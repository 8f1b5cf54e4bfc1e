/*
 * The tests build small load histories through ParsedHistory and check what abrHistory's load
 * queries answer about them. Each data line is a callable that fills the history's current item;
 * Load turns a list of them into one block of a given kind, between Step and EndStep. Reading back
 * has a fixed order: ask for the block's target count, size the arrays to exactly that, then fetch
 * nodes, faces or values, whose rows run in the same order. Blocks are addressed by a one-based
 * index within their kind. Slots are preset to marker values, so a test can tell a written zero
 * from a slot that was left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListingLines.h"
#include "ParsedHistory.h"
#include "reader/history/LoadLabel.h"

using namespace PelmorOrvia;

namespace {

using Line = ParsedHistory::Line;

// Data lines, as their readers fill the current item.
Line NodeDofs(int node, int first, int last, double magnitude) {
    // The captures are copies, so the line stays valid after this helper returns and can run
    // later, once the block it belongs to is being filled.
    return [=](abrHistory& h) { h.SetItemDofRangeOnNode(node, first, last, magnitude); };
}
// Only the pointers are captured, not the characters, so the set and label strings must outlive
// the line. The callers here pass string literals, which do.
Line SetLabel(const char* set, const char* label, double magnitude) {
    return [=](abrHistory& h) { h.SetItemLabelOnSet(set, label, magnitude); };
}
Line EntityLabel(int id, const char* label, double magnitude) {
    return [=](abrHistory& h) { h.SetItemLabelOnEntity(id, label, magnitude); };
}
Line NodeDof(int node, int dof, double magnitude) {
    return [=](abrHistory& h) { h.SetItemDofOnNode(node, dof, magnitude); };
}
Line SetDof(const char* set, int dof, double magnitude) {
    return [=](abrHistory& h) { h.SetItemDofOnSet(set, dof, magnitude); };
}
// Takes the sink value before the coefficient, the same order in which the film queries return a
// row: a sink of 20 with a coefficient of 5 reads back as 20, 5.
Line SetSink(const char* set, double sink, double coefficient, const char* label) {
    return [=](abrHistory& h) { h.SetItemSinkOnSet(set, sink, coefficient, label); };
}
Line EntitySink(int id, double sink, double coefficient, const char* label) {
    return [=](abrHistory& h) { h.SetItemSinkOnEntity(id, sink, coefficient, label); };
}

// Must differ from any value a test loads or expects; zero would not do, because fixed supports
// write real zeros.
constexpr double kUnwritten = -7.0;

// A value array sized exactly by the block's target count, every slot preset: the sanitizers
// see any write past the rows.
std::vector<double> Rows(int targets, int width) {
    // The size is targets times width with no spare slot, so a count that is too low shows up as a
    // write past the end instead of being absorbed.
    return std::vector<double>(static_cast<std::size_t>(targets * width), kUnwritten);
}

// Asks for the count first and passes it on as the capacity. An id still at -99 in the result
// means the block counted a target that the node query never filled in.
std::vector<int> Nodes(abrHistory& history, int kind, int n) {
    std::vector<int> ids(static_cast<std::size_t>(history.CountTargets(kind, n)), -99);
    history.GetTargetNodes(kind, n, static_cast<int>(ids.size()), ids.data());
    return ids;
}

// Two parallel arrays: index i in both describes one loaded face, as element id and face number.
struct Faces {
    std::vector<int> elements;
    std::vector<int> faces;
};

using FaceQuery = void (abrHistory::*)(int, int, int[], int[]);

// The kind sizes the arrays and the query fills them, so the two must belong together: LOAD_DFLUX
// with GetDfluxFaces, for example. A mismatched pair would size the arrays by another block's
// count. The block's targets are walked twice, once for the count and once for the faces.
Faces FacesOf(abrHistory& history, int kind, int n, FaceQuery query) {
    const std::size_t count = static_cast<std::size_t>(history.CountTargets(kind, n));
    Faces out{std::vector<int>(count, -99), std::vector<int>(count, -99)};
    (history.*query)(n, static_cast<int>(count), out.elements.data(), out.faces.data());
    return out;
}

// The deck holds *CLOAD at position 1, *BOUNDARY at 2 and, in the second step, *CLOAD at 3.
// Positions run on across kinds and steps, while the index passed to a query counts one kind only,
// so the second *CLOAD is index 2 at position 3. The contact pair change takes no position and is
// not counted as a constraint.
TEST(abrHistoryLoads, PositionsCountOverAllKindsAndIndexesWithinOne) {
    ParsedHistory deck;
    deck.Step();
    deck.Cload(1, 1, 5.0);
    deck.Boundary(1, 2, 1, 3, 0.0);
    deck.ContactPairChange("A", "B");
    deck.history.EndStep();
    deck.Step();
    deck.Cload(3, 2, 6.0);
    deck.history.EndStep();
    abrHistory& history = deck.history;

    EXPECT_EQ(history.CloadCount(), 2);
    EXPECT_EQ(history.BoundaryCount(), 1);
    EXPECT_EQ(history.DloadCount(), 0);
    EXPECT_EQ(history.CloadPosition(1), 1);
    EXPECT_EQ(history.CloadPosition(2), 3);
    EXPECT_EQ(history.BoundaryPosition(1), 2);
    // Indexes start at 1, so 0 and -1 are as absent as 3, which is one past the two blocks. A
    // missing block gives position -1 but a target count of 0, so a caller can size an array from
    // the count without checking first.
    for (int absent : {0, 3, -1}) {
        EXPECT_EQ(history.CloadPosition(absent), -1) << absent;
        EXPECT_EQ(history.CloadTargetCount(absent), 0) << absent;
    }
    EXPECT_EQ(history.LoadBCPosition(4011, 1), -1);

    // Per step: the loads and constraints groups.
    EXPECT_EQ(history.StepLoadCount(1), 1);
    EXPECT_EQ(history.StepConstraintCount(1), 1);
    EXPECT_EQ(history.StepLoadCount(2), 1);
    EXPECT_EQ(history.StepConstraintCount(2), 0);
    EXPECT_EQ(history.StepLoadPosition(1, 1), 1);
    EXPECT_EQ(history.StepConstraintPosition(1, 1), 2);
    EXPECT_EQ(history.StepLoadPosition(2, 1), 3);
    EXPECT_EQ(history.StepLoadPosition(1, 2), 1);  // past the group: its number of blocks
    // The second step has no constraint, so the number of blocks in the group, which is what an
    // index past the end returns, is 0 here. A step that does not exist gives 0 as well, unlike
    // the -1 of the queries by kind.
    EXPECT_EQ(history.StepConstraintPosition(2, 1), 0);
    EXPECT_EQ(history.StepLoadPosition(3, 1), 0);
    EXPECT_EQ(history.StepLoadCount(0), 0);

    // The queries leave the current-step reference on the step they found the block in, or on
    // the last step when there is none.
    history.CloadPosition(1);
    // LastModelChangeType reads the step the history currently refers to, which makes that
    // reference visible: 1 is the first step, with its contact pair change, and 0 is the second,
    // which has none. Calling a load query between selecting a step and reading from it therefore
    // changes the answer.
    EXPECT_EQ(history.LastModelChangeType(), 1);
    history.CloadPosition(2);
    EXPECT_EQ(history.LastModelChangeType(), 0);
    history.BoundaryTargetCount(1);
    EXPECT_EQ(history.LastModelChangeType(), 1);
    history.BoundaryPosition(2);
    EXPECT_EQ(history.LastModelChangeType(), 0);
}

// The queries run once before Clear, including one that finds nothing, so a count or position kept
// from the first deck would give a wrong answer afterwards. In the new deck the *BOUNDARY comes
// first, which moves the first *CLOAD from position 1 to 2.
TEST(abrHistoryLoads, ClearedAndFilledAgainTheQueriesSeeTheNewBlocks) {
    ParsedHistory deck;
    deck.Step();
    deck.Cload(1, 1, 5.0);
    deck.history.EndStep();
    EXPECT_EQ(deck.history.CloadCount(), 1);
    EXPECT_EQ(deck.history.CloadPosition(2), -1);

    deck.history.Clear();
    EXPECT_EQ(deck.history.CloadCount(), 0);
    deck.Step();
    deck.Boundary(1, 2, 1, 1, 0.0);
    deck.Cload(3, 2, 6.0);
    deck.history.EndStep();
    deck.Step();
    deck.Cload(4, 2, 6.0);
    deck.history.EndStep();
    EXPECT_EQ(deck.history.CloadCount(), 2);
    EXPECT_EQ(deck.history.CloadPosition(1), 2);
    EXPECT_EQ(deck.history.CloadPosition(2), 3);
    EXPECT_EQ(deck.history.StepLoadPosition(2, 1), 3);
}

TEST(abrHistoryLoads, BoundaryShortFormOnASetThenANodeRange) {
    ParsedHistory deck;
    deck.Nset("FIX", {4, 2, 3, 1});
    deck.Step();
    // The set is defined as FIX and named here as fix, and is still found. Its nodes come back in
    // ascending order, not as they were listed, and node 9 follows because rows keep the order of
    // the data lines.
    deck.Load(LOAD_BOUNDARY, {SetLabel("fix", "ENCASTRE", 0.0), NodeDofs(9, 1, 2, 0.5)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    // A fatal assertion, because the array below is sized for five rows: going on with a larger
    // count would let the query write past its end.
    ASSERT_EQ(history.BoundaryTargetCount(1), 5);
    EXPECT_EQ(Nodes(history, LOAD_BOUNDARY, 1), (std::vector<int>{1, 2, 3, 4, 9}));
    std::vector<double> rows = Rows(5, 6);
    history.GetBoundaryValues(1, rows.data());
    const double u = kUnwritten;
    EXPECT_EQ(rows, (std::vector<double>{0,   0,   0, 0, 0, 0,  //
                                         0,   0,   0, 0, 0, 0,  //
                                         0,   0,   0, 0, 0, 0,  //
                                         0,   0,   0, 0, 0, 0,  //
                                         0.5, 0.5, u, u, u, u}));
}

TEST(abrHistoryLoads, BoundaryColumnsOfEachItem) {
    const double u = kUnwritten;
    // A row has six columns and dof d goes to column d - 1, so the range 2 to 4 fills the second
    // to fourth values. If either end of the range is above 6, only the first column is written.
    // Symmetry and pinned labels write zeros into the dofs they fix and leave the others alone:
    // XSYMM fixes 1, 5 and 6. A label that is not recognised still counts as a target but writes
    // nothing.
    const struct {
        const char* name;
        Line line;
        std::vector<double> row;
    } cases[] = {
        {"range 2 to 4", NodeDofs(5, 2, 4, 1.5), {u, 1.5, 1.5, 1.5, u, u}},
        {"single dof", NodeDofs(5, 6, 6, 1.5), {u, u, u, u, u, 1.5}},
        {"first dof above 6: dof 1 alone", NodeDofs(5, 7, 7, 1.5), {1.5, u, u, u, u, u}},
        {"temperature dof 11", NodeDofs(5, 11, 11, 30.0), {30.0, u, u, u, u, u}},
        {"last dof above 6", NodeDofs(5, 2, 8, 1.5), {1.5, u, u, u, u, u}},
        {"first dof 0 stays inside the row", NodeDofs(5, 0, 2, 1.5), {1.5, 1.5, u, u, u, u}},
        {"negative dofs write nothing", NodeDofs(5, -3, -1, 1.5), {u, u, u, u, u, u}},
        {"last dof 0 writes nothing", NodeDofs(5, 3, 0, 1.5), {u, u, u, u, u, u}},
        {"XSYMM", EntityLabel(5, "XSYMM", 0.0), {0, u, u, u, 0, 0}},
        {"YSYMM", EntityLabel(5, "YSYMM", 0.0), {u, 0, u, 0, u, 0}},
        {"ZSYMM", EntityLabel(5, "ZSYMM", 0.0), {u, u, 0, 0, 0, u}},
        {"XASYMM", EntityLabel(5, "XASYMM", 0.0), {u, 0, 0, 0, u, u}},
        {"YASYMM", EntityLabel(5, "YASYMM", 0.0), {0, u, 0, u, 0, u}},
        {"ZASYMM", EntityLabel(5, "ZASYMM", 0.0), {0, 0, u, u, u, 0}},
        {"PINNED", EntityLabel(5, "PINNED", 0.0), {0, 0, 0, u, u, u}},
        {"labels compare exactly", EntityLabel(5, "pinned", 0.0), {u, u, u, u, u, u}},
        {"another label takes its row", EntityLabel(5, "MOVE", 0.0), {u, u, u, u, u, u}},
    };
    // Each case gets a deck of its own, so its block is always index 1 and nothing carries over
    // from the case before.
    for (const auto& c : cases) {
        ParsedHistory deck;
        deck.Step();
        deck.Load(LOAD_BOUNDARY, {c.line});
        deck.history.EndStep();
        ASSERT_EQ(deck.history.BoundaryTargetCount(1), 1) << c.name;
        std::vector<double> row = Rows(1, 6);
        deck.history.GetBoundaryValues(1, row.data());
        EXPECT_EQ(row, c.row) << c.name;
    }
}

TEST(abrHistoryLoads, CloadSlotsShareForcesAndMoments) {
    ParsedHistory deck;
    deck.Nset("PAIR", {7, 6});
    deck.Step();
    // A row has three slots, and dofs 4 to 6 use the same ones as 1 to 3. Dof 5 on node 3 lands in
    // the second slot, dof 1 on the set fills the first slot of two rows, and dof 3 on node 11
    // fills the third. The value alone does not tell a force from a moment.
    deck.Load(LOAD_CLOAD, {NodeDof(3, 5, 2.0), SetDof("PAIR", 1, -4.0), NodeDof(8, 7, 9.0),
                           NodeDof(10, 0, 9.0), NodeDof(11, 3, 1.0)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    ASSERT_EQ(history.CloadTargetCount(1), 6);
    EXPECT_EQ(Nodes(history, LOAD_CLOAD, 1), (std::vector<int>{3, 6, 7, 8, 10, 11}));
    // Reports the dof of the first data line as it was given, 5, and not its slot. That is how a
    // caller can tell that the shared slots hold a moment here.
    EXPECT_EQ(history.CloadFirstDof(1), 5);
    std::vector<double> rows = Rows(6, 3);
    history.GetCloadValues(1, rows.data());
    const double u = kUnwritten;
    // Dof 7 and dof 0 have no slot: their rows stay as they were.
    EXPECT_EQ(rows, (std::vector<double>{u, 2.0, u, -4.0, u, u, -4.0, u, u, u, u, u, u, u, u, u, u,
                                         1.0}));
}

// The import names each line on a set the deck does not define, with its file and line, before it
// walks the loads: the queries add no line of their own.
TEST(abrHistoryLoads, AnUnknownSetTakesNoRowWithoutAWordOfItsOwn) {
    ParsedHistory deck;
    deck.Step();
    deck.Load(LOAD_CLOAD, {SetDof("nope", 2, 1.0), NodeDof(4, 2, 3.0)});
    deck.history.EndStep();
    abrHistory& history = deck.history;
    const std::string warning;

    // Starts at -1, which no count here can be, so a lambda that never ran would not pass for a
    // count of 0.
    int count = -1;
    EXPECT_EQ(ListingLines(deck.listing, [&] { count = history.CloadTargetCount(1); }), warning);
    // The line on the unknown set still belongs to the block but takes no row, so node 4 from the
    // second line is the first row. Count, nodes and values have to skip the same line, or the
    // rows would no longer match.
    EXPECT_EQ(count, 1);
    std::vector<int> nodes(1, -99);
    EXPECT_EQ(ListingLines(deck.listing, [&] { history.GetCloadNodes(1, 1, nodes.data()); }),
              warning);
    EXPECT_EQ(nodes, std::vector<int>{4});
    std::vector<double> rows = Rows(1, 3);
    EXPECT_EQ(ListingLines(deck.listing, [&] { history.GetCloadValues(1, rows.data()); }), warning);
    EXPECT_EQ(rows, (std::vector<double>{kUnwritten, 3.0, kUnwritten}));

    // Element kinds name the element set.
    ParsedHistory elements;
    elements.Step();
    elements.Load(LOAD_DLOAD, {SetLabel("gone", "P", 1.0)});
    elements.history.EndStep();
    EXPECT_EQ(ListingLines(elements.listing, [&] { count = elements.history.DloadTargetCount(1); }),
              "");
    EXPECT_EQ(count, 0);
}

TEST(abrHistoryLoads, TemperatureAndCfluxRows) {
    ParsedHistory deck;
    deck.Nset("HOT", {12, 11});
    deck.Nset("NONE", {});
    deck.Step();
    // Rows follow the data lines and are sorted only within a set: HOT gives 11 and 12, then node
    // 3 comes last although its id is the lowest. The item with gradients returns just its
    // temperature of 20, since a row is one value wide.
    deck.Load(LOAD_TEMPERATURE,
              {[](abrHistory& h) { h.SetItemTemperatureOnSet("HOT", 80.0); },
               [](abrHistory& h) { h.SetItemTemperatureOnSet("NONE", 10.0); },
               [](abrHistory& h) { h.SetItemGradientsOnNode(3, 20.0, 1.0, 2.0); }});
    // Dof 11 does not select a column: a flux row is a single value, written at the start of the
    // row.
    deck.Load(LOAD_CFLUX, {NodeDof(5, 11, 4.5)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    // An empty node set has no target.
    ASSERT_EQ(history.TemperatureTargetCount(1), 3);
    EXPECT_EQ(Nodes(history, LOAD_TEMPERATURE, 1), (std::vector<int>{11, 12, 3}));
    std::vector<double> temperatures = Rows(3, 1);
    history.GetTemperatureValues(1, temperatures.data());
    EXPECT_EQ(temperatures, (std::vector<double>{80.0, 80.0, 20.0}));

    ASSERT_EQ(history.CfluxTargetCount(1), 1);
    std::vector<double> flux = Rows(1, 1);
    history.GetCfluxValues(1, flux.data());
    EXPECT_EQ(flux, std::vector<double>{4.5});
    EXPECT_EQ(Nodes(history, LOAD_CFLUX, 1), std::vector<int>{5});
}

TEST(abrHistoryLoads, GravityIsOneValuePerItemWithItsDirection) {
    ParsedHistory deck;
    deck.Range("C3D8", "ALL", 1, 4);
    deck.Step();
    // The set has four elements, but a block made up only of body items gives one row per item, so
    // the count is 1 and not 4. The direction goes through the separate body query, which fills
    // the first three of its six slots for gravity.
    deck.Load(LOAD_DLOAD, {[](abrHistory& h) {
                  const double down[3] = {0.0, 0.0, -1.0};
                  h.SetItemLabelOnSet("ALL", "GRAV", 9.81);
                  h.SetItemDirection(down);
              }});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    EXPECT_EQ(history.DloadBodyType(1), 2);
    ASSERT_EQ(history.DloadTargetCount(1), 1);
    std::vector<double> values = Rows(1, 1);
    history.GetDloadValues(1, values.data());
    EXPECT_EQ(values, std::vector<double>{9.81});
    std::vector<double> body(6, kUnwritten);
    history.GetDloadBodyData(1, body.data());
    EXPECT_EQ(body, (std::vector<double>{0.0, 0.0, -1.0, kUnwritten, kUnwritten, kUnwritten}));
}

TEST(abrHistoryLoads, BodyTypesAndTheLastBodyItemWins) {
    const double first[3] = {1.0, 2.0, 3.0};
    const double second[3] = {4.0, 5.0, 6.0};
    const double gravity[3] = {0.0, -1.0, 0.0};
    ParsedHistory deck;
    deck.Step();
    deck.Load(LOAD_DLOAD, {[&](abrHistory& h) {
                               h.SetItemLabelOnEntity(1, "CENTRIF", 100.0);
                               h.SetItemAxis(first, second);
                           },
                           EntityLabel(2, "P2", 1.0),
                           [&](abrHistory& h) {
                               h.SetItemLabelOnEntity(3, "GRAV", 9.81);
                               h.SetItemDirection(gravity);
                           }});
    deck.Load(LOAD_DLOAD, {EntityLabel(1, "ROTA", 1.0)});
    deck.Load(LOAD_DLOAD, {EntityLabel(1, "CORIO", 1.0)});
    deck.Load(LOAD_DLOAD, {});
    deck.Load(LOAD_DLOAD, {EntityLabel(1, "CENT", 1.0)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    // The first block holds CENTRIF, a face load and then GRAV, and reports 3, the CENTRIF type,
    // not the 2 that gravity gives when alone. So the first item sets the type, while the body
    // data come from the last item that writes them. An empty block gives -1.
    const int types[] = {3, 4, 1, -1, 3};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(history.DloadBodyType(n), types[n - 1]) << n;
    }
    // A block that does not exist answers 1, the same as CORIO, so this value alone does not prove
    // that there is a block.
    EXPECT_EQ(history.DloadBodyType(6), 1);
    // Gravity writes the direction over the axis point and leaves the second point.
    std::vector<double> body(6, kUnwritten);
    history.GetDloadBodyData(1, body.data());
    EXPECT_EQ(body, (std::vector<double>{0.0, -1.0, 0.0, 4.0, 5.0, 6.0}));
    // In a block that loads a face too, the body items give no row: the P2 line alone.
    ASSERT_EQ(history.DloadTargetCount(1), 1);
    std::vector<double> values = Rows(1, 1);
    history.GetDloadValues(1, values.data());
    EXPECT_EQ(values, (std::vector<double>{1.0}));
}

TEST(abrHistoryLoads, SurfaceLoadExpandsItsSetEntriesThenAnElementLine) {
    ParsedHistory deck;
    deck.Range("C3D8", "BODY", 11, 11);
    deck.Range("C3D8", "E3", 14, 16);
    deck.Range("C3D8", "SIDE", 20, 20);
    // An entry names either one element by id or, with id 0, an element set. The surface expands
    // in entry order: element 11 on face 3, then 14, 15 and 16 on face 2. The faces come from the
    // entries, as the DS label of the load line carries none.
    deck.Surface("TOP", {{11, nullptr, "S3"}, {0, "E3", "S2"}});
    deck.Step();
    deck.Load(LOAD_DLOAD, {SetLabel("TOP", "DS", 2.5), EntityLabel(20, "P4", 7.0)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    ASSERT_EQ(history.DloadTargetCount(1), 5);
    const Faces faces = FacesOf(history, LOAD_DLOAD, 1, &abrHistory::GetDloadFaces);
    EXPECT_EQ(faces.elements, (std::vector<int>{11, 14, 15, 16, 20}));
    EXPECT_EQ(faces.faces, (std::vector<int>{3, 2, 2, 2, 4}));
    std::vector<double> values = Rows(5, 1);
    history.GetDloadValues(1, values.data());
    EXPECT_EQ(values, (std::vector<double>{2.5, 2.5, 2.5, 2.5, 7.0}));
}

TEST(abrHistoryLoads, SurfaceLoadOnAMissingOrNodeBasedSurfaceHasNoTarget) {
    ParsedHistory deck;
    deck.Range("C3D8", "E", 1, 1);
    deck.Surface("NODES", {{1, nullptr, ""}}, true);
    deck.Surface("HALF", {{1, nullptr, "S1"}, {0, "LOST", "S2"}});
    deck.Step();
    deck.Load(LOAD_DLOAD, {SetLabel("NODES", "DS", 1.0), SetLabel("NOWHERE", "DS", 1.0)});
    deck.Load(LOAD_DLOAD, {SetLabel("HALF", "DS", 3.0)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    int count = -1;
    EXPECT_EQ(ListingLines(deck.listing, [&] { count = history.DloadTargetCount(1); }), "");
    EXPECT_EQ(count, 0);
    // The surface itself exists, so the entry that resolves still counts and only the missing set
    // is reported. A missing or node-based surface, as in the first block, gives no target and no
    // warning.
    EXPECT_EQ(ListingLines(deck.listing, [&] { count = history.DloadTargetCount(2); }),
              " Warning: Element Set - LOST cannot be found!\n");
    EXPECT_EQ(count, 1);
    // The count for the array and the face list each warn.
    Faces faces;
    EXPECT_EQ(
        ListingLines(deck.listing,
                     [&] { faces = FacesOf(history, LOAD_DLOAD, 2, &abrHistory::GetDloadFaces); }),
        " Warning: Element Set - LOST cannot be found!\n"
        " Warning: Element Set - LOST cannot be found!\n");
    EXPECT_EQ(faces.elements, std::vector<int>{1});
    EXPECT_EQ(faces.faces, std::vector<int>{1});
}

TEST(abrHistoryLoads, AnEmptyElementSetTakesOneRowThatNothingWrites) {
    ParsedHistory deck;
    deck.Range("C3D8", "E", 1, 2);
    deck.Elset("EMPTY", {});
    deck.Step();
    // An empty element set keeps one row, unlike an empty node set, which takes none. The count is
    // 1 + 2 = 3 and the rows of E start at index 1. The first row is never written, so a caller
    // must preset its arrays or it will read whatever was there.
    deck.Load(LOAD_DFLUX, {SetLabel("EMPTY", "S1", 4.0), SetLabel("E", "S2", 5.0)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    ASSERT_EQ(history.DfluxTargetCount(1), 3);
    const Faces faces = FacesOf(history, LOAD_DFLUX, 1, &abrHistory::GetDfluxFaces);
    EXPECT_EQ(faces.elements, (std::vector<int>{-99, 1, 2}));
    EXPECT_EQ(faces.faces, (std::vector<int>{-99, 2, 2}));
    std::vector<double> values = Rows(3, 1);
    history.GetDfluxValues(1, values.data());
    EXPECT_EQ(values, (std::vector<double>{kUnwritten, 5.0, 5.0}));
    EXPECT_FALSE(history.DfluxIsBodyFlux(1));
}

TEST(abrHistoryLoads, FilmFacesAndPairs) {
    ParsedHistory deck;
    deck.Range("C3D8", "SKIN", 31, 33);
    deck.Nset("COOL", {41, 40});
    deck.Surface("OUTER", {{8, nullptr, "S5"}, {0, "SKIN", "SPOS"}});
    deck.Step();
    // Ten rows: three element lines, four from the surface (element 8, then the three members of
    // SKIN) and three from SKIN named directly. The surface rows take their faces from the
    // entries, 5 and 2, while the direct line takes face 2 from its label F2.
    deck.Load(LOAD_SFILM, {EntitySink(8, 20.0, 5.0, "FP"), EntitySink(8, 21.0, 6.0, "F3"),
                           EntitySink(8, 22.0, 7.0, ""), SetSink("OUTER", 23.0, 8.0, "F"),
                           SetSink("SKIN", 24.0, 9.0, "F2")});
    deck.Load(LOAD_RADIATE, {SetSink("SKIN", 100.0, 0.8, "R1")});
    deck.Load(LOAD_CFILM, {SetSink("COOL", 30.0, 12.0, "")});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    // The surface's entries, its set entry as the set's members with the entry's face; then the
    // element set.
    ASSERT_EQ(history.SfilmTargetCount(1), 10);
    const Faces sfilm = FacesOf(history, LOAD_SFILM, 1, &abrHistory::GetSfilmFaces);
    EXPECT_EQ(sfilm.elements, (std::vector<int>{8, 8, 8, 8, 31, 32, 33, 31, 32, 33}));
    // SPOS is the solver's face 2.
    EXPECT_EQ(sfilm.faces, (std::vector<int>{6, 3, 1, 5, 2, 2, 2, 2, 2, 2}));
    std::vector<double> pairs = Rows(10, 2);
    history.GetSfilmValues(1, pairs.data());
    EXPECT_EQ(pairs, (std::vector<double>{20, 5, 21, 6, 22, 7, 23, 8, 23, 8,
                                          23, 8, 23, 8, 24, 9, 24, 9, 24, 9}));

    ASSERT_EQ(history.RadiateTargetCount(1), 3);
    const Faces radiate = FacesOf(history, LOAD_RADIATE, 1, &abrHistory::GetRadiateFaces);
    EXPECT_EQ(radiate.elements, (std::vector<int>{31, 32, 33}));
    EXPECT_EQ(radiate.faces, (std::vector<int>{1, 1, 1}));
    std::vector<double> radiation = Rows(3, 2);
    history.GetRadiateValues(1, radiation.data());
    EXPECT_EQ(radiation, (std::vector<double>{100, 0.8, 100, 0.8, 100, 0.8}));

    ASSERT_EQ(history.CfilmTargetCount(1), 2);
    EXPECT_EQ(Nodes(history, LOAD_CFILM, 1), (std::vector<int>{40, 41}));
    std::vector<double> film = Rows(2, 2);
    history.GetCfilmValues(1, film.data());
    EXPECT_EQ(film, (std::vector<double>{30, 12, 30, 12}));
    // The film query answers only the three film kinds.
    std::vector<double> none = Rows(1, 2);
    history.GetFilmValues(LOAD_CLOAD, 1, none.data());
    EXPECT_EQ(none, (std::vector<double>{kUnwritten, kUnwritten}));
}

TEST(abrHistoryLoads, FaceNumbersFromLabels) {
    // The number in the label is the face, with a leading sign or a trailing suffix tolerated: P+2
    // is 2 and P6NU is 6. Anything unreadable falls back to face 1, including digits too large for
    // an int. The letter forms need the letter of their own kind, so FP is 6 for a film but 1 for
    // a flux, and they must match in full: RPOS is 2, RPOSX is 1.
    const struct {
        int kind;
        const char* label;
        int face;
    } cases[] = {
        {LOAD_DLOAD, "", 1},
        {LOAD_DLOAD, "P", 1},
        {LOAD_DLOAD, "P4", 4},
        {LOAD_DLOAD, "P6NU", 6},
        {LOAD_DLOAD, "PX", 1},
        {LOAD_DLOAD, "PY", 2},
        {LOAD_DLOAD, "PZ", 3},
        {LOAD_DLOAD, "HP5", 5},
        {LOAD_DLOAD, "BX", 1},
        {LOAD_DLOAD, "GRAV", 1},
        {LOAD_DLOAD, "P+2", 2},
        {LOAD_DLOAD, "P99999999999", 1},
        {LOAD_DFLUX, "S2", 2},
        {LOAD_DFLUX, "BF", 1},
        {LOAD_DFLUX, "", 1},
        {LOAD_DFLUX, "PX", 1},
        // N and P after the kind's letter: faces 5 and 6, as the solver reads them.
        {LOAD_SFILM, "FP", 6},
        {LOAD_SFILM, "FN", 5},
        {LOAD_DFLUX, "SN", 5},
        {LOAD_DFLUX, "SP", 6},
        {LOAD_RADIATE, "RN", 5},
        {LOAD_RADIATE, "RP", 6},
        {LOAD_DFLUX, "FP", 1},
        {LOAD_SFILM, "F3", 3},
        {LOAD_SFILM, "", 1},
        {LOAD_SFILM, "FNEG", 1},
        {LOAD_RADIATE, "R4", 4},
        {LOAD_RADIATE, "FP", 1},
        {LOAD_RADIATE, "RAD", 1},
        // A shell's sides, as the solver numbers them: NEG 1, POS 2.
        {LOAD_SFILM, "FPOS", 2},
        {LOAD_DFLUX, "SPOS", 2},
        {LOAD_DFLUX, "SNEG", 1},
        {LOAD_RADIATE, "RPOS", 2},
        {LOAD_RADIATE, "RNEG", 1},
        {LOAD_RADIATE, "RPOSX", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LabelFace(c.kind, c.label), c.face) << c.kind << " " << c.label;
    }
}

TEST(abrHistoryLoads, WritesStayInsideArraysSizedByTheTargetCount) {
    ParsedHistory deck;
    deck.Range("S4", "HUNDRED", 1, 100);
    deck.Step();
    // The set fills exactly one hundred slots, so a gravity value of 9.81 written as a row of its
    // own would land in a slot the array does not have.
    deck.Load(LOAD_DLOAD, {SetLabel("HUNDRED", "P", 3.0), EntityLabel(0, "GRAV", 9.81)});
    deck.Load(LOAD_CLOAD, {NodeDof(1, 7, 2.0)});
    deck.Load(LOAD_BOUNDARY, {NodeDofs(1, 0, 0, 1.0)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    // A body item in a block that loads faces gives no row: the set's hundred faces, each with
    // the pressure (the body converter reads the gravity line).
    ASSERT_EQ(history.DloadTargetCount(1), 100);
    std::vector<double> dload = Rows(100, 1);
    history.GetDloadValues(1, dload.data());
    EXPECT_EQ(dload, std::vector<double>(100, 3.0));
    const Faces faces = FacesOf(history, LOAD_DLOAD, 1, &abrHistory::GetDloadFaces);
    ASSERT_EQ(faces.elements.size(), 100u);
    EXPECT_EQ(faces.elements.front(), 1);
    EXPECT_EQ(faces.elements.back(), 100);

    // A dof without a slot still counts as a target. The row exists and stays at its preset, which
    // keeps it in step with the node list.
    ASSERT_EQ(history.CloadTargetCount(1), 1);
    std::vector<double> cload = Rows(1, 3);
    history.GetCloadValues(1, cload.data());
    EXPECT_EQ(cload, (std::vector<double>(3, kUnwritten)));

    ASSERT_EQ(history.BoundaryTargetCount(1), 1);
    std::vector<double> boundary = Rows(1, 6);
    history.GetBoundaryValues(1, boundary.data());
    EXPECT_EQ(boundary, (std::vector<double>(6, kUnwritten)));

    // Node lists stop at the capacity given.
    std::vector<int> one(1, -99);
    // The block does have a node, but with a capacity of 0 nothing may be written, even though the
    // array has room for one.
    history.GetTargetNodes(LOAD_CLOAD, 1, 0, one.data());
    EXPECT_EQ(one, std::vector<int>{-99});
}

TEST(abrHistoryLoads, LoadOnBeamsByTheFirstItemsElement) {
    ParsedHistory deck;
    deck.Range("B31", "BEAMS", 5, 6);
    deck.Range("S4", "PLATES", 1, 2);
    deck.Elset("HOLLOW", {});
    deck.Step();
    deck.Load(LOAD_DLOAD, {SetLabel("BEAMS", "PY", 1.0)});
    deck.Load(LOAD_DLOAD, {EntityLabel(2, "P", 1.0), EntityLabel(5, "P", 1.0)});
    deck.Load(LOAD_DLOAD, {});
    deck.Load(LOAD_DLOAD, {SetLabel("MISSING", "P", 1.0)});
    deck.Load(LOAD_DLOAD, {SetLabel("HOLLOW", "P", 1.0)});
    deck.Load(LOAD_DLOAD, {EntityLabel(0, "P", 1.0)});
    // A *DSLOAD's surface is no element set: no warning about a set of its name.
    deck.Load(LOAD_DLOAD, {SetLabel("ENDFACE", "DS", 1.0)});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    // Only the first item decides: the second block starts with a plate element and is not on
    // beams, although its next line loads beam element 5. A block without items answers true,
    // while a missing set, an empty set, an unknown element or a block that does not exist answers
    // false.
    EXPECT_TRUE(history.DloadOnBeam(1));
    EXPECT_FALSE(history.DloadOnBeam(2));
    EXPECT_TRUE(history.DloadOnBeam(3));
    bool onBeam = true;
    EXPECT_EQ(ListingLines(deck.listing, [&] { onBeam = history.DloadOnBeam(4); }), "");
    EXPECT_FALSE(onBeam);
    EXPECT_FALSE(history.DloadOnBeam(5));
    EXPECT_FALSE(history.DloadOnBeam(6));
    EXPECT_EQ(ListingLines(deck.listing, [&] { onBeam = history.DloadOnBeam(7); }), "");
    EXPECT_FALSE(onBeam);
    EXPECT_FALSE(history.DloadOnBeam(8));
}

TEST(abrHistoryLoads, AmplitudesByName) {
    ParsedHistory deck;
    // Both amplitudes end up under the name RAMP, so the lookup below has two candidates and
    // returns the four values of the first, not the single 9.
    deck.Amplitude("ramp", {0.0, 0.0, 1.0, 1.0});
    deck.Amplitude("RAMP", {9.0});
    deck.Step();
    deck.Load(LOAD_CLOAD, {NodeDof(1, 1, 1.0)});
    deck.Load(LOAD_CLOAD, {NodeDof(1, 1, 1.0)}, {{PARAM_AMPLITUDE, "ramp"}});
    deck.Load(LOAD_BOUNDARY, {NodeDofs(1, 1, 1, 1.0)}, {{PARAM_AMPLITUDE, "STEP"}});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    EXPECT_EQ(history.CloadAmplitudeName(1), "UNKNOWN");
    EXPECT_FALSE(history.CloadHasAmplitude(1));
    EXPECT_EQ(history.CloadAmplitudeName(2), "RAMP");
    EXPECT_TRUE(history.CloadHasAmplitude(2));
    // The name is reported as given even though the deck defines no amplitude called STEP;
    // BoundaryHasAmplitude is what tells a caller whether there is one to use. A block without the
    // parameter and a block that does not exist both give UNKNOWN.
    EXPECT_EQ(history.BoundaryAmplitudeName(1), "STEP");
    EXPECT_FALSE(history.BoundaryHasAmplitude(1));
    EXPECT_EQ(history.CloadAmplitudeName(3), "UNKNOWN");
    EXPECT_FALSE(history.CloadHasAmplitude(3));
    // The first amplitude of a name answers; names compare exactly.
    EXPECT_EQ(history.AmplitudeValues("RAMP"), (std::vector<double>{0.0, 0.0, 1.0, 1.0}));
    EXPECT_EQ(history.AmplitudeValues("ramp"), std::vector<double>{});
    EXPECT_EQ(history.AmplitudeValues(nullptr), std::vector<double>{});
}

TEST(abrHistoryLoads, OpNewPerBlockAndPerStep) {
    ParsedHistory deck;
    deck.Step();
    // The lower-case value is recognised as well, as ConstraintIsOpNew shows below.
    deck.Load(LOAD_BOUNDARY, {NodeDofs(1, 1, 1, 0.0)}, {{PARAM_OP, "new"}});
    deck.Load(LOAD_CFLUX, {NodeDof(1, 11, 1.0)}, {{PARAM_OP, "NEW"}});
    deck.Cload(2, 1, 1.0, true);
    deck.history.SetStepLoadOption(LOAD_PRETENSION, 1);
    deck.Load(LOAD_TEMPERATURE, {NodeDof(1, 0, 1.0)}, {{PARAM_OP, "MOD"}});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    // The k-th of *CLOAD, *DLOAD and *TEMPERATURE: the *CFLUX is not counted.
    EXPECT_TRUE(history.LoadIsOpNew(1, 1));
    EXPECT_FALSE(history.LoadIsOpNew(1, 2));
    EXPECT_FALSE(history.LoadIsOpNew(1, 3));
    EXPECT_TRUE(history.ConstraintIsOpNew(1, 1));
    EXPECT_FALSE(history.ConstraintIsOpNew(1, 2));
    EXPECT_FALSE(history.ConstraintIsOpNew(2, 1));

    // The step's option is kept apart from the OP parameter of a block: the *BOUNDARY above was
    // given OP=new, yet its option is false. Setting the option for LOAD_PRETENSION does not make
    // the query report it either, and an unknown kind or step gives false.
    EXPECT_TRUE(history.StepLoadOption(1, LOAD_CLOAD));
    EXPECT_FALSE(history.StepLoadOption(1, LOAD_BOUNDARY));
    EXPECT_FALSE(history.StepLoadOption(1, LOAD_PRETENSION));
    EXPECT_FALSE(history.StepLoadOption(1, 5000));
    EXPECT_FALSE(history.StepLoadOption(2, LOAD_CLOAD));
}

TEST(abrHistoryLoads, PretensionSectionParameters) {
    ParsedHistory deck;
    deck.Step();
    // Parameters are added before the block they belong to, and the next Load takes them. They do
    // not carry over: the second block has no element of its own and reports 0 below.
    deck.history.AddLoadBCParameter(PARAM_ELEMENT, abrParameterValue::OfInt(12));
    deck.history.AddLoadBCParameter(PARAM_NODE, abrParameterValue::OfInt(900));
    deck.Load(LOAD_PRETENSION, {});
    deck.Load(LOAD_PRETENSION, {}, {{PARAM_SURFACE, "BOLT_CUT"}});
    deck.history.EndStep();
    abrHistory& history = deck.history;

    EXPECT_EQ(history.PretensionCount(), 2);
    EXPECT_EQ(history.PretensionPosition(2), 2);
    int element = -1;
    int node = -1;
    history.PretensionElement(1, &element);
    history.PretensionNode(1, &node);
    EXPECT_EQ(element, 12);
    EXPECT_EQ(node, 900);
    history.PretensionElement(2, &element);
    EXPECT_EQ(element, 0);
    // There is no third block, so the output is left alone and node still holds the 900 from the
    // earlier call. This differs from a block that lacks the parameter, which writes 0, so a
    // caller must initialise the variable.
    history.PretensionNode(3, &node);
    EXPECT_EQ(node, 900);

    std::string surface = "before";
    // The return value tells whether a surface was found: 0 when it was, -1 when the block has no
    // such parameter or does not exist. On -1 the string keeps its old content, so the result has
    // to be checked before the string is used.
    EXPECT_EQ(history.PretensionSurface(1, surface), -1);
    EXPECT_EQ(surface, "before");
    EXPECT_EQ(history.PretensionSurface(2, surface), 0);
    EXPECT_EQ(surface, "BOLT_CUT");
    EXPECT_EQ(history.PretensionSurface(3, surface), -1);
}

}  // namespace
