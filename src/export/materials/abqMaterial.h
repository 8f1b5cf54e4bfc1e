#pragma once

#include <array>
#include <string>
#include <vector>

#include "export/materials/abqCreepPart.h"
#include "export/materials/abqMatValue.h"
#include "export/materials/abqMaterialTestData.h"
#include "export/materials/abqViscoelasticPart.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

class MaterialIterator;

class wabDeck;

// The deck writer's own copy of one host material, built when a keyword block needs it and
// destroyed right after by the same caller.
//
// Storage. Every property is a slot of components, each a constant or a temperature table
// (abqMatValue), in 25 slots numbered by the property's role (Slot below); a slot is null when the
// material lacks the property. The record owns its slots; a slot made by copySlot or by a
// derivation belongs to the caller (abqMatSlotPtr). Values are in the model's unit system, the
// heat-energy factor applied to thermal conductivity and specific heat.
//
//   slot  property                      components: isotropic / orthotropic / anisotropic
//    0    mass density                  1 / 1 / 1
//    1    reference temperature         1 / 1 / 1
//    2    Young's modulus               1 / 3 / -
//    3    Poisson's ratio               1 / 3 / -
//    4    shear modulus                 1 / 3 / -
//    5    thermal expansion             1 / 3 / 6
//    6    thermal conductivity          1 / 3 / 9 (3 by 3, row-major)
//    7    elastic stiffness             - / - / 36 (6 by 6, row-major)
//    8    specific heat                 1 / 1 / 1
//    9    stress-strain curve           1 (plastic strain to stress) / - / -
//   10-12 max tensile stress 1, 2, 3    13-15 max compressive stress 1, 2, 3
//   16    max in-plane shear stress     17-19 max tensile strain 1, 2, 3
//   20-22 max compressive strain 1,2,3  23 max in-plane shear strain     24 Tsai-Wu coefficient
//
// Filling. The loading constructor reads the host material through loadFromHost, which picks the
// reader by the host type name. The readers scan a fixed list of host property names (16
// isotropic, 33 orthotropic, 54 anisotropic); a name the host lacks, a blank one (except the
// isotropic Young's modulus and expansion, which become 0.0), a constant specific heat of 0 and a
// constant of exactly -777777 are skipped. The isotropic reader turns the host's stress-strain
// curve into stress against plastic strain, cut at the yield: one curve into slot 9, curves by
// temperature into plasticTriples. Where it cannot it logs a warning and leaves the data out.
// Every host-getter exception passes through (a tabled "Yield" with a single curve throws
// "Material property is not constant"), and a record whose loading throws is not built.
//
// Data lines. A writer lists the slots of one keyword, runs unionTemperatures over them into an
// empty set (every table then holds every temperature of the set, completed by linear
// interpolation inside and extrapolation along the end segments outside), derives a missing
// constant when it must, then writes with writeTable or writeFailureTable and the same set.
// unionTemperatures changes the record's tables, so later keywords of the same record see the
// completed tables.
class abqMaterial {
  public:
    static constexpr int kSlotCount = 25;
    enum Slot {
        kDensitySlot = 0,
        kReferenceTemperatureSlot = 1,
        kYoungsModulusSlot = 2,
        kPoissonsRatioSlot = 3,
        kShearModulusSlot = 4,
        kExpansionSlot = 5,
        kConductivitySlot = 6,
        kStiffnessSlot = 7,
        kSpecificHeatSlot = 8,
        kStressStrainSlot = 9,
        kTensileStressSlot = 10,
        kCompressiveStressSlot = 13,
        kShearStressSlot = 16,
        kTensileStrainSlot = 17,
        kCompressiveStrainSlot = 20,
        kShearStrainSlot = 23,
        kTsaiWuSlot = 24,
    };

    // An empty record: no slots, empty lists and texts, id 0, unit system 0.
    abqMaterial();
    // Reads the material at the cursor (loadFromHost); id is replaced by the host material's.
    abqMaterial(int materialId, MaterialIterator material, int unitSystemId);
    abqMaterial(const abqMaterial&) = delete;
    abqMaterial& operator=(const abqMaterial&) = delete;
    ~abqMaterial();

    // Identity and the reader of the host type name (elastic readers, hyperelastic and hyperfoam
    // coefficients), then the creep and viscoelastic readers for every type; true.
    bool loadFromHost(MaterialIterator material);
    // The hyperelastic and hyperfoam constants of the 17 hyperelastic type names
    // (abqMaterialHyperelastic.cpp); false for any other type name, nothing read.
    bool readHyperelastic(MaterialIterator& material);
    // The four hyperelastic test tables, each when the material has it; a table that cannot be
    // read stays as it was. 0.
    int readHyperelasticTests(MaterialIterator& material);
    // The creep part from "CreepFormulation" (1 time, 4 strain hardening power law; 2
    // Kelvin-Maxwell as the hyperbolic-sine law when it maps, else like 3: a warning and no
    // creep) and the viscoelastic part from "ViscoelasticDomain" (1 time, other non-zero
    // frequency). Host read failures pass on. 0.
    int readCreep(MaterialIterator& material);
    int readViscoelastic(MaterialIterator& material);

    // Writes the material's *MATERIAL block when the writer knows its type (isWrittenType);
    // nothing otherwise. 0.
    int wabFormat(wabDeck& deck);
    // The type names wabFormat writes a block for.
    static bool isWrittenType(const std::string& typeName);
    // One keyword line the writer's tables write, as a form: '#' stands where the line gives a
    // number (an order, a ratio, a temperature); the type name of the row that writes it (empty
    // for the creep and viscoelastic parts, which every type writes).
    struct WrittenForm {
        std::string typeName;
        std::string line;
    };
    // Every form of every row of the writer's tables: the elastic families' keywords, each
    // hyperelastic row's keyword line (its low-order line too), the creep laws and the
    // viscoelastic forms with their test-data keywords. For sweeps of the writer's rows.
    static std::vector<WrittenForm> writtenForms();
    // The forms of the creep and viscoelastic writers (abqMaterialCreep.cpp).
    static std::vector<std::string> creepForms();
    // The elastic data line under a beam general section: E, G and the expansion of an isotropic
    // material (G derived from E and the Poisson ratio when absent); nothing for other types or
    // when a value is missing. The record's slots are not changed. 0.
    int writeBeamSectionData(wabDeck& deck) const;
    // *CREEP and its data line (a power law's temperature may be missing; a law that lacks
    // another constant writes nothing and is counted as a skipped item);
    // *VISCOELASTIC with its rows (whole rows only) and its shear, volumetric and combined test
    // data. Nothing is counted. 0.
    int writeCreep(wabDeck& deck) const;
    int writeViscoelastic(wabDeck& deck) const;

    // The readers scan the first propertyNameCount names of their lists; 0.
    int readIsotropic(MaterialIterator material);
    int readOrthotropic(MaterialIterator material);
    int readAnisotropic(MaterialIterator material);

    // out emptied, then per row of a valid table its first dependent and first independent value.
    static std::vector<double>& tableToPairs(std::vector<double>& out, Table table);
    // Appends the host table of the property: for a table of two variables (dependent,
    // independent) per point; otherwise per row its dependent then its independent values. 0.
    static int readTableValues(MaterialIterator& material, std::string propertyName,
                               std::vector<double>& out);

    // The constant of slot 1's first component; -777777 when there is none or it is a table.
    double getReferenceTemperature() const;
    // The mass density at the reference temperature, a table read on its line through the two
    // entries insertInterpolated would pick (nothing stored); 0 when it cannot be found.
    double getDensityAtReference() const;

    // Table services. The lists may hold null slots; a slot may hold null components.
    //
    // The union of the keys of every table of the list, every table then completed at each of
    // them. true.
    static bool unionTemperatures(const abqSlotList& list, abqTemperatureSet& temperatures);
    // Stores the table's value at the temperature: a one-entry table is constant; otherwise the
    // line through the segment around the temperature (the first or last segment outside).
    static void insertInterpolated(double temperature, abqMatTable& table);
    // The derivations read entries 0 and 2 ({E, result, G}, {E, result, nu}) or entries 0 to 4
    // and 6 ({Xt, Xc, Yt, Yc, S, result, F12}) at each component index of entry 0, as constants
    // with an empty set and per temperature of the set otherwise. The new slot is returned and
    // stands in the list at the result entry; the list's previous pointer there is not owned by
    // the list and is left alone.
    //   nu = E / (2 G) - 1;  G = E / (2 nu + 2);
    //   f = F12 / sqrt((-1 / (Xc Xt)) (-1 / (Yc Yt))), 0 when that product is 0.
    static abqMatSlotPtr derivePoissonRatio(abqSlotList& list,
                                            const abqTemperatureSet& temperatures);
    static abqMatSlotPtr deriveShearModulus(abqSlotList& list,
                                            const abqTemperatureSet& temperatures);
    static abqMatSlotPtr deriveTsaiWuCoefficient(abqSlotList& list,
                                                 const abqTemperatureSet& temperatures);
    // A deep copy without the null components (those after a missing one move down); null for a
    // null slot.
    static abqMatSlotPtr copySlot(const abqMatSlot* slot);
    // Frees a caller-owned slot; nothing for a null one.
    static void freeSlot(abqMatSlotPtr& slot);

    // The data lines of one keyword (see abqMaterialTables.cpp for the layout); 0.
    static int writeTable(const abqSlotList& list, const abqTemperatureSet& temperatures,
                          wabDeck& deck, bool lowerTriangle);
    // The same, but a null slot writes the blank field " ," (not counted as a value).
    static int writeFailureTable(const abqSlotList& list, const abqTemperatureSet& temperatures,
                                 wabDeck& deck, bool lowerTriangle);

    int id = 0;
    std::string name;
    std::string typeName;
    // How many host property names the type's reader scans.
    int propertyNameCount = 0;
    std::array<abqMatSlotPtr, kSlotCount> slots;
    double hyperDensity = kUnsetValue;
    double hyperExpansion = kUnsetValue;
    int hyperOrder = 0;
    // 0: coefficients given; otherwise the material is defined by test data.
    int hyperInputMode = 0;
    std::vector<double> hyperCoefficients;
    double hyperPoisson = kUnsetValue;
    int foamOrder = 0;
    std::vector<double> foamCoefficients;
    abqMaterialTestData biaxialTest;
    abqMaterialTestData planarTest;
    abqMaterialTestData uniaxialTest;
    abqMaterialTestData volumetricTest;
    abqCreepPart creep;
    abqViscoelasticPart viscoelastic;
    // (temperature, plastic strain, stress) triples of the curves by temperature, temperatures
    // ascending and each curve's strains ascending.
    std::vector<double> plasticTriples;
    // true: plasticTriples holds the plastic data; false: slot 9 (or nothing).
    bool plasticByTemperature = false;
    // The unit-system id the record was built for.
    int unitSystem = 0;

    // One row of a reader's name list (abqMaterialReaders.cpp).
    struct PropertyName;

  private:
    int readNames(MaterialIterator& material, const std::vector<PropertyName>& names);
    void readProperty(MaterialIterator& material, const PropertyName& property);
    void storeComponent(const PropertyName& property, std::unique_ptr<abqMatValue> component);
    void readStressStrain(MaterialIterator& material);
    void convertSingleCurve(MaterialIterator& material, const Table& curve,
                            const std::string& warningName);
    void convertByTemperature(MaterialIterator& material, const Table& curve,
                              const std::string& warningName);
};

}  // namespace PelmorOrvia
