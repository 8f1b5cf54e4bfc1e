#include "massprops/builders/MassElementTypes.h"

#include <unordered_map>

#include "catalog/ElementCatalog.h"
#include "massprops/elements/ShapeFunctionSet.h"

namespace PelmorOrvia {

namespace {

bool AllNames(const char*) {
    return true;
}

// The builder of each kind of family, and whether the family's shape gives the element's shape
// (continuum shells, beams and masses take their nodes as they come). Family, type names, node
// count and shape come from the element catalogue.
struct KindRow {
    MassPropKind kind;
    bool (*hasFamily)(ElementFamily);
    bool (*hasName)(const char*);
    bool shaped;
};

const KindRow kKindRows[] = {
    // The host's "S8" is a shell like the S8R the deck carries it as.
    {MassPropKind::kShell, IsShellFamily, AllNames, true},
    {MassPropKind::kSolid, IsSolidFamily, AllNames, true},
    {MassPropKind::kGasket, IsGasketFamily, AllNames, true},
    {MassPropKind::kContinuumShell, IsContinuumShellFamily, AllNames, false},
    {MassPropKind::kAxiSolid, IsAxisymmetricFamily, AllNames, true},
    {MassPropKind::kBeam, IsBeamFamily, AllNames, false},
    {MassPropKind::kConcentrated, IsMassFamily, AllNames, false},
};

const Pelmor::ShapeFunctionSet* ShapeFunctionsOf(ElementShape shape) {
    switch (shape) {
        case ElementShape::kTri3:
        case ElementShape::kTri6:
            return &Pelmor::ShapeFunctionSet::Triangle();
        case ElementShape::kQuad4:
        case ElementShape::kQuad8:
            return &Pelmor::ShapeFunctionSet::Quadrilateral();
        case ElementShape::kTetra4:
        case ElementShape::kTetra10:
            return &Pelmor::ShapeFunctionSet::Tetrahedron();
        case ElementShape::kWedge6:
        case ElementShape::kWedge15:
            return &Pelmor::ShapeFunctionSet::Pentahedron();
        case ElementShape::kHexa8:
        case ElementShape::kHexa20:
            return &Pelmor::ShapeFunctionSet::Hexahedron();
        case ElementShape::kNone:
        case ElementShape::kPoint:
        case ElementShape::kLine2:
            break;
    }
    return nullptr;
}

}  // namespace

const MassElementType* FindMassElementType(const std::string& name) {
    static const std::unordered_map<std::string, MassElementType> types = [] {
        std::unordered_map<std::string, MassElementType> byName;
        for (const KindRow& row : kKindRows) {
            for (ElementFamily family : AllFamilies()) {
                if (!row.hasFamily(family)) {
                    continue;
                }
                const ElementShape shape = ShapeOfFamily(family);
                const MassElementType type{row.kind, FamilyNodeCount(family),
                                           row.shaped ? ShapeFunctionsOf(shape) : nullptr};
                for (const char* name : TypeNamesOf(family)) {
                    if (row.hasName(name)) {
                        byName.emplace(name, type);
                    }
                }
            }
        }
        return byName;
    }();
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

}  // namespace PelmorOrvia
