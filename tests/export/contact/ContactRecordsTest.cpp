/*
 * Fills contact pair records from the attributes of a parameter object and compares the deck text
 * they write with literal expected text. Most tests are tables of cases: each row goes through
 * Read, which loads a model and fills a record, then through Write for the entire pair or
 * WriteFriction for the friction block alone. The expected pair text is put together from shared
 * string pieces, so a row spells out just what its attributes change. The last test needs no model
 * object and sets up the behaviour and friction records directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ContactHostTest.h"
#include "export/contact/ContactPairParams.h"
#include "export/contact/ContactUnset.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::kUnsetValue;
using PelmorOrvia::wabContact;
using PelmorOrvia::wabDeck;

// Pair records filled from a "contact pair param" object (id 1) of a loaded model, written whole
// or only their *FRICTION block.
class ContactRecordsTest : public ContactHostTest {
  protected:
    // The record read from an object with the attributes; from no object when absent is set.
    wabContact Read(const std::function<void(Attributes&)>& fill, bool absent = false) {
        // The table tests call Read once per row, so each call starts a new host and model; the
        // parameter object of one row, also under id 1, must not reach the next.
        NewHost();
        HostWithSolution();
        LoadModel();
        Attributes attributes;
        fill(attributes);
        // No object and an empty object are different inputs: the empty one gives rough friction,
        // while without an object the record keeps its defaults and writes no *FRICTION.
        if (!absent) {
            Params(1, attributes);
        }
        // The names are set by hand, as the test has no contact object with regions to take them
        // from. They return in the expected text, slave before master: " S, M".
        wabContact contact;
        contact.slaveName = "S";
        contact.masterName = "M";
        contact.interactionName = "I";
        // The id and the kind have to match what Params adds, or the lookup would not reach the
        // object and each row would test the defaults.
        readContactPairParams(model->GetSsmoManager().Find(1, "contact pair param"), contact);
        return contact;
    }

    // Takes the record by non-const reference because writing can change it: a tied pair gets its
    // adjust value stored during the write.
    std::string Write(wabContact& contact) {
        return Written([&contact](wabDeck& deck) { EXPECT_EQ(contact.wabFormat(deck), 0); });
    }
    // Writes the friction member alone, so the friction tables need not repeat the pair and
    // behaviour lines. Unlike Write it leaves the record const.
    std::string WriteFriction(const wabContact& contact) {
        return Written(
            [&contact](wabDeck& deck) { EXPECT_EQ(contact.friction.wabFormat(deck), 0); });
    }
};

// The two options a pair writes when their attributes are left out. They are apart from kTail
// because ADJUST comes before them and TIED or SMALL SLIDING after them.
const std::string kZoneAndSmooth = ", EXTENSION ZONE= 0.1, SMOOTH= 0.2";
// The end of the *CONTACT PAIR line, its data line and the interaction header, for the default
// type and a pair that is not symmetric. Rows that change either one spell this text out.
const std::string kTail =
    ", TYPE=NODE TO SURFACE, INTERACTION=I\n S, M\n*SURFACE INTERACTION, NAME=I\n";
const std::string kHard = "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n";

// The *CONTACT PAIR options, the data lines and the surface behaviour by the parameter object.
TEST_F(ContactRecordsTest, PairBlocks) {
    // The attributes come from a function so that a row sets just what it needs and all others
    // stay absent, which is not the same as setting them to zero or unset.
    struct Case {
        const char* what;
        std::function<void(Attributes&)> fill;
        bool absent;
        std::string expected;
    };
    // Ends each row that has a parameter object, as none of them sets "rough contact" or "define
    // friction" and the block is then written as ROUGH.
    const std::string rough = "*FRICTION, ROUGH\n";
    const Case cases[] = {
        {"no parameter object: the defaults", [](Attributes&) {}, true,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail + kHard},
        {"an object without properties: rough friction", [](Attributes&) {}, false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail + kHard + rough},
        {"tied without adjust: ADJUST=0", [](Attributes& a) { a.SetInteger("tied option", 1); },
         false, "*CONTACT PAIR, ADJUST= 0." + kZoneAndSmooth + ", TIED" + kTail + kHard + rough},
        {"untied, adjust 0: no ADJUST", [](Attributes& a) { a.SetDouble("adjust", 0.0); }, false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail + kHard + rough},
        {"untied, adjust set",
         [](Attributes& a) {
             // An adjust other than 0 is written for an untied pair too. With 0 the option appears
             // just for a tied pair, as the two rows before show.
             a.SetDouble("adjust", 0.25);
             a.SetInteger("tied option", 0);
         },
         false, "*CONTACT PAIR, ADJUST= 0.25" + kZoneAndSmooth + kTail + kHard + rough},
        {"every option",
         [](Attributes& a) {
             // An attribute that holds the unset value removes the option from the line, whereas a
             // missing attribute keeps the default of 0.1.
             a.SetDouble("extension zone", kUnsetValue);
             a.SetDouble("HCRIT", 3.0);
             a.SetDouble("smooth", 0.1);
             a.SetInteger("sliding type", 1);
             // Type 2 gives SURFACE TO SURFACE, the same as type 1 in a later row.
             a.SetInteger("type option", 2);
             // A symmetric pair gets a second data line with the surfaces swapped: " S, M" is
             // followed by " M, S".
             a.SetInteger("symmetric option", 1);
         },
         false,
         "*CONTACT PAIR, HCRIT= 3., SMOOTH= 0.1, SMALL SLIDING,"
         " TYPE=SURFACE TO SURFACE, INTERACTION=I\n S, M\n M, S\n"
         "*SURFACE INTERACTION, NAME=I\n" +
             kHard + rough},
        {"switches other than 1 stay off",
         [](Attributes& a) {
             // The value 2 shows that the switch is compared with 1 and not merely tested for
             // being nonzero.
             a.SetInteger("sliding type", 2);
             a.SetInteger("symmetric option", 0);
         },
         false, "*CONTACT PAIR" + kZoneAndSmooth + kTail + kHard + rough},
        {"behaviour 2: no separation, HARD",
         [](Attributes& a) {
             a.SetInteger("contact surface behavior", 2);
             // Set to show that it is ignored: HARD has no data line, so the 5 must not turn up in
             // the text.
             a.SetDouble("linear pressure overclosure", 5.0);
         },
         false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail +
             "*SURFACE BEHAVIOR, NO SEPARATION, PRESSURE-OVERCLOSURE=HARD\n" + rough},
        {"behaviour 1 without slope: LINEAR with 0",
         [](Attributes& a) { a.SetInteger("contact surface behavior", 1); }, false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail +
             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n  0.\n" + rough},
        {"behaviour 1 with slope",
         [](Attributes& a) {
             a.SetInteger("contact surface behavior", 1);
             a.SetDouble("linear pressure overclosure", 1e6);
         },
         false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail +
             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n  1000000.\n" + rough},
        {"behaviour 1 with the tension at large clearances",
         [](Attributes& a) {
             a.SetInteger("contact surface behavior", 1);
             a.SetDouble("linear pressure overclosure", 1e7);
             // The tension is the second field, after the slope.
             a.SetDouble("linear tension", 3.0);
         },
         false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail +
             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n  10000000., 3.\n" + rough},
        {"behaviour 1 with the clearance alone: the tension's field blank",
         [](Attributes& a) {
             a.SetInteger("contact surface behavior", 1);
             a.SetDouble("linear pressure overclosure", 1e7);
             // The clearance is the third field. With no tension the second one stays empty,
             // "10000000.,, 0.001", since closing the gap would make the clearance read as a
             // tension.
             a.SetDouble("linear clearance", 0.001);
         },
         false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail +
             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n  10000000.,, 0.001\n" + rough},
        {"behaviour 4: TIED takes no tension",
         [](Attributes& a) {
             a.SetInteger("contact surface behavior", 4);
             a.SetDouble("linear pressure overclosure", 1e9);
             // The same tension as in the LINEAR row above, but here the data line must end after
             // the slope.
             a.SetDouble("linear tension", 3.0);
         },
         false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail +
             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TIED\n  1000000000.\n" + rough},
        {"type option 1: SURFACE TO SURFACE", [](Attributes& a) { a.SetInteger("type option", 1); },
         false,
         "*CONTACT PAIR" + kZoneAndSmooth +
             ", TYPE=SURFACE TO SURFACE, INTERACTION=I\n S, M\n*SURFACE INTERACTION, NAME=I\n" +
             kHard + rough},
        {"behaviour 3: EXPONENTIAL with its clearance and pressure",
         [](Attributes& a) {
             a.SetInteger("contact surface behavior", 3);
             // The clearance goes first and the pressure second. The small number is written with
             // an exponent, 1.5E-07, unlike the slopes of 1e6 to 1e9, which are written out in
             // digits.
             a.SetDouble("exponential clearance", 1.5e-7);
             a.SetDouble("exponential pressure", 6.5);
         },
         false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail +
             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=EXPONENTIAL\n  1.5E-07, 6.5\n" + rough},
        {"behaviour 4: TIED with its slope",
         [](Attributes& a) {
             a.SetInteger("contact surface behavior", 4);
             a.SetDouble("linear pressure overclosure", 1e9);
         },
         false,
         "*CONTACT PAIR" + kZoneAndSmooth + kTail +
             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TIED\n  1000000000.\n" + rough},
        {"behaviour 7: HARD", [](Attributes& a) { a.SetInteger("contact surface behavior", 7); },
         false, "*CONTACT PAIR" + kZoneAndSmooth + kTail + kHard + rough},
    };
    for (const Case& c : cases) {
        wabContact contact = Read(c.fill, c.absent);
        EXPECT_EQ(Write(contact), c.expected) << c.what;
    }
}

// The write stores the tied pair's adjust of 0, and writing again gives the same text.
TEST_F(ContactRecordsTest, TiedAdjustIsStored) {
    wabContact contact = Read([](Attributes& a) { a.SetInteger("tied option", 1); });
    const std::string first = Write(contact);
    // Checked after the first write, because that write is what has to leave the 0 in the record.
    EXPECT_EQ(contact.adjust, 0.0);
    EXPECT_EQ(Write(contact), first);
}

// The *FRICTION block by "rough contact", "define friction" and the values.
TEST_F(ContactRecordsTest, FrictionBlock) {
    struct Case {
        int rough;  // kContactUnset: absent
        double coefficient;
        double elasticSlip;
        bool defineFriction;
        std::string expected;
    };
    const int absent = PelmorOrvia::kContactUnset;
    // Value 1 needs a nonzero coefficient, while 5 also writes a negative one. Value 4 gives the
    // keyword without a data line, and 6 and -1 give no block. A missing attribute acts like 0, so
    // ROUGH appears even with a coefficient of 0.
    const Case cases[] = {
        {0, 0.3, 0.002, true, "*FRICTION, ROUGH\n"},
        {absent, 0.0, 0.002, true, "*FRICTION, ROUGH\n"},
        {1, 0.3, 0.002, true, "*FRICTION, ELASTIC SLIP= 0.002\n  0.3,\n"},
        {1, 0.3, -77777.0, true, "*FRICTION\n  0.3,\n"},
        {1, 0.3, kUnsetValue, true, "*FRICTION, ELASTIC SLIP= \n  0.3,\n"},
        {1, 0.0, 0.002, true, ""},
        {2, 0.3, 0.002, true, "*FRICTION, SLIP TOLERANCE= 0.005\n  0.3,\n"},
        {3, 0.3, 0.002, true, "*FRICTION, LAGRANGE\n  0.3,\n"},
        {4, 0.3, 0.002, true, "*FRICTION\n"},
        {5, 0.3, 0.002, true, "*FRICTION\n  0.3,\n"},
        {5, -0.3, 0.002, true, "*FRICTION\n -0.3,\n"},
        {6, 0.3, 0.002, true, ""},
        {-1, 0.3, 0.002, true, ""},
        {0, 0.3, 0.002, false, ""},
        {1, 0.3, 0.002, false, ""},
    };
    for (const Case& c : cases) {
        const wabContact contact = Read([&c](Attributes& a) {
            // The attribute is left out instead of being set to the marker, so that the row tests
            // a missing property and not a stored number.
            if (c.rough != PelmorOrvia::kContactUnset) {
                a.SetInteger("rough contact", c.rough);
            }
            a.SetDouble("static friction coefficient", c.coefficient);
            a.SetDouble("elastic slip", c.elasticSlip);
            // Set in every row, yet only the formulation with value 2 may write it.
            a.SetDouble("slip tolerance", 0.005);
            // When false it suppresses the whole block, ROUGH included.
            a.SetBool("define friction", c.defineFriction);
        });
        EXPECT_EQ(WriteFriction(contact), c.expected)
            << "rough " << c.rough << " coefficient " << c.coefficient << " define "
            << c.defineFriction;
    }
}

// The stick slope ends the coefficient line of every formulation that writes one.
TEST_F(ContactRecordsTest, FrictionStickSlope) {
    // The slope is the second field after the coefficient, "0.2, 47000.". ROUGH has no coefficient
    // line, so the slope is dropped there.
    const struct {
        int rough;
        std::string expected;
    } cases[] = {
        {5, "*FRICTION\n  0.2, 47000.\n"},
        {1, "*FRICTION, ELASTIC SLIP= 0.002\n  0.2, 47000.\n"},
        {0, "*FRICTION, ROUGH\n"},
    };
    for (const auto& c : cases) {
        const wabContact contact = Read([&c](Attributes& a) {
            a.SetInteger("rough contact", c.rough);
            a.SetDouble("static friction coefficient", 0.2);
            a.SetDouble("stick slope", 47000.0);
            a.SetDouble("elastic slip", 0.002);
        });
        EXPECT_EQ(WriteFriction(contact), c.expected) << "rough " << c.rough;
    }
}

// A value type: the records a gap property holds are written the same way on their own.
TEST_F(ContactRecordsTest, BehaviorAndFrictionStandAlone) {
    PelmorOrvia::abqSurfaceBehavior behavior;
    // No separation wins over the linear relation: the expected text says HARD and has no line for
    // the slope of 2.
    behavior.relation = PelmorOrvia::abqSurfaceBehavior::kLinear;
    behavior.slope = 2.0;
    behavior.setNoSeparation(true);
    // A friction record left at its defaults writes nothing, so the expected text ends with the
    // behaviour line.
    PelmorOrvia::abqFriction friction;
    EXPECT_EQ(Written([&](wabDeck& deck) {
                  behavior.wabFormat(deck);
                  friction.wabFormat(deck);
              }),
              "*SURFACE BEHAVIOR, NO SEPARATION, PRESSURE-OVERCLOSURE=HARD\n");
}

}  // namespace
