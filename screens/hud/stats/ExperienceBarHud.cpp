/*
 * Shows experience and level by subscribing two handlers to the experience controller and calling
 * them once with the current values, so the widgets do not wait for the first change. The manager
 * is remembered weakly so that the handlers come off the same object they were added to.
 */
#include "screens/hud/stats/ExperienceBarHud.h"

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "screens/hud/stats/StatBarView.h"

namespace game::hud {

void ExperienceBarHud::Start() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerExperienceController& experience = manager->Experience();
    experience.OnExperienceChanged.Add({this, &ExperienceBarHud::OnExperience});
    experience.OnLevelChanged.Add({this, &ExperienceBarHud::OnLevel});
    manager_ = manager;
    // The bar's maximum is the threshold of the level after the current one: at level 4 it is
    // GetLevelThreshold(5).
    OnExperience(experience.Experience(), GameManagerExperienceController::GetLevelThreshold(experience.Level() + 1));
    OnLevel(experience.Level());
}

void ExperienceBarHud::OnDestroy() {
    auto* manager = static_cast<GameManager*>(manager_.Get());
    // Also empty when Start found no manager, in which case nothing was subscribed.
    if (!manager) return;
    manager->Experience().OnExperienceChanged.Remove({this, &ExperienceBarHud::OnExperience});
    manager->Experience().OnLevelChanged.Remove({this, &ExperienceBarHud::OnLevel});
    manager_.Reset();
}

void ExperienceBarHud::OnExperience(std::int32_t value, std::int32_t maximum) {
    if (platform::Slider* bar = slider.Get()) {
        bar->maxValue = static_cast<float>(maximum);
        bar->SetValueWithoutNotify(static_cast<float>(value));
    }
    if (platform::Image* image = fill.Get())
        image->SetFillAmount(StatBarView::Fraction(static_cast<float>(value), static_cast<float>(maximum)));
}

void ExperienceBarHud::OnLevel(std::int32_t level) {
    if (platform::Text* label = levelLabel.Get()) label->SetText(std::to_string(level));
}

} // namespace game::hud
