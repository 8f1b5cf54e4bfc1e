#pragma once

#include <memory>

#include "caeapi/ITargetSet.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A target set of the store. Its kind is set by the builder or by the first write (1 nodes,
// 2 elements, 9 element faces, 10 element edges, 8 the part); writes append.
class MemTargetSet final : public EntityProxy<Tarvik::Caeapi::ITargetSet> {
  public:
    MemTargetSet(std::shared_ptr<HostDb> db, Key key)
        : EntityProxy(std::move(db), key, "ITargetSet") {}

    int GetKind() const override;
    int GetNumNodes() const override;
    int GetNumElements() const override;
    int GetNumElementFaces() const override;
    int GetNumElementEdges() const override;
    int GetNumItems() const override;
    void GetNodes(int* nodes) const override;
    void GetElements(int* elements) const override;
    void GetElementFaces(int* elements, int* faces) const override;
    int AddNodes(int count, const int* nodes) override;
    int AddElements(int count, const int* elements) override;
    int AddElementFaces(int count, const int* elements, const int* faces) override;
    int AddElementEdges(int count, const int* elements, const int* edges) override;
    int AssignPart() override;

  private:
    int Size(const char* operation, const char* slot) const;
    void CopyOut(const char* operation, const char* slot, int* to) const;
    int Append(const char* operation, int kind, int count, const int* first, const char* firstSlot,
               const int* second = nullptr, const char* secondSlot = nullptr);
};

}  // namespace Memhost
