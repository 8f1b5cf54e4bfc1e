/*
 * Checks the range checks that guard a manager's caches and orviapts, down to the exact message
 * each manager's texts produce. Each refused call runs inside ThrownBy, which turns the exception
 * into a plain Thrown value, so message and argument can be compared side by side. The first test
 * walks a table of managers with the same four-entry index range, and the second covers negative
 * numbers and an empty range.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "pelmor_api/attributes/ManagerShape.h"
#include "pelmor_api/errors/Exception.h"

using PelmorOrvia::CheckCacheAccess;
using PelmorOrvia::CheckCacheNum;
using PelmorOrvia::CheckOrviaptIndex;
using PelmorOrvia::ManagerTexts;

namespace {

struct Thrown {
    std::string message;
    bool hasArgument = false;
    int argument = 0;
};

// Only PelmorOrvia::Exception is caught; another type passes through to the test framework. When
// nothing is thrown, the failure is recorded without stopping the test, and the empty message
// returned then fails the caller's comparison too.
Thrown ThrownBy(const std::function<void()>& call) {
    try {
        call();
    } catch (const PelmorOrvia::Exception& e) {
        Thrown thrown{e.what(), e.HasArgument(), 0};
        // The pointer form of any_cast gives null instead of throwing when the argument is not an
        // int, so argument stays 0 and hasArgument tells the two cases apart.
        if (const int* number = std::any_cast<int>(&e.Argument())) {
            thrown.argument = *number;
        }
        return thrown;
    }
    ADD_FAILURE() << "no exception";
    return {};
}

TEST(ManagerShapeTest, TheIndexIsCheckedBeforeTheCacheNumber) {
    const struct {
        const ManagerTexts* texts;
        int numCaches;
        std::string badIndex;
        std::string badNumber;
        std::string badOrviapt;
    } managers[] = {
        {&PelmorOrvia::kStepManagerTexts, 1, "StepManager::cache index out of range",
         "Invalid cacheNum for StepManager::cache ( 1 ) ",
         "StepManager::orviapt index out of range"},
        {&PelmorOrvia::kSsmoManagerTexts, 1, "SsmoManager::cache index out of range",
         "Invalid cacheNum for SsmoManager::cache ( 1 ) ",
         "SsmoManager::orviapt index out of range"},
        {&PelmorOrvia::kPhysPropManagerTexts, 3, "PhysPropManager::cache index out of range",
         "Invalid cacheNum for PhysPropManager::cache ( 3 ) ",
         "PhysPropManager::orviapt index out of range"},
        {&PelmorOrvia::kMaterialManagerTexts, 1, "MaterialManager::cache index 4 out of range 4",
         "Invalid cacheNum for MaterialManager::cache ( 1 ) ",
         "MaterialManager::orviapt index out of range"},
        {&PelmorOrvia::kLbcManagerTexts, 1, "LbcManager::cache index 4 out of range 4",
         "Invalid cacheNum for LbcManager::cache ( 1 ) ", "LbcManager::orviapt index out of range"},
    };
    for (const auto& m : managers) {
        const ManagerTexts& texts = *m.texts;
        // An index equal to the count is refused whatever the cache number.
        EXPECT_EQ(m.badIndex, ThrownBy([&] {
                                  // Both numbers are out of range here, so getting the index
                                  // message proves which check runs first.
                                  CheckCacheAccess(texts, 4, 4, m.numCaches, m.numCaches);
                              }).message);
        // Index 3 is the last valid one of 4, which leaves the cache number as the sole reason to
        // refuse.
        const Thrown number =
            ThrownBy([&] { CheckCacheAccess(texts, 3, 4, m.numCaches, m.numCaches); });
        EXPECT_EQ(m.badNumber, number.message);
        EXPECT_TRUE(number.hasArgument);
        EXPECT_EQ(m.numCaches, number.argument);
        EXPECT_EQ(m.badOrviapt, ThrownBy([&] { CheckOrviaptIndex(texts, 4, 4); }).message);
        // The accepted edges: with three caches this passes index 0 and cache number 2.
        EXPECT_NO_THROW(CheckCacheAccess(texts, 0, 4, m.numCaches - 1, m.numCaches));
        EXPECT_NO_THROW(CheckOrviaptIndex(texts, 3, 4));
    }
}

TEST(ManagerShapeTest, NegativeNumbersAreRefusedAndCountedTextsShowThem) {
    EXPECT_EQ("MaterialManager::cache index -1 out of range 0",
              ThrownBy([] {
                  CheckCacheAccess(PelmorOrvia::kMaterialManagerTexts, -1, 0, 0, 1);
              }).message);
    EXPECT_EQ("StepManager::orviapt index out of range",
              ThrownBy([] { CheckOrviaptIndex(PelmorOrvia::kStepManagerTexts, -1, 2); }).message);
    const Thrown number =
        ThrownBy([] { CheckCacheNum(PelmorOrvia::kElemManagerCacheNumText, -1, 2); });
    EXPECT_EQ("Invalid cacheNum in ElementManager::cache ( -1 ) ", number.message);
    EXPECT_EQ(-1, number.argument);
    EXPECT_NO_THROW(CheckCacheNum(PelmorOrvia::kElemManagerCacheNumText, 1, 2));
}

}  // namespace
