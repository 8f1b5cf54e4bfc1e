#pragma once

#include <cstddef>
#include <string>

namespace PelmorOrvia {

// One layer of a composite *SHELL SECTION or *SOLID SECTION: thickness, integration points,
// material name and either an orientation angle (angle-given flag 1) or the name of an
// *ORIENTATION (flag 0). Names hold at most kNameCapacity characters.
class abrSectionLayer {
  public:
    static constexpr std::size_t kNameCapacity = 256;

    abrSectionLayer() = default;
    static abrSectionLayer WithAngle(double thickness, int points, const std::string& material,
                                     double angle);
    static abrSectionLayer WithOrientation(double thickness, int points,
                                           const std::string& material,
                                           const std::string& orientation);

    double Thickness() const { return thickness_; }
    int IntegrationPoints() const { return points_; }
    const std::string& GetMaterial() const { return material_; }
    const std::string& GetOrientation() const { return orientation_; }
    double Angle() const { return angle_; }
    int AngleGiven() const { return angleGiven_; }

  private:
    double thickness_ = 0.0;
    int points_ = 0;
    std::string material_;
    std::string orientation_;
    double angle_ = 0.0;
    int angleGiven_ = 0;
};

}  // namespace PelmorOrvia
