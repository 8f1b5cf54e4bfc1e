/*
 * Calls the dialog hooks directly on dialogs built in an in-memory host and checks what they
 * store, print and answer. A test first calls OpenDialog(), which makes a new table the current
 * one, then adds values to it, runs DialogCreate, DialogUpdate or DialogApply through the proxy,
 * and reads the record back with Stored() or the host's listing and error boxes. The update and
 * apply hooks also bind the process-wide Stavel object to the host, so tests that count live
 * proxies destroy it before comparing.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/DialogHooks.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "pelmor_api/services/Stavel.h"

namespace {

using Memhost::ValueKind;
using Memhost::ValueKinds;
using Memhost::ValueRecord;
using Lines = std::vector<std::string>;
using Toggles = std::array<bool, 3>;  // ODB, FIL, DAT

// The hooks pick their work by the dialog's name, matched with its case: "Abaqus Structural Output
// Requests" is left alone.
const char* const kStructural = "abaqus structural output requests";
const char* const kThermal = "abaqus thermal output requests";
const char* const kLaminate = "Laminate Property";
const char* const kBolt = "AbaqusClearanceBoltContact";
// This text is also the key under which the host's translation is looked up, so it has to match
// the hook's wording exactly.
const char* const kBoltText =
    "The bolt axis should be defined with two points along the bolt hole center axis.";

// One dialog's property table in an in-memory host, built value by value.
class DialogHooksTest : public ::testing::Test {
  protected:
    // Points tableKey and the proxy at a fresh table, so a test can open several dialogs in turn;
    // Add() and Stored() then work on the latest one.
    void OpenDialog(const std::string& name) {
        Memhost::PropertyTableRecord record;
        record.name = name;
        record.typeName = name;
        tableKey = db->AddTable(record);
        dialog = std::make_unique<Memhost::MemPropertyTable>(db, tableKey);
    }
    // The reference points into a vector that grows with each call, so it is good only until the
    // next Add(). Fill the value in before adding another.
    ValueRecord& Add(const std::string& name, ValueKinds kinds) {
        ValueRecord value;
        value.name = name;
        value.displayName = name;
        value.kinds = kinds;
        auto& values = db->Table(tableKey).values;
        values.push_back(value);
        return values.back();
    }
    ValueRecord& Stored(const std::string& name) {
        auto& table = db->Table(tableKey);
        return table.values[static_cast<std::size_t>(table.Find(name))];
    }
    void AddOutputRequests(const std::string& text, Toggles toggles) {
        Add("result file type", {ValueKind::String}).text = text;
        const char* const names[] = {"ODBtoggle", "FILtoggle", "DATtoggle"};
        for (std::size_t i = 0; i < 3; ++i) {
            Add(names[i], {ValueKind::Bool}).boolean = toggles[i];
        }
    }
    Toggles StoredToggles() {
        return {Stored("ODBtoggle").boolean, Stored("FILtoggle").boolean,
                Stored("DATtoggle").boolean};
    }
    // An unset value still has a number in its record; isNull alone marks it as blank.
    void AddDouble(const std::string& name, double value, bool set = true) {
        ValueRecord& record = Add(name, {ValueKind::Double});
        record.real = value;
        record.isNull = !set;
    }
    // Ply n with its material (none when empty), thickness and angle; unset when not given.
    void AddPly(int n, const std::string& material, const double* thickness, const double* angle) {
        // The material has to be linked before AddDouble() runs below, because that appends to the
        // same vector and may move this record.
        ValueRecord& reference = Add("material" + std::to_string(n), {ValueKind::Material});
        if (!material.empty()) {
            Memhost::EntityRecord record;
            record.kind = Memhost::EntityKind::Material;
            record.name = material;
            reference.ref = db->Add(record);
        }
        AddDouble("T" + std::to_string(n), thickness ? *thickness : 0.0, thickness != nullptr);
        AddDouble("THETA" + std::to_string(n), angle ? *angle : 0.0, angle != nullptr);
    }
    void AddPly(int n, const std::string& material, double thickness, double angle) {
        AddPly(n, material, &thickness, &angle);
    }
    // Plies from..25 without material and of thickness 0.
    void AddEmptyPlies(int from) {
        for (int n = from; n <= 25; ++n) {
            AddPly(n, "", 0.0, 0.0);
        }
    }
    int Update(const char* item = "AbqPliesSummary") {
        return DialogUpdate(&master, 0, dialog.get(), 0, item);
    }
    const Lines& Listing() { return db->Services().listing; }

    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::MemMaster master{db};
    Memhost::Key tableKey = 0;
    std::unique_ptr<Memhost::MemPropertyTable> dialog;
};

TEST_F(DialogHooksTest, CreateSetsTheTogglesFromTheResultFileType) {
    struct Case {
        const char* text;
        Toggles before;
        Toggles after;
    };
    // The text is read in groups of three letters, each matched exactly. "odbfi" sets only ODB, as
    // "fi" is too short, and "xodbfil" splits into "xod", "bfi" and "l", which match nothing.
    // Toggles not named are switched off, with one exception: "none" leaves them all as they were.
    // "NONE" isn't that word, so it clears them. The order of the groups and repeats make no
    // difference.
    const Case cases[] = {
        {"odbfil", {false, false, true}, {true, true, false}},
        {"none", {true, false, true}, {true, false, true}},
        {"odbfi", {false, true, true}, {true, false, false}},
        {"datodb", {false, false, false}, {true, false, true}},
        {"odbodb", {false, false, false}, {true, false, false}},
        {"xodbfil", {false, false, false}, {false, false, false}},  // groups of three only
        {"", {true, true, true}, {false, false, false}},
        {"NONE", {true, true, true}, {false, false, false}},
        {"ODB", {true, true, true}, {false, false, false}},
    };
    for (const char* name : {kStructural, kThermal}) {
        for (const Case& c : cases) {
            OpenDialog(name);
            AddOutputRequests(c.text, c.before);
            EXPECT_EQ(DialogCreate(&master, 0, dialog.get(), 0), 0);
            EXPECT_EQ(StoredToggles(), c.after) << name << " / " << c.text;
            EXPECT_EQ(Stored("result file type").text, c.text);
        }
    }
}

TEST_F(DialogHooksTest, ApplyWritesTheCodesOfTheSetTogglesInTheirOrder) {
    struct Case {
        Toggles toggles;
        const char* text;
    };
    // The codes are joined in the fixed order odb, fil, dat, whatever was stored before, and no
    // set toggle gives "none". The toggles themselves must come out unchanged.
    const Case cases[] = {
        {{false, false, true}, "dat"},   {{true, false, true}, "odbdat"},
        {{false, false, false}, "none"}, {{true, true, true}, "odbfildat"},
        {{false, true, false}, "fil"},
    };
    for (const char* name : {kStructural, kThermal}) {
        for (const Case& c : cases) {
            OpenDialog(name);
            AddOutputRequests("stale", c.toggles);
            EXPECT_EQ(DialogApply(&master, 0, dialog.get(), 0), 0);
            EXPECT_EQ(Stored("result file type").text, c.text) << name;
            EXPECT_EQ(StoredToggles(), c.toggles);
        }
    }
}

TEST_F(DialogHooksTest, OtherDialogsAndIncompleteOnesAreLeftAlone) {
    // A dialog of another name, or one named in another case, changes nothing.
    for (const char* name : {"Abaqus Structural Output Requests", "Solver Options", ""}) {
        OpenDialog(name);
        AddOutputRequests("odb", {false, true, false});
        EXPECT_EQ(DialogCreate(&master, 0, dialog.get(), 0), 0);
        EXPECT_EQ(DialogApply(&master, 0, dialog.get(), 0), 0);
        EXPECT_EQ(StoredToggles(), (Toggles{false, true, false})) << name;
        EXPECT_EQ(Stored("result file type").text, "odb");
    }
    // Create without a result file type does nothing; apply with a toggle missing fails
    // quietly before it writes.
    OpenDialog(kStructural);
    // FILtoggle and DATtoggle are missing. Had the hook written as it read, the text would have
    // become "odb"; that it stays "fil" shows all toggles are read first.
    Add("ODBtoggle", {ValueKind::Bool}).boolean = true;
    Add("result file type", {ValueKind::String}).text = "fil";
    EXPECT_EQ(DialogApply(&master, 0, dialog.get(), 0), 0);
    EXPECT_EQ(Stored("result file type").text, "fil");
    OpenDialog(kThermal);
    Add("ODBtoggle", {ValueKind::Bool}).boolean = true;
    EXPECT_EQ(DialogCreate(&master, 0, dialog.get(), 0), 0);
    EXPECT_TRUE(Stored("ODBtoggle").boolean);
}

TEST_F(DialogHooksTest, ThePliesSummaryListsThePliesUpToTheFirstEmptyOne) {
    OpenDialog(kLaminate);
    AddPly(1, "Carbon UD", 0.5, 0.0);
    // The angle is stored in radians and listed in degrees: 0.7853981633974483 is a quarter of pi
    // and prints as 45.00.
    AddPly(2, "Glass", 0.25, 0.7853981633974483);
    // The angle of 1.0 doesn't keep this ply in the list, since only material and thickness
    // decide. Ply 4 is complete, but comes after the stop and is not printed.
    AddPly(3, "", 0.0, 1.0);
    AddPly(4, "Never read", 1.0, 1.0);
    AddEmptyPlies(5);
    db->Services().translations = {{"Ply", "Lage"}, {"Material", "Werkstoff"}};
    const int baseline = db->Aids().LiveProxies();

    EXPECT_EQ(Update(), 0);

    // The columns are right-aligned with widths 10, 10, 10 and 16 and one blank between them.
    // Headings without a translation appear in English.
    EXPECT_EQ(Listing(), (Lines{"      Lage  Thickness      Angle        Werkstoff",
                                "         1       0.50       0.00        Carbon UD",
                                "         2       0.25      45.00            Glass"}));
    EXPECT_EQ(db->Services().listingOpens, 1);
    EXPECT_EQ(db->Services().listingCloses, 1);
    // Updating bound the Stavel object to this host, and that binding would count as a live proxy.
    // Destroying it first leaves only real leaks to show in the comparison.
    PelmorOrvia::Stavel::Destroy();
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST_F(DialogHooksTest, ThePliesSummaryStopsOnlyAtAThinPlyWithoutMaterial) {
    OpenDialog(kLaminate);
    const double* unset = nullptr;
    AddPly(1, "", unset, unset);   // an unset thickness is not below the bound
    // A ply ends the list only when it has no material and its thickness is below 1e-13 in size.
    // Each of the first four plies misses that condition in a different way.
    AddPly(2, "Resin", 0.0, 0.0);  // a material keeps a thin ply
    AddPly(3, "", 1e-13, 0.0);     // exactly at the bound: listed
    AddPly(4, "", -1e-12, 0.0);    // negative: by its size
    for (int n = 5; n <= 25; ++n) {
        AddPly(n, "M", 0.1, 0.0);
    }
    EXPECT_EQ(Update(), 0);
    // One heading and 25 plies, the most a laminate dialog lists here. An unset number is printed
    // as -777777, and the angle is still converted: -777777 times about 57.2957787 gives
    // -44563338.84. That factor is slightly below 180/pi, which would give -44563339.50, so
    // changing its precision changes this line.
    ASSERT_EQ(Listing().size(), 26u);
    // The unset angle is printed as a value too.
    EXPECT_EQ(Listing()[1], "         1 -777777.00 -44563338.84" + std::string(17, ' '));
    EXPECT_EQ(Listing()[2], "         2       0.00       0.00            Resin");
    EXPECT_EQ(Listing()[3], "         3       0.00       0.00" + std::string(17, ' '));
    EXPECT_EQ(Listing()[4], "         4      -0.00       0.00" + std::string(17, ' '));
    EXPECT_EQ(Listing()[25], "        25       0.10       0.00                M");
}

TEST_F(DialogHooksTest, ThePliesSummaryPrintsHostTextsAsTheyStand) {
    OpenDialog(kLaminate);
    const std::string longName(300, 'x');
    AddPly(1, "%s%n%d", 1e300, 0.0);
    AddPly(2, longName, 1.0, 0.0);
    AddEmptyPlies(3);
    db->Services().translations = {{"Ply", "%n%s"}};
    EXPECT_EQ(Update(), 0);
    ASSERT_EQ(Listing().size(), 3u);
    EXPECT_EQ(Listing()[0].substr(0, 10), "      %n%s");
    // 1e300 with two decimals takes 301 digits, the point and 2 more, which makes 304 characters.
    // The column widths are minimums, so neither this number nor the name of 300 letters is cut,
    // and a fixed-size line buffer would not do.
    EXPECT_EQ(Listing()[1].size(), 10u + 1 + 304 + 1 + 10 + 1 + 16);  // 1e300 in full
    EXPECT_EQ(Listing()[1].substr(Listing()[1].size() - 7), " %s%n%d");
    EXPECT_EQ(Listing()[2], "         2       1.00       0.00 " + longName);
}

TEST_F(DialogHooksTest, AFailedPliesSummaryClosesTheListingAndAnswersZero) {
    OpenDialog(kLaminate);
    AddPly(1, "Carbon", 0.5, 0.0);
    Add("material2", {ValueKind::Material});
    AddDouble("T2", 0.5);  // no THETA2
    const int baseline = db->Aids().LiveProxies();
    EXPECT_EQ(Update(), 0);
    // The heading and ply 1 were already printed when the missing angle of ply 2 ended the run.
    // They stay in the listing, and the window is still closed exactly once.
    EXPECT_EQ(Listing().size(), 2u);
    EXPECT_EQ(db->Services().listingOpens, 1);
    EXPECT_EQ(db->Services().listingCloses, 1);
    PelmorOrvia::Stavel::Destroy();
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST_F(DialogHooksTest, OnlyThePliesItemOfTheLaminateDialogPrints) {
    OpenDialog(kLaminate);
    AddPly(1, "Carbon", 0.5, 0.0);
    AddEmptyPlies(2);
    // The item name must match completely; a trailing blank or another case is enough to be
    // ignored.
    for (const char* item : {"AbqPliesSummary ", "abqpliessummary", "T1", ""}) {
        EXPECT_EQ(Update(item), 0);
    }
    EXPECT_EQ(Update(nullptr), 0);
    EXPECT_EQ(DialogApply(&master, 0, dialog.get(), 0), 0);
    EXPECT_EQ(DialogCreate(&master, 0, dialog.get(), 0), 0);
    OpenDialog(kStructural);
    AddPly(1, "Carbon", 0.5, 0.0);
    EXPECT_EQ(Update(), 0);
    EXPECT_TRUE(Listing().empty());
    EXPECT_EQ(db->Services().listingOpens, 0);
}

TEST_F(DialogHooksTest, UpdateAndApplyBindTheHostsDataManagementObject) {
    // A name only the host's data management object can resolve, which shows whether a hook has
    // bound it. The dialog is one the hooks otherwise ignore, so binding doesn't depend on the
    // dialog's name.
    db->GetSession().managedNames = {{"@ref", "resolved"}};
    OpenDialog("Solver Options");
    struct Case {
        const char* hook;
        std::function<int()> call;
        bool binds;
    };
    const Case cases[] = {
        {"create", [&] { return DialogCreate(&master, 0, dialog.get(), 0); }, false},
        {"update", [&] { return Update("anything"); }, true},
        {"apply", [&] { return DialogApply(&master, 0, dialog.get(), 0); }, true},
    };
    for (const Case& c : cases) {
        // Clears the binding left by the previous row; without this, "apply" would pass on what
        // "update" had bound.
        PelmorOrvia::Stavel::Destroy();
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(PelmorOrvia::Stavel::Instance().ResolveName("@ref"), c.binds ? "resolved" : "")
            << c.hook;
    }
}

TEST_F(DialogHooksTest, TheBoltAxisMustBeGivenByTwoPoints) {
    db->Services().translations = {{kBoltText, "Zwei Punkte, bitte."}};
    OpenDialog(kBolt);
    Add("Local Axis", {ValueKind::Vector}).defined = true;
    EXPECT_EQ(DialogApply(&master, 0, dialog.get(), 0), 0);
    EXPECT_TRUE(db->Services().errorBoxes.empty());

    Stored("Local Axis").defined = false;
    // The accepted call above has already bound the object. It is dropped before the baseline is
    // taken, so both counts are made without it.
    PelmorOrvia::Stavel::Destroy();
    const int baseline = db->Aids().LiveProxies();
    // The answer 1 rejects the dialog; the hooks answer 0 in the other cases tested here, quiet
    // failures included.
    EXPECT_EQ(DialogApply(&master, 0, dialog.get(), 0), 1);
    ASSERT_EQ(db->Services().errorBoxes.size(), 1u);
    EXPECT_EQ(db->Services().errorBoxes[0].title, "Form Validation");
    EXPECT_EQ(db->Services().errorBoxes[0].message, "Zwei Punkte, bitte.\n");
    PelmorOrvia::Stavel::Destroy();
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);

    // Only apply checks the axis; a dialog without one fails quietly and is accepted.
    EXPECT_EQ(DialogCreate(&master, 0, dialog.get(), 0), 0);
    EXPECT_EQ(Update(), 0);
    OpenDialog(kBolt);
    EXPECT_EQ(DialogApply(&master, 0, dialog.get(), 0), 0);
    EXPECT_EQ(db->Services().errorBoxes.size(), 1u);
}

// A host whose services throw as soon as they are asked for.
class ThrowingServicesMaster : public Tarvik::Caeapi::IMaster {
  public:
    Tarvik::Caeapi::IServices* CreateServices() override {
        throw std::runtime_error("no services today");
    }
    Tarvik::Caeapi::IStavel* GetStavel() const override { return nullptr; }
    Tarvik::Caeapi::IFem* GetWorkFem() const override { return nullptr; }
    Tarvik::Caeapi::ISim* GetWorkSim() const override { return nullptr; }
    Tarvik::Caeapi::IFem* GetEditableWorkFem() override { return nullptr; }
    Tarvik::Caeapi::IPropList* GetPropList() const override { return nullptr; }
    int CreateFemAndSim(const char*, const char*, const char*, const char*, const char*, int,
                        const char*, int, Tarvik::Caeapi::IFem**, Tarvik::Caeapi::ISim**) override {
        return 0;
    }
};

TEST_F(DialogHooksTest, ARejectionStandsWhenTheErrorBoxFails) {
    OpenDialog(kBolt);
    Add("Local Axis", {ValueKind::Vector});
    ThrowingServicesMaster failing;
    // The axis is undefined, so the dialog must be refused even though the user can't be told why.
    // With the axis defined, the same host gets 0, which shows the 1 comes from the axis and not
    // from the exception.
    EXPECT_EQ(DialogApply(&failing, 0, dialog.get(), 0), 1);
    Stored("Local Axis").defined = true;
    EXPECT_EQ(DialogApply(&failing, 0, dialog.get(), 0), 0);
}

TEST_F(DialogHooksTest, MissingHostOrDialogAnswersZero) {
    OpenDialog(kBolt);
    // The axis is left undefined on purpose: with a host this dialog would be rejected with 1, so
    // the 0 below comes from the missing host.
    Add("Local Axis", {ValueKind::Vector});
    EXPECT_EQ(DialogApply(nullptr, 0, dialog.get(), 0), 0);
    EXPECT_EQ(DialogUpdate(nullptr, 0, dialog.get(), 0, "AbqPliesSummary"), 0);
    // Covers a missing dialog both with and without a host. The cast gives both list entries the
    // same pointer type, without which the braced list has no deducible element type.
    for (Memhost::MemMaster* host : {&master, static_cast<Memhost::MemMaster*>(nullptr)}) {
        EXPECT_EQ(DialogCreate(host, 0, nullptr, 0), 0);
        EXPECT_EQ(DialogUpdate(host, 0, nullptr, 0, "AbqPliesSummary"), 0);
        EXPECT_EQ(DialogApply(host, 0, nullptr, 0), 0);
    }
    EXPECT_TRUE(db->Services().errorBoxes.empty());
}

}  // namespace
