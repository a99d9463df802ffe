/*
 * Writes the text before firing the trigger; a missing label or animator skips only its own step.
 */
#include "screens/hud/toasts/ShowTrigger.h"

#include "platform/animation/Animator.h"
#include "platform/localization/LocalizationManager.h"

namespace game::hud {

void ShowTrigger::ShowMessage(const std::string& term) {
    std::string text;
    // The fallback lets callers pass plain text.
    if (!platform::LocalizationManager::TryGetTranslation(term, text)) text = term;
    if (platform::Text* target = label.Get()) target->SetText(text);
    if (platform::Animator* played = animator.Get()) played->SetTrigger(kShowTrigger);
}

} // namespace game::hud
