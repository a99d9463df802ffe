#pragma once
// The raiders' loot share: prices the items the player lays into the share
// window, pays reputation for a share, or ends the contact when the player
// refuses. It opens the window for a ReputationShopState with the sale flag
// (those without it belong to the reputation shop) and tells the window to
// repaint when the share changes.
//
// A share that pays reputation moves the raiders to 50, one that pays nothing
// or a refusal to 40; either way the share-loot task is cleared. Items handed
// over are gone; on closing, items still in the window go back to the bag,
// and those the bag cannot take stay in the window.
//
// The controller sits beside its RaiderShareModel on the scene object.

#include <cstdint>
#include <string>

#include "game/progression/raiders/RaiderRows.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

class ItemCollectionBase;
class RaiderShareModel;
struct ReputationShopState;

class RaiderShareController : public platform::Behaviour {
    HF_TYPE_BODY(RaiderShareController)
public:
    static constexpr const char* kPaidNotice = "Raiders/Raider_Notification2";
    static constexpr const char* kUnpaidNotice = "Raiders/Raider_Notification1";
    static constexpr std::int32_t kPaid = 50;
    static constexpr std::int32_t kUnpaid = 40;

    static RaiderShareController* Instance() { return instance_.Get(); }

    float GetSalePrice(std::int32_t itemId) const;
    // Null only for an empty result table, which is logged as an error.
    const ReputationResultSaleConfig* GetResultRow(float value) const;
    float ShareValue(const ItemCollectionBase& share) const;
    // The reward a share of this collection pays (0 without a result row).
    std::int32_t RewardFor(const ItemCollectionBase& share) const;

    void Give(ItemCollectionBase& share, std::int32_t reward);
    void Refuse();
    void ReturnItems(ItemCollectionBase& share);
    // The share changed: the window repaints with the reputation.
    void ShareChanged();

    platform::Event<bool, std::int32_t> OnNeedShowShop;
    platform::Event<std::int32_t> OnNeedRepaint;

protected:
    void Awake() override;
    void OnEnable() override;
    // The game manager may come after the scene wakes: the bus is tried again.
    void Start() override { OnEnable(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShopState(const ReputationShopState& e);
    const RaiderShareModel* Model() const;

    platform::WeakRef<framework::EventManager> bus_;
    static inline platform::WeakRef<RaiderShareController> instance_;
};
HF_TYPE(RaiderShareController, "Survival.Raiders.RaiderShareController", HF_BASES(platform::Behaviour),
        .module = "Game")

// The localised text of the key published as a HUD message; an empty text
// publishes nothing.
void PublishRaiderMessage(const std::string& key);
std::int32_t CurrentReputation();

}  // namespace game
