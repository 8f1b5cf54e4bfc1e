#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// What the label of a load item (abrLoadItem::Label, compared exactly as stored) tells the
// load queries. Three tables:
//
// Body loads of *DLOAD and *DFLUX (they take no target row; DloadBodyType gives the type):
//   GRAV 2 | CENTRIF 3 | CENT 3 | ROTA 4 | any other label 0, no body load (CORIO among them)
//
// Face numbers, tried in this order for the block's kind:
//   every kind          an empty label: 1
//                       the integer after the first character, as "%d" reads it (P4 gives 4,
//                       S2 2, F3 3)
//   *DLOAD              PX 1, PY 2, PZ 3; then, for a label of three characters or more, the
//                       integer after the second character
//   *SFILM, *DFLUX,     the letter N or P after the kind's own (FN, FP, SN, SP, RN, RP): 5 and
//   *RADIATE            6, as the solver reads them on every element
//   every kind          a shell's side, any letter and NEG 1 or POS 2 (SNEG 1, FPOS 2), the
//                       numbers the solver gives the sides
//   all                 otherwise 1
//
// Beam line loads in the beam's own local directions (*DLOAD on beams; PX, PY, PZ above are the
// global ones):
//   P1 1 (along n1) | P2 2 (along n2) | any other label 0
//
// Boundary short forms, the degrees of freedom they fix:
//   XSYMM 1 5 6 | YSYMM 2 4 6 | ZSYMM 3 4 5 | XASYMM 2 3 4 | YASYMM 1 3 5 | ZASYMM 1 2 6
//   PINNED 1 2 3 | ENCASTRE 1 to 6 | any other label: none
// The label a *DSLOAD line's item takes: the item's name is a surface, not an element set.
inline constexpr char kSurfaceLoadLabel[] = "DS";

// The load a face label of *DLOAD, *DFLUX, *SFILM or *RADIATE puts on a face, apart from the
// face: the solver keys such a load by element, face and load, whichever form named the face (a
// surface's entry, an element set or an element with a face label), so that a *DSLOAD on a
// surface's face and a *DLOAD P4 on the same element face are one load.
//   *DLOAD    DS (a *DSLOAD pressure): P, the face the surface gives
//             P, the integer after it and what follows (P4 4 P, P4NU 4 PNU)
//   *DFLUX    S, the integer after it and what follows (S4 4 S); S or SNU alone: the surface's
//   *SFILM    the same with F (F4, FN 5, FP 6, F alone: the surface's face)
//   *RADIATE  the same with R
// Face 0 stands for the face of the target (a surface's entry). False for every other label (a
// body load, PX, a shell's side): such a load is keyed by its label as given.
struct FaceLoad {
    std::string load;
    int face = 0;
};
bool FaceLoadOf(int kind, const std::string& label, FaceLoad& out);

int BodyLoadType(const std::string& label);
// Every label of each table above, as the tables spell them (upper case: the readers take a
// label field upper-cased, LabelField in DataLineText.h).
std::vector<std::string> BodyLoadLabels();
std::vector<std::string> NamedFaceLabels(int kind);
std::vector<std::string> BoundaryShortFormLabels();
int LabelFace(int kind, const std::string& label);
// The local direction (1 or 2) of a beam line load's label; 0 for any other label.
int BeamLocalDirection(const std::string& label);
// Whether the label names a shell's side: one letter and NEG or POS (SNEG, FPOS, RNEG).
bool IsSideLabel(const std::string& label);
// Bit d - 1 set for each degree of freedom d of the short form; 0 for any other label.
unsigned BoundaryShortFormDofs(const std::string& label);

}  // namespace PelmorOrvia
