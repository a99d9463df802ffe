#include "game/player/hud/FloatingTextMy.h"

#include "game/player/hud/FloatingTextParameters.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {
namespace {

// Characters, not bytes: a one-letter text in another script is one character.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
    return count;
}

} // namespace

void FloatingTextMy::SetText(const std::string& value, bool keepColour, bool isSneaking, bool isPlayer) {
    platform::Text* label = text.Get();
    if (!label) return;
    std::string shown = value;
    if (!keepColour && CharacterCount(shown) > 1) label->SetColor(shown.front() == '+' ? positiveColor : negativeColor);
    if (isSneaking) {
        shown += "!";
        label->SetColor(sneakingColor);
    } else if (isPlayer) {
        label->SetColor(playerColor);
    }
    label->SetText(shown);
    if (platform::Image* image = icon.Get()) image->GetGameObject().SetActive(false);
}

void FloatingTextMy::Apply(const FloatingTextParameters& parameters) {
    if (platform::Text* label = text.Get()) label->SetText(parameters.Text);
    platform::Image* image = icon.Get();
    if (!image) return;
    if (parameters.Sprite) image->sprite = parameters.Sprite;
    image->GetGameObject().SetActive(parameters.Sprite != nullptr);
}

void FloatingTextMy::OnEnable() {
    platform::Animator* machine = animator.Get();
    if (machine) machine->SetTrigger(kPlayTrigger);
    if (hideDelay == 0) {
        const std::size_t clips = machine ? machine->GetCurrentAnimatorClipInfo(0).size() : 0;
        hideDelay = clips > 0 ? static_cast<float>(clips) : 1.0f;
    }
    // A reused item starts its delay again.
    CancelInvoke(&FloatingTextMy::HideSelf);
    Invoke(&FloatingTextMy::HideSelf, hideDelay);
}

void FloatingTextMy::HideSelf() { GetGameObject().SetActive(false); }

} // namespace game
