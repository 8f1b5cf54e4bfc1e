#pragma once

namespace PelmorOrvia {

class KeywordActionContext;
class KeywordActionTable;

// The actions of the section keywords and *ORIENTATION: parameters go to the section list's
// current section, data lines add values, integer data, layers or orientation points, and each
// end sets the section's kind and stores it (orientations into the orientation list).
//
// Data lines read here (the beam sections', *CENTROID's and *SOLID SECTION's are read by their
// own readers):
//   *SHEAR CENTER       "x,y": with at least x, the shear centre (a missing y is 0).
//   *MASS, *MEMBRANE    one real, added as a value.
//   *ROTARY INERTIA     "r,r,r": only a line with all three adds them.
//   *GASKET SECTION     up to seven reals, the fourth 1 unless given: all seven added when all
//                       seven were read, else the first four.
//   *SHELL SECTION      plain: "thickness,points" (points 3 when only the thickness reads);
//                       composite: a layer line (ReadCompositeLayer); a layer without a
//                       material takes the section's MATERIAL.
//   *SPRING             the DOF line (two integers, comma or blanks between) and then the stiffness
//   line; an empty first line
//                       moves both one line on.
//   *ORIENTATION        line 1 the points (coordinates, or two node labels looked up in the
//                       model's nodes, with a warning per missing node); line 2 the additional
//                       rotation "axis,angle".
//   *SECTION POINTS     every field that reads as a real (eight fields at most), appended to
//                       the last stored section at the block's end.
// Ends write "  ...Done parsing <keyword> Block" once per parse and count the PPT cards (a
// *GASKET SECTION twice, a *MASS not at all) or the orientation cards.
void AddSectionKeywordActions(KeywordActionTable& table);

// One layer line of a composite *SHELL SECTION or *SOLID SECTION, each field read by its
// position: thickness, integration points, material, orientation (an angle, or the name of an
// *ORIENTATION), ply name (not kept). A blank field is the field's default: points 0 (the
// solver's own), the section's MATERIAL when sectionMaterial is set, angle 0; it never takes
// the next field's text ("0.01,,EL2" is a layer of EL2). A thickness that is blank or no number,
// points that are no whole number, or no material leave the line out with its file, line and
// field (LeaveOutLine). True when the layer was added.
bool ReadCompositeLayer(KeywordActionContext& c, const char* text, bool sectionMaterial);
// What a layer line's fields hold (KeywordActionTable.h): thickness, points, then names.
constexpr const char* kCompositeLayerFields = "RI---";

}  // namespace PelmorOrvia
