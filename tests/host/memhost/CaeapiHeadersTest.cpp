/*
 * Pins down the contract of the host interface header, partly while compiling and partly at run
 * time. Two variadic helpers fold a type trait over the interface list, and the static_asserts
 * stop the build when an interface loses its virtual destructor or stops being abstract. A struct
 * that inherits many value interfaces at once shows that their common bases stay shared. The two
 * tests then look at plain records: the values a default-constructed record starts with, and the
 * mask constants, which must not overlap.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "caeapi/Caeapi.h"

namespace {

using namespace Tarvik::Caeapi;

// The fold over && makes one false trait turn the whole result false, so a failed assertion does
// not say which interface broke it. An empty list would give true. The trait needs complete types,
// so a forward declaration in the header is not enough for a listed interface.
template <class... Interfaces>
constexpr bool AllHaveVirtualDestructors() {
    return (std::has_virtual_destructor<Interfaces>::value && ...);
}

// The trait holds as soon as one pure virtual function, declared or inherited, has no override. It
// does not look at the other functions of the interface.
template <class... Interfaces>
constexpr bool AllAbstract() {
    return (std::is_abstract<Interfaces>::value && ...);
}

// Deleting an object through a base pointer without a virtual destructor is undefined behaviour,
// and a unique_ptr to an interface deletes in just that way. The list is written by hand: a new
// interface is checked only once it is added here and to the list below.
static_assert(
    AllHaveVirtualDestructors<
        IPropertyValue, IPropertyTable, ILazyPropertyTable, INamedItem, IBoolValue, IIntegerValue,
        IDoubleValue, IScalarFieldValue, IVectorFieldValue, IFieldValue, IStringValue,
        IMultiStringValue, IIntegerArrayValue, IDoubleArrayValue, IVectorValue, IPointValue,
        IAxisValue, ICsysValue, IMaterialValue, IPhysicalValue, ISsmoValue, ISsmoArrayValue,
        IGroupValue, IGroupArrayValue, IRegionValue, ISectionValue, ISectionOrientationValue,
        ISectionOffsetValue, IRowColTableValue, IDateTimeValue, IExtMenuValue, IDOFSetValue,
        ITargetSetValue, IMaterialPropValue, IMaster, IServices, IStavel, IPropList, IResultAccess,
        IFem, ISim, ISolutionManager, ISolution, IStep, ILbcGroup, ILbc, IDistributedLbc,
        ILbcLocation, ITargetSet, IRegionManager, IRegion, ISsmoManager, ISsmo, IGroupManager,
        IGroup, IDOFSetManager, IDOFSet, ISuperElement, ICsysManager, ICsys, IMaterialManager,
        IMaterial, IPhysicalManager, IPhysical, ILaminatePhysical, ILaminateZone, ILaminatePly,
        ISectionManager, ISection, IMeshManager, IMeshCollector, IElementCollector, INodeCollector,
        IThicknessMap, IMaterialOrientationMap, ILayupOrientation, IBeamCollInfo, ISectionRef,
        ISectionRefData, IMeshMating, IConstraintColl, IConstraint, IFieldsManager, ITable,
        IVariable>(),
    "every host interface is deleted through its own pointer type");
// Takes the same interfaces as the list above, so the two have to be kept in step.
static_assert(
    AllAbstract<IPropertyValue, IPropertyTable, ILazyPropertyTable, INamedItem, IBoolValue,
                IIntegerValue, IDoubleValue, IScalarFieldValue, IVectorFieldValue, IFieldValue,
                IStringValue, IMultiStringValue, IIntegerArrayValue, IDoubleArrayValue,
                IVectorValue, IPointValue, IAxisValue, ICsysValue, IMaterialValue, IPhysicalValue,
                ISsmoValue, ISsmoArrayValue, IGroupValue, IGroupArrayValue, IRegionValue,
                ISectionValue, ISectionOrientationValue, ISectionOffsetValue, IRowColTableValue,
                IDateTimeValue, IExtMenuValue, IDOFSetValue, ITargetSetValue, IMaterialPropValue,
                IMaster, IServices, IStavel, IPropList, IResultAccess, IFem, ISim, ISolutionManager,
                ISolution, IStep, ILbcGroup, ILbc, IDistributedLbc, ILbcLocation, ITargetSet,
                IRegionManager, IRegion, ISsmoManager, ISsmo, IGroupManager, IGroup, IDOFSetManager,
                IDOFSet, ISuperElement, ICsysManager, ICsys, IMaterialManager, IMaterial,
                IPhysicalManager, IPhysical, ILaminatePhysical, ILaminateZone, ILaminatePly,
                ISectionManager, ISection, IMeshManager, IMeshCollector, IElementCollector,
                INodeCollector, IThicknessMap, IMaterialOrientationMap, ILayupOrientation,
                IBeamCollInfo, ISectionRef, ISectionRefData, IMeshMating, IConstraintColl,
                IConstraint, IFieldsManager, ITable, IVariable>(),
    "host interfaces carry no implementation");

// One object may implement every value kind at once: the value interfaces share a single
// IPropertyValue base, so the conversion below is not ambiguous.
struct EveryValueKind : IBoolValue,
                        IIntegerValue,
                        IDoubleValue,
                        IScalarFieldValue,
                        IVectorFieldValue,
                        IFieldValue,
                        IMultiStringValue,
                        IIntegerArrayValue,
                        IDoubleArrayValue,
                        IVectorValue,
                        IPointValue,
                        IAxisValue,
                        ICsysValue,
                        IMaterialValue,
                        IPhysicalValue,
                        ISsmoValue,
                        ISsmoArrayValue,
                        IGroupValue,
                        IRegionValue,
                        ISectionValue,
                        ISectionOrientationValue,
                        ISectionOffsetValue,
                        IRowColTableValue,
                        IDateTimeValue,
                        IExtMenuValue,
                        IDOFSetValue,
                        ITargetSetValue,
                        IMaterialPropValue {};
// The conversion exists only if the struct holds exactly one IPropertyValue. If two of the listed
// interfaces derived from it without virtual, there would be two copies and the trait would be
// false. Only pointers to the struct are used, so it need not implement the inherited functions.
static_assert(std::is_convertible<EveryValueKind*, IPropertyValue*>::value,
              "typed values derive virtually from IPropertyValue");
// IStringValue is not among the direct bases of the struct, so the conversion has to go through
// one that derives from it, and it must again lead to a single copy.
static_assert(std::is_convertible<EveryValueKind*, IStringValue*>::value,
              "a menu value and a string value share one IStringValue");

TEST(CaeapiRecords, DefaultRecordsAreClearedAndSelected) {
    // Declared without braces, so the values checked below must come from the record's own
    // initializers and not from zeroing at the point of use.
    HostElementRecord element;
    EXPECT_EQ(element.id, 0);
    EXPECT_EQ(element.nodes, nullptr);
    EXPECT_EQ(element.associatedData, nullptr);
    // The one default here that is not zero or null: a record nobody has touched counts as
    // selected.
    EXPECT_EQ(element.selected, 1);

    EADRecord data;
    // An empty mask has none of the k... bits set, so a fresh record claims no associated data.
    EXPECT_EQ(data.mask, 0u);
    EXPECT_EQ(data.horizontal, 0);

    NodeRecord node;
    EXPECT_EQ(node.displacementCsys, nullptr);
    EXPECT_EQ(node.referenceCsys, nullptr);
}

// Collects the constants into one value and tests each against those already collected, so a clash
// shows up at the later of the two constants in the array.
TEST(CaeapiRecords, AssociatedDataMaskBitsAreDistinct) {
    const std::uint32_t bits[] = {EADRecord::kMass,
                                  EADRecord::kMaterialOrientationCsys,
                                  EADRecord::kMaterialOrientationAngle,
                                  EADRecord::kTranslationalSpringStiffness,
                                  EADRecord::kRotationalSpringStiffness,
                                  EADRecord::kSectionDirection,
                                  EADRecord::kThicknesses,
                                  EADRecord::kEndAPinFlags,
                                  EADRecord::kEndBPinFlags,
                                  EADRecord::kEndAOffsets,
                                  EADRecord::kEndBOffsets,
                                  EADRecord::kSectionOrientationNode,
                                  EADRecord::kShellOffset,
                                  EADRecord::kElementOrientationVector,
                                  EADRecord::kElementOrientationCsys,
                                  EADRecord::kElementOrientationNode,
                                  EADRecord::kHorizontal};
    std::uint32_t all = 0;
    for (std::uint32_t bit : bits) {
        // Must run before the bit is merged, otherwise each constant would clash with itself. For
        // example, with 0x3 collected, a constant of 0x2 gives 0x2 here and fails, while 0x4 gives
        // 0.
        EXPECT_EQ(all & bit, 0u);
        all |= bit;
    }
    // The array has 17 constants and 0x1FFFF is the lowest 17 bits set. This catches what the
    // overlap check lets through, such as a constant moved up to 0x20000, which clashes with
    // nothing but leaves a gap. A new constant needs an entry in the array and a wider value here.
    EXPECT_EQ(all, 0x1FFFFu);
}

}  // namespace
