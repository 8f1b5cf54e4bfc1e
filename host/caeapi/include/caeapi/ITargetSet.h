#pragma once

namespace Tarvik {
namespace Caeapi {

// The kinds ITargetSet::GetKind answers; 3-7 are other entities, 0 a set that holds nothing yet.
enum TargetSetKind : int {
    kTargetSetNodes = 1,
    kTargetSetElements = 2,
    kTargetSetPart = 8,
    kTargetSetElementFaces = 9,
    kTargetSetElementEdges = 10,
};

// Where an LBC or region applies, of one TargetSetKind. The getters fill arrays the caller sized
// from the counts; the writers answer 1 when done.
class ITargetSet {
  public:
    virtual ~ITargetSet() = default;

    virtual int GetKind() const = 0;
    virtual int GetNumNodes() const = 0;
    virtual int GetNumElements() const = 0;
    virtual int GetNumElementFaces() const = 0;
    virtual int GetNumElementEdges() const = 0;
    virtual int GetNumItems() const = 0;
    virtual void GetNodes(int* nodes) const = 0;
    virtual void GetElements(int* elements) const = 0;
    virtual void GetElementFaces(int* elements, int* faces) const = 0;
    virtual int AddNodes(int count, const int* nodes) = 0;
    virtual int AddElements(int count, const int* elements) = 0;
    virtual int AddElementFaces(int count, const int* elements, const int* faces) = 0;
    virtual int AddElementEdges(int count, const int* elements, const int* edges) = 0;
    virtual int AssignPart() = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
