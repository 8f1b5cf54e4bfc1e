// The keyword parameters that change nothing the host could hold. The gate of the keyword line
// (DeckParseContext) takes each off its line, and the actions note it with the row's reason and
// count it as read (KeywordActions::NoteParameter); the rows of the output keywords are handed to
// the output-request actions instead, which keep what the host holds (TOTALS=YES ...) and name the
// rest. A parameter not in a row, that the keyword's grammar has no place for, skips its block or
// is named (KeywordLineGate.h).

#include "reader/actions/NotedParameters.h"

#include "reader/actions/KeywordActionTable.h"
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kIncrementation = "it steers the solver's incrementation";
constexpr const char* kSolverChoice = "it chooses the equation solver or the matrix storage";
constexpr const char* kEigensolver = "it steers how the solver works out the eigenproblem";
constexpr const char* kOutputOption = "an output option, kept where the host holds it";
constexpr const char* kElementControls = "element controls the host's sections do not hold";
constexpr const char* kSetMark = "it marks how a pre-processor made the set";

// clang-format off
constexpr NotedParameterRow kNotedParameters[] = {
    {KW_STATIC, "ALLSDTOL", nullptr, kIncrementation},
    {KW_STATIC, "CONTINUE", nullptr, kIncrementation},
    {KW_HEAT_TRANSFER, "DELTMX", nullptr, kIncrementation},
    {KW_HEAT_TRANSFER, "MXDEM", nullptr, kIncrementation},
    {KW_HEAT_TRANSFER, "END", nullptr, kIncrementation},
    {KW_STEP, "EXTRAPOLATION", nullptr, kIncrementation},
    {KW_STEP, "CONVERTSDI", nullptr, kIncrementation},
    // An iterative solver computes within its own tolerance, not what the direct solver the
    // host's deck gets computes: named (a row without a reason), the step read without it.
    {KW_STEP, "SOLVER", "ITERATIVESCALING", nullptr},
    {KW_STEP, "SOLVER", "ITERATIVECHOLESKY", nullptr},
    {KW_STATIC, "SOLVER", "ITERATIVESCALING", nullptr},
    {KW_STATIC, "SOLVER", "ITERATIVECHOLESKY", nullptr},
    {KW_FREQUENCY, "SOLVER", "ITERATIVESCALING", nullptr},
    {KW_FREQUENCY, "SOLVER", "ITERATIVECHOLESKY", nullptr},
    {KW_BUCKLE, "SOLVER", "ITERATIVESCALING", nullptr},
    {KW_BUCKLE, "SOLVER", "ITERATIVECHOLESKY", nullptr},
    {KW_HEAT_TRANSFER, "SOLVER", "ITERATIVESCALING", nullptr},
    {KW_HEAT_TRANSFER, "SOLVER", "ITERATIVECHOLESKY", nullptr},
    // STORAGE=YES on *FREQUENCY is no storage choice: it asks the solver for the eigenmodes
    // file, which the host does not hold.
    {KW_FREQUENCY, "STORAGE", nullptr, nullptr},
    {KW_STEP, "SOLVER", nullptr, kSolverChoice},
    {KW_STATIC, "SOLVER", nullptr, kSolverChoice},
    {KW_STATIC, "STORAGE", nullptr, kSolverChoice},
    {KW_STATIC, "MATRIXSTORAGE", nullptr, kSolverChoice},
    {KW_FREQUENCY, "SOLVER", nullptr, kSolverChoice},
    {KW_FREQUENCY, "MATRIXSTORAGE", nullptr, kSolverChoice},
    {KW_BUCKLE, "SOLVER", nullptr, kSolverChoice},
    {KW_BUCKLE, "STORAGE", nullptr, kSolverChoice},
    {KW_BUCKLE, "MATRIXSTORAGE", nullptr, kSolverChoice},
    {KW_HEAT_TRANSFER, "SOLVER", nullptr, kSolverChoice},
    {KW_HEAT_TRANSFER, "STORAGE", nullptr, kSolverChoice},
    {KW_HEAT_TRANSFER, "MATRIXSTORAGE", nullptr, kSolverChoice},
    {KW_FREQUENCY, "DAMPINGPROJECTION", nullptr, kEigensolver},
    {KW_FREQUENCY, "PROPERTYEVALUATION", nullptr, kEigensolver},
    {KW_FREQUENCY, "SIM", nullptr, kEigensolver},
    {KW_SOLID_SECTION, "CONTROLS", nullptr, kElementControls},
    {KW_SHELL_SECTION, "CONTROLS", nullptr, kElementControls},
    {KW_MEMBRANE_SECTION, "CONTROLS", nullptr, kElementControls},
    {KW_SHELL_SECTION, "LAYUP", nullptr, "the name of a composite's layup, which the host does not hold"},
    {KW_NSET, "INTERNAL", nullptr, kSetMark},
    {KW_ELSET, "INTERNAL", nullptr, kSetMark},
    {KW_ELSET, "UNSORTED", nullptr, kSetMark},
    {KW_SURFACE, "INTERNAL", nullptr, kSetMark},
    {KW_PLASTIC, "HARDENING", "ISOTROPIC", "isotropic hardening is the hardening the host's plasticity has"},
    // Output options: handed to the output-request actions.
    {KW_CONTACT_PRINT, "TOTALS", nullptr, kOutputOption}, {KW_CONTACT_PRINT, "GLOBAL", nullptr, kOutputOption},
    {KW_CONTACT_PRINT, "SUMMARY", nullptr, kOutputOption}, {KW_CONTACT_PRINT, "LASTMODE", nullptr, kOutputOption},
    {KW_CONTACT_PRINT, "MODE", nullptr, kOutputOption}, {KW_CONTACT_PRINT, "TIMEPOINTS", nullptr, kOutputOption},
    {KW_CONTACT_FILE, "LASTMODE", nullptr, kOutputOption}, {KW_CONTACT_FILE, "MODE", nullptr, kOutputOption},
    {KW_CONTACT_FILE, "TIMEPOINTS", nullptr, kOutputOption}, {KW_CONTACT_FILE, "OUTPUT", nullptr, kOutputOption},
    {KW_CONTACT_FILE, "LASTITERATIONS", nullptr, kOutputOption},
    {KW_CONTACT_FILE, "CONTACTELEMENTS", nullptr, kOutputOption},
    {KW_CONTACT_OUTPUT, "LASTMODE", nullptr, kOutputOption}, {KW_CONTACT_OUTPUT, "MODE", nullptr, kOutputOption},
    {KW_NODE_PRINT, "TOTALS", nullptr, kOutputOption}, {KW_NODE_PRINT, "GLOBAL", nullptr, kOutputOption},
    {KW_NODE_PRINT, "SUMMARY", nullptr, kOutputOption}, {KW_NODE_PRINT, "LASTMODE", nullptr, kOutputOption},
    {KW_NODE_PRINT, "MODE", nullptr, kOutputOption}, {KW_NODE_PRINT, "TIMEPOINTS", nullptr, kOutputOption},
    {KW_NODE_PRINT, "FREQUENCYF", nullptr, kOutputOption},
    {KW_NODE_PRINT, "LASTITERATIONS", nullptr, kOutputOption},
    {KW_NODE_PRINT, "CONTACTELEMENTS", nullptr, kOutputOption},
    {KW_NODE_FILE, "GLOBAL", nullptr, kOutputOption}, {KW_NODE_FILE, "LASTMODE", nullptr, kOutputOption},
    {KW_NODE_FILE, "MODE", nullptr, kOutputOption}, {KW_NODE_FILE, "TOTALS", nullptr, kOutputOption},
    {KW_NODE_FILE, "SUMMARY", nullptr, kOutputOption}, {KW_NODE_FILE, "OUTPUT", nullptr, kOutputOption},
    {KW_NODE_FILE, "TIMEPOINTS", nullptr, kOutputOption}, {KW_NODE_FILE, "FREQUENCYF", nullptr, kOutputOption},
    {KW_NODE_FILE, "LASTITERATIONS", nullptr, kOutputOption},
    {KW_NODE_FILE, "CONTACTELEMENTS", nullptr, kOutputOption},
    {KW_NODE_OUTPUT, "GLOBAL", nullptr, kOutputOption}, {KW_NODE_OUTPUT, "LASTMODE", nullptr, kOutputOption},
    {KW_NODE_OUTPUT, "MODE", nullptr, kOutputOption},
    {KW_EL_PRINT, "TOTALS", nullptr, kOutputOption}, {KW_EL_PRINT, "SUMMARY", nullptr, kOutputOption},
    {KW_EL_PRINT, "DIRECTIONS", nullptr, kOutputOption}, {KW_EL_PRINT, "LASTMODE", nullptr, kOutputOption},
    {KW_EL_PRINT, "MODE", nullptr, kOutputOption}, {KW_EL_PRINT, "TIMEPOINTS", nullptr, kOutputOption},
    {KW_EL_PRINT, "FREQUENCYF", nullptr, kOutputOption}, {KW_EL_PRINT, "GLOBAL", nullptr, kOutputOption},
    {KW_EL_FILE, "DIRECTIONS", nullptr, kOutputOption}, {KW_EL_FILE, "LASTMODE", nullptr, kOutputOption},
    {KW_EL_FILE, "MODE", nullptr, kOutputOption}, {KW_EL_FILE, "OUTPUT", nullptr, kOutputOption},
    {KW_EL_FILE, "TIMEPOINTS", nullptr, kOutputOption}, {KW_EL_FILE, "FREQUENCYF", nullptr, kOutputOption},
    {KW_EL_FILE, "GLOBAL", nullptr, kOutputOption}, {KW_EL_FILE, "SECTIONFORCES", nullptr, kOutputOption},
    {KW_EL_FILE, "LASTITERATIONS", nullptr, kOutputOption},
    {KW_EL_FILE, "CONTACTELEMENTS", nullptr, kOutputOption},
    {KW_ELEMENT_OUTPUT, "DIRECTIONS", nullptr, kOutputOption},
    {KW_ELEMENT_OUTPUT, "EXTERIOR", nullptr, kOutputOption},
    {KW_ELEMENT_OUTPUT, "LASTMODE", nullptr, kOutputOption},
    {KW_ELEMENT_OUTPUT, "MODE", nullptr, kOutputOption},
    {KW_OUTPUT, "FIELD", nullptr, kOutputOption}, {KW_OUTPUT, "HISTORY", nullptr, kOutputOption},
    {KW_OUTPUT, "DIAGNOSTICS", nullptr, kOutputOption},
};
// clang-format on

}  // namespace

void AddNotedParameters(KeywordActionTable& table) {
    table.AddNotedParameters(kNotedParameters);
}

}  // namespace PelmorOrvia
