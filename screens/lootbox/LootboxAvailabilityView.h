#pragma once
// Tells the scene whether the shown box is owned: `ownedState` with the
// answer, then `notOwned` or `owned`; again at every change of its count.

#include <optional>

#include "platform/ui/SceneEvent.h"
#include "screens/lootbox/LootboxPanel.h"

namespace game::lootbox {

class LootboxAvailabilityView : public LootboxPanel {
    HF_TYPE_BODY(LootboxAvailabilityView)
public:
    void Initialize(const LootboxConfig& config) override;

    platform::SceneEvent<> owned;
    platform::SceneEvent<> notOwned;
    platform::SceneEvent<bool> ownedState;

protected:
    using LootboxPanel::Initialize;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Evaluate(const OwnedLootbox& box);

    std::optional<LootboxConfig> config_;
    bool listening_ = false;
};
HF_TYPE(LootboxAvailabilityView, "Scripts.Lootbox.View.LootboxAvailabilityView", HF_BASES(LootboxPanel),
        .module = "Game")
HF_RECORD_DERIVED(LootboxAvailabilityView, framework::UIContainer, owned, notOwned, ownedState)

} // namespace game::lootbox
