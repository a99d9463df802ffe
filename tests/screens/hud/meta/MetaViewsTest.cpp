// The small meta views: the premium badge with and without an account, the
// first mail slot's tutorial marker, and the rarity style catalogue's
// repeated keys.
#include <gtest/gtest.h>

#include <string>

#include "game/progression/premium/PremiumAccountState.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/HudTypes.h"
#include "game/progression/nextday/NextDayController.h"
#include "game/progression/nextday/NextDayModel.h"
#include "game/progression/rewards/IRewardIdGrants.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/meta/MailTutorialMarkerPlacer.h"
#include "screens/hud/meta/NextDayRewardHost.h"
#include "screens/hud/meta/PremiumStatusBadge.h"
#include "screens/hud/meta/RarityStyleCatalog.h"
#include "tests/framework/FrameworkWorld.h"
#include "ui/general/ReferenceConstants.h"

namespace metaviewtest {
namespace {

using game::hud::PremiumStatusBadge;

// Each test builds a small object tree or a catalogue by hand in a framework world and reads the
// view's result straight from its objects. The badge and mailbox trees stay inactive until their
// fields are wired, so activation is the moment the component first sees them. The next-day host
// is wired while active instead and gets its reward during the frames that follow. Tests that
// provoke a logged message read it back from the world's shared log.
class MetaViewsTest : public frameworktest::FrameworkWorld {
protected:
    void SetUp() override {
        game::hud::RegisterHudComponents();
        StartCore();
    }
    // The new object comes back by reference, so callers can chain AddComponent on it, as the take
    // buttons do.
    static platform::GameObject& Child(platform::GameObject& parent, const char* name) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.GetTransform().SetParent(&parent.GetTransform(), false);
        go.AddComponent<platform::RectTransform>();
        return go;
    }
    // A badge with both objects hidden and a timer, bound to `account`.
    PremiumStatusBadge& Badge(game::PremiumAccountState* account) {
        platform::GameObject& go = platform::GameObject::Create("Badge");
        // The object stays off until every field and the controller are set, because the component
        // must not start on a half-wired badge.
        go.SetActive(false);
        auto& badge = go.AddComponent<PremiumStatusBadge>();
        badge.premiumObject = &Child(go, "Active");
        badge.noPremiumObject = &Child(go, "None");
        // Both objects start hidden, so one found active later was switched on by the badge. The
        // test without an account relies on this: both still off means the badge touched neither.
        badge.premiumObject->SetActive(false);
        badge.noPremiumObject->SetActive(false);
        // The timer sits below the premium object, so it is active in the hierarchy only while
        // that object is.
        platform::GameObject& timerObject = Child(*badge.premiumObject.Get(), "Timer");
        auto& timer = timerObject.AddComponent<game::hud::TimerText>();
        timer.Label = &timerObject.AddComponent<platform::Text>();
        badge.timer = &timer;
        // Null is a valid argument here and gives the badge without an account. It is set before
        // activation, so the badge's first look already finds the final value.
        badge.SetController(account);
        go.SetActive(true);
        return badge;
    }
};

TEST_F(MetaViewsTest, APremiumBadgeWithoutAnAccountOnlyReportsIt) {
    // The error is announced before the badge is built, since activation inside Badge may already
    // log it.
    ExpectError("the view was not initialised");
    PremiumStatusBadge& badge = Badge(nullptr);
    Step(2);
    EXPECT_FALSE(badge.premiumObject->ActiveSelf());
    EXPECT_FALSE(badge.noPremiumObject->ActiveSelf());
    EXPECT_TRUE(log.Contains("the view was not initialised", platform::LogLevel::Error));
}

TEST_F(MetaViewsTest, APremiumBadgeFollowsTheAccountAndShowsTheTimeLeft) {
    auto& account = platform::GameObject::Create("Premium").AddComponent<game::PremiumAccountStandIn>();
    PremiumStatusBadge& badge = Badge(&account);
    // No frame runs between Badge and these checks, so the state must be right as soon as
    // activation returns.
    EXPECT_TRUE(badge.noPremiumObject->ActiveSelf());
    EXPECT_FALSE(badge.premiumObject->ActiveSelf());
    // Times are ticks on a clock the test makes up. With now at 10 h and the end at 12 h, the
    // timer must show 2 h, give or take one second.
    const std::int64_t now = platform::TimeSpan(10, 0, 0).Ticks();
    account.Set(true, now + platform::TimeSpan(2, 0, 0).Ticks(), now);
    EXPECT_TRUE(badge.premiumObject->ActiveSelf());
    EXPECT_FALSE(badge.noPremiumObject->ActiveSelf());
    EXPECT_NEAR(badge.timer->Remaining().TotalSeconds(), platform::TimeSpan(2, 0, 0).TotalSeconds(), 1.0);
    // Extend takes the new end, not a span to add: the end moves from 12 h to 15 h, so 5 h remain
    // and not 7 h.
    account.Extend(now + platform::TimeSpan(5, 0, 0).Ticks());
    EXPECT_NEAR(badge.timer->Remaining().TotalSeconds(), platform::TimeSpan(5, 0, 0).TotalSeconds(), 1.0);
    // The badge lets go of the account while premium is shown. A badge still listening would swap
    // its two objects on the next Set, so the premium object staying active proves the connection
    // is gone.
    badge.SetController(nullptr);
    account.Set(false, 0, now);
    EXPECT_TRUE(badge.premiumObject->ActiveSelf()) << "an account let go of is no longer heard";
}

TEST_F(MetaViewsTest, TheMailMarkerGoesOnTheFirstSlotThatCanBeTakenAndMovesWhenReenabled) {
    platform::GameObject& go = platform::GameObject::Create("Mailbox");
    go.SetActive(false);
    platform::GameObject& rows = Child(go, "Rows");
    platform::Button* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The rows share one name, so the checks find them by index through the buttons array.
        platform::GameObject& row = Child(rows, "Row");
        auto& ref = row.AddComponent<game::hud::MailSlotTakeButtonRef>();
        buttons[i] = &Child(row, "Take").AddComponent<platform::Button>();
        ref.button = buttons[i];
    }
    // With row 0 blocked before the placer starts, row 1 is the first that can be taken.
    buttons[0]->SetInteractable(false);
    auto& placer = go.AddComponent<game::hud::MailTutorialMarkerPlacer>();
    placer.lists = {platform::WeakRef<platform::Transform>(&rows.GetTransform())};
    go.SetActive(true);
    Step();
    // The component is looked up anew on each call, because the marker moves between buttons
    // during the test.
    const auto markerOn = [&](int i) {
        return buttons[i]->GetGameObject().GetComponent<game::general::TutorialTargetMarker>() != nullptr;
    };
    ASSERT_NE(placer.Marker(), nullptr);
    EXPECT_EQ(placer.Marker()->enumKey, game::general::ReferenceConstants::FirstMailSlotTakeButton);
    EXPECT_FALSE(markerOn(0));
    EXPECT_TRUE(markerOn(1));
    EXPECT_FALSE(markerOn(2)) << "only the first slot that can be taken";

    // Rows 0 and 1 are now both blocked, so the new search after the off and on must end at row 2.
    buttons[1]->SetInteractable(false);
    go.SetActive(false);
    go.SetActive(true);
    Step();
    EXPECT_FALSE(markerOn(1)) << "the old marker is removed";
    EXPECT_TRUE(markerOn(2));
}

TEST_F(MetaViewsTest, AnOfferedNextDayRewardShowsAViewThatTheHostClaimsOnceAndRemoves) {
    struct Grants : game::IRewardIdGrants {
        void GrantRewardById(std::int32_t, const std::string&) override {}
        bool HasReward(std::int32_t) const override { return true; }
    } grants;
    platform::GameObject& nextDayObject = platform::GameObject::Create("NextDay");
    auto& model = nextDayObject.AddComponent<game::NextDayModel>();
    model.InjectBalance({{0, 5, 7, 7, 17}});  // due at once
    // A constant clock keeps the due time independent of the machine running the test.
    model.SetClock([] { return std::optional<std::int64_t>(630'000'000'000'000'000); });
    auto& nextDay = nextDayObject.AddComponent<game::NextDayController>();
    // The model and the grants are handed over before AddAndStart, so the controller has both when
    // it starts.
    nextDay.SetModel(&model);
    nextDay.Use(&grants, nullptr);
    std::vector<framework::IController*> list{&nextDay};
    Controllers().AddAndStart(list);
    std::vector<std::int32_t> claimed;
    // The connection is declared after the vector its callback writes to, so it is destroyed
    // first.
    platform::Connection heard = nextDay.RewardClaimed.Connect([&](std::int32_t id) { claimed.push_back(id); });

    platform::GameObject& go = platform::GameObject::Create("NextDayHost");
    go.AddComponent<platform::RectTransform>();
    platform::GameObject& viewObject = Child(go, "Template");
    auto& view = viewObject.AddComponent<game::hud::RewardsView>();
    view.takeButton = &Child(viewObject, "Take").AddComponent<platform::Button>();
    viewObject.SetActive(false);
    auto& host = go.AddComponent<game::hud::NextDayRewardHost>();
    host.rewardsTemplate = &view;
    Step(2);  // the host asks for the reward before its first frame
    // Child 0 is the hidden template and child 1 the view the host added for the offer.
    ASSERT_EQ(go.GetTransform().ChildCount(), 2);
    platform::GameObject& shown = go.GetTransform().GetChild(1)->GetGameObject();
    auto* offered = shown.GetComponent<game::hud::RewardsView>();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->RewardId(), 7);
    // The weak reference is taken while the view lives, so its removal can be checked later
    // without touching a destroyed object.
    const platform::WeakRef<platform::GameObject> gone(&shown);
    EXPECT_FALSE(offered->takeButton->Interactable()) << "without a rewards controller the bag's room is unknown";
    platform::PointerEventData click;
    offered->takeButton->OnPointerClick(click);
    Step();
    EXPECT_TRUE(claimed.empty()) << "a disabled take claims nothing";
    // The button is off here, so the host's handler is called directly to follow the claim itself.
    // The frame after it lets the removal take effect before the weak reference is read.
    host.OnTaken(*offered);
    Step();
    EXPECT_EQ(claimed, std::vector<std::int32_t>{7});
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_FALSE(nextDay.ClaimReward(7)) << "claimed once";
}

TEST_F(MetaViewsTest, ARarityListedTwiceKeepsItsFirstStyleWithAWarning) {
    game::hud::RarityStyleCatalog catalog;
    catalog.SetName("TestRarities");
    game::RarityStyle first;
    first.Rare = "rare";
    first.FrameColor = {0, 0, 1, 1};
    // The copy shares the key "rare" and differs only in its colour, so the colour tells which
    // entry won.
    game::RarityStyle second = first;
    second.FrameColor = {1, 0, 0, 1};
    game::RarityStyle other;
    other.Rare = "epic";
    // The repeat stands last with another rarity between, so the first entry must win even when
    // the two are not neighbours.
    catalog.styles = {first, other, second};
    const game::RarityStyle* style = catalog.StyleOf("rare");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->FrameColor, first.FrameColor);
    EXPECT_NE(catalog.StyleOf("epic"), nullptr);
    // An unlisted rarity gives null, not a default style, so callers have to check the result.
    EXPECT_EQ(catalog.StyleOf("legendary"), nullptr);
    // The warnings must carry both the catalogue's name and the quoted key, which is what someone
    // needs to find the repeated entry.
    EXPECT_TRUE(log.Contains("TestRarities", platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("\"rare\"", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace metaviewtest
