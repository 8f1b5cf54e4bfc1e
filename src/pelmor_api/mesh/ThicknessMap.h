#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class IElementCollector;
class IThicknessMap;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The thicknesses the host keeps for the elements of one element collector, for one kind of
// thickness. The host map is read on first use and kept. Kinds 0, 1 and 2 are per element and
// node; kinds 3 and 4 are per node; other kinds, negative ones too, are passed to the host as
// (5, kind - 4).
class ThicknessMap {
  public:
    // Asks the collector for its map of the kind; a null collector leaves the map without host
    // object, so that it answers as an empty map. Nothing is read yet.
    ThicknessMap(const Tarvik::Caeapi::IElementCollector* collector, int kind);
    ~ThicknessMap();
    ThicknessMap(const ThicknessMap&) = delete;
    ThicknessMap& operator=(const ThicknessMap&) = delete;

    int GetKind() const { return kind; }
    bool IsLoaded() const { return loaded; }

    // The host's count, asked every time; 0 without a host map. Throws ThicknessQueryError
    // when the host reports a negative count.
    int NumThicknesses() const;

    // Reads the host map once. A read that fails throws ThicknessQueryError and leaves the map
    // unloaded; the next query reads the host map again from its start, dropping whatever the
    // failed read had stored.
    void Load();

    // Whether every thickness equals the first within 2^-23; true for an empty map.
    bool IsConstant();

    // The nodes and thicknesses of one element, in the host's order (kinds 0 to 2 only); both
    // vectors are emptied first. Answers the number of values.
    int GetThicknesses(int element, std::vector<int>& nodes, std::vector<double>& thicknesses);

    // The first thickness stored for the node (kinds 3 and 4 only); -1 when there is none or
    // for another kind.
    double GetNodeThickness(int node);

    // The mean of the element's thicknesses (kinds 0 to 2); 0 when it has none, -1 for another
    // kind.
    double GetAverageThickness(int element);

  private:
    bool KeyedByNode() const { return kind == 3 || kind == 4; }
    bool KeyedByElement() const { return kind >= 0 && kind <= 2; }
    void Store(int element, int node, double thickness);

    bool loaded = false;
    bool constant = true;
    int kind = 0;
    std::shared_ptr<Tarvik::Caeapi::IThicknessMap> host;
    // Element kinds: element -> (node, thickness); node kinds: node -> (-1, thickness). Equal
    // keys keep the host's order.
    std::multimap<int, std::pair<int, double>> values;
};

}  // namespace PelmorOrvia
