#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ChangesHostTest.h"
#include "ThrownText.h"
#include "export/changes/ModelChanges.h"
#include "export/contact/ContactPairs.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/values/Table.h"

namespace {

using PelmorOrvia::abqStep;
using PelmorOrvia::Attributes;
using PelmorOrvia::wabDeck;

constexpr const char* kGeneralStep = "General Analysis Step";
constexpr const char* kRemoval = "AbaqusElementRemoval";
constexpr const char* kManualContact = "Manual Surface to Surface Contact";
constexpr const char* kThermalContact = "Manual Surface to Surface Thermal Contact";
constexpr const char* kFrictionChange = "abaqus change friction definition";

// Model and friction changes of a step record of a two-step solution ("One", "Two").
class ModelChangesTest : public ChangesHostTest {
  protected:
    void HostWithSteps() {
        HostWithSolution();
        builder.Region("master", "Surface Region", 1).Region("slave", "Surface Region", 2);
        builder.Region("other", "Surface Region", 3);
        builder.Step("One", kGeneralStep).Step("Two", kGeneralStep);
    }

    // An element removal load of the current step on the elements, with one location per element
    // (none when locations is false).
    void Removal(const std::string& name, const std::vector<int>& elements, bool locations = true) {
        builder.Load(name, kRemoval, "", kRemoval).OnElements(elements).Distribute({});
        for (int id : elements) {
            if (locations) {
                builder.Location(1, id, 0, {});
            }
        }
    }

    // A contact simulation object in the step at position, on the regions (attribute names as
    // given).
    void Contact(const std::string& name, int position, const char* neutralName,
                 const std::string& sourceAttribute = "Source Region",
                 const std::string& targetAttribute = "Target Region") {
        builder.SimulationObject(name, neutralName, "", neutralName);
        if (sourceAttribute != "Source Region") {
            // The object holds its regions under the other names only.
            builder.Remove("Source Region").Remove("Target Region");
        }
        builder.SetRef(sourceAttribute, Memhost::EntityKind::Region, "master")
            .SetRef(targetAttribute, Memhost::EntityKind::Region, "slave");
        InStep(position);
    }

    // The id of the named LBC in the step at position.
    int Id(const std::string& name, int position) {
        PelmorOrvia::LbcManager& lbcs = StepProxy(&Steps(), position).GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> lbc(&lbcs, i);
            if (lbc.GetName() == name) {
                return lbc.GetId();
            }
        }
        ADD_FAILURE() << "no LBC " << name;
        return 0;
    }

    std::string ModelChanges(abqStep& record) {
        return Written([&record](wabDeck& deck) { EXPECT_EQ(record.writeModelChanges(deck), 0); });
    }
    // The step's friction changes, written after the contact pairs as the deck writer does
    // (the pairs name the interactions), without the pairs' text.
    std::string Friction(int position) {
        auto record = Record(position);
        const auto pairs = [this](wabDeck& deck) {
            EXPECT_EQ(PelmorOrvia::wabContactPairs(model.get(), deck), 0);
        };
        const std::string before = Written(pairs);
        const std::string all = Written([&](wabDeck& deck) {
            pairs(deck);
            EXPECT_EQ(record->writeChangeFriction(deck), 0);
        });
        return all.substr(before.size());
    }
};

// Eight ids to a line, every id but the last followed by ","; the ADD form by
// "element_reactivation"; a repeated id written once; element changes before contact changes.
TEST_F(ModelChangesTest, ElementChanges) {
    HostWithSteps();
    builder.Step("Three", kGeneralStep);
    Removal("nine", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Removal("eight", {11, 12, 13, 14, 15, 16, 17, 18});
    builder.Set("element_reactivation", 0);
    Removal("one", {21});
    builder.Set("element_reactivation", 1);
    Removal("bare", {31});
    builder.Set("element_reactivation", 2);
    Removal("empty", {});
    builder.Location(1, 41, 0, {});
    LoadModel();
    auto record = Record(2);
    record->addElementRemoval(Id("nine", 2), true);
    record->addElementRemoval(Id("eight", 2), false);
    record->addElementRemoval(Id("nine", 2), false);
    record->addElementRemoval(Id("one", 2), false);
    record->addElementRemoval(Id("bare", 2), false);
    record->addElementRemoval(Id("empty", 2), true);
    record->addElementRemoval(424242, true);
    EXPECT_EQ(ModelChanges(*record),
              "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n"
              "         1,         2,         3,         4,         5,         6,         7,"
              "         8,\n"
              "         9\n"
              "*MODEL CHANGE, TYPE=ELEMENT, ADD=STRAIN FREE\n"
              "        11,        12,        13,        14,        15,        16,        17,"
              "        18\n"
              "*MODEL CHANGE, TYPE=ELEMENT, ADD=WITH STRAIN\n"
              "        21\n"
              "*MODEL CHANGE, TYPE=ELEMENT\n"
              "        31\n"
              "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n");
}

// A subset export without element 9: the last id written (8) ends its line, and the next
// keyword starts on a line of its own; the left-out id is logged.
TEST_F(ModelChangesTest, SubsetExportEndsTheLineAtTheLastWrittenId) {
    HostWithSolution();
    for (int id = 1; id <= 10; ++id) {
        builder.Node(id, id, 0, 0);
    }
    builder.MeshCollector("Bars", "Beam Collector").ElementCollector("Bar", "B31");
    for (int id = 1; id <= 9; ++id) {
        builder.Element(id, {id, id + 1});
    }
    builder.Step("One", kGeneralStep);
    Removal("nine", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Removal("again", {9});
    model = std::make_unique<FeModel>(master.get(), &beams, FeModel::kReadMode, "", "", "", "", "",
                                      "", nullptr, 0, false, 0, false, true);
    const std::vector<int> elements = {1, 2, 3, 4, 5, 6, 7, 8};
    model->SetSubset(2, &elements, nullptr);
    model->GetFromORVIA(true, nullptr);
    PelmorOrvia::GetAbaqusLogger()->AddDest(
        std::make_shared<Pelmor::StreamLogDest>(logged, false, true));
    auto record = Record(0);
    record->addElementRemoval(Id("nine", 0), true);
    record->addElementRemoval(Id("again", 0), true);
    EXPECT_EQ(ModelChanges(*record),
              "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n"
              "         1,         2,         3,         4,         5,         6,         7,"
              "         8\n"
              "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n");
    EXPECT_NE(logged.str().find(" is not in the subset export."), std::string::npos)
        << logged.str();
}

// An object without locations is logged and skipped; adding back an object without
// "element_reactivation" throws the getter's error.
TEST_F(ModelChangesTest, ElementChangeFailures) {
    HostWithSteps();
    Removal("unplaced", {1, 2}, false);
    Removal("plain", {3});
    builder.Remove("element_reactivation");
    LoadModel();
    auto record = Record(1);
    record->addElementRemoval(Id("unplaced", 1), true);
    EXPECT_EQ(ModelChanges(*record), "");
    EXPECT_NE(logged.str().find("   Warning : Element Removal object is defined without valid "
                                "element selection. Skipping it."),
              std::string::npos)
        << logged.str();
    auto adding = Record(1);
    adding->addElementRemoval(Id("plain", 1), false);
    const std::string thrown = ThrownText<PelmorOrvia::Exception>([&] { ModelChanges(*adding); });
    EXPECT_FALSE(thrown.empty());
}

// Contact pairs in the order of their first appearance in the solution, only those in the
// step's list, target region first; "SourceRegion"/"TargetRegion" stand in for the spaced names.
TEST_F(ModelChangesTest, ContactPairChanges) {
    HostWithSteps();
    Contact("first", 0, kManualContact);
    Contact("joined", 1, "Manual AbaqusClearanceContact", "SourceRegion", "TargetRegion");
    Contact("thermal", 1, kThermalContact);
    LoadModel();
    auto record = Record(1);
    record->addContactChange(Id("thermal", 1), false);
    record->addContactChange(Id("joined", 1), true);
    EXPECT_EQ(ModelChanges(*record),
              "*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE\nslave,master\n"
              "*MODEL CHANGE, TYPE=CONTACT PAIR, ADD\nslave,master\n");

    auto none = Record(0);
    EXPECT_EQ(ModelChanges(*none), "");
}

// A region name cannot add a parameter or a data line.
TEST_F(ModelChangesTest, RegionNamesAreDeckSafe) {
    HostWithSolution();
    builder.Region("a,b=c", "Surface Region", 1).Region("*x\ny", "Surface Region", 2);
    builder.Step("One", kGeneralStep);
    builder.SimulationObject("pair", kManualContact, "", kManualContact)
        .SetRef("Source Region", Memhost::EntityKind::Region, "a,b=c")
        .SetRef("Target Region", Memhost::EntityKind::Region, "*x\ny");
    InStep(0);
    LoadModel();
    auto record = Record(0);
    record->addContactChange(Id("pair", 0), true);
    EXPECT_EQ(ModelChanges(*record), "*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE\n_x_y,a_b_c\n");
}

// Friction changes of step "One": the contact pair parameter 11 serves "pair A" (and
// "pair B" when asked) and a thermal contact, 12 serves "pair C", 13 only a thermal contact.
// The three parameter objects are named "param": the contact writer names the interaction of
// 11 so, and that of 12 after its pair ("pair C"), the name being taken.
class FrictionChangesTest : public ModelChangesTest {
  protected:
    void HostWithFriction(const std::vector<int>& changes, bool two = false) {
        NewHost();
        HostWithSolution();
        builder.Region("master", "Surface Region", 1).Region("slave", "Surface Region", 2);
        builder.Step("One", kGeneralStep)
            .Property("change friction in step", {Memhost::ValueKind::IntegerArray});
        builder.Value("change friction in step").ints = changes;
        builder.Value("change friction in step").isNull = false;
        std::vector<std::pair<std::string, int>> contacts = {{"pair A", 11}, {"pair C", 12}};
        if (two) {
            contacts.push_back({"pair B", 11});
        }
        for (const auto& contact : contacts) {
            Contact(contact.first, 0, kManualContact);
            builder.Set("contact pair ssmo", contact.second);
        }
        for (int parameter : {11, 13}) {
            Contact("heat " + std::to_string(parameter), 0, kThermalContact);
            builder.Set("contact pair ssmo", parameter);
        }
        builder.Step("Two", kGeneralStep);
        LoadModel();
        Attributes nothing;
        for (int id : {11, 12, 13}) {
            model->GetSsmoManager().Add(id, "param", "contact pair param", nothing);
        }
    }

    // A friction change object on the parameter with the attributes.
    void Change(int id, int parameter, Attributes attributes) {
        attributes.SetInteger("select surface interaction", parameter);
        model->GetSsmoManager().Add(id, "change", kFrictionChange, attributes);
    }

    // A curve of points (time, time * 10) named Ramp.
    PelmorOrvia::Table* Curve(int points) {
        PelmorOrvia::Table::Rows times;
        PelmorOrvia::Table::Rows values;
        for (int i = 0; i < points; ++i) {
            times.push_back({0.5 * i});
            values.push_back({5.0 * i});
        }
        curve = PelmorOrvia::Table("Ramp", {PelmorOrvia::FieldVariable("Time", 0)},
                                   {PelmorOrvia::FieldVariable("Value", 0)}, times, values, 1, 0);
        return &curve;
    }

    PelmorOrvia::Table curve;
};

// The *FRICTION line and the coefficient line by "rough contact".
TEST_F(FrictionChangesTest, FrictionFormByRoughContact) {
    struct Case {
        int rough;  // -1: attribute absent
        std::string expected;
    };
    const std::string head = "*CHANGE FRICTION, INTERACTION=param\n*FRICTION";
    const Case cases[] = {
        {0, head + ", ROUGH\n"},
        {1, head + ", Elastic Slip= 0.002\n 0.3\n"},
        {2, head + ", Slip Tolerance= 0.005\n 0.3\n"},
        {3, head + ", LAGRANGE\n 0.3\n"},
        {4, head + "\n"},
        {5, head + "\n 0.3\n"},
        {6, head + "\n"},
        {-1, head + "\n 0.3\n"},
        // Outside the table: the plain line, ended, with its coefficient.
        {7, head + "\n 0.3\n"},
        {-3, head + "\n 0.3\n"},
    };
    for (const Case& c : cases) {
        HostWithFriction({21});
        Attributes change;
        if (c.rough != -1) {
            change.SetInteger("rough contact", c.rough);
        }
        change.SetDouble("elastic slip", 0.002);
        change.SetDouble("slip tolerance", 0.005);
        change.SetDouble("static friction coefficient", 0.3);
        Change(21, 11, change);
        EXPECT_EQ(Friction(0), c.expected) << "rough contact " << c.rough;
    }
}

// An unset elastic slip writes the blank; reset writes no *FRICTION but keeps the amplitude.
TEST_F(FrictionChangesTest, UnsetSlipAndReset) {
    HostWithFriction({21, 22});
    Attributes slip;
    slip.SetInteger("rough contact", 1);
    slip.SetDouble("static friction coefficient", 0.1);
    Change(21, 11, slip);
    Attributes reset;
    reset.SetBool("reset toggle", true);
    reset.SetBool("amplitude toggle", true);
    reset.SetTable("amplitude curve", Curve(2));
    Change(22, 12, reset);
    EXPECT_EQ(Friction(0),
              "*CHANGE FRICTION, INTERACTION=param\n*FRICTION, Elastic Slip= \n 0.1\n"
              "*CHANGE FRICTION, INTERACTION=pair C, AMPLITUDE=Ramp, RESET\n"
              "*AMPLITUDE, NAME=Ramp\n 0., 0., 0.5, 5.,\n");
}

// The data line's stick slope follows the coefficient.
TEST_F(FrictionChangesTest, StickSlope) {
    HostWithFriction({21});
    Attributes change;
    change.SetInteger("rough contact", 5);
    change.SetDouble("static friction coefficient", 0.2);
    change.SetDouble("stick slope", 1000.0);
    Change(21, 11, change);
    EXPECT_EQ(Friction(0), "*CHANGE FRICTION, INTERACTION=param\n*FRICTION\n 0.2, 1000.\n");
}

// Four points to a line, every value followed by ","; a parameter shared by two structural
// contacts is one interaction: one block; the thermal contact on it gives none.
TEST_F(FrictionChangesTest, SharedParameterAndFivePointCurve) {
    HostWithFriction({21}, true);
    Attributes change;
    change.SetInteger("rough contact", 0);
    change.SetBool("amplitude toggle", true);
    change.SetTable("amplitude curve", Curve(5));
    Change(21, 11, change);
    const std::string block =
        ", AMPLITUDE=Ramp\n*FRICTION, ROUGH\n*AMPLITUDE, NAME=Ramp\n"
        " 0., 0., 0.5, 5., 1., 10.,"
        " 1.5, 15.,\n"
        " 2., 20.,\n";
    EXPECT_EQ(Friction(0), "*CHANGE FRICTION, INTERACTION=param" + block);

    // The toggle off, or no valid table: no AMPLITUDE anywhere.
    HostWithFriction({21});
    Attributes off;
    off.SetInteger("rough contact", 0);
    off.SetBool("amplitude toggle", false);
    off.SetTable("amplitude curve", Curve(5));
    Change(21, 11, off);
    EXPECT_EQ(Friction(0), "*CHANGE FRICTION, INTERACTION=param\n*FRICTION, ROUGH\n");
}

// Two changes over curves of one name that differ scale by amplitudes of their own: each is named
// apart by the amplitudes' book and written once, after its blocks; over one curve they share
// its one *AMPLITUDE.
TEST_F(FrictionChangesTest, CurvesOfOneNameAreAmplitudesOfTheirOwn) {
    const struct {
        int secondPoints;
        const char* expected;
    } cases[] = {
        {3,
         "*CHANGE FRICTION, INTERACTION=param, AMPLITUDE=Ramp\n*FRICTION, ROUGH\n"
         "*AMPLITUDE, NAME=Ramp\n 0., 0., 0.5, 5.,\n"
         "*CHANGE FRICTION, INTERACTION=pair C, AMPLITUDE=Ramp_1\n*FRICTION, ROUGH\n"
         "*AMPLITUDE, NAME=Ramp_1\n 0., 0., 0.5, 5., 1., 10.,\n"},
        {2,
         "*CHANGE FRICTION, INTERACTION=param, AMPLITUDE=Ramp\n*FRICTION, ROUGH\n"
         "*AMPLITUDE, NAME=Ramp\n 0., 0., 0.5, 5.,\n"
         "*CHANGE FRICTION, INTERACTION=pair C, AMPLITUDE=Ramp\n*FRICTION, ROUGH\n"},
    };
    for (const auto& c : cases) {
        NewHost();
        HostWithFriction({21, 22});
        // Each change its own table (Curve answers the one it keeps).
        std::list<PelmorOrvia::Table> curves;
        for (const auto& [id, parameter] : {std::make_pair(21, 11), std::make_pair(22, 12)}) {
            curves.push_back(*Curve(id == 21 ? 2 : c.secondPoints));
            Attributes change;
            change.SetInteger("rough contact", 0);
            change.SetBool("amplitude toggle", true);
            change.SetTable("amplitude curve", &curves.back());
            Change(id, parameter, change);
        }
        EXPECT_EQ(Friction(0), c.expected) << c.secondPoints;
    }
}

// A change without a usable interaction is left out and named; the step's later changes stay.
TEST_F(FrictionChangesTest, UnusableChangeIsLeftOutAndNamed) {
    struct Case {
        const char* what;
        int parameter;  // of change 22; -2: no "select surface interaction"
    };
    const Case cases[] = {
        {"attribute absent", -2},
        {"negative", -1},
        {"serves only a thermal contact", 13},
        {"serves no contact", 12345},
    };
    for (const Case& c : cases) {
        HostWithFriction({21, 22, 23});
        Attributes rough;
        rough.SetInteger("rough contact", 0);
        Change(21, 11, rough);
        if (c.parameter == -2) {
            model->GetSsmoManager().Add(22, "change", kFrictionChange, rough);
        } else {
            Change(22, c.parameter, rough);
        }
        Change(23, 12, rough);
        EXPECT_EQ(Friction(0),
                  "*CHANGE FRICTION, INTERACTION=param\n*FRICTION, ROUGH\n"
                  "*CHANGE FRICTION, INTERACTION=pair C\n*FRICTION, ROUGH\n")
            << c.what;
        ASSERT_EQ(skipped.size(), 1u) << c.what;
        EXPECT_EQ(skipped[0].kind, "friction change");
        EXPECT_EQ(skipped[0].name, "One #22");
    }
    // A step without the attribute, or past the solution's steps, writes nothing.
    EXPECT_EQ(Friction(1), "");
}

}  // namespace
