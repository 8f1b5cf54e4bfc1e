#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <vector>

#include <string>

#include "catalog/ElementCatalog.h"
#include "export/lbc/FaceNumber.h"
#include "import/ElementTypeRevision.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/interactions/abrSurfaceList.h"

namespace {

using PelmorOrvia::abqElemFamily;
using PelmorOrvia::abqFaceNumber;
using PelmorOrvia::kNoFace;

struct FaceCase {
    const char* what;
    int family;
    bool reversed;
    int faceNumber;
    int expected;
};

// Every row of the table, its permutations, its bounds and the families that keep the number.
const FaceCase kFaceCases[] = {
    {"C3D8 keeps 1..6", 14, false, 6, 6},
    {"C3D20 keeps 3", 15, true, 3, 3},
    {"C3D8 face 7 is none", 14, false, 7, kNoFace},
    {"C3D6 keeps 5", 16, false, 5, 5},
    {"C3D15 face 6 is none", 17, false, 6, kNoFace},
    {"C3D4 keeps 1", 12, false, 1, 1},
    {"C3D10 face 4 -> 4", 13, false, 4, 4},
    {"C3D10 face 5 is none", 13, false, 5, kNoFace},
    {"SC8R 6 -> 3", 24, false, 6, 3},
    {"SC6R 1 -> 2", 23, false, 1, 2},
    {"SC6R 2 -> 1", 23, false, 2, 1},
    {"SC6R 3 -> 5", 23, false, 3, 5},
    {"SC6R 4 -> 4", 23, false, 4, 4},
    {"SC6R 5 -> 3 also reversed", 23, true, 5, 3},
    {"SC6R 6 is none", 23, false, 6, kNoFace},
    {"CAX4 edge 1 unreversed", 9, false, 1, 1},
    {"CAX4 edge 1 reversed -> 3", 9, true, 1, 3},
    {"CAX4 edge 3 reversed -> 1", 9, true, 3, 1},
    // A shell's sides as the solver numbers them (host face 0 SPOS, 2; face 1 SNEG, 1): the
    // import's face-label table read backwards; the writer never turns a shell.
    {"S4R side 1 is the solver's 2", 5, false, 1, 2},
    {"S4R side 2 is the solver's 1", 5, true, 2, 1},
    {"S8R edge 3 keeps 3", 4, false, 3, 3},
    {"S8R edge 4 reversed", 4, true, 4, 4},
    {"S8R face 7 is none", 4, false, 7, kNoFace},
    {"CAX8 edge 5 is none", 8, false, 5, kNoFace},
    {"CAX3 edge 3 unreversed", 11, false, 3, 3},
    {"CAX3 edge 3 reversed", 11, true, 3, 3},
    {"S3 edge 1 reversed -> 2", 7, true, 1, 2},
    {"STRI65 edge 2 reversed -> 1", 6, true, 2, 1},
    {"CAX6 edge 4 is none", 10, true, 4, kNoFace},
    {"beam keeps 2", 0, false, 2, 2},
    {"beam keeps 9 reversed", 0, true, 9, 9},
    {"gasket keeps 2", 26, false, 2, 2},
    {"unknown keeps 3", -1, true, 3, 3},
    {"0 is none", 13, false, 0, kNoFace},
    {"0 is none for a beam", 0, false, 0, kNoFace},
    {"negative is none", -1, false, -4, kNoFace},
};

TEST(FaceNumberTest, TableOfFamilies) {
    for (const FaceCase& c : kFaceCases) {
        EXPECT_EQ(abqFaceNumber(static_cast<PelmorOrvia::ElementFamily>(c.family), c.faceNumber,
                                c.reversed),
                  c.expected)
            << c.what;
    }
}

// Every face label of every family with faces, read as the import reads it (the reader's number,
// then the host face by the face-label table) and written as the export writes it (abqFaceNumber,
// a shell's side as SPOS / SNEG and its kin): the written label names the same face to the
// solver. A shell's S1 and SNEG are one side to the solver, S2 and SPOS the other, S3 on its
// edges; the pressure labels P, P1, P2 ... of a shell are one load, written "P".
struct LabelForm {
    char letter;
    int kind;  // the reader's block kind; 0: a *SURFACE data line; -1: one a *DSLOAD presses
};
constexpr int kPressedSurface = -1;
constexpr LabelForm kLabelForms[] = {{'S', 0},
                                     {'S', kPressedSurface},
                                     {'S', PelmorOrvia::LOAD_DFLUX},
                                     {'F', PelmorOrvia::LOAD_SFILM},
                                     {'R', PelmorOrvia::LOAD_RADIATE},
                                     {'P', PelmorOrvia::LOAD_DLOAD}};

int ReadLabel(const LabelForm& form, const std::string& label) {
    bool negative = false;
    return form.kind <= 0 ? PelmorOrvia::abrSurfaceList::FaceNumber(label, negative)
                          : PelmorOrvia::LabelFace(form.kind, label);
}

TEST(FaceNumberTest, EveryFaceLabelComesBackAsTheFaceTheSolverRead) {
    using PelmorOrvia::ElementFamily;
    using PelmorOrvia::FaceLabelKind;
    std::set<int> rowsMet;
    for (ElementFamily family : PelmorOrvia::AllFamilies()) {
        const bool shell = PelmorOrvia::IsShellFamily(family);
        const bool faces = shell || PelmorOrvia::IsAxisymmetricFamily(family) ||
                           PelmorOrvia::IsSolidFamily(family) ||
                           PelmorOrvia::IsContinuumShellFamily(family) ||
                           PelmorOrvia::IsGasketFamily(family);
        if (!faces) {
            continue;
        }
        const std::string type = PelmorOrvia::TypeNamesOf(family).front();
        for (const LabelForm& form : kLabelForms) {
            const FaceLabelKind kind = form.letter == 'P' ? FaceLabelKind::kPressure
                                       : form.kind == kPressedSurface
                                           ? FaceLabelKind::kSurfacePressure
                                           : FaceLabelKind::kSide;
            std::vector<std::pair<std::string, int>> labels;  // as spelled, the solver's face
            for (int n = 1; n <= 6 && abqFaceNumber(family, n, false) != kNoFace; ++n) {
                labels.emplace_back(std::string(1, form.letter) + std::to_string(n), n);
            }
            if ((shell || PelmorOrvia::IsGasketFamily(family)) && form.letter != 'P') {
                labels.emplace_back(std::string(1, form.letter) + "NEG", 1);
                labels.emplace_back(std::string(1, form.letter) + "POS", 2);
            }
            for (const auto& [label, solverFace] : labels) {
                SCOPED_TRACE(type + " " + label + (form.kind == 0 ? " (surface)" : ""));
                const int read = ReadLabel(form, label);
                const int host = PelmorOrvia::HostFaceOfLabel(type, read, kind);
                const int written = abqFaceNumber(family, host + 1, false);
                ASSERT_NE(written, kNoFace);
                if (shell && kind == FaceLabelKind::kPressure) {
                    EXPECT_EQ(host, 0);  // written "P", the sign the direction
                } else if (shell && kind == FaceLabelKind::kSurfacePressure && solverFace <= 2) {
                    EXPECT_EQ(host, 0);  // a side: written "P", the sign the side
                } else if (shell && kind == FaceLabelKind::kSurfacePressure) {
                    EXPECT_EQ(written, solverFace);  // an edge: written S<n> on a surface
                } else if (shell) {
                    EXPECT_EQ(ReadLabel(form, PelmorOrvia::shellSideLabel(form.letter, written)),
                              solverFace);
                } else {
                    EXPECT_EQ(written, solverFace);
                }
                for (std::size_t r = 0; r < PelmorOrvia::FaceLabelRows().size(); ++r) {
                    const PelmorOrvia::FaceLabelRow& row = PelmorOrvia::FaceLabelRows()[r];
                    if (row.applies(family) &&
                        (row.family == ElementFamily::kNone || row.family == family) &&
                        (row.anyKind || row.kind == kind)) {
                        rowsMet.insert(static_cast<int>(r));
                    }
                }
            }
        }
    }
    EXPECT_EQ(rowsMet.size(), PelmorOrvia::FaceLabelRows().size());
}

// The export's labels are the import's face-label table read backwards, not a table of their
// own: every face of every family, written and read again by that table, is the same face, and
// every side label of the table's rows, read and written again, is the same label.
TEST(FaceNumberTest, TheWrittenLabelIsTheImportTableReadBackwards) {
    using PelmorOrvia::FaceLabelKind;
    for (PelmorOrvia::ElementFamily family : PelmorOrvia::AllFamilies()) {
        for (int host = 0; host < 8; ++host) {
            const int written = abqFaceNumber(family, host + 1, false);
            if (written == kNoFace) {
                continue;
            }
            EXPECT_EQ(PelmorOrvia::HostFaceOfSolverFace(family, FaceLabelKind::kSide, written),
                      host)
                << static_cast<int>(family) << " host face " << host;
            EXPECT_EQ(written,
                      PelmorOrvia::SolverFaceOfHostFace(family, FaceLabelKind::kSide, host));
        }
    }
    for (const PelmorOrvia::FaceLabelRow& row : PelmorOrvia::FaceLabelRows()) {
        if (!row.anyKind && row.kind != FaceLabelKind::kSide) {
            continue;
        }
        for (PelmorOrvia::ElementFamily family : PelmorOrvia::AllFamilies()) {
            if (!row.applies(family) ||
                (row.family != PelmorOrvia::ElementFamily::kNone && row.family != family)) {
                continue;
            }
            for (std::size_t label = 1; label <= row.hostFaces.size(); ++label) {
                const int host = row.hostFaces[label - 1];
                const int written = abqFaceNumber(family, host + 1, false);
                if (written != kNoFace) {
                    EXPECT_EQ(written, static_cast<int>(label))
                        << static_cast<int>(family) << " label " << label;
                }
            }
        }
    }
    // The inverse of a many-to-one row (every pressure label of a shell presses face 0) is its
    // lowest label; a negative face has none.
    EXPECT_EQ(PelmorOrvia::SolverFaceOfHostFace(PelmorOrvia::ElementFamily::kShell4,
                                                FaceLabelKind::kPressure, 0),
              1);
    EXPECT_EQ(PelmorOrvia::SolverFaceOfHostFace(PelmorOrvia::ElementFamily::kHexa8,
                                                FaceLabelKind::kSide, -1),
              0);
}

// The rows are keyed by the family codes the element family table gives the type names.
TEST(FaceNumberTest, TypeNamesReachTheirRows) {
    EXPECT_EQ(abqFaceNumber(abqElemFamily("SC6R"), 1, false), 2);
    EXPECT_EQ(abqFaceNumber(abqElemFamily("CAX4R"), 1, true), 3);
    EXPECT_EQ(abqFaceNumber(abqElemFamily("S3"), 1, true), 2);
    EXPECT_EQ(abqFaceNumber(abqElemFamily("C3D10"), 5, false), kNoFace);
}

}  // namespace

namespace {

// The host's face h of a solid holds the corners of the solver's face that its label names
// (the solver's face definitions written out: S1, S2, ... by their corner nodes).
TEST(FaceNumberTest, EachHostFaceHoldsTheCornersOfTheFaceItsLabelNames) {
    using PelmorOrvia::ElementFamily;
    struct Case {
        ElementFamily family;
        std::vector<std::set<int>> solverFaces;
    };
    const std::vector<std::set<int>> brick = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                              {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
    const std::vector<std::set<int>> wedge = {
        {1, 2, 3}, {4, 5, 6}, {1, 2, 5, 4}, {2, 3, 6, 5}, {3, 1, 4, 6}};
    const std::vector<std::set<int>> tetrahedron = {{1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {3, 1, 4}};
    const Case cases[] = {
        {ElementFamily::kHexa8, brick},        {ElementFamily::kHexa20, brick},
        {ElementFamily::kWedge6, wedge},       {ElementFamily::kWedge15, wedge},
        {ElementFamily::kTetra4, tetrahedron}, {ElementFamily::kTetra10, tetrahedron},
    };
    for (const Case& c : cases) {
        const PelmorOrvia::ShapeGeometry& shape =
            PelmorOrvia::GeometryOf(PelmorOrvia::ShapeOfFamily(c.family));
        ASSERT_EQ(shape.hostFaces.size(), c.solverFaces.size());
        for (std::size_t h = 0; h < shape.hostFaces.size(); ++h) {
            const int label = abqFaceNumber(c.family, static_cast<int>(h) + 1, false);
            ASSERT_GE(label, 1);
            std::set<int> corners;
            for (int position : shape.hostFaces[h]) {
                if (position <= shape.cornerCount) {
                    corners.insert(position);
                }
            }
            EXPECT_EQ(corners, c.solverFaces[static_cast<std::size_t>(label - 1)])
                << "family " << static_cast<int>(c.family) << " host face " << h + 1;
        }
    }
}

// A continuum shell is written turned over (abqNodeOrder): the host face h, taken on the host's
// stored nodes, holds the corners of the solver's face its label names on the written element.
TEST(FaceNumberTest, AContinuumShellsHostFaceIsTheWrittenFaceItsLabelNames) {
    using PelmorOrvia::ElementFamily;
    struct Case {
        ElementFamily family;
        std::vector<std::set<int>> solverFaces;
    };
    const Case cases[] = {
        {ElementFamily::kContinuumShell8,
         {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}}},
        {ElementFamily::kContinuumShell6,
         {{1, 2, 3}, {4, 5, 6}, {1, 2, 5, 4}, {2, 3, 6, 5}, {3, 1, 4, 6}}},
    };
    for (const Case& c : cases) {
        const PelmorOrvia::ShapeGeometry& shape =
            PelmorOrvia::GeometryOf(PelmorOrvia::ShapeOfFamily(c.family));
        std::vector<int> order;
        PelmorOrvia::abqNodeOrder(c.family, order);
        // Deck place (1-based) of each stored node.
        std::vector<int> placeOf(static_cast<std::size_t>(shape.nodeCount) + 1, 0);
        for (int place = 0; place < shape.nodeCount; ++place) {
            placeOf[static_cast<std::size_t>(order[static_cast<std::size_t>(place)]) + 1] =
                place + 1;
        }
        ASSERT_EQ(shape.hostFaces.size(), c.solverFaces.size());
        for (std::size_t h = 0; h < shape.hostFaces.size(); ++h) {
            const int label = abqFaceNumber(c.family, static_cast<int>(h) + 1, false);
            ASSERT_GE(label, 1);
            std::set<int> written;
            for (int stored : shape.hostFaces[h]) {
                written.insert(placeOf[static_cast<std::size_t>(stored)]);
            }
            EXPECT_EQ(written, c.solverFaces[static_cast<std::size_t>(label - 1)])
                << "family " << static_cast<int>(c.family) << " host face " << h + 1;
            EXPECT_EQ(PelmorOrvia::TurnedShellFace(c.family, label), static_cast<int>(h) + 1);
        }
    }
}

}  // namespace

namespace {

// An axisymmetric element stored clockwise is written turned (ReversedWinding), and every label
// of every kind on it goes out, comes back and goes out again as the same edge: the label written
// names, on the written nodes, the solver's edge holding the host edge's nodes (the solver's edge
// definitions written out: S1, S2, ... by their corners); the import reads it as a host face of
// the element it now holds (the written nodes, no longer turned), whose nodes are the host edge's;
// and that face is written with the same label again.
TEST(FaceNumberTest, ATurnedAxisymmetricEdgeGoesOutComesBackAndGoesOutAlike) {
    using PelmorOrvia::ElementFamily;
    using PelmorOrvia::FaceLabelKind;
    const std::vector<std::set<int>> quad = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    const std::vector<std::set<int>> triangle = {{1, 2}, {2, 3}, {3, 1}};
    struct Case {
        ElementFamily family;
        std::vector<std::set<int>> solverEdges;  // corners, 1-based places of the data line
    };
    const Case cases[] = {{ElementFamily::kAxisymmetric4, quad},
                          {ElementFamily::kAxisymmetric8, quad},
                          {ElementFamily::kAxisymmetric3, triangle},
                          {ElementFamily::kAxisymmetric6, triangle}};
    std::set<ElementFamily> met;
    for (const Case& c : cases) {
        met.insert(c.family);
        const PelmorOrvia::ShapeGeometry& shape =
            PelmorOrvia::GeometryOf(PelmorOrvia::ShapeOfFamily(c.family));
        const std::vector<int>& order = PelmorOrvia::ReversedWinding(shape.nodeCount);
        ASSERT_EQ(order.size(), static_cast<std::size_t>(shape.nodeCount));
        // The ids stored (100 + stored place) and as the turned element's data line gives them.
        std::vector<int> stored;
        std::vector<int> written;
        for (int k = 1; k <= shape.nodeCount; ++k) {
            stored.push_back(100 + k);
            written.push_back(100 + order[static_cast<std::size_t>(k - 1)]);
        }
        const std::string type = PelmorOrvia::TypeNamesOf(c.family).front();
        for (int h = 0; h < static_cast<int>(c.solverEdges.size()); ++h) {
            SCOPED_TRACE(type + " host face " + std::to_string(h));
            // The host edge's corners (the import's table: an axisymmetric element's face h is
            // its edge S(h + 1) as stored).
            std::set<int> held;
            for (int place : c.solverEdges[static_cast<std::size_t>(h)]) {
                held.insert(stored[static_cast<std::size_t>(place - 1)]);
            }
            const int label = abqFaceNumber(c.family, h + 1, true);
            ASSERT_GE(label, 1);
            std::set<int> named;
            for (int place : c.solverEdges[static_cast<std::size_t>(label - 1)]) {
                named.insert(written[static_cast<std::size_t>(place - 1)]);
            }
            EXPECT_EQ(named, held);
            for (const FaceLabelKind kind : {FaceLabelKind::kSide, FaceLabelKind::kPressure,
                                             FaceLabelKind::kSurfacePressure}) {
                const int back = PelmorOrvia::HostFaceOfLabel(type, label, kind);
                std::set<int> imported;
                for (int place : c.solverEdges[static_cast<std::size_t>(back)]) {
                    imported.insert(written[static_cast<std::size_t>(place - 1)]);
                }
                EXPECT_EQ(imported, held);
                EXPECT_EQ(abqFaceNumber(c.family, back + 1, false), label);
            }
        }
        EXPECT_EQ(abqFaceNumber(c.family, static_cast<int>(c.solverEdges.size()) + 1, true),
                  kNoFace);
    }
    for (ElementFamily family : PelmorOrvia::AllFamilies()) {
        EXPECT_EQ(PelmorOrvia::IsAxisymmetricFamily(family), met.count(family) == 1)
            << static_cast<int>(family);
    }
}

}  // namespace
