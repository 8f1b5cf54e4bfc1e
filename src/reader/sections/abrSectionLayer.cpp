/*
 * Builds a finished ply record in one call, by angle or by orientation name, since the class has
 * no setters; both factories cut longer names to the capacity without a message.
 */
#include "reader/sections/abrSectionLayer.h"

namespace PelmorOrvia {

abrSectionLayer abrSectionLayer::WithAngle(double thickness, int points,
                                           const std::string& material, double angle) {
    abrSectionLayer layer;
    layer.thickness_ = thickness;
    layer.points_ = points;
    layer.material_ = material.substr(0, kNameCapacity);
    layer.angle_ = angle;
    // Tells a given angle of 0.0 from the default 0.0 of a ply that names an orientation.
    layer.angleGiven_ = 1;
    return layer;
}

abrSectionLayer abrSectionLayer::WithOrientation(double thickness, int points,
                                                 const std::string& material,
                                                 const std::string& orientation) {
    abrSectionLayer layer;
    layer.thickness_ = thickness;
    layer.points_ = points;
    layer.material_ = material.substr(0, kNameCapacity);
    layer.orientation_ = orientation.substr(0, kNameCapacity);
    return layer;
}

}  // namespace PelmorOrvia
