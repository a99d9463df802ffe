// Battle pass notices: the presenter follows the active pass's levels and
// keeps the button's badge; the view merges what waits into one toast per
// interval and returns finished toasts to its pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/HudTypes.h"
#include "screens/hud/battlepass/BattlePassLevelUpPresenter.h"
#include "screens/hud/battlepass/BattlePassNoticeView.h"
#include "tests/framework/FrameworkWorld.h"

namespace battlepasstest {

class BadgeLog : public platform::Object {
    HF_TYPE_BODY(BadgeLog)
public:
    std::vector<std::int32_t> values;
    void On(const game::NotificationSetEvent& e) {
        if (e.Type == game::NotificationType::BattlePass) values.push_back(e.Value);
    }
};
HF_TYPE(BadgeLog, "Tests.BattlePass.BadgeLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

using game::BattlePassController;
using game::BattlePassEntity;
using game::hud::BattlePassLevelUpPresenter;
using game::hud::BattlePassNoticeToast;
using game::hud::BattlePassNoticeView;

// A season of two levels, one reward each.
std::unique_ptr<BattlePassEntity> Season(const std::string& name) {
    auto season = std::make_unique<BattlePassEntity>(name);
    for (int level = 1; level <= 2; ++level)
        season->AddLevel(level).AddReward("wood", {5, level == 2, name, level});
    return season;
}

class BattlePassNoticesTest : public frameworktest::FrameworkWorld {
protected:
    void SetUp() override {
        game::hud::RegisterHudComponents();  // instantiating copies the toast's fields
        StartCore();
        Bus().Subscribe<game::NotificationSetEvent>(&badges, &BadgeLog::On);
        platform::GameObject& host = platform::GameObject::Create("Controllers");
        battlePass = &host.AddComponent<BattlePassController>();
        presenter = &host.AddComponent<BattlePassLevelUpPresenter>();
        std::vector<framework::IController*> list{battlePass, presenter};
        Controllers().AddAndStart(list);

        platform::GameObject& viewObject = platform::GameObject::Create("Notices");
        viewObject.SetActive(false);
        platform::GameObject& toastObject = platform::GameObject::Create("Toast");
        toastObject.GetTransform().SetParent(&viewObject.GetTransform(), false);
        auto& toast = toastObject.AddComponent<BattlePassNoticeToast>();
        toast.label = &toastObject.AddComponent<platform::Text>();
        toast.displayTime = 0.5f;
        toastObject.SetActive(false);
        view = &viewObject.AddComponent<BattlePassNoticeView>();
        view->toastTemplate = &toast;
        view->interval = 1;
        viewObject.SetActive(true);
        view->Bind(presenter);
    }

    // The texts of the toasts showing now.
    std::vector<std::string> Showing() const {
        std::vector<std::string> texts;
        platform::Transform& parent = view->GetGameObject().GetTransform();
        for (int i = 0; i < parent.ChildCount(); ++i) {
            platform::GameObject& child = parent.GetChild(i)->GetGameObject();
            auto* toast = child.GetComponent<BattlePassNoticeToast>();
            if (toast && child.ActiveSelf() && toast->Playing()) texts.push_back(toast->label->GetText());
        }
        return texts;
    }

    BadgeLog badges;
    BattlePassController* battlePass = nullptr;
    BattlePassLevelUpPresenter* presenter = nullptr;
    BattlePassNoticeView* view = nullptr;
};

TEST_F(BattlePassNoticesTest, GainsOfOneFrameMergeAndTheLevelUpFollowsOneIntervalLater) {
    BattlePassEntity& season = battlePass->Start(Season("Spring"), platform::TimeSpan(1, 0, 0));
    season.Level(1)->AddExperience(10);
    season.Level(1)->AddExperience(15);
    battlePass->Reach(*season.Level(1));
    ASSERT_EQ(view->Queue().size(), 3u);
    view->Pace(0.1f);
    EXPECT_EQ(Showing(), std::vector<std::string>{"+25"});
    EXPECT_EQ(view->Queue().size(), 1u);
    view->Pace(0.5f);  // 0.9 s of the interval were left
    view->Pace(0.4f);
    EXPECT_EQ(view->Queue().size(), 1u) << "nothing new before the interval ends";
    view->Pace(0.02f);
    ASSERT_TRUE(view->Queue().empty());
    // The first toast still shows; the level-up joins it with its translation.
    EXPECT_EQ(Showing(), (std::vector<std::string>{"+25", "Level up!"}));
}

TEST_F(BattlePassNoticesTest, AToastWithNoClipAndNoDisplayTimeReturnsToThePoolAtOnce) {
    view->toastTemplate->displayTime = 0;
    view->Enqueue(5, "+{0}");
    view->Pace(0.1f);
    EXPECT_TRUE(Showing().empty());
    EXPECT_EQ(view->IdleToasts(), 1u);
    view->Enqueue(7, "+{0}");
    view->Pace(1.0f);
    EXPECT_EQ(view->IdleToasts(), 1u) << "the pooled toast was used again";
}

TEST_F(BattlePassNoticesTest, ASwitchOfPassesMovesTheHandlersAndResubscribingFollowsTheActivePass) {
    BattlePassEntity& first = battlePass->Start(Season("Spring"), platform::TimeSpan(1, 0, 0));
    BattlePassEntity& second = battlePass->Start(Season("Summer"), platform::TimeSpan(1, 0, 0));
    EXPECT_EQ(presenter->Followed(), &second);
    first.Level(1)->AddExperience(10);
    EXPECT_TRUE(view->Queue().empty()) << "the old pass's levels are no longer heard";
    second.Level(2)->AddExperience(4);
    EXPECT_EQ(view->Queue().size(), 1u);

    presenter->Unsubscribe();
    EXPECT_EQ(presenter->Followed(), nullptr);
    second.Level(2)->AddExperience(4);
    EXPECT_EQ(view->Queue().size(), 1u);
    presenter->Subscribe();
    battlePass->Reach(*second.Level(2));
    ASSERT_EQ(view->Queue().size(), 2u);
    EXPECT_EQ(view->Queue().back(), std::make_pair(0, std::string("BattlePass/Levelup")));
}

TEST_F(BattlePassNoticesTest, TheBadgeFollowsRewardsWaitingToBeCollected) {
    presenter->PublishBadge();
    ASSERT_FALSE(badges.values.empty());
    EXPECT_EQ(badges.values.back(), 0) << "no active pass";
    BattlePassEntity& season = battlePass->Start(Season("Spring"), platform::TimeSpan(1, 0, 0));
    EXPECT_EQ(badges.values.back(), 0);
    battlePass->Reach(*season.Level(2));
    EXPECT_EQ(badges.values.back(), 0) << "the level's only reward is premium";
    battlePass->Reach(*season.Level(1));
    EXPECT_EQ(badges.values.back(), 1);
    battlePass->Collect(*season.Level(1));
    EXPECT_EQ(badges.values.back(), 0);
}

}  // namespace
}  // namespace battlepasstest
