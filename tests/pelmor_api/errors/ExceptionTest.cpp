/*
 * Tests the text and argument that the API's exceptions carry. The base joins a title and an
 * optional argument into what(), as in "Bad entity id ( 42 ) " with its trailing space, while an
 * exception without an argument gives the bare title. The argument also stays available as a
 * std::any that keeps its stored type. Subclasses are thrown and caught as std::exception to show
 * that they keep their titles and can be cast back to Exception.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/BadAttribute.h"
#include "pelmor_api/errors/BadEntityID.h"
#include "pelmor_api/errors/BadEntityName.h"
#include "pelmor_api/errors/ConstraintCollision.h"
#include "pelmor_api/errors/InvalidValue.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/NoActiveStep.h"
#include "pelmor_api/errors/ScalarFieldQueryError.h"
#include "pelmor_api/errors/ThicknessQueryError.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/errors/VectorFieldQueryError.h"

using namespace PelmorOrvia;

TEST(Exception, UnknownPropertyKeepsItsOwnCopyOfTheName) {
    char buffer[32];
    std::strcpy(buffer, "Thickness");
    UnknownProperty error(buffer);
    // Reusing the buffer after construction would change the results below if the exception had
    // kept just the pointer.
    std::strcpy(buffer, "overwritten");

    EXPECT_STREQ(error.title(), "Unknown Property");
    EXPECT_STREQ(error.what(), "Unknown Property ( Thickness ) ");
    EXPECT_TRUE(error.HasArgument());
    // The pointer form of any_cast gives null on a type mismatch, so the ASSERT stops here before
    // the value form below could throw. The match also shows that the char array was stored as a
    // std::string.
    ASSERT_NE(std::any_cast<std::string>(&error.Argument()), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(error.Argument()), "Thickness");
    EXPECT_EQ(error.ArgAsString(), "Thickness");
}

TEST(Exception, NumbersPrintInTheirPlainDecimalForm) {
    EXPECT_STREQ(BadEntityID(42).what(), "Bad entity id ( 42 ) ");
    EXPECT_STREQ(InvalidValue(0.5).what(), "Invalid value ( 0.5 ) ");
    EXPECT_STREQ(InvalidValue(7).what(), "Invalid value ( 7 ) ");
    EXPECT_STREQ(InvalidValue(std::string("abc")).what(), "Invalid value ( abc ) ");
    // These build the base directly to cover float, unsigned and char; a char prints as its
    // letter, not as a number.
    EXPECT_EQ(Exception("t", std::any(2.5f)).ArgAsString(), "2.5");
    EXPECT_EQ(Exception("t", std::any(7u)).ArgAsString(), "7");
    EXPECT_EQ(Exception("t", std::any('c')).ArgAsString(), "c");
}

TEST(Exception, ArgumentOfAnotherTypePrintsNothingButIsKept) {
    Exception error("Invalid group uid", std::any(Uid(3, 4)));
    // Nothing is printed for a Uid, so just the two spaces around the argument are left between
    // the brackets.
    EXPECT_STREQ(error.what(), "Invalid group uid (  ) ");
    EXPECT_TRUE(error.HasArgument());
    EXPECT_EQ(std::any_cast<Uid>(error.Argument()), Uid(3, 4));
}

TEST(Exception, TextOnly) {
    Exception error("Null solution property table");
    EXPECT_STREQ(error.what(), "Null solution property table");
    EXPECT_STREQ(error.title(), "Null solution property table");
    EXPECT_FALSE(error.HasArgument());
    EXPECT_EQ(error.ArgAsString(), "");
}

TEST(Exception, CopyAndAssignmentKeepTheArgument) {
    auto original = std::make_unique<UnknownProperty>("Density");
    UnknownProperty copy(*original);
    UnknownProperty assigned("other");
    // The assignment has to replace the finished text too, or what() would still show "other".
    assigned = *original;
    // With the source destroyed, both results must own their text and argument.
    original.reset();
    EXPECT_STREQ(copy.what(), "Unknown Property ( Density ) ");
    EXPECT_EQ(std::any_cast<std::string>(copy.Argument()), "Density");
    EXPECT_STREQ(assigned.what(), "Unknown Property ( Density ) ");
}

TEST(Exception, EverySubclassHasItsTitleAndIsCaughtAsTheBase) {
    struct Case {
        std::function<void()> raise;
        const char* title;
        const char* what;
    };
    const Case cases[] = {
        {[] { throw BadAttribute(); }, "Bad Attribute", "Bad Attribute"},
        {[] { throw NoActiveStep(); }, "No Active Step", "No Active Step"},
        {[] { throw BadEntityName("x"); }, "Bad entity name", "Bad entity name ( x ) "},
        {[] { throw ConstraintCollision("c"); }, "Constraint Collision",
         "Constraint Collision ( c ) "},
        {[] { throw ThicknessQueryError("t"); }, "Thickness Query Error",
         "Thickness Query Error ( t ) "},
        {[] { throw ScalarFieldQueryError("s"); }, "Scalar Field Query Error",
         "Scalar Field Query Error ( s ) "},
        {[] { throw VectorFieldQueryError("v"); }, "Vector Field Query Error",
         "Vector Field Query Error ( v ) "},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            // ADD_FAILURE records the failure and lets the remaining cases run. The ASSERT below
            // ends the whole test instead, since the lines after it use the pointer.
            ADD_FAILURE() << "nothing thrown for " << c.title;
        } catch (const std::exception& e) {
            const auto* error = dynamic_cast<const Exception*>(&e);
            ASSERT_NE(error, nullptr);
            EXPECT_STREQ(error->title(), c.title);
            EXPECT_STREQ(error->what(), c.what);
        }
    }
}

TEST(Exception, CheckInvariantThrowsOnlyWhenFalse) {
    EXPECT_NO_THROW(Pelmor::CheckInvariant(true));
    EXPECT_THROW(Pelmor::CheckInvariant(false), Pelmor::Invariant);
}
