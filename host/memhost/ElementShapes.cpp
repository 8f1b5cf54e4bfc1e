#include "memhost/ElementShapes.h"

#include <map>

namespace Memhost {

ElementShape ShapeOf(const std::string& elementType) {
    static const std::map<std::string, ElementShape> shapes = {
        {"C3D4", {"SOL_4", 4}},    {"C3D6", {"SOL_6", 6}},    {"C3D8", {"SOL_8", 8}},
        {"C3D8R", {"SOL_8", 8}},   {"C3D8I", {"SOL_8", 8}},   {"C3D10", {"SOL_10", 10}},
        {"C3D15", {"SOL_15", 15}}, {"C3D20", {"SOL_20", 20}}, {"C3D20R", {"SOL_20", 20}},
        {"S3", {"TNS_3", 3}},      {"S3R", {"TNS_3", 3}},     {"S4", {"TNS_4", 4}},
        {"S4R", {"TNS_4", 4}},     {"S6", {"TNS_6", 6}},      {"S8R", {"TNS_8", 8}},
        {"CPS4", {"ASO_4", 4}},    {"CAX4", {"ASO_4", 4}},    {"B31", {"BAR_2", 2}},
        {"B32", {"BAR_3", 3}},     {"T3D2", {"BAR_2", 2}},    {"MASS", {"PNT_1", 1}},
        {"SPRINGA", {"BAR_2", 2}}, {"CONN3D2", {"BAR_2", 2}}, {"GAPUNI", {"BAR_2", 2}},
        {"SPRING1", {"PNT_1", 1}}, {"SPRING2", {"BAR_2", 2}},
    };
    auto it = shapes.find(elementType);
    return it == shapes.end() ? ElementShape{"", 8} : it->second;
}

}  // namespace Memhost
