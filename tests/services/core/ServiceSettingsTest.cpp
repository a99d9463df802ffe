/*
 * Follows service settings from JSON text to running services. The reader turns text or a file
 * into a collection, using the type registry for service classes and the settings-types table for
 * the "$type" objects, and the collection answers lookups by name, by class and by settings type.
 * Bad input is checked at two levels: a faulty entry costs only itself, an unreadable document
 * costs the whole list. The last test feeds the shipped file to a ServicesManager and steps engine
 * and frames until start-up completes.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "services/ServicesTypes.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"
#include "services/internet/InternetService.h"
#include "services/internet/InternetServiceSettings.h"
#include "services/time/TimeService.h"
#include "services/time/TimeServiceSettings.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

class ServiceSettingsTest : public ServicesTest {
protected:
    ServiceSettingsTest() { RegisterServicesTypes(types); }
    // Makes a new reader for each call over the fixture's own registry and settings table, so one
    // test can read many texts against the same types.
    ServiceSettingsCollection Read(std::string_view text) const { return ServiceSettingsReader(types, settingsTypes).Read(text); }

    platform::TypeRegistry types;
    ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
};

TEST_F(ServiceSettingsTest, ReadsEntriesWithTheirBehaviourSettings) {
    // The first entry leaves out IsEnabled and TimeoutSeconds and the second leaves out
    // IsNecessary, so defaults are exercised along with values that are given.
    auto collection = Read(R"({"ServiceSettingsList": [
        {"ServiceTypeName": "Services.Internet.InternetService, Services", "IsNecessary": false,
         "ConcreteSettings": [{"$type": "Services.Internet.InternetServiceSettings", "Url": "http://127.0.0.1:9/x", "Attempts": 4}]},
        {"IsEnabled": false, "ServiceTypeName": "Services.Time.TimeService, Services",
         "ConcreteSettings": [{"$type": "Services.Time.TimeServiceSettings", "Behaviour": "Standard"}]}
    ]})");
    const auto& list = collection.ServiceSettingsList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].IsEnabled);
    // The optional holds a value here because the entry states the flag; an explicit false is thus
    // kept apart from a flag that was left out.
    EXPECT_EQ(list[0].IsNecessary, std::optional<bool>(false));
    EXPECT_EQ(list[0].ServiceType(), &platform::TypeOf<InternetService>());
    EXPECT_FALSE(list[1].IsEnabled);

    auto* internet = collection.GetSettings<InternetServiceSettings>();
    ASSERT_NE(internet, nullptr);
    EXPECT_EQ(internet->Url, "http://127.0.0.1:9/x");
    EXPECT_EQ(internet->Attempts, 4);
    EXPECT_EQ(internet->TimeoutSeconds, 10);  // absent: the default
    auto* time = collection.GetSettings<TimeServiceSettings>();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->Behaviour, "Standard");
    // Pointers are compared, not contents: both lookups must lead to the element stored in the
    // list, not to a copy of it.
    EXPECT_EQ(collection.Find("Services.Time.TimeService, Services"), &list[1]);
    EXPECT_EQ(collection.Find<TimeService>(), &list[1]);
}

// A bad entry is reported with what was wrong and dropped; the others stay.
TEST_F(ServiceSettingsTest, ABadEntryIsNamedAndOnlyItIsDropped) {
    struct Case {
        const char* entry;
        const char* error;
    };
    // The rows fail at different depths: an unknown behaviour, an unknown "$type", a number below
    // its minimum, an empty class name, a flag of the wrong JSON type, and an entry that is no
    // object at all. Some messages are given only in part, since the check looks for a contained
    // text.
    const Case cases[] = {
        {R"({"ServiceTypeName": "Services.Time.TimeService, Services",
             "ConcreteSettings": [{"$type": "Services.Time.TimeServiceSettings", "Behaviour": "Sundial"}]})",
         "entry [0] 'Services.Time.TimeService, Services': settings [0] 'Services.Time.TimeServiceSettings': unknown "
         "behaviour 'Sundial' (known: Local, Standard, Shared) — entry skipped."},
        {R"({"ServiceTypeName": "Services.Time.TimeService, Services",
             "ConcreteSettings": [{"$type": "Services.Time.WaterClockSettings"}]})",
         "entry [0] 'Services.Time.TimeService, Services': settings [0] has unknown settings type "
         "'Services.Time.WaterClockSettings' — entry skipped."},
        {R"({"ServiceTypeName": "Services.Internet.InternetService, Services",
             "ConcreteSettings": [{"$type": "Services.Internet.InternetServiceSettings", "Attempts": 0}]})",
         "\"Attempts\" must be a whole number of at least 1"},
        {R"({"ServiceTypeName": ""})", "entry [0]: \"ServiceTypeName\" must be a non-empty text"},
        {R"({"ServiceTypeName": "Services.Time.TimeService, Services", "IsEnabled": "yes"})",
         "\"IsEnabled\" must be true or false"},
        {R"(42)", "entry [0]: not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        ExpectError(c.error);
        // Without clearing, a line left by an earlier row could satisfy this row's check.
        log.Clear();
        // The good entry stands after the bad one, so it is found only if reading goes on past the
        // failure. The list of two must come back with one element, and that one must be the good
        // entry.
        auto collection = Read(std::string(R"({"ServiceSettingsList": [)") + c.entry +
                               R"(, {"ServiceTypeName": "Services.Core.FinallyInitializedService, Services"}]})");
        EXPECT_TRUE(log.Contains(c.error, platform::LogLevel::Error));
        ASSERT_EQ(collection.ServiceSettingsList().size(), 1u);
        EXPECT_EQ(collection.ServiceSettingsList()[0].ServiceTypeName,
                  "Services.Core.FinallyInitializedService, Services");
    }
}

TEST_F(ServiceSettingsTest, AnUnreadableCollectionGivesNoServices) {
    ExpectError("[ServiceSettingsCollection]");
    // The first two texts break the JSON syntax. The third is well formed, but 1e400 lies beyond
    // the largest double, about 1.8e308, and the message gives the path to the field; this loses
    // the whole collection, not just entry [0]. The last two are valid JSON of the wrong shape.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", "Invalid JSON at line 1"},
        {"{", "Invalid JSON at line 1"},
        {R"({"ServiceSettingsList": [{"ServiceTypeName": "A", "Retries": 1e400}]})",
         "Invalid JSON field 'ServiceSettingsList[0].Retries' at line 1"},
        {"[]", "not a JSON object with a \"ServiceSettingsList\" array"},
        {R"({"ServiceSettingsList": {}})", "not a JSON object with a \"ServiceSettingsList\" array"},
    };
    for (const auto& [text, message] : cases) {
        log.Clear();
        EXPECT_TRUE(Read(text).ServiceSettingsList().empty()) << text;
        EXPECT_TRUE(log.Contains(message, platform::LogLevel::Error)) << text;
    }
    log.Clear();
    // A file that cannot be opened ends like bad text does: an error in the log and an empty
    // collection, with no exception for the caller.
    auto missing = ServiceSettingsReader(types, settingsTypes).ReadFile("/nonexistent/services.json");
    EXPECT_TRUE(missing.ServiceSettingsList().empty());
    EXPECT_TRUE(log.Contains("cannot read /nonexistent/services.json", platform::LogLevel::Error));
}

TEST_F(ServiceSettingsTest, EntriesResolveTheirClassAndCacheIt) {
    ServiceSettingsCollection collection(&types);
    ServiceSettings first;
    first.ServiceTypeName = "Services.Time.TimeService, Services";
    // Moved in because an entry owns its behaviour settings and reference service through unique
    // pointers; from here on it is reached through the collection.
    collection.Add(std::move(first));
    ServiceSettings second;
    second.ServiceTypeName = "Services.Time.TimeService, Services";
    collection.Add(std::move(second));
    // This entry gets no ServiceTypeName, so its class can only come from the service object it
    // owns.
    ServiceSettings reference;
    reference.SetReferenceService(std::make_unique<InternetService>());
    collection.Add(std::move(reference));

    auto& list = collection.ServiceSettingsList();
    EXPECT_EQ(collection.Find<TimeService>(), &list[0]);  // the first of two
    EXPECT_EQ(list[2].ServiceType(), &platform::TypeOf<InternetService>());  // the reference's class
    // The cached name is that of the resolved class, without the ", Services" part the entry was
    // written with.
    EXPECT_EQ(list[0].CachedServiceTypeName(), std::optional<std::string>("Services.Time.TimeService"));
    list[0].ServiceTypeName = "Services.Internet.InternetService";  // renamed at run time: resolved again
    EXPECT_EQ(list[0].ServiceType(), &platform::TypeOf<InternetService>());
    // The class cached for the previous name must not answer for this one, which resolves to
    // nothing.
    list[0].ServiceTypeName = "Services.Nowhere";
    EXPECT_FALSE(list[0].HasInAssemblies());

    // The first behaviour-settings object of a type wins.
    ServiceSettings two;
    auto a = std::make_unique<TimeServiceSettings>();
    a->Behaviour = "Standard";
    two.ConcreteSettings.push_back(std::move(a));
    two.ConcreteSettings.push_back(std::make_unique<TimeServiceSettings>());
    EXPECT_EQ(two.GetBehaviour<TimeServiceSettings>()->Behaviour, "Standard");
    // A settings type the entry does not hold gives null, so callers have to check before use.
    EXPECT_EQ(two.GetBehaviour<InternetServiceSettings>(), nullptr);
}

// The shipped collection: every entry resolves, and the game starts on the
// device clock without any network.
TEST_F(ServiceSettingsTest, ShippedSettingsStartTheServicesWithTheLocalClock) {
    // The content delivery finds its catalogue in the running engine's content folder.
    platform::testing::TemporaryFolder data;
    // The engine is declared after the temporary folder and is therefore destroyed before the
    // folder it keeps its data in.
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = data.Path();
    platform::Engine engine(std::move(options));
    auto collection =
        ServiceSettingsReader(types, settingsTypes).ReadFile(std::string(HF_CONTENT_DIR) + "/settings/services.json");
    ASSERT_FALSE(collection.ServiceSettingsList().empty());
    for (const auto& entry : collection.ServiceSettingsList())
        EXPECT_TRUE(entry.HasInAssemblies()) << entry.ServiceTypeName;
    EXPECT_EQ(collection.GetSettings<TimeServiceSettings>()->Behaviour, "Local");

    ServicesManager manager(&collection, &frames);
    // The services have to be built from the collection before they can be initialized.
    manager.BuildServices();
    auto startup = manager.InitializeServices();
    // The device stand-ins answer after their delays on the engine's clock, so
    // the engine steps with the frames.
    bool started = false;
    // The assignment inside the condition keeps the last answer for the check after the loop. The
    // bound of 600 frames, each with a sleep of at least 1 ms, makes a start-up that never
    // completes fail the test instead of hanging it.
    for (int frame = 0; frame < 600 && !(started = startup.IsCompleted()); ++frame) {
        engine.Step();
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(started);
    ASSERT_NE(manager.Get<TimeService>(), nullptr);
    EXPECT_EQ(manager.Get<TimeService>()->State(), ServiceState::Success);
    EXPECT_NE(TimeService::NowMs(), 0);
    // A disabled service is not an error: start-up succeeds and the lookup simply gives null.
    EXPECT_EQ(manager.Get<InternetService>(), nullptr);  // switched off: the game has no server of its own
}

} // namespace
} // namespace services::testing
