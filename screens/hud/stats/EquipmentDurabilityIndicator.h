#pragma once
// An equipment icon on the HUD tinted by the durability of the item in one
// slot: the colour of the last step (in list order) whose threshold is at
// least the durability, the fallback colour when none is, the empty colour
// when the slot holds nothing. It follows the player's durability changes
// while enabled and applies the slot's current durability on its first frame.

#include <optional>
#include <vector>

#include "game/items/equipment/EquipmentSlotKind.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"

namespace game {
class PlayerMainCharacterController;
}

namespace game::hud {

struct DurabilityColourStep {
    float threshold = 0;
    platform::Color colour{1, 1, 1, 1};
};
HF_RECORD(DurabilityColourStep, threshold, colour)

class EquipmentDurabilityIndicator : public platform::Behaviour {
    HF_TYPE_BODY(EquipmentDurabilityIndicator)
public:
    // Scene settings.
    EquipmentSlotKind slot = EquipmentSlotKind::Weapon;
    std::vector<DurabilityColourStep> thresholds;
    platform::Color emptyColour{1, 1, 1, 1};
    platform::Color fallbackColour{1, 1, 1, 1};

    void Apply(std::optional<float> durability);
    // The step colour for a durability, or the fallback.
    platform::Color ColourFor(float durability) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnDurabilityChanged(EquipmentSlotKind changed, std::optional<float> durability, std::optional<float> repair);

    platform::WeakRef<platform::Image> image_;
    platform::WeakRef<PlayerMainCharacterController> player_;
};
HF_TYPE(EquipmentDurabilityIndicator, "Survival.UI.Hud.EquipmentDurabilityIndicator", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(EquipmentDurabilityIndicator, slot, thresholds, emptyColour, fallbackColour)

} // namespace game::hud
