#pragma once
// The one road by which picked-up and harvested items enter the player's
// inventory on a location. The caller asks whether one unit fits
// (CanAddItems with 1), then hands over the item id, the count, its reward
// type and a source tag (AddItems). The premium "Resource" bonus may raise the
// count; units are added one at a time through the inventory manager until the
// count is reached or a unit no longer fits (the rest is dropped). Then an
// ItemEventRecord (on which the companion's quest chain recounts) and a
// floating notice go on the bus, and the inventory window is told to refresh.
//
// A scene controller; Instance() is the initialised service of the running
// engine. It takes the status stats provider when injected and keeps the
// provider's "Resource" modifier from its initialisation on, so a premium
// bought or ended later changes the next grant at once.

#include <cstdint>
#include <string>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class GameManager;
class InventoryItemBase;

enum class ItemGrantRewardType : std::int32_t {
    // The count is added unchanged.
    NoMultiplierWithPremium = 0,
    // The count is first raised by the premium "Resource" bonus.
    MultiplierWithPremium = 1,
};

class ItemGrantService : public framework::SceneController<framework::EmptyModel> {
    HF_TYPE_BODY(ItemGrantService)
public:
    static constexpr const char* kResourceStat = "Resource";
    // The tag of pickups routed from the item layer.
    static constexpr const char* kPickupSource = "Pickup";

    ~ItemGrantService() override;

    static ItemGrantService* Instance();

    // Takes the status stats provider from the controllers manager.
    void Inject() override;
    // Becomes the instance and takes the "Resource" modifier.
    void Initialize() override;
    void OnDestroy() override;

    // Whether the whole count fits at once; no bonus. Publishes the inventory
    // manager's full condition.
    bool CanAddItems(std::uint32_t itemId, std::uint32_t itemCount) const;
    // Answers the units added.
    std::uint32_t AddItems(std::uint32_t itemId, std::uint32_t itemCount, ItemGrantRewardType rewardType,
                           const std::string& source);
    // The item layer's pickup of a live item object: false when not one unit
    // fits; otherwise its units are granted (source "Pickup") and the object
    // goes at the end of the frame.
    bool Pickup(InventoryItemBase& item);

    // The count after the reward type's bonus.
    std::uint32_t GrantedCount(std::uint32_t itemCount, ItemGrantRewardType rewardType) const;

    game::GameManager* GameManager() const;
    // The current location scene's name; empty without a game manager.
    std::string CurrentLocation() const;

    // The provider when the service is not injected by a controllers manager.
    void UseStatsProvider(StatusStatsProvider& provider) { stats_ = &provider; }

private:
    void Release();

    platform::WeakRef<StatusStatsProvider> stats_;
    PercentModifier* resource_ = nullptr;
};

HF_TYPE(ItemGrantService, "game.ItemGrantService", HF_BASES(framework::SceneController<framework::EmptyModel>),
        .module = "Game")

} // namespace game
