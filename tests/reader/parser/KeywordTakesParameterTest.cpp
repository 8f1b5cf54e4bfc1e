#include <gtest/gtest.h>

#include <bitset>
#include <cstddef>
#include <vector>

#include "reader/parser/DeckParser.h"
#include "reader/parser/KeywordLineGate.h"
#include "reader/scanner/DeckToken.h"

using namespace PelmorOrvia;

namespace {

// The whole table, every keyword against every parameter in three forms, then after each line of
// one parameter that fits: what the gate's answers, worked out a pair at a time, must equal.
std::vector<std::bitset<kDeckTokenEnd>> WholeTable() {
    const int forms[] = {0, PARAMVALUE, NUMBER};
    const auto fits = [](std::vector<int> tokens) {
        tokens.push_back(EOL);
        return DeckTokensFit(tokens.data(), static_cast<int>(tokens.size())) < 0;
    };
    const auto with = [](std::vector<int> tokens, int parameter, int value) {
        tokens.push_back(parameter);
        if (value != 0) {
            tokens.push_back(value);
        }
        return tokens;
    };
    std::vector<std::bitset<kDeckTokenEnd>> table(kDeckTokenEnd);
    for (int keyword = kFirstKeywordToken; keyword < kFirstParameterToken; ++keyword) {
        std::bitset<kDeckTokenEnd>& row = table[static_cast<std::size_t>(keyword)];
        std::vector<std::vector<int>> leads;
        for (int parameter = kFirstParameterToken; parameter < kDeckTokenEnd; ++parameter) {
            for (const int value : forms) {
                if (fits(with({keyword}, parameter, value))) {
                    row.set(static_cast<std::size_t>(parameter));
                    leads.push_back(with({keyword}, parameter, value));
                }
            }
        }
        for (const std::vector<int>& lead : leads) {
            for (int parameter = kFirstParameterToken; parameter < kDeckTokenEnd; ++parameter) {
                for (const int value : forms) {
                    if (fits(with(lead, parameter, value))) {
                        row.set(static_cast<std::size_t>(parameter));
                    }
                }
            }
        }
    }
    return table;
}

}  // namespace

// Every keyword and parameter, asked from the last pair back (a row's later answers before its
// earlier ones) and then again, gets the whole table's answer; tokens outside the keyword and
// parameter runs are taken by nothing.
TEST(KeywordTakesParameter, EveryPairAsTheWholeTable) {
    const std::vector<std::bitset<kDeckTokenEnd>> table = WholeTable();
    int taken = 0;
    for (int round = 0; round < 2; ++round) {
        for (int keyword = kFirstParameterToken - 1; keyword >= kFirstKeywordToken; --keyword) {
            for (int parameter = kDeckTokenEnd - 1; parameter >= kFirstParameterToken;
                 --parameter) {
                const bool expected = table[static_cast<std::size_t>(keyword)].test(
                    static_cast<std::size_t>(parameter));
                ASSERT_EQ(KeywordTakesParameter(keyword, parameter), expected)
                    << DeckTokenName(keyword) << " " << DeckTokenName(parameter);
                taken += expected ? 1 : 0;
            }
        }
    }
    EXPECT_GT(taken, 0);
    EXPECT_TRUE(KeywordTakesParameter(KW_ELSET, PAR_GENERATE));
    for (const int outside :
         {0, int{kFirstDeckToken}, kFirstKeywordToken - 1, int{kDeckTokenEnd}, -1}) {
        EXPECT_FALSE(KeywordTakesParameter(outside, PAR_ELSET)) << outside;
        EXPECT_FALSE(KeywordTakesParameter(KW_ELSET, outside)) << outside;
    }
    EXPECT_FALSE(KeywordTakesParameter(KW_ELSET, KW_NODE));
    EXPECT_FALSE(KeywordTakesParameter(PAR_ELSET, PAR_GENERATE));
}
