#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "caeapi/EADRecord.h"
#include "caeapi/IPropertyTable.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ImportOffsets.h"

namespace Tarvik {
namespace Caeapi {
class IElementCollector;
class IMeshCollector;
class IMeshManager;
class IPropertyTable;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
class Attributes;
class EADManager;
class ElementCollectorData;
class MeshContainerData;
class PhysPropNames;

// Creates the element manager's module-made containers in the host, one send at a time: a host
// mesh collector per container, a host element collector per collector, then the elements. The
// names given during the send are remembered by the sender, so one sender serves one whole send.
//
// Names. A container is named after the first physical property among its attributes when that
// has an id of 1 or more and a name: the name itself for the first container of that property,
// then the name with "_2", "_3" ...; otherwise after the container's own name with "_<position +
// 1>". An element collector keeps its own name; an unnamed one is named after its element type
// with "_1", "_2" ... per type, passing over the names given already in this send. When the import
// goes into the existing model every name is made free against the host instead (the base, then
// the base with "_<first number>", "_<first number + 1>" ...). A host name has at most 127
// characters; a numbering suffix is never cut, the base gives way to it.
//
// Elements. The host collector is first told how many elements come (ReserveElements), so it
// sizes its storage once. In bulk, up to 100,000 elements go to the host in one AddElements call,
// each with the first min(slot count, 30) node slots; an element with associated data, or with
// more used slots than that width, goes alone (AddElement or AddElementPlain) with its used slots
// and one 0 after them. Without bulk every element goes alone. Element ids get the element
// offset, node ids above 0 the node offset.
//
// Failures. A container or collector the host refuses (an empty answer) is passed over, and so
// is a container whose editable table the host refuses (its elements are then missing from the
// host's counts). A collector's property table the host refuses leaves its attributes out, noted
// in the send refusals (pelmor_api/base/SendRefusals.h) when there were any. An add call that does
// not answer 1 throws Exception "Error sending elements to ORVIA." with the number of the
// collector's elements handled so far; the elements gathered before a refused single add are still
// handed over first. What was created before a failure stays in the host. Exceptions of the
// attribute writes pass through.
class ElementSender {
  public:
    static constexpr int kBatchSize = 100000;
    static constexpr int kMaxBulkWidth = 30;

    // The sender keeps references to all of its arguments.
    ElementSender(Tarvik::Caeapi::IMeshManager& host, const ImportOffsets& offsets, bool bulk,
                  const PhysPropNames* physProps, const AttOrviaAgent& agent,
                  const EADManager& associatedData);
    ElementSender(const ElementSender&) = delete;
    ElementSender& operator=(const ElementSender&) = delete;

    // Creates the container found at that position of the manager, its collectors and their
    // elements.
    void SendContainer(const MeshContainerData& container, int position);
    // True when a container or collector was passed over (the host gave no mesh collector, no
    // table or no element collector): some elements then did not reach the host.
    bool PassedOver() const { return passedOver; }

    // The first name the host reports free: the base, then the base with "_<firstNumber>",
    // "_<firstNumber + 1>" ...; no upper bound on the attempts.
    static std::string MakeUniqueMeshCollectorName(const Tarvik::Caeapi::IMeshManager& host,
                                                   const std::string& base, int firstNumber = 1);
    static std::string MakeUniqueElementCollectorName(const Tarvik::Caeapi::IMeshCollector& host,
                                                      const std::string& base, int firstNumber = 1);

  private:
    std::string MeshCollectorName(const MeshContainerData& container, int position);
    // The name of the first physical property of the list; empty when it has none, or an id below
    // 1, or no name.
    std::string PhysicalPropertyName(const Attributes& attributes) const;
    std::string ElementCollectorName(const ElementCollectorData& collector,
                                     const Tarvik::Caeapi::IMeshCollector& mesh);
    void SendCollector(ElementCollectorData& collector, Tarvik::Caeapi::IMeshCollector& mesh);
    void SendElements(ElementCollectorData& collector, Tarvik::Caeapi::IElementCollector& host);
    // One element through AddElement (with data) or AddElementPlain; true when the host took it.
    bool SendAlone(Tarvik::Caeapi::IElementCollector& host, int id, const int* nodes, int used,
                   const Tarvik::Caeapi::EADRecord* data);
    // Writes the list into the host table. A table the host refused (noted as a send refusal
    // where it was read, when the list had attributes to take) leaves the list out.
    void Write(const Attributes& list, HostObject<Tarvik::Caeapi::IPropertyTable> table) const;
    int NodeLabel(int node) const { return node > 0 ? node + offsets.nodeOffset : node; }

    Tarvik::Caeapi::IMeshManager& host;
    const ImportOffsets& offsets;
    bool passedOver = false;
    const bool bulk;
    const PhysPropNames* physProps;
    const AttOrviaAgent& agent;
    const EADManager& associatedData;

    // The element-collector names given in this send.
    std::set<std::string> usedNames;
    // Element type to the number given last to an unnamed collector of that type.
    std::map<std::string, int> typeCounters;
    // Physical-property name to the number of containers named after it so far.
    std::map<std::string, int> physicalCounters;

    // The batch buffers, reserved once at their full size, and the single-element buffer.
    std::vector<int> batchIds;
    std::vector<int> batchNodes;
    std::vector<int> single;
    Tarvik::Caeapi::EADRecord data;
};

}  // namespace PelmorOrvia
