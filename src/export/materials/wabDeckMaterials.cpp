#include <algorithm>
#include <string>

#include "catalog/ElementCatalog.h"
#include "export/deck/wabDeck.h"
#include "export/materials/MaterialWarnings.h"
#include "export/materials/abqMaterial.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/services/HostServices.h"

// The materials section: one *MATERIAL block per distinct material name.
//
// Which materials. The used ones; when the model uses none, all of them. A used material whose
// name was written already is not written again but is recorded once more (name, type, id), so
// a section naming that material's id finds the name written; in a model that uses none, a
// repeated name is neither written nor recorded. A material of a type the writer does not write
// is not recorded either (a section naming it reports the missing material) and gets a warning.
//
// No material at all: 0 when the model has no element that needs one (only springs, masses,
// gaps, couplings, connections, continuum shells, gaskets); else kMissingMaterial, or with
// continueOnError the message "   Error in Writing material data." and 0.

namespace PelmorOrvia {

namespace {

const char kNotWritten[] =
    "       Warning: Material type is not supported, no *MATERIAL is written for ORVIA material:";

// Beams, shells and axisymmetric solids, solids.
bool NeedsMaterial(ElementFamily family) {
    return IsBeamFamily(family) || IsPlanarFamily(family) || IsSolidFamily(family);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void wabDeck::checkMaterialsNeeded() {
    ElemManager& elements = model->GetElemManager();
    materialsOptional = true;
    for (int index = 0; index < elements.NumCollectors(); ++index) {
        ElementIteratorColl cursor(&elements, index, 0);
        cursor.Rewind();
        if (!cursor.Done() && NeedsMaterial(FamilyOfType(cursor.GetElementType()))) {
            materialsOptional = false;
            return;
        }
    }
}

int wabDeck::writeMaterials() {
    writtenMaterialNames.clear();
    writtenMaterialTypes.clear();
    writtenMaterialIds.clear();
    checkMaterialsNeeded();

    MaterialIterator material(model->GetMaterialManager());
    bool anyUsed = false;
    for (; !material.Done() && !anyUsed; material.Next()) {
        anyUsed = material.IsUsed();
    }
    material.Rewind();
    if (material.Done()) {
        if (materialsOptional) {
            return kDeckWritten;
        }
        if (!continueOnError) {
            return kMissingMaterial;
        }
        GetAbaqusLogger()->Log(HostServices::Translate("   Error in Writing material data."));
        return kDeckWritten;
    }

    const TinyRealsKept keepTiny(*this);  // material constants keep their value
    int number = 1;
    for (; !material.Done(); material.Next()) {
        if (anyUsed && !material.IsUsed()) {
            continue;
        }
        const std::string name = materialDeckName(*this, *model, material);
        if (Contains(writtenMaterialNames, name)) {
            if (anyUsed) {
                writtenMaterialNames.push_back(name);
                writtenMaterialTypes.push_back(material.GetType());
                writtenMaterialIds.push_back(material.GetId());
            }
            continue;
        }
        abqMaterial record(number, material, unitSystem);
        record.name = name;
        // A material with a value that is not finite is left out whole and named; it is not
        // written, so no section counts it as written.
        beginItem();
        record.wabFormat(*this);
        ++number;
        if (!endItem("material", name)) {
            continue;
        }
        if (!abqMaterial::isWrittenType(record.typeName)) {
            const std::string subject = name + " (" + record.typeName + ")";
            logMaterialWarnings({{kNotWritten, &subject}});
            continue;
        }
        writtenMaterialNames.push_back(name);
        writtenMaterialTypes.push_back(record.typeName);
        writtenMaterialIds.push_back(material.GetId());
    }
    return kDeckWritten;
}

}  // namespace PelmorOrvia
