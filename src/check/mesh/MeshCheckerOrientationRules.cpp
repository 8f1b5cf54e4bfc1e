// The material orientation rules of the mesh checkers.

#include <string>

#include "check/logging/ModelCheckLogger.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/mesh/CursorReads.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/NoCsysProperty.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"

namespace PelmorOrvia {

namespace {

// The orientation methods the solid method menu names, by menu value: the method the mesh is
// asked for and the name a message gives it.
struct SolidMethod {
    int method;
    const char* name;
};
// The position in the table is the menu value, so the order must not change. Menu values and
// method numbers differ: menu 1 asks for method 2, "Surface Normal", and menu 2 asks for method 1,
// "Vector".
const SolidMethod kSolidMethods[] = {{0, "Tangent Curve"}, {2, "Surface Normal"}, {1, "Vector"}};
// The Abaqus form knows a fifth menu value.
const int kAbaqusSolidMethods[] = {0, 2, 1, -1, 3};
// The menu value that leaves the decision to the physical property. Both solid paths handle it
// before they index a method table, which is why the -1 at position 3 of the Abaqus table is not
// used as a method.
constexpr int kPhysicalPropertyMenu = 3;

constexpr const char* kEadMessage =
    "Some elements in mesh \"%s\" do not have a material orientation defined in their element "
    "associated data and the default material coordinate system specified is invalid.";

// The coordinate system the reader reads; 0 when the host has none for the attribute (the
// getter's NoCsysProperty, whatever attribute it names). Any other failure passes on.
template <class Reader>
int CsysOrMissing(const Reader& reader, const std::string& name) {
    try {
        return reader.GetCsys(name);
    } catch (const NoCsysProperty&) {
        return 0;
    }
}

// An integer of the collector or its current element; fallback when it has none.
int IntegerOr(const ElementIteratorColl& cursor, const std::string& name, int fallback) {
    return CursorReads::Has(cursor, name) ? CursorReads::Integer(cursor, name) : fallback;
}

// A missing attribute counts as false, and the presence test keeps it from being read.
bool IsTrue(const ElementIteratorColl& cursor, const std::string& name) {
    return CursorReads::Has(cursor, name) && CursorReads::Bool(cursor, name);
}

// These are the types whose behaviour depends on direction; for other materials the base check
// ends without a finding.
bool NeedsOrientation(const std::string& materialType) {
    return materialType == MaterialTypes::kOrthotropicMaterial ||
           materialType == MaterialTypes::kAnisotropicMaterial;
}

// Whether every element from the cursor on satisfies the test (true for none).
template <class Test>
bool EveryElement(const ElementIteratorColl& cursor, Test test) {
    // Walks a copy, so the caller's cursor stays at its element and can be used again afterwards.
    for (ElementIteratorColl element(cursor); !element.Done(); ++element) {
        if (!test(element)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The level of the main messages of CheckMaterialOrientation. Its ACTION lines keep the detail
// level, and the Abaqus checks below log at error level directly.
int MeshChecker::MaterialOrientationMessageLevel() {
    return ModelCheckLogger::kError;
}

// Returns 1 when a needed orientation is missing and 0 otherwise. It first settles whether the
// material needs one at all, then whether the mesh or its physical property decides, and last
// whether the chosen source really supplies one.
int MeshChecker::CheckMaterialOrientation(const ElementIteratorColl& cursor,
                                          const Property& property) {
    const int materialId = GetMaterialId(cursor, property, PhysicalNames::kMaterial);
    // Ends with a finding but logs nothing at this point: without a material the need for an
    // orientation cannot be judged.
    if (materialId < 0) {
        return 1;
    }
    MaterialIterator material = GetFeModel().GetMaterialManager().Find(materialId);
    if (material.Done() || !NeedsOrientation(material.GetType())) {
        return 0;
    }
    const int level = MaterialOrientationMessageLevel();
    const std::string mesh = cursor.GetCollectorName();

    // The presence of the attribute on the mesh, not its value, gives the mesh the decision. A
    // mesh that has it set to false still skips this block and is dealt with further down.
    if (!CursorReads::Has(cursor, PhysicalNames::kEnableMaterialOrientation)) {
        // The physical property decides.
        if (!property.Has(PhysicalNames::kEnableMaterialOrientation)) {
            return 0;
        }
        // The solid menu comes before the property's own switch. Values 0 to 2 settle the matter
        // here, 3 goes on to the property, and other values end without a finding.
        if (CursorReads::Has(cursor, MeshCollectorNames::kSolidMovMethodMenu)) {
            const int menu = CursorReads::Integer(cursor, MeshCollectorNames::kSolidMovMethodMenu);
            if (menu != kPhysicalPropertyMenu) {
                // Keeps the index within the three table entries.
                if (menu < 0 || menu > 2) {
                    return 0;
                }
                const SolidMethod& method = kSolidMethods[menu];
                // Only the element at the cursor is asked, and an empty mesh has none to ask, so
                // it ends in the message below.
                if (!cursor.Done() && cursor.HasOrientationCsys(method.method)) {
                    return 0;
                }
                Log().Log(level,
                          "The material orientation for mesh \"%s\" has been specified as \"%s\" "
                          "but none have been defined.",
                          mesh, method.name);
                return 1;
            }
        }
        // The attribute exists on the property but may be switched off, and then no orientation is
        // expected.
        if (!property.GetBool(PhysicalNames::kEnableMaterialOrientation)) {
            return 0;
        }
        // A missing definition counts as 0, the user-defined system, so a mesh without the
        // attribute must have a coordinate system on its property.
        switch (IntegerOr(cursor, "material orientation definition", 0)) {
            case 0:
                // Only a positive id is a usable system. Where the host has none, CsysOrMissing
                // gives 0 and the message follows.
                if (CsysOrMissing(property, PhysicalNames::kMaterialOrientation) > 0) {
                    return 0;
                }
                Log().Log(level,
                          "The material orientation for mesh \"%s\", as defined in physical "
                          "property \"%s\", has been requested to be user-defined, but none have "
                          "been specified.",
                          mesh, property.GetName());
                Log().Log(ModelCheckLogger::kDetail,
                          "ACTION: Define a material coordinate system in the mesh collector's "
                          "physical property.");
                return 1;
            case 1:
                // The walk stops at the first element that inherits no orientation, and one such
                // element is enough for the message. A mesh without elements passes, because
                // EveryElement is true for none.
                if (EveryElement(cursor, [&](const ElementIteratorColl& element) {
                        return GetInheritedMov(property, element.GetId(),
                                               PhysicalNames::kMaterial) > 0;
                    })) {
                    return 0;
                }
                Log().Log(level,
                          "The material orientation for mesh \"%s\" has been specified to be "
                          "inherited from the mesh's material, but none have been defined.",
                          mesh);
                Log().Log(ModelCheckLogger::kDetail,
                          "Action: Ensure that there is a material and material orientation "
                          "specified for specified for all elements in the mesh.");
                return 1;
            // Accepted as it is; nothing further is looked up for this definition.
            case 2:
                return 0;
            // Any other number is reported as badly defined instead of being taken for one of the
            // known definitions.
            default:
                Log().Log(level,
                          "The material orientation for mesh \"%s\" has not been properly defined "
                          "in physical property \"%s\".",
                          mesh, property.GetName());
                return 1;
        }
    }

    // The mesh decides; element-associated orientations on every element settle it.
    bool someElementsUncovered = false;
    if (IsTrue(cursor, "element associated data override")) {
        // An element is covered by a positive coordinate system id or by the mere presence of an
        // angle. The angle's value is not tested, so an angle of 0 covers its element too.
        if (EveryElement(cursor, [](const ElementIteratorColl& element) {
                return IntegerOr(element, "material orientation CS EAD", 0) > 0 ||
                       element.HasProperty("material orientation angle EAD");
            })) {
            return 0;
        }
        // Not yet a finding: a valid default on the mesh can still serve the uncovered elements.
        // The flag only selects the wording if that default fails as well.
        someElementsUncovered = true;
    }
    // The mesh may have orientation switched off or use a method other than 0, and neither is
    // examined further. Uncovered elements are then not reported either.
    if (!CursorReads::Bool(cursor, PhysicalNames::kEnableMaterialOrientation) ||
        CursorReads::Integer(cursor, "material orientation method") != 0) {
        return 0;
    }
    const int definition = IntegerOr(cursor, "material orientation definition", 0);
    if (definition != 0) {
        // Definition 1 needs a material on the current element, definition 2 a layup coordinate
        // system. Another value, such as 3, satisfies neither and is reported. Done() comes first
        // because both reads need a current element.
        const bool complete =
            !cursor.Done() &&
            ((definition == 1 && GetElementIntAttribute(cursor, PhysicalNames::kMaterial) > 0) ||
             (definition == 2 && cursor.GetLayupCsysId() > 0));
        if (complete) {
            return 0;
        }
        if (someElementsUncovered) {
            Log().Log(level, kEadMessage, mesh);
            Log().Log(ModelCheckLogger::kDetail,
                      "ACTION: Specify a material with a material orientation defined in the "
                      "mesh's \"Edit Mesh Associated Data...\" dialog.");
        } else {
            Log().Log(level,
                      "The material orientation for mesh \"%s\" has been specified as inherited "
                      "from geometry but none have been defined.",
                      mesh);
            Log().Log(ModelCheckLogger::kDetail,
                      "Action: Ensure that there is a material and material orientation specified "
                      "in the physical property associated to the mesh collector.");
        }
        return 1;
    }
    // Definition 0 is left here, so the default must be a coordinate system on the mesh itself,
    // unlike the property's one in the block above.
    if (CsysOrMissing(cursor, PhysicalNames::kMaterialOrientation) > 0) {
        return 0;
    }
    if (someElementsUncovered) {
        Log().Log(level, kEadMessage, mesh);
        Log().Log(ModelCheckLogger::kDetail,
                  "ACTION: Specify a material orientation on the element associated data for each "
                  "of the elements in the mesh or define a valid default material orientation.");
    } else {
        Log().Log(level,
                  "The material orientation for mesh \"%s\" has been requested to be user-defined, "
                  "but none have been specified.",
                  mesh);
        Log().Log(ModelCheckLogger::kDetail,
                  "ACTION: Define a material coordinate system in the mesh's \"Edit Mesh "
                  "Associated Data...\" dialog.");
    }
    return 1;
}

// Shells and solids share one rule here. The two entry points are separate because the Abaqus
// checker has a different rule for each.
int MeshChecker::CheckShellMaterialOrientation(const ElementIteratorColl& cursor,
                                               const Property& property, int*, int*) {
    return CheckMaterialOrientation(cursor, property);
}

int MeshChecker::CheckSolidMaterialOrientation(const ElementIteratorColl& cursor,
                                               const Property& property, int*, int*) {
    return CheckMaterialOrientation(cursor, property);
}

// Only menu value 2 is checked, and a mesh without the menu reads as -1 and passes. From there the
// flag starts as false, so a property type or method with no case below ends in the error.
int AbaqusMeshChecker::CheckShellMaterialOrientation(const ElementIteratorColl& cursor,
                                                     const Property& property, int*, int*) {
    if (IntegerOr(cursor, "shell mov method menu", -1) != 2) {
        return 0;
    }
    bool complete = false;
    const std::string& type = property.GetType();
    if (type == PhysicalTypes::kShellProperty) {
        // For a shell property a missing or disabled toggle means that no orientation is wanted,
        // which is no finding. The laminate branch differs: there the toggle must be on for the
        // definition to be complete.
        if (!property.Has(PhysicalNames::kMaterialOrientationToggle) ||
            !property.GetBool(PhysicalNames::kMaterialOrientationToggle)) {
            return 0;
        }
        switch (property.GetInteger(PhysicalNames::kMovMethodMenu)) {
            case 0:
                complete = CsysOrMissing(property, PhysicalNames::kMaterialOrientation) > 0;
                break;
            case 1:
                // The inherited case holds when the property's material flag is false and the
                // current element gets both a material and an orientation through the property.
                // The order matters, since Done() guards the two reads by element id. Later
                // elements are not visited.
                complete = !property.GetBool(PhysicalNames::kMaterial) && !cursor.Done() &&
                           property.GetMaterial(PhysicalNames::kMaterial, cursor.GetId()) > 0 &&
                           property.GetMov(PhysicalNames::kMaterial, cursor.GetId()) > 0;
                break;
            default:
                break;
        }
    } else if (type == PhysicalTypes::kLaminateProperty) {
        complete = property.Has(PhysicalNames::kSectionOrientationToggle) &&
                   property.GetBool(PhysicalNames::kSectionOrientationToggle) &&
                   CsysOrMissing(property, PhysicalNames::kSectionOrientationSpaced) > 0;
    }
    if (complete) {
        return 0;
    }
    Log().Log(ModelCheckLogger::kError,
              "The material orientation for mesh \"%s\" is not properly defined or is invalid.",
              cursor.GetCollectorName());
    return 1;
}

// Unlike the base rule, this one does not look at the material type, so it applies to any
// material. A missing menu is read as the value that refers to the physical property.
int AbaqusMeshChecker::CheckSolidMaterialOrientation(const ElementIteratorColl& cursor,
                                                     const Property& property, int*, int*) {
    const std::string mesh = cursor.GetCollectorName();
    const int menu =
        IntegerOr(cursor, MeshCollectorNames::kSolidMovMethodMenu, kPhysicalPropertyMenu);
    if (menu != kPhysicalPropertyMenu) {
        // The bounds match the five entries of the Abaqus table: menu 4 asks for method 3, for
        // example. An unknown value is an error here, while the base rule lets it pass.
        const bool known = menu >= 0 && menu <= 4;
        if (known && !cursor.Done() && cursor.HasOrientationCsys(kAbaqusSolidMethods[menu])) {
            return 0;
        }
        Log().Log(ModelCheckLogger::kError,
                  "The material orientation for mesh \"%s\" is not properly defined.", mesh);
        return 1;
    }
    if (!property.GetBool(PhysicalNames::kMaterialOrientationToggle)) {
        return 0;
    }
    const int definition = IntegerOr(cursor, "material orientation definition", 0);
    // Definition 0 without a usable system does not return here; it goes on to the last message,
    // as does a definition of 2 or more.
    if (definition == 0 && CsysOrMissing(property, PhysicalNames::kMaterialOrientation) > 0) {
        return 0;
    }
    if (definition == 1) {
        // When the property's material flag is true, the elements are not visited. Otherwise each
        // needs both a material and an inherited orientation, and a mesh without elements passes.
        if (property.GetBool(PhysicalNames::kMaterial) ||
            EveryElement(cursor, [&](const ElementIteratorColl& element) {
                return property.GetMaterial(PhysicalNames::kMaterial, element.GetId()) > 0 &&
                       GetInheritedMov(property, element.GetId(), PhysicalNames::kMaterial) > 0;
            })) {
            return 0;
        }
        Log().Log(ModelCheckLogger::kError,
                  "The inherited material orientation is not properly defined for all elements in "
                  "mesh \"%s\".",
                  mesh);
        Log().Log(ModelCheckLogger::kDetail,
                  "Action: Ensure that there is a material and a material orientation specified "
                  "for all elements in the mesh.");
        return 1;
    }
    Log().Log(ModelCheckLogger::kError,
              "The material orientation for mesh \"%s\" has not been properly defined in physical "
              "property \"%s\".",
              mesh, property.GetName());
    return 1;
}

}  // namespace PelmorOrvia
