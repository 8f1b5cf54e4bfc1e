#include "reader/parser/KeywordLineGate.h"

#include "reader/base/DeckText.h"
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {
namespace {

struct IgnoredRow {
    int keyword;
    const char* name;
    const char* value = nullptr;  // null: any value
};

// clang-format off
constexpr IgnoredRow kIgnoredRows[] = {
    {KW_STATIC, "ALLSDTOL"}, {KW_STATIC, "CONTINUE"},
    {KW_HEAT_TRANSFER, "DELTMX"}, {KW_HEAT_TRANSFER, "MXDEM"}, {KW_HEAT_TRANSFER, "END"},
    {KW_CONTACT_PRINT, "TOTALS"}, {KW_CONTACT_PRINT, "GLOBAL"}, {KW_CONTACT_PRINT, "SUMMARY"},
    {KW_CONTACT_PRINT, "LASTMODE"}, {KW_CONTACT_PRINT, "MODE"},
    {KW_CONTACT_FILE, "LASTMODE"}, {KW_CONTACT_FILE, "MODE"},
    {KW_CONTACT_OUTPUT, "LASTMODE"}, {KW_CONTACT_OUTPUT, "MODE"},
    {KW_NODE_PRINT, "TOTALS"}, {KW_NODE_PRINT, "GLOBAL"}, {KW_NODE_PRINT, "SUMMARY"},
    {KW_NODE_PRINT, "LASTMODE"}, {KW_NODE_PRINT, "MODE"},
    {KW_NODE_FILE, "GLOBAL"}, {KW_NODE_FILE, "LASTMODE"}, {KW_NODE_FILE, "MODE"},
    {KW_NODE_OUTPUT, "GLOBAL"}, {KW_NODE_OUTPUT, "LASTMODE"}, {KW_NODE_OUTPUT, "MODE"},
    {KW_EL_PRINT, "TOTALS"}, {KW_EL_PRINT, "SUMMARY"}, {KW_EL_PRINT, "DIRECTIONS"},
    {KW_EL_PRINT, "LASTMODE"}, {KW_EL_PRINT, "MODE"},
    {KW_EL_FILE, "DIRECTIONS"}, {KW_EL_FILE, "LASTMODE"}, {KW_EL_FILE, "MODE"},
    {KW_ELEMENT_OUTPUT, "DIRECTIONS"}, {KW_ELEMENT_OUTPUT, "EXTERIOR"},
    {KW_ELEMENT_OUTPUT, "LASTMODE"}, {KW_ELEMENT_OUTPUT, "MODE"},
    {KW_NODE_FILE, "TOTALS"}, {KW_NODE_FILE, "SUMMARY"},
    {KW_OUTPUT, "FIELD"}, {KW_OUTPUT, "HISTORY"}, {KW_OUTPUT, "DIAGNOSTICS"},
    // Options of the CalculiX forms of the print and file requests: the request is read, the
    // option named (OutputRequestOption).
    {KW_NODE_PRINT, "TIMEPOINTS"}, {KW_NODE_PRINT, "FREQUENCYF"},
    {KW_NODE_PRINT, "LASTITERATIONS"}, {KW_NODE_PRINT, "CONTACTELEMENTS"},
    {KW_NODE_FILE, "OUTPUT"}, {KW_NODE_FILE, "TIMEPOINTS"}, {KW_NODE_FILE, "FREQUENCYF"},
    {KW_NODE_FILE, "LASTITERATIONS"}, {KW_NODE_FILE, "CONTACTELEMENTS"},
    {KW_EL_PRINT, "TIMEPOINTS"}, {KW_EL_PRINT, "FREQUENCYF"}, {KW_EL_PRINT, "GLOBAL"},
    {KW_EL_FILE, "OUTPUT"}, {KW_EL_FILE, "TIMEPOINTS"}, {KW_EL_FILE, "FREQUENCYF"},
    {KW_EL_FILE, "GLOBAL"}, {KW_EL_FILE, "SECTIONFORCES"}, {KW_EL_FILE, "LASTITERATIONS"},
    {KW_EL_FILE, "CONTACTELEMENTS"},
    {KW_CONTACT_PRINT, "TIMEPOINTS"}, {KW_CONTACT_FILE, "TIMEPOINTS"},
    {KW_CONTACT_FILE, "OUTPUT"}, {KW_CONTACT_FILE, "LASTITERATIONS"},
    {KW_CONTACT_FILE, "CONTACTELEMENTS"},
    {KW_SOLID_SECTION, "CONTROLS"}, {KW_SHELL_SECTION, "CONTROLS"},
    {KW_MEMBRANE_SECTION, "CONTROLS"},
    // Solver controls of a step, and names that mark generated sets and surfaces.
    {KW_STEP, "EXTRAPOLATION"}, {KW_STEP, "CONVERTSDI"}, {KW_STEP, "SOLVER"},
    {KW_FREQUENCY, "DAMPINGPROJECTION"}, {KW_FREQUENCY, "PROPERTYEVALUATION"},
    {KW_FREQUENCY, "SIM"},
    {KW_NSET, "INTERNAL"}, {KW_ELSET, "INTERNAL"}, {KW_ELSET, "UNSORTED"},
    {KW_SURFACE, "INTERNAL"}, {KW_SHELL_SECTION, "LAYUP"},
    {KW_PLASTIC, "HARDENING", "ISOTROPIC"},
};
// clang-format on

}  // namespace

bool IsIgnoredParameter(int keyword, const std::string& name, const char* value) {
    for (const IgnoredRow& row : kIgnoredRows) {
        if (row.keyword == keyword && name == row.name &&
            (row.value == nullptr ||
             (value != nullptr && CleanParameterName(value) == row.value))) {
            return true;
        }
    }
    return false;
}

bool IsSolverChoiceParameter(int keyword, const std::string& name) {
    // A procedure's choice of equation solver or matrix storage: how the solver works, not what
    // it computes.
    static constexpr int kProcedures[] = {KW_STATIC, KW_FREQUENCY, KW_BUCKLE, KW_HEAT_TRANSFER};
    static const char* const kChoices[] = {"SOLVER", "STORAGE", "MATRIXSTORAGE"};
    bool procedure = false;
    for (const int k : kProcedures) {
        procedure = procedure || k == keyword;
    }
    for (const char* choice : kChoices) {
        if (procedure && name == choice) {
            return true;
        }
    }
    return false;
}

bool HandsOnIgnoredNames(int keyword) {
    static constexpr int kOutputKeywords[] = {
        KW_NODE_PRINT,     KW_NODE_FILE,     KW_NODE_OUTPUT,  KW_EL_PRINT,       KW_EL_FILE,
        KW_ELEMENT_OUTPUT, KW_CONTACT_PRINT, KW_CONTACT_FILE, KW_CONTACT_OUTPUT, KW_OUTPUT};
    for (const int k : kOutputKeywords) {
        if (k == keyword) {
            return true;
        }
    }
    return false;
}

bool ChecksUnknownNames(int keyword) {
    return keyword != KW_HYPERELASTIC && keyword != KW_HYPERFOAM && keyword != KW_CONTACT_PAIR;
}

std::string CleanParameterName(const std::string& raw) {
    std::string name;
    for (const char c : raw) {
        if (c != ' ' && c != '\t' && c != ',' && c != '=' && c != '\n' && c != '\r') {
            name += UpperAscii(c);
        }
    }
    return name;
}

bool IsKeywordToken(int token) {
    return token >= kFirstKeywordToken && token < kFirstParameterToken;
}

bool IsParameterToken(int token) {
    return token == UNKNOWNPARAMETER || (token >= kFirstParameterToken && token < kDeckTokenEnd);
}

}  // namespace PelmorOrvia
