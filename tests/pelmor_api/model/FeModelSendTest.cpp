/*
 * Sends a filled FeModel to the in-memory host and checks what arrives when all goes well, when
 * the host refuses a call, and in the different model modes. Fill puts known entities into the
 * model, SendToORVIA passes them on, and Sent reads back which kinds the host now holds. Sending
 * follows the order of kEverything, so a send that stops early leaves a prefix of that list, which
 * FirstKinds supplies for comparison. Host failures are injected before the send, and journal
 * counts are taken after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "FeModelHostFixture.h"
#include "memhost/ElementBlock.h"
#include "memhost/NodeBlock.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/properties/SectionManager.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::ElemManager;
using PelmorOrvia::FieldVariable;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::TargetSet;

namespace {

constexpr const char* kPairParam = "contact pair param";
constexpr const char* kFriction = "abaqus change friction definition";
constexpr int kMatchAll =
    ElemManager::kMatchNodeCount | ElemManager::kMatchAttributes | ElemManager::kMatchElementType;

// What a model of an import sends, one kind of entity after the other, in the order of sending.
const std::vector<std::string> kEverything = {
    "FEM table", "csys",  "node",      "material", "section",  "FEM ssmo", "physical",
    "element",   "group", "SIM table", "region",   "SIM ssmo", "lbc",      "solution"};

// The first count kinds of kEverything.
std::vector<std::string> FirstKinds(std::size_t count) {
    // The count must not exceed the 14 entries, or the end iterator would pass the end of the
    // list. FirstKinds(9) ends with "group", which is the whole FEM side; the SIM side starts with
    // "SIM table" at index 9.
    return std::vector<std::string>(kEverything.begin(), kEverything.begin() + count);
}

class FeModelSendTest : public FeModelHostTest {
  protected:
    // An import model filled with one entity of each kind; the solver name and analysis type
    // set, as the importer sets them.
    std::unique_ptr<FeModel> Import(int mode, int unitSystem = -1) {
        // The mode decides which files the send creates, not what the model is filled with: a
        // model in kNewFemMode gets the SIM's name and entities too, and the send has to leave
        // them out.
        std::unique_ptr<FeModel> model = Model(mode, unitSystem);
        model->SetSolverName("ABAQUS");
        model->SetAnalysisType("Structural");
        model->SetFemFileName("new_fem1.fem");
        model->SetSimFileName("new_sim1.sim");
        Fill(*model);
        return model;
    }

    // The names and counts used here are the ones Sent looks for, so change both together. The
    // element lies on nodes 1 and 2 and the load targets node 1, so those nodes have to exist
    // under these labels.
    static void Fill(FeModel& model) {
        const std::vector<double> origin = {0.0, 0.0, 0.0};
        // The last argument is the context, 0 for the FEM and 1 for the SIM. Sent needs the same
        // pair of name and context to find the table again.
        AddTable(model, "FemTable", 0);
        model.GetCsysManager().Add(1, 0, "Local", origin, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0},
                                   {0.0, 0.0, 1.0});
        const double point[3] = {1.0, 2.0, 3.0};
        model.GetNodeManager().Add(1, point, Attributes(), false);
        const double other[3] = {2.0, 2.0, 3.0};
        model.GetNodeManager().Add(2, other, Attributes(), false);
        model.GetMaterialManager().Add("IsotropicMaterial", 1, "Steel", Attributes(), {}, true);
        model.GetSectionManager().Add("Rod", 1, "Rod", Attributes());
        // Both simulation objects go into one manager, and the last argument tells which of the
        // two ssmo steps sends the object.
        model.GetSsmoManager().Add(1, "FemObject", kFriction, Attributes(),
                                   PelmorOrvia::kSsmoInFem);
        model.GetPhysPropManager().Add(1, "Block", "Solid Property", Attributes(), true);
        model.GetElemManager().AddElement("", "T3D2", "Bars", 1, {1, 2}, Attributes(), Attributes(),
                                          Attributes(), kMatchAll);
        model.GetGroupManager().Add(1, std::string("G"), {1}, {});
        AddTable(model, "SimTable", 1);
        model.GetRegionManager().Add(1, "R", "Region", Attributes(), {});
        model.GetSsmoManager().Add(2, "SimObject", kPairParam, Attributes(),
                                   PelmorOrvia::kSsmoInSim);
        Attributes pressure;
        pressure.SetDouble("Pressure", 5.0);
        const TargetSet onNode(TargetSet::kNodes, std::vector<int>{1});
        model.GetLbcManager().AddNew("Load", "2D3DFaceNormalPressure", "*DLOAD", "Pressure", 1,
                                     PelmorOrvia::eLOAD, pressure, &onNode, 1);
    }

    static void AddTable(FeModel& model, const std::string& name, int context) {
        // A table of two points: x of 1 and 2 against y of 10 and 20.
        model.GetFieldsManager().AddField(name, {FieldVariable("x", 0)}, {FieldVariable("y", 0)},
                                          {{1}, {2}}, {{10}, {20}}, context, 0, false);
    }

    // The key is read from the session at each call and must not be kept from before a send, since
    // a send in a new-model mode is what creates the work FEM.
    Memhost::Key WorkFem() const { return db->GetSession().workFem; }
    Memhost::Key WorkSim() const { return db->GetSession().workSim; }

    bool Has(Memhost::Key owner, const std::string& role, const std::string& name) const {
        // Key 0 means that there is no such owner, as for WorkSim() after a send in kNewFemMode.
        // The answer is then false, with no lookup of a record for key 0.
        if (owner == 0) {
            return false;
        }
        for (const std::string& child : ChildNames(owner, role)) {
            if (child == name) {
                return true;
            }
        }
        return false;
    }
    // Elements sit two levels below the FEM, in element collectors inside mesh collectors, so the
    // sizes are added up over both. Unlike Has, this does not check for key 0, so a work FEM must
    // exist.
    int HostElements() const {
        std::size_t count = 0;
        for (Memhost::Key mesh : db->Entity(WorkFem()).Children("meshCollectors")) {
            for (Memhost::Key collector : db->Entity(mesh).Children("elementCollectors")) {
                count += db->Entity(collector).elements->Size();
            }
        }
        return static_cast<int>(count);
    }
    // Node collectors hang directly on the FEM, so one loop is enough. The need for a work FEM is
    // the same as in HostElements.
    int HostNodes() const {
        std::size_t count = 0;
        for (Memhost::Key collector : db->Entity(WorkFem()).Children("nodeCollectors")) {
            count += db->Entity(collector).nodes->Size();
        }
        return static_cast<int>(count);
    }

    // The kinds of kEverything the host holds now, in that order.
    std::vector<std::string> Sent(FeModel& model) const {
        // The two tables are asked of the model, which knows its host table once one has been
        // made; the other kinds are looked up in the host. The model must have been through Fill,
        // because the result of Find is used without a null check.
        PelmorOrvia::FieldsManager& fields = model.GetFieldsManager();
        // Entry i answers for kEverything[i], so a new kind needs a line at the same position in
        // both. Nodes and elements count as present only at their full number: one node of the two
        // would read as "node" missing.
        const bool present[] = {
            fields.Find("FemTable", 0)->GetHostTable() != nullptr,
            Has(WorkFem(), "csys", "Local"),
            HostNodes() == 2,
            Has(WorkFem(), "materials", "Steel"),
            Has(WorkFem(), "sections", "Rod"),
            Has(WorkFem(), "ssmos", "FemObject"),
            Has(WorkFem(), "physicals", "Block"),
            HostElements() == 1,
            Has(WorkFem(), "groups", "G"),
            fields.Find("SimTable", 1)->GetHostTable() != nullptr,
            Has(WorkSim(), "regions", "R"),
            Has(WorkSim(), "ssmos", "SimObject"),
            Has(WorkSim(), "lbcs", "Load"),
            WorkSim() != 0 && !ChildNames(WorkSim(), "solutions").empty(),
        };
        std::vector<std::string> kinds;
        // The loop runs to the size of kEverything and indexes present with it, so that array must
        // not be the shorter one.
        for (std::size_t i = 0; i < kEverything.size(); ++i) {
            if (present[i]) {
                kinds.push_back(kEverything[i]);
            }
        }
        return kinds;
    }
};

// The trace has 16 lines for 14 kinds. Creating the files and sending DOF sets are steps with no
// kind of their own; Fill adds no DOF set, yet that step still runs and traces.
TEST_F(FeModelSendTest, ANewFemAndSimReceiveEverything) {
    const int baseline = LiveProxies();
    std::unique_ptr<FeModel> model = Import(FeModel::kImportNewMode);
    EXPECT_EQ(0, model->SendToORVIA(ImportOffsets(), &trace));
    EXPECT_EQ(kEverything, Sent(*model));
    EXPECT_EQ(
        "FeModel: Sending FEM to ORVIA\n"
        "FeModel: Sending FEM Fields to ORVIA\n"
        "FeModel: Sending CSYS to ORVIA\n"
        "FeModel: Sending nodes to ORVIA\n"
        "FeModel: Sending materials to ORVIA\n"
        "FeModel: Sending sections to ORVIA\n"
        "FeModel: Sending Ssmos to ORVIA\n"
        "FeModel: Sending physical properties to ORVIA\n"
        "FeModel: Sending elements to ORVIA\n"
        "FeModel: Sending groups to ORVIA\n"
        "FeModel: Sends fields to ORVIA\n"
        "FeModel: Sending regions to ORVIA\n"
        "FeModel: Sending ssmos to ORVIA\n"
        "FeModel: Sending DOF sets to ORVIA\n"
        "FeModel: Sending Lbcs to ORVIA\n"
        "FeModel: Sending Solution to ORVIA\n",
        Traced());
    // The SIM's simulation object went to the SIM only, the FEM's to the FEM only.
    EXPECT_EQ(std::vector<std::string>{"FemObject"}, ChildNames(WorkFem(), "ssmos"));
    EXPECT_EQ(std::vector<std::string>{"SimObject"}, ChildNames(WorkSim(), "ssmos"));
    // The model holds host proxies while it lives, so it has to go before the count is compared
    // with the one taken before it was made.
    model.reset();
    EXPECT_EQ(baseline, LiveProxies());
}

// Each case refuses one host call and expects that step's code back, with the kinds sent before it
// still in the host. The operations for tables and ssmos serve both files: occurrence 1 is the
// FEM's call and 2 the SIM's, as the expected prefixes of 0 and 9 kinds show for the tables.
// Elements, regions and LBCs are missing from the table because they answer a refusal differently
// and have tests of their own. The DOF set case fails on fetching the manager, so it works without
// any DOF set in the model.
TEST_F(FeModelSendTest, ARefusalStopsTheSendAndEarlierObjectsStay) {
    const struct {
        const char* what;
        const char* operation;
        int occurrence;
        int code;
        std::vector<std::string> sent;
    } cases[] = {
        {"FEM fields", "IFieldsManager::CreateTableField", 1, 499, FirstKinds(0)},
        {"coordinate systems", "IFem::GetEditableCsysManager", 1, 1, FirstKinds(1)},
        {"nodes", "INodeCollector::CreateNode", 1, 2, FirstKinds(2)},
        {"materials", "IMaterialManager::CreateMaterial", 1, 3, FirstKinds(3)},
        {"sections", "ISectionManager::CreateSection", 1, 4, FirstKinds(4)},
        {"FEM simulation objects", "ISsmoManager::CreateSsmo", 1, 399, FirstKinds(5)},
        {"physical properties", "IPhysicalManager::CreatePhysical", 1, 5, FirstKinds(6)},
        {"groups", "IGroupManager::CreateGroup", 1, 8, FirstKinds(8)},
        {"SIM fields", "IFieldsManager::CreateTableField", 2, 499, FirstKinds(9)},
        {"SIM simulation objects", "ISsmoManager::CreateSsmo", 2, 399, FirstKinds(11)},
        {"DOF sets", "ISim::GetDOFSetManager", 1, 299, FirstKinds(12)},
        {"solution", "ISolutionManager::CreateSolution", 1, 99, FirstKinds(13)},
    };
    for (const auto& c : cases) {
        // Each case gets its own host, since objects sent before a refusal stay and would be
        // counted in the next case. Pointing db at it makes WorkFem, Has and the counting helpers
        // read this host, and the model is given freshMaster for the same reason.
        Memhost::HostBuilder fresh;
        db = fresh.Db();
        Memhost::MemMaster freshMaster(db);
        const int baseline = LiveProxies();
        std::unique_ptr<FeModel> model = std::make_unique<FeModel>(
            &freshMaster, &beams, FeModel::kImportNewMode, "ABAQUS", "Structural", "", "",
            "new_fem1.fem", "new_sim1.sim", nullptr, -1, false, 0, false, true);
        Fill(*model);
        // Set after Fill, just before the send, so the occurrences counted are those of the send.
        Aids().InjectFailure(c.operation, c.occurrence);
        EXPECT_EQ(c.code, model->SendToORVIA(ImportOffsets(), nullptr)) << c.what;
        EXPECT_EQ(c.sent, Sent(*model)) << c.what;
        model.reset();
        EXPECT_EQ(baseline, LiveProxies()) << c.what;
        // Shows that the injected refusal was used up. One still pending would mean that the send
        // never made the call the case is about.
        EXPECT_EQ(0, Aids().PendingFailures()) << c.what;
    }
}

// This step differs from the others: its refusal does not show in the return value, and the SIM
// ssmo, LBC and solution after it are still sent.
TEST_F(FeModelSendTest, ARegionTheHostRefusesDoesNotStopTheSend) {
    std::unique_ptr<FeModel> model = Import(FeModel::kImportNewMode);
    Aids().InjectFailure("IRegionManager::CreateRegion", 1);
    EXPECT_EQ(0, model->SendToORVIA(ImportOffsets(), nullptr));
    std::vector<std::string> allButRegion = kEverything;
    // Index 10 is "region" in kEverything. The number has to follow if an entry is added before
    // it.
    allButRegion.erase(allButRegion.begin() + 10);
    EXPECT_EQ(allButRegion, Sent(*model));
}

// The message is built from the neutral name and the name that Fill gives the load. The 12 kinds
// end with the SIM's simulation object, so neither the load nor the solution after it reached the
// host.
TEST_F(FeModelSendTest, AnLbcTheHostRefusesEndsTheSendWithItsException) {
    std::unique_ptr<FeModel> model = Import(FeModel::kImportNewMode);
    Aids().InjectFailure("ISim::CreateLbc", 1);
    EXPECT_EQ("Cannot create LBC with neutral name 2D3DFaceNormalPressure named Load",
              CatchException([&] { model->SendToORVIA(ImportOffsets(), nullptr); }).what);
    EXPECT_EQ(FirstKinds(12), Sent(*model));
}

// The element send answers a failure by its exception (an empty host mesh manager, its only
// non-zero answer, stops the node step before it).
TEST_F(FeModelSendTest, AnElementTheHostRefusesEndsTheSendWithItsException) {
    std::unique_ptr<FeModel> model = Import(FeModel::kImportNewMode);
    Aids().InjectFailure("IElementCollector::AddElements", 1);
    const CaughtException caught =
        CatchException([&] { model->SendToORVIA(ImportOffsets(), nullptr); });
    // The exception carries its text in the title here, not in what, which the LBC test compares.
    // The 7 kinds that stay end with the physical property, so the group step did not run.
    EXPECT_EQ("Error sending elements to ORVIA.", caught.title);
    EXPECT_EQ("1", caught.argument);
    EXPECT_EQ(FirstKinds(7), Sent(*model));
}

// The FEM is notified once if a collector has a table type set, and not at all for plain
// collectors. The last case has such a collector too, but the refused group ends the send with 8
// and no notification, so the elements arriving is not enough to trigger it.
TEST_F(FeModelSendTest, TheFemHearsOfItsMeshesWhenCollectorsCarryTablesOfTheirOwn) {
    const struct {
        const char* what;
        bool withTable;
        const char* refused;
        int code;
        int notified;
    } cases[] = {
        {"plain collectors", false, nullptr, 0, 0},
        {"a collector with its own table", true, nullptr, 0, 1},
        {"groups refused", true, "IGroupManager::CreateGroup", 8, 0},
    };
    Aids().SetJournal(true);
    for (const auto& c : cases) {
        std::unique_ptr<FeModel> model = Import(FeModel::kImportNewMode);
        if (c.withTable) {
            // AddElement returns an index that GetCollector accepts, which gives access to the
            // collector of the new element. The table type is set on that collector alone and the
            // one holding the element from Fill stays plain.
            ElemManager& elements = model->GetElemManager();
            const int index =
                elements.AddElement("", "*KINEMATIC COUPLING", "Rigid Link Collector", 2, {1, 2},
                                    Attributes(), Attributes(), Attributes(), kMatchAll);
            elements.GetCollector(index).tableType = "Coupling Table";
            elements.GetCollector(index).secondaryAttributes.SetInteger("rigid y rotation", 1);
        }
        if (c.refused != nullptr) {
            Aids().InjectFailure(c.refused, 1);
        }
        // The journal stays on for all cases, so it is emptied here to keep the calls of earlier
        // cases and of making this model out of the count.
        Aids().ClearJournal();
        EXPECT_EQ(c.code, model->SendToORVIA(ImportOffsets(), nullptr)) << c.what;
        EXPECT_EQ(c.notified, Aids().CountInJournal("IFem::NotifyMeshesCreated")) << c.what;
    }
}

TEST_F(FeModelSendTest, ReadingModesNeverSend) {
    // A work FEM and SIM are there, so the -2 below comes from the mode and not from a lack of
    // anywhere to send to.
    builder.Fem("plate_fem1.fem").Sim("plate_sim1.sim");
    for (int mode : {FeModel::kReadMode, FeModel::kQueryMode}) {
        std::unique_ptr<FeModel> model = Model(mode);
        Fill(*model);
        Aids().SetJournal(true);
        // Clearing after the model is made and filled leaves the send as the only source of
        // entries. The empty journal and trace then show that the mode is checked before any host
        // call or trace line.
        Aids().ClearJournal();
        EXPECT_EQ(-2, model->SendToORVIA(ImportOffsets(), &trace)) << mode;
        EXPECT_TRUE(Aids().Journal().empty()) << mode;
        EXPECT_EQ("", Traced()) << mode;
        Aids().SetJournal(false);
    }
}

// With both texts empty the solver name is the one reported, so it is checked first. The journal
// count of 0 shows that the exception comes before the host is asked to create files.
TEST_F(FeModelSendTest, ANewModelNeedsItsSolverNameAndAnalysisType) {
    const struct {
        int mode;
        const char* solverName;
        const char* analysisType;
        const char* thrown;
    } cases[] = {
        {FeModel::kImportNewMode, "", "Structural", " Solver Name is not specified"},
        {FeModel::kImportNewMode, "ABAQUS", "", " Analysis Type is not specified"},
        {FeModel::kImportNewMode, "", "", " Solver Name is not specified"},
        {FeModel::kNewFemMode, "", "Structural", " Solver Name is not specified"},
        {FeModel::kNewFemMode, "ABAQUS", "", " Analysis Type is not specified"},
    };
    Aids().SetJournal(true);
    for (const auto& c : cases) {
        std::unique_ptr<FeModel> model = Model(c.mode);
        model->SetSolverName(c.solverName);
        model->SetAnalysisType(c.analysisType);
        Aids().ClearJournal();
        EXPECT_EQ(c.thrown,
                  CatchException([&] { model->SendToORVIA(ImportOffsets(), nullptr); }).what)
            << c.mode << " " << c.solverName << "/" << c.analysisType;
        EXPECT_EQ(0, Aids().CountInJournal("IMaster::CreateFemAndSim")) << c.mode;
    }
}

TEST_F(FeModelSendTest, TheHostCreatesTheFemAndSimFromTheTexts) {
    const struct {
        int unitSystem;
        int unitKind;
    } cases[] = {// Units "none": the FEM holds the deck's numbers as given, in no system.
                 {-1, 0},
                 {0, 1},
                 {6, 2},
                 {12, 2}};
    for (const auto& c : cases) {
        // Built directly because the extra name and the idealized file are given through the
        // constructor. Its texts stand side by side and have the same type, so swapping two would
        // still compile; reading each back under its own key catches that. The model is never
        // filled, so an empty one creates its files too.
        FeModel model(&master, &beams, FeModel::kImportNewMode, "ABAQUS", "Thermal", "extra",
                      "ideal.prt", "new_fem1.fem", "new_sim1.sim", nullptr, c.unitSystem, false, 0,
                      false, true);
        // An ASSERT, as the records read below exist only after a send that worked.
        ASSERT_EQ(0, model.SendToORVIA(ImportOffsets(), nullptr)) << c.unitSystem;
        const Memhost::EntityRecord& fem = db->Entity(WorkFem());
        EXPECT_EQ("new_fem1.fem", fem.Text("fileName"));
        EXPECT_EQ("Thermal", fem.Text("analysisType"));
        EXPECT_EQ("ABAQUS", fem.Text("solverName"));
        EXPECT_EQ("ideal.prt", fem.Text("idealizedFile"));
        EXPECT_EQ("extra", fem.Text("extraName"));
        // Unit system -1 gives kind 0, 0 gives 1, and both 6 and 12 give 2, so the host is told a
        // kind and not the number itself.
        EXPECT_EQ(c.unitKind, fem.Int("unitKind")) << c.unitSystem;
        EXPECT_EQ(3, fem.Int("includeFlags"));
        ASSERT_NE(0, WorkSim());
        EXPECT_EQ("new_sim1.sim", db->Entity(WorkSim()).Text("fileName"));
    }
}

// Import also sets a SIM file name and fills in the SIM's table, region, object and load. None of
// them may reach the host: no SIM is created, and the nine kinds end with the group.
TEST_F(FeModelSendTest, ANewFemAloneGetsOnlyTheFemSide) {
    std::unique_ptr<FeModel> model = Import(FeModel::kNewFemMode);
    Aids().SetJournal(true);
    EXPECT_EQ(0, model->SendToORVIA(ImportOffsets(), &trace));
    EXPECT_EQ(0, WorkSim());
    EXPECT_EQ(FirstKinds(9), Sent(*model));
    const Memhost::EntityRecord& fem = db->Entity(WorkFem());
    EXPECT_EQ("new_fem1.fem", fem.Text("fileName"));
    EXPECT_EQ("", fem.Text("idealizedFile"));
    EXPECT_EQ("", fem.Text("extraName"));
    EXPECT_EQ(0, fem.Int("includeFlags"));
    // "Sends fields" is the trace text of the SIM's table step; the FEM's step writes "Sending FEM
    // Fields", so this search cannot match it by mistake.
    EXPECT_EQ(std::string::npos, Traced().find("Sends fields"));
    EXPECT_EQ(0, Aids().CountInJournal("ISim::Update"));
}

// The message depends on the mode, because kNewFemMode asks for a FEM alone. Import supplies the
// solver name and analysis type, so the exceptions about those two texts cannot be the ones
// caught.
TEST_F(FeModelSendTest, AHostThatCreatesNothingIsAnError) {
    const struct {
        int mode;
        const char* thrown;
    } cases[] = {
        {FeModel::kImportNewMode, " Could not create Fem and/or Sim file"},
        {FeModel::kNewFemMode, " Could not create Fem file"},
    };
    for (const auto& c : cases) {
        const int baseline = LiveProxies();
        std::unique_ptr<FeModel> model = Import(c.mode);
        Aids().InjectFailure("IMaster::CreateFemAndSim", 1, 0);
        EXPECT_EQ(c.thrown,
                  CatchException([&] { model->SendToORVIA(ImportOffsets(), nullptr); }).what);
        // Has also covers the case of no work FEM at all, since it answers false for key 0.
        EXPECT_FALSE(Has(WorkFem(), "materials", "Steel")) << c.mode;
        // What the host created for it is the model's and goes with it.
        model.reset();
        EXPECT_EQ(baseline, LiveProxies()) << c.mode;
    }
}

// The SIM starts as NASTRAN and Structural while the model says ABAQUS. Solver and analysis type
// are switched together, and only if the analysis type differs: with Structural the SIM keeps
// NASTRAN, with Thermal one call makes it ABAQUS. A refused switch or a FEM that is not editable
// gives -1.
TEST_F(FeModelSendTest, ImportIntoTheExistingModel) {
    builder.Fem("plate_fem1.fem", "Structural").Sim("plate_sim1.sim", "NASTRAN", "Structural");
    const struct {
        const char* what;
        bool editable;
        const char* analysisType;
        bool refuseSwitch;
        int code;
        int switches;
        const char* simSolver;
    } cases[] = {
        {"same analysis type", true, "Structural", false, 0, 0, "NASTRAN"},
        {"another analysis type", true, "Thermal", false, 0, 1, "ABAQUS"},
        {"switch refused", true, "Thermal", true, -1, 1, "NASTRAN"},
        {"no writable FEM", false, "Structural", false, -1, 0, "NASTRAN"},
    };
    // One key serves all cases, because importing into the existing model creates no new SIM.
    const Memhost::Key sim = WorkSim();
    for (const auto& c : cases) {
        // The second case leaves the SIM switched to Thermal. Without this reset the third would
        // find the analysis type already equal, and the call it wants refused would not be made.
        db->Entity(sim).texts["solverName"] = "NASTRAN";
        db->Entity(sim).texts["analysisType"] = "Structural";
        db->GetSession().editableWorkFem = c.editable;
        std::unique_ptr<FeModel> model = Model(FeModel::kImportExistingMode);
        model->SetSolverName("ABAQUS");
        model->SetAnalysisType(c.analysisType);
        if (c.refuseSwitch) {
            Aids().InjectFailure("ISim::SetSolverAndAnalysisType", 1, 0);
        }
        Aids().SetJournal(true);
        Aids().ClearJournal();
        EXPECT_EQ(c.code, model->SendToORVIA(ImportOffsets(), nullptr)) << c.what;
        EXPECT_EQ(c.switches, Aids().CountInJournal("ISim::SetSolverAndAnalysisType")) << c.what;
        EXPECT_EQ(c.simSolver, db->Entity(sim).Text("solverName")) << c.what;
        EXPECT_EQ(0, Aids().CountInJournal("IMaster::CreateFemAndSim")) << c.what;
        Aids().SetJournal(false);
    }
}

// The existing "Steel" keeps its name and the imported one becomes "Steel_1". Node label 1 moves
// by the offset of 1000 to 1001.
TEST_F(FeModelSendTest, ImportIntoTheExistingModelMakesNamesUniqueAndMovesLabels) {
    builder.Fem("plate_fem1.fem").Material("Steel", "IsotropicMaterial", 1).Sim("plate_sim1.sim");
    std::unique_ptr<FeModel> model = Model(FeModel::kImportExistingMode);
    model->SetSolverName("ABAQUS");
    model->SetAnalysisType("Structural");
    Fill(*model);
    ImportOffsets offsets;
    offsets.SetOffsets(1000, 1000, 1000, 1000, 1000);
    EXPECT_EQ(0, model->SendToORVIA(offsets, nullptr));
    // The outer parentheses are needed: the macro would otherwise split its arguments at the comma
    // inside the braces.
    EXPECT_EQ((std::vector<std::string>{"Steel", "Steel_1"}), ChildNames(WorkFem(), "materials"));
    const Memhost::EntityRecord& fem = db->Entity(WorkFem());
    // Guards the call of front() below, which is undefined on an empty list.
    ASSERT_FALSE(fem.Children("nodeCollectors").empty());
    EXPECT_TRUE(db->Entity(fem.Children("nodeCollectors").front()).nodes->Find(1001));
    // Solutions are sent last, so finding one shows that the renaming and the offsets did not cut
    // the send short.
    EXPECT_FALSE(ChildNames(WorkSim(), "solutions").empty());
}

// Both texts are set so that the exceptions about a missing solver name or analysis type are ruled
// out, and the one caught is about the null master.
TEST_F(FeModelSendTest, WithoutHostNothingIsSent) {
    FeModel model(nullptr, nullptr, FeModel::kImportNewMode, "", "", "", "", "", "", nullptr, -1,
                  false, 0, false, true);
    model.SetSolverName("ABAQUS");
    model.SetAnalysisType("Structural");
    EXPECT_EQ("Null Imaster",
              CatchException([&] { model.SendToORVIA(ImportOffsets(), nullptr); }).what);
}

}  // namespace
