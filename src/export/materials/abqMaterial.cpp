/*
 * Fills a material record from the host and answers its reference temperature and density. The
 * host type name picks one elastic reader or else the hyperelastic one; the creep and viscoelastic
 * readers then run for every type. The two getters read only the slots this filled and change
 * nothing in the record.
 */
#include "export/materials/abqMaterial.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/properties/MaterialIterator.h"

#include <utility>

namespace PelmorOrvia {

namespace {

// The elastic readers by host type name, compared whole and case-sensitively. Any other type name
// goes to the hyperelastic table (abqMaterialHyperelastic.cpp); one of neither reads nothing there.
struct TypeReader {
    const char* typeName;
    int propertyNameCount;
    int (abqMaterial::*read)(MaterialIterator);
};

const TypeReader kTypeReaders[] = {
    {MaterialTypes::kIsotropicMaterial, 16, &abqMaterial::readIsotropic},
    {MaterialTypes::kOrthotropicMaterial, 33, &abqMaterial::readOrthotropic},
    {MaterialTypes::kAnisotropicMaterial, 54, &abqMaterial::readAnisotropic},
};

// Null for a missing slot, an empty slot or a null first component, so callers need one check.
const abqMatValue* FirstComponent(const abqMatSlotPtr& slot) {
    return slot == nullptr || slot->empty() ? nullptr : slot->front().get();
}

}  // namespace

abqMaterial::abqMaterial() = default;

abqMaterial::abqMaterial(int materialId, MaterialIterator material, int unitSystemId)
    : id(materialId), unitSystem(unitSystemId) {
    loadFromHost(std::move(material));
}

abqMaterial::~abqMaterial() = default;

bool abqMaterial::loadFromHost(MaterialIterator material) {
    id = material.GetId();
    name = material.GetName();
    typeName = material.GetType();
    // Stays at the slot count when no elastic reader matches.
    propertyNameCount = kSlotCount;
    const TypeReader* elastic = nullptr;
    for (const TypeReader& reader : kTypeReaders) {
        if (typeName == reader.typeName) {
            elastic = &reader;
            break;
        }
    }
    if (elastic != nullptr) {
        propertyNameCount = elastic->propertyNameCount;
        (this->*elastic->read)(material);
    } else {
        readHyperelastic(material);
    }
    readCreep(material);
    readViscoelastic(material);
    return true;
}

double abqMaterial::getReferenceTemperature() const {
    const abqMatValue* first = FirstComponent(slots[kReferenceTemperatureSlot]);
    return first != nullptr && first->kind == abqMatValue::kConstant ? first->constant
                                                                     : kUnsetValue;
}

double abqMaterial::getDensityAtReference() const {
    const abqMatValue* density = FirstComponent(slots[kDensitySlot]);
    if (density == nullptr) {
        return 0.0;
    }
    // A constant density needs no reference temperature, so it is answered before that is looked
    // up.
    if (density->kind == abqMatValue::kConstant) {
        return density->constant;
    }
    const double reference = getReferenceTemperature();
    if (reference == kUnsetValue || density->table.empty()) {
        return 0.0;
    }
    // Works on a copy, since the added entry would otherwise show up as an extra temperature in
    // later data lines. With 8.0 at 20 and 7.0 at 120, a reference of 70 gives 7.5.
    abqMatTable line = density->table;
    insertInterpolated(reference, line);
    return line.at(reference);
}

}  // namespace PelmorOrvia
