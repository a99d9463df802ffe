// The minimum-version check: the comparison rule, and the service over the
// loopback server (an answer, a document that cannot be read, no server).

#include <string>

#include "services/internet/InternetService.h"
#include "services/version/CheckVersionService.h"
#include "services/version/JsonDictionary.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

TEST(CheckVersionRule, VersionsComparePartByPartAsNumbers) {
    struct Case {
        const char* app;
        const char* minimum;
        bool required;
        bool wrongNaming;
    };
    const Case cases[] = {
        {"1.9.0", "1.10.0", true, false},  // 9 < 10, not "9" > "1"
        {"1.10.0", "1.9.0", false, false},
        {"1.2.3", "1.2.3", false, false},
        {"2.0", "2.0.1", true, true},
        {"2.1", "2.0.1", false, true},  // a missing part is 0: 2.1 is not below 2.0.1
        {"3", "2.9.9", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " against " + c.minimum);
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        EXPECT_EQ(CheckVersionService::IsUpdateRequired(c.app, c.minimum), c.required);
        EXPECT_EQ(log.Errors().size(), c.wrongNaming ? 1u : 0u);
        if (c.wrongNaming) {
            EXPECT_EQ(log.Errors()[0].message, "[VersionControl] Wrong Version Naming. ");
        }
    }
    EXPECT_THROW(CheckVersionService::IsUpdateRequired("1.0.0", "1.a.0"), platform::FormatError);
    EXPECT_THROW(CheckVersionService::IsUpdateRequired("1.0.0", "1.99999999999.0"), platform::FormatError);
}

TEST(CheckVersionRule, TheDocumentKeepsItsEntriesInOrder) {
    const JsonDictionary::Entries entries = {{"b", "2"}, {"min_ver_android_update", "1.0.0"}};
    EXPECT_EQ(JsonDictionary::FromJson(JsonDictionary::ToJson(entries)), entries);
    EXPECT_THROW(JsonDictionary::FromJson(R"({"entries": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"}]})"),
                 platform::FormatError);
}

class CheckVersionServiceTest : public GateTest {
protected:
    void SetUp() override {
        endpoint.Start();
        CheckVersionService::SetAppVersion("1.4.0");
    }
    void TearDown() override {
        manager_.reset();
        endpoint.Stop();
        GateTest::TearDown();
    }
    ServicesManager& StartWith(const std::string& url) {
        return Start(R"({"ServiceTypeName": "Services.Internet.InternetService, Services", "ConcreteSettings": [
              {"$type": "Services.Internet.InternetServiceSettings", "Url": ")" + endpoint.Url() + R"(", "Attempts": 1}]},
            {"ServiceTypeName": "Services.Version.CheckVersionService, Services", "ConcreteSettings": [
              {"$type": "Services.Version.CheckVersionServiceSettings", "Url": ")" + url + "\"}]}");
    }
    // Runs one initialisation to its end.
    bool Check() {
        auto init = Get<CheckVersionService>().Initialize();
        EXPECT_TRUE(FramesUntil([&] { return init.IsCompleted(); }));
        return init.IsCompleted() && init.Result();
    }

    ScriptedEndpoint endpoint{"/version"};
};

std::string Document(const std::string& minimum) {
    return JsonDictionary::ToJson({{"other", "x"}, {"min_ver_android_update", minimum}});
}

TEST_F(CheckVersionServiceTest, TheAnswerOfTheDocument) {
    struct Case {
        const char* name;
        std::string body;
        bool passes;
        const char* logged;  // an error the case expects, or null
    };
    const Case cases[] = {
        {"below the minimum", Document("1.10.0"), false, nullptr},
        {"equal", Document("1.4.0"), true, nullptr},
        {"no key", JsonDictionary::ToJson({{"other", "2.0.0"}}), true, nullptr},
        {"garbage", "<html>oops</html>", true, "The version document cannot be read"},
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']'), true, "The version document cannot be read"},
        {"a repeated key",
         R"({"entries": [{"key": "min_ver_android_update", "value": "1.0.0"}, {"key": "min_ver_android_update", "value": "9.0.0"}]})",
         true, "appears twice"},
        {"a part that is not a number", Document("1.a.0"), true, "is not a 32-bit number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.logged) ExpectError(c.logged);
        const int errorsBefore = static_cast<int>(log.Errors().size());
        endpoint.Answer(200, c.body);
        StartWith(endpoint.Url() + "?nocache=");
        EXPECT_EQ(Check(), c.passes);
        EXPECT_EQ(Get<CheckVersionService>().State(), c.passes ? ServiceState::Success : ServiceState::Failed);
        EXPECT_EQ(static_cast<int>(log.Errors().size()) - errorsBefore, c.logged ? 1 : 0);
        EXPECT_FALSE(endpoint.LastRequest().query.empty()) << "a new address each time";
        // Settled: a later initialisation keeps the answer without asking again.
        EXPECT_EQ(Check(), c.passes);
    }
}

TEST_F(CheckVersionServiceTest, NoAddressAndNoServer) {
    StartWith("");
    auto now = Get<CheckVersionService>().Initialize();
    ASSERT_TRUE(now.IsCompleted()) << "nothing to ask: the next services start in the same frame";
    EXPECT_TRUE(now.Result());
    EXPECT_EQ(Get<CheckVersionService>().State(), ServiceState::Success);

    // An address where nothing answers: Null, and the next initialisation asks again.
    StartWith("http://127.0.0.1:9/version?nocache=");
    EXPECT_FALSE(Check());
    EXPECT_EQ(Get<CheckVersionService>().State(), ServiceState::Null);
    EXPECT_FALSE(Check());
}

TEST_F(CheckVersionServiceTest, AnAddressWithoutTheInternetServiceIsASettingsError) {
    ExpectError("no InternetService runs to ask it");
    Start(R"({"ServiceTypeName": "Services.Version.CheckVersionService, Services", "ConcreteSettings": [
        {"$type": "Services.Version.CheckVersionServiceSettings", "Url": "https://hollowfield.example.org/v"}]})");
    EXPECT_FALSE(Check());
    ExpectError("Can't find CheckVersionServiceSettings");
    Start(R"({"ServiceTypeName": "Services.Version.CheckVersionService, Services"})");
    EXPECT_TRUE(Check()) << "no address: nothing to check";
}

} // namespace
} // namespace services::testing
