/*
 * Feeds settings JSON through ServiceSettingsReader and checks the typed ads settings that come
 * out. The fixture's Read wraps a fragment in a one-entry document for the advertisement manager,
 * so a test writes just the part it is about. Good values are followed through to a built
 * behaviour, a table of bad values is matched against the logged reasons, and the settings files
 * in the content directory are read and their placement ids cross-checked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "services/ads/AdvertisementsCompositeBehaviour.h"
#include "services/ads/DummyAdvertiseBehaviour.h"
#include "services/core/ServiceSettingsReader.h"
#include "tests/services/ads/AdsTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

class AdsSettingsTest : public AdsTest {
protected:
    // The fragment lands inside the ConcreteSettings array, so it may be one object or several
    // separated by commas.
    ServiceSettingsCollection Read(std::string_view settings) const {
        std::string text = R"({"ServiceSettingsList": [{"ServiceTypeName": "Services.Advertisements.AdvertisementManager, Services",
                              "ConcreteSettings": [)" +
                           std::string(settings) + "]}]}";
        return ServiceSettingsReader(types, settingsTypes).Read(text);
    }
    ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
};

TEST_F(AdsSettingsTest, ReadsPlacementsIntervalsAndAComposite) {
    // Revive sets Delay and both flags while Chest sets only Text, so the second placement shows
    // that Preload is false when left out.
    auto read = Read(R"(
        {"$type": "Services.Advertisements.AdsSettings", "Placements": [
            {"Id": "Revive", "Delay": 0.5, "Preload": true, "LoadAfterStart": true},
            {"Id": "Chest", "Text": "chest"}]},
        {"$type": "Services.Advertisements.AdsRequestIntervalSettings",
         "Intervals": [{"Placements": ["Revive", "Chest"], "Seconds": 30}]},
        {"$type": "Services.Advertisements.AdvertisementBehaviourSettings", "Behaviour":
            {"$type": "Services.Advertisements.AdvertisementsCompositeBehaviour", "DefaultIndex": "Behaviour1, Behaviour2",
             "Behaviour2": {"$type": "Services.Advertisements.DummyAdvertiseBehaviour"}}})");
    auto* ads = read.GetSettings<AdsSettings>();
    ASSERT_NE(ads, nullptr);
    ASSERT_EQ(ads->Placements().Size(), 2u);
    const AdPlacement& revive = ads->Placements()[0];
    EXPECT_EQ(revive.Id(), "Revive");
    EXPECT_FLOAT_EQ(revive.Delay, 0.5f);
    EXPECT_TRUE(revive.Preload);
    EXPECT_TRUE(revive.LoadAfterStart);
    EXPECT_EQ(ads->Placements()[1].Text, "chest");
    EXPECT_FALSE(ads->Placements()[1].Preload);

    auto* intervals = read.GetSettings<AdsRequestIntervalSettings>();
    ASSERT_NE(intervals, nullptr);
    // The row lists two keys, and looking up the second one alone still finds its 30 seconds.
    ASSERT_NE(intervals->Intervals.TryGetValue(std::string("Chest")), nullptr);
    EXPECT_FLOAT_EQ(*intervals->Intervals.TryGetValue(std::string("Chest")), 30.0f);
    // Interval keys are case-sensitive: "chest" finds nothing although "Chest" has an entry.
    EXPECT_EQ(intervals->Intervals.TryGetValue(std::string("chest")), nullptr);

    // The settings hold a description of the behaviour; CreateBehaviour turns it into live
    // objects, which the casts below merely borrow.
    auto behaviour = read.GetSettings<AdvertisementBehaviourSettings>()->CreateBehaviour();
    auto* composite = dynamic_cast<AdvertisementsCompositeBehaviour*>(behaviour.get());
    ASSERT_NE(composite, nullptr);
    // The names in the comma-separated text are combined as flags, giving the bitwise or of the
    // two.
    EXPECT_EQ(composite->DefaultIndex(), CompositeBehaviourIndex::Behaviour1 | CompositeBehaviourIndex::Behaviour2);
    // A child that is not described stays null, even though DefaultIndex names it.
    EXPECT_EQ(composite->Behaviour1(), nullptr);
    EXPECT_NE(dynamic_cast<DummyAdvertiseBehaviour*>(composite->Behaviour2()), nullptr);
}

// One bad field costs the whole service entry, not just the object it sits in. In the duplicate id
// row the first "A" is valid, yet the list still comes out empty.
TEST_F(AdsSettingsTest, ABadValueDropsTheEntryWithItsField) {
    struct Case {
        const char* settings;
        const char* error;
    };
    // Positions in the messages count from zero, so the second "A" is reported as placement [1].
    const Case cases[] = {
        {R"({"$type": "Services.Advertisements.AdsSettings"})", "\"Placements\" must be an array"},
        {R"({"$type": "Services.Advertisements.AdsSettings", "Placements": [{"Id": ""}]})",
         "placement [0]: a placement id must be a non-empty text"},
        {R"({"$type": "Services.Advertisements.AdsSettings", "Placements": [{"Id": "A"}, {"Id": "A"}]})",
         "placement [1]: the id 'A' is given twice"},
        {R"({"$type": "Services.Advertisements.AdsSettings", "Placements": [{"Id": "A", "Delay": -1}]})",
         "placement [0]: \"Delay\" must be a number of seconds"},
        {R"({"$type": "Services.Advertisements.AdsSettings", "Placements": [{"Id": "A", "Preload": 1}]})",
         "placement [0]: \"Preload\" must be true or false"},
        {R"({"$type": "Services.Advertisements.AdsRequestIntervalSettings", "Intervals": [{"Placements": ["A"]}]})",
         "interval [0]: must be an object with \"Placements\" and \"Seconds\""},
        {R"({"$type": "Services.Advertisements.AdvertisementBehaviourSettings", "Behaviour": {"$type": "Nope"}})",
         "unknown behaviour 'Nope'"},
        {R"({"$type": "Services.Advertisements.AdvertisementBehaviourSettings", "Behaviour":
             {"$type": "Services.Advertisements.AdvertisementsCompositeBehaviour", "DefaultIndex": "Third"}})",
         "\"DefaultIndex\" must be None, Behaviour1, Behaviour2, both, or 0 to 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // Without this the count below could include messages left by earlier rows.
        log.Clear();
        EXPECT_TRUE(Read(c.settings).ServiceSettingsList().empty());
        EXPECT_EQ(CountLog(c.error), 1);
    }
    ExpectError("entry skipped");
}

// The shipped settings: the manager over the dummy, a dozen placements, some
// of them with intervals that name known placements.
TEST_F(AdsSettingsTest, TheShippedSettingsSetUpTheManagerOverTheDummy) {
    for (const char* file : {"services.json", "services.composite.json"}) {
        SCOPED_TRACE(file);
        // These are the real content files, so an edit to the settings can fail this test with no
        // code changed.
        auto read = ServiceSettingsReader(types, settingsTypes).ReadFile(std::filesystem::path(HF_CONTENT_DIR) / "settings" / file);
        const auto* entry = read.Find<AdvertisementManager>();
        ASSERT_NE(entry, nullptr);
        const auto* ads = entry->GetBehaviour<AdsSettings>();
        ASSERT_NE(ads, nullptr);
        EXPECT_GE(ads->Placements().Size(), 10u);
        const auto* intervals = entry->GetBehaviour<AdsRequestIntervalSettings>();
        ASSERT_NE(intervals, nullptr);
        // One interval row may hold several keys. The manager refuses ids outside the placement
        // list, so a key that matches no placement would have no effect.
        for (const auto& interval : intervals->Intervals)
            for (const auto& id : interval.Keys) EXPECT_NE(ads->Placements().TryFind(id), nullptr) << id;
        ASSERT_NE(entry->GetBehaviour<AdvertisementBehaviourSettings>(), nullptr);
    }
}

} // namespace
} // namespace services::testing
