#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reader/base/CopyKeeping.h"

using PelmorOrvia::CopyKeeping;

// Against a plain loop, on texts of every length around the 16-character blocks, with runs of
// blanks, carriage returns and bytes above 127.
TEST(CopyKeeping, SameAsAPlainLoop) {
    std::mt19937 random(7);
    const std::string alphabet = "  \r\r\t,1.e-A\x80\xff";
    for (int length = 0; length < 80; ++length) {
        for (int round = 0; round < 20; ++round) {
            std::string text;
            for (int i = 0; i < length; ++i) {
                text += alphabet[random() % alphabet.size()];
            }
            for (bool dropSpaces : {false, true}) {
                std::string expected;
                for (char c : text) {
                    if (c != '\r' && !(dropSpaces && c == ' ')) {
                        expected += c;
                    }
                }
                std::vector<char> out(text.size() + 1, '#');
                const std::size_t n = CopyKeeping(out.data(), text.data(), text.size(), dropSpaces);
                ASSERT_EQ(std::string(out.data(), n), expected)
                    << "length " << length << " drop spaces " << dropSpaces;
                ASSERT_EQ(out[text.size()], '#');  // nothing written past count
            }
        }
    }
}
