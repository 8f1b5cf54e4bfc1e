// The beam, rod, spring and gap rules of the mesh checkers.

#include <string>
#include <vector>

#include "caeapi/IBeamCollInfo.h"
#include "check/logging/ModelCheckLogger.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/mesh/CursorReads.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/MeshMating.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"

namespace PelmorOrvia {

namespace {

// Default handed to GetDouble for a value that is not set. It must stay negative, because the rod,
// gap and spring rules recognise a missing value by its failing their test for a positive number.
constexpr double kUnset = -777777.0;
constexpr double kZeroOrientation = 1e-10;
constexpr double kZeroOffset = 1e-6;
constexpr double kParallel = 0.01;
constexpr double kSameEnds = 1e-15;
constexpr double kZeroStiffness = 1e-15;
// A multiply-connected node list of this many ids or more ends with "..." instead of ".".
constexpr std::size_t kLongNodeList = 6;
// The host's source entity type of a mating whose source is the edge of a 3-D element.
constexpr int kSolidEdgeSource = 2;
// Compared letter for letter with the title of a caught exception. If the two texts differ, the
// rod and spring rules pass the exception on instead of handling it.
const char kNullElementProperty[] = "Null element property";
const char* const kSectionAttribute = PhysicalNames::kSection;
const char* const kOrientationAttribute = PhysicalNames::kSectionOrientationUnderscored;
const char* const kOffsetAttribute = PhysicalNames::kSectionOffset;

const std::vector<double> kOrigin = {0.0, 0.0, 0.0};

// The collector's section orientation and offset; default values when it lacks them.
SectionOrientationValue Orientation(const ElementIteratorColl& cursor) {
    return CursorReads::Has(cursor, kOrientationAttribute)
               ? cursor.CursorReads::Collector::GetSectionOrientation(kOrientationAttribute)
               : SectionOrientationValue();
}
SectionOffsetValue Offset(const ElementIteratorColl& cursor) {
    return CursorReads::Has(cursor, kOffsetAttribute)
               ? cursor.CursorReads::Collector::GetSectionOffset(kOffsetAttribute)
               : SectionOffsetValue();
}

// The ids the host answered, as a list.
template <class Query>
std::vector<int> Ids(Query query) {
    // The query returns an array and writes its length into count. A null array or a count of zero
    // or less becomes an empty list, and the ids are copied, so the result does not depend on the
    // host's array.
    int count = 0;
    const int* ids = query(count);
    return ids != nullptr && count > 0 ? std::vector<int>(ids, ids + count) : std::vector<int>();
}

// "1, 2, 3." or, from six ids on, "1, 2, 3, 4, 5, 6...".
std::string NodeList(const std::vector<int>& ids) {
    // Every id is written, also in a long list; the length changes just the ending. {4, 7} gives
    // "4, 7.", while an empty list would give a lone ".", so the caller tests for that first.
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(ids[i]);
    }
    return text + (ids.size() >= kLongNodeList ? "..." : ".");
}

// Whether the exception is the model core's answer for an element without a property value.
bool IsNullElementProperty(const Exception& error) {
    return std::string(error.title()) == kNullElementProperty;
}

// The three B1 variants: the message and the action of its second detail line.
struct MissingEnd {
    // The message is a format that takes the mesh name for its one %s; the action is logged
    // without arguments.
    const char* message;
    const char* action;
};
const MissingEnd kMissingAft = {"The 1-D mesh \"%s\" does not have an aft section assigned to it.",
                                "ACTION: Assign an aft section to the mesh."};
const MissingEnd kMissingFore = {"The 1-D mesh \"%s\" does not have a fore section assigned to it.",
                                 "ACTION: Assign a fore section to the mesh."};
const MissingEnd kMissingBoth = {
    "The 1-D mesh \"%s\" does not have fore and aft sections assigned to it.",
    "ACTION: Assign fore and aft sections to the mesh."};

}  // namespace

// Takes the beam attribute before the bar attribute, finds the property, then tests the elements
// one by one. It answers 1 at the first element with a bad section or orientation, so a mesh gets
// one such finding and not one per element. The comparison of the two ends is reached when all
// elements have passed.
int MeshChecker::CheckBeamMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) {
    const char* first = nullptr;
    const char* second = nullptr;
    if (CursorReads::Has(cursor, MeshCollectorNames::kBeamProperty)) {
        first = MeshCollectorNames::kBeamProperty;
        second = "Beaml Property";
    } else if (CursorReads::Has(cursor, "Bar Property")) {
        first = "Bar Property";
        second = "Barl Property";
    } else {
        // A collector with neither attribute is answered with 1, and nothing is logged here.
        return 1;
    }
    int id = CursorReads::PhysProp(cursor, first);
    // A negative id from the first attribute leads to a second lookup under the other name. That
    // lookup is a required one, so it logs the missing property itself and this method just stops.
    if (id < 0) {
        id = CheckPhysicalProperty(cursor, second, warnings, errors, true);
        if (id < 0) {
            return 1;
        }
    }
    const Property property = GetFeModel().GetPhysPropManager().Find(id);
    // The answer is dropped on purpose of flow: a material finding does not keep the section rules
    // below from running.
    CheckMeshMaterial(cursor, property, warnings, errors, PhysicalNames::kMaterial, false);

    const auto data = cursor.GetManager()->GetBeamSectionData(
        cursor.GetCollectorIndex(), property.GetSectionRef(kSectionAttribute), Orientation(cursor),
        Offset(cursor));
    // True when the mesh has nodes shared by several beams or elements that form a ring. The null
    // test comes first because the lambdas read through data; no data counts as neither.
    const bool connectivity =
        data != nullptr &&
        (!Ids([&data](int& n) { return data->GetMultiplyConnectedNodes(n); }).empty() ||
         !Ids([&data](int& n) { return data->GetRingElements(n); }).empty());

    // Walks a copy, so the caller's cursor stays on the first element, which the comparison of the
    // ends below still needs.
    for (ElementIteratorColl element = cursor; !element.Done(); element.Next()) {
        if (CheckBeamSection(element, property, warnings, errors)) {
            return 1;
        }
    }
    if (connectivity) {
        // The answer is not used: differing ends lead to warnings at most, and the mesh still
        // answers 0.
        CheckBeamEndDifferences(cursor, property);
    }
    return 0;
}

bool MeshChecker::CheckBeamSection(const ElementIteratorColl& cursor, const Property& property,
                                   int*, int*) {
    // The section is resolved for the element the cursor stands on, from the property's section
    // reference and the collector's orientation and offset. The caller therefore repeats this for
    // each element.
    const SectionRefValue section = cursor.GetSec(property.GetSectionRef(kSectionAttribute),
                                                  Orientation(cursor), Offset(cursor));
    // The orientation is tested once both end sections are present, so one element yields at most
    // one of these findings.
    return CheckBeamEndSections(cursor, section) || CheckBeamOrientation(cursor, section);
}

bool MeshChecker::CheckBeamEndSections(const ElementIteratorColl& cursor,
                                       const SectionRefValue& section) {
    // A section id of 0 or less counts as not assigned.
    const bool fore = section.GetForeSection() > 0;
    const bool aft = section.GetAftSection() > 0;
    if (fore && aft) {
        return false;
    }
    // At least one end is missing here, so a present fore section means the aft one is absent.
    // Fore 5 and aft 0 select kMissingAft; 0 and 5 select kMissingFore; 0 and 0 select
    // kMissingBoth.
    const MissingEnd& missing = fore ? kMissingAft : aft ? kMissingFore : kMissingBoth;
    Log().LogWithHeader("FATAL ERROR", ModelCheckLogger::kError, missing.message,
                        cursor.GetCollectorName());
    Log().Log(ModelCheckLogger::kDetail,
              "This will probably produce a singularity problem in the analysis.\nJob is not "
              "ready to submit to the solver.\n");
    Log().Log(ModelCheckLogger::kDetail, missing.action);
    return true;
}

bool MeshChecker::CheckBeamOrientation(const ElementIteratorColl& cursor,
                                       const SectionRefValue& section) {
    std::vector<double> orientation;
    std::vector<double> second;
    // Logs the message with its action and returns true, so that each test below can report and
    // leave in one statement. The message must take the element type first and the mesh name
    // second.
    const auto report = [&cursor](const char* message, const char* detail) {
        Log().Log(ModelCheckLogger::kError, message, cursor.GetElementType(),
                  cursor.GetCollectorName());
        Log().Log(ModelCheckLogger::kDetail, detail);
        return true;
    };
    // The tests build on each other: the vector must exist before it can be compared with zero,
    // and must not be zero before its direction can be compared with the beam's.
    if (!section.IsOrientationDefined() || !section.GetOrientation(orientation, second)) {
        return report("Some %s elements in mesh \"%s\" do not have an orientation vector defined.",
                      "ACTION: Use \"Edit Mesh Associated Data...\" in the FEM or \"Edit "
                      "Attributes Overrides\" in the SIM to verify that an orientation vector has "
                      "been assigned at each end.");
    }
    if (CheckerUtils::VectorsEqual(orientation, kOrigin, kZeroOrientation)) {
        return report("Some %s elements in mesh \"%s\" have an invalid orientation.",
                      "ACTION: Use \"Edit Mesh Associated Data...\" in the FEM or \"Edit "
                      "Attributes Overrides\" in the SIM to correct the beam orientation vectors.");
    }
    // The parallel test applies when both end offsets are zero, since the axis used is the line
    // between the nodes and offsets can move the beam off that line. A fore offset of (0, 0, 0.5)
    // skips it. The order also matters because BeamAxisVector throws for an element without
    // exactly two nodes, and it is called last.
    if (CheckerUtils::VectorsEqual(section.GetForeOffset(), kOrigin, kZeroOffset) &&
        CheckerUtils::VectorsEqual(section.GetAftOffset(), kOrigin, kZeroOffset) &&
        CheckerUtils::AreParallel(orientation, BeamAxisVector(cursor), kParallel)) {
        return report(
            "Some %s elements in mesh \"%s\" have their orientation vector parallel to "
            "the element.",
            "ACTION: Modify the mesh associated data or use element associated data to "
            "ensure that the beam orientation vectors are not aligned with any of the "
            "elements in the mesh.");
    }
    return false;
}

// Vector from the first node to the second, not normalised: nodes at (1,0,0) and (4,0,0) give
// (3,0,0). The exception for another node count is not caught by the beam rules here, so it ends
// the beam check.
CheckerUtils::Vector MeshChecker::BeamAxisVector(const ElementIteratorColl& cursor) {
    if (cursor.NumNodes() != 2) {
        throw Exception("Inconsistent number of nodes for beam element");
    }
    const std::vector<int> nodes = cursor.GetNodeIds();
    NodeManager& manager = GetFeModel().GetNodeManager();
    double start[3];
    double end[3];
    manager.GetCoordinates(nodes[0], start);
    manager.GetCoordinates(nodes[1], end);
    return {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
}

// Compares sections, offsets and the property's two beam offsets for the current element alone,
// which stands for the whole mesh. True means that the ends differ, even when no warning was
// logged.
bool MeshChecker::CheckBeamEndDifferences(const ElementIteratorColl& cursor,
                                          const Property& property) {
    // Resolving the section below needs a current element, which an empty collector does not have.
    if (cursor.Done()) {
        return false;
    }
    const SectionRefValue reference = property.GetSectionRef(kSectionAttribute);
    const SectionOrientationValue orientation =
        cursor.CursorReads::Collector::GetSectionOrientation(kOrientationAttribute);
    const SectionOffsetValue offset = Offset(cursor);
    const SectionRefValue section = cursor.GetSec(reference, orientation, offset);
    // Both start at zero, so they compare as equal if GetBeamOffsets leaves them unwritten.
    double firstOffset = 0.0;
    double secondOffset = 0.0;
    GetBeamOffsets(property, &firstOffset, &secondOffset);
    // Without a taper the ids are not compared at all. With one, sections 3 and 3 are the same and
    // 3 and 4 differ.
    const bool sameSections =
        !section.IsTapered() || section.GetForeSection() == section.GetAftSection();
    if (sameSections &&
        CheckerUtils::VectorsEqual(section.GetForeOffset(), section.GetAftOffset(), kSameEnds) &&
        CheckerUtils::AreEqual(firstOffset, secondOffset, kSameEnds)) {
        return false;
    }
    const auto data = cursor.GetManager()->GetBeamSectionData(cursor.GetCollectorIndex(), reference,
                                                              orientation, offset);
    // The ends are already known to differ; without section data there are just no nodes or rings
    // to name.
    if (data == nullptr) {
        return true;
    }
    const std::vector<int> nodes =
        Ids([&data](int& n) { return data->GetMultiplyConnectedNodes(n); });
    if (!nodes.empty()) {
        Log().Log(ModelCheckLogger::kWarning,
                  "Mesh \"%s\" has some fore end attributes that are different from those at the "
                  "aft end and the following node(s) are multiply-connected in the mesh: "
                  "%s\nAssignment of attributes to individual elements may not be as expected.",
                  cursor.GetCollectorName(), NodeList(nodes));
        Log().Log(
            ModelCheckLogger::kDetail,
            "SUGGESTION: Break down the mesh into multiple meshes to avoid multiply-connected "
            "nodes.");
    }
    // Tested apart from the shared nodes, so a mesh can get both warnings. This one gives the
    // number of ring elements, not their ids.
    const std::vector<int> rings = Ids([&data](int& n) { return data->GetRingElements(n); });
    if (!rings.empty()) {
        Log().Log(ModelCheckLogger::kWarning,
                  "Mesh \"%s\" has some fore end attributes that are different from those at the "
                  "aft end and the mesh has %d element(s) defined in ring formation.\nAssignment "
                  "of attributes to individual elements may not be as expected.",
                  cursor.GetCollectorName(), static_cast<int>(rings.size()));
        Log().Log(ModelCheckLogger::kDetail,
                  "SUGGESTION: Break down the mesh into multiple meshes to avoid ring formations.");
    }
    return true;
}

int MeshChecker::CheckRodMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) {
    const Property property =
        GetFeModel().GetPhysPropManager().Find(CursorReads::PhysProp(cursor, "Crod Property"));
    CheckMeshMaterial(cursor, property, warnings, errors, PhysicalNames::kMaterial, false);
    double area = kUnset;
    // Two kinds of missing area are told apart. A property without the value yields kUnset and is
    // logged below, while an element with no property value raises an exception, which is replaced
    // by one that names the rod area. Other exceptions go on unchanged.
    try {
        area = property.GetDouble(PhysicalNames::kRodArea, kUnset);
    } catch (const Exception& error) {
        if (IsNullElementProperty(error)) {
            throw Exception("No area property defined on rod element");
        }
        throw;
    }
    // Zero, negative and unset areas all fall through to the error: kUnset is -777777, which is
    // not above 0.
    if (area > 0.0) {
        return 0;
    }
    Log().Log(ModelCheckLogger::kError, "Rod elements in mesh \"%s\" do not have an area.",
              cursor.GetCollectorName());
    Log().Log(ModelCheckLogger::kDetail,
              "Job is not ready to submit to the solver.\nACTION: Use the Attribute Editor to "
              "apply an area to the rod.");
    return 1;
}

// Goes from the property to the closed-gap stiffness and then to the contact source, and stops at
// the first finding. A mesh with no stiffness therefore gets no message about its source entity.
int AbaqusMeshChecker::CheckGapMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) {
    // Comes before the property lookup, so a gap mesh in a non-structural analysis is not asked
    // for a property.
    if (!CheckerUtils::IsStructuralAnalysis(AnalysisType())) {
        return 0;
    }
    const int id = CheckPhysicalProperty(cursor, "Gapuni Property", warnings, errors, true);
    if (id < 0) {
        return 1;
    }
    const double stiffness = GetFeModel().GetPhysPropManager().Find(id).GetDouble(
        PhysicalNames::kClosedAxialStiffness, kUnset);
    // An unset stiffness arrives as -777777 and fails the first test, 0.0 fails the second, and
    // 1000.0 passes both.
    if (stiffness < 0.0 || CheckerUtils::AreEqual(stiffness, 0.0, kZeroStiffness)) {
        Log().LogWithHeader("FATAL ERROR", ModelCheckLogger::kError,
                            "Incomplete contact element property definition.");
        Log().Log(ModelCheckLogger::kDetail,
                  "Meshes in mesh container \"%s\" do not have a stiffness property for closed "
                  "gap.\nJob is not ready to submit to the solver.\nACTION: Use the Attribute "
                  "Editor to apply property to the mesh.",
                  cursor.GetCollectorName());
        return 1;
    }
    return CheckContactSourceEntity(cursor) ? 1 : 0;
}

bool MeshChecker::CheckContactSourceEntity(const ElementIteratorColl& cursor) {
    // The mating is looked up by collector index, so no element is read and one answer covers the
    // whole mesh. Its validity is tested before its source type is used.
    const MeshMating mating = cursor.GetManager()->GetMeshMating(cursor.GetCollectorIndex());
    if (!mating.IsValid() || mating.GetSourceEntityType() != kSolidEdgeSource) {
        return false;
    }
    Log().Log(ModelCheckLogger::kWarning,
              "Contact element \"%s\" has the edge of a 3-D element as a source entity.  "
              "Rotational dofs cannot be connected and user may need to supply additional "
              "constraints.",
              cursor.GetCollectorName());
    return true;
}

int AbaqusMeshChecker::CheckSpringMesh(const ElementIteratorColl& cursor, int* warnings,
                                       int* errors) {
    // This part is independent of the stiffness rule below. One element with associated data is
    // enough for the warning, hence the break, and the finding does not change the answer.
    for (ElementIteratorColl element = cursor; !element.Done(); element.Next()) {
        if (element.HasAssociatedData()) {
            Log().Log(ModelCheckLogger::kWarning,
                      "Some elements in mesh \"%s\" have element associated data defined, which "
                      "are not supported by ABAQUS.\nThese will be ignored during export/solve.",
                      cursor.GetCollectorName());
            break;
        }
    }
    const int id =
        CheckPhysicalProperty(cursor, MeshCollectorNames::kSpring2Property, warnings, errors, true);
    if (id < 0) {
        return 1;
    }
    const Property property = GetFeModel().GetPhysPropManager().Find(id);
    constexpr int kSpringDofs = 6;
    int missing = 0;
    // One positive stiffness among the six is enough, and the search ends there with 0, whatever
    // the earlier ones gave. The attribute name is put together from the number, so for 3 it ends
    // in "3 stiffness".
    for (int dof = 1; dof <= kSpringDofs; ++dof) {
        try {
            const std::string name = PhysicalNames::kSpringDof + std::to_string(dof) + " stiffness";
            if (property.GetDouble(name, kUnset) > 0.0) {
                return 0;
            }
        } catch (const Exception& error) {
            if (!IsNullElementProperty(error)) {
                throw;
            }
            // Counts the degrees of freedom that had no property value. A value that was read but
            // is unset, zero or negative is not counted, which keeps the two outcomes below apart.
            ++missing;
        }
    }
    // Six null answers mean that there is no property to judge, which is an exception. Five null
    // answers and one stiffness of 0.0 leave missing at 5, and the mesh gets the logged error
    // instead.
    if (missing == kSpringDofs) {
        throw Exception("No stiffness property defined on spring element");
    }
    Log().LogWithHeader("FATAL ERROR", ModelCheckLogger::kError,
                        "There is no stiffness value defined for spring elements in mesh \"%s\".",
                        cursor.GetCollectorName());
    Log().Log(ModelCheckLogger::kDetail,
              "Job is not ready to submit to the solver.\nACTION: Use the Attribute Editor to "
              "apply a spring stiffness to the mesh.");
    return 1;
}

}  // namespace PelmorOrvia
