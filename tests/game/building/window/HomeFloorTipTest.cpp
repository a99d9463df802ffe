// Quest tips at the shipped home. The building window puts a tip for quest 14
// at 90 degrees on each floor entry and on nothing else; a tip asks the
// tutorial pointer once, two frame ends after its quest became the first
// visible quest in progress, and a tap marks it seen for good under its name
// path, which the floor entries share.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/BuildingInventoryType.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/window/BuildingBlueprintToggle.h"
#include "game/building/window/BuildingWindow.h"
#include "game/building/window/IQuestTipQuests.h"
#include "game/building/window/QuestPlayerTip.h"
#include "game/core/GameCore.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventData.h"
#include "tests/game/ShippedHome.h"

namespace windowtest {

// The story quests as the tips see them, set by the test.
class TipQuests : public platform::Object, public game::IQuestTipQuests {
    HF_TYPE_BODY(TipQuests)
public:
    std::optional<Head> first;
    platform::Event<> updated;
    std::optional<Head> FirstVisibleQuest() const override { return first; }
    platform::Event<>& QuestListsUpdated() override { return updated; }
};
HF_TYPE(TipQuests, "Tests.Building.TipQuests", HF_BASES(platform::Object))

class TipsHeard : public platform::Object {
    HF_TYPE_BODY(TipsHeard)
public:
    std::vector<float> angles;
    void On(const game::ShowTip& tip) { angles.push_back(tip.angle); }
};
HF_TYPE(TipsHeard, "Tests.Building.TipsHeard", HF_BASES(platform::Object))

namespace {

class HomeFloorTip : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        game::IQuestTipQuests::Serve(&quests);
        game::GameCore::Instance()->Bus()->Subscribe<game::ShowTip>(&heard, &TipsHeard::On);
    }
    void TearDown() override {
        game::GameCore::Instance()->Bus()->Unsubscribe<game::ShowTip>(&heard, &TipsHeard::On);
        ShippedHome::TearDown();
    }
    void Open() {
        game::EventMessengerArg2<bool, std::optional<game::BuildingInventoryType>>::Broadcast(
            game::BuildingWindowEvents::OPEN_BUILDING_WND, false, game::BuildingInventoryType::Building);
        Step(2);
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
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
    std::vector<game::QuestPlayerTip*> FloorTips() const {
        std::vector<game::QuestPlayerTip*> tips;
        for (const Entry& entry : Entries()) {
            if (!entry.floor) {
                EXPECT_EQ(entry.tip, nullptr);
                continue;
            }
            EXPECT_NE(entry.tip, nullptr);
            if (entry.tip) tips.push_back(entry.tip);
        }
        return tips;
    }

    TipQuests quests;
    TipsHeard heard;
};

// The window's floor tip, while other quests come first, then quest 14 in
// progress: only the last asks, two frame ends after the lists' refresh.
TEST_F(HomeFloorTip, OnlyTheFirstVisibleQuestInProgressAsksForTheTip) {
    quests.first = std::nullopt;
    Open();
    const std::vector<game::QuestPlayerTip*> tips = FloorTips();
    ASSERT_EQ(tips.size(), 1u);
    game::QuestPlayerTip& tip = *tips.front();
    EXPECT_EQ(tip.questId, 14);
    EXPECT_FLOAT_EQ(tip.angle, 90.0f);
    struct Case {
        std::optional<game::IQuestTipQuests::Head> first;
        bool asks;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {game::IQuestTipQuests::Head{2, true}, false},
        {game::IQuestTipQuests::Head{14, false}, false},
        {game::IQuestTipQuests::Head{14, true}, true},
    };
    for (const Case& c : cases) {
        quests.first = c.first;
        quests.updated.Invoke();
        EXPECT_EQ(tip.HasAskedForTip(), c.asks) << (c.first ? c.first->id : 0);
    }
    Step(1);
    EXPECT_TRUE(heard.angles.empty()) << "asked at the second frame end";
    Step(1);
    EXPECT_EQ(heard.angles, (std::vector<float>{90.0f}));
    quests.updated.Invoke();
    Step(2);
    EXPECT_EQ(heard.angles.size(), 1u) << "asked once";
}

// Two tips on objects of one name path share the seen flag; a tap before the
// tip came keeps it from coming at all.
TEST_F(HomeFloorTip, ATapMarksTheSharedPathSeenEvenBeforeTheTip) {
    quests.first = game::IQuestTipQuests::Head{2, true};
    Open();
    const std::vector<game::QuestPlayerTip*> tips = FloorTips();
    ASSERT_EQ(tips.size(), 1u);
    game::QuestPlayerTip& floor = *tips.front();
    platform::GameObject& twin = platform::GameObject::Create(floor.GetGameObject().Name());
    twin.GetTransform().SetParent(floor.GetGameObject().GetTransform().Parent(), false);
    game::QuestPlayerTip& other = twin.AddComponent<game::QuestPlayerTip>();
    other.questId = 14;
    Step(1);
    EXPECT_EQ(other.SeenKey(), floor.SeenKey());
    EXPECT_EQ(floor.SeenKey().rfind(floor.GetGameObject().Name() + floor.GetGameObject().Name(), 0), 0u)
        << "the own name twice under a parent: " << floor.SeenKey();
    platform::PointerEventData tap;
    floor.OnPointerClick(tap);
    EXPECT_EQ(game::PrefsStore::GetInt(floor.SeenKey()), 1);
    EXPECT_TRUE(other.IsShowed());
    quests.first = game::IQuestTipQuests::Head{14, true};
    quests.updated.Invoke();
    Step(2);
    EXPECT_TRUE(heard.angles.empty());
    EXPECT_FALSE(floor.HasAskedForTip());
    EXPECT_FALSE(other.HasAskedForTip());
}

} // namespace
} // namespace windowtest
