#pragma once

// The names of the properties of the host's solution records, as the host spells them, and the
// type names of those records. The module reads and writes these names; the in-memory host's
// schema (host/memhost/schema) declares them. A name spelt differently on one side is a value
// lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Solution {

inline constexpr const char* kDefaultTemperature = "Default Temperature";
// The model's physical constants as a deck gave them (*PHYSICAL CONSTANTS), in the deck's own
// units; blank when the deck gave none.
inline constexpr const char* kAbsoluteZero = "Absolute Zero";
inline constexpr const char* kStefanBoltzmann = "Stefan Boltzmann";
inline constexpr const char* kUniversalGasConstant = "Universal Gas Constant";
inline constexpr const char* kInertiaRelief = "Inertia Relief";
inline constexpr const char* kUserDefinedTextBeforeStep = "User Defined Text before Step";

}  // namespace Solution

namespace SolverParam {

// The solver parameters of a solution (its "ABAQUS" solver table).

inline constexpr const char* kForeground = "Foreground";
inline constexpr const char* kKestiAbaqus = "kesti_abaqus";
inline constexpr const char* kMemory = "Memory";
inline constexpr const char* kRealDataFilter = "Real Data Filter";
inline constexpr const char* kRealFilterValue = "Real Filter Value";
inline constexpr const char* kScratchDir = "ScratchDir";
inline constexpr const char* kSolverExecutable = "solver executable";
inline constexpr const char* kTaskEntry = "TaskEntry";
inline constexpr const char* kWriteGroupData = "write group data";

}  // namespace SolverParam

namespace SolutionTypes {

// The type of a solution's solver table: the solver parameters of the module's solver.
inline constexpr const char* kAbaqusSolver = "ABAQUS";
inline constexpr const char* kAxisymmetricStructural = "Axisymmetric Structural";
inline constexpr const char* kAxisymmetricThermal = "Axisymmetric Thermal";
inline constexpr const char* kStructural = "Structural";
inline constexpr const char* kThermal = "Thermal";

}  // namespace SolutionTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
