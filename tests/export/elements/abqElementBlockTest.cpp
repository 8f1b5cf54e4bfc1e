#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/elements/abqElementBlock.h"
#include "pelmor_api/logging/StreamLogDest.h"
#include "pelmor_api/logging/TranslatorLoggers.h"

using PelmorOrvia::abqElementBlock;
using PelmorOrvia::wabDeck;

namespace {

constexpr char kNoSections[7] = {};

class ElementBlockTest : public ::testing::Test {
  protected:
    ElementBlockTest() {
        PelmorOrvia::GetAbaqusLogger()->AddDest(
            std::make_shared<Pelmor::StreamLogDest>(logged, false, true));
    }
    ~ElementBlockTest() override {
        PelmorOrvia::DestroyTranslatorLoggers(nullptr);
        std::filesystem::remove(path);
    }

    // What the block writes into a deck of its own; a throw leaves the lines written so far.
    std::string Written(const abqElementBlock& block) {
        {
            wabDeck deck(nullptr, path.c_str(), 0, 0, kNoSections);
            try {
                EXPECT_EQ(block.wabFormat(deck), 0);
            } catch (const std::exception& e) {
                thrown = e.what();
            }
            counted = deck.keywordSummary();
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The keyword summary of the last block written as the log shows it.
    std::string Summary() {
        logged.str("");
        counted.print();
        return logged.str();
    }

    static abqElementBlock Block(const std::string& type, int nodesPerElement,
                                 const std::string& elset = "Set_1") {
        abqElementBlock block(type, nodesPerElement);
        block.elsetName = elset;
        return block;
    }

    static std::vector<int> Ids(int first, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back(first + i);
        }
        return ids;
    }

    std::string path = ::testing::TempDir() + "orvia_block_" + std::to_string(::getpid()) + ".inp";
    std::ostringstream logged;
    std::string thrown;
    PelmorOrvia::KeywordSummary counted;
};

TEST_F(ElementBlockTest, LinesHoldSevenThenEightIdsWithACommaAfterAllButTheLast) {
    struct Case {
        const char* type;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"C3D4", 4,
         "*ELEMENT, TYPE=C3D4, ELSET=Set_1\n"
         "        12,       101,       102,       103,       104\n"},
        {"B31", 3,
         "*ELEMENT, TYPE=B31, ELSET=Set_1\n"
         "        12,       101,       102,       103\n"},
        {"XX7", 7,
         "*ELEMENT, TYPE=XX7, ELSET=Set_1\n"
         "        12,       101,       102,       103,       104,       105,       106,"
         "       107\n"},
        {"C3D8", 8,
         "*ELEMENT, TYPE=C3D8, ELSET=Set_1\n"
         "        12,       101,       102,       103,       104,       105,       106,"
         "       107,\n"
         "       108\n"},
        {"C3D10", 10,
         "*ELEMENT, TYPE=C3D10, ELSET=Set_1\n"
         "        12,       101,       102,       103,       104,       105,       106,"
         "       107,\n"
         "       108,       109,       110\n"},
        {"C3D15", 15,
         "*ELEMENT, TYPE=C3D15, ELSET=Set_1\n"
         "        12,       101,       102,       103,       104,       105,       106,"
         "       107,\n"
         "       108,       109,       113,       114,       115,       110,       111,"
         "       112\n"},
        {"C3D20", 20,
         "*ELEMENT, TYPE=C3D20, ELSET=Set_1\n"
         "        12,       101,       102,       103,       104,       105,       106,"
         "       107,\n"
         "       108,       109,       110,       111,       112,       117,       118,"
         "       119,\n"
         "       120,       113,       114,       115,       116\n"},
        {"SC6R", 6,
         "*ELEMENT, TYPE=SC6R, ELSET=Set_1\n"
         "        12,       104,       106,       105,       101,       103,       102\n"},
    };
    for (const Case& c : cases) {
        abqElementBlock block = Block(c.type, c.n);
        block.addElement(12, Ids(101, c.n).data());
        EXPECT_EQ(Written(block), c.expected) << c.type;
    }
}

TEST_F(ElementBlockTest, ElementsGoOutByIdAndALaterAddReplaces) {
    abqElementBlock block = Block("C3D4", 4);
    block.addElement(9, Ids(1, 4).data());
    block.addElement(3, Ids(5, 4).data());
    block.addElement(9, Ids(11, 4).data());
    EXPECT_EQ(Written(block),
              "*ELEMENT, TYPE=C3D4, ELSET=Set_1\n"
              "         3,         5,         6,         7,         8\n"
              "         9,        11,        12,        13,        14\n");
}

TEST_F(ElementBlockTest, S8IsWrittenS8RButCountedS8) {
    abqElementBlock block = Block("S8", 8);
    block.addElement(1, Ids(1, 8).data());
    block.addElement(2, Ids(11, 8).data());
    EXPECT_EQ(Written(block).substr(0, 30), "*ELEMENT, TYPE=S8R, ELSET=Set_");
    const std::string summary = Summary();
    EXPECT_NE(summary.find("| ELEMENT |      |      1 |"), std::string::npos) << summary;
    EXPECT_NE(summary.find("|         | S8   |      2 |"), std::string::npos) << summary;
}

TEST_F(ElementBlockTest, TheSetNameIsFixedOnlyInTheDeck) {
    abqElementBlock block = Block("C3D4", 4, "Solid.1, TYPE=B31");
    block.addElement(1, Ids(1, 4).data());
    const std::string written = Written(block);
    EXPECT_EQ(written.substr(0, written.find('\n') + 1),
              "*ELEMENT, TYPE=C3D4, ELSET=Solid_1_ TYPE_B31\n");
    EXPECT_EQ(block.getElsetName(), "Solid.1, TYPE=B31");
    abqElementBlock injected = Block("C3D4,\n*STEP", 4);
    injected.addElement(1, Ids(1, 4).data());
    EXPECT_EQ(Written(injected).substr(0, 40), "*ELEMENT, TYPE=C3D4__*STEP, ELSET=Set_1\n");
}

TEST_F(ElementBlockTest, ABadNodeOrderThrowsAndKeepsTheLinesWritten) {
    abqElementBlock block = Block("C3D15", 12);
    block.addElement(1, Ids(1, 12).data());
    EXPECT_EQ(Written(block),
              "*ELEMENT, TYPE=C3D15, ELSET=Set_1\n"
              "         1,         1,         2,         3,         4,         5,         6,"
              "         7,\n"
              "         8,         9,");
    EXPECT_EQ(thrown, "abqElementBlock::wabFormat mapping out of bounds for C3D15");

    abqElementBlock beyondOrder = Block("B31", 4);
    beyondOrder.addElement(1, Ids(1, 4).data());
    Written(beyondOrder);
    EXPECT_EQ(thrown, "abqElementBlock::wabFormat mapping out of bounds for B31");
}

TEST_F(ElementBlockTest, ACopyTakesTheElementsByAscendingIdAndMayRenumber) {
    abqElementBlock source = Block("SPRING2", 2, "Springs");
    source.familyCode = PelmorOrvia::ElementFamily::kSpring;
    source.addElement(7, Ids(70, 2).data());
    source.addElement(3, Ids(30, 2).data());
    source.addElement(9, Ids(90, 2).data());

    const abqElementBlock renumbered(source, 100, "Springs_DOF1", true);
    EXPECT_EQ(renumbered.getTypeName(), "SPRING2");
    EXPECT_EQ(renumbered.getElsetName(), "Springs_DOF1");
    EXPECT_EQ(renumbered.nodesPerElement, 2);
    EXPECT_EQ(renumbered.familyCode, PelmorOrvia::ElementFamily::kNone);
    const std::map<int, std::vector<int>> expected = {
        {101, Ids(30, 2)}, {102, Ids(70, 2)}, {103, Ids(90, 2)}};
    EXPECT_EQ(renumbered.elementsById(), expected);

    const abqElementBlock kept(source, 100, "Springs_DOF2", false);
    EXPECT_EQ(kept.elementsById(), source.elementsById());
}

}  // namespace
