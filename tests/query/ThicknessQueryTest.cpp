/*
 * Checks the corner thicknesses that element query kind 1 returns, four slots per element, and how
 * a query ends when it cannot answer. The first test puts one collector per thickness rule through
 * a single call. The ThicknessQueryErrorTest cases share a small model of two shells, a brick and
 * a shell without a property. Some go through QueryElements, others load an FeModel first and then
 * run ThicknessQuery on it, either over caller arrays or over one collector whose values the query
 * keeps itself.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostOperations.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "query/ThicknessQuery.h"
#include "query/fixtures/QueryHostFixture.h"

namespace {

using Memhost::HostBuilder;
using Memhost::ThicknessEntry;

class ThicknessQueryTest : public QueryHostTest {};

// One collector per case, all answered by one query.
TEST_F(ThicknessQueryTest, ATableOfShellsGivesTheirCornerThicknesses) {
    struct Case {
        const char* label;
        const char* propertyType;
        const char* type;
        std::vector<int> nodes;
        // Sets the property up (made current by the test); null for a plain 2.0 shell.
        std::function<void(HostBuilder&)> property;
        // Properties of the mesh collector (the element's own attributes).
        std::function<void(HostBuilder&)> element;
        // When empty, the mesh block is given no thickness map.
        std::vector<ThicknessEntry> nodal;
        // Four slots per case; an element with three corners leaves the last one at kUnset.
        std::vector<double> expected;
    };
    const auto shell = [](double t) {
        return [t](HostBuilder& b) { b.Set("element thickness", t); };
    };
    // Corners count from 1: nodal(120, {1.0, 2.0, 3.0}) makes entries for corners 1 to 3 of
    // element 120 and none for corner 4, which is how the case of the missing corner comes about.
    const auto nodal = [](int element, std::vector<double> values) {
        std::vector<ThicknessEntry> entries;
        for (std::size_t k = 0; k < values.size(); ++k) {
            entries.push_back({element, static_cast<int>(k) + 1, values[k]});
        }
        return entries;
    };
    const char* const kShell = "Shell Property";
    // Positions matter. The loop below labels each element (index + 1) * 10, and the nodal calls
    // repeat that label by hand, as in nodal(70, ...) for the seventh case. A case inserted or
    // moved before them means renumbering, or the thicknesses name another element. In the
    // Laminate Property case the sum ends at the unset T3: 0.5 + 0.25 = 0.75, and the 9.0 of T4
    // does not count.
    const Case cases[] = {
        {"S8R: four corners",
         kShell,
         "S8R",
         {1, 2, 3, 4, 5, 6, 7, 8},
         shell(2.0),
         nullptr,
         {},
         {2.0, 2.0, 2.0, 2.0}},
        {"STRI65: three corners",
         kShell,
         "STRI65",
         {1, 2, 3, 4, 5, 6},
         shell(2.0),
         nullptr,
         {},
         {2.0, 2.0, 2.0, kUnset}},
        {"trailing zero ids",
         kShell,
         "S3",
         {1, 2, 3, 0},
         shell(2.0),
         nullptr,
         {},
         {2.0, 2.0, 2.0, kUnset}},
        {"unset element thickness",
         kShell,
         "S4",
         {1, 2, 3, 4},
         [](HostBuilder&) {},
         nullptr,
         {},
         {0.0, 0.0, 0.0, 0.0}},
        {"Laminate Property up to the first unset T",
         "Laminate Property",
         "S4R",
         {1, 2, 3, 4},
         [](HostBuilder& b) { b.Set("T1", 0.5).Set("T2", 0.25).Set("T3", kUnset).Set("T4", 9.0); },
         nullptr,
         {},
         {0.75, 0.75, 0.75, 0.75}},
        {"Laminate: the sum of its plies",
         "Laminate",
         "S4R",
         {1, 2, 3, 4},
         [](HostBuilder& b) { b.Ply("", 0.5, 0.0, 1).Ply("", 1.5, 45.0, 2); },
         nullptr,
         {},
         {2.0, 2.0, 2.0, 2.0}},
        {"nodal thicknesses per corner",
         kShell,
         "S4",
         {1, 2, 3, 4},
         shell(2.0),
         nullptr,
         nodal(70, {1.0, 2.0, 3.0, 4.0}),
         {1.0, 2.0, 3.0, 4.0}},
        {"uniform nodal thicknesses",
         kShell,
         "S4",
         {1, 2, 3, 4},
         shell(2.0),
         nullptr,
         nodal(80, {1.5, 1.5, 1.5, 1.5}),
         {1.5, 1.5, 1.5, 1.5}},
        {"ignored by the property",
         kShell,
         "S4",
         {1, 2, 3, 4},
         [](HostBuilder& b) {
             // With this flag on the property the nodal values 1.0 to 4.0 are passed over, and
             // each corner gets the 2.0 set here.
             b.Set("element thickness", 2.0).Set("ignore midsurface thickness", true);
         },
         nullptr,
         nodal(90, {1.0, 2.0, 3.0, 4.0}),
         {2.0, 2.0, 2.0, 2.0}},
        {"the property's flag overrides the element's",
         kShell,
         "S4",
         {1, 2, 3, 4},
         [](HostBuilder& b) {
             // The explicit false has to beat the true on the mesh collector, so the nodal values
             // stay in use. If it were left out, this would be the next case, where the element's
             // flag applies and the answer is 2.0.
             b.Set("element thickness", 2.0).Set("ignore midsurface thickness", false);
         },
         [](HostBuilder& b) { b.Set("ignore midsurface thickness", true); },
         nodal(100, {1.0, 2.0, 3.0, 4.0}),
         {1.0, 2.0, 3.0, 4.0}},
        {"ignored by the element",
         kShell,
         "S4",
         {1, 2, 3, 4},
         shell(2.0),
         [](HostBuilder& b) { b.Set("ignore midsurface thickness", true); },
         nodal(110, {1.0, 2.0, 3.0, 4.0}),
         {2.0, 2.0, 2.0, 2.0}},
        {"a nodal thickness missing at a corner",
         kShell,
         "S4",
         {1, 2, 3, 4},
         shell(2.0),
         nullptr,
         nodal(120, {1.0, 2.0, 3.0}),
         {2.0, 2.0, 2.0, 2.0}},
        {"another property type writes nothing",
         "Membrane Property",
         "S4",
         {1, 2, 3, 4},
         [](HostBuilder& b) { b.Set("element thickness", 2.0); },
         nullptr,
         {},
         {kUnset, kUnset, kUnset, kUnset}},
    };
    std::vector<int> labels;
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = c.label;
        builder.Physical(name, c.propertyType, index + 1);
        c.property(builder);
        // The collector refers to its property through the "Shell Property" attribute in each
        // case; the type being tested is the one given to Physical above.
        Mesh(name, c.type, "Shell Property", name, c.element);
        const int label = (index + 1) * 10;
        builder.Element(label, c.nodes);
        if (!c.nodal.empty()) {
            Block(name).thicknessMaps[{0, 0}] = c.nodal;
        }
        labels.push_back(label);
        ++index;
    }
    const Answer answer = Query(1, labels, 4);
    EXPECT_EQ(answer.code, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        // Cuts out the four slots of one case: for i = 1, the STRI65, these are values 4 to 7.
        const std::vector<double> got(answer.values.begin() + 4 * i,
                                      answer.values.begin() + 4 * (i + 1));
        EXPECT_EQ(got, cases[i].expected);
    }
}

}  // namespace

namespace {

class ThicknessQueryErrorTest : public QueryHostTest {
  protected:
    // The order of building matters to the tests: Shells is collector 0 with elements 10 and 11 in
    // that order, Bricks is collector 1 and Bare is collector 2. Shells coming before the brick is
    // also what lets them be answered before a run stops.
    ThicknessQueryErrorTest() {
        builder.Physical("Shell", "Shell Property", 1).Set("element thickness", 2.0);
        Mesh("Shells", "S4", "Shell Property", "Shell");
        builder.Element(10, {1, 2, 3, 4}).Element(11, {2, 3, 4, 5});
        Mesh("Bricks", "C3D8", "", "");
        builder.Element(20, {1, 2, 3, 4, 5, 6, 7, 8});
        Mesh("Bare", "S3", "", "");
        builder.Element(30, {1, 2, 3});
    }
};

// Each kind of element query over a model the host gave in part (an answer refused, or one that
// cannot be) fails rather than answer; the same query over the whole model answers.
TEST_F(ThicknessQueryTest, AnAnswerTheHostRefusedFailsTheQuery) {
    builder.Physical("Shell 2", "Shell Property", 7).Set("element thickness", 2.0);
    Mesh("Shells", "S4R", "Shell Property", "Shell 2");
    builder.Element(10, {1, 2, 3, 4});
    const struct {
        const char* operation;
        orvia_test::Injected answer;
        // The query kinds that must fail under this answer.
        std::vector<int> kinds;
    } answers[] = {
        {"IMeshManager::GetMeshCollector", orvia_test::kRefused, {0, 1, 2}},
        {"IMeshManager::GetNumMeshCollectors", orvia_test::kMinusOne, {0, 1, 2}},
        // The shell's thickness.
        {"IDoubleValue::GetValue", orvia_test::kNotANumber, {1}},
    };
    // The baseline: each kind answers while the host is whole, so a -1 further down can be put
    // down to the injected answer and not to the model.
    for (const int kind : {0, 1, 2}) {
        const Answer whole = Query(kind, {10}, 4);
        EXPECT_GE(whole.code, 0) << kind;
    }
    for (const auto& c : answers) {
        for (const int kind : c.kinds) {
            SCOPED_TRACE(std::to_string(kind) + ": " + c.operation + " answering " +
                         c.answer.label);
            orvia_test::Inject(Aids(), c.operation, 1, c.answer);
            const Answer refused = Query(kind, {10}, 4);
            // Cleared before the next query, which would otherwise still run under this injected
            // answer.
            Aids().ClearFailures();
            EXPECT_EQ(refused.code, -1);
        }
    }
}

TEST_F(ThicknessQueryErrorTest, TheQueryStopsAtAnElementItCannotAnswer) {
    struct Case {
        const char* label;
        std::vector<int> labels;
        int code;
        // The values of the first label.
        std::vector<double> first;
    };
    // The failures differ in what they leave in the caller's array. A brick is met during the
    // walk, so the 2.0 values of shell 10 are already written. An unknown or repeated label fails
    // the query before anything is written, so even the good shell 10 keeps kUnset.
    const Case cases[] = {
        {"shells only", {10, 11}, 0, {2.0, 2.0, 2.0, 2.0}},
        {"a brick among them: shells before it keep their values",
         {10, 20},
         -1,
         {2.0, 2.0, 2.0, 2.0}},
        {"a shell without its property", {30}, -2, {kUnset, kUnset, kUnset, kUnset}},
        {"a label the host does not hold", {10, 99}, -1, {kUnset, kUnset, kUnset, kUnset}},
        {"a label listed twice", {10, 10}, -1, {kUnset, kUnset, kUnset, kUnset}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Answer answer = Query(1, c.labels, 4);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(std::vector<double>(answer.values.begin(), answer.values.begin() + 4), c.first);
    }
}

TEST_F(ThicknessQueryErrorTest, CallerArraysMustListTheModelsElements) {
    std::unique_ptr<FeModel> model = Model(FeModel::kQueryMode);
    model->GetFromORVIA(true, nullptr);
    // The whole model holds four elements.
    std::vector<int> three = {10, 11, 20};
    std::vector<double> values(12, 0.0);
    // Three labels stand against the model's elements 10, 11, 20 and 30. The counts differ, so the
    // run fails without writing even the shells that are listed.
    EXPECT_EQ(PelmorOrvia::ThicknessQuery(model.get(), 3, three.data(), values.data()).Run(), -1);
    EXPECT_EQ(values, std::vector<double>(12, 0.0));

    // A label the model holds but the caller does not list is skipped: nothing is written
    // outside the caller's four slots (the sanitizer would see it), the listed shells are
    // answered and the run stops at the brick.
    std::vector<int> foreign = {10, 99, 98, 97};
    // Four labels equal the model's count, so this run gets past the check that stopped the one
    // above. The 5.0 marks slots that must not change: the first four, for element 10, become 2.0
    // and the other twelve stay.
    std::vector<double> room(16, 5.0);
    EXPECT_EQ(PelmorOrvia::ThicknessQuery(model.get(), 4, foreign.data(), room.data()).Run(), -1);
    EXPECT_EQ(std::vector<double>(room.begin(), room.begin() + 4), std::vector<double>(4, 2.0));
    EXPECT_EQ(std::vector<double>(room.begin() + 4, room.end()), std::vector<double>(12, 5.0));
}

TEST_F(ThicknessQueryErrorTest, ACollectorQueryOwnsItsValuesInWalkOrder) {
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
    model->GetFromORVIA(true, nullptr);
    // Given a collector index instead of arrays, the query collects its elements in Run:
    // NumElements is 0 before the call and 2 after it.
    PelmorOrvia::ThicknessQuery shells(model.get(), 0);
    EXPECT_EQ(shells.NumElements(), 0);
    EXPECT_EQ(shells.Run(), 0);
    ASSERT_EQ(shells.NumElements(), 2);
    EXPECT_EQ(shells.Label(0), 10);
    EXPECT_EQ(shells.Label(1), 11);
    EXPECT_EQ(std::vector<double>(shells.Values(1), shells.Values(1) + 4),
              std::vector<double>(4, 2.0));
    // With two elements the valid indices are 0 and 1. An index past them throws instead of giving
    // a pointer beyond the stored values.
    EXPECT_THROW(shells.Values(2), Pelmor::Invariant);

    // Collector 1 holds the brick, which has no shell thickness to give.
    EXPECT_EQ(PelmorOrvia::ThicknessQuery(model.get(), 1).Run(), -1);
    // The model has collectors 0 to 2, so 3 is the first index past the end. Unlike a bad element
    // index, a bad collector index does not throw: the query stays empty and Run returns -1.
    for (int index : {3, 7, -5}) {
        SCOPED_TRACE(index);
        PelmorOrvia::ThicknessQuery beyond(model.get(), index);
        EXPECT_EQ(beyond.NumElements(), 0);
        EXPECT_EQ(beyond.Run(), -1);
    }
}

TEST_F(ThicknessQueryErrorTest, BadArgumentsAnswerWithoutAskingTheHost) {
    std::vector<int> labels = {10};
    std::vector<double> out(6, 0.0);
    struct Case {
        const char* label;
        int kind;
        int count;
        int* ids;
        double* out;
    };
    // Each case spoils one argument and keeps the rest valid, so the -1 has a single cause. The
    // kinds 3 and -1 lie just outside the range 0 to 2 that the other tests use.
    const Case cases[] = {
        {"count 0", 1, 0, labels.data(), out.data()},
        {"negative count", 1, -1, labels.data(), out.data()},
        {"no ids", 1, 1, nullptr, out.data()},
        {"no room", 1, 1, labels.data(), nullptr},
        {"kind 3", 3, 1, labels.data(), out.data()},
        {"kind -1", -1, 1, labels.data(), out.data()},
    };
    Aids().SetJournal(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Called directly, because Query takes its labels as a vector and so cannot pass a null
        // pointer or a negative count.
        EXPECT_EQ(QueryElements(&master, c.kind, c.count, c.ids, c.out), -1);
        // The journal is not emptied between cases, so it has to stay empty through the whole
        // loop.
        EXPECT_EQ(Aids().Journal(), std::vector<std::string>());
        EXPECT_EQ(FeModel::InstanceCount(), 0);
    }
    EXPECT_EQ(out, std::vector<double>(6, 0.0));
}

TEST_F(ThicknessQueryErrorTest, AFailingHostGivesMinusOne) {
    std::vector<int> labels = {10};
    std::vector<double> out(4, 0.0);
    // The other arguments are valid, so this -1 comes from the null master.
    EXPECT_EQ(QueryElements(nullptr, 1, 1, labels.data(), out.data()), -1);
    // A host call that fails while the model is read must reach the caller as the same -1, not as
    // an exception.
    Aids().InjectFailure("IMeshManager::GetMeshCollector", 1);
    const Answer answer = Query(1, {10}, 4);
    EXPECT_EQ(answer.code, -1);
}

}  // namespace
