// The laminate and ply rules of the mesh checkers.

#include <string>
#include <vector>

#include "check/logging/ModelCheckLogger.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace PelmorOrvia {

namespace {

// Plies 1 to this of a "Laminate Property" are read by number.
constexpr int kNumberedPlies = 25;
// Lies below both 0 and -90, so a ply whose value reads as this fails the thickness test as well
// as the angle test without a separate case.
constexpr double kUnsetPlyValue = -777777.0;

// The number follows the name directly, with no separator: ply 3 gives the name and then "3".
std::string Numbered(const char* name, int ply) {
    return name + std::to_string(ply);
}

}  // namespace

// One pass keeps the highest valid ply and the lowest invalid one; together they show a gap. With
// plies 1, 2 and 4 valid, the values are 4 and 3, so ply 3 is reported. With plies 1 to 3 valid
// they are 3 and 4, which is merely the end of the stack, and the result is 0.
int MeshChecker::CheckLaminateMesh(const ElementIteratorColl& cursor, const Property& property,
                                   int*, int*) {
    int highestValid = -1;
    int lowestInvalid = -1;
    for (int ply = 1; ply <= kNumberedPlies; ++ply) {
        if (IsPlyValid(cursor, property, ply)) {
            highestValid = ply;
        } else if (lowestInvalid < 0) {
            lowestInvalid = ply;
        }
    }
    // With no valid ply at all the gap test could not fire, since no invalid ply lies below -1, so
    // this case needs its own message.
    if (highestValid < 0) {
        Log().Log(ModelCheckLogger::kError, "No valid plies defined in laminate mesh \"%s\".",
                  cursor.GetCollectorName());
        Log().Log(ModelCheckLogger::kDetail,
                  "No ply has been defined with a valid material, thickness and/or orientation "
                  "angle.");
        return 1;
    }
    if (lowestInvalid > 0 && lowestInvalid < highestValid) {
        // Only the lowest gap is reported, however many follow it.
        ReportInvalidPly(cursor, lowestInvalid);
        return 1;
    }
    return 0;
}

// A ply needs a positive material id and a positive thickness. A material that cannot be read
// counts as none, and the thickness is then not read. The thickness read stands outside the try
// block, so a failure there passes on to the caller.
bool MeshChecker::IsPlyValid(const ElementIteratorColl&, const Property& property, int ply) {
    int material = -1;
    try {
        material = property.GetMaterial(Numbered(PhysicalNames::kMaterial, ply));
    } catch (...) {
        material = -1;
    }
    return material > 0 &&
           property.GetDouble(Numbered(PhysicalNames::kT, ply), kUnsetPlyValue) > 0.0;
}

void MeshChecker::ReportInvalidPly(const ElementIteratorColl& cursor, int ply) {
    Log().Log(ModelCheckLogger::kWarning,
              "Ply %d in laminate mesh \"%s\" has an invalid material or thickness.", ply,
              cursor.GetCollectorName());
    Log().Log(ModelCheckLogger::kDetail, "All subsequent plies in this mesh will be ignored.");
}

// Checks a laminate through its own ply list rather than by numbered attributes. Host errors are
// asked for only when there are no plies, host warnings in both cases.
int MeshChecker::CheckLaminateProperty(const ElementIteratorColl&, const Property& property, int*,
                                       int*) {
    const int plies = property.NumPlies();
    bool found = false;
    // A host text is the message as it stands: it goes through "%s" and takes no argument.
    const auto reportOnce = [this, &found](const std::vector<std::string>& texts, int level) {
        for (const std::string& text : texts) {
            // A text already reported, for instance for another mesh with the same property, is
            // neither logged again nor counted in the result.
            if (FirstReport(text)) {
                Log().Log(level, "%s", text);
                found = true;
            }
        }
    };
    if (plies <= 0) {
        reportOnce(property.GetLaminateErrors(), ModelCheckLogger::kError);
    }
    const std::vector<std::string> warnings = property.GetLaminateWarnings();
    reportOnce(warnings, ModelCheckLogger::kWarning);
    // The plies are examined one by one only when the host had no warnings of its own. This looks
    // at the whole warning list, including texts that were not logged again.
    if (plies > 0 && warnings.empty()) {
        for (int index = 0; index < plies; ++index) {
            // Both values start at 0 for each ply, so nothing carries over from the ply before.
            // Indexes count from 0 but messages from 1: index 0 is named ply 1.
            double thickness = 0.0;
            double angle = 0.0;
            if (property.GetPly(index, thickness, angle) <= 0) {
                Log().Log(ModelCheckLogger::kError,
                          "No material assigned to ply %i of laminate property %s.", index + 1,
                          property.GetName());
            }
            if (thickness <= 0.0) {
                Log().Log(ModelCheckLogger::kError,
                          "There is no thickness applied to ply %i of laminate property %s.",
                          index + 1, property.GetName());
                found = true;
            }
        }
    }
    return found ? 1 : 0;
}

// Adds an angle condition to the base rule, both limits included: -90 and 90 pass, 90.5 does not.
// CheckLaminateMesh then treats a ply with a bad angle like one without material, so it can be the
// gap that is reported.
bool AbaqusMeshChecker::IsPlyValid(const ElementIteratorColl& cursor, const Property& property,
                                   int ply) {
    if (!MeshChecker::IsPlyValid(cursor, property, ply)) {
        return false;
    }
    const double angle = property.GetDouble(Numbered(PhysicalNames::kTheta, ply), kUnsetPlyValue);
    return angle >= -90.0 && angle <= 90.0;
}

void AbaqusMeshChecker::ReportInvalidPly(const ElementIteratorColl& cursor, int ply) {
    Log().Log(ModelCheckLogger::kWarning,
              "At least one ply (ply %d) in laminate mesh \"%s\" has an invalid material, "
              "thickness or orientation angle, and will be ignored.",
              ply, cursor.GetCollectorName());
    Log().Log(ModelCheckLogger::kDetail,
              "Make sure that all plies have a material defined, non-zero thickness and an "
              "orientation angle between -90 and +90 degrees.");
}

}  // namespace PelmorOrvia
