/*
 * Writes the friction block of a contact interaction to the deck. wabFormat looks up the
 * formulation in a table that gives the keyword text, the value appended to it and whether a
 * coefficient line follows.
 */
#include "export/contact/abqFriction.h"

#include "export/contact/ContactUnset.h"
#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

namespace {

// The value a formulation's keyword parameter carries.
enum FrictionParameter {
    kNoParameter,
    kElasticSlipParameter,
    kSlipToleranceParameter,
};

// A keyword ending in "=" needs a parameter other than kNoParameter, since the value is written
// straight after it.
struct FrictionForm {
    int formulation;
    const char* keyword;
    FrictionParameter parameter;
    bool coefficientLine;
};

// Formulations not listed write the bare keyword line alone.
const FrictionForm kFrictionForms[] = {
    {abqFriction::kPenalty, "*FRICTION, ELASTIC SLIP=", kElasticSlipParameter, true},
    {abqFriction::kLagrange, "*FRICTION, LAGRANGE", kNoParameter, true},
    {abqFriction::kRough, "*FRICTION, ROUGH", kNoParameter, false},
    {abqFriction::kSlipTolerance, "*FRICTION, SLIP TOLERANCE=", kSlipToleranceParameter, true},
    {abqFriction::kCoefficientOnly, "*FRICTION", kNoParameter, true},
};
const FrictionForm kKeywordAlone = {abqFriction::kKeywordOnly, "*FRICTION", kNoParameter, false};

const FrictionForm& formOf(int formulation) {
    for (const FrictionForm& form : kFrictionForms) {
        if (form.formulation == formulation) {
            return form;
        }
    }
    return kKeywordAlone;
}

}  // namespace

int abqFriction::wabFormat(wabDeck& deck) const {
    // Rough friction has no coefficient line, so a zero coefficient does not silence it as it does
    // the other formulations.
    if (suppressed || (formulation != kRough && coefficient == 0.0)) {
        return 0;
    }
    const FrictionForm& form = formOf(formulation);
    // With the marker -77777 a penalty block opens with plain "*FRICTION"; with 0.005 the slip
    // follows "ELASTIC SLIP=". The coefficient line is written either way.
    const bool slipLeftOff =
        form.parameter == kElasticSlipParameter && elasticSlip == kContactUnset;
    deck.writeText(slipLeftOff ? "*FRICTION" : form.keyword);
    if (form.parameter != kNoParameter && !slipLeftOff) {
        deck.writeReal(form.parameter == kElasticSlipParameter ? elasticSlip : slipTolerance);
    }
    deck.writeText("\n");
    if (form.coefficientLine) {
        deck.writeText(" ").writeReal(coefficient).writeText(",");
        // The comma after the coefficient is already out, so an unset stick slope leaves an empty
        // field.
        if (stickSlope != kUnsetValue) {
            deck.writeReal(stickSlope);
        }
        deck.writeText("\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
