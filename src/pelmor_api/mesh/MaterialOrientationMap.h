#pragma once

#include <map>
#include <memory>

namespace Tarvik {
namespace Caeapi {
class ICsys;
class IElementCollector;
class IMaterialOrientationMap;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The material orientations the host keeps for the elements of one element collector: an angle
// or a coordinate system per element. Angles and systems are each read from the host once, on
// first use. The coordinate systems belong to the host map, which lives as long as this object.
class MaterialOrientationMap {
  public:
    // Orientation methods 0 to 4 ask the host for the map of kind method + 1, any other method
    // for kind 0. With an object the host is asked for its map for that object. Without a
    // collector the map stays empty.
    MaterialOrientationMap(int collectorIndex,
                           const std::shared_ptr<Tarvik::Caeapi::IElementCollector>& collector,
                           int method,
                           const std::shared_ptr<Tarvik::Caeapi::ICsys>& object = nullptr);
    ~MaterialOrientationMap();
    MaterialOrientationMap(const MaterialOrientationMap&) = delete;
    MaterialOrientationMap& operator=(const MaterialOrientationMap&) = delete;

    int CollectorIndex() const { return collectorIndex; }

    // The host answers no map for a method none of the collector's elements is oriented by, so
    // asking whether an element has an orientation of a method (HasAngle, HasCsys) takes a map
    // the host did not give as empty. A reader that needs the map of the method its elements are
    // oriented by calls NoteIfMissing: a map the host did not give is then noted as refused
    // (ReadRefusals.h), once.
    void NoteIfMissing();

    bool HasAngle(int element);
    // The element's angle; -777777 when it has none.
    double GetAngle(int element);
    bool HasCsys(int element);
    // The element's coordinate system, owned by the host map; null when it has none.
    const Tarvik::Caeapi::ICsys* GetCsys(int element);

  private:
    void LoadAngles();
    void LoadSystems();

    [[maybe_unused]] int method = 0;
    std::shared_ptr<Tarvik::Caeapi::IMaterialOrientationMap> hostMap;
    bool missing = false;  // asked of a collector, and not given
    bool anglesLoaded = false;
    bool systemsLoaded = false;
    int collectorIndex = -1;
    std::map<int, double> angles;
    std::map<int, const Tarvik::Caeapi::ICsys*> systems;
};

}  // namespace PelmorOrvia
