#pragma once

#include "caeapi/EADRecord.h"
#include "caeapi/HostElementRecord.h"

namespace Tarvik {
namespace Caeapi {

class IBeamCollInfo;
class IConstraintColl;
class ICsys;
class IMaterialOrientationMap;
class IPropertyTable;
class ISectionOffsetValue;
class ISectionOrientationValue;
class ISectionValue;
class IThicknessMap;

// The elements of one type. The element cursor answers 1 for an element, 2 at the end and 3 when
// the record's buffer is too small; the writers answer 1 when done.
class IElementCollector {
  public:
    virtual ~IElementCollector() = default;

    virtual bool IsEnabled() const = 0;
    virtual int GetNumElements() const = 0;
    virtual int GetId() const = 0;
    virtual const char* GetName() const = 0;
    virtual const char* GetTypeName() const = 0;
    virtual const char* GetDescriptorName() const = 0;
    virtual const char* GetTopologyName() const = 0;
    virtual bool GetFlag() const = 0;
    virtual int GetMaxNodesPerElement() const = 0;
    virtual const char* GetOrientationName() const = 0;
    virtual int GetFirstElement(HostElementRecord& record) = 0;
    virtual int GetNextElement(HostElementRecord& record) = 0;
    virtual int GetCurrentElement(HostElementRecord& record) = 0;
    // The connectivity of the elements at positions first to first + count - 1 of the cursor's
    // order (fewer at the end), for a reader that wants nothing else: each one's id into ids and
    // its node ids into width slots of nodes, unused slots 0. Answers how many were given, 0 from
    // the end on, or -1 when they cannot be given this way (an argument out of range, an element
    // with more node ids than width or with associated data, or elements the cursor hands out
    // unselected): the cursor gives those. The cursor is not moved.
    virtual int GetElements(int first, int count, int* ids, int width, int* nodes) = 0;
    virtual int AddElement(const HostElementRecord& record, const EADRecord& data) = 0;
    virtual int AddElementPlain(const HostElementRecord& record) = 0;
    virtual int AddElements(int count, const int* ids, int width, const int* nodes) = 0;
    // Room for count more elements of up to width node ids each, taken before they are added;
    // a hint that changes nothing else.
    virtual void ReserveElements(int count, int width) = 0;
    virtual IPropertyTable* GetMeshPropertyTable() const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual IPropertyTable* GetEditablePropertyTable() = 0;
    virtual IPropertyTable* GetElementPropertyTable() = 0;
    virtual IThicknessMap* GetThicknessMap(int first, int second) const = 0;
    virtual IMaterialOrientationMap* GetMaterialOrientationMap(int kind) const = 0;
    virtual IMaterialOrientationMap* GetMaterialOrientationMapFor(int kind,
                                                                  ICsys* object) const = 0;
    virtual IBeamCollInfo* GetBeamCollInfo(ISectionValue* section,
                                           ISectionOrientationValue* orientation,
                                           ISectionOffsetValue* offset) const = 0;
    virtual IConstraintColl* GetConstraintColl() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
