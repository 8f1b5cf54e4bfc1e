/*
 * Writes one analysis step into the deck, from the step line to "*END STEP", in a full form and in
 * a shorter form without user text, controls, pre-loads, constraints and loads. Both forms share
 * the step line, procedure, output requests, model changes and friction changes, in that order.
 * The content comes from the record's fields, so readParameters has to run first. The full form
 * also asks the step proxy for the user text and the controls, and hands it to the constraint and
 * load writers.
 */
#include <cmath>

#include "export/deck/DeckLog.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/history/abqStep.h"
#include "export/pretension/PreLoadDirection.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "query/GlobalPosition.h"

// The step block: abqStep::wabFormat and abqStep::wabFormatOutputsOnly.

namespace PelmorOrvia {

namespace {

constexpr int kHistoryMode = 1;
constexpr int kStartPart = 1;
constexpr int kEndPart = 2;

}  // namespace

int abqStep::wabFormat(StepProxy& step, int sectionPointCount, wabDeck& deck) {
    writeStepLine(deck);
    // Abaqus expects the procedure right after the step line, so nothing may be written between
    // these two calls.
    writeProcedure(deck);
    // The user text is written in two parts around the step's content; one flag governs both, so a
    // start part is matched by an end part.
    const bool hasUserText = step.Has(StepNames::kUserDefinedTextInStep);
    if (hasUserText) {
        deck.writers.userDefinedText(
            model, deck, step.GetInteger(StepNames::kUserDefinedTextInStep), kStartPart);
    }
    if (step.Has(StepNames::kControlParametersInStep)) {
        const int controls = step.GetInteger(StepNames::kControlParametersInStep);
        // An id of 0 or below stands for no controls and writes nothing.
        if (controls > 0) {
            wabDeck::writeControls(model, deck, controls);
        }
    }
    if (hasPreloadTemperature) {
        writePreloadTemperatures(deck);
    }
    if (hasPreloadForce) {
        writePreloadForces(deck);
    }
    writeConstraintsAndLoads(step, deck);
    writeOutputRequests(sectionPointCount, deck, true);
    if (hasUserText) {
        deck.writers.userDefinedText(model, deck,
                                     step.GetInteger(StepNames::kUserDefinedTextInStep), kEndPart);
    }
    writeModelChanges(deck);
    writeChangeFriction(deck);
    deck.writeText("*END STEP\n");
    return 0;
}

int abqStep::wabFormatOutputsOnly(int sectionPointCount, wabDeck& deck) {
    writeStepLine(deck);
    writeProcedure(deck);
    // No step proxy is at hand here, and false keeps the section point lines out of the log.
    writeOutputRequests(sectionPointCount, deck, false);
    writeModelChanges(deck);
    writeChangeFriction(deck);
    deck.writeText("*END STEP\n");
    return 0;
}

void abqStep::writePreloadTemperatures(wabDeck& deck) {
    deck.writeText("**%\n**% Pre-Load node temperatue\n**%\n");
    bool any = false;
    NodeIterator node(&model->GetNodeManager(), -1, 0);
    for (node.Rewind(); !node.Done(); node.Next()) {
        double temperature = 0.0;
        // A nonzero answer means the node has no temperature in the result; it is passed over
        // instead of being written as 0.
        if (preloadTemperature.GetNodalScalar(node.GetId(), temperature) != 0) {
            continue;
        }
        // The keyword waits for the first node with a value, so a result without nodal
        // temperatures leaves just the comment lines and no keyword without data.
        if (!any) {
            deck.writeText("*TEMPERATURE, OP=NEW\n");
            any = true;
        }
        deck.writeText(" ").writeInt(node.GetId()).writeText(", ").writeReal(temperature);
        deck.writeText("\n");
    }
}

void abqStep::writePreloadForces(wabDeck& deck) {
    static const char* const kComponents[] = {", 1, ", ", 2, ", ", 3, "};
    deck.writeText("**%\n**% Pre-Load nodal force\n**%\n");
    bool any = false;
    NodeIterator node(&model->GetNodeManager(), -1, 0);
    for (node.Rewind(); !node.Done(); node.Next()) {
        double force[3] = {0.0, 0.0, 0.0};
        if (preloadForce.GetNodalVector(node.GetId(), force) != 0) {
            continue;
        }
        const double length =
            std::sqrt(force[0] * force[0] + force[1] * force[1] + force[2] * force[2]);
        const int csysId = node.GetDisplacementCsysId();
        // The transform works on a direction, so the force is split into length and unit vector
        // and multiplied back afterwards. For example (3, 0, 4) has length 5 and direction (0.6,
        // 0, 0.8). A zero force skips this, as it would divide by zero.
        if (csysId > 0 && length != 0.0) {
            double unit[3] = {force[0] / length, force[1] / length, force[2] / length};
            double position[3];
            globalNodePosition(model->GetNodeManager(), node.GetId(), position);
            transformPreLoadDirection(model->GetCsysManager(), csysId, position, unit);
            for (int k = 0; k < 3; ++k) {
                force[k] = length * unit[k];
            }
        }
        if (!any) {
            deck.writeText("*CLOAD\n");
            any = true;
        }
        for (int k = 0; k < 3; ++k) {
            // Index k stands for degree of freedom k + 1, and zero components get no line: (0, 5,
            // 0) gives a single line for degree of freedom 2.
            if (force[k] != 0.0) {
                deck.writeText(" ").writeInt(node.GetId()).writeText(kComponents[k]);
                deck.writeReal(force[k]).writeText("\n");
            }
        }
    }
}

// A model exception from the constraints or loads writer costs only the rest of this region.
void abqStep::writeConstraintsAndLoads(StepProxy& step, wabDeck& deck) {
    // Both writers share one try block, so a failure in the constraints also drops the loads. Text
    // written before the exception stays in the deck, and wabFormat goes on to the output requests
    // and "*END STEP".
    try {
        if (exportConstraints) {
            logDeckDebug("Writing constraints for step\n");
            deck.writers.stepConstraints(analysisType, model, step, deck, kHistoryMode, stepNumber);
        }
        // A frequency step gets constraints but no loads; a buckling step still gets both.
        if (exportLoads && stepType != kFrequencyStep) {
            logDeckDebug("Writing loads for step\n");
            deck.writers.stepLoads(analysisType, model, step, deck, kHistoryMode, stepNumber,
                                   elementsReversed);
        }
    } catch (const Exception& error) {
        LogTimeStamp();
        GetAbaqusLogger()->Log(30, HostServices::Translate("Exception caught by Export"));
        GetAbaqusLogger()->Log(30, error.title());
        deck.skipItem("loads and constraints of step", name, error.title());
    }
}

void abqStep::writeOutputRequests(int sectionPointCount, wabDeck& deck, bool withDebugLines) {
    logDeckDebug("Writing output for step\n");
    // The parameter hides the field of the same name, so the caller's count decides between the
    // two forms.
    if (sectionPointCount != 0) {
        if (withDebugLines) {
            GetAbaqusLogger()->Log(0, " With section points\n");
        }
        outputRequest.wabFormatSectionPoints(sectionPointCount, deck);
    } else {
        if (withDebugLines) {
            GetAbaqusLogger()->Log(0, " Without section points\n");
        }
        outputRequest.wabFormat(deck);
    }
}

}  // namespace PelmorOrvia
