/*
 * Checks how log text is formatted and routed, along with printf-style helpers for streams and
 * fixed buffers. A format and its arguments enter at WriteArgs, WriteArg or Logger::Log and arrive
 * as finished text at CaptureDest::WriteRaw, whose stored lines are compared. Each test builds its
 * own destinations, loggers and streams, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>

#include "pelmor_api/base/FormatToBuffer.h"
#include "pelmor_api/base/StreamFormat.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/StreamLogDest.h"

using namespace Pelmor;

namespace {

// Collects what reaches it, one entry per write.
class CaptureDest : public SimpleLogDest {
  public:
    int WriteRaw(const char* text) override {
        lines.emplace_back(text);
        return 1;
    }
    std::vector<std::string> lines;
};

// Returns the first write only; at(0) throws when nothing was written, so a silent destination
// fails the test.
std::string ViaWriteArgs(const char* format, const std::vector<std::any>& args) {
    CaptureDest dest;
    dest.WriteArgs(format, args);
    return dest.lines.at(0);
}

}  // namespace

TEST(SimpleLogDest, Placeholders) {
    struct Case {
        const char* format;
        std::vector<std::any> args;
        const char* expected;
    };
    // A number past the last argument takes the last one: %3 and %999999 with one argument both
    // give that argument, while %0 and the seven-digit %1000000 stay as text. With no arguments %1
    // stays too. The vector, a type with no text form here, becomes empty text.
    const Case cases[] = {
        {"%2 %1", {7, std::string("x")}, "x 7"},
        {"%1%%", {5}, "5%"},
        {"%%%%", {}, "%"},
        {"%1 %1", {std::string("a"), std::string("b")}, "a b"},
        {"%3", {std::string("only")}, "only"},
        {"no placeholder", {1}, "no placeholder"},
        {"%0 and %1000000 stay", {1}, "%0 and %1000000 stay"},
        {"%999999!", {1}, "1!"},
        {"id %1 of %2",
         {std::uint64_t{18446744073709551615ull}, 2u},
         "id 18446744073709551615 of 2"},
        {"%1 %2 %3 %4", {1.5, 2.5f, 'c', static_cast<const char*>("txt")}, "1.5 2.5 c txt"},
        {"[%1]", {std::any(std::vector<int>{1})}, "[]"},
        {"%1 more", {}, "%1 more"},
        // An argument's text is inserted as written: never scanned again for placeholders or
        // percent signs.
        {"%1 and %2", {std::string("a%2b"), std::string("c")}, "a%2b and c"},
        {"name %1", {std::string("50%% off")}, "name 50%% off"},
        {"[%1] %%", {std::string("%s%d%")}, "[%s%d%] %"},
        {"%1%2", {std::string("%"), std::string("1")}, "%1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViaWriteArgs(c.format, c.args), c.expected) << c.format;
    }
}

TEST(SimpleLogDest, WriteLeavesTextAloneAndWriteArgTakesOneArgument) {
    CaptureDest dest;
    // Write does no substitution, so %% and %1 come out as given; WriteArg halves %% in its format
    // but not inside the argument.
    dest.Write("a%%b %1");
    dest.WriteArg("%1%% done", std::any(50));
    dest.WriteArg("Property %1 %%", std::any(std::string("p%%1")));
    EXPECT_EQ(dest.lines[0], "a%%b %1");
    EXPECT_EQ(dest.lines[1], "50% done");
    EXPECT_EQ(dest.lines[2], "Property p%%1 %");
}

TEST(StreamLogDest, NewlineAndResult) {
    std::ostringstream out;
    StreamLogDest lines(out, true, true);
    StreamLogDest plain(out, false, false);
    EXPECT_EQ(lines.Write("one"), 0);
    plain.Write("two");
    plain.WriteArgs("%1", {3});
    EXPECT_EQ(out.str(), "one\ntwo3");
}

TEST(Logger, TreeThresholdsAndResults) {
    auto parent = std::make_shared<Logger>("parent");
    auto child = std::make_shared<Logger>("child");
    auto parentDest = std::make_shared<CaptureDest>();
    auto childDest = std::make_shared<CaptureDest>();
    parent->AddDest(parentDest);
    child->AddDest(childDest);
    parent->SetThreshold(20);
    child->SetThreshold(0);
    ASSERT_EQ(parent->AddChild(child), 0);

    // The parent's threshold is tested before the message goes down: level 10 is under 20 and is
    // lost for the child too, although the child's threshold of 0 would take it. A level equal to
    // the threshold passes.
    EXPECT_EQ(parent->Log(10, "debug"), 0);
    EXPECT_TRUE(parentDest->lines.empty());
    EXPECT_TRUE(childDest->lines.empty());

    EXPECT_EQ(parent->Log(20, "normal"), 2);
    EXPECT_EQ(parent->Log(30, "%1 of %2", {1, 2}), 2);
    EXPECT_EQ(childDest->lines, (std::vector<std::string>{"normal", "1 of 2"}));

    // The default level is the receiving logger's own.
    parent->SetDefaultLevel(5);
    EXPECT_EQ(parent->Log("dropped"), 0);
    parent->SetDefaultLevel(25);
    EXPECT_EQ(parent->Log(std::string("kept")), 2);

    EXPECT_EQ(Logger("bare").Log(30, "nothing"), 0);
}

TEST(Logger, ChildrenByName) {
    Logger root("root");
    auto a = std::make_shared<Logger>("a");
    auto b = std::make_shared<Logger>("b");
    auto c = std::make_shared<Logger>("c");
    EXPECT_EQ(root.AddChild(a), 0);
    EXPECT_EQ(root.AddChild(b), 0);
    EXPECT_EQ(root.AddChild(c), 0);
    EXPECT_EQ(root.AddChild(std::make_shared<Logger>("b")), 1);
    EXPECT_EQ(root.GetChild("b"), b.get());
    EXPECT_EQ(root.GetChild("B"), nullptr);

    EXPECT_EQ(root.RemoveChild("unknown"), 1);
    // After b is reset the root holds the last owning reference, so an expired watch proves that
    // RemoveChild let go of it.
    std::weak_ptr<Logger> watchB = b;
    b.reset();
    EXPECT_EQ(root.RemoveChild("b"), 0);
    EXPECT_TRUE(watchB.expired());
    EXPECT_EQ(root.GetChild("b"), nullptr);

    // The order of the others is kept: a message reaches a, then c.
    auto order = std::make_shared<CaptureDest>();
    a->AddDest(order);
    c->AddDest(order);
    a->SetDefaultLevel(1);
    root.Log(20, "x");
    a->Log("a-only");
    EXPECT_EQ(order->lines, (std::vector<std::string>{"x", "x", "a-only"}));
}

TEST(StreamFormat, AppliesATrailingSpecification) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    // Only a specification at the very end counts: in "a%5d b" the percent sign is dropped and the
    // rest is printed as text before the 7. For %13.5e the number takes 11 characters, so two
    // blanks come first.
    const Case cases[] = {
        {"%-13.5E", 1234.5, "1.23450E+03  "},
        {"%13.5e", 1234.5, "  1.23450e+03"},
        {"%10.3f", 2.5, "     2.500"},
        {"%+.2f", 2.5, "+2.50"},
        {"%#.0f", 3.0, "3."},
        {"x=%%%8.2f", 1.0, "x=%    1.00"},
        {"a%5d b", 7.0, "a5d b7"},
        {"tail%", 1.5, "tail1.5"},
    };
    for (const Case& c : cases) {
        // Flags stay on a stream, so each row needs a new one.
        std::ostringstream out;
        out << StreamFormat(c.format) << c.value;
        EXPECT_EQ(out.str(), c.expected) << c.format;
    }

    std::ostringstream ints;
    ints << StreamFormat("%#x") << 255 << ' ' << StreamFormat("%X") << 255 << ' '
         << StreamFormat("%o") << 8 << ' ' << StreamFormat("%5d") << 42;
    // Sign, point, base and capital flags stay on the stream once a format has set them.
    EXPECT_EQ(ints.str(), "0xff 0XFF 010    42");
}

TEST(FormatToBuffer, AlwaysTerminatedWithTheDescribedCount) {
    char buffer[8];
    // Eight bytes hold seven characters and the terminator. An eight-character text loses its last
    // one and still returns 7, so 7 alone does not tell a full fit from a cut; the longer text
    // returns -1 and keeps its first seven characters.
    EXPECT_EQ(FormatToBuffer(buffer, sizeof buffer, "%d", 1234), 4);
    EXPECT_STREQ(buffer, "1234");
    EXPECT_EQ(FormatToBuffer(buffer, sizeof buffer, "%s", "1234567"), 7);
    EXPECT_STREQ(buffer, "1234567");
    EXPECT_EQ(FormatToBuffer(buffer, sizeof buffer, "%s", "12345678"), 7);
    EXPECT_STREQ(buffer, "1234567");
    EXPECT_EQ(FormatToBuffer(buffer, sizeof buffer, "%s", "a much longer text"), -1);
    EXPECT_STREQ(buffer, "a much ");
}
