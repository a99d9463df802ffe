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
#include "tests/game/progression/battlepass/BattlePassWorld.h"

namespace battlepasstest {

// Keeps the value of each BattlePass notification in the order it arrives, so values.back() is the
// badge as last published. Notifications of other types are dropped, which lets a test read the
// list without sorting out unrelated badges.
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

// Spring and Summer: two levels of 100 each; level 1 holds only a premium
// reward ("gold"), level 2 a common one ("wood").
class BattlePassNoticesTest : public BattlePassWorld {
protected:
    void SetUp() override {
        game::hud::RegisterHudComponents();  // instantiating copies the toast's fields
        BattlePassWorld::SetUp();
        // Subscribed before the presenter is created, so a badge it publishes while starting is
        // recorded too.
        Bus().Subscribe<game::NotificationSetEvent>(&badges, &BadgeLog::On);
        // Both seasons get the same rows, so a test that uses whichever pass is active sees the
        // same levels and rewards. All rows are in place before Start() is called below.
        for (const char* name : {"Spring", "Summer"}) {
            configs.push_back(MakeSeason(name, {}).config);
            levels.push_back({name, 1, 100});
            levels.push_back({name, 2, 100});
            rewards.push_back({name, 1, 5, "gold", true, false});
            rewards.push_back({name, 2, 5, "wood", false, false});
        }
        battlePass = &Start();
        platform::GameObject& host = platform::GameObject::Create("Presenter");
        presenter = &host.AddComponent<BattlePassLevelUpPresenter>();
        std::vector<framework::IController*> list{presenter};
        Controllers().AddAndStart(list);

        platform::GameObject& viewObject = platform::GameObject::Create("Notices");
        // The view stays inactive until its template and interval are set, so it does not become
        // active half wired.
        viewObject.SetActive(false);
        platform::GameObject& toastObject = platform::GameObject::Create("Toast");
        toastObject.GetTransform().SetParent(&viewObject.GetTransform(), false);
        auto& toast = toastObject.AddComponent<BattlePassNoticeToast>();
        toast.label = &toastObject.AddComponent<platform::Text>();
        toast.displayTime = 0.5f;
        // The template itself stays hidden; what shows on screen are copies made from it.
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
        // Children are read in sibling order, which is why a test can compare the result with a
        // list: the older toast's text comes before the newer one's.
        for (int i = 0; i < parent.ChildCount(); ++i) {
            platform::GameObject& child = parent.GetChild(i)->GetGameObject();
            auto* toast = child.GetComponent<BattlePassNoticeToast>();
            // The template and the pooled toasts are children of the view as well; being inactive
            // or not playing keeps their texts out of the result.
            if (toast && child.ActiveSelf() && toast->Playing()) texts.push_back(toast->label->GetText());
        }
        return texts;
    }

    BadgeLog badges;
    BattlePassController* battlePass = nullptr;
    BattlePassLevelUpPresenter* presenter = nullptr;
    BattlePassNoticeView* view = nullptr;
};

// Works the queue by hand through Pace(). The three gains leave as one toast, 10 + 15 + 75 = 100,
// while the level-up, which has a text of its own, has to wait for the next interval.
TEST_F(BattlePassNoticesTest, GainsOfOneFrameMergeAndTheLevelUpFollowsOneIntervalLater) {
    EnterLocation();
    battlePass->AddExperience(10);
    battlePass->AddExperience(15);
    battlePass->AddExperience(75);  // completes level 1
    // Three gains and one level-up: nothing is merged while queueing, only when a toast is taken
    // out.
    ASSERT_EQ(view->Queue().size(), 4u);
    view->Pace(0.1f);
    EXPECT_EQ(Showing(), std::vector<std::string>{"+100"});
    EXPECT_EQ(view->Queue().size(), 1u);
    view->Pace(0.5f);  // 0.9 s of the interval were left
    view->Pace(0.4f);
    EXPECT_EQ(view->Queue().size(), 1u) << "nothing new before the interval ends";
    // The two calls before used 0.5 + 0.4 of the 0.9 s left, so they end right at the edge of the
    // interval. These 0.02 s carry the pacing past it without relying on an exact float
    // comparison.
    view->Pace(0.02f);
    ASSERT_TRUE(view->Queue().empty());
    // The first toast still shows; the level-up joins it with its translation.
    EXPECT_EQ(Showing(), (std::vector<std::string>{"+100", "Level up!"}));
}

TEST_F(BattlePassNoticesTest, AToastWithNoClipAndNoDisplayTimeReturnsToThePoolAtOnce) {
    // Set on the template before any toast has been made from it, so the copy made below gets the
    // zero.
    view->toastTemplate->displayTime = 0;
    view->Enqueue(5, "+{0}");
    view->Pace(0.1f);
    EXPECT_TRUE(Showing().empty());
    EXPECT_EQ(view->IdleToasts(), 1u);
    view->Enqueue(7, "+{0}");
    // A full second covers what is left of the interval begun by the first toast. Had a second
    // toast been made instead of reusing the pooled one, two would now be idle.
    view->Pace(1.0f);
    EXPECT_EQ(view->IdleToasts(), 1u) << "the pooled toast was used again";
}

TEST_F(BattlePassNoticesTest, ASwitchOfPassesMovesTheHandlersAndResubscribingFollowsTheActivePass) {
    BattlePassEntity& first = *battlePass->TryGetBattlePass("Spring");
    BattlePassEntity& second = *battlePass->TryGetBattlePass("Summer");
    battlePass->SetCurrent(&first);
    battlePass->SetCurrent(&second);
    EXPECT_EQ(presenter->Followed(), &second);
    // Changes a level of the pass that was left. A handler still attached to Spring would put a
    // gain in the queue here.
    first.FindLevel(1)->SetExperience(10);
    EXPECT_TRUE(view->Queue().empty()) << "the old pass's levels are no longer heard";
    second.FindLevel(2)->SetExperience(4);
    EXPECT_EQ(view->Queue().size(), 1u);

    presenter->Unsubscribe();
    EXPECT_EQ(presenter->Followed(), nullptr);
    second.FindLevel(2)->SetExperience(8);
    EXPECT_EQ(view->Queue().size(), 1u);
    // Summer is still the current pass and no switch happens here, so Subscribe() has to look up
    // the active pass itself rather than wait for a change.
    presenter->Subscribe();
    second.FindLevel(2)->SetIsReached(true);
    ASSERT_EQ(view->Queue().size(), 2u);
    // A level-up carries no amount, so its entry pairs 0 with the translation key; a gain pairs
    // its points with a pattern such as "+{0}".
    EXPECT_EQ(view->Queue().back(), std::make_pair(0, std::string("BattlePass/Levelup")));
}

TEST_F(BattlePassNoticesTest, TheBadgeFollowsRewardsWaitingToBeCollected) {
    // Published by hand so there is a value for the state without an active pass; the check that
    // follows also keeps back() from being called on an empty list.
    presenter->PublishBadge();
    ASSERT_FALSE(badges.values.empty());
    EXPECT_EQ(badges.values.back(), 0) << "no active pass";
    EnterLocation();
    EXPECT_EQ(badges.values.back(), 0);
    battlePass->AddLevels(1);
    EXPECT_EQ(badges.values.back(), 0) << "the level's only reward is premium";
    // Reaching level 2 makes "wood" collectable without premium, so the count goes from 0 to 1,
    // while level 1's "gold" still does not count.
    battlePass->AddLevels(1);
    EXPECT_EQ(badges.values.back(), 1);
    std::vector<game::BattlePassRewardEntity*> collected;
    battlePass->CollectLevel(*battlePass->Current()->FindLevel(2), collected);
    EXPECT_EQ(badges.values.back(), 0);
}

}  // namespace
}  // namespace battlepasstest
