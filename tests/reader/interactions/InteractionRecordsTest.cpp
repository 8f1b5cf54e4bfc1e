/*
 * Checks how the record lists gather contact pairs, surface interactions, clearances, ties,
 * couplings, interferences, friction changes and rigid bodies. A test fills a list's current
 * record, closes it with an Add call and then reads the stored records back by number or by name.
 * What survives into the next current record differs from list to list, so many checks pin down
 * which fields are kept and which are cleared. At and PairAt count from 1, and a number or name
 * that matches nothing yields a record whose fields show the miss, not an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/interactions/abrChangeFrictionList.h"
#include "reader/interactions/abrClearanceList.h"
#include "reader/interactions/abrCouplingList.h"
#include "reader/interactions/abrInteractionList.h"
#include "reader/interactions/abrInterferenceList.h"
#include "reader/interactions/abrRigidBodyList.h"
#include "reader/interactions/abrTieList.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// Keeps the stored order, so comparing the result with a literal list also catches a lost,
// repeated or misplaced property.
std::vector<std::string> PropertyNames(const abrInteraction& interaction) {
    std::vector<std::string> names;
    for (const abrInteractionProperty& property : interaction.Properties()) {
        names.push_back(property.name);
    }
    return names;
}

TEST(abrInteractionList, SurfaceInteractionsOfOneNameMergeInReadingOrder) {
    abrInteractionList list;
    // *SURFACE INTERACTION, NAME=INT1 with *FRICTION and *SURFACE BEHAVIOR, each line ending
    // the block; then INT2; then INT1 again.
    list.CurrentInteraction().SetName("INT1");
    // Properties go to the current interaction and reach the stored ones when AddInteraction
    // closes the block.
    list.AddInteractionInt("FRICTION", 1);
    list.AddInteractionReal("FCOEFF1", 0.2);
    list.AddInteraction();
    list.AddInteractionText("PRESOVCL", "HARD");
    list.AddInteraction();
    // Closing a block empties the properties but keeps the name. That is how PRESOVCL, added
    // without naming anything again, still lands in INT1.
    EXPECT_EQ(list.CurrentInteraction().Name(), "INT1");
    EXPECT_TRUE(list.CurrentInteraction().Properties().empty());
    list.CurrentInteraction().SetName("INT2");
    list.AddInteractionInt("NOSEPARATION", 1);
    list.AddInteraction();
    list.CurrentInteraction().SetName("INT1");
    list.AddInteractionReal("FCOEFF2", 0.3);
    list.AddInteraction();

    // Four AddInteraction calls leave two records, because a block whose name is already stored is
    // merged into that record instead of being appended.
    ASSERT_EQ(list.InteractionCount(), 2);
    const abrInteraction& first = list.FindInteraction("INT1");
    EXPECT_EQ(first.Valid(), 1);
    // FCOEFF2 comes last although INT2 was read in between: merging appends to the end of the
    // existing properties.
    EXPECT_EQ(PropertyNames(first),
              (std::vector<std::string>{"FRICTION", "FCOEFF1", "PRESOVCL", "FCOEFF2"}));
    // The merged record keeps the place of its first block. This vector is indexed from 0, unlike
    // PairAt.
    EXPECT_EQ(list.Interactions()[0].Name(), "INT1");
    EXPECT_EQ(PropertyNames(list.FindInteraction("INT2")),
              (std::vector<std::string>{"NOSEPARATION"}));

    // Names are compared with case, so "int1" misses INT1. The miss shows both in the name
    // "InValid" and in a Valid() of 0.
    const abrInteraction& missing = list.FindInteraction("int1");
    EXPECT_EQ(missing.Name(), "InValid");
    EXPECT_EQ(missing.Valid(), 0);
    EXPECT_TRUE(missing.Properties().empty());
}

TEST(abrInteraction, PropertyLookupsReportWhyNothingWasFound) {
    abrInteraction interaction;
    // The starting values are ones no stored property holds, so a lookup that wrote its output
    // without finding anything would show.
    int integer = -7;
    double real = -7.0;
    std::string text = "untouched";
    // An interaction with no properties at all gives its own result, distinct from
    // PROPERTY_NOT_FOUND, which needs at least one stored property.
    EXPECT_EQ(interaction.GetInt("ROUGH", integer), PROPERTY_NONE_STORED);

    interaction.AddInt("ROUGH", 1);
    interaction.AddReal("FCOEFF1", 0.25);
    interaction.AddText("TYPE", "SURFACE TO SURFACE");
    interaction.AddInt("ROUGH", 2);  // a later one of the same name is never reached
    EXPECT_EQ(interaction.CurrentProperty().intValue, 2);

    // Lookup stops at the first ROUGH, giving 1, while CurrentProperty above gives the one added
    // last, 2.
    EXPECT_EQ(interaction.GetInt("ROUGH", integer), PROPERTY_FOUND);
    EXPECT_EQ(integer, 1);
    EXPECT_EQ(interaction.GetReal("FCOEFF1", real), PROPERTY_FOUND);
    EXPECT_EQ(real, 0.25);
    EXPECT_EQ(interaction.GetText("TYPE", text), PROPERTY_FOUND);
    EXPECT_EQ(text, "SURFACE TO SURFACE");

    // The successful lookup above left 1 here, so the marker is put back before the failing ones.
    integer = -7;
    // The name matches but the property holds a real, so the result is PROPERTY_OTHER_KIND and the
    // output keeps its -7. Ties and couplings behave differently: they report such a property as
    // found.
    EXPECT_EQ(interaction.GetInt("FCOEFF1", integer), PROPERTY_OTHER_KIND);
    EXPECT_EQ(integer, -7);
    EXPECT_EQ(interaction.GetReal("TYPE", real), PROPERTY_OTHER_KIND);
    EXPECT_EQ(interaction.GetText("ROUGH", text), PROPERTY_OTHER_KIND);
    EXPECT_EQ(interaction.GetInt("rough", integer), PROPERTY_NOT_FOUND);
    EXPECT_EQ(interaction.GetText("HCRIT", text), PROPERTY_NOT_FOUND);

    // Long names and texts must be stored whole and names compared over their full length. The
    // 43-character prefix below would match if either were cut there.
    const std::string longName(256, 'N');
    const std::string longText(256, 'V');
    interaction.AddText(longName, longText);
    EXPECT_EQ(interaction.GetText(longName, text), PROPERTY_FOUND);
    EXPECT_EQ(text, longText);
    EXPECT_EQ(interaction.GetText(longName.substr(0, 43), text), PROPERTY_NOT_FOUND);
}

TEST(abrInteractionList, ContactPairsKeepTheirLinesPairedAndTheNextStartsWithTheName) {
    abrInteractionList list;
    list.CurrentPair().SetName("INT1");
    list.AddPairText("INTERACTION", "INT1");
    list.AddPairInt("SSLIDING", 1);
    // One pair may hold several surface lines. They go into two parallel vectors, where the same
    // index in both gives the two surfaces of one line.
    for (const char* line : {"A", "B", "C"}) {
        list.CurrentPair().AddSurfacePair(std::string("SLAVE_") + line,
                                          std::string("MASTER_") + line);
    }
    list.AddPair();
    // The name passes to the next pair, while surfaces and properties start empty. The second pair
    // is therefore stored as INT1 without being named.
    EXPECT_EQ(list.CurrentPair().Name(), "INT1");
    EXPECT_TRUE(list.CurrentPair().FirstSurfaces().empty());
    EXPECT_TRUE(list.CurrentPair().Properties().empty());
    list.AddPairReal("ADJUST", 0.5);
    list.AddPair();

    ASSERT_EQ(list.PairCount(), 2);
    const abrInteraction& pair = list.PairAt(1);
    EXPECT_EQ(pair.FirstSurfaces(), (std::vector<std::string>{"SLAVE_A", "SLAVE_B", "SLAVE_C"}));
    EXPECT_EQ(pair.SecondSurfaces(),
              (std::vector<std::string>{"MASTER_A", "MASTER_B", "MASTER_C"}));
    std::string used;
    EXPECT_EQ(pair.GetText("INTERACTION", used), PROPERTY_FOUND);
    EXPECT_EQ(used, "INT1");
    EXPECT_EQ(list.PairAt(2).Name(), "INT1");
    EXPECT_EQ(list.PairAt(2).Properties().size(), 1u);

    // With two pairs stored, 0 and 3 lie just outside the range. The name marks the miss here;
    // Valid() reads 1, unlike the 0 from a failed FindInteraction.
    for (int n : {0, 3}) {
        EXPECT_EQ(list.PairAt(n).Name(), "InValid") << n;
        EXPECT_EQ(list.PairAt(n).Valid(), 1) << n;
    }
}

TEST(abrClearanceList, ParametersLinesAndFindByBothNames) {
    abrClearanceList list;
    const std::string longMaster(256, 'M');
    list.AddParameter(PARAM_BOLT, abrParameterValue::OfInt(1));
    list.AddParameter(PARAM_MASTER, abrParameterValue::OfText(longMaster.c_str()));
    list.AddParameter(PARAM_SLAVE, abrParameterValue::OfText("NUT"));
    // This value becomes the first table entry, and SetTable then adds its three rows behind it,
    // which gives the 0.01, 0.1, 0.2, 0.3 checked below.
    list.AddParameter(PARAM_VALUE, abrParameterValue::OfDouble(0.01));
    list.AddParameter(PARAM_NAME, abrParameterValue::OfText("IGNORED"));
    const double first[4] = {30.0, 1.5, 0.0, 9.0};
    list.AddDataLine(first);
    const double second[4] = {5.0, 6.0, 7.0, 8.0};
    list.AddDataLine(second);  // the bolt data is replaced
    const double rows[] = {0.1, 0.2, 0.3};
    list.SetTable(rows, 3);
    list.AddCurrent();

    // The next clearance starts cleared.
    EXPECT_EQ(list.Current().Valid(), 0);
    EXPECT_EQ(list.Current().Master(), "");
    EXPECT_EQ(list.Current().Bolt(), 0);
    EXPECT_TRUE(list.Current().Table().empty());
    list.AddParameter(PARAM_TABULAR, abrParameterValue::OfInt(1));
    list.AddParameter(PARAM_MASTER, abrParameterValue::OfText("NUT"));
    list.AddParameter(PARAM_SLAVE, abrParameterValue::OfText(longMaster.c_str()));
    // The flag is set by hand for this clearance. The first one reads back as valid without such a
    // call.
    list.Current().SetValid(1);
    list.AddCurrent();

    // The two clearances use the same two names with the roles swapped, so Find has to match
    // master and slave each in its own place to tell them apart.
    const abrClearance& bolt = list.Find(longMaster, "NUT");
    EXPECT_EQ(bolt.Valid(), 1);
    EXPECT_EQ(bolt.Master(), longMaster);
    EXPECT_EQ(bolt.Bolt(), 1);
    EXPECT_EQ(bolt.Tabular(), 0);
    EXPECT_EQ(bolt.BoltData(), (std::vector<double>{5.0, 6.0, 7.0, 8.0}));
    EXPECT_EQ(bolt.Table(), (std::vector<double>{0.01, 0.1, 0.2, 0.3}));
    EXPECT_EQ(list.Find("NUT", longMaster).Tabular(), 1);

    // Wrong case, half a key and an empty key must all miss. The second entry joins both names in
    // the master, which would match if Find compared the names run together.
    const struct {
        std::string master;
        std::string slave;
    } misses[] = {{"nut", longMaster}, {longMaster + "NUT", ""}, {"NUT", ""}, {"", ""}};
    for (const auto& c : misses) {
        const abrClearance& missing = list.Find(c.master, c.slave);
        EXPECT_EQ(missing.Valid(), 0);
        EXPECT_EQ(missing.Master(), "");
    }
    EXPECT_EQ(list.At(3).Valid(), 0);
}

TEST(abrTieList, PropertiesNamesAndTheCopiedNameLength) {
    abrTieList list;
    // These two lengths sit on either side of the longest property name a tie keeps, which is 40
    // characters. The tie's own name, 256 long here, is not cut.
    const std::string name40(40, 'P');
    const std::string name41(41, 'Q');
    const std::string tieName(256, 'T');
    list.Current().SetName(tieName);
    list.Current().SetSlave("SLAVE");
    list.Current().SetMaster("MASTER");
    list.AddText("Adjust", "YES");
    list.AddReal("PositionTolerance", 0.05);
    list.AddReal(name40, 1.0);
    list.AddReal(name41, 2.0);
    list.AddCurrent();
    EXPECT_EQ(list.Current().Name(), "");  // the next tie names itself or stays unnamed
    // Surfaces carry over to the next tie although the name does not, so a tie that sets no slave
    // takes the previous one.
    EXPECT_EQ(list.Current().Slave(), "SLAVE");
    EXPECT_TRUE(list.Current().Properties().empty());
    list.AddCurrent();

    const abrTie& tie = list.At(1);
    EXPECT_EQ(tie.Valid(), 1);
    EXPECT_EQ(tie.Name(), tieName);
    EXPECT_EQ(tie.Master(), "MASTER");
    std::string text;
    double real = 0.0;
    EXPECT_EQ(tie.GetText("Adjust", text), PROPERTY_FOUND);
    EXPECT_EQ(text, "YES");
    EXPECT_EQ(tie.GetReal("PositionTolerance", real), PROPERTY_FOUND);
    EXPECT_EQ(real, 0.05);
    EXPECT_EQ(tie.GetReal("Adjust", real), PROPERTY_FOUND);  // the value kind is not checked
    // The variable held 0.05 from the lookup before, so the 0.0 was written by this one: the real
    // value of a property stored as text.
    EXPECT_EQ(real, 0.0);
    EXPECT_EQ(tie.GetReal(name40, real), PROPERTY_FOUND);
    EXPECT_EQ(real, 1.0);
    // The 41-character name is stored as an empty one, not shortened. The property keeps its place
    // and its value 2.0, but can no longer be looked up by the name it was given.
    EXPECT_EQ(tie.GetReal(name41, real), PROPERTY_NOT_FOUND);
    EXPECT_EQ(tie.Properties()[3].name, "");
    EXPECT_EQ(tie.Properties()[3].realValue, 2.0);
    EXPECT_EQ(tie.GetText("adjust", text), PROPERTY_NOT_FOUND);
    EXPECT_EQ(list.At(2).GetText("Adjust", text), PROPERTY_NONE_STORED);

    for (int n : {0, 3}) {
        EXPECT_EQ(list.At(n).Valid(), 0) << n;
        EXPECT_EQ(list.At(n).Name(), "") << n;
    }
}

TEST(abrCouplingList, PropertiesAndRangesStayWithTheirCoupling) {
    abrCouplingList list;
    const std::string surface(256, 'S');
    list.Current().SetName("C1");
    list.AddInt("Ref Node", 100);
    list.AddText("Surface", surface);
    list.AddDofRange(1, 3);
    // A range includes both ends, so equal numbers stand for a single degree of freedom.
    list.AddDofRange(5, 5);
    list.AddText("Type", "Kinematic");
    list.AddCurrent();
    // Unlike a tie, a coupling passes its name on, while its properties and ranges start empty.
    EXPECT_EQ(list.Current().Name(), "C1");
    EXPECT_TRUE(list.Current().Properties().empty());
    EXPECT_TRUE(list.Current().DofRanges().empty());
    list.AddReal("Influence Radius", 2.5);
    list.AddText("Type", "Distributing");
    list.AddCurrent();

    ASSERT_EQ(list.Count(), 2);
    const abrCoupling& kinematic = list.At(1);
    int node = 0;
    std::string text;
    // Starts at -1.0 so that the 0.0 read from the text property Surface is seen to be written by
    // the lookup.
    double real = -1.0;
    EXPECT_EQ(kinematic.GetInt("Ref Node", node), PROPERTY_FOUND);
    EXPECT_EQ(node, 100);
    EXPECT_EQ(kinematic.GetText("Surface", text), PROPERTY_FOUND);
    EXPECT_EQ(text, surface);
    EXPECT_EQ(kinematic.GetReal("Surface", real), PROPERTY_FOUND);
    EXPECT_EQ(real, 0.0);
    EXPECT_EQ(kinematic.GetReal("Influence Radius", real), PROPERTY_NOT_FOUND);
    ASSERT_EQ(kinematic.DofRanges().size(), 2u);
    EXPECT_EQ(kinematic.DofRanges()[1].first, 5);
    EXPECT_EQ(kinematic.DofRanges()[1].last, 5);
    EXPECT_EQ(list.At(2).GetReal("Influence Radius", real), PROPERTY_FOUND);
    EXPECT_EQ(real, 2.5);
    // Both couplings are called C1 and still count as two records; equal names are not merged as
    // they are for surface interactions.
    EXPECT_EQ(list.At(2).Name(), "C1");

    EXPECT_EQ(list.At(0).Valid(), 0);
    EXPECT_EQ(list.At(3).Valid(), 0);
    EXPECT_EQ(list.At(3).GetText("Type", text), PROPERTY_NONE_STORED);
}

TEST(abrInterferenceList, OnlyTheAmplitudeModeStartsAgain) {
    abrInterferenceList list;
    abrContactInterference& current = list.Current();
    current.stepNumber = 2;
    current.firstSurface = "MASTER";
    current.secondSurface = "SLAVE";
    current.amplitudeMode = abrContactInterference::kNamedAmplitude;
    current.amplitudeName = "RAMP";
    current.value = 0.5;
    list.AddCurrent();
    // The mode returns to 0 while the amplitude name stays behind, so a filled amplitudeName does
    // not by itself mean that a named amplitude is in use.
    EXPECT_EQ(list.Current().amplitudeMode, 0);
    EXPECT_EQ(list.Current().amplitudeName, "RAMP");
    EXPECT_EQ(list.Current().firstSurface, "MASTER");
    list.Current().stepNumber = 3;
    list.AddCurrent();

    EXPECT_EQ(list.At(1).amplitudeMode, abrContactInterference::kNamedAmplitude);
    EXPECT_EQ(list.At(1).value, 0.5);
    EXPECT_EQ(list.At(2).amplitudeMode, 0);
    // The arguments are the record number, counted from 1, and the step to test. Record 1 was
    // stored with step 2 and record 2 with step 3.
    EXPECT_TRUE(list.IsInStep(1, 2));
    EXPECT_FALSE(list.IsInStep(1, 3));
    EXPECT_TRUE(list.IsInStep(2, 3));
    // Record numbers outside 1 to 2 belong to no step, not even step 0.
    EXPECT_FALSE(list.IsInStep(0, 0));
    EXPECT_FALSE(list.IsInStep(3, 0));
    EXPECT_EQ(list.At(3).valid, 0);
    EXPECT_EQ(list.At(2).valid, 1);
}

TEST(abrChangeFrictionList, SetFrictionWritesTheValuesItsTypeNames) {
    // The three values are what a record filled with 9.0 should hold after SetFriction(type, 0.3,
    // 0.01). Type 2 puts the second number in value2 and type 3 puts it in value3; types 4 and 6
    // take just the first number; 0, 1 and 5 take neither.
    const struct {
        int type;
        double value1, value2, value3;
    } cases[] = {
        {1, 9.0, 9.0, 9.0}, {2, 0.3, 0.01, 9.0}, {3, 0.3, 9.0, 0.01}, {4, 0.3, 9.0, 9.0},
        {5, 9.0, 9.0, 9.0}, {6, 0.3, 9.0, 9.0},  {0, 9.0, 9.0, 9.0},
    };
    for (const auto& c : cases) {
        // The current record carries over from one AddCurrent to the next, so a new list per case
        // keeps earlier values out.
        abrChangeFrictionList list;
        // 9.0 marks a field that SetFriction left alone.
        list.Current().value1 = list.Current().value2 = list.Current().value3 = 9.0;
        list.SetFriction(c.type, 0.3, 0.01);
        list.AddCurrent();
        const abrChangeFriction& stored = list.At(1);
        EXPECT_EQ(stored.frictionType, c.type);
        EXPECT_EQ(stored.value1, c.value1) << c.type;
        EXPECT_EQ(stored.value2, c.value2) << c.type;
        EXPECT_EQ(stored.value3, c.value3) << c.type;
    }
}

TEST(abrChangeFrictionList, ParametersAndTheCurrentRecordCarryOver) {
    abrChangeFrictionList list;
    list.AddParameter(PARAM_INTERACTION, abrParameterValue::OfText("INT1"));
    list.AddParameter(PARAM_AMPLITUDE, abrParameterValue::OfText("RAMP"));
    // A value built without any content still sets reset to 1, so it is the presence of the
    // parameter that counts.
    list.AddParameter(PARAM_RESET, abrParameterValue());
    list.AddParameter(PARAM_NAME, abrParameterValue::OfText("IGNORED"));
    list.Current().stepNumber = 1;
    list.AddCurrent();
    // Just the step changes before the second record is stored; interaction, amplitude and reset
    // come from the first.
    list.Current().stepNumber = 2;
    list.AddCurrent();

    ASSERT_EQ(list.Count(), 2);
    for (int n : {1, 2}) {
        EXPECT_EQ(list.At(n).interactionName, "INT1");
        EXPECT_EQ(list.At(n).hasAmplitude, 1);
        EXPECT_EQ(list.At(n).amplitudeName, "RAMP");
        EXPECT_EQ(list.At(n).reset, 1);
        EXPECT_EQ(list.At(n).stepNumber, n);
    }
    EXPECT_EQ(list.At(3).frictionType, abrChangeFriction::kNothingGiven);
    EXPECT_EQ(list.At(3).interactionName, "");
}

TEST(abrRigidBodyList, TheCurrentRecordCarriesOver) {
    abrRigidBodyList list;
    list.Current().referenceNodeSet = "REF";
    list.Current().referenceKind = abrRigidBody::kNodeSet;
    list.Current().tieNodeSet = "BODY";
    list.AddCurrent();
    list.Current().tieNodeSet = "BODY2";
    list.AddCurrent();
    ASSERT_EQ(list.Count(), 2);
    // The stored record is independent of the current one: changing the node set to BODY2
    // afterwards leaves BODY in place.
    EXPECT_EQ(list.At(1).tieNodeSet, "BODY");
    EXPECT_EQ(list.At(2).tieNodeSet, "BODY2");
    EXPECT_EQ(list.At(2).referenceNodeSet, "REF");
    EXPECT_EQ(list.At(3).tieNodeSet, "");
}

}  // namespace
