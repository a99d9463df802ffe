// The missing-resources pack popup: a started craft hides it, each hide tells
// the game whose offer went (no name while none was offered), and the buy
// button runs the kept action once per press and nothing before an offer.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/crafting/BlueprintPackRecords.h"
#include "game/crafting/CraftEventRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/crafting/rewardpopup/BlueprintRewardPopupController.h"
#include "screens/crafting/rewardpopup/BlueprintRewardPopupView.h"
#include "tests/game/GameWorld.h"

namespace craftingwindowtest {

// Hears each closing of the popup.
class Closings : public platform::Behaviour {
    HF_TYPE_BODY(Closings)
public:
    // An optional keeps a closing that named nothing apart from one that named an empty string.
    std::vector<std::optional<std::string>> names;
    void On(const game::CancelNotEnoughResourcesForCraft& e) { names.push_back(e.ItemID); }
};
HF_TYPE(Closings, "Tests.Crafting.PopupClosings", HF_BASES(platform::Behaviour))

namespace {

class BlueprintRewardPopupTest : public gametest::CoreWorld {
protected:
    // The view gets its content, buttons and controller while popupObject is still inactive, and
    // only then is it switched on. Content is hidden last, so finding it active after ShowReward
    // proves that the call showed it.
    BlueprintRewardPopupTest() {
        controller.SetEventManager(&Bus());
        controller.Subscribe();
        Bus().Subscribe<game::CancelNotEnoughResourcesForCraft>(&closings, &Closings::On);
        popup.targetObject = &content;
        popup.closeButton = &close;
        popup.buyButton = &buy;
        popup.SetController(&controller);
        popupObject.SetActive(true);
        content.SetActive(false);
    }
    // A derived destructor runs before its base's, so Bus() is still there to unsubscribe from.
    ~BlueprintRewardPopupTest() override {
        Bus().Unsubscribe<game::CancelNotEnoughResourcesForCraft>(&closings, &Closings::On);
        controller.Unsubscribe();
    }

    // Members are initialised in the order written here, so an object has to stand above the
    // component that is added to it.
    platform::GameObject& controllerObject = platform::GameObject::Create("Popup controller");
    game::BlueprintRewardPopupController& controller =
        controllerObject.AddComponent<game::BlueprintRewardPopupController>();
    // The lambda returns an object that is already inactive, so the view joins it before anything
    // is wired.
    platform::GameObject& popupObject = [] () -> platform::GameObject& {
        platform::GameObject& object = platform::GameObject::Create("Popup");
        object.SetActive(false);
        return object;
    }();
    game::BlueprintRewardPopupView& popup = popupObject.AddComponent<game::BlueprintRewardPopupView>();
    platform::GameObject& content = platform::GameObject::Create("Content");
    platform::Button& close = platform::GameObject::Create("Close").AddComponent<platform::Button>();
    platform::Button& buy = platform::GameObject::Create("Buy").AddComponent<platform::Button>();
    Closings& closings = platform::GameObject::Create("Closings").AddComponent<Closings>();
};

TEST_F(BlueprintRewardPopupTest, AStartedCraftHidesTheOfferAndTheHideNamesNoBlueprint) {
    int bought = 0;
    controller.ShowReward(nullptr, 7, [&] { ++bought; });
    EXPECT_TRUE(content.ActiveSelf());
    // The offer carried no blueprint, yet the start of recipe 101 still hides it: the popup needs
    // no matching id here.
    Bus().Publish(game::BlueprintCraftStartedEvent(101));
    EXPECT_FALSE(content.ActiveSelf()) << "the blueprint's craft started";
    ASSERT_EQ(closings.names.size(), 1u);
    EXPECT_FALSE(closings.names[0].has_value()) << "no blueprint was offered";
    EXPECT_EQ(bought, 0);
}

TEST_F(BlueprintRewardPopupTest, BuyRunsTheKeptActionOncePerPressAndNothingBeforeAnOffer) {
    // No action is kept yet, so this press has to pass without calling anything.
    buy.onClick.Invoke();
    int bought = 0;
    controller.ShowReward(nullptr, 7, [&] { ++bought; });
    // Two presses after a single ShowReward must count 2: running the action does not use it up.
    buy.onClick.Invoke();
    buy.onClick.Invoke();
    EXPECT_EQ(bought, 2);
    close.onClick.Invoke();
    EXPECT_FALSE(content.ActiveSelf());
    // A total of one means that neither the show nor the two purchases published a closing, only
    // the close button did.
    EXPECT_EQ(closings.names.size(), 1u);
}

} // namespace
} // namespace craftingwindowtest
