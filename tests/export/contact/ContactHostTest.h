#pragma once

#include <string>

#include "export/changes/ChangesHostTest.h"
#include "export/contact/ContactPairs.h"
#include "export/contact/wabContact.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/sets/SsmoManager.h"

// Contact writer tests: a structural solution with the surface regions "master" and "slave" and
// three steps; contact objects stand in the steps' groups, their pair parameters are module-made
// "contact pair param" objects added after loading.
class ContactHostTest : public ChangesHostTest {
  protected:
    static constexpr const char* kSurfaceContact = "Manual Surface to Surface Contact";
    static constexpr const char* kThermalContact = "Manual Surface to Surface Thermal Contact";
    static constexpr const char* kClearance = "Manual AbaqusClearanceContact";
    static constexpr const char* kBoltClearance = "Manual AbaqusClearanceBoltContact";

    void HostWithRegions() {
        HostWithSolution();
        builder.Region("master", "Surface Region", 1).Region("slave", "Surface Region", 2);
        builder.Step("One", "General Analysis Step")
            .Step("Two", "General Analysis Step")
            .Step("Three", "General Analysis Step");
    }

    // A contact object of the kind in the step at position, on master and slave, naming the pair
    // parameter object with that id.
    void Contact(const std::string& name, const char* neutralName, int position,
                 int parameterId = 1) {
        builder.SimulationObject(name, neutralName, "", neutralName)
            .SetRef("Source Region", Memhost::EntityKind::Region, "master")
            .SetRef("Target Region", Memhost::EntityKind::Region, "slave")
            .Set("contact pair ssmo", parameterId);
        InStep(position);
    }

    // The current simulation object also in the step at position.
    void AlsoIn(int position) {
        builder.Db()
            ->Entity(StepKey(position))
            .children["simulationObjects"]
            .push_back(builder.Current());
    }

    // A "contact pair param" object of the loaded model.
    void Params(int id, const PelmorOrvia::Attributes& attributes) {
        model->GetSsmoManager().Add(id, "param", "contact pair param", attributes);
    }

    std::string Pairs() {
        return Written([this](PelmorOrvia::wabDeck& deck) {
            EXPECT_EQ(PelmorOrvia::wabContactPairs(model.get(), deck), 0);
        });
    }
};
