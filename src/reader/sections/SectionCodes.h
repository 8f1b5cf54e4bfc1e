#pragma once

namespace PelmorOrvia {

// What the section pass gives a section by its kind (abrSectionKind) and by the element class
// of its elements.
//
//   kind  keyword in messages        numbers
//   1001  *BEAM GENERAL SECTION      property
//   1002  *BEAM SECTION              property
//   1003  *DASHPOT                   property, orientation
//   1004  *GAP                       property
//   1005  *MASS                      property
//   1006  *MEMBRANE SECTION          property, orientation
//   1007  *ROTARY INERTIA            property, orientation
//   1008  *SHELL GENERAL SECTION     property, orientation
//   1009  *SHELL SECTION             property, orientation
//   1010  *SOLID SECTION             property, orientation
//   1011  *SPRING                    property, orientation
//   1015  *GASKET SECTION            property
//   other (empty text)               none (1000, 1012, 1016 composite shells)
//
// Element class codes: 0 -> 0; 10 -> 32; 21, 24, 50, 133 -> 46; 31 -> 37; 32 -> 40; 40 -> 38;
// 80 -> 34; 90 -> 80; 120 -> 22; 122, 181, 220 -> 18; 134 -> 45; 141 -> 51; 142 -> 43;
// 151 -> 39; 152 -> 12; 161 -> 36; 170 -> 48; 202 -> 19; any other class (-1 too) -> 47.
enum class SectionNumbering { None, Property, PropertyAndOrientation };

const char* SectionKeywordName(int kind);
SectionNumbering SectionNumberingOf(int kind);
int ElementClassCode(int elementClass);

}  // namespace PelmorOrvia
