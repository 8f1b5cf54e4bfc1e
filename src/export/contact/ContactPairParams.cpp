/*
 * Fills a wabContact record from one contact parameter object. Plain switches and reals go through
 * two tables of member pointers, while surface behavior and friction each have a reader that picks
 * fields by an integer code. Codes pass through codeOr and reals through realOr, which tell a
 * property the object lacks from one it has but leaves unset. Values are laid over what the record
 * already holds, so a field no branch assigns keeps its earlier value.
 */
#include "export/contact/ContactPairParams.h"

#include <string>

#include "export/contact/ContactUnset.h"
#include "export/contact/wabContact.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

namespace {

using ParamsProxy = AttAccessProxy<SsmoManager>;

// Integer switches: the value 1 sets the flag.
const struct {
    const char* name;
    bool wabContact::*flag;
} kSwitches[] = {
    {SsmoNames::kSlidingType, &wabContact::smallSliding},
    {SsmoNames::kSymmetricOption, &wabContact::symmetric},
    {SsmoNames::kTiedOption, &wabContact::tied},
};

// Reals copied as they are read (unset: -777777).
const struct {
    const char* name;
    double wabContact::*field;
} kReals[] = {
    {SsmoNames::kAdjust, &wabContact::adjust},
    {SsmoNames::kExtensionZone, &wabContact::extensionZone},
    {SsmoNames::kHCRIT, &wabContact::hcrit},
    {SsmoNames::kSmooth, &wabContact::smooth},
};

// "contact surface behavior" values with a meaning of their own; any other is HARD.
enum SurfaceBehaviorChoice {
    kBehaviorHard = 0,
    kBehaviorLinear = 1,
    kBehaviorNoSeparation = 2,
    kBehaviorExponential = 3,
    kBehaviorTied = 4,
};

// The friction formulation by "rough contact", and which of the slips it takes.
struct RoughContactRow {
    int host;
    int formulation;
    bool elasticSlip;
    bool slipTolerance;
};
// Highest host code in the table below, and the upper bound readFriction gives codeOr. A new row
// with code 6 would still be matched, but the code would be noted as out of range until this is
// raised.
constexpr int kMostRoughContact = 5;
const RoughContactRow kRoughContactRows[] = {
    {0, abqFriction::kRough, false, false},        {1, abqFriction::kPenalty, true, false},
    {2, abqFriction::kSlipTolerance, false, true}, {3, abqFriction::kLagrange, false, false},
    {4, abqFriction::kKeywordOnly, false, false},  {5, abqFriction::kCoefficientOnly, false, false},
};

// A code the host gives in [0, highest], `absent` when the object does not have it; a value
// left unset reads as it stands (kUnsetInteger); another value is one no parameter object holds:
// named, and read as it stands.
int codeOr(const ParamsProxy& params, const char* name, int highest, int absent) {
    // Tested before the range check, so an `absent` outside [0, highest] is not noted:
    // readSurfaceBehavior passes -77777, which then reaches its HARD default.
    if (!params.Has(name)) {
        return absent;
    }
    const int code = params.GetInteger(name);
    if (code == kUnsetInteger) {
        return code;
    }
    return NotedHostCode(code, 0, highest, [&params, name] {
        return std::string("the \"") + name + "\" of contact parameters \"" + params.GetName() +
               "\"";
    });
}

// `absent` applies only when the object lacks the property; one it has but leaves unset gives
// kUnsetValue, even where the caller passes 0.0.
double realOr(const ParamsProxy& params, const char* name, double absent) {
    return params.Has(name) ? params.GetDouble(name, kUnsetValue) : absent;
}

void readSurfaceBehavior(const ParamsProxy& params, abqSurfaceBehavior& behavior) {
    switch (codeOr(params, SsmoNames::kContactSurfaceBehavior, kBehaviorTied, kContactUnset)) {
        case kBehaviorLinear:
            behavior.relation = abqSurfaceBehavior::kLinear;
            behavior.slope = realOr(params, SsmoNames::kLinearPressureOverclosure, 0.0);
            behavior.tension = realOr(params, SsmoNames::kLinearTension, kUnsetValue);
            behavior.linearClearance = realOr(params, SsmoNames::kLinearClearance, kUnsetValue);
            break;
        case kBehaviorNoSeparation:
            behavior.setNoSeparation(true);
            break;
        case kBehaviorExponential:
            behavior.relation = abqSurfaceBehavior::kExponential;
            behavior.clearance = realOr(params, SsmoNames::kExponentialClearance, 0.0);
            behavior.pressure = realOr(params, SsmoNames::kExponentialPressure, 0.0);
            break;
        case kBehaviorTied:
            behavior.relation = abqSurfaceBehavior::kTied;
            behavior.slope = realOr(params, SsmoNames::kLinearPressureOverclosure, 0.0);
            break;
        default:
            behavior.relation = abqSurfaceBehavior::kHard;
            break;
    }
}

void readFriction(const ParamsProxy& params, abqFriction& friction) {
    // Only a property that is present and false suppresses. The other friction fields are still
    // read, but abqFriction::wabFormat then returns before writing them.
    friction.suppressed =
        params.Has(SsmoNames::kDefineFriction) && !params.GetBool(SsmoNames::kDefineFriction);
    const int rough = codeOr(params, SsmoNames::kRoughContact, kMostRoughContact, 0);
    for (const RoughContactRow& row : kRoughContactRows) {
        // Host codes are unique in the table, so at most one row applies. A code without a row,
        // such as 7, leaves formulation, coefficient, stick slope and slips as the record had
        // them.
        if (row.host != rough) {
            continue;
        }
        friction.formulation = row.formulation;
        friction.coefficient = realOr(params, SsmoNames::kStaticFrictionCoefficient, 0.0);
        friction.stickSlope = realOr(params, SsmoNames::kStickSlope, kUnsetValue);
        if (row.elasticSlip) {
            friction.elasticSlip = realOr(params, SsmoNames::kElasticSlip, 0.0);
        }
        if (row.slipTolerance) {
            friction.slipTolerance = realOr(params, SsmoNames::kSlipTolerance, 0.0);
        }
    }
}

}  // namespace

void readContactPairParams(const ParamsProxy& params, wabContact& contact) {
    if (params.Done()) {
        return;
    }
    for (const auto& entry : kSwitches) {
        // A flag is raised here but never cleared: 0, unset or a noted value such as 2 leaves it
        // alone.
        if (codeOr(params, entry.name, 1, 0) == 1) {
            contact.*entry.flag = true;
        }
    }
    for (const auto& entry : kReals) {
        // The record's own value is the fallback, so an absent "smooth" keeps its default.
        contact.*entry.field = realOr(params, entry.name, contact.*entry.field);
    }
    contact.typeOption = codeOr(params, SsmoNames::kTypeOption, 1, contact.typeOption);
    readSurfaceBehavior(params, contact.surfaceBehavior);
    readFriction(params, contact.friction);
}

}  // namespace PelmorOrvia
