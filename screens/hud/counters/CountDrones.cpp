/*
 * Shows the currency controller's reanimator count as the drone number, fed by its change event
 * between Subscribe and Unsubscribe.
 */
#include "screens/hud/counters/CountDrones.h"

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"

namespace game::hud {

void CountDrones::Subscribe() {
    UIPanel::Subscribe();
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerCurrencyController& currency = manager->Currency();
    currency.OnReanimatorsChanged.Add({this, &CountDrones::OnDronesChanged});
    manager_ = manager;
    // Fills the label at once instead of waiting for the next change.
    OnDronesChanged(currency.ReanimatorsCount());
}

void CountDrones::Unsubscribe() {
    UIPanel::Unsubscribe();
    // Null if no manager was found or it is already destroyed; then there is nothing to remove.
    if (auto* manager = static_cast<GameManager*>(manager_.Get()))
        manager->Currency().OnReanimatorsChanged.Remove({this, &CountDrones::OnDronesChanged});
    manager_ = nullptr;
}

void CountDrones::OnDronesChanged(std::int32_t count) {
    if (platform::Text* text = label.Get()) text->SetText(std::to_string(count));
}

}  // namespace game::hud
