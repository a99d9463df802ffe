/*
 * Shows a hint in two stages: ShowHint stores the text, sets the icon and schedules Display, which
 * fills the label, activates the panel and fires its animation.
 */
#include "game/building/objects/BuildingHintController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void BuildingHintController::ShowHint(std::string text, float delay, bool isGood) {
    // Kept in members because Display takes no arguments; it reads the text when the delay ends.
    Text = std::move(text);
    Delay = delay;
    if (platform::Image* image = IconImage.Get()) image->sprite = isGood ? GoodIcon : BadIcon;
    // A newer hint replaces one still waiting.
    CancelInvoke(&BuildingHintController::Display);
    Invoke(&BuildingHintController::Display, delay);
}

void BuildingHintController::Display() {
    if (platform::Text* label = Label.Get()) label->text = Text;
    GetGameObject().SetActive(true);
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("show");
}

void BuildingHintController::HideBuildingHint() { GetGameObject().SetActive(false); }

} // namespace game
