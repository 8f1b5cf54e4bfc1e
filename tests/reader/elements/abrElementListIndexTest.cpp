#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ParsedElements.h"

using namespace PelmorOrvia;

namespace {

const std::vector<std::string> kNames = {"", "A", "B", "C", "D", "E"};
constexpr int kLargestId = 60;

// The look-ups by their definition: walks of the stored records in storage order.
struct Walk {
    const abrElementList& list;

    // (block, position) of the first element with the id, or (-1, -1).
    std::pair<int, int> Element(int id) const {
        for (int b = 0; b < list.BlockCount(); ++b) {
            const abrElementBlock& block = list.BlockAt(b);
            for (int i = 0; i < block.ElementCount(); ++i) {
                if (block.ElementIdAt(i) == id) {
                    return {b, i};
                }
            }
        }
        return {-1, -1};
    }

    const abrElementBlock* BlockByElset(const std::string& name) const {
        for (int b = 0; b < list.BlockCount(); ++b) {
            std::string elset;
            list.BlockAt(b).GetElset(elset);
            if (elset == name) {
                return &list.BlockAt(b);
            }
        }
        return nullptr;
    }

    const abrElementSet* SetByName(const std::string& name) const {
        for (const abrElementSet& set : list.ElementSets()) {
            if (set.GetName() == name) {
                return &set;
            }
        }
        return nullptr;
    }

    std::vector<std::string> SetsWith(int id) const {
        std::vector<std::string> names;
        for (const abrElementSet& set : list.ElementSets()) {
            if (set.Contains(id)) {
                names.push_back(set.GetName());
            }
        }
        return names;
    }
};

class ElementIndexTest : public testing::Test, protected ParsedElements {
  protected:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    const std::string& AnyName() { return kNames[static_cast<std::size_t>(Pick(0, 5))]; }

    // A block of 0 to 8 elements with ids that repeat within and across blocks.
    void AnyBlock() {
        std::vector<ElementLine> lines;
        for (int n = Pick(0, 8); n > 0; --n) {
            const int id = Pick(1, kLargestId);
            lines.push_back({id, {id, Pick(1, 9)}});
        }
        const std::string& elset = AnyName();
        Block("C3D4", elset.empty() ? nullptr : elset.c_str(), lines);
    }

    void AnySet() {
        std::vector<int> ids;
        for (int n = Pick(0, 10); n > 0; --n) {
            ids.push_back(Pick(1, kLargestId));
        }
        Elset(AnyName().c_str(), ids);
    }

    // One change that the look-ups must follow.
    void AnyChange() {
        const int block = Pick(0, elements.BlockCount());
        int index = 0;
        switch (Pick(0, 6)) {
            case 0:
                AnyBlock();
                break;
            case 1:
                AnySet();
                break;
            case 2:
                if (abrElementBlock* holder =
                        elements.FindBlockOfElement(Pick(1, kLargestId), index)) {
                    holder->RemoveElement(holder->ElementIdAt(Pick(0, holder->ElementCount() - 1)));
                }
                break;
            case 3:
                elements.DeleteBlock(block);
                break;
            case 4:
                elements.BlockAt(block).Clear();
                break;
            case 5:
                elements.BlockAt(block).Parameters().Add(
                    PARAM_ELSET, abrParameterValue::OfText(AnyName().c_str()));
                break;
            default:
                elements.BlockAt(block).AddElement(abrElement(Pick(1, kLargestId), {1}));
                break;
        }
    }

    void ExpectSameAnswers(int round) {
        const Walk walk{elements};
        for (int id = 0; id <= kLargestId + 1; ++id) {
            const std::pair<int, int> at = walk.Element(id);
            int index = -1;
            const abrElementBlock* block = elements.FindBlockOfElement(id, index);
            const abrElementView found = elements.FindElement(id);
            if (at.first < 0) {
                ASSERT_EQ(block, nullptr) << round << " id " << id;
                ASSERT_FALSE(found) << round << " id " << id;
            } else {
                ASSERT_EQ(index, at.first) << round << " id " << id;
                ASSERT_EQ(block, &elements.BlockAt(at.first)) << round << " id " << id;
                ASSERT_EQ(found.begin(), elements.BlockAt(at.first).ElementAt(at.second).begin())
                    << round << " id " << id;
            }
            const std::vector<std::string> sets = walk.SetsWith(id);
            ASSERT_EQ(elements.CountSetsWithElement(id), static_cast<int>(sets.size()))
                << round << " id " << id;
            for (std::size_t n = 0; n <= sets.size(); ++n) {
                const std::string expected = n < sets.size() ? sets[n] : "";
                ASSERT_EQ(elements.SetNameWithElement(id, static_cast<int>(n) + 1), expected)
                    << round << " id " << id;
            }
        }
        for (const std::string& name : kNames) {
            ASSERT_EQ(elements.BlockByElset(name), walk.BlockByElset(name)) << round << " " << name;
            ASSERT_EQ(elements.ElementSetByName(name), walk.SetByName(name))
                << round << " " << name;
        }
    }

    std::mt19937 random{20261214};
};

}  // namespace

// Every indexed look-up answers what the walk of the stored records answers, through stores,
// removals, cleared blocks, blocks given an ELSET and elements added to stored blocks.
TEST_F(ElementIndexTest, IndexedLookUpsAnswerLikeWalksOfTheStoredRecords) {
    for (int round = 0; round < 400; ++round) {
        if (round % 100 == 0) {
            elements.Clear();
            for (int n = 0; n < 6; ++n) {
                AnyBlock();
                AnySet();
            }
        }
        AnyChange();
        ExpectSameAnswers(round);
    }
}
