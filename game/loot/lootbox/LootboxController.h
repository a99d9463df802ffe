#pragma once
// Grants and opens the player's loot boxes. A LootboxGrant on the bus (the
// reward service sends one for a LOOTBOX reward and for an ADD_LOOTBOX item)
// adds the boxes; opening spends boxes and has the reward service grant every
// rolled item with the source "Lootbox". After either, the Lootboxes badge
// gets the number of kinds owned.
//
// A grant of an id that is no loot box is logged and changes nothing (it
// would leave a count no view can show). The rewards controller is looked up
// when the controller is injected and held weakly.

#include <cstdint>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/loot/lootbox/LootboxModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct LootboxGrant;

class LootboxController : public framework::SceneController<LootboxModel> {
    HF_TYPE_BODY(LootboxController)
public:
    using Listener = platform::Event<const OwnedLootbox&>::DelegateType;
    static constexpr const char* kTag = "[LootboxController]";
    static constexpr const char* kSource = "Lootbox";

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // Publishes the badge.
    void Initialize() override;

    const ILootboxModel* GetLootboxModel() const { return GetModel(); }
    // Opens and grants; the list must come empty (all of it is granted).
    std::vector<LootboxItem>& OpenLootboxes(std::int32_t lootboxId, std::int32_t count,
                                            std::vector<LootboxItem>& lootboxItems);

    void AddLootboxChanged(Listener listener) { onLootboxChanged_.Add(std::move(listener)); }
    void RemoveLootboxChanged(const Listener& listener) { onLootboxChanged_.Remove(listener); }
    void AddLootboxAdded(Listener listener) { onLootboxAdded_.Add(std::move(listener)); }
    void RemoveLootboxAdded(const Listener& listener) { onLootboxAdded_.Remove(listener); }

    void OnLootboxGrant(const LootboxGrant& grant);

private:
    void PublishBadge();

    // The rewards controller (an ILootboxRewards), held weakly.
    platform::WeakRef<platform::Object> rewards_;
    platform::Event<const OwnedLootbox&> onLootboxChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const OwnedLootbox&> onLootboxAdded_{platform::EventErrorPolicy::LogAndContinue};
    bool subscribed_ = false;
};
HF_TYPE(LootboxController, "Scripts.Lootbox.LootboxController",
        HF_BASES(framework::SceneController<LootboxModel>), .module = "Game")

} // namespace game
