// The developer tools that need no running game: the seasonal switch, the
// transform text both ways and its bad texts, the rectangle layout, the
// terrain key's weights and its terrain without a layer 2, the crash panel's
// SDK calls, and the error label's texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/developer/CrashReportingTestPanel.h"
#include "game/core/developer/ExceptionPopup.h"
#include "game/core/developer/RectLayout.h"
#include "game/core/developer/SeasonalObjectToggle.h"
#include "game/core/developer/TerrainLayerSwapKey.h"
#include "game/core/developer/TransformText.h"
#include "platform/device/AnalyticsSdks.h"
#include "platform/device/ScriptedAppPlatformSdk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"

namespace coretest {
namespace {

using platform::DateTime;
using platform::Rect;

TEST(SeasonalObjectToggle, OnFromTheLastDayOfOctoberToTheSixthOfNovember) {
    struct Case {
        int month, day;
        bool on;
    };
    // Each end of the season is tested on both sides: October 30 and 31, November 6 and 7.
    // December 31 shows that the day alone does not count.
    for (const Case c : {Case{10, 30, false}, Case{10, 31, true}, Case{11, 1, true}, Case{11, 6, true},
                         Case{11, 7, false}, Case{12, 31, false}})
        EXPECT_EQ(game::SeasonalObjectToggle::IsInSeason(DateTime(2026, c.month, c.day)), c.on)
            << c.month << "/" << c.day;
}

class TransformTextTest : public platform::testing::TestWorld {
protected:
    // Each object has one transform, so a rise in this count means an object was made.
    std::size_t Objects() { return platform::FindObjectsOfType<platform::Transform>(true).size(); }
};

TEST_F(TransformTextTest, APoseGoesToTextAndBack) {
    platform::Transform& node = platform::GameObject::Create("Node").GetTransform();
    node.SetPosition({1, 2, 3});
    const std::string text = game::TransformText::ToText(node);
    // rfind with position 0 asks whether the text starts like this. The parts are the tag, the
    // position and the rotation with w first, so no rotation reads 1_0_0_0; the scale after it is
    // not compared here.
    EXPECT_EQ(text.rfind("T_1_2_3_1_0_0_0_", 0), 0u) << text;

    node.SetPosition({-4.5f, 0.25f, 12});
    node.SetRotation(platform::Quaternion::Euler(10, 80, -30));
    node.SetLocalScale({2, 0.5f, 3});
    platform::Transform* copy = game::TransformText::FromText(game::TransformText::ToText(node));
    ASSERT_NE(copy, nullptr);
    for (auto [a, b] : {std::pair{copy->Position(), node.Position()}, std::pair{copy->LossyScale(), node.LossyScale()}}) {
        EXPECT_FLOAT_EQ(a.x, b.x);
        EXPECT_FLOAT_EQ(a.y, b.y);
        EXPECT_FLOAT_EQ(a.z, b.z);
    }
    // q and -q are the same rotation, so the sign of the dot product is dropped; a value near 1
    // means equal rotations.
    EXPECT_GT(std::abs(platform::Quaternion::Dot(copy->Rotation(), node.Rotation())), 0.99999f);
}

TEST_F(TransformTextTest, AShortOrBadTextAnswersNothingAndCreatesNoObject) {
    // A full text has 11 parts: the tag, 3 for position, 4 for rotation, 3 for scale. The fourth
    // text stops at 10, and the last one has 11 but its final part is empty.
    for (const char* text : {"", "T", "X_1_2_3_1_0_0_0_1_1_1", "T_1_2_3_1_0_0_0_1_1", "T_1_2_3_1_0_zero_0_1_1_1",
                             "T_1_2_3_1_0_0_0_1_1_"}) {
        const std::size_t before = Objects();
        EXPECT_EQ(game::TransformText::FromText(text), nullptr) << text;
        EXPECT_EQ(Objects(), before) << text;
    }
    const auto entries = log.Entries();
    const auto results =
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.message == "Result: T"; });
    // Four of the six texts have T as their first part: the bare one, the short one, the one with
    // "zero" and the one with the empty end.
    EXPECT_EQ(results, 4) << "every part is logged, also of a text that is refused";
}

void ExpectRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(actual[i].width, expected[i].width) << i;
        EXPECT_FLOAT_EQ(actual[i].height, expected[i].height) << i;
    }
}

TEST(RectLayout, ColumnsByCount) {
    const Rect r(10, 20, 100, 30);
    ExpectRects(game::RectLayout::Columns(r, 1, 5), {r});
    // (100 - 4) / 2 is 48, and the second column starts at 10 + 48 + 4 = 62.
    ExpectRects(game::RectLayout::Columns(r, 2, 4), {{10, 20, 48, 30}, {62, 20, 48, 30}});
    ExpectRects(game::RectLayout::Columns(r, 3, 5), {{10, 20, 30, 30}, {45, 20, 30, 30}, {80, 20, 30, 30}});
    // (100 - 4 x 5) / 5 is 16, so the columns start 16 + 5 = 21 apart.
    ExpectRects(game::RectLayout::Columns(r, 5, 5),
                {{10, 20, 16, 30}, {31, 20, 16, 30}, {52, 20, 16, 30}, {73, 20, 16, 30}, {94, 20, 16, 30}});
    // Rows are the same along the height.
    ExpectRects(game::RectLayout::Rows(Rect(0, 0, 30, 100), 2, 4), {{0, 0, 30, 48}, {0, 52, 30, 48}});
}

TEST(RectLayout, ColumnsByWeightsAndFixedWidths) {
    // In the first call 70 / 3.5 gives 20 for each unit of weight, so the widths are 20, the fixed
    // 20 and 50, starting at 0, 25 and 50. In the second the middle column has width 0 and shares
    // its start, 15, with the third.
    const Rect r(0, 0, 100, 10);
    // 100 - 20 fixed - 2 gaps of 5 = 70 over weights 1 + 0 + 2.5.
    ExpectRects(game::RectLayout::Columns(r, std::vector<float>{1, 0, 2.5f}, {0, 20, 0}, 5),
                {{0, 0, 20, 10}, {25, 0, 20, 10}, {50, 0, 50, 10}});
    // Weights that sum to 0: only the fixed widths, and a column of neither adds no gap.
    ExpectRects(game::RectLayout::Columns(r, std::vector<float>{0, 0, 0}, {10, 0, 30}, 5),
                {{0, 0, 10, 10}, {15, 0, 0, 10}, {15, 0, 30, 10}});
    EXPECT_THROW(
        {
            try {
                game::RectLayout::Columns(r, std::nullopt, {}, 5);
            } catch (const platform::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Weights is null. You must specify it");
                // Thrown on so that EXPECT_THROW also sees the type; the inner catch is there for
                // the text.
                throw;
            }
        },
        platform::ArgumentError);
}

TEST(TerrainLayerSwapKey, MovesEveryCellsWeightBetweenLayersOneAndTwo) {
    platform::TerrainData data;
    data.alphamapResolution = 2;
    data.alphamapLayers = 3;
    // Four cells of three weights each, the layers of a cell side by side. The first cell is 0.2,
    // 0.5, 0.3.
    data.alphamaps = {0.2f, 0.5f, 0.3f, 0, 0, 1, 1, 0, 0, 0.1f, 0.9f, 0};
    ASSERT_TRUE(game::TerrainLayerSwapKey::MoveWeights(data, 1, 2));
    // The moved weight replaces the target's and is not added: the first cell's layer 2 goes from
    // 0.3 to 0.5, not 0.8. Where the source is 0, as in the second cell, the target keeps its 1.
    EXPECT_EQ(data.alphamaps, (std::vector<float>{0.2f, 0, 0.5f, 0, 0, 1, 1, 0, 0, 0.1f, 0, 0.9f}));
    ASSERT_TRUE(game::TerrainLayerSwapKey::MoveWeights(data, 2, 1));
    // Moving back is no undo: the 0.3 is gone, and the second cell's 1 now lies in layer 1.
    EXPECT_EQ(data.alphamaps, (std::vector<float>{0.2f, 0.5f, 0, 0, 1, 0, 1, 0, 0, 0.1f, 0.9f, 0}));

    // With two layers the highest index is 1, so layer 2 does not exist; the call must answer
    // false and leave the weights alone.
    data.alphamapLayers = 2;
    data.alphamaps = {0.5f, 0.5f, 1, 0, 0, 1, 0.3f, 0.7f};
    EXPECT_FALSE(game::TerrainLayerSwapKey::MoveWeights(data, 1, 2));
    EXPECT_EQ(data.alphamaps, (std::vector<float>{0.5f, 0.5f, 1, 0, 0, 1, 0.3f, 0.7f}));
}

class TerrainKeyTest : public platform::testing::TestWorld {};

TEST_F(TerrainKeyTest, ATerrainOfTwoLayersIgnoresTheKeyAndSaysSoOnce) {
    platform::GameObject& ground = platform::GameObject::Create("Ground");
    auto& terrain = ground.AddComponent<platform::Terrain>();
    terrain.terrainData.alphamapResolution = 2;
    terrain.terrainData.alphamapLayers = 2;
    const std::vector<float> before = terrain.terrainData.GetAlphamaps(0, 0, 2, 2);
    ground.AddComponent<game::TerrainLayerSwapKey>();
    // Three presses, so that a message repeated on each would be counted 3 times and not 1.
    for (int press = 0; press < 3; ++press) {
        platform::InputScript().Press(platform::KeyCode::Space).Wait(1).Release(platform::KeyCode::Space).Play();
        Step(3);
    }
    EXPECT_EQ(terrain.terrainData.GetAlphamaps(0, 0, 2, 2), before);
    const auto entries = log.Entries();
    const auto said = std::count_if(entries.begin(), entries.end(), [](const auto& e) {
        return e.message.find("[TerrainLayerSwapKey] The terrain has 2 texture layers") == 0;
    });
    EXPECT_EQ(said, 1);
}

class CrashPanelTest : public platform::testing::TestWorld {
protected:
    std::shared_ptr<platform::ScriptedAppPlatformSdk> sdk = std::make_shared<platform::ScriptedAppPlatformSdk>();
    platform::ScopedAnalyticsSdks sdks{sdk, nullptr};
};

TEST_F(CrashPanelTest, EveryButtonReachesTheSdkAndTheCrashIsOnlyRecorded) {
    auto& panel = platform::GameObject::Create("Crash").AddComponent<game::CrashReportingTestPanel>();
    const std::string message = game::CrashReportingTestPanel::TestMessage();
    EXPECT_EQ(message.rfind("Test ", 0), 0u);
    EXPECT_NE(message.find(':'), std::string::npos);
    // Drops whatever was recorded while the panel was set up, as the whole list is compared below.
    sdk->ClearCalls();

    panel.ToggleCrashCollection();
    panel.ToggleFatalUncaughtExceptions();
    panel.LogMessage();
    panel.LogException();
    panel.ForceCrash();
    // Five calls give six entries: a custom key is set between the recorded exception and the
    // crash.
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"SetCrashCollection false", "SetUncaughtExceptionsFatal true",
                                                      "CrashLog " + message, "RecordException " + message,
                                                      "SetCrashCustomKey Test=True", "ForceCrash"}));
    EXPECT_TRUE(log.Contains("CrashCollectionEnabled:True->False"));
    EXPECT_TRUE(log.Contains("UncaughtExceptionsFatal:False->True"));
    EXPECT_THROW(panel.Throw(), std::runtime_error);

    sdk->ClearCalls();
    panel.TestAnalyticsEvent();
    const auto calls = sdk->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "SetAnalyticsCollection true");
    // Only the start is compared, because the value of datetime follows it.
    EXPECT_EQ(calls[1].rfind("LogEvent debug_test_event{datetime=", 0), 0u) << calls[1];
    for (const char* name : {"time=", "unscaledTime=", "frameCount="})
        EXPECT_NE(calls[1].find(name), std::string::npos) << name;
}

TEST(ExceptionPopup, TextsByKind) {
    using game::ExceptionPopupType;
    EXPECT_STREQ(game::ExceptionPopup::Message(ExceptionPopupType::OfferNotFound), "Offer Not Found");
    EXPECT_STREQ(game::ExceptionPopup::Message(ExceptionPopupType::AvailableOfferNotFound), "Available Offer Not Found");
    // 7 is neither of the two kinds above and gets the general text.
    EXPECT_STREQ(game::ExceptionPopup::Message(static_cast<ExceptionPopupType>(7)), "Exception");
}

} // namespace
} // namespace coretest
