/*
 * Calls QuerySolverLanguage directly, with in-memory records for the collector ids, the results
 * and the errors. For kind 3 the query answers each id with a flag, a thickness and a property id,
 * in three parallel arrays. The tests cover missing records, another kind, the sorting of
 * collectors into constant or not, and reads that fail, where the answer is false and the reason
 * stands in the error record. Equal LiveProxies counts around a call show that it left no proxy
 * behind, and an empty journal that the host was not asked.
 */
#include <string>
#include <vector>

#include "HostOperations.h"
#include "caeapi/IQueryData.h"
#include "memhost/MemErrorData.h"
#include "memhost/MemQueryData.h"
#include "query/fixtures/QueryHostFixture.h"

namespace {

using Memhost::MemErrorData;
using Memhost::MemQueryData;

class SolverLanguageQueryTest : public QueryHostTest {
  protected:
    // The host id of a mesh's element collector, as the host lists collectors.
    int CollectorId(const std::string& name) {
        // Looks the id up by name, so the tests do not depend on the numbers the host gives its
        // collectors.
        return db->Entity(builder.Find(EntityKind::ElementCollector, name)).id;
    }
    // Flattens each error to one string, such as "-1 message / detail", so a single comparison
    // checks the number, order and wording of the errors.
    std::vector<std::string> Texts(const MemErrorData& errors) {
        std::vector<std::string> texts;
        for (const MemErrorData::Error& error : errors.errors) {
            texts.push_back(std::to_string(error.code) + " " + error.message + " / " +
                            error.detail);
        }
        return texts;
    }
};

TEST_F(SolverLanguageQueryTest, WithoutAnErrorRecordNothingIsAsked) {
    MemQueryData data;
    MemQueryData results;
    Aids().SetJournal(true);
    EXPECT_FALSE(QuerySolverLanguage(&master, 3, &data, &results, nullptr));
    EXPECT_EQ(Aids().Journal(), std::vector<std::string>());
}

TEST_F(SolverLanguageQueryTest, MissingRecordsAreReportedAndNothingRuns) {
    MemQueryData data;
    MemErrorData errors;
    // A leftover error proves that the query empties the record first: resets is 1 and code 7 is
    // missing from the texts below.
    errors.AddError(7, "left from before", "");
    Aids().SetJournal(true);
    // Both null inputs are reported by one call, the master first, so the checks must not stop at
    // the first one. Here data serves as the results record, and the last line checks that it was
    // not written.
    EXPECT_FALSE(QuerySolverLanguage(nullptr, 3, nullptr, &data, &errors));
    EXPECT_EQ(errors.resets, 1);
    EXPECT_EQ(Texts(errors),
              (std::vector<std::string>{
                  "-1 Unable to complete query due to insufficient data. / IMaster is NULL",
                  "-1 No data provided for query processing. / IQueryData callback data is NULL"}));
    // The error record is used again and just the new error is expected, so each call has to start
    // from an empty list.
    EXPECT_FALSE(QuerySolverLanguage(&master, 3, &data, nullptr, &errors));
    EXPECT_EQ(Texts(errors), (std::vector<std::string>{"-1 No space provided for query results. / "
                                                       "IQueryData results data is NULL"}));
    EXPECT_EQ(Aids().Journal(), std::vector<std::string>());
    EXPECT_FALSE(data.resultInts.has_value());
}

TEST_F(SolverLanguageQueryTest, OtherKindsBuildTheModelAndAnswerNothing) {
    MemQueryData data({1});
    MemQueryData results;
    MemErrorData errors;
    const int before = LiveProxies();
    EXPECT_TRUE(QuerySolverLanguage(&master, 1, &data, &results, &errors));
    EXPECT_EQ(LiveProxies(), before);
    EXPECT_EQ(FeModel::InstanceCount(), 0);
    EXPECT_TRUE(errors.errors.empty());
    // The optionals tell an array that was never set from one set to empty. For kind 1 none may be
    // set, although the call returns true.
    EXPECT_FALSE(results.resultInts.has_value());
    EXPECT_FALSE(results.resultDoubles.has_value());
    EXPECT_FALSE(results.resultIds.has_value());
}

TEST_F(SolverLanguageQueryTest, EachCollectorIsConstantOrNot) {
    builder.Physical("Shell 1.2", "Shell Property", 7).Set("element thickness", 1.2);
    builder.Physical("Solid", "Solid Property", 8);
    builder.Physical("Layup", "Laminate", 9).Ply("", 1.0, 0.0, 1);
    builder.Physical("Unset", "Shell Property", 10);
    Mesh("Constant", "S4R", "Shell Property", "Shell 1.2");
    builder.Element(10, {1, 2, 3, 4});
    Mesh("Bricks", "C3D8", "Solid Property", "Solid");
    builder.Element(20, {1, 2, 3, 4, 5, 6, 7, 8});
    Mesh("Laminate", "S4R", "Shell Property", "Layup");
    builder.Element(30, {1, 2, 3, 4});
    Mesh("Nodal", "S4R", "Shell Property", "Shell 1.2");
    builder.Element(40, {1, 2, 3, 4});
    // The corners all equal the property's 1.2, yet the collector is expected as not constant:
    // what counts is that nodal values are in use, not whether they differ.
    Block("Nodal").thicknessMaps[{0, 0}] = {{40, 1, 1.2}, {40, 2, 1.2}, {40, 3, 1.2}, {40, 4, 1.2}};
    Mesh("Ignored", "S4R", "Shell Property", "Shell 1.2",
         [](Memhost::HostBuilder& b) { b.Set("ignore midsurface thickness", true); });
    builder.Element(50, {1, 2, 3, 4});
    // These values do differ, but the collector's ignore flag takes them out of play, so the
    // property's 1.2 holds and the flag is 1.
    Block("Ignored").thicknessMaps[{0, 0}] = {{50, 1, 1.0}, {50, 2, 2.0}};
    Mesh("Unset", "S3", "Shell Property", "Unset");
    builder.Element(60, {1, 2, 3});
    Mesh("Bare", "S4R", "", "");
    builder.Element(70, {1, 2, 3, 4});

    // The last id belongs to no collector. It still takes a slot, filled with zeros, so each
    // result stays at the position of its id.
    MemQueryData data({CollectorId("Constant"), CollectorId("Bricks"), CollectorId("Laminate"),
                       CollectorId("Nodal"), CollectorId("Ignored"), CollectorId("Unset"),
                       CollectorId("Bare"), 987654});
    MemQueryData results;
    MemErrorData errors;
    const int before = LiveProxies();
    EXPECT_TRUE(QuerySolverLanguage(&master, 3, &data, &results, &errors));
    EXPECT_EQ(LiveProxies(), before);
    EXPECT_TRUE(errors.errors.empty());
    EXPECT_EQ(results.resultInts, (std::vector<int>{1, 0, 0, 0, 1, 1, 0, 0}));
    // Unset and Bare both show 0.0, so the thickness alone cannot tell them apart. The flag and
    // the id do: 1 and 10 for a property with no thickness set, 0 and 0 for no property.
    EXPECT_EQ(results.resultDoubles, (std::vector<double>{1.2, 0.0, 0.0, 0.0, 1.2, 0.0, 0.0, 0.0}));
    EXPECT_EQ(results.resultIds, (std::vector<int>{7, 0, 0, 0, 7, 10, 0, 0}));
}

// An answer the host refused or could not mean while the model was read: the query answers
// false with an error that counts and names them, never answers over the model it did not give.
TEST_F(SolverLanguageQueryTest, AnAnswerTheHostRefusedIsTheQuerysError) {
    builder.Physical("Shell 1.2", "Shell Property", 7).Set("element thickness", 1.2);
    Mesh("Constant", "S4R", "Shell Property", "Shell 1.2");
    builder.Element(10, {1, 2, 3, 4});
    const struct {
        const char* operation;
        orvia_test::Injected answer;
        // Text the error detail must contain. The overlarge count has to be noticed at mesh
        // collector 2, although Mesh is called just once.
        const char* named;
    } cases[] = {
        {"IPhysical::GetPropertyTable", orvia_test::kRefused, "the host refused it"},
        {"IMeshManager::GetNumMeshCollectors", orvia_test::kLargest, "mesh collector 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " answering " + c.answer.label);
        MemQueryData data({CollectorId("Constant")});
        MemQueryData results;
        MemErrorData errors;
        const int before = LiveProxies();
        orvia_test::Inject(Aids(), c.operation, 1, c.answer);
        EXPECT_FALSE(QuerySolverLanguage(&master, 3, &data, &results, &errors));
        // Cleared in each round, so that the next case meets its own injected answer alone and the
        // call after the loop gets a host that answers normally.
        Aids().ClearFailures();
        EXPECT_EQ(LiveProxies(), before);
        // An ASSERT, because the lines below index the first error.
        ASSERT_EQ(errors.errors.size(), 1u);
        EXPECT_EQ(errors.errors[0].code, -1);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(errors.errors[0].message.rfind("The host refused ", 0), 0u)
            << errors.errors[0].message;
        EXPECT_NE(errors.errors[0].detail.find(c.named), std::string::npos)
            << errors.errors[0].detail;
    }
    // The failed calls must leave nothing behind: the same master and collector now give an
    // answer.
    MemQueryData data({CollectorId("Constant")});
    MemQueryData results;
    MemErrorData errors;
    EXPECT_TRUE(QuerySolverLanguage(&master, 3, &data, &results, &errors));
    EXPECT_EQ(results.resultInts, (std::vector<int>{1}));
}

TEST_F(SolverLanguageQueryTest, AFailureBecomesTheGlobalError) {
    // A "Shell Property" attribute that names a material: the model cannot read it.
    builder.Material("Steel", "IsotropicMaterial", 1);
    builder.MeshCollector("Odd", "Collector")
        .SetRef("Shell Property", EntityKind::Material, "Steel")
        .ElementCollector("Odd", "S4R");
    builder.Element(10, {1, 2, 3, 4});
    MemQueryData data({CollectorId("Odd")});
    MemQueryData results;
    MemErrorData errors;
    const int before = LiveProxies();
    EXPECT_FALSE(QuerySolverLanguage(&master, 3, &data, &results, &errors));
    EXPECT_EQ(LiveProxies(), before);
    // This text is fixed and does not carry the cause, so the impossible id counts below end in
    // the same words.
    EXPECT_EQ(Texts(errors), (std::vector<std::string>{
                                 "-1 Global exception caught when querying the Nastran "
                                 "shared library. / Exception thrown in QuerySolverLanguage"}));
    EXPECT_FALSE(results.resultInts.has_value());
}

// Input ids whose count the host answers as given, and which fill nothing.
class CountedQueryData final : public Tarvik::Caeapi::IQueryData {
  public:
    explicit CountedQueryData(int count) : count(count) {}
    int GetIdCount() const override { return count; }
    // Leaves the buffer as it is and counts the call; the test requires the count to stay 0.
    void GetIdArray(int*) const override { ++fills; }
    void SetIdArray(const int*, int) override {}
    void SetIntArray(const int*, int) override {}
    void SetDoubleArray(const double*, int) override {}

    int count;
    // Mutable because GetIdArray is const.
    mutable int fills = 0;
};

TEST_F(SolverLanguageQueryTest, AnImpossibleIdCountIsTheGlobalErrorAndSizesNothing) {
    // One value below the valid range and the largest int. As an unsigned size -1 would become
    // huge, and 2147483647 four-byte ids would take about 8 GB, so the count has to be rejected
    // before the ids are fetched.
    for (const int count : {-1, 2147483647}) {
        SCOPED_TRACE(count);
        CountedQueryData data(count);
        MemQueryData results;
        MemErrorData errors;
        EXPECT_FALSE(QuerySolverLanguage(&master, 3, &data, &results, &errors));
        EXPECT_EQ(Texts(errors), (std::vector<std::string>{
                                     "-1 Global exception caught when querying the Nastran "
                                     "shared library. / Exception thrown in QuerySolverLanguage"}));
        EXPECT_EQ(data.fills, 0);
        EXPECT_FALSE(results.resultInts.has_value());
    }
}

}  // namespace
