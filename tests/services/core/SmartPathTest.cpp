#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"
#include "services/core/SmartPath.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

class SmartPathTest : public ServicesTest {
protected:
    SmartPathTest() {
        SmartPath::ClearRegistry();
        SmartPath::RegisterProperty("Game.Build", "Channel", [] { return std::string("beta"); });
        SmartPath::RegisterMethod("Game.Build", "Channel", [] { return std::string("from a method"); });
        SmartPath::RegisterMethod("Game.Build", "Number", [this] {
            ++numberReads;
            return std::to_string(number);
        });
        SmartPath::RegisterMethod("Game.Build", "Twice", [] { return std::string("one"); });
        SmartPath::RegisterMethod("Game.Build", "Twice", [] { return std::string("two"); });
        SmartPath::RegisterProperty("Game.Build", "Nothing", [] { return std::optional<std::string>(); });
    }
    ~SmartPathTest() override { SmartPath::ClearRegistry(); }

    int number = 7;
    int numberReads = 0;
};

TEST_F(SmartPathTest, PlaceholdersTakeTheValuesTheyName) {
    struct Case {
        const char* path;
        const char* resolved;
    };
    const Case cases[] = {
        {"logs/{Game.Build.Channel}", "logs/beta"},          // a property wins over a method
        {"build-{Game.Build.Number}.txt", "build-7.txt"},    // a method without a property
        {"logs/{Game.Build.Nothing}", "logs/{Game.Build.Nothing}"},  // gave nothing
        {"logs/{Game.Build.Unknown}", "logs/{Game.Build.Unknown}"},  // no such member
        {"{Game.Build.Channel}\n{Game.Build.Number}", "beta\n7"},     // one placeholder a line
        {"plain/path", "plain/path"},
        {"empty/{}", "empty/{}"},
    };
    for (const auto& c : cases) EXPECT_EQ(SmartPath::Resolve(c.path), c.resolved) << c.path;
    // The look-up is kept; the value is read again on every call.
    number = 8;
    EXPECT_EQ(SmartPath::Resolve("{Game.Build.Number}"), "8");
    EXPECT_EQ(numberReads, 3);
}

TEST_F(SmartPathTest, AnUnknownClassStaysAndIsReportedEachTime) {
    ExpectError("Missing type ");
    EXPECT_EQ(SmartPath::Resolve("logs/{A.B}"), "logs/{A.B}");
    EXPECT_EQ(CountLog("Missing type A"), 1);
    // Nothing was cached: a class registered later is found.
    SmartPath::RegisterProperty("A", "B", [] { return std::string("x"); });
    EXPECT_EQ(SmartPath::Resolve("logs/{A.B}"), "logs/x");
    // From the first brace of a line to its last: one placeholder naming class "A.B}/{A".
    EXPECT_EQ(SmartPath::Resolve("{A.B}/{A.B}"), "{A.B}/{A.B}");
    EXPECT_EQ(CountLog("Missing type A.B}/{A"), 1);
}

TEST_F(SmartPathTest, TwoMethodsOfOneNameAreAnError) {
    EXPECT_THROW(SmartPath::Resolve("{Game.Build.Twice}"), platform::InvalidOperationError);
}

TEST_F(SmartPathTest, AnInnerPathLeadsAndAFileNameEnds) {
    auto root = std::make_shared<SmartPath>("root");
    SmartPath sub("sub/{Game.Build.Channel}", root);
    EXPECT_EQ(sub.Get(), "root/sub/beta");
    EXPECT_EQ(sub.Get("f.txt"), "root/sub/beta/f.txt");
    EXPECT_EQ(sub.ToString(), sub.Get());
    EXPECT_EQ(SmartPath("alone").Get(), "alone");
}

} // namespace
} // namespace services::testing
