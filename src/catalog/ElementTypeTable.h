#pragma once

#include <string>

namespace PelmorOrvia {

// Analysis kinds (abrElementList names them); kAnalysisUnchanged: a type that leaves the kind
// alone.
constexpr int kAnalysisUnchanged = 0;
constexpr int kAnalysisStructural = 1;
constexpr int kAnalysisAxisymmetricStructural = 2;
constexpr int kAnalysisThermal = 3;
constexpr int kAnalysisAxisymmetricThermal = 4;

// Part of the element catalogue (ElementCatalog.h): the deck reader's codes for every solver type
// a deck may name, catalogued or not.
//
// The six codes the import gives every element type it supports, stored on the element block
// as parameters 144 (descriptor), 145 (dimension), 146 (property code), 147 (node count),
// 148 (order) and 158 (element class).
struct ElementTypeCodes {
    int descriptor;
    int dimension;
    int propertyCode;
    int nodeCount;
    int order;
    int elementClass;
};

// What the element-type table says about a type name.
//
// A name belongs to the first family whose prefix begins it, families tested in this order:
//
//   ROTARYI  B2  B3  CONN  PIPE  ELBOW  C3D  DC3D  DC1D  DCC3D  CAX  DCAX|DCCAX  CGAX  CGPE
//   CPEG  CPE  CPS  M3D  MAX  R  SPRING  SAX  S  DS  T2D|T3D  MASS  GK3D
//
// and within its family the first row whose test holds gives the codes. A test compares a
// text at one or more 0-based positions of the name (any of them may hold it); a text that
// would run past the end of the name does not hold. Shared row sets: solid rows (C3D, DC3D,
// DCC3D: '4', '6', '8', "10", "15", "20" at 3, 4 or 5), axisymmetric rows (CAX, DCAX, DCCAX:
// '3', '4', '6', '8' at 3, 4 or 5), shell rows (S, DS: at 1 or 2; TRI3 and a T at 1 count as
// 3 and 6 nodes), the B3 rows (also DC1D) and the MAX rows (also SAX).
//
// A family may name an analysis kind (DC3D, DC1D, DCC3D, DS: thermal; CAX, SAX: axisymmetric
// structural; DCAX, DCCAX: axisymmetric thermal) and an information line
// (CGPE, CPEG); both belong to the family, so a name of the family that no row supports
// still carries them. A name outside every family (the empty one too) carries nothing.
struct ElementTypeMatch {
    bool familyFound = false;
    int analysisKind = kAnalysisUnchanged;    // an AnalysisKindOfType code
    const char* infoLine = nullptr;           // a message format with one %s for the type name
    const ElementTypeCodes* codes = nullptr;  // null: the type is not supported
};

ElementTypeMatch LookUpElementType(const std::string& type);

// The kind of analysis a block of the type makes the deck (the element list keeps the last
// block's): by the first of these prefixes that begins the name, structural for any other.
//
//   CAX3 CAX4 CAX6 CAX8 CGAX3 CGAX4 CGAX6 CGAX8 MAX1 MAX2 RAX2 SAX1 SAX2   axisymmetric structural
//   DCAX                                                                   axisymmetric thermal
//   DCOU DASHPOT                                                           structural
//   D                                                                      thermal
int AnalysisKindOfType(const std::string& type);

}  // namespace PelmorOrvia
