/*
 * Drives ModelCheck against a sample cantilever host while scripted checkers decide how many
 * warnings and errors are found, or which exception is thrown. The fixture installs its factory
 * through SetModelCheckFactory, so a test sets the factory's findings, calls Check and reads back
 * the result, the two counters and the host's listing, error boxes and system log. Findings travel
 * through the process-wide ModelCheckLogger, which is why the fixture releases the logger before
 * and after each test. The counters belong to the fixture and carry over from one Check to the
 * next unless a test sets them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "HostOperations.h"
#include "check/driver/CheckerFactory.h"
#include "check/logging/ModelCheckLogger.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/solution/AbaqusSolutionChecker.h"
#include "main/ModelCheckEntry.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/model/FeModel.h"

namespace {

using PelmorOrvia::ModelCheckLogger;

// What the stand-in mesh checker finds, or how it fails.
struct Findings {
    int warnings = 0;
    int errors = 0;
    int fails = 0;  // 1 a module exception, 2 a standard exception
};

// Holds its own copy of the findings, taken on construction, so a change to the factory's findings
// reaches the next checker made and not one that already exists.
class ScriptedMeshChecker : public PelmorOrvia::AbaqusMeshChecker {
  public:
    ScriptedMeshChecker(PelmorOrvia::FeModel& model, int flags, int mode,
                        PelmorOrvia::CheckerUtils* utilities, const Findings& findings)
        : AbaqusMeshChecker(model, flags, mode, utilities), findings_(findings) {}

    // Leaves both pointer arguments alone and returns 0 even after logging errors: the counts get
    // out through the logger alone.
    int Run(int*, int*) override {
        // Throwing comes before any logging, so findings {1, 1, 2} put neither the warning nor the
        // error into the logger.
        if (findings_.fails == 1) {
            throw PelmorOrvia::Exception("Bad mesh");
        }
        if (findings_.fails == 2) {
            throw std::runtime_error("broken");
        }
        for (int i = 0; i < findings_.warnings; ++i) {
            ModelCheckLogger::Instance().Log(ModelCheckLogger::kWarning, "warning %d", i);
        }
        for (int i = 0; i < findings_.errors; ++i) {
            ModelCheckLogger::Instance().Log(ModelCheckLogger::kError, "error %d", i);
        }
        return 0;
    }

  private:
    Findings findings_;
};

// A solution checker with no findings, so that the verdict is the scripted mesh checker's alone.
class QuietSolutionChecker : public PelmorOrvia::AbaqusSolutionChecker {
  public:
    using AbaqusSolutionChecker::AbaqusSolutionChecker;
    int Run(int*, int*) override { return 0; }
};

// The findings come from the scripted mesh checker alone.
class ScriptedFactory : public PelmorOrvia::CheckerFactory {
  public:
    Findings findings;
    std::unique_ptr<PelmorOrvia::AbaqusMeshChecker> MakeMeshChecker(
        PelmorOrvia::FeModel& model, int flags, int mode,
        PelmorOrvia::CheckerUtils* utilities) const override {
        return std::make_unique<ScriptedMeshChecker>(model, flags, mode, utilities, findings);
    }
    std::unique_ptr<PelmorOrvia::AbaqusSolutionChecker> MakeSolutionChecker(
        PelmorOrvia::FeModel& model, int flags, int mode,
        PelmorOrvia::CheckerUtils* utilities) const override {
        return std::make_unique<QuietSolutionChecker>(model, flags, mode, utilities);
    }
};

// Members are built in declaration order: db before the master that wraps it, and all of them
// before the constructor body hands out the factory's address.
class ModelCheckTest : public ::testing::Test {
  protected:
    ModelCheckTest() {
        ModelCheckLogger::Release();
        SetModelCheckFactory(&factory);
        // Taken before any check has run, so a later difference from this number is something a
        // check left alive.
        baseline = db->Aids().LiveProxies();
    }
    ~ModelCheckTest() override {
        // The factory is a member of this fixture, so its address must be withdrawn before the
        // members are destroyed; the destructor body runs early enough for that.
        SetModelCheckFactory(nullptr);
        ModelCheckLogger::Release();
        PelmorOrvia::FeModel::ReleaseProcessWideObjects();
    }

    // Passes the fixture's counters both in and out, so a second call starts from the totals the
    // first one left.
    int Check(int mode = 0, int flags = 0) {
        return ModelCheck(&master, mode, flags, &warnings, &errors);
    }
    std::string Syslog() { return db->Services().SyslogText(); }

    std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildCantilever();
    Memhost::MemMaster master{db};
    ScriptedFactory factory;
    int warnings = 0;
    int errors = 0;
    long baseline = 0;
};

TEST_F(ModelCheckTest, TheVerdictLooksAtTheAccumulatedCounters) {
    struct Case {
        int warningsIn, errorsIn, found_warnings, found_errors;
        int result, warningsOut, errorsOut;
    };
    // The result follows the totals, not the new findings: 0 with nothing, 1 with warnings only, 2
    // once there is an error. {3, 0, 0, 0, 1, 3, 0} finds nothing new and still gives 1; {2, 1, 3,
    // 2, 2, 5, 3} ends with 2 + 3 = 5 warnings and 1 + 2 = 3 errors, hence 2.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 1, 3, 0}, {0, 0, 2, 0, 1, 2, 0},
        {1, 0, 0, 1, 2, 1, 1}, {0, 4, 0, 0, 2, 0, 4}, {2, 1, 3, 2, 2, 5, 3},
    };
    for (const Case& c : cases) {
        warnings = c.warningsIn;
        errors = c.errorsIn;
        factory.findings = {c.found_warnings, c.found_errors, 0};
        EXPECT_EQ(Check(), c.result) << c.warningsIn << "," << c.errorsIn;
        EXPECT_EQ(warnings, c.warningsOut);
        EXPECT_EQ(errors, c.errorsOut);
    }
}

TEST_F(ModelCheckTest, ErrorsAreIgnoredOnlyWhenTheCustomerDefaultSaysFalse) {
    const char* ignored = "Model Setup Check errors will be ignored due to customer default\n";
    factory.findings = {1, 2, 0};

    // With the default false, the two errors found stay out of the counter and only the warning
    // decides, so the result is 1 and errors remains 0.
    db->Services().customerDefaults["CAE_DefaultModelSetupCheckAbort"] = false;
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(errors, 0);
    EXPECT_NE(Syslog().find(ignored), std::string::npos);

    // Emptied so that the notice of the first check is not found again by the search below.
    db->Services().syslog.clear();
    db->Services().customerDefaults["CAE_DefaultModelSetupCheckAbort"] = true;
    EXPECT_EQ(Check(), 2);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(Syslog().find(ignored), std::string::npos);

    // A missing entry acts like true. The errors counter was not reset, so the 2 from the check
    // before and the 2 found now make 4.
    db->Services().customerDefaults.clear();
    EXPECT_EQ(Check(), 2);
    EXPECT_EQ(errors, 4);
    EXPECT_EQ(Syslog().find(ignored), std::string::npos);
}

TEST_F(ModelCheckTest, AFailingCheckerGivesTheBoxTheClosingLinesAndMinusOne) {
    struct Case {
        int fails;
        const char* message;
    };
    // The text of a module exception follows the fixed words after a colon; for a standard
    // exception the fixed words stand alone and its "broken" is not shown.
    const Case cases[] = {
        {1, "Exception caught by ABAQUS Model Setup Check: Bad mesh"},
        {2, "Exception caught by ABAQUS Model Setup Check"},
    };
    for (const Case& c : cases) {
        db->Services().errorBoxes.clear();
        db->Services().listing.clear();
        // Starting values other than zero show that a failed check neither clears the caller's
        // counters nor adds to them.
        warnings = 5;
        errors = 6;
        factory.findings = {1, 1, c.fails};
        EXPECT_EQ(Check(), -1);
        EXPECT_EQ(warnings, 5);
        EXPECT_EQ(errors, 6);
        ASSERT_EQ(db->Services().errorBoxes.size(), 1u);
        EXPECT_EQ(db->Services().errorBoxes[0].title, "ABAQUS Model Setup Check error");
        EXPECT_EQ(db->Services().errorBoxes[0].message, c.message);
        // The entries are joined so that the search does not depend on how the text is split among
        // them.
        std::string listing;
        for (const std::string& line : db->Services().listing) {
            listing += line;
        }
        EXPECT_NE(listing.find("ABAQUS Model Setup Check aborted"), std::string::npos);
        EXPECT_NE(Syslog().find("Model Check ***INCOMPLETE***"), std::string::npos);
    }
}

TEST_F(ModelCheckTest, StartAndEndLinesAreTimeStampedInTheSystemLog) {
    EXPECT_EQ(Check(), 0);
    const std::string log = Syslog();
    const std::size_t start = log.find("Start of Model Check");
    const std::size_t end = log.find("End of Model Check");
    // Both must be found before they are compared: npos is the largest size_t, so a missing end
    // line would pass the order test.
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(start, end);
}

TEST_F(ModelCheckTest, ServicesNotAdoptedAreReleasedAndNothingIsLeftBehind) {
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Check(), 0);
    // A throwing checker leaves ModelCheck by another way than a normal return, and must release
    // its services there too.
    factory.findings = {0, 0, 2};
    EXPECT_EQ(Check(), -1);
    // Released before counting, so that nothing the logger holds enters the number of live
    // proxies.
    ModelCheckLogger::Release();
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

// A model the host gave in part is never checked as a whole: each answer the host refused or
// could not mean while the check read the model is named in the listing, the box gives the count,
// and the check ends incomplete with the counters as they were.
TEST_F(ModelCheckTest, AnAnswerTheHostRefusedEndsTheCheckIncompleteAndNamed) {
    const struct {
        const char* operation;
        orvia_test::Injected answer;
        const char* named;
    } cases[] = {
        {"ISolution::GetNumSteps", orvia_test::kMinusOne,
         "the steps of solution \"Static Bending\" (the host refused it)"},
        {"IMaterialManager::GetNumMaterials", orvia_test::kLargest, "materials, item 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " answering " + c.answer.label);
        db->Services().errorBoxes.clear();
        db->Services().listing.clear();
        db->Services().syslog.clear();
        warnings = 0;
        errors = 0;
        factory.findings = {0, 0, 0};
        orvia_test::Inject(db->Aids(), c.operation, 1, c.answer);
        EXPECT_EQ(Check(), -1);
        // Withdrawn right after the check, so that the next case meets only its own injected
        // answer and the last check meets none.
        db->Aids().ClearFailures();
        EXPECT_EQ(warnings, 0);
        EXPECT_EQ(errors, 0);
        ASSERT_EQ(db->Services().errorBoxes.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the count that follows is left open.
        EXPECT_EQ(db->Services().errorBoxes[0].message.rfind(
                      "Exception caught by ABAQUS Model Setup Check: The host refused ", 0),
                  0u)
            << db->Services().errorBoxes[0].message;
        std::string listing;
        for (const std::string& line : db->Services().listing) {
            listing += line;
        }
        EXPECT_NE(listing.find("The host refused an answer the check needed: "), std::string::npos)
            << listing;
        EXPECT_NE(listing.find(c.named), std::string::npos) << listing;
        EXPECT_NE(Syslog().find("Model Check ***INCOMPLETE***"), std::string::npos);
    }
    // The next check of the whole model passes: nothing of the refused one is left over.
    EXPECT_EQ(Check(), 0);
    ModelCheckLogger::Release();
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

// Each call lacks exactly one pointer, so each of the three refusals is seen by itself, with the
// same -1 that a throwing checker gives.
TEST_F(ModelCheckTest, NoHostOrNoCountersIsAFailureNotACrash) {
    EXPECT_EQ(ModelCheck(nullptr, 0, 0, &warnings, &errors), -1);
    EXPECT_EQ(ModelCheck(&master, 0, 0, nullptr, &errors), -1);
    EXPECT_EQ(ModelCheck(&master, 0, 0, &warnings, nullptr), -1);
}

}  // namespace
