/*
 * Checks that a FieldVariable makes its host variable on the first request, independent for kind 0
 * and dependent for kind 1, and hands out the same pointer from then on. The tests call Journal()
 * before the first request and then compare the recorded host calls, so an extra or missing call
 * fails them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldsHostFixture.h"
#include "pelmor_api/values/FieldVariable.h"

using PelmorOrvia::FieldVariable;

namespace {

TEST(FieldVariable, CreatesItsHostVariableOnceByKind) {
    FieldsHost host;
    host.Journal();
    FieldVariable independent("temp", 3);
    Tarvik::Caeapi::IVariable* created = independent.GetHostVariable(host.fields, 0);
    ASSERT_NE(nullptr, created);
    EXPECT_EQ("temp", FieldsHost::Variable(created).VariableName());
    EXPECT_EQ("Temperature", FieldsHost::Variable(created).Quantity());
    // The kind counts only while there is no host variable yet: asking with 1 here still returns
    // the independent one.
    EXPECT_EQ(created, independent.GetHostVariable(host.fields, 1));

    // A copy shares the host variable and asks the host for nothing.
    FieldVariable copy = independent;
    EXPECT_EQ(created, copy.GetHostVariable(host.fields, 0));

    FieldVariable dependent("value", 44);  // not a registered quantity
    Tarvik::Caeapi::IVariable* made = dependent.GetHostVariable(host.fields, 1);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("Unknown", FieldsHost::Variable(made).Quantity());

    EXPECT_EQ((std::vector<std::string>{"IFieldsManager::CreateIndependentVariable",
                                        "IFieldsManager::CreateDependentVariable"}),
              host.db->Aids().Journal());

    // Neither kind 2 nor a null manager reaches the host, so the journal stays at two entries.
    FieldVariable other("other", 3);
    EXPECT_EQ(nullptr, other.GetHostVariable(host.fields, 2));
    EXPECT_EQ(nullptr, other.GetHostVariable(nullptr, 0));
    EXPECT_EQ(2u, host.db->Aids().Journal().size());
}

// The third constructor argument, 1, puts a mode switch before and after the creation. The flag
// must be off again at the end.
TEST(FieldVariable, CreationFlagSwitchesTheCreationModeAround) {
    FieldsHost host;
    host.Journal();
    FieldVariable variable("t", 5, 1);
    ASSERT_NE(nullptr, variable.GetHostVariable(host.fields, 1));
    EXPECT_EQ((std::vector<std::string>{"IFieldsManager::SetCreationMode",
                                        "IFieldsManager::CreateDependentVariable",
                                        "IFieldsManager::SetCreationMode"}),
              host.db->Aids().Journal());
    EXPECT_FALSE(host.db->Entity(Memhost::Proxy::KeyOf(host.fields.get())).Flag("creationMode"));
}

TEST(FieldVariable, HostThatMakesNoneAnswersNullAndIsAskedAgain) {
    FieldsHost host;
    host.Journal();
    // Only the first creation fails. The null result is not kept, so the second request calls the
    // host again.
    host.db->Aids().InjectFailure("IFieldsManager::CreateIndependentVariable", 1);
    FieldVariable variable("x", 30);
    EXPECT_EQ(nullptr, variable.GetHostVariable(host.fields, 0));
    EXPECT_NE(nullptr, variable.GetHostVariable(host.fields, 0));
    EXPECT_EQ(2, host.Calls("IFieldsManager::CreateIndependentVariable"));
}

}  // namespace
