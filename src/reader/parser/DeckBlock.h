/*
 * Keeps the keyword blocks in one list macro and expands it with a different X for each use: here
 * into the enumerators and their count, in DeckBlock.cpp into the display texts. All three follow
 * the row order, so a block's value doubles as the index of its text, and a new row reaches all of
 * them at once. The calls of DeckActions carry a DeckBlock to tell the actions which block a
 * parameter, a data line or an end belongs to, and DeckBlockName turns the value into text. That
 * text can stand for several keywords, so it does not always name the one the deck used.
 */
#pragma once

namespace PelmorOrvia {

// The keyword blocks whose actions the parser calls, one row per set of actions, each
// X(name, display text). Keywords that share their actions share a row: the element, node and
// contact output requests (*EL FILE, *EL PRINT and *ELEMENT OUTPUT are ElementOutput, and so
// on). *HYPERFOAM has a row of its own for its parameters and its end, while its data lines go
// to the Hyperelastic row's data-line action.
// clang-format off
#define ORVIA_DECK_BLOCKS(X)                                                 \
    /* mesh, sets, generation and amplitudes */                              \
    X(Amplitude, "*AMPLITUDE")                                               \
    X(Node, "*NODE")                                                         \
    X(System, "*SYSTEM")                                                     \
    X(Transform, "*TRANSFORM")                                               \
    X(NodalThickness, "*NODAL THICKNESS")                                    \
    X(Element, "*ELEMENT")                                                   \
    X(Elset, "*ELSET")                                                       \
    X(Nset, "*NSET")                                                         \
    X(Mpc, "*MPC")                                                           \
    X(KinematicCoupling, "*KINEMATIC COUPLING")                              \
    X(Equation, "*EQUATION")                                                 \
    X(Ngen, "*NGEN")                                                         \
    X(Nfill, "*NFILL")                                                       \
    X(Ncopy, "*NCOPY")                                                       \
    X(Nmap, "*NMAP")                                                         \
    X(Elgen, "*ELGEN")                                                       \
    X(Elcopy, "*ELCOPY")                                                     \
    /* sections and orientations */                                          \
    X(BeamGeneralSection, "*BEAM GENERAL SECTION")                           \
    X(Centroid, "*CENTROID")                                                 \
    X(ShearCenter, "*SHEAR CENTER")                                          \
    X(BeamSection, "*BEAM SECTION")                                          \
    X(ShellSection, "*SHELL SECTION")                                        \
    X(SolidSection, "*SOLID SECTION")                                        \
    X(MembraneSection, "*MEMBRANE SECTION")                                  \
    X(GasketSection, "*GASKET SECTION")                                      \
    X(Mass, "*MASS")                                                         \
    X(RotaryInertia, "*ROTARY INERTIA")                                      \
    X(Spring, "*SPRING")                                                     \
    X(Orientation, "*ORIENTATION")                                           \
    X(SectionPoints, "*SECTION POINTS")                                      \
    /* materials */                                                          \
    X(Material, "*MATERIAL")                                                 \
    X(Elastic, "*ELASTIC")                                                   \
    X(Density, "*DENSITY")                                                   \
    X(Conductivity, "*CONDUCTIVITY")                                         \
    X(Expansion, "*EXPANSION")                                               \
    X(SpecificHeat, "*SPECIFIC HEAT")                                        \
    X(LatentHeat, "*LATENT HEAT")                                            \
    X(Plastic, "*PLASTIC")                                                   \
    X(Creep, "*CREEP")                                                       \
    X(FailStrain, "*FAIL STRAIN")                                            \
    X(FailStress, "*FAIL STRESS")                                            \
    X(Hyperelastic, "*HYPERELASTIC")                                         \
    X(Hyperfoam, "*HYPERFOAM")                                               \
    X(Viscoelastic, "*VISCOELASTIC")                                         \
    X(BiaxialTestData, "*BIAXIAL TEST DATA")                                 \
    X(PlanarTestData, "*PLANAR TEST DATA")                                   \
    X(UniaxialTestData, "*UNIAXIAL TEST DATA")                               \
    X(VolumetricTestData, "*VOLUMETRIC TEST DATA")                           \
    X(ShearTestData, "*SHEAR TEST DATA")                                     \
    X(CombinedTestData, "*COMBINED TEST DATA")                               \
    X(GasketBehavior, "*GASKET BEHAVIOR")                                    \
    X(GasketElasticity, "*GASKET ELASTICITY")                                \
    X(GasketThicknessBehavior, "*GASKET THICKNESS BEHAVIOR")                 \
    /* interactions and constraints */                                       \
    X(Surface, "*SURFACE")                                                   \
    X(ContactPair, "*CONTACT PAIR")                                          \
    X(SurfaceInteraction, "*SURFACE INTERACTION")                            \
    X(SurfaceBehavior, "*SURFACE BEHAVIOR")                                  \
    X(Friction, "*FRICTION")                                                 \
    X(ChangeFriction, "*CHANGE FRICTION")                                    \
    X(Clearance, "*CLEARANCE")                                               \
    X(Tie, "*TIE")                                                           \
    X(Coupling, "*COUPLING")                                                 \
    X(Kinematic, "*KINEMATIC")                                               \
    X(Distributing, "*DISTRIBUTING")                                         \
    X(GapConductance, "*GAP CONDUCTANCE")                                    \
    X(ContactInterference, "*CONTACT INTERFERENCE")                          \
    X(RigidBody, "*RIGID BODY")                                              \
    X(PreTensionSection, "*PRE-TENSION SECTION")                             \
    X(PhysicalConstants, "*PHYSICAL CONSTANTS")                              \
    /* history: steps, procedures, loads, output requests */                 \
    X(Step, "*STEP")                                                         \
    X(Static, "*STATIC")                                                     \
    X(Buckle, "*BUCKLE")                                                     \
    X(Frequency, "*FREQUENCY")                                               \
    X(HeatTransfer, "*HEAT TRANSFER")                                        \
    X(EndStep, "*END STEP")                                                  \
    X(Boundary, "*BOUNDARY")                                                 \
    X(Cload, "*CLOAD")                                                       \
    X(Dload, "*DLOAD")                                                       \
    X(Dsload, "*DSLOAD")                                                     \
    X(Cflux, "*CFLUX")                                                       \
    X(Dflux, "*DFLUX")                                                       \
    X(Cfilm, "*CFILM")                                                       \
    X(Film, "*FILM")                                                         \
    X(Sfilm, "*SFILM")                                                       \
    X(FilmProperty, "*FILM PROPERTY")                                        \
    X(Radiate, "*RADIATE")                                                   \
    X(Temperature, "*TEMPERATURE")                                           \
    X(InitialConditions, "*INITIAL CONDITIONS")                              \
    X(ModelChange, "*MODEL CHANGE")                                          \
    X(Controls, "*CONTROLS")                                                 \
    X(NodeOutput, "*NODE FILE/PRINT/OUTPUT")                                 \
    X(ElementOutput, "*EL FILE/PRINT, *ELEMENT OUTPUT")                      \
    X(ContactOutput, "*CONTACT FILE/PRINT/OUTPUT")                           \
    X(Output, "*OUTPUT")
// clang-format on

enum class DeckBlock : int {
// Takes a row's name as the enumerator and drops its text. No row sets a value, so numbers run
// from 0 down the list: Amplitude is 0, Node 1, System 2, and Output, the last, 93. Inserting,
// moving or removing a row therefore renumbers the rows after it; code should use the enumerators
// and not a number written out or stored. A name must be a valid identifier and occur once, or the
// enum does not compile, while two rows could share a text unnoticed. The comma after the last
// enumerator is allowed. The helper macro is undefined right after use, so includers do not see
// it.
#define ORVIA_DECK_BLOCK_ENUM(name, text) name,
    // The row X(Node, "*NODE") turns into "Node," here. The list is a single macro joined by
    // backslashes, which sets rules for editing it: each line but the last must end in a
    // backslash, so a row added after Output needs one put on Output's line first. The group
    // headings inside the list have to be block comments, because lines are joined before comments
    // are removed and a // comment would swallow the rows after it. A text containing a comma, as
    // ElementOutput's does, is still one macro argument because the comma is inside the quotes.
    ORVIA_DECK_BLOCKS(ORVIA_DECK_BLOCK_ENUM)
#undef ORVIA_DECK_BLOCK_ENUM
};

// Each row adds "+1" to the leading 0, so the initializer reads 0 +1 +1 ... and comes to 94, one
// more than Output's value; valid blocks are 0 to kDeckBlockCount - 1. The sum is a compile-time
// constant, which lets DeckBlock.cpp compare it with the length of its text array in a
// static_assert. The count is kept outside the enum, so it is no enumerator and a switch over
// DeckBlock needs no case for it. The initializer runs on past the directives to the semicolon
// standing alone below, since #undef must have a line of its own.
constexpr int kDeckBlockCount = 0
#define ORVIA_DECK_BLOCK_COUNT(name, text) +1
    ORVIA_DECK_BLOCKS(ORVIA_DECK_BLOCK_COUNT)
#undef ORVIA_DECK_BLOCK_COUNT
    ;

// The block's display text ("*NODE", "*NODE FILE/PRINT/OUTPUT" ...); "?" outside the list.
const char* DeckBlockName(DeckBlock block);

}  // namespace PelmorOrvia
