#pragma once

// The host application's interfaces (namespace Tarvik::Caeapi), all in one include.
//
// Ownership. Every interface object that a host operation returns belongs to the caller, which
// keeps it in a shared handle and deletes it through the virtual destructor; deleting it never
// affects the host's data or any other object handed out. The exceptions:
// - IMaster is handed in by the host with every call and is not owned.
// - The IVariable objects of IFieldsManager::CreateIndependentVariable, CreateDependentVariable,
//   ITable::GetIndependentVariable and GetDependentVariable belong to the host.
// - The ICsys filled in by IMaterialOrientationMap::GetElementCsys belongs to the map.
// - Interface pointers passed into a host operation (IMaterialValue::SetMaterial,
//   ILbcGroup::AddLbc, the parent of ICsysManager::CreateCsys, INodeCollector::SetReferenceCsys,
//   the arguments of IElementCollector::GetBeamCollInfo ...) are borrowed: the caller keeps them.
// - Texts (const char*) and int arrays returned by the host belong to the host and stay valid until
//   the next call on the same object; IServices::Translate's answer until the next Translate.
// - A property table that a caller hands to its own helpers as a plain pointer stays the caller's.
//
// Operations whose host names were not known to this layer, and the names picked for them:
// - ISsmoValue::GetSsmo, IGroupValue::GetGroup, IRegionValue::GetRegion: the referenced object.
// - IMaterialPropValue::GetValue and IMaterialPropValue::GetDimensions: the constant of a kind-1
//   property and the dimension record of its values (constant and points alike).
// - HostIdBuffer: the record that IMeshManager::QueryNode fills (host-owned ids and labels and
//   their count). NodeRecord: label, three coordinates, displacement then reference system.
//   IdBufferRecord: the buffer of IMeshManager::GetNodeElements.
// - IElementCollector::GetMaterialOrientationMapFor takes the coordinate system the orientation
//   is given in (ICsys*).
// - IServices::ErrorBox (title, message) and IServices::SpawnProcess (executable, status out,
//   noWait, hidden).

#include "caeapi/Dimensions.h"
#include "caeapi/EADRecord.h"
#include "caeapi/HostElementRecord.h"
#include "caeapi/HostIdBuffer.h"
#include "caeapi/IAxisValue.h"
#include "caeapi/IBeamCollInfo.h"
#include "caeapi/IBoolValue.h"
#include "caeapi/IConstraint.h"
#include "caeapi/IConstraintColl.h"
#include "caeapi/ICsys.h"
#include "caeapi/ICsysManager.h"
#include "caeapi/ICsysValue.h"
#include "caeapi/IDOFSet.h"
#include "caeapi/IDOFSetManager.h"
#include "caeapi/IDOFSetValue.h"
#include "caeapi/IDateTimeValue.h"
#include "caeapi/IDistributedLbc.h"
#include "caeapi/IDoubleArrayValue.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/IElementCollector.h"
#include "caeapi/IErrorData.h"
#include "caeapi/IExtMenuValue.h"
#include "caeapi/IFem.h"
#include "caeapi/IFieldValue.h"
#include "caeapi/IFieldsManager.h"
#include "caeapi/IGroup.h"
#include "caeapi/IGroupArrayValue.h"
#include "caeapi/IGroupManager.h"
#include "caeapi/IGroupValue.h"
#include "caeapi/IIntegerArrayValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/ILaminatePhysical.h"
#include "caeapi/ILaminatePly.h"
#include "caeapi/ILaminateZone.h"
#include "caeapi/ILayupOrientation.h"
#include "caeapi/ILazyPropertyTable.h"
#include "caeapi/ILbc.h"
#include "caeapi/ILbcGroup.h"
#include "caeapi/ILbcLocation.h"
#include "caeapi/IMaster.h"
#include "caeapi/IMaterial.h"
#include "caeapi/IMaterialManager.h"
#include "caeapi/IMaterialOrientationMap.h"
#include "caeapi/IMaterialPropValue.h"
#include "caeapi/IMaterialValue.h"
#include "caeapi/IMeshCollector.h"
#include "caeapi/IMeshManager.h"
#include "caeapi/IMeshMating.h"
#include "caeapi/IMultiStringValue.h"
#include "caeapi/INamedItem.h"
#include "caeapi/INodeCollector.h"
#include "caeapi/IPhysical.h"
#include "caeapi/IPhysicalManager.h"
#include "caeapi/IPhysicalValue.h"
#include "caeapi/IPointValue.h"
#include "caeapi/IPropList.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/IQueryData.h"
#include "caeapi/IRegion.h"
#include "caeapi/IRegionManager.h"
#include "caeapi/IRegionValue.h"
#include "caeapi/IResultAccess.h"
#include "caeapi/IRowColTableValue.h"
#include "caeapi/IScalarFieldValue.h"
#include "caeapi/ISection.h"
#include "caeapi/ISectionManager.h"
#include "caeapi/ISectionOffsetValue.h"
#include "caeapi/ISectionOrientationValue.h"
#include "caeapi/ISectionRef.h"
#include "caeapi/ISectionRefData.h"
#include "caeapi/ISectionValue.h"
#include "caeapi/IServices.h"
#include "caeapi/ISim.h"
#include "caeapi/ISolution.h"
#include "caeapi/ISolutionManager.h"
#include "caeapi/ISsmo.h"
#include "caeapi/ISsmoArrayValue.h"
#include "caeapi/ISsmoManager.h"
#include "caeapi/ISsmoValue.h"
#include "caeapi/IStavel.h"
#include "caeapi/IStep.h"
#include "caeapi/IStringValue.h"
#include "caeapi/ISuperElement.h"
#include "caeapi/ITable.h"
#include "caeapi/ITargetSet.h"
#include "caeapi/ITargetSetValue.h"
#include "caeapi/IThicknessMap.h"
#include "caeapi/IVariable.h"
#include "caeapi/IVectorFieldValue.h"
#include "caeapi/IVectorValue.h"
#include "caeapi/IdBufferRecord.h"
#include "caeapi/NodeRecord.h"
