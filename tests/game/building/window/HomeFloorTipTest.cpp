// The building window's floor tip at the shipped home: the window puts a
// quest tip for quest 14 at 90 degrees on each floor entry and on nothing
// else, and the tip shows only while the companion's quest in progress is 14.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/building/BuildingInventoryType.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/window/BuildingBlueprintToggle.h"
#include "game/building/window/BuildingWindow.h"
#include "game/building/window/QuestPlayerTip.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/ShippedHome.h"

namespace windowtest {
namespace {

class HomeFloorTip : public gametest::ShippedHome {
protected:
    void Open() {
        game::EventMessengerArg2<bool, std::optional<game::BuildingInventoryType>>::Broadcast(
            game::BuildingWindowEvents::OPEN_BUILDING_WND, false, game::BuildingInventoryType::Building);
        game_->Engine().StepFrames(2);
    }
    void Close() {
        game::EventMessenger::Broadcast(game::BuildingWindowEvents::CLOSE_BUILDING_WND);
        game_->Engine().StepFrames(2);
    }
    struct Entry {
        bool floor;
        game::QuestPlayerTip* tip;
    };
    std::vector<Entry> Entries() const {
        std::vector<Entry> out;
        for (auto* toggle : platform::FindObjectsOfType<game::BuildingBlueprintToggle>())
            if (toggle->Blueprint() && !toggle->GetGameObject().IsDestroyFlagged())
                out.push_back({toggle->Blueprint()->Config().ConstructionType == game::ConstructionType::Floor,
                               toggle->GetComponent<game::QuestPlayerTip>()});
        return out;
    }
    static void Agree(std::int32_t questIndex) {
        for (game::MiaQuest& quest : game::MiaQuests::Instance()->quests)
            quest.status = quest.index == questIndex ? game::MiaQuestStatus::Agree : game::MiaQuestStatus::None;
    }

    // Opens the window with `quest` in progress: every floor entry has the tip
    // of quest 14 at 90 degrees, other entries none; `shown` says whether the
    // first floor's tip runs (one tip runs at a time).
    void ExpectTips(std::int32_t quest, bool shown) {
        ASSERT_NE(game::MiaQuests::Instance(), nullptr);
        Agree(quest);
        Open();
        const std::vector<Entry> entries = Entries();
        ASSERT_FALSE(entries.empty());
        int floors = 0;
        for (const Entry& entry : entries) {
            if (!entry.floor) {
                EXPECT_EQ(entry.tip, nullptr);
                continue;
            }
            ++floors;
            ASSERT_NE(entry.tip, nullptr);
            EXPECT_EQ(entry.tip->questId, 14);
            EXPECT_FLOAT_EQ(entry.tip->angle, 90.0f);
            EXPECT_EQ(entry.tip->IsShowingTip(), shown && floors == 1);
        }
        EXPECT_GT(floors, 0);
        Close();
    }
};

TEST_F(HomeFloorTip, ShowsWhileTheFloorQuestIsInProgress) { ExpectTips(14, true); }
TEST_F(HomeFloorTip, StaysQuietForAnotherQuest) { ExpectTips(1, false); }

} // namespace
} // namespace windowtest
