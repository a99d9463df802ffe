#pragma once
// The offer of a refused craft's missing items as a pack: it raises
// OnRewardChanged with the pack's reward and its buy action, and
// OffRewardChanged when the blueprint's craft starts. Closing tells the game
// which blueprint's offer went (no name while none was offered).
//
// Nothing in the game offers a pack yet: the popup stays hidden until a
// caller raises OnRewardChanged (ShowReward).

#include <cstdint>
#include <functional>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/crafting/BlueprintPackRecords.h"
#include "game/crafting/CraftEventRecords.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class EventManager;
}

namespace game {

class BlueprintEntity;

class BlueprintRewardPopupController : public framework::SceneController<framework::EmptyModel> {
    HF_TYPE_BODY(BlueprintRewardPopupController)
public:
    using BuyAction = std::function<void()>;

    platform::Event<std::int32_t, const BuyAction&> OnRewardChanged{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> OffRewardChanged{platform::EventErrorPolicy::LogAndContinue};

    void Subscribe() override;
    void Unsubscribe() override;

    // Offers a reward for the blueprint (may be none).
    void ShowReward(const BlueprintEntity* blueprint, std::int32_t rewardId, BuyAction buy);
    // Publishes the closing with the offered blueprint's result names.
    void Close();
    const BlueprintEntity* Blueprint() const { return blueprint_; }

private:
    void OnResourcesMissing(const NotEnoughResourcesForCraft&) {}
    void OnCraftStarted(const BlueprintCraftStartedEvent&) { OffRewardChanged.Invoke(); }

    framework::EventManager* subscribed_ = nullptr;
    const BlueprintEntity* blueprint_ = nullptr;
};
HF_TYPE(BlueprintRewardPopupController, "Survival.Crafting.BlueprintRewardPopupController",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")

} // namespace game
