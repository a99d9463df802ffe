/*
 * Checks the mediation settings first as plain structs, for platform matching and defaults, and
 * then through the settings reader. The reader is given the shipped file, which has to agree with
 * the ads service's own placements, and short JSON texts with one bad field each. A bad field is
 * not replaced by its default: it costs the whole service entry and logs an error naming the
 * field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/engine/Application.h"
#include "services/ads/mediation/MediationAdsSettings.h"
#include "services/core/ServiceSettingsReader.h"
#include "tests/services/ads/AdsTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

using platform::RuntimePlatform;

// The IOS target also takes the macOS player, while Android takes neither the Linux editor nor the
// iPhone player. Identifiers are compared exactly, without trimming or folding case.
TEST(MediationPlatformSettingsTest, TheTargetsMatchTheirPlayersAndIdentifiersAreCaseSensitive) {
    struct Case {
        MediationPlatformTarget target;
        RuntimePlatform platform;
        bool matches;
    };
    const Case cases[] = {
        {MediationPlatformTarget::IOS, RuntimePlatform::IPhonePlayer, true},
        {MediationPlatformTarget::IOS, RuntimePlatform::OSXPlayer, true},
        {MediationPlatformTarget::IOS, RuntimePlatform::Android, false},
        {MediationPlatformTarget::IOS, RuntimePlatform::LinuxPlayer, false},
        {MediationPlatformTarget::Android, RuntimePlatform::Android, true},
        {MediationPlatformTarget::Android, RuntimePlatform::IPhonePlayer, false},
        {MediationPlatformTarget::Android, RuntimePlatform::LinuxEditor, false},
    };
    for (const auto& c : cases) {
        // New settings for each row, so that no target carries over from the row before.
        MediationPlatformSettings settings;
        settings.Target = c.target;
        EXPECT_EQ(settings.IsPlatform(c.platform), c.matches)
            << static_cast<int>(c.target) << " on " << static_cast<int>(c.platform);
    }
    MediationPlatformSettings settings;
    settings.AppIdentifier = "com.hollowfield.game";
    EXPECT_TRUE(settings.IsIdentifier("com.hollowfield.game"));
    EXPECT_FALSE(settings.IsIdentifier("com.Hollowfield.game"));
    // A trailing space is enough to make the identifier differ.
    EXPECT_FALSE(settings.IsIdentifier("com.hollowfield.game "));
}

TEST(MediationPlatformSettingsTest, NewUnitSettingsHaveTheirDefaults) {
    MediationUnitSettings unit;
    EXPECT_EQ(unit.MaxTime, 30.0f);
    EXPECT_EQ(unit.MaxRequestTime, 10.0f);
    EXPECT_EQ(unit.BannerSettings.Position, AdViewPosition::BottomCenter);
    // The number is fixed as well as the name, because settings files may give the position as a
    // whole number; renumbering the enum would move banners in existing files.
    EXPECT_EQ(static_cast<int>(unit.BannerSettings.Position), 7);
    EXPECT_EQ(unit.BannerSettings.Color, (std::array<float, 4>{0, 0, 0, 1}));
    EXPECT_EQ(unit.ToString(), "");  // no ad unit yet
}

class MediationAdsSettingsTest : public AdsTest {
protected:
    ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
};

// The shipped settings: an Android entry for the game's identifier with units
// of all four formats, each serving known placements.
TEST_F(MediationAdsSettingsTest, TheShippedSettingsServeThePlacementsWithAllFourFormats) {
    auto read = ServiceSettingsReader(types, settingsTypes)
                    .ReadFile(std::filesystem::path(HF_CONTENT_DIR) / "settings" / "services.json");
    // The lookup gives a pointer that is null when the collection has no settings of that type,
    // hence the assertion before its use.
    const auto* mediation = read.GetSettings<MediationAdsSettings>();
    ASSERT_NE(mediation, nullptr);
    const auto* placements = read.GetSettings<AdsSettings>();
    ASSERT_NE(placements, nullptr);
    ASSERT_EQ(mediation->Platforms.Size(), 1u);
    const MediationPlatformSettings& android = mediation->Platforms[0];
    EXPECT_TRUE(android.IsPlatform(RuntimePlatform::Android));
    // A default AppInfo supplies the identifier, so the shipped entry and the application's
    // built-in default have to change together.
    EXPECT_TRUE(android.IsIdentifier(platform::AppInfo{}.identifier));
    std::set<MediationAdFormat> formats;
    for (const auto& entry : android.Placements) {
        // Asserted before the format is read, since a unit may have no ad unit.
        ASSERT_TRUE(entry.Value.AdUnit);
        formats.insert(entry.Value.AdUnit->Format);
        EXPECT_FALSE(entry.Value.ToString().empty());
        EXPECT_GT(entry.Value.MaxTime, 0.0f);
        EXPECT_GT(entry.Value.MaxRequestTime, 0.0f);
        // Compares two separate settings objects: every key a mediation unit serves must also be a
        // placement known to the ads service. A renamed placement has to be changed in both.
        for (const auto& id : entry.Keys) EXPECT_NE(placements->Placements().TryFind(id), nullptr) << id;
    }
    // The set keeps distinct formats only, so several units of one format count once and all four
    // have to be present.
    EXPECT_EQ(formats.size(), 4u);
    const MediationUnitSettings* coins = android.Placements.TryGetValue(std::string("RewardCoins"));
    ASSERT_NE(coins, nullptr);
    // The addresses are compared, not the contents: "RewardCoins" and "RewardEnergy" are keys of
    // one entry, and the lookup returns that entry's own unit instead of a copy per key.
    EXPECT_EQ(coins, android.Placements.TryGetValue(std::string("RewardEnergy")));  // one unit, one identity
}

TEST_F(MediationAdsSettingsTest, ABadUnitDropsTheEntryWithItsField) {
    struct Case {
        const char* platforms;
        const char* error;
    };
    // Three rows lie one step outside the accepted range: Target 0 where 1 to 2 are allowed,
    // Format 0 where 1 to 4 are, and Position 9 where 0 to 8 are. Target also appears as an
    // unknown name, and MaxTime as a negative number.
    const Case cases[] = {
        {R"([{"Target": "Windows"}])", "platform [0]: \"Target\" must be Android, IOS, 1 or 2"},
        {R"([{"Target": 0}])", "platform [0]: \"Target\" must be Android, IOS, 1 or 2"},
        {R"([{"Target": "IOS", "Units": [{"Placements": ["A"], "Unit": {"AdUnit": {"Id": "u", "Format": 0}}}]}])",
         "unit [0]: \"Format\" must be AppOpen, Interstitial, Rewarded, Banner or 1 to 4"},
        {R"([{"Target": 2, "Units": [{"Placements": ["A"], "Unit": {"MaxTime": -1}}]}])", "\"MaxTime\" must be a number of seconds"},
        {R"([{"Target": 1, "Units": [{"Placements": ["A"], "Unit": {"Banner": {"Position": 9}}}]}])",
         "\"Position\" must be a whole number from 0 to 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platforms);
        // Cleared for each row, so the count of 1 below belongs to this row's error alone.
        log.Clear();
        // The row supplies only the "Platforms" array; the text around it makes one service with
        // one concrete settings object, and the tail closes the object, both arrays and the root.
        std::string text = R"({"ServiceSettingsList": [{"ServiceTypeName": "Services.Advertisements.AdvertisementManager, Services",
            "ConcreteSettings": [{"$type": "Services.Advertisements.Mediation.MediationAdsSettings", "Platforms": )" +
                           std::string(c.platforms) + "}]}]}";
        // Read returns normally with an empty list, so bad settings show up as a missing service
        // and a log line, not as an exception.
        EXPECT_TRUE(ServiceSettingsReader(types, settingsTypes).Read(text).ServiceSettingsList().empty());
        EXPECT_EQ(CountLog(c.error), 1);
    }
    ExpectError("entry skipped");
}

} // namespace
} // namespace services::testing
