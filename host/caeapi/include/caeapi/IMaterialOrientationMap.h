#pragma once

namespace Tarvik {
namespace Caeapi {

class ICsys;

// Material orientations per element: an angle or a coordinate system. Next answers 1 while another
// entry follows; the getters answer 1 when filled. The coordinate systems belong to the map.
class IMaterialOrientationMap {
  public:
    virtual ~IMaterialOrientationMap() = default;

    virtual void Rewind() = 0;
    virtual int Next() = 0;
    virtual int GetElementAngle(int* element, double* angle) const = 0;
    virtual int GetElementCsys(int* element, const ICsys** csys) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
