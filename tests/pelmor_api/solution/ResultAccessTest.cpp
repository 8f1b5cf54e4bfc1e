/*
 * Checks nodal reads from a result file held by the test's host. A read answers 0 and fills the
 * output when the node is found, and answers -1 for a missing node, a missing file or a failing
 * host call. The accesses that Open makes share one host, so a failure injected there reaches
 * them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "memhost/HostDb.h"
#include "memhost/proxies/MemResultAccess.h"
#include "pelmor_api/solution/ResultAccess.h"

using PelmorOrvia::ResultAccess;

namespace {

// A result file with a temperature and a force at node 7 only.
class ResultAccessTest : public ::testing::Test {
  protected:
    ResultAccessTest() {
        Memhost::ResultData& data = db->GetSession().results["/work/preload.fil"];
        data.scalars[7] = 150.0;
        data.vectors[7] = {1.0, -2.0, 3.0};
    }

    ResultAccess Open() const {
        return ResultAccess(std::make_shared<Memhost::MemResultAccess>(db, "/work/preload.fil"));
    }

    // Initialized before the constructor body runs, which already writes results into it.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
};

TEST_F(ResultAccessTest, FindsTheNodesTheFileHoldsAndNothingElse) {
    struct Case {
        const char* label;
        ResultAccess access;
        bool valid;
        int node;
        int result;
        double scalar;
        std::array<double, 3> vector;
    };
    const Case cases[] = {
        {"a node of the file", Open(), true, 7, 0, 150.0, {1.0, -2.0, 3.0}},
        {"a node the file lacks", Open(), true, 8, -1, -1.0, {-1.0, -1.0, -1.0}},
        {"no file", ResultAccess(), false, 7, -1, -1.0, {-1.0, -1.0, -1.0}},
        {"an empty handle", ResultAccess(nullptr), false, 7, -1, -1.0, {-1.0, -1.0, -1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.access.IsValid(), c.valid);
        // The outputs start at -1.0, a value the file doesn't hold, so finding -1.0 afterwards
        // proves that a failed read leaves the caller's variables alone.
        double scalar = -1.0;
        std::array<double, 3> vector = {-1.0, -1.0, -1.0};
        EXPECT_EQ(c.access.GetNodalScalar(c.node, scalar), c.result);
        EXPECT_EQ(c.access.GetNodalVector(c.node, vector.data()), c.result);
        EXPECT_EQ(scalar, c.scalar);
        EXPECT_EQ(vector, c.vector);
    }
}

TEST_F(ResultAccessTest, AHostFailureIsNotAFind) {
    ResultAccess access = Open();
    // The host call fails with -3, but the caller sees -1, as for a node not found. The failure
    // hits one call, so the repeat on the same access finds 150.0.
    db->Aids().InjectFailure("IResultAccess::GetNodalScalar", 1, -3);
    double scalar = 0.0;
    EXPECT_EQ(access.GetNodalScalar(7, scalar), -1);
    EXPECT_EQ(access.GetNodalScalar(7, scalar), 0);
    EXPECT_EQ(scalar, 150.0);
}

}  // namespace
