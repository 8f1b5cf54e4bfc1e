#pragma once

namespace PelmorOrvia {

// The values the material converters read from a material's property blocks, each of one block
// kind (KindOfValue): the numbered elastic constants, the lower triangle of the anisotropic
// stiffness, the directional expansion and conductivity terms, and the blocks read whole. Which
// value of a block answers depends on the block's TYPE (MaterialValuePick.h).
enum class MaterialValue : int {
    // *ELASTIC: the isotropic constants (a derived shear modulus E / 2 (1 + nu)) ...
    YoungsModulus,
    PoissonsRatio,
    ShearModulus,
    // ... the orthotropic ones (E1, E2, E3, nu12, nu13, nu23, G12, G13, G23) ...
    YoungsModulus1,
    YoungsModulus2,
    YoungsModulus3,
    PoissonsRatio1,
    PoissonsRatio2,
    PoissonsRatio3,
    ShearModulus1,
    ShearModulus2,
    ShearModulus3,
    // ... and Gij, i >= j, the lower triangle of the 6x6 stiffness (rows and columns 11, 22, 33,
    // 12, 13, 23) in the order an anisotropic row stores it.
    G11,
    G21,
    G22,
    G31,
    G32,
    G33,
    G41,
    G42,
    G43,
    G44,
    G51,
    G52,
    G53,
    G54,
    G55,
    G61,
    G62,
    G63,
    G64,
    G65,
    G66,
    // *DENSITY
    MassDensity,
    // *EXPANSION: the coefficient, the directional terms of a single row, and those of a row of
    // an anisotropic temperature table.
    ThermalExpansion,
    ThermalExpansion1,
    ThermalExpansion2,
    ThermalExpansion3,
    ThermalExpansion4,
    ThermalExpansion5,
    ThermalExpansion6,
    ThermalExpansion11,
    ThermalExpansion12,
    ThermalExpansion13,
    ThermalExpansion14,
    ThermalExpansion15,
    ThermalExpansion16,
    // *CONDUCTIVITY: the coefficient, the orthotropic terms, the anisotropic ones (k11, k21,
    // k22, k31, k32, k33).
    ThermalConductivity,
    ThermalConductivity1,
    ThermalConductivity2,
    ThermalConductivity3,
    ThermalConductivity11,
    ThermalConductivity21,
    ThermalConductivity22,
    ThermalConductivity31,
    ThermalConductivity32,
    ThermalConductivity33,
    // Blocks of one kind each.
    SpecificHeat,
    StressStrain,  // *PLASTIC, read as a table of yield stress and plastic strain
    FailStress,
    FailStrain,
    Creep,
    Viscoelastic,
    // No block gives it: the expansion's ZERO= is the reference temperature.
    ReferenceTemperature,
};

}  // namespace PelmorOrvia
