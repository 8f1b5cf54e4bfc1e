#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "caeapi/Dimensions.h"
#include "memhost/EntityRecord.h"
#include "memhost/ValueKind.h"

namespace Memhost {

// The material and coordinate system an element inherits through a material value.
struct InheritedMaterial {
    Key material = 0;
    Key csys = 0;
};

// One property value: the kinds it answers to, its blank state, its data and its dimensions. One
// record serves every kind; each kind reads the fields it needs.
struct ValueRecord {
    std::string name;
    std::string displayName;
    ValueKinds kinds;
    bool isNull = true;
    bool stateFlag = false;
    Tarvik::Caeapi::Dimensions dimensions;

    bool boolean = false;
    int integer = 0;
    double real = 0.0;
    std::string text;
    std::string fileText;
    std::vector<std::string> strings;
    std::vector<int> ints;
    std::vector<double> reals;

    // Vectors, points, axes (origin, direction), section orientations and offsets (A, B).
    std::array<double, 3> first = {0.0, 0.0, 0.0};
    std::array<double, 3> second = {0.0, 0.0, 0.0};
    bool defined = false;
    int code = 0;
    int node = 0;
    bool option = true;
    bool flag = true;

    // References to entities: the material, csys, group ... a value holds; fore and aft sections.
    Key ref = 0;
    Key secondRef = 0;
    std::vector<Key> refs;

    // Fields: the table (a field table entity) and its scale factors.
    Key field = 0;
    std::array<double, 3> scale = {1.0, 1.0, 1.0};

    // Vector fields: per-component dimensions and names.
    bool hasComponentDimensions = false;
    std::array<Tarvik::Caeapi::Dimensions, 3> componentDimensions;
    std::array<std::string, 3> componentNames;

    // Row-column tables: rows x columns cells and their dimensions, row by row.
    int rows = 0;
    int columns = 0;
    std::vector<double> cells;
    std::vector<Tarvik::Caeapi::Dimensions> cellDimensions;
    // The dimensions of a new cell by its column, when the schema gives one quantity a column (a
    // column past the list takes the last); empty: the value's own dimensions.
    std::vector<Tarvik::Caeapi::Dimensions> columnDimensions;

    // Material properties given as points: the arguments, with the values in reals.
    std::vector<double> arguments;

    // Date and time: year, month, day, hour, minute, second, fraction.
    std::array<int, 7> dateTime = {0, 0, 0, 0, 0, 0, 0};

    // Material values: inherited per element.
    bool inherited = false;
    std::map<int, InheritedMaterial> inheritedByElement;
};

}  // namespace Memhost
