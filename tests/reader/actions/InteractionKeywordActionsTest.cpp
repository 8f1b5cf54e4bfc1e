#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "ReadTextFile.h"
#include "TestPaths.h"
#include "pelmor_api/base/RealText.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// "NAME=value" for each property, in storage order.
std::vector<std::string> Properties(const abrInteraction& interaction) {
    std::vector<std::string> out;
    for (const abrInteractionProperty& p : interaction.Properties()) {
        std::ostringstream text;
        text << p.name << '=';
        if (p.kind == abrInteractionProperty::kInteger) {
            text << p.intValue;
        } else if (p.kind == abrInteractionProperty::kReal) {
            text << p.realValue;
        } else {
            text << p.text;
        }
        out.push_back(text.str());
    }
    return out;
}

using Strings = std::vector<std::string>;

TEST(InteractionKeywordActions, SurfaceInteractionWithFrictionAndBehaviour) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SURFACE INTERACTION, NAME=si\n*FRICTION\n0.2, 0.3\n"
                         "*SURFACE BEHAVIOR, NO SEPARATION, PRESSURE-OVERCLOSURE=hard\n"
                         "*SURFACE INTERACTION, NAME=BARE\n*FRICTION\n"
                         "*SURFACE INTERACTION, NAME=SLIP\n*FRICTION, ELASTIC SLIP=0.01\n0.1\n"
                         "*SURFACE INTERACTION, NAME=ONE\n*FRICTION\n0.4\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.interactions.InteractionCount(), 4);
    const abrInteraction& si = deck.interactions.FindInteraction("SI");
    EXPECT_EQ(Properties(si), (Strings{"FCOEFF1=0.2", "FCOEFF2=0.3", "FRICTION=1", "NOSEPARATION=1",
                                       "PRESOVCL=HARD"}));
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("BARE")),
              (Strings{"FRICTION=1", "ROUGH=0", "FCOEFF1=0"}));
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("SLIP")),
              (Strings{"FRICTION=1", "ELASTICSLIP=0.01", "ROUGH=1", "FCOEFF1=0.1"}));
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("ONE")),
              (Strings{"FCOEFF1=0.4", "FRICTION=1"}));
    EXPECT_EQ(deck.Count("  ...*FRICTION keyword without any data and parameter setting has "
                         "been imported as *FRICTION, ROUGH."),
              1);
    EXPECT_EQ(deck.Count("  ...Done parsing *FRICTION Line"), 4);
}

// A *GAP's contact behaviour and friction are the gap elements', which the import skips with
// the *GAP: named as going with it, never taken for an interaction's (nor for a second block of
// the interaction before it). Any other block ends the gap's: an interaction after it keeps its
// own.
TEST(InteractionKeywordActions, AGapsBehaviourAndFrictionGoWithTheSkippedGap) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SURFACE INTERACTION, NAME=BEFORE\n*FRICTION\n0.1\n"
                         "*GAP, ELSET=OPEN\n0.5,\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n"
                         "1000.\n*FRICTION, ELASTIC SLIP=0.\n  ,\n"
                         "*GAP, ELSET=SHUT\n-0.1,\n*FRICTION\n0.3\n"
                         "*SURFACE INTERACTION, NAME=AFTER\n*FRICTION\n0.2\n"),
              kDeckAccepted)
        << deck.out;
    ASSERT_EQ(deck.interactions.InteractionCount(), 2);
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("BEFORE")),
              (Strings{"FCOEFF1=0.1", "FRICTION=1"}));
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("AFTER")),
              (Strings{"FCOEFF1=0.2", "FRICTION=1"}));
    // (Lines as the deck writer writes them: the friction's blank coefficient as "  ,".)
    for (const char* keyword : {"*SURFACE BEHAVIOR", "*FRICTION"}) {
        const std::string named = keyword + std::string(" belongs to the *GAP at deck.inp, line ");
        std::size_t count = 0;
        for (std::size_t at = deck.out.find(named); at != std::string::npos;
             at = deck.out.find(named, at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, std::string(keyword) == "*FRICTION" ? 2u : 1u) << deck.out;
    }
    EXPECT_EQ(deck.out.find("given again"), std::string::npos) << deck.out;
}

// Inside a step a *SURFACE BEHAVIOR is the new behaviour of a *CHANGE SURFACE BEHAVIOR, which the
// import does not read: named at its keyword line and left out, the interaction keeps the law
// the model data gave it (never the step's, nor both).
TEST(InteractionKeywordActions, SurfaceBehaviourInAStepIsNamedAndLeftOut) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SURFACE INTERACTION, NAME=SI1\n"
                         "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TIED\n1.E9\n"
                         "*STEP\n*STATIC\n*END STEP\n*STEP\n*STATIC\n"
                         "*CHANGE SURFACE BEHAVIOR, INTERACTION=SI1\n"
                         "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.E9, 3.\n*END STEP\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.interactions.InteractionCount(), 1);
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("SI1")),
              (Strings{"PRESOVCL=TIED", "OPENSTIF=1e+09"}));
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 10: *SURFACE BEHAVIOR inside a step "
                         "changes a surface interaction (*CHANGE SURFACE BEHAVIOR), which the "
                         "import does not read: the block is skipped"),
              1)
        << deck.out;
}

// The pair's TYPE as the solvers read it: a tab is a blank; a type the import does not read is
// named (the pair comes back node to surface).
TEST(InteractionKeywordActions, ContactPairTypes) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*CONTACT PAIR, INTERACTION=SI1\t, TYPE=SURFACE TO SURFACE\t\ns, m\n"
                         "*CONTACT PAIR, INTERACTION=SI1, TYPE=EDGE TO EDGE\ns, m\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.interactions.PairCount(), 2);
    EXPECT_EQ(Properties(deck.interactions.PairAt(1)),
              (Strings{"INTERACTION=SI1", "TYPE=SURFACETOSURFACE"}));
    EXPECT_EQ(deck.interactions.PairAt(1).Name(), "SI1");
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 3: *CONTACT PAIR TYPE=EDGETOEDGE is not a "
                         "type the import reads: the pair comes back NODE TO SURFACE"),
              1)
        << deck.out;
}

// The pressure-overclosure law's three values and the friction's two are kept, each when given;
// values past them, and a friction's further lines, are named.
TEST(InteractionKeywordActions, BehaviourAndFrictionValues) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SURFACE INTERACTION, NAME=A\n"
                         "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e7, 3., 0.001\n"
                         "*FRICTION\n0.2, 47000.\n"
                         "*SURFACE INTERACTION, NAME=B\n"
                         "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e7, , 0.002, 9.\n"
                         "*FRICTION\n0.3, , 20.\n0.4, 1.\n"),
              kDeckAccepted);
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("A")),
              (Strings{"PRESOVCL=LINEAR", "OPENSTIF=1e+07", "CLOSESTIF=3", "CLEARANCE0=0.001",
                       "FCOEFF1=0.2", "FCOEFF2=47000", "FRICTION=1"}));
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("B")),
              (Strings{"PRESOVCL=LINEAR", "OPENSTIF=1e+07", "CLEARANCE0=0.002", "FCOEFF1=0.3",
                       "FRICTION=1"}));
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 8: *SURFACE BEHAVIOR data line: field 4 "
                         "('9.') is not read by the import"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 10: *FRICTION data line: field 3 ('20.') "
                         "is not read by the import"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 11: *FRICTION values after the "
                         "coefficient and the stick slope, and further data lines, are not held "
                         "by the import: the friction comes back with its first line's two "
                         "values"),
              1)
        << deck.out;
}

TEST(InteractionKeywordActions, FrictionChanges) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*STEP\n*STATIC\n"
                         "*CHANGE FRICTION, INTERACTION=int1\n*FRICTION, ELASTIC SLIP=0.005\n0.3\n"
                         "*CHANGE FRICTION, INTERACTION=INT2\n*FRICTION\n0.25, 1000.\n"
                         "*CHANGE FRICTION, INTERACTION=INT3, RESET\n*FRICTION, ROUGH\n"
                         "*END STEP\n"),
              kDeckAccepted);
    // The RESET change is stored once, with the friction of the *FRICTION after it.
    ASSERT_EQ(deck.frictionChanges.Count(), 3);
    const abrChangeFriction& first = deck.frictionChanges.Records()[0];
    EXPECT_EQ(first.interactionName, "INT1");
    EXPECT_EQ(first.frictionType, 2);
    EXPECT_EQ(first.value1, 0.3);
    EXPECT_EQ(first.value2, 0.005);
    EXPECT_EQ(first.stepNumber, 1);
    EXPECT_EQ(deck.frictionChanges.Records()[1].frictionType, 6);
    EXPECT_EQ(deck.frictionChanges.Records()[1].value1, 0.25);
    EXPECT_EQ(deck.frictionChanges.Records()[1].reset, 0);
    EXPECT_EQ(deck.frictionChanges.Records()[1].stickSlopeGiven, 1);
    EXPECT_EQ(deck.frictionChanges.Records()[1].stickSlope, 1000.0);
    EXPECT_EQ(first.stickSlopeGiven, 0);
    EXPECT_EQ(deck.frictionChanges.Records()[2].interactionName, "INT3");
    EXPECT_EQ(deck.frictionChanges.Records()[2].reset, 1);
    EXPECT_EQ(deck.frictionChanges.Records()[2].frictionType, 1);
    // None of the friction-change lines reached a surface interaction.
    EXPECT_EQ(deck.interactions.InteractionCount(), 0);
    EXPECT_EQ(deck.Count("  ...Done parsing *FRICTION Line"), 0);
}

TEST(InteractionKeywordActions, ContactPairsAndGapConductance) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SURFACE INTERACTION, NAME=int1\n*GAP CONDUCTANCE\n10., 0.\n5., 1.\n"
                         "*CONTACT PAIR, INTERACTION=int1, SMALL SLIDING, ADJUST=x\n"
                         "s1, m1\nlonely\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.interactions.PairCount(), 1);
    const abrInteraction& pair = deck.interactions.PairAt(1);
    EXPECT_EQ(pair.Name(), "INT1");
    // ADJUST naming a node set is not held: named, never read as a depth of 0.
    EXPECT_EQ(Properties(pair), (Strings{"INTERACTION=INT1", "SSLIDING=1"}));
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 5: *CONTACT PAIR ADJUST=X names a node "
                         "set, which the import does not hold: the pair comes back without "
                         "ADJUST"),
              1)
        << deck.out;
    EXPECT_EQ(pair.FirstSurfaces(), Strings{"S1"});
    EXPECT_EQ(pair.SecondSurfaces(), Strings{"M1"});
    EXPECT_EQ(deck.state.counters.contacts, 1);

    ASSERT_EQ(deck.fields.gapConductances.size(), 1u);
    EXPECT_EQ(deck.fields.gapConductances[0].name, "INT1");
    EXPECT_EQ(deck.fields.gapConductances[0].firstValues, (std::vector<double>{0, 10, 1, 5}));
    EXPECT_TRUE(deck.fields.currentGapConductance.firstValues.empty());
}

// A keyword line that ends in a comma, with or without blanks behind it, goes on with the next
// line, for a keyword whose grammar has no continuation of its own as well.
TEST(InteractionKeywordActions, ContinuedKeywordLines) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SURFACE INTERACTION, NAME=i1\n*SURFACE BEHAVIOR, \n NO SEPARATION,\n"
                         " PRESSURE-OVERCLOSURE=LINEAR\n 1.000000E+05\n"
                         "*CONTACT PAIR, INTERACTION=I1, \n TYPE=SURFACE TO SURFACE\n s, m\n"
                         "*CONTACT PAIR,\n SMALL SLIDING,\n INTERACTION=I1\n s2, m2\n"),
              kDeckAccepted)
        << deck.out;
    EXPECT_EQ(Properties(deck.interactions.FindInteraction("I1")),
              (Strings{"NOSEPARATION=1", "PRESOVCL=LINEAR", "OPENSTIF=100000"}));
    ASSERT_EQ(deck.interactions.PairCount(), 2);
    EXPECT_EQ(Properties(deck.interactions.PairAt(1)),
              (Strings{"INTERACTION=I1", "TYPE=SURFACETOSURFACE"}));
    EXPECT_EQ(deck.interactions.PairAt(1).FirstSurfaces(), Strings{"S"});
    EXPECT_EQ(deck.interactions.PairAt(1).SecondSurfaces(), Strings{"M"});
    EXPECT_EQ(Properties(deck.interactions.PairAt(2)), (Strings{"SSLIDING=1", "INTERACTION=I1"}));
    EXPECT_EQ(deck.interactions.PairAt(2).FirstSurfaces(), Strings{"S2"});

    // The continuation lines count: the error after them names its own line.
    ParsedDeck refused;
    ASSERT_EQ(refused.Parse("*SURFACE BEHAVIOR, \n NO SEPARATION, \n PRESSURE-OVERCLOSURE=HARD\n"
                            "*NODE, NSET=A, NSET\n"),
              kDeckSyntaxError);
    EXPECT_NE(refused.out.find("line 4: syntax error at '\n'"), std::string::npos) << refused.out;
}

// The exported contact deck (contact pairs and interactions written with continued keyword
// lines) reads back whole.
TEST(InteractionKeywordActions, ExportedContactDeckReadsBack) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(ReadTextFile(std::string(orvia_test::kTestDataDir) +
                                      "/export/contact/pairs_in_steps.inp")),
              kDeckAccepted)
        << deck.out;
    const std::string type = "TYPE=NODETOSURFACE";
    const std::vector<Strings> pairs = {
        {"EXTZONE=0.1", "SMOOTH=0.2", type, "INTERACTION=PARAM"},
        {"ADJUST=0", "EXTZONE=0.1", "SMOOTH=0.2", "TIED=1", type, "INTERACTION=EVERYWHERE"},
        {type, "INTERACTION=PARAM_1"},
        {"EXTZONE=0.1", "SMOOTH=0.2", type, "INTERACTION=GAP"},
        {"EXTZONE=0.1", "SMOOTH=0.2", type, "INTERACTION=AUTO"},
    };
    ASSERT_EQ(deck.interactions.PairCount(), static_cast<int>(pairs.size()));
    for (int n = 1; n <= deck.interactions.PairCount(); ++n) {
        const abrInteraction& pair = deck.interactions.PairAt(n);
        EXPECT_EQ(Properties(pair), pairs[static_cast<std::size_t>(n - 1)]) << "pair " << n;
        EXPECT_EQ(pair.FirstSurfaces(), Strings{"SLAVE"}) << "pair " << n;
        EXPECT_EQ(pair.SecondSurfaces(), Strings{"MASTER"}) << "pair " << n;
    }
    for (const char* name : {"PARAM", "EVERYWHERE", "PARAM_1", "GAP", "AUTO"}) {
        const Strings properties = Properties(deck.interactions.FindInteraction(name));
        ASSERT_FALSE(properties.empty()) << name;
        EXPECT_EQ(properties.front(), "PRESOVCL=HARD") << name;
    }
    ASSERT_EQ(deck.fields.gapConductances.size(), 1u);
    EXPECT_EQ(deck.fields.gapConductances[0].name, "PARAM_1");
    EXPECT_EQ(deck.clearances.Count(), 1);
}

TEST(InteractionKeywordActions, BoltAndTabularClearances) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*CLEARANCE, BOLT, MASTER=m, SLAVE=s\n1., 2., , 4.\nX, 5., 6.\n7., 8.\n"
                         "*CLEARANCE, TABULAR, MASTER=M2, SLAVE=S2, VALUE=0.5\n1., y, 3.\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.clearances.Count(), 2);
    const abrClearance& bolt = deck.clearances.Records()[0];
    EXPECT_EQ(bolt.Master(), "M");
    EXPECT_EQ(bolt.BoltData(), (std::vector<double>{1, 2, 0, 4}));
    EXPECT_EQ(bolt.Table(), (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(bolt.Valid(), 1);
    const abrClearance& tabular = deck.clearances.Records()[1];
    EXPECT_TRUE(tabular.BoltData().empty());  // the bolt state did not carry over
    // A table line with a field that is no number is left out and named, never read around it.
    EXPECT_EQ(tabular.Table(), (std::vector<double>{0.5}));
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 6: field 2, 'y', is not a number"), 1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...Done parsing *CLEARANCE"), 1);
}

// A bolt's first line with both diameters: the mean one beside the major is the thread's (the
// major less 0.649519 times the pitch, as the export writes it) and held as such; any other mean
// is named at its field. A later line that begins with a name gives the bolt's node set.
TEST(InteractionKeywordActions, ABoltsMeanDiameterBesideTheMajorIsTheThreads) {
    const double mean = 10.0 - 0.649519 * 1.5;
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*CLEARANCE, BOLT, TABULAR, MASTER=M, SLAVE=S\n30., 1.5, 10., " +
                         ShortestRealText(mean) +
                         "\nS_NS, 0.1, 0., 0., 0., 0., 0., 1.\n"
                         "*CLEARANCE, BOLT, TABULAR, MASTER=M2, SLAVE=S2\n30., 1.5, 10., 9.\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.clearances.Count(), 2);
    const abrClearance& thread = deck.clearances.Records()[0];
    EXPECT_EQ(thread.BoltData(), (std::vector<double>{30, 1.5, 10, 0}));
    EXPECT_EQ(thread.NodeSet(), "S_NS");
    EXPECT_EQ(deck.Count("line 2:"), 0) << deck.out;
    EXPECT_EQ(deck.clearances.Records()[1].BoltData(), (std::vector<double>{30, 1.5, 10, 0}));
    EXPECT_TRUE(deck.clearances.Records()[1].NodeSet().empty());
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 5: *CLEARANCE data line: the mean "
                         "diameter '9.' beside the major diameter is not the thread's (the major "
                         "less 0.649519 times the pitch: 9.0257215): the host holds the major "
                         "diameter and derives the mean from it"),
              1)
        << deck.out;
}

// A *FRICTION under *CHANGE FRICTION without a data line or a parameter gives no coefficient:
// no change is made of it, and its line is named (a change of coefficient 0 is one the solver
// refuses). A RESET change stays: it needs no *FRICTION line.
TEST(InteractionKeywordActions, AFrictionChangeWithoutItsLineIsNamed) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*STEP\n*STATIC\n*CHANGE FRICTION, INTERACTION=B\n*FRICTION\n"
                         "*CHANGE FRICTION, INTERACTION=C, RESET\n*FRICTION\n*END STEP\n"),
              kDeckAccepted);
    EXPECT_NE(deck.out.find("deck.inp, line 4: *FRICTION under *CHANGE FRICTION has no data line"),
              std::string::npos)
        << deck.out;
    ASSERT_EQ(deck.frictionChanges.Count(), 1);
    EXPECT_EQ(std::string(deck.frictionChanges.Records()[0].interactionName), "C");
}

// Each *CHANGE FRICTION is a record of its own: nothing of an earlier change (names, amplitude,
// reset, coefficient) reaches a later one, and every change is stored once.
TEST(InteractionKeywordActions, FrictionChangesStartAfresh) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*STEP\n*STATIC\n"
                         "*CHANGE FRICTION, RESET, INTERACTION=A, AMPLITUDE=ramp\n"
                         "*CHANGE FRICTION, INTERACTION=B\n*FRICTION, ELASTIC SLIP=0.01\n0.4\n"
                         "*END STEP\n*STEP\n*STATIC\n"
                         "*CHANGE FRICTION, OP=MOD\n*FRICTION, ELASTIC SLIP=0.02\n"
                         "*CHANGE FRICTION, INTERACTION=D, RESET\n*FRICTION\n0.1\n"
                         "*END STEP\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.frictionChanges.Count(), 4);
    const std::vector<abrChangeFriction>& changes = deck.frictionChanges.Records();
    struct Expected {
        const char* interaction;
        int amplitude;
        const char* amplitudeName;
        int reset;
        int type;
        double coefficient;
        double slip;
        int step;
    };
    const Expected expected[] = {
        {"A", 1, "RAMP", 1, 5, 0.0, 0.0, 1},  // RESET without a *FRICTION line
        {"B", 0, "", 0, 2, 0.4, 0.01, 1},     //
        {"", 0, "", 0, 2, 0.0, 0.02, 2},      // no INTERACTION, no data line
        {"D", 0, "", 1, 6, 0.1, 0.0, 2},      // RESET, then its friction: stored once
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const abrChangeFriction& change = changes[i];
        const Expected& want = expected[i];
        EXPECT_EQ(change.interactionName, want.interaction) << i;
        EXPECT_EQ(change.hasAmplitude, want.amplitude) << i;
        EXPECT_EQ(change.amplitudeName, want.amplitudeName) << i;
        EXPECT_EQ(change.reset, want.reset) << i;
        EXPECT_EQ(change.frictionType, want.type) << i;
        EXPECT_EQ(change.value1, want.coefficient) << i;
        EXPECT_EQ(change.value2, want.slip) << i;
        EXPECT_EQ(change.stepNumber, want.step) << i;
    }
    EXPECT_EQ(deck.interactions.InteractionCount(), 0);
}

// A *TIE with a parameter the import does not read is another kind of constraint (cyclic
// symmetry, multistage): skipped whole and named, never read as a surface tie.
TEST(InteractionKeywordActions, TieOfAnotherKindIsSkipped) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*TIE, CYCLIC SYMMETRY, POSITION TOLERANCE=1., NAME=T1\nleft, right\n"
                         "*TIE, NAME=T2, FOO=1\nS2, M2\n*TIE, NAME=T3\nS3, M3\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.ties.Count(), 1);
    EXPECT_EQ(deck.ties.At(1).Name(), "T3");
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 1: *TIE block skipped: its parameter "
                         "CYCLICSYMMETRY is not read by the import"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 3: *TIE block skipped: its parameter FOO "
                         "is not read by the import"),
              1)
        << deck.out;
}

// A tie without NAME is stored unnamed; it does not take the name of the tie before it.
TEST(InteractionKeywordActions, TieWithoutNameStaysUnnamed) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*TIE, NAME=t1\nS1, M1\n*TIE, ADJUST=NO\nS2, M2\n*TIE, NAME=T3\nS3, M3\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.ties.Count(), 3);
    const Strings names = {deck.ties.At(1).Name(), deck.ties.At(2).Name(), deck.ties.At(3).Name()};
    EXPECT_EQ(names, (Strings{"T1", "", "T3"}));
    EXPECT_EQ(deck.ties.At(2).Slave(), "S2");
    EXPECT_EQ(deck.ties.At(2).Master(), "M2");
}

TEST(InteractionKeywordActions, TiesCouplingsAndRigidBodies) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*TIE, NAME=t1, ADJUST=no, POSITION TOLERANCE=x, NO ROTATION\n"
                         "*COUPLING, CONSTRAINT NAME=c1, REF NODE=99999999999, SURFACE=s\n"
                         "*COUPLING, CONSTRAINT NAME=C2, REF NODE=7\n*DISTRIBUTING, COUPLING=u\n"
                         "*RIGID BODY, REF NODE=0x10, TIE NSET=tn\n"
                         "*RIGID BODY, REF NODE=99999999999\n"),
              kDeckRefused);  // each REF NODE beyond int refuses its keyword line
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 2: the number '99999999999' is out of "
                         "range or not a number"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 6: the number '99999999999' is out of "
                         "range or not a number"),
              1);
    ASSERT_EQ(deck.ties.Count(), 1);
    const abrTie& tie = deck.ties.Records()[0];
    EXPECT_EQ(tie.Name(), "T1");
    std::string text;
    tie.GetText("Adjust", text);
    EXPECT_EQ(text, "NO");
    tie.GetText("Norotation", text);
    EXPECT_EQ(text, "YES");
    EXPECT_EQ(tie.Properties().size(), 2u);  // the tolerance not a number
    EXPECT_EQ(deck.Count("  ...Done Parsing *TIE Block "), 1);

    // The first *COUPLING was not stored: its properties joined the second.
    ASSERT_EQ(deck.couplings.Count(), 1);
    const abrCoupling& coupling = deck.couplings.Records()[0];
    EXPECT_EQ(coupling.Name(), "C2");
    int node = 0;
    coupling.GetInt("Ref Node", node);
    EXPECT_EQ(node, 7);
    coupling.GetText("Surface", text);
    EXPECT_EQ(text, "S");
    coupling.GetText("Type", text);
    EXPECT_EQ(text, "Distributing");

    ASSERT_EQ(deck.rigidBodies.Count(), 2);
    EXPECT_EQ(deck.rigidBodies.Records()[0].referenceNode, 16);
    EXPECT_EQ(deck.rigidBodies.Records()[0].referenceKind, abrRigidBody::kNodeNumber);
    const abrRigidBody& second = deck.rigidBodies.Records()[1];
    EXPECT_EQ(second.referenceKind, abrRigidBody::kNodeSet);
    EXPECT_EQ(second.referenceNodeSet, "99999999999");
    EXPECT_EQ(second.tieNodeSet, "TN");  // kept from the block before
}

TEST(InteractionKeywordActions, ContactInterferenceOnlyInAnOpenStep) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*CONTACT INTERFERENCE, SHRINK\n"
                         "*STEP\n*STATIC\n*CONTACT INTERFERENCE, AMPLITUDE=a1\n*END STEP\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.interferences.Count(), 1);
    EXPECT_EQ(deck.interferences.Records()[0].stepNumber, 1);
    EXPECT_EQ(deck.interferences.Records()[0].amplitudeName, "A1");
    EXPECT_EQ(deck.state.counters.contactInterferences, 1);
}

TEST(InteractionKeywordActions, PretensionSections) {
    ParsedDeck deck;
    deck.nodes.AddNodeToNodeSet(12);
    deck.nodes.AddNodeSetParameter(PARAM_NSET, abrParameterValue::OfText("ONE"));
    deck.nodes.AddNodeSet();
    ASSERT_EQ(deck.Parse("*PRE-TENSION SECTION, NODE=5\n"
                         "*STEP\n*STATIC\n*CLOAD\n*END STEP\n"
                         "*PRE-TENSION SECTION, ELEMENT=e1, NODE=one\n"
                         "*PRE-TENSION SECTION, SURFACE=s1, NODE=none\n"),
              kDeckAccepted);
    EXPECT_EQ(deck.state.counters.boltPretensions, 2);
    EXPECT_EQ(deck.Count("  ...Invalid reference node in *Pre-tension Section card. Skiping ..."),
              1);
    // The first section names no ELEMENT or SURFACE and is not stored: its node is no
    // pre-tension node.
    EXPECT_FALSE(deck.history.IsPretensionNode(5));
    EXPECT_TRUE(deck.history.IsPretensionNode(12));
    // The dropped block left nothing in the *CLOAD after it; the two sections are loads.
    ASSERT_EQ(deck.history.StepCount(), 1);
    ASSERT_EQ(deck.history.Steps()[0].LoadBCCount(), 1);
    abrParameterValue node;
    EXPECT_EQ(deck.history.Steps()[0].Loads()[0].Parameters().Get(PARAM_NODE, node), 0);
    EXPECT_EQ(deck.state.counters.loads, 3);
}

// Loads on the node of a section that is not stored stay the node's own loads; a stored
// section takes the *CLOAD lines in DOF 1 of its node as its pre-tension loads, and an ELEMENT
// section its *BOUNDARY lines in DOF 1 too (a SURFACE section's node keeps them as its own
// displacement). The node's other DOFs are its own: ccx computes no pre-load from them.
TEST(InteractionKeywordActions, OnlyAStoredPretensionSectionTakesTheLoadsOnItsNode) {
    const struct {
        const char* section;
        bool stored;
        std::vector<std::string> own;
    } cases[] = {
        {"*PRE-TENSION SECTION, NODE=5\n",
         false,
         {"4002:5/100.000000", "4002:5/7.000000", "4001:5/0.500000", "4001:5/0.250000"}},
        {"*PRE-TENSION SECTION, ELEMENT=e1, NODE=5\n",
         true,
         {"4002:5/7.000000", "4001:5/0.250000"}},
        {"*PRE-TENSION SECTION, NODE=5, SURFACE=s1\n",
         true,
         {"4002:5/7.000000", "4001:5/0.500000", "4001:5/0.250000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string(c.section) +
                             "*STEP\n*STATIC\n*CLOAD\n5, 1, 100.\n5, 2, 7.\n*BOUNDARY\n"
                             "5, 1, 1, 0.5\n5, 2, 2, 0.25\n*END STEP\n"),
                  kDeckAccepted);
        EXPECT_EQ(deck.history.IsPretensionNode(5), c.stored);
        EXPECT_EQ(deck.history.PretensionCount(), c.stored ? 1 : 0);
        EXPECT_EQ(deck.history.FindPretensionLoad(5).node, c.stored ? 5 : -1);
        ASSERT_EQ(deck.history.StepCount(), 1);
        const abrStep& step = deck.history.Steps()[0];
        std::vector<std::string> loads;
        for (const abrLoadBC& block : step.Loads()) {
            for (const abrLoadItem& item : block.Items()) {
                loads.push_back(std::to_string(block.GetKind()) + ":" + std::to_string(item.Id()) +
                                "/" + std::to_string(item.Magnitude()));
            }
        }
        EXPECT_EQ(loads, c.own);
    }
}

// A *BOUNDARY line of DOF 1 and more on an ELEMENT section's node: DOF 1 is the section's length
// adjustment, the other DOFs the node's own, one item (a short form of DOF 1 alike); a short form
// whose other DOFs are apart from each other is left out and named, as one item cannot hold them.
TEST(InteractionKeywordActions, ABoundaryFromDofOneOnAPretensionNodeIsSharedWithTheNode) {
    const struct {
        const char* line;
        int first;
        int last;
        bool leftOut;
    } cases[] = {
        {"5, 1, 3, 0.5", 2, 3, false},
        {"5, ENCASTRE, , 0.5", 2, 6, false},
        {"5, YASYMM, , 0.5", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedDeck deck;
        ASSERT_EQ(
            deck.Parse(std::string("*PRE-TENSION SECTION, ELEMENT=e1, NODE=5\n*STEP\n*STATIC\n"
                                   "*BOUNDARY\n") +
                       c.line + "\n*END STEP\n"),
            kDeckAccepted);
        const abrPretensionLoad load = deck.history.FindPretensionLoad(5);
        ASSERT_EQ(deck.history.StepCount(), 1);
        std::vector<abrLoadItem> items;
        for (const abrLoadBC& block : deck.history.Steps()[0].Loads()) {
            if (block.GetKind() == LOAD_BOUNDARY) {
                items.insert(items.end(), block.Items().begin(), block.Items().end());
            }
        }
        if (c.leftOut) {
            EXPECT_EQ(load.node, -1);
            EXPECT_TRUE(items.empty());
            EXPECT_NE(deck.out.find("DOF 1 of the pre-tension section's reference node 5"),
                      std::string::npos)
                << deck.out;
            continue;
        }
        EXPECT_EQ(load.node, 5);
        EXPECT_DOUBLE_EQ(load.value, 0.5);
        EXPECT_TRUE(load.shared);
        ASSERT_EQ(items.size(), 1u);
        const abrLoadItem& item = items.front();
        EXPECT_EQ(item.Id(), 5);
        EXPECT_EQ(item.FirstDof(), c.first);
        EXPECT_EQ(item.LastDof(), c.last);
        EXPECT_DOUBLE_EQ(item.Magnitude(), 0.5);
    }
}

// NODE named by a one-node set reads back as that node; an unknown set as -1, a number as itself.
TEST(InteractionKeywordActions, PretensionSectionNodeFromASet) {
    ParsedDeck deck;
    deck.nodes.AddNodeToNodeSet(12);
    deck.nodes.AddNodeSetParameter(PARAM_NSET, abrParameterValue::OfText("ONE"));
    deck.nodes.AddNodeSet();
    ASSERT_EQ(deck.Parse("*STEP\n*STATIC\n"
                         "*PRE-TENSION SECTION, ELEMENT=e1, NODE=one\n"
                         "*PRE-TENSION SECTION, SURFACE=s1, NODE=none\n"
                         "*PRE-TENSION SECTION, SURFACE=s2, NODE=7\n*END STEP\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.history.PretensionCount(), 3);
    std::vector<int> nodes;
    for (int n = 1; n <= 3; ++n) {
        int node = 0;
        deck.history.PretensionNode(n, &node);
        nodes.push_back(node);
    }
    EXPECT_EQ(nodes, (std::vector<int>{12, -1, 7}));
}

// The data line is the section's normal; a line that does not give three numbers, or a second
// line, is left out and named (the section stays, without a normal).
TEST(InteractionKeywordActions, PretensionSectionNormalFromItsLine) {
    const struct {
        const char* lines;
        std::vector<double> normal;
        int leftOut;
    } cases[] = {
        {"0., -1., 0.\n", {0.0, -1.0, 0.0}, 0},
        {"", {}, 0},
        {"1., 0.\n", {}, 1},
        {"1., x, 0.\n", {}, 1},
        {"1., 0., 0.\n0., 1., 0.\n", {1.0, 0.0, 0.0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*PRE-TENSION SECTION, SURFACE=S1, NODE=5\n") + c.lines +
                             "*STEP\n*STATIC\n*END STEP\n"),
                  kDeckAccepted);
        ASSERT_EQ(deck.history.PretensionCount(), 1);
        EXPECT_EQ(deck.history.PretensionNormal(1), c.normal);
        EXPECT_EQ(deck.history.PretensionLine(1), 1);
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kLeftOut), c.leftOut);
    }
}

TEST(InteractionKeywordActions, ChangeFrictionOpReachesTheFrictionChange) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*STEP\n*STATIC\n*CHANGE FRICTION, OP=MOD\n*FRICTION, ROUGH\n*END STEP\n"),
              kDeckAccepted);
    EXPECT_EQ(deck.frictionChanges.Count(), 1);
    EXPECT_EQ(deck.interactions.InteractionCount(), 0);
}

}  // namespace
