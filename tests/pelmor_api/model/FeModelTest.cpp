/*
 * Exercises an FeModel from construction to destruction against an in-memory host: host queries,
 * result files, unit setup, trace texts and the release of host objects. Tests with a host fill
 * the builder and database first and construct the model afterwards, because the model binds its
 * FEM and SIM while it is being built. The units converter, host services, name registry and
 * Stavel are process-wide, so their state is read through their singletons and not through the
 * model. The first living model sets them up and the last one resets them. A test that needs fresh
 * process state must therefore let the earlier model go before it builds the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CaughtException.h"
#include "FeModelHostFixture.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/lbc/LbcNameRegistry.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/MeshMatingManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/services/Stavel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::HostServices;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::LbcNameRegistry;
using PelmorOrvia::Solution;
using PelmorOrvia::UnitsConverter;

namespace {

// Source and Target read the converter singleton, so they report the state of the process
// whichever model is alive. Both give -1 once the last model is gone, and the tests use that to
// see that the converter was reset.
class FeModelTest : public FeModelHostTest {
  protected:
    // A work FEM and SIM with one result file, "job.rst".
    void WorkModel() {
        builder.Fem("plate_fem1.fem", "Structural").Sim("plate_sim1.sim");
        // The scalar under key 1 is what ResultFilesByKind reads back with GetNodalScalar(1,
        // value), so the two must change together.
        db->GetSession().results["job.rst"].scalars[1] = 20.0;
    }

    // A model without host, as a test builds one.
    static std::unique_ptr<FeModel> Hostless(int mode, bool addDefaultSolution = true) {
        // A null master is accepted by this constructor, although a direct call of Initialize with
        // one throws. The -1 gives no unit system.
        return std::make_unique<FeModel>(nullptr, nullptr, mode, "", "", "", "", "", "", nullptr,
                                         -1, false, 0, false, addDefaultSolution);
    }

    static int Source() { return UnitsConverter::Instance().GetSourceSystem(); }
    static int Target() { return UnitsConverter::Instance().GetTargetSystem(); }
};

TEST_F(FeModelTest, WithoutHostTheModelHoldsNoHostObjects) {
    std::unique_ptr<FeModel> model = Hostless(FeModel::kReadMode);
    EXPECT_EQ(1, FeModel::InstanceCount());
    EXPECT_EQ("Unknown", model->GetFemFileName());
    EXPECT_EQ("Unknown", model->GetSimFileName());
    EXPECT_EQ("Unknown", model->GetFemAnalysisType());
    EXPECT_FALSE(model->IsUpdatePending());
    EXPECT_FALSE(model->HasLabelConflict());
    // Without a host there is no answer to fall back on here, so the call throws, while the names
    // above give "Unknown" and the flags give false.
    EXPECT_THROW(model->IsEnglishUnits(), Pelmor::Invariant);
    EXPECT_EQ(0, model->GetLbcManager().NumLbcs());
    EXPECT_EQ(-1, model->GetUnitSystem());
    // The mesh matings read the model's own element and node managers.
    EXPECT_EQ(&model->GetElemManager(), model->GetMeshMatingManager().GetElemManager());
    EXPECT_EQ(&model->GetNodeManager(), model->GetMeshMatingManager().GetNodeManager());

    // A default solution is made on first demand, once.
    Solution* active = model->GetActiveSolution();
    ASSERT_NE(nullptr, active);
    EXPECT_TRUE(active->IsActive());
    EXPECT_FALSE(active->HasHostSolution());
    EXPECT_EQ(active, model->GetActiveSolution());

    // The error starts at zero, so the nonzero check after the call proves that OpenResultFile
    // wrote it.
    int error = 0;
    EXPECT_FALSE(model->OpenResultFile("job.rst", 1, error).IsValid());
    EXPECT_NE(0, error);
    // The missing host is reported in two ways: sending returns the code -2, while Initialize
    // below throws with the text "Null Imaster".
    EXPECT_EQ(-2, model->SendToORVIA(ImportOffsets(), nullptr));
    EXPECT_EQ("Null Imaster", CatchException([&] {
                                  model->Initialize(nullptr, nullptr, 0, "", "", "", "", "", "",
                                                    nullptr, 0, false, 0, false);
                              }).what);
}

TEST_F(FeModelTest, HostQueriesAnswerForTheWorkFemAndSim) {
    WorkModel();
    // The flags are set on the host's own record, and to true, so the answers below cannot be the
    // false that a model without a host gives.
    Memhost::EntityRecord& fem = db->Entity(builder.Find(EntityKind::Fem, "plate_fem1.fem"));
    fem.flags["updatePending"] = true;
    fem.flags["labelConflict"] = true;
    db->Services().englishUnits = true;
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
    EXPECT_EQ("plate_fem1.fem", model->GetFemFileName());
    EXPECT_EQ("plate_sim1.sim", model->GetSimFileName());
    EXPECT_EQ("Structural", model->GetFemAnalysisType());
    EXPECT_TRUE(model->IsUpdatePending());
    EXPECT_TRUE(model->HasLabelConflict());
    EXPECT_TRUE(model->IsEnglishUnits());

    // Modes that bind no FEM answer as without host.
    std::unique_ptr<FeModel> import = Model(FeModel::kImportExistingMode);
    EXPECT_EQ("Unknown", import->GetFemFileName());
    EXPECT_EQ("Unknown", import->GetSimFileName());
    EXPECT_FALSE(import->IsUpdatePending());
}

TEST_F(FeModelTest, ResultFilesByKind) {
    WorkModel();
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
    // Kinds 0 and 6 are refused before the host is asked, while 1, 3 and 5 reach ISim. The path
    // gone.rst is not among the session's results, so the host is asked and the file is still
    // invalid.
    const struct {
        int kind;
        const char* path;
        bool asksHost;
        bool valid;
    } cases[] = {
        {1, "job.rst", true, true},   {5, "job.rst", true, true},   {0, "job.rst", false, false},
        {6, "job.rst", false, false}, {3, "gone.rst", true, false},
    };
    Aids().SetJournal(true);
    for (const auto& c : cases) {
        // Clearing inside the loop makes the count below belong to this one call.
        Aids().ClearJournal();
        // The odd start value shows who writes the error: a refused kind leaves the 77 alone, and
        // a call that reaches the host sets zero for a valid file and nonzero for an invalid one.
        // A caller cannot detect a refused kind from the error, so it has to test IsValid.
        int error = 77;
        const PelmorOrvia::ResultAccess file = model->OpenResultFile(c.path, c.kind, error);
        EXPECT_EQ(c.valid, file.IsValid()) << c.kind << " " << c.path;
        EXPECT_EQ(c.asksHost ? 1 : 0, Aids().CountInJournal("ISim::OpenResultFile")) << c.kind;
        if (!c.asksHost) {
            EXPECT_EQ(77, error) << c.kind;
        } else {
            EXPECT_EQ(c.valid, error == 0) << c.kind << " " << c.path;
        }
    }
    double value = 0.0;
    int error = 0;
    // Kind 2 is opened here as well, and the value read is the 20.0 stored by WorkModel. The zero
    // is the success code of GetNodalScalar.
    EXPECT_EQ(0, model->OpenResultFile("job.rst", 2, error).GetNodalScalar(1, value));
    EXPECT_EQ(20.0, value);
}

TEST_F(FeModelTest, ResultFileWithoutSimIsEmptyWithAnError) {
    // WorkModel is not used because it would add a SIM. With a FEM alone the model has nothing to
    // ask, so the journal stays empty, but unlike a refused kind the error is set.
    builder.Fem("plate_fem1.fem");
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
    Aids().SetJournal(true);
    int error = 0;
    EXPECT_FALSE(model->OpenResultFile("job.rst", 1, error).IsValid());
    EXPECT_NE(0, error);
    EXPECT_EQ(0, Aids().CountInJournal("ISim::OpenResultFile"));
}

TEST_F(FeModelTest, UnitSystemsOfTheFirstModel) {
    WorkModel();
    // In the fourth row unit system 6 belongs to the English family, so the source is 10, while
    // the metric part gives the target 9. In the sixth row the same 6 in read mode gives 10 both
    // ways, although the part is metric.
    const struct {
        int unitSystem;
        int mode;
        bool englishPartUnits;
        int source;
        int target;
    } cases[] = {
        // No unit system: the part's units, both ways.
        {-1, FeModel::kReadMode, true, 10, 10},
        {-1, FeModel::kReadMode, false, 9, 9},
        {-1, FeModel::kImportExistingMode, true, 10, 10},
        // Importing into the existing model: from the deck's family into the part's units.
        {6, FeModel::kImportExistingMode, false, 10, 9},
        {0, FeModel::kImportExistingMode, true, 9, 10},
        // Any other mode: the family both ways, whatever the part's units.
        {6, FeModel::kReadMode, false, 10, 10},
        {4, FeModel::kImportNewMode, true, 9, 9},
        {3, FeModel::kQueryMode, false, 10, 10},
    };
    for (const auto& c : cases) {
        db->Services().englishUnits = c.englishPartUnits;
        // The model dies at the end of each pass. A survivor would keep the converter as its own
        // case left it, because a later model does not set it again.
        std::unique_ptr<FeModel> model = Model(c.mode, c.unitSystem);
        EXPECT_EQ(c.source, Source()) << c.unitSystem << " in mode " << c.mode;
        EXPECT_EQ(c.target, Target()) << c.unitSystem << " in mode " << c.mode;
        // GetUnitSystem answers with the target family and not with the constructor's argument: an
        // argument of -1 on an English part reads back as 10.
        EXPECT_EQ(c.target, model->GetUnitSystem()) << c.unitSystem << " in mode " << c.mode;
    }
}

TEST_F(FeModelTest, UnitFamilyOfEachUnitSystem) {
    WorkModel();
    // With an English part the rows that expect 9 show that a given unit system wins over the
    // part's units.
    db->Services().englishUnits = true;
    // Metric (9) for 0, 2, 4, 5, 7, 8 and 9; English (10) for every other value.
    const int expected[] = {9, 10, 9, 10, 9, 9, 10, 9, 9, 9, 10, 10, 10};
    for (int unitSystem = 0; unitSystem <= 12; ++unitSystem) {
        std::unique_ptr<FeModel> model = Model(FeModel::kReadMode, unitSystem);
        EXPECT_EQ(expected[unitSystem], Source()) << unitSystem;
    }
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode, -7);
    EXPECT_EQ(10, Source());
}

TEST_F(FeModelTest, PartUnitsWithoutServicesLeaveNoTrace) {
    WorkModel();
    const int baseline = LiveProxies();
    // The first CreateServices call fails. With -1 the model has to ask the services for the
    // part's units, so construction cannot go on and throws.
    Aids().InjectFailure("IMaster::CreateServices", 1);
    EXPECT_THROW(Model(FeModel::kReadMode, -1), Pelmor::Invariant);
    // The destructor does not run for an object whose constructor throws, so the instance count
    // and the host proxies must be given back on the failing path itself. Otherwise the next model
    // would count as the second and skip the process-wide setup.
    EXPECT_EQ(0, FeModel::InstanceCount());
    EXPECT_EQ(baseline, LiveProxies());

    // The next model is the first one again and sets everything up.
    db->Services().englishUnits = true;
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode, -1);
    EXPECT_EQ(1, FeModel::InstanceCount());
    EXPECT_EQ(10, Target());
    EXPECT_NE(nullptr, HostServices::Instance().GetServices());

    // A family given needs no services.
    model.reset();
    Aids().InjectFailure("IMaster::CreateServices", 1);
    // Unit system 4 is metric, so the converter gets 9 without asking the part, and the model is
    // built even though the services stay null.
    model = Model(FeModel::kReadMode, 4);
    EXPECT_EQ(9, Target());
    EXPECT_EQ(nullptr, HostServices::Instance().GetServices());
}

TEST_F(FeModelTest, ProcessWideObjectsBelongToTheFirstModel) {
    WorkModel();
    db->GetSession().managedNames["@first"] = "first.prt";
    db->Services().interactive = true;

    Memhost::HostBuilder otherBuilder;
    otherBuilder.Fem("other_fem1.fem").Sim("other_sim1.sim");
    // The second host differs from the first in its part units, so a takeover by the second model
    // would show as 10 in the converter instead of 9.
    otherBuilder.Db()->Services().englishUnits = true;
    Memhost::MemMaster otherMaster(otherBuilder.Db());

    std::unique_ptr<FeModel> first = Model(FeModel::kReadMode, -1);
    EXPECT_EQ(1, LbcNameRegistry::Instance().IdFor("Load", "*CLOAD", "Force", PelmorOrvia::eLOAD));
    {
        // This model is given its own master and -1, which would make a first model read English
        // units from that host. Being the second, it leaves converter, services and Stavel with
        // the first model's state.
        FeModel second(&otherMaster, &beams, FeModel::kReadMode, "", "", "", "", "", "", nullptr,
                       -1, false, 0, false, true);
        EXPECT_EQ(2, FeModel::InstanceCount());
        EXPECT_EQ(9, Source());
        EXPECT_EQ(9, Target());
        EXPECT_TRUE(HostServices::IsInteractive());
        EXPECT_TRUE(PelmorOrvia::Stavel::Instance().IsManagedName("@first"));
    }
    // The second model took nothing with it.
    EXPECT_EQ(1, FeModel::InstanceCount());
    EXPECT_EQ(9, Target());
    EXPECT_TRUE(HostServices::IsInteractive());
    EXPECT_TRUE(PelmorOrvia::Stavel::Instance().IsManagedName("@first"));
    // A new name gets the next id. The 2 shows that the registry survived the second model, since
    // a registry that had been reset would hand out 1 again, as it does after the first model is
    // gone.
    EXPECT_EQ(2, LbcNameRegistry::Instance().IdFor("Other", "*CLOAD", "Force", PelmorOrvia::eLOAD));

    first.reset();
    EXPECT_EQ(0, FeModel::InstanceCount());
    EXPECT_EQ(-1, Source());
    EXPECT_EQ(-1, Target());
    EXPECT_EQ(nullptr, HostServices::Instance().GetServices());
    EXPECT_FALSE(PelmorOrvia::Stavel::Instance().IsManagedName("@first"));
    EXPECT_EQ(1, LbcNameRegistry::Instance().IdFor("Load", "*CLOAD", "Force", PelmorOrvia::eLOAD));
}

TEST_F(FeModelTest, ConnectingTracesEveryHostObject) {
    WorkModel();
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode, -1, &trace);
    EXPECT_EQ(
        "FeModel::Initialize, got services\n"
        "FeModel::Initialize got WorkFem.\n"
        "FeModel::Initialize got WorkSim.\n"
        "FeModel::Initialize got MeshMgr.\n"
        "FeModel::Initialize got PhysPropMgr.\n"
        "FeModel::Initialize got MatlMgr.\n"
        "FeModel::Initialize got SectMgr.\n"
        "FeModel::Initialize got SsmoMgr.\n"
        "FeModel::Initialize got CsysMgr.\n"
        "FeModel::Initialize got Solution Mgrn\n"
        "FeModel::Initialize got Sim MatlMgr\n"
        "FeModel::Initialize got Sim SsmoMgr\n"
        "FeModel::Initialize got Sim PhysPropMgr\n"
        "FeModel::Initialize got Sim DOFSetMgr\n"
        "FeModel::Initialize units converter ready\n"
        "FeModel::Initialize services ready\n",
        Traced());
    // A search backwards from position 0 can match only at the start of the text, so this tests a
    // prefix. Traced gives the texts without that time, which is why the raw stream is used here.
    EXPECT_EQ(0, traced.str().rfind(kTime, 0)) << "each text follows the time of day";

    // Without a SIM only the FEM's managers; an import binds neither.
    const struct {
        // The "got WorkSim" line is written even when the session has no work SIM. What drops out
        // in that case are the lines of the solution manager and of the SIM's own managers.
        const char* what;
        bool withSim;
        int mode;
        const char* expected;
    } cases[] = {
        {"FEM only", false, FeModel::kQueryMode,
         "FeModel::Initialize, got services\n"
         "FeModel::Initialize got WorkFem.\n"
         "FeModel::Initialize got WorkSim.\n"
         "FeModel::Initialize got MeshMgr.\n"
         "FeModel::Initialize got PhysPropMgr.\n"
         "FeModel::Initialize got MatlMgr.\n"
         "FeModel::Initialize got SectMgr.\n"
         "FeModel::Initialize got SsmoMgr.\n"
         "FeModel::Initialize got CsysMgr.\n"
         "FeModel::Initialize units converter ready\n"
         "FeModel::Initialize services ready\n"},
        {"import", true, FeModel::kImportNewMode,
         "FeModel::Initialize, got services\n"
         "FeModel::Initialize units converter ready\n"
         "FeModel::Initialize services ready\n"},
    };
    model.reset();
    // The key is saved because the loop writes 0 over it to stand for no work SIM, and the import
    // case needs it back.
    const Memhost::Key sim = db->GetSession().workSim;
    for (const auto& c : cases) {
        db->GetSession().workSim = c.withSim ? sim : 0;
        ClearTrace();
        model = Model(c.mode, -1, &trace);
        EXPECT_EQ(c.expected, Traced()) << c.what;
        // The destructor writes to the same trace, so the model has to go before the next pass
        // clears it. Otherwise its lines would mix with those of the next construction.
        model.reset();
    }
}

TEST_F(FeModelTest, NodeOptionOfTheReadingModes) {
    WorkModel();
    // The temporary model lives until the whole statement ends, so the node manager is still valid
    // while it is compared, and the next statement starts without a living model.
    EXPECT_EQ(2, Model(FeModel::kReadMode, -1, nullptr, 2)->GetNodeManager().GetPrimaryOption());
    EXPECT_EQ(1, Model(FeModel::kQueryMode, -1, nullptr, 1)->GetNodeManager().GetPrimaryOption());
    // An import ignores the option passed: 2 goes in and the primary option stays 0.
    EXPECT_EQ(0,
              Model(FeModel::kImportNewMode, -1, nullptr, 2)->GetNodeManager().GetPrimaryOption());
    EXPECT_EQ(2, Model(FeModel::kImportNewMode)->GetNodeManager().GetAlternateOption());
}

TEST_F(FeModelTest, TheLastModelReleasesEverythingInOrder) {
    WorkModel();
    const int baseline = LiveProxies();
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode, -1, &trace);
    model->GetFromORVIA(true, nullptr);
    // The model must hold host proxies at this point, or the comparison with the baseline at the
    // end would prove nothing.
    EXPECT_LT(baseline, LiveProxies());
    ClearTrace();
    model.reset();
    const std::string text = Traced();
    const std::string released =
        "FeModel::destructor begins\n"
        "FeModel::destructor deleted WorkFem\n"
        "FeModel::destructor deleted MeshMgr\n"
        "FeModel::destructor deleted PhysPropMgr\n"
        "FeModel::destructor deleted MtlMgr\n"
        "FeModel::destructor deleted SectMgr\n"
        "FeModel::destructor deleted SsmoMgr\n"
        "FeModel::destructor deleted CsysMgr\n"
        "FeModel::destructor deleted ConstFem\n"
        "FeModel::destructor deleted ConstMeshMgr\n"
        "FeModel::destructor deleted ConstPhysPropMgr\n"
        "FeModel::destructor deleted ConstFemMatMgr\n"
        "FeModel::destructor deleted ConstSimMatMgr\n"
        "FeModel::destructor deleted ConstSectMgr\n"
        "FeModel::destructor deleted ConstFemSsmoMgr\n"
        "FeModel::destructor deleted ConstSimSsmoMgr\n"
        "FeModel::destructor deleted ConstCsysMgr\n"
        "FeModel::destructor deleted Sim\n"
        "FeModel::destructor deleted SolutionMgr\n"
        "FeModel::destructor deleted Services\n"
        "FeModel::destructor deleted Stavel\n"
        "FeModel::destructor deleted agent\n"
        "FeModel::destructor deleted lbcManager\n"
        "FeModel::destructor ends (destroying pelmor_api managers)\n";
    // Just the beginning is compared, because the managers destroyed afterwards append lines of
    // their own to the same trace.
    EXPECT_EQ(released, text.substr(0, released.size()));
    // Then the element and node managers go, with their own lines.
    const std::size_t elements = text.find("ElemManager::destructor begins\n");
    const std::size_t nodes = text.find("NodeManager::destructor begins\n");
    // Both searches are checked before the order is compared. A missing text gives npos, the
    // largest value, and a missing node line would then pass as coming after the elements.
    EXPECT_NE(std::string::npos, elements);
    EXPECT_NE(std::string::npos, nodes);
    EXPECT_LT(elements, nodes);
    EXPECT_EQ(baseline, LiveProxies());
}

TEST_F(FeModelTest, WithoutLoggerTheLastModelWritesNothingAndResetsTheProcess) {
    WorkModel();
    const int baseline = LiveProxies();
    {
        std::unique_ptr<FeModel> model = Model(FeModel::kReadMode, 6);
        model->GetFromORVIA(true, nullptr);
        // An entry is put into the registry so that the zero count after the model's end shows a
        // real reset.
        LbcNameRegistry::Instance().IdFor("Load", "*CLOAD", "Force", PelmorOrvia::eLOAD);
        EXPECT_EQ(10, Target());
    }
    EXPECT_EQ("", traced.str());
    // The host's syslog is checked too, so that leaving out the logger does not merely send the
    // texts somewhere else.
    EXPECT_TRUE(db->Services().syslog.empty());
    EXPECT_EQ(baseline, LiveProxies());
    EXPECT_EQ(-1, Source());
    EXPECT_EQ(-1, Target());
    EXPECT_EQ(0, LbcNameRegistry::Instance().NumEntries());
    // IdFor registers a name it does not know yet, so this call has to follow the check for zero
    // entries.
    EXPECT_EQ(1, LbcNameRegistry::Instance().IdFor("Load", "*CLOAD", "Force", PelmorOrvia::eLOAD));
    EXPECT_EQ(nullptr, HostServices::Instance().GetServices());
}

TEST_F(FeModelTest, AnImportKeepsItsTextsForTheDefaultSolution) {
    WorkModel();
    // The solver name and analysis type are given before a solution exists. The model keeps them
    // and hands them to the default solution made by GetActiveSolution.
    FeModel model(&master, &beams, FeModel::kImportNewMode, "ABAQUS", "Structural", "extra",
                  "ideal.prt", "new_fem1.fem", "new_sim1.sim", nullptr, 0, false, 0, false, true);
    Solution* active = model.GetActiveSolution();
    ASSERT_NE(nullptr, active);
    EXPECT_EQ("ABAQUS", active->GetSolverName());
    EXPECT_EQ("Structural", active->GetAnalysisType());

    // The setters reach the solution made already.
    model.SetSolverName("ABAQUS 2");
    model.SetAnalysisType("Thermal");
    EXPECT_EQ(active, model.GetActiveSolution());
    EXPECT_EQ("ABAQUS 2", active->GetSolverName());
    EXPECT_EQ("Thermal", active->GetAnalysisType());
}

}  // namespace
