#include "reader/history/LoadLabel.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "reader/fields/FieldNumbers.h"
#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {
namespace {

struct LabelValue {
    const char* label;
    int value;
};

constexpr LabelValue kBodyLoads[] = {{"GRAV", 2}, {"CENTRIF", 3}, {"CENT", 3}, {"ROTA", 4}};

// Faces named by the whole label, per kind, after the integer rule.
constexpr LabelValue kDloadFaces[] = {{"PX", 1}, {"PY", 2}, {"PZ", 3}};
// The faces a film, a flux or a radiation names by a letter after its own (FN, SP, RN), as the
// solver reads them on every element: N face 5, P face 6.
constexpr LabelValue kLetterFaces[] = {{"N", 5}, {"P", 6}};
constexpr LabelValue kBeamLocalDirections[] = {{"P1", 1}, {"P2", 2}};
// The sides of a shell (and a gasket), any first letter: the numbers the solver gives them.
constexpr LabelValue kSides[] = {{"NEG", 1}, {"POS", 2}};

constexpr unsigned Dofs(std::initializer_list<int> dofs) {
    unsigned mask = 0;
    for (int dof : dofs) {
        mask |= 1u << (dof - 1);
    }
    return mask;
}

constexpr struct {
    const char* label;
    unsigned dofs;
} kShortForms[] = {
    {"XSYMM", Dofs({1, 5, 6})},  {"YSYMM", Dofs({2, 4, 6})},
    {"ZSYMM", Dofs({3, 4, 5})},  {"XASYMM", Dofs({2, 3, 4})},
    {"YASYMM", Dofs({1, 3, 5})}, {"ZASYMM", Dofs({1, 2, 6})},
    {"PINNED", Dofs({1, 2, 3})}, {"ENCASTRE", Dofs({1, 2, 3, 4, 5, 6})},
};

// The letter a film's, a flux's or a radiation's face labels begin with; '\0' for another kind.
char FaceLetter(int kind) {
    return kind == LOAD_SFILM ? 'F' : kind == LOAD_DFLUX ? 'S' : kind == LOAD_RADIATE ? 'R' : '\0';
}

template <std::size_t N>
const LabelValue* Named(const LabelValue (&table)[N], const std::string& label) {
    for (const LabelValue& row : table) {
        if (label == row.label) {
            return &row;
        }
    }
    return nullptr;
}

// The integer that stands at position from of the label, whatever follows it ("%d").
bool ScanDigitsAfter(const std::string& label, std::size_t from, int& value) {
    std::string_view digits = std::string_view(label).substr(std::min(from, label.size()));
    return ScanInt(digits, value);
}

}  // namespace

int BodyLoadType(const std::string& label) {
    const LabelValue* row = Named(kBodyLoads, label);
    return row != nullptr ? row->value : 0;
}

int LabelFace(int kind, const std::string& label) {
    constexpr int kDefaultFace = 1;
    int face = 0;
    if (label.empty()) {
        return kDefaultFace;
    }
    // The digits after the letter, the rest of the label aside (P6NU is face 6).
    if (ScanDigitsAfter(label, 1, face)) {
        return face;
    }
    const char letter = FaceLetter(kind);
    const LabelValue* named = kind == LOAD_DLOAD ? Named(kDloadFaces, label)
                              : letter != '\0' && label.size() == 2 && label[0] == letter
                                  ? Named(kLetterFaces, label.substr(1))
                                  : nullptr;
    if (named != nullptr) {
        return named->value;
    }
    if (IsSideLabel(label)) {
        return Named(kSides, label.substr(1))->value;
    }
    if (kind == LOAD_DLOAD && label.size() >= 3 && ScanDigitsAfter(label, 2, face)) {
        return face;
    }
    return kDefaultFace;
}

bool FaceLoadOf(int kind, const std::string& label, FaceLoad& out) {
    if (kind == LOAD_DLOAD && label == kSurfaceLoadLabel) {
        out = FaceLoad{"P", 0};
        return true;
    }
    const char letter = kind == LOAD_DLOAD ? 'P' : FaceLetter(kind);
    if (letter == '\0' || label.empty() || label[0] != letter) {
        return false;
    }
    const std::size_t digitsEnd = label.find_first_not_of("0123456789", 1);
    const std::size_t end = digitsEnd == std::string::npos ? label.size() : digitsEnd;
    int face = 0;
    if (end > 1 && ScanDigitsAfter(label, 1, face)) {
        out = FaceLoad{std::string(1, letter) + label.substr(end), face};
        return true;
    }
    if (kind == LOAD_DLOAD) {
        return false;
    }
    if (label.size() == 2) {
        const LabelValue* named = Named(kLetterFaces, label.substr(1));
        if (named != nullptr) {
            out = FaceLoad{std::string(1, letter), named->value};
            return true;
        }
    }
    if (label.size() == 1 || label.substr(1) == "NU") {
        out = FaceLoad{label, 0};
        return true;
    }
    return false;
}

int BeamLocalDirection(const std::string& label) {
    const LabelValue* row = Named(kBeamLocalDirections, label);
    return row != nullptr ? row->value : 0;
}

bool IsSideLabel(const std::string& label) {
    return label.size() == 4 && Named(kSides, label.substr(1)) != nullptr;
}

std::vector<std::string> BodyLoadLabels() {
    std::vector<std::string> labels;
    for (const LabelValue& row : kBodyLoads) {
        labels.emplace_back(row.label);
    }
    return labels;
}

std::vector<std::string> NamedFaceLabels(int kind) {
    std::vector<std::string> labels;
    if (kind == LOAD_DLOAD) {
        for (const LabelValue& row : kDloadFaces) {
            labels.emplace_back(row.label);
        }
    } else if (const char letter = FaceLetter(kind); letter != '\0') {
        for (const LabelValue& row : kLetterFaces) {
            labels.push_back(std::string(1, letter) + row.label);
        }
    }
    return labels;
}

std::vector<std::string> BoundaryShortFormLabels() {
    std::vector<std::string> labels;
    for (const auto& row : kShortForms) {
        labels.emplace_back(row.label);
    }
    return labels;
}

unsigned BoundaryShortFormDofs(const std::string& label) {
    for (const auto& row : kShortForms) {
        if (label == row.label) {
            return row.dofs;
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
