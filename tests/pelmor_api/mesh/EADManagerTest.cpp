/*
 * Checks the translation between named attribute lists and EADRecord, whose mask bits say which
 * fields count, and the store of such records by element id. Pack turns names into bits and
 * converts units; Unpack does the reverse. Whichever of the two a manager runs first uses the
 * converter's systems as set, and the other then runs with them swapped. SetElementData packs a
 * list and keeps the first record of an element, while the typed reads unpack a record and keep
 * the resulting list for the element last asked. The units converter is one shared instance, so
 * the fixture destroys it after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "caeapi/EADRecord.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/mesh/EADManager.h"
#include "pelmor_api/mesh/EADNames.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::EADManager;
using PelmorOrvia::Exception;
using PelmorOrvia::IsEADName;
using PelmorOrvia::UnitsConverter;
using Tarvik::Caeapi::EADRecord;

// Marks a length that was not given. Conversion has to pass it through unchanged: scaled from kMM
// to kSI it would become -777.777 and read as a real length.
constexpr double kUnset = -777777.0;
// Unit systems as the converter numbers them. In the tests below, going to kSI multiplies lengths
// from kMM by 0.001 and masses from kMN by 1000.
constexpr int kSI = 0;
constexpr int kMM = 4;
constexpr int kMN = 8;

// The seventeen names, in the order an unpacked record lists them.
const char* const kEADNamesInOrder[] = {"mass EAD",
                                        "material orientation angle EAD",
                                        "material orientation CS EAD",
                                        "translational spring stiffness EAD",
                                        "rotational spring stiffness EAD",
                                        "section direction EAD",
                                        "thicknesses EAD",
                                        "end A pin flags EAD",
                                        "end B pin flags EAD",
                                        "end A offsets EAD",
                                        "end B offsets EAD",
                                        "section orientation node EAD",
                                        "shell offset EAD",
                                        "element orientation vector EAD",
                                        "element orientation CS EAD",
                                        "element orientation node EAD",
                                        "element is horizontal EAD"};

// The title of the Exception a call throws; fails the test when it throws none.
std::string Failure(const std::function<void()>& call) {
    const CaughtException caught = CatchException(call);
    return caught.title;
}

class EADManagerTest : public ::testing::Test {
  protected:
    // Source and target systems would otherwise carry over, and tests that never call Convert rely
    // on a fresh converter.
    ~EADManagerTest() override { UnitsConverter::Destroy(); }

    static void Convert(int source, int target) {
        UnitsConverter::Instance().SetSourceSystem(source);
        UnitsConverter::Instance().SetTargetSystem(target);
    }
    // Used after calls that may swap the two systems internally, to show that they were put back.
    static void ExpectSystems(int source, int target) {
        EXPECT_EQ(UnitsConverter::Instance().GetSourceSystem(), source);
        EXPECT_EQ(UnitsConverter::Instance().GetTargetSystem(), target);
    }
    static Attributes Mass(double value) {
        Attributes list;
        list.SetDouble("mass EAD", value);
        return list;
    }

    EADManager manager;
};

TEST_F(EADManagerTest, IsEADNameKnowsTheSeventeenNamesExactly) {
    for (const char* name : kEADNamesInOrder) {
        EXPECT_TRUE(IsEADName(name)) << name;
    }
    // Matching is exact: a different case, a blank at either end or a missing suffix makes the
    // name unknown.
    for (const char* name :
         {"mass", "Mass EAD", "MASS EAD", "mass EAD ", " mass EAD", "element is horizontal", ""}) {
        EXPECT_FALSE(IsEADName(name)) << name;
    }
}

// Each name alone packs its own bit and unpacks back to that one name.
TEST_F(EADManagerTest, EachNamePacksItsBitAndUnpacksToItself) {
    struct Case {
        const char* name;
        std::uint32_t bit;
        std::function<void(Attributes&)> set;
        int type;
    };
    // Rows run in bit order, which is not quite the order of unpacked names: the coordinate system
    // has bit 0x2 and the angle 0x4, but the angle is listed first. Each row sets one attribute,
    // so the mask must equal that single bit.
    const Case cases[] = {
        {"mass EAD", 0x1, [](Attributes& l) { l.SetDouble("mass EAD", 2.0); }, 5},
        {"material orientation CS EAD", 0x2,
         [](Attributes& l) { l.SetCsys("material orientation CS EAD", 3, true); }, 14},
        {"material orientation angle EAD", 0x4,
         [](Attributes& l) { l.SetDouble("material orientation angle EAD", 45.0); }, 5},
        {"translational spring stiffness EAD", 0x8,
         [](Attributes& l) { l.SetDouble("translational spring stiffness EAD", 1.0); }, 5},
        {"rotational spring stiffness EAD", 0x10,
         [](Attributes& l) { l.SetDouble("rotational spring stiffness EAD", 1.0); }, 5},
        {"section direction EAD", 0x20,
         [](Attributes& l) {
             l.SetDoubles("section direction EAD", {0, 0, 1}, 0);
         },
         9},
        {"thicknesses EAD", 0x40,
         [](Attributes& l) {
             // Four thicknesses come back as type 6, whereas the vectors of three components come
             // back as type 9.
             l.SetDoubles("thicknesses EAD", {1, 1, 1, 1}, 0);
         },
         6},
        {"end A pin flags EAD", 0x80,
         [](Attributes& l) { l.SetInteger("end A pin flags EAD", 12); }, 2},
        {"end B pin flags EAD", 0x100,
         [](Attributes& l) { l.SetInteger("end B pin flags EAD", 34); }, 2},
        {"end A offsets EAD", 0x200,
         [](Attributes& l) {
             l.SetDoubles("end A offsets EAD", {1, 2, 3}, 0);
         },
         9},
        {"end B offsets EAD", 0x400,
         [](Attributes& l) {
             l.SetDoubles("end B offsets EAD", {1, 2, 3}, 0);
         },
         9},
        {"section orientation node EAD", 0x800,
         [](Attributes& l) { l.SetInteger("section orientation node EAD", 77); }, 2},
        {"shell offset EAD", 0x1000, [](Attributes& l) { l.SetDouble("shell offset EAD", 0.5); },
         5},
        {"element orientation vector EAD", 0x2000,
         [](Attributes& l) {
             l.SetDoubles("element orientation vector EAD", {1, 0, 0}, 0);
         },
         9},
        {"element orientation CS EAD", 0x4000,
         [](Attributes& l) { l.SetCsys("element orientation CS EAD", 8, true); }, 14},
        {"element orientation node EAD", 0x8000,
         [](Attributes& l) { l.SetInteger("element orientation node EAD", 99); }, 2},
        {"element is horizontal EAD", 0x10000,
         [](Attributes& l) { l.SetBool("element is horizontal EAD", true); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attributes list;
        c.set(list);
        EADRecord record;
        manager.Pack(list, record);
        EXPECT_EQ(record.mask, c.bit);

        Attributes back;
        // An entry from before must be gone afterwards: Unpack replaces the list instead of adding
        // to it.
        back.SetInteger("left over", 1);
        manager.Unpack(record, back);
        ASSERT_EQ(back.Size(), 1);
        EXPECT_EQ(back[0].name, c.name);
        EXPECT_EQ(back[0].type, c.type);
        EXPECT_TRUE(back.Equals(list));
    }
}

TEST_F(EADManagerTest, TheAngleWinsOverTheCoordinateSystem) {
    Attributes list;
    list.SetCsys("material orientation CS EAD", 5, true);
    list.SetDouble("material orientation angle EAD", 30.0);
    EADRecord record;
    manager.Pack(list, record);
    // Bit 0x2 stays clear although the coordinate system was set first, so the choice does not
    // depend on the order in the list.
    EXPECT_EQ(record.mask, 0x4u);
    EXPECT_EQ(record.materialOrientationAngle, 30.0);
}

TEST_F(EADManagerTest, UnpackFollowsTheMaskInNameOrder) {
    EADRecord record;
    record.mask = 0x20;
    record.sectionDirection[0] = 0.0;
    record.sectionDirection[1] = 1.0;
    record.sectionDirection[2] = 0.0;
    // The mass has a value but its bit 0x1 is clear, so it must not show up in the list: the mask
    // decides, not the field.
    record.mass = 5.0;
    Attributes list;
    manager.Unpack(record, list);
    ASSERT_EQ(list.Size(), 1);
    EXPECT_EQ(list[0].name, "section direction EAD");
    EXPECT_EQ(list.DoublesAt(0), (std::vector<double>{0.0, 1.0, 0.0}));

    record.mask = 0x10000;
    record.horizontal = 1;
    manager.Unpack(record, list);
    ASSERT_EQ(list.Size(), 1);
    EXPECT_EQ(list[0].name, "element is horizontal EAD");
    EXPECT_TRUE(list.GetBool("element is horizontal EAD"));

    // An empty mask gives an empty list, even though the list still held an entry from the
    // previous call.
    record.mask = 0;
    manager.Unpack(record, list);
    EXPECT_EQ(list.Size(), 0);

    // All seventeen low bits are set. Unpack lists the angle and the coordinate system side by
    // side; the precedence between them belongs to Pack alone.
    record.mask = 0x1FFFF;
    record.materialOrientationCsys = 4;
    record.elementOrientationCsys = 6;
    manager.Unpack(record, list);
    ASSERT_EQ(list.Size(), 17);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(list[i].name, kEADNamesInOrder[i]);
    }
    EXPECT_EQ(list.GetInteger("material orientation CS EAD"), 4);
    EXPECT_EQ(list.GetInteger("element orientation CS EAD"), 6);
    EXPECT_EQ(list.GetType("thicknesses EAD"), 6);
}

TEST_F(EADManagerTest, PackConvertsByQuantityAndLeavesUnsetLengths) {
    Convert(kMM, kSI);
    Attributes list;
    list.SetDoubles("thicknesses EAD", {1.0, kUnset, 2.0, kUnset}, 0);
    list.SetDoubles("end A offsets EAD", {1.0, kUnset, 3.0}, 0);
    list.SetDoubles("end B offsets EAD", {kUnset, 2.0, kUnset}, 0);
    list.SetDouble("shell offset EAD", 5.0);
    // Rotational stiffness scales with the square of the length factor here: 1.0 becomes 0.001 x
    // 0.001, or 1e-6.
    list.SetDouble("rotational spring stiffness EAD", 1.0);
    // Directions and angles are not lengths and keep their numbers, so 10.0 stays 10.0 in the
    // record.
    list.SetDoubles("section direction EAD", {0.0, 0.0, 10.0}, 0);
    list.SetDoubles("element orientation vector EAD", {10.0, 0.0, 0.0}, 0);
    list.SetDouble("material orientation angle EAD", 30.0);
    EADRecord record;
    manager.Pack(list, record);

    EXPECT_DOUBLE_EQ(record.thicknesses[0], 0.001);
    // Compared exactly, since the marker has to survive bit for bit, while converted values allow
    // for rounding.
    EXPECT_EQ(record.thicknesses[1], kUnset);
    EXPECT_DOUBLE_EQ(record.thicknesses[2], 0.002);
    EXPECT_EQ(record.thicknesses[3], kUnset);
    EXPECT_DOUBLE_EQ(record.endAOffsets[0], 0.001);
    EXPECT_EQ(record.endAOffsets[1], kUnset);
    EXPECT_DOUBLE_EQ(record.endAOffsets[2], 0.003);
    EXPECT_EQ(record.endBOffsets[0], kUnset);
    EXPECT_DOUBLE_EQ(record.endBOffsets[1], 0.002);
    EXPECT_DOUBLE_EQ(record.shellOffset, 0.005);
    EXPECT_DOUBLE_EQ(record.rotationalSpringStiffness, 1e-6);
    EXPECT_EQ(record.sectionDirection[2], 10.0);
    EXPECT_EQ(record.elementOrientationVector[0], 10.0);
    EXPECT_EQ(record.materialOrientationAngle, 30.0);
    ExpectSystems(kMM, kSI);

    // The direction belongs to each manager, so this one starts forward with its own first Pack: a
    // mass of 2.0 becomes 2000 and a stiffness of 3.0 becomes 3000.
    EADManager other;
    Convert(kMN, kSI);
    Attributes masses;
    masses.SetDouble("mass EAD", 2.0);
    masses.SetDouble("translational spring stiffness EAD", 3.0);
    other.Pack(masses, record);
    EXPECT_DOUBLE_EQ(record.mass, 2000.0);
    EXPECT_DOUBLE_EQ(record.translationalSpringStiffness, 3000.0);
}

TEST_F(EADManagerTest, TheSecondDirectionRunsReversedAndRestoresTheConverter) {
    Convert(kMM, kSI);
    Attributes list;
    list.SetDoubles("thicknesses EAD", {1.5, kUnset, 2.5, 4.0}, 0);
    list.SetDouble("shell offset EAD", 7.0);
    list.SetDouble("rotational spring stiffness EAD", 3.0);
    EADRecord record;
    manager.Pack(list, record);
    Attributes back;
    // Packing came first, so unpacking goes from kSI back to kMM: 1.5 was stored as 0.0015 and
    // returns as 1.5. Without the swap it would be scaled down a second time to 0.0000015.
    manager.Unpack(record, back);
    ExpectSystems(kMM, kSI);
    const std::vector<double>& thicknesses = back.DoublesAt(back.IndexOf("thicknesses EAD"));
    ASSERT_EQ(thicknesses.size(), 4u);
    EXPECT_DOUBLE_EQ(thicknesses[0], 1.5);
    EXPECT_EQ(thicknesses[1], kUnset);
    EXPECT_DOUBLE_EQ(thicknesses[2], 2.5);
    EXPECT_DOUBLE_EQ(thicknesses[3], 4.0);
    EXPECT_DOUBLE_EQ(back.GetDouble("shell offset EAD"), 7.0);
    EXPECT_DOUBLE_EQ(back.GetDouble("rotational spring stiffness EAD"), 3.0);

    // On a manager that unpacked first, packing is the reversed direction.
    EADManager unpackFirst;
    Convert(kSI, kMM);
    EADRecord host;
    // Bit 0x1000 stands for the shell offset, the one field this record offers.
    host.mask = 0x1000;
    host.shellOffset = 0.004;
    Attributes fromHost;
    unpackFirst.Unpack(host, fromHost);
    EXPECT_DOUBLE_EQ(fromHost.GetDouble("shell offset EAD"), 4.0);
    EADRecord toHost;
    // Now Unpack was first and ran forward, 0.004 to 4.0, so Pack has to bring 4.0 back to 0.004.
    unpackFirst.Pack(fromHost, toHost);
    EXPECT_DOUBLE_EQ(toHost.shellOffset, 0.004);
    ExpectSystems(kSI, kMM);
}

TEST_F(EADManagerTest, BrokenListsThrowInvariantAndRestoreTheConverter) {
    // The first list holds both spring stiffnesses, which are accepted alone but not together. The
    // others have the wrong number of values: vectors need three and thicknesses four.
    const std::function<void(Attributes&)> broken[] = {
        [](Attributes& l) {
            l.SetDouble("translational spring stiffness EAD", 1.0);
            l.SetDouble("rotational spring stiffness EAD", 2.0);
        },
        [](Attributes& l) {
            l.SetDoubles("section direction EAD", {1.0, 0.0}, 0);
        },
        [](Attributes& l) {
            l.SetDoubles("thicknesses EAD", {1.0, 1.0, 1.0}, 0);
        },
        [](Attributes& l) { l.SetDoubles("end A offsets EAD", {1.0}, 0); },
        [](Attributes& l) { l.SetDoubles("end B offsets EAD", {}, 6); },
        [](Attributes& l) {
            l.SetDoubles("element orientation vector EAD", {1.0, 0.0}, 0);
        },
    };
    // Two different systems are needed here, since with equal ones a swap that was never undone
    // would go unnoticed.
    Convert(kMM, kSI);
    EADRecord record;
    Attributes unpacked;
    manager.Unpack(record, unpacked);  // packing now runs reversed
    int element = 1;
    for (const auto& set : broken) {
        Attributes list;
        set(list);
        EXPECT_THROW(manager.Pack(list, record), Pelmor::Invariant);
        // Pack is reversed at this point and leaves by an exception, so the systems have to be put
        // back on that path too.
        ExpectSystems(kMM, kSI);
        EXPECT_THROW(manager.SetElementData(element, list), Pelmor::Invariant);
        // The list is packed before anything is stored, so a rejected one leaves no record. A new
        // id for each row keeps the rows apart.
        EXPECT_FALSE(manager.Find(element, record));
        ++element;
    }
}

TEST_F(EADManagerTest, HorizontalIsStoredAsOneForAnyNonZeroValue) {
    for (int value : {5, -1, 1, 0}) {
        Attributes list;
        list.SetInteger("element is horizontal EAD", value);
        EADRecord record;
        manager.Pack(list, record);
        // The record field holds 0 or 1, whatever integer the list had: 5 and -1 both become 1.
        EXPECT_EQ(record.horizontal, value != 0 ? 1 : 0) << value;
    }
}

TEST_F(EADManagerTest, TheFirstDataOfAnElementWinsUntilRemoved) {
    EADRecord record;
    manager.SetElementData(3, Mass(1.0));
    manager.SetElementData(3, Mass(2.0));
    ASSERT_TRUE(manager.Find(3, record));
    EXPECT_EQ(record.mass, 1.0);

    // An empty list removes the element's data, and only then can a new value take hold.
    manager.SetElementData(3, Attributes());
    EXPECT_FALSE(manager.Find(3, record));
    manager.SetElementData(3, Mass(2.0));
    ASSERT_TRUE(manager.Find(3, record));
    EXPECT_EQ(record.mass, 2.0);

    // For an element without data the empty list does nothing; no empty record is created that
    // Find would report.
    manager.SetElementData(4, Attributes());
    EXPECT_FALSE(manager.Find(4, record));
}

// Elements given the same data one after the other share one run; removing an element inside
// the run splits it, the others keep their data, and another record starts a run of its own.
TEST_F(EADManagerTest, RunsOfElementsWithTheSameDataSplitWhereOneIsRemoved) {
    for (int id = 1; id <= 5; ++id) {
        manager.SetElementData(id, Mass(1.0));
    }
    manager.SetElementData(6, Mass(2.0));
    // Splits the run 1 to 5 into 1 to 2 and 4 to 5, with element 6 in a run of its own.
    manager.SetElementData(3, Attributes());
    manager.SetElementData(4, Mass(3.0));  // has data already: the first stays
    // Ids 0 and 7 lie just outside the stored range and catch a run that reaches one element too
    // far.
    const struct {
        int id;
        bool held;
        double mass;
    } kCases[] = {{0, false, 0.0}, {1, true, 1.0}, {2, true, 1.0}, {3, false, 0.0},
                  {4, true, 1.0},  {5, true, 1.0}, {6, true, 2.0}, {7, false, 0.0}};
    for (const auto& c : kCases) {
        EADRecord record;
        EXPECT_EQ(manager.Find(c.id, record), c.held) << c.id;
        if (c.held) {
            EXPECT_EQ(record.mass, c.mass) << c.id;
        }
    }
    // The gap accepts data again, and its different mass must not be taken from the runs on either
    // side.
    manager.SetElementData(3, Mass(4.0));
    EADRecord record;
    ASSERT_TRUE(manager.Find(3, record));
    EXPECT_EQ(record.mass, 4.0);
}

TEST_F(EADManagerTest, InsertKeepsAnExistingRecordAndFindLeavesTheOutputAlone) {
    EADRecord first;
    first.mask = 0x1;
    first.mass = 1.0;
    EADRecord second = first;
    second.mass = 2.0;
    // Insert takes a finished record and follows the same rule as SetElementData: the second one
    // for an element is ignored without an error.
    manager.Insert(9, first);
    manager.Insert(9, second);
    EADRecord found;
    ASSERT_TRUE(manager.Find(9, found));
    EXPECT_EQ(found.mass, 1.0);

    EADRecord untouched;
    // Marker values, so that a Find which clears its output before it looks up the element would
    // be noticed.
    untouched.mask = 0x1234;
    untouched.mass = 42.0;
    EXPECT_FALSE(manager.Find(10, untouched));
    EXPECT_EQ(untouched.mask, 0x1234u);
    EXPECT_EQ(untouched.mass, 42.0);
}

TEST_F(EADManagerTest, TypedReadsByName) {
    EADRecord record;
    // Three bits, for the mass, the end A pin flags and the horizontal flag, which is why the full
    // list has three entries at the end.
    record.mask = 0x1 | 0x80 | 0x10000;
    record.mass = 2.5;
    record.endAPinFlags = 123;
    record.horizontal = 1;
    manager.Insert(7, record);

    EXPECT_TRUE(manager.HasValue("mass EAD", 7));
    EXPECT_FALSE(manager.HasValue("thicknesses EAD", 7));
    // HasValue answers false for an unknown name or element, where the typed reads below throw.
    EXPECT_FALSE(manager.HasValue("mass", 7));
    EXPECT_FALSE(manager.HasValue("mass EAD", 8));
    EXPECT_EQ(manager.GetDouble("mass EAD", 7, 0.0), 2.5);
    EXPECT_EQ(manager.GetInteger("end A pin flags EAD", 7), 123);
    EXPECT_TRUE(manager.GetBool("element is horizontal EAD", 7));
    EXPECT_EQ(manager.GetInteger("element is horizontal EAD", 7), 1);

    EXPECT_EQ(Failure([&] { manager.GetDouble("mass", 7, 0.0); }), "Invalid EAD name");
    EXPECT_EQ(Failure([&] { manager.GetInteger("Mass EAD", 7); }), "Invalid EAD name");
    EXPECT_EQ(Failure([&] { manager.GetBool("horizontal", 7); }), "Invalid EAD name");
    EXPECT_EQ(Failure([&] { manager.GetDouble("mass EAD", 8, 0.0); }),
              "Element does not refer to any associated data.");
    EXPECT_EQ(Failure([&] { manager.GetInteger("end A pin flags EAD", 8); }),
              "Element does not refer to any associated data.");
    // A value the record does not hold fails as the attribute list does; no default.
    EXPECT_EQ(Failure([&] { manager.GetDouble("shell offset EAD", 7, 1.5); }),
              "Unknow attribute for double");
    EXPECT_EQ(Failure([&] { manager.GetInteger("end B pin flags EAD", 7); }),
              "Unknow attribute for integer");

    Attributes out;
    // Unlike the typed reads, this reports a missing element by its result and does not throw.
    EXPECT_FALSE(manager.GetElementData(8, out));
    ASSERT_TRUE(manager.GetElementData(7, out));
    EXPECT_EQ(out.Size(), 3);
}

// The cached list shows through a change of the converter: a second unpack would see it.
TEST_F(EADManagerTest, TheListOfTheLastElementAskedIsKept) {
    EADRecord record;
    record.mask = 0x1;
    record.mass = 1.0;
    manager.Insert(7, record);
    manager.Insert(8, record);
    Convert(kMN, kSI);
    EXPECT_DOUBLE_EQ(manager.GetDouble("mass EAD", 7, 0.0), 1000.0);

    // With equal systems a new unpack would give 1.0, so 1000.0 can only come from the list made
    // earlier.
    Convert(kSI, kSI);
    EXPECT_DOUBLE_EQ(manager.GetDouble("mass EAD", 7, 0.0), 1000.0);
    Attributes out;
    ASSERT_TRUE(manager.GetElementData(7, out));
    EXPECT_DOUBLE_EQ(out.GetDouble("mass EAD"), 1000.0);
    // A failed lookup must not disturb the kept list, which the next read of element 7 shows.
    EXPECT_FALSE(manager.GetElementData(99, out));
    EXPECT_DOUBLE_EQ(manager.GetDouble("mass EAD", 7, 0.0), 1000.0);

    // Another element replaces the cache.
    EXPECT_DOUBLE_EQ(manager.GetDouble("mass EAD", 8, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(manager.GetDouble("mass EAD", 7, 0.0), 1.0);

    // Storing for the cached element drops the cache, even when the record stays.
    Convert(kMN, kSI);
    manager.SetElementData(7, Mass(5.0));
    // The list kept for element 7 said 1.0, so 1000.0 shows a new unpack of the first record. Had
    // the mass of 5.0 replaced it, the read would give 5.0, as this manager packs in reverse.
    EXPECT_DOUBLE_EQ(manager.GetDouble("mass EAD", 7, 0.0), 1000.0);
}

}  // namespace
