/*
 * Checks how surfaces are built up and read back. Parameters and faces gather in a current surface
 * until AddCurrent stores it and starts a fresh one. Face labels turn into a face number and a
 * side on the way in. Stored surfaces are then read by position, counted from 1, or by exact name,
 * and a miss gives a surface of type -1.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/interactions/abrSurfaceList.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

TEST(abrSurfaceList, FaceLabelsDecode) {
    const struct {
        const char* label;
        int face;
        bool negative;
    } cases[] = {
        {"S3", 3, false},
        {"S12", 12, false},
        {"F2", 2, false},    // any first character
        {"S-2", -2, false},  // read as the integer it is
        {"S+4", 4, false},
        {"S 5", 5, false},  // blanks before the integer
        {"S4X", 4, false},
        {"SPOS", 2, false},  // the solver's S2 on a shell
        {"SNEG", 1, true},
        {"sneg", 0, false},  // labels compare exactly
        {"SNEGX", 0, false},
        {"S", 0, false},
        {"EDGE", 0, false},
        {"S+-4", 0, false},
        {"S99999999999", 0, false},  // does not fit: not read
        {"", -1, false},             // no label
    };
    for (const auto& c : cases) {
        // Starts as true so that a decode that leaves the flag untouched fails for every label but
        // SNEG.
        bool negative = true;
        EXPECT_EQ(abrSurfaceList::FaceNumber(c.label, negative), c.face) << c.label;
        EXPECT_EQ(negative, c.negative) << c.label;
    }
}

TEST(abrSurfaceList, ParametersFacesAndTheNextSurfaceStartsNew) {
    abrSurfaceList list;
    list.AddParameter(PARAM_NAME, "TOP");
    list.AddParameter(PARAM_TYPE, "NODE");
    list.AddParameter(PARAM_TRIM, "YES");
    list.AddParameter(PARAM_NSET, "IGNORED");
    // An empty label gives face number -1, which stays distinct from the 0 of a label that cannot
    // be read.
    list.AddElementFace(12, "");
    // SNEG gives face 1 and also turns the negative side on for the whole surface, not for this
    // face alone. A face given by set keeps element id -1.
    list.AddElementSetFace("EDGE", "SNEG");
    EXPECT_EQ(list.Current().CurrentFace().setName, "EDGE");
    list.AddCurrent();

    list.AddParameter(PARAM_NAME, "NEXT");
    list.AddElementFace(4, "S2");
    list.AddCurrent();
    list.AddParameter(PARAM_TRIM, "NO");
    list.AddParameter(PARAM_TYPE, "ELEMENT");
    list.AddCurrent();

    ASSERT_EQ(list.Count(), 3);
    const abrSurface& top = list.At(1);
    EXPECT_EQ(top.Name(), "TOP");
    EXPECT_EQ(top.Type(), abrSurface::kNodeBased);
    // The number runs against the word: TRIM=YES gives 0, while NO or no TRIM gives 1.
    EXPECT_EQ(top.Trim(), 0);
    EXPECT_EQ(top.NegativeSide(), 1);
    ASSERT_EQ(top.FaceCount(), 2);
    EXPECT_EQ(top.Faces()[0].elementId, 12);
    EXPECT_EQ(top.Faces()[0].faceNumber, -1);
    EXPECT_EQ(top.Faces()[0].setName, "");
    EXPECT_EQ(top.Faces()[1].elementId, -1);
    EXPECT_EQ(top.Faces()[1].faceNumber, 1);
    EXPECT_EQ(top.Faces()[1].setName, "EDGE");

    // A surface after a TYPE=NODE, TRIM=YES, SNEG surface that gives none of them is
    // element-based, trim 1, positive.
    const abrSurface& next = list.At(2);
    EXPECT_EQ(next.Type(), abrSurface::kElementBased);
    EXPECT_EQ(next.Trim(), 1);
    EXPECT_EQ(next.NegativeSide(), 0);
    EXPECT_EQ(next.FaceCount(), 1);
    EXPECT_EQ(next.Faces()[0].faceNumber, 2);

    const abrSurface& third = list.At(3);
    EXPECT_EQ(third.Name(), "");
    EXPECT_EQ(third.Type(), abrSurface::kElementBased);
    EXPECT_EQ(third.Trim(), 1);
    EXPECT_EQ(third.FaceCount(), 0);

    EXPECT_EQ(list.Current().Name(), "");
    EXPECT_EQ(list.Current().FaceCount(), 0);
}

TEST(abrSurfaceList, AtAndFindNeverFail) {
    abrSurfaceList list;
    // Together with the lookup of this name plus one more N below, this shows that long names are
    // compared whole and not cut.
    const std::string longName(256, 'N');
    for (const std::string& name :
         {std::string("_PICKEDSET7"), longName, std::string("_PICKEDSET7")}) {
        list.AddParameter(PARAM_NAME, name);
        // Gives the three surfaces elements 1, 2 and 3, so the two that share a name can be told
        // apart.
        list.AddElementFace(list.Count() + 1, "S1");
        list.AddCurrent();
    }
    EXPECT_EQ(list.At(0).Type(), -1);
    EXPECT_EQ(list.At(4).Type(), -1);
    EXPECT_EQ(list.At(-1).Type(), -1);
    // The last valid position equals the count; no TYPE was given, so this is the element-based
    // default.
    EXPECT_EQ(list.At(3).Type(), 1);

    EXPECT_EQ(list.Find(longName).Name(), longName);
    EXPECT_EQ(list.Find("_PICKEDSET7").Faces()[0].elementId, 1);  // the first of the name
    EXPECT_EQ(list.Find("_pickedset7").Type(), -1);
    EXPECT_EQ(list.Find("_PICKEDSET").Type(), -1);
    EXPECT_EQ(list.Find(longName + "N").Type(), -1);
}

}  // namespace
