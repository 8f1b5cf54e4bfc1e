/*
 * Checks SectionManager against an in-memory host: loading host sections, finding them, reading
 * their properties with caching, and sending them back. The fixture builds a FEM with the builder,
 * takes its section managers as owning handles and inspects the result directly in the host
 * database that builder, master and proxies share. Tests add host sections first and load
 * afterwards, since the manager does not see later additions by itself. Host failures are injected
 * by operation name and call number, and journal counts tell a cached answer from a new host
 * request. The last test writes section references through an attribute agent that resolves ids
 * with the manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "memhost/ValueKind.h"
#include "memhost/ValueRecord.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "memhost/proxies/MemSection.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/properties/Section.h"
#include "pelmor_api/properties/SectionIterator.h"
#include "pelmor_api/properties/SectionManager.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/SectionRefValue.h"

using Memhost::EntityKind;
using Memhost::Key;
using Memhost::ValueKind;
using PelmorOrvia::Attributes;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Section;
using PelmorOrvia::SectionIterator;
using PelmorOrvia::SectionManager;
using Tarvik::Caeapi::ISection;

namespace {

// Keeps the two exception parts the tests compare: the fixed title and the argument that names the
// offending id or property.
struct SectionThrown {
    std::string title;
    std::string argument;
};

SectionThrown ThrownBy(const std::function<void()>& call) {
    const CaughtException caught = CatchException(call);
    return {caught.title, caught.argument};
}

// A section that reports itself interpolated between two sections of the given names (an empty
// name: none) and hands out new objects for them. Every object counts itself while it lives.
class InterpolatedSection : public ISection {
  public:
    // The defaults give a section without interpolation ends, which is how the start and end
    // sections are made below. The counter belongs to the caller and has to outlive every object
    // that holds it.
    InterpolatedSection(std::string name, int* live, std::string start = "", std::string end = "",
                        double fraction = 0.0, bool interpolated = true)
        : name(std::move(name)),
          start(std::move(start)),
          end(std::move(end)),
          fraction(fraction),
          interpolated(interpolated),
          live(live) {
        ++*live;
    }
    ~InterpolatedSection() override { --*live; }

    const char* GetTypeName() const override { return "Rod"; }
    const char* GetName() const override { return name.c_str(); }
    // Hands out raw pointers that the caller has to delete. Both ends are filled in before the
    // result is known, so they need deleting even when the answer is false; a missing end is a
    // null pointer.
    bool GetInterpolation(ISection** startOut, ISection** endOut,
                          double* fractionOut) const override {
        *startOut = start.empty() ? nullptr : new InterpolatedSection(start, live);
        *endOut = end.empty() ? nullptr : new InterpolatedSection(end, live);
        *fractionOut = fraction;
        return interpolated;
    }
    Tarvik::Caeapi::IPropertyTable* GetPropertyTable() const override { return nullptr; }
    Tarvik::Caeapi::ILazyPropertyTable* GetEditablePropertyTable() override { return nullptr; }
    // Identity is the object's address, so a new object made for the same name is not the same
    // section.
    bool IsSame(const ISection* other) const override { return other == this; }

  private:
    std::string name;
    std::string start;
    std::string end;
    double fraction;
    bool interpolated;
    int* live;
};

// A FEM whose host values are converted from SI to millimetres: areas grow by 10^6, second
// moments of area by 10^12.
class SectionManagerTest : public ::testing::Test {
  protected:
    SectionManagerTest() {
        builder.Fem("frame_fem1.fem");
        fem.reset(master.GetWorkFem());
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(0);
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(4);
    }
    // The converter is a shared instance, so it is destroyed to keep this fixture's unit systems
    // from reaching other tests.
    ~SectionManagerTest() override { PelmorOrvia::UnitsConverter::Destroy(); }

    std::shared_ptr<const Tarvik::Caeapi::ISectionManager> HostSections() const {
        // The shared pointer takes ownership of the object the FEM returns. Each call makes a
        // separate handle, which counts as a live proxy as long as somebody keeps it.
        return std::shared_ptr<const Tarvik::Caeapi::ISectionManager>(fem->GetSectionManager());
    }
    std::shared_ptr<Tarvik::Caeapi::ISectionManager> Editable() const {
        return std::shared_ptr<Tarvik::Caeapi::ISectionManager>(fem->GetEditableSectionManager());
    }
    std::shared_ptr<ISection> HostSection(const std::string& name) const {
        // Makes a new proxy for the stored section on each call. It equals a loaded section by
        // IsSame, not by pointer.
        return std::make_shared<Memhost::MemSection>(db, builder.Find(EntityKind::Section, name));
    }
    // The FEM's sections in host order.
    std::vector<Key> HostKeys() const {
        return db->Entity(builder.Find(EntityKind::Fem, "frame_fem1.fem")).Children("sections");
    }
    std::vector<std::string> HostNames() const {
        std::vector<std::string> names;
        for (Key key : HostKeys()) {
            names.push_back(db->Entity(key).name);
        }
        return names;
    }
    // A value of a section's property table as the host holds it.
    const Memhost::ValueRecord& Stored(Key section, const std::string& name) const {
        // The name has to exist in the section's main table, because the position found is used
        // directly as an index.
        const auto& table = db->Table(db->Entity(section).Table("main"));
        return table.values[static_cast<std::size_t>(table.Find(name))];
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (SectionIterator it(manager); !it.Done(); it.Next()) {
            ids.push_back(it.GetId());
        }
        return ids;
    }
    Memhost::TestAids& Aids() { return db->Aids(); }
    // Counts host calls by operation name; the journal has to be switched on before the calls of
    // interest.
    int Calls(const std::string& operation) { return Aids().CountInJournal(operation); }

    // The order of these members matters: the database comes from the builder and the master needs
    // the database. Destruction runs backwards, so the manager lets go of its host sections while
    // FEM and database still exist.
    Memhost::HostBuilder builder;
    std::shared_ptr<Memhost::HostDb> db = builder.Db();
    Memhost::MemMaster master{db};
    std::unique_ptr<Tarvik::Caeapi::IFem> fem;
    SectionManager manager;
};

// --- Loading -------------------------------------------------------------------------------------

TEST_F(SectionManagerTest, HostSectionsAreNumberedInOrderSkippingEmptyAnswers) {
    builder.Section("Box", "Box1", 1).Section("Lost", "Rod", 2).Section("Rod", "Rod", 3);
    EXPECT_EQ(-1, manager.InitializeFromORVIA(nullptr));

    // The second GetSection call gives nothing, so "Lost" is left out. "Rod" gets id 2, not 3: ids
    // count the sections kept, not the host positions.
    Aids().InjectFailure("ISectionManager::GetSection", 2);
    ASSERT_EQ(0, manager.InitializeFromORVIA(HostSections()));
    EXPECT_EQ((std::vector<int>{1, 2}), Ids());
    SectionIterator it(manager);
    EXPECT_EQ("Box", it.GetSection().name);
    EXPECT_EQ("Box1", it.GetSection().type);
    it.Next();
    EXPECT_EQ("Rod", it.GetSection().name);
    EXPECT_EQ("Rod", it.GetSection().type);
    it.Next();
    // The iterator is already past the last section; one more step has to leave it there.
    it.Next();
    EXPECT_TRUE(it.Done());
    // Past the end the host section reads as null, while asking for the id throws.
    EXPECT_EQ(nullptr, it.GetOrviaSection());
    EXPECT_THROW(it.GetId(), Pelmor::Invariant);

    // A second load appends, numbering on from the count.
    ASSERT_EQ(0, manager.InitializeFromORVIA(HostSections()));
    // The failure was used up by the first load, so all three sections arrive now, and with two
    // already held they get 3, 4 and 5.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Ids());
}

TEST_F(SectionManagerTest, InterpolatedSectionsAreNamedAfterTheirEnds) {
    builder.Section("A", "Rod", 1).Section("B", "Rod", 2).Section("Taper", "Rod", 3);
    Memhost::EntityRecord& taper = db->Entity(builder.Find(EntityKind::Section, "Taper"));
    taper.refs["interpolationStart"] = builder.Find(EntityKind::Section, "A");
    taper.refs["interpolationEnd"] = builder.Find(EntityKind::Section, "B");
    taper.reals["fraction"] = {0.25};
    // Taken before the load, so that the difference afterwards is what the load itself keeps
    // alive.
    const int baseline = Aids().LiveProxies();
    ASSERT_EQ(0, manager.InitializeFromORVIA(HostSections()));
    EXPECT_EQ("A:B:25", manager.Find(3).GetSection().name);
    // The start and end sections handed out are gone; the three loaded ones and the manager's
    // handle remain.
    EXPECT_EQ(baseline + 4, Aids().LiveProxies());

    int live = 0;
    // The name is start, end and the fraction in percent, joined by colons. A missing end is
    // written as 0, and 0.125 gives 12.5, so the percentage is not rounded to a whole number. The
    // last case returns false from the interpolation query and keeps its own name.
    const struct {
        const char* start;
        const char* end;
        double fraction;
        bool interpolated;
        const char* name;
    } cases[] = {
        {"A", "", 0.25, true, "A:0:25"},
        {"", "B", 0.125, true, "0:B:12.5"},
        {"", "", 1.0, true, "0:0:100"},
        {"A", "B", 0.5, false, "Plain"},
    };
    for (const auto& c : cases) {
        {
            Section section(std::make_shared<InterpolatedSection>("Plain", &live, c.start, c.end,
                                                                  c.fraction, c.interpolated),
                            7);
            EXPECT_EQ(c.name, section.name);
            EXPECT_EQ(7, section.id);
            EXPECT_EQ("Rod", section.type);
            // One live object is the section itself, so the ends handed out were deleted while the
            // name was built. This also holds for the case that is not interpolated, where the
            // ends are handed out all the same.
            EXPECT_EQ(1, live) << c.name;
        }
        // Leaving the block destroys the Section, which held the last reference to its host
        // object.
        EXPECT_EQ(0, live) << c.name;
    }
}

// --- Finding ---------------------------------------------------------------------------------

TEST_F(SectionManagerTest, FindByIdAndByHostSection) {
    for (const char* name : {"S1", "S2", "S3", "S4", "S5"}) {
        builder.Section(name, "Rod", 1);
    }
    ASSERT_EQ(0, manager.InitializeFromORVIA(HostSections()));
    EXPECT_EQ(3, manager.Find(3).GetId());
    EXPECT_TRUE(manager.Find(3).GetOrviaSection()->IsSame(HostSection("S3").get()));
    // An unknown id is an exception carrying the id as text, whereas a host section that is not
    // held gives -1 below.
    const SectionThrown missing = ThrownBy([&] { manager.Find(7); });
    EXPECT_EQ("Invalid section id", missing.title);
    EXPECT_EQ("7", missing.argument);
    EXPECT_THROW(manager.Find(-1), Pelmor::Invariant);

    // Module-made sections have no host object until they are sent.
    manager.Add("Box1", 9, "Made", Attributes());
    EXPECT_EQ("Made", manager.Find(9).GetSection().name);
    EXPECT_EQ(nullptr, manager.Find(9).GetOrviaSection());

    EXPECT_EQ(4, manager.FindOrviaSection(HostSection("S4")));
    builder.Section("Beam", "Rod", 1);
    EXPECT_EQ(-1, manager.FindOrviaSection(HostSection("Beam")));
    EXPECT_EQ(-1, manager.FindOrviaSection(nullptr));
    // A host section met later is appended with the next id.
    manager.Append(Section(HostSection("Beam"), manager.NumSections() + 1));
    EXPECT_EQ(7, manager.FindOrviaSection(HostSection("Beam")));
}

// --- Property queries ------------------------------------------------------------------------

class SectionPropertyTest : public SectionManagerTest {
  protected:
    // Sets up one section backed by the host, id 1, and one with cached values alone, id 2. The
    // load is checked with EXPECT_EQ because fatal assertions cannot be used in a constructor. The
    // journal starts last, so setup calls do not enter the counts.
    SectionPropertyTest() {
        builder.Section("Box", "Box1", 1)
            .Set("Area", 2.0e-4)
            .Set("Cells", 3)
            .Property("NoCells", {ValueKind::Integer})
            .Set("Label", "box");
        Attributes cached;
        cached.SetDouble("Area", 150.0);
        cached.SetInteger("Cells", 2);
        EXPECT_EQ(0, manager.InitializeFromORVIA(HostSections()));
        manager.Add("Box1", 2, "Made", cached);
        Aids().SetJournal(true);
    }
};

TEST_F(SectionPropertyTest, DoublesAreConvertedAndCachedButBlanksAreNot) {
    SectionIterator box = manager.Find(1);
    // The host's 2.0e-4 is multiplied by 10^6 and gives 200. The second call returns the same
    // value without another host request, so the converted value is cached and is not converted
    // twice.
    EXPECT_DOUBLE_EQ(200.0, box.GetDouble("Area", -777777.0));
    EXPECT_DOUBLE_EQ(200.0, box.GetDouble("Area", -777777.0));
    EXPECT_EQ(1, Calls("IPropertyTable::GetValue"));

    // "Izz" is blank: each call answers its own default and asks the host again.
    EXPECT_DOUBLE_EQ(5.0, box.GetDouble("Izz", 5.0));
    // Caching the first default of 5 would make this call answer 5 instead of 7. That is why a
    // blank leaves no attribute behind.
    EXPECT_DOUBLE_EQ(7.0, box.GetDouble("Izz", 7.0));
    EXPECT_EQ(3, Calls("IPropertyTable::GetValue"));
    EXPECT_FALSE(box.GetSection().attributes.Has("Izz"));

    EXPECT_EQ(3, box.GetInteger("Cells"));
    EXPECT_EQ(3, box.GetInteger("Cells"));
    // GetInteger takes no default, so a blank integer answers -777777. "Cells" cost one request
    // for its two calls and this one costs another, which takes the count from 3 to 5.
    EXPECT_EQ(-777777, box.GetInteger("NoCells"));
    EXPECT_EQ(5, Calls("IPropertyTable::GetValue"));

    // A value of the wrong type is refused with the property's name, and so is a name the table
    // does not have.
    const SectionThrown notDouble = ThrownBy([&] { box.GetDouble("Label", 0.0); });
    EXPECT_EQ("section property is not double", notDouble.title);
    EXPECT_EQ("Label", notDouble.argument);
    const SectionThrown notInteger = ThrownBy([&] { box.GetInteger("Area"); });
    EXPECT_EQ("section property is not integer", notInteger.title);
    EXPECT_EQ("Area", notInteger.argument);
    const SectionThrown missing = ThrownBy([&] { box.GetDouble("Missing", 0.0); });
    EXPECT_EQ("Null section property", missing.title);
    EXPECT_EQ("Missing", missing.argument);

    // "Iyy" has not been read before, so the getter has to go to the host and meets the missing
    // table. A cached name such as "Area" would not show the failure.
    Aids().InjectFailure("ISection::GetPropertyTable", 1);
    EXPECT_EQ("Null section property table", ThrownBy([&] { box.GetDouble("Iyy", 0.0); }).title);
}

TEST_F(SectionPropertyTest, ModuleMadeSectionsAnswerFromTheCacheOnly) {
    SectionIterator made = manager.Find(2);
    // The cached 150 comes back as it was set; unit conversion applies to values read from the
    // host, not to cached ones.
    EXPECT_DOUBLE_EQ(150.0, made.GetDouble("Area", 0.0));
    EXPECT_EQ(2, made.GetInteger("Cells"));
    EXPECT_EQ("Null Section", ThrownBy([&] { made.GetDouble("Izz", 0.0); }).title);
    EXPECT_EQ("Null Section", ThrownBy([&] { made.GetInteger("Count"); }).title);
}

TEST_F(SectionPropertyTest, HasPropertyNeverThrows) {
    SectionIterator box = manager.Find(1);
    SectionIterator made = manager.Find(2);
    // "Izz" is blank but present: the question is whether the property exists, not whether it has
    // a value.
    EXPECT_TRUE(box.HasProperty("Izz"));
    EXPECT_FALSE(box.HasProperty("Missing"));
    EXPECT_TRUE(made.HasProperty("Area"));
    EXPECT_FALSE(made.HasProperty("Izz"));
    Aids().InjectFailure("ISection::GetPropertyTable", 1);
    // A missing property table counts as not having the property, where GetDouble throws for the
    // same failure.
    EXPECT_FALSE(box.HasProperty("Izz"));
}

// --- Sending ---------------------------------------------------------------------------------

TEST_F(SectionManagerTest, EmptyHandleAndNothingToSend) {
    EXPECT_EQ(-1, manager.SendToORVIA(nullptr, ImportOffsets()));
    // Fetched before the journal is switched on, so that an empty journal means that sending an
    // empty manager makes no host call at all.
    std::shared_ptr<Tarvik::Caeapi::ISectionManager> sections = Editable();
    Aids().SetJournal(true);
    EXPECT_EQ(0, manager.SendToORVIA(sections, ImportOffsets()));
    EXPECT_TRUE(Aids().Journal().empty());
}

TEST_F(SectionManagerTest, SendingCreatesEverySectionAndCommitsItsValues) {
    builder.Section("Box", "Box1", 1);
    ASSERT_EQ(0, manager.InitializeFromORVIA(HostSections()));
    Attributes attributes;
    attributes.SetDouble("Area", 3.0e-4);
    // -777777 marks a value as unset. Converted like a real number it would reach the host as a
    // huge negative area moment.
    attributes.SetDouble("Izz", -777777.0);
    attributes.SetDouble("Unknown", 1.0);
    manager.Add("Rod", 2, "R1", attributes);
    Aids().SetJournal(true);

    ASSERT_EQ(0, manager.SendToORVIA(Editable(), ImportOffsets()));
    // The loaded Box is created again beside the original and does not overwrite it, so the host
    // holds two sections of that name.
    EXPECT_EQ((std::vector<std::string>{"Box", "Box", "R1"}), HostNames());
    EXPECT_EQ(2, Calls("ILazyPropertyTable::Commit"));

    const Key rod = HostKeys().back();
    EXPECT_EQ("Rod", db->Entity(rod).typeName);
    EXPECT_FALSE(Stored(rod, "Area").isNull);
    // Values are scaled on the way out as well: 3.0e-4 times 10^6 is stored as 300.
    EXPECT_DOUBLE_EQ(300.0, Stored(rod, "Area").real);
    // The unset value clears the host value instead of being converted; "Unknown" is skipped.
    EXPECT_TRUE(Stored(rod, "Izz").isNull);
    EXPECT_EQ(1, Calls("IDoubleValue::SetNull"));
    EXPECT_EQ(1, Calls("IDoubleValue::SetValue"));
    // The entries stand for the new sections now.
    SectionIterator sent = manager.Find(2);
    ASSERT_NE(nullptr, sent.GetOrviaSection());
    EXPECT_EQ(2, manager.FindOrviaSection(std::make_shared<Memhost::MemSection>(db, rod)));
    // Key 1 is the new Box, while key 0 is the one it was loaded from. The entry has moved to the
    // copy, so later references point to the section that was sent.
    EXPECT_EQ(1,
              manager.FindOrviaSection(std::make_shared<Memhost::MemSection>(db, HostKeys()[1])));
}

TEST_F(SectionManagerTest, IntoAnExistingModelNamesAreMadeUnique) {
    builder.Section("Box", "Box1", 1).Section("Box_1", "Box1", 2);
    manager.Add("Box1", 1, "Box", Attributes());
    manager.Add("Rod", 2, "Rod", Attributes());
    ImportOffsets offsets;
    // A single nonzero offset is enough to make this an import into the existing model, where
    // section names must not clash.
    offsets.SetOffsets(0, 0, 0, 0, 100);
    ASSERT_EQ(0, manager.SendToORVIA(Editable(), offsets));
    // "Box" and "Box_1" are both taken, so the suffix counts on to "Box_2". "Rod" is free and
    // stays as it is.
    EXPECT_EQ((std::vector<std::string>{"Box", "Box_1", "Box_2", "Rod"}), HostNames());
    // Outside an import into the existing model the name is taken as it is.
    ASSERT_EQ(0, manager.SendToORVIA(Editable(), ImportOffsets()));
    // The second send creates both sections again after the four existing ones, so its Box is at
    // index 4 and repeats a name already in use.
    EXPECT_EQ("Box", HostNames()[4]);
}

TEST_F(SectionManagerTest, RefusalsStopTheSending) {
    for (int id : {1, 2, 3}) {
        manager.Add("Rod", id, "R" + std::to_string(id), Attributes());
    }
    // The second creation fails and the sending stops there. R1 stays in the host and its entry is
    // linked to it, R2 has no host section, and R3 is not tried.
    Aids().InjectFailure("ISectionManager::CreateSection", 2);
    EXPECT_EQ(-1, manager.SendToORVIA(Editable(), ImportOffsets()));
    EXPECT_EQ((std::vector<std::string>{"R1"}), HostNames());
    EXPECT_NE(nullptr, manager.Find(1).GetOrviaSection());
    EXPECT_EQ(nullptr, manager.Find(2).GetOrviaSection());

    // Here the section is created before its table is refused. It is not removed again, so the
    // host holds two sections although the send answers -1.
    Aids().InjectFailure("ISection::GetEditablePropertyTable", 1);
    EXPECT_EQ(-1, manager.SendToORVIA(Editable(), ImportOffsets()));
    EXPECT_EQ(2u, HostNames().size());
}

// --- The attribute agent over the manager --------------------------------------------------------

TEST_F(SectionManagerTest, AgentWritesSectionReferencesThroughTheManager) {
    builder.Section("Fore", "Rod", 1).Section("Aft", "Rod", 2).Physical("Beam", "Beam Property", 1);
    const Key table = db->Entity(builder.Find(EntityKind::Physical, "Beam")).Table("main");
    ASSERT_EQ(0, manager.InitializeFromORVIA(HostSections()));
    PelmorOrvia::AttOrviaAgent agent;
    agent.SetSectionManager(&manager);
    auto hostTable = std::make_shared<Memhost::MemPropertyTable>(db, table);
    // Looks the value up again on each call, so it shows the state after the latest send. The pair
    // holds the first and second section reference.
    const auto stored = [&] {
        const auto& values = db->Table(table).values;
        const auto& value = values[static_cast<std::size_t>(db->Table(table).Find("section"))];
        return std::make_pair(value.ref, value.secondRef);
    };
    const Key fore = builder.Find(EntityKind::Section, "Fore");
    const Key aft = builder.Find(EntityKind::Section, "Aft");

    PelmorOrvia::SectionRefValue single;
    single.SetForeSection(2);
    Attributes list;
    list.SetSectionRef("section", single);
    agent.SendToORVIA(list, hostTable);
    // Id 2 is resolved to the host section Aft. An untapered reference leaves the second one at
    // key 0, which stands for none.
    EXPECT_EQ(std::make_pair(aft, Key(0)), stored());

    PelmorOrvia::SectionRefValue tapered;
    tapered.SetTapered(1);
    tapered.SetForeSection(1);
    tapered.SetAftSection(2);
    list.SetSectionRef("section", tapered);
    agent.SendToORVIA(list, hostTable);
    // With tapering set, ids 1 and 2 fill both references. Setting "section" again replaced the
    // earlier entry in the list, so a single value is written.
    EXPECT_EQ(std::make_pair(fore, aft), stored());

    single.SetForeSection(3);
    list.SetSectionRef("section", single);
    // Id 3 is not in the manager, and its lookup error comes through the agent unchanged instead
    // of being skipped.
    EXPECT_EQ("Invalid section id", ThrownBy([&] { agent.SendToORVIA(list, hostTable); }).title);
}

}  // namespace
