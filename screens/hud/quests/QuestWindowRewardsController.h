#pragma once
// The rewards block of the quest window's details: experience first, then
// the item rewards, one slot each while slots remain; a quest without rewards
// shows its reward message instead. Holding an item's slot shows that item's
// tooltip until the press is let go; the experience slot has none. An item
// the catalogue does not know shows no icon (the catalogue logs it).

#include <cstdint>
#include <map>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/tooltips/ItemIconCountView.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/widgets/HoldPressButton.h"

namespace game {
class IQuestInfo;
}

namespace game::hud {

class RewardIconCatalog;

class QuestWindowRewardsController : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowRewardsController)
public:
    static constexpr const char* kExperienceIcon = "XP_Icon";

    platform::WeakRef<ItemTooltipView> tooltip;
    platform::WeakRef<platform::GameObject> slotsContainer;
    platform::WeakRef<platform::Text> message;
    std::vector<platform::WeakRef<ItemIconCountView>> slots;
    platform::WeakRef<platform::GameObject> pluralLabel;
    platform::WeakRef<platform::GameObject> singleLabel;

    void Inject(const RewardIconCatalog* catalog);
    void Show(const IQuestInfo& quest);
    // The item a slot shows; none for the experience slot and unused slots.
    std::optional<std::int32_t> ItemOf(int slotIndex) const;

protected:
    void OnDestroy() override;

private:
    HoldPressButton* HoldOf(int slotIndex) const;
    // Every slot's hold reaches these; the held slot is the one whose area holds.
    void OnHeld(platform::Vector3 position);
    void OnReleased();

    const RewardIconCatalog* catalog_ = nullptr;
    const platform::Sprite* experienceSprite_ = nullptr;
    std::map<int, std::int32_t> slotItems_;
    bool injected_ = false;
    bool experienceLooked_ = false;
};
HF_TYPE(QuestWindowRewardsController, "Survival.UI.Quests.QuestWindowRewardsController",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestWindowRewardsController, tooltip, slotsContainer, message, slots, pluralLabel, singleLabel)

}  // namespace game::hud
