/*
 * Tints a HUD image from the durability of one equipment slot. The first-frame read and the
 * player's change event both end in Apply, which asks ColourFor for the tint. The image and the
 * player are held as weak references and checked before use, so either may be absent.
 */
#include "screens/hud/stats/EquipmentDurabilityIndicator.h"

#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"

namespace game::hud {

void EquipmentDurabilityIndicator::Awake() { image_ = GetGameObject().GetComponent<platform::Image>(); }

void EquipmentDurabilityIndicator::OnEnable() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    player->OnEquipmentDurabilityChanged.Add({this, &EquipmentDurabilityIndicator::OnDurabilityChanged});
    player_ = player;
}

void EquipmentDurabilityIndicator::OnDisable() {
    // Unsubscribes from the player remembered at enable, because Instance() may by now return
    // another one or none.
    if (PlayerMainCharacterController* player = player_.Get())
        player->OnEquipmentDurabilityChanged.Remove({this, &EquipmentDurabilityIndicator::OnDurabilityChanged});
    player_.Reset();
}

void EquipmentDurabilityIndicator::Start() {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        Apply(player->GetEquipmentDurability(slot));
}

void EquipmentDurabilityIndicator::OnDurabilityChanged(EquipmentSlotKind changed, std::optional<float> durability,
                                                       std::optional<float> /*repair*/) {
    if (changed == slot) Apply(durability);
}

platform::Color EquipmentDurabilityIndicator::ColourFor(float durability) const {
    const DurabilityColourStep* chosen = nullptr;
    // There is no early exit, as a later match replaces an earlier one. With thresholds 1, 0.5 and
    // 0.25 in that order, a durability of 0.4 matches the first two and takes the 0.5 colour.
    for (const DurabilityColourStep& step : thresholds)
        if (step.threshold >= durability) chosen = &step;
    return chosen ? chosen->colour : fallbackColour;
}

void EquipmentDurabilityIndicator::Apply(std::optional<float> durability) {
    platform::Image* image = image_.Get();
    if (!image) return;
    if (!durability) {
        image->SetColor(emptyColour);
        return;
    }
    image->SetEnabled(true);
    image->SetColor(ColourFor(*durability));
}

} // namespace game::hud
