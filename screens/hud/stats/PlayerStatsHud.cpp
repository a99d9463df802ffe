/*
 * Feeds the player's stats from four controllers of the game manager into bars and labels. Change
 * events and Refresh go through the same handlers, so a display looks the same whichever way its
 * value arrived. Listen subscribes on enable and unsubscribes on disable, and manager_ holds the
 * subscribed manager in between.
 */
#include "screens/hud/stats/PlayerStatsHud.h"

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Format.h"

namespace game::hud {

namespace {
void Write(const platform::WeakRef<platform::Text>& label, const std::string& text) {
    if (platform::Text* target = label.Get()) target->SetText(text);
}
} // namespace

void PlayerStatsHud::OnEnable() {
    Listen(true);
    Refresh();
}

void PlayerStatsHud::Start() {
    // A StatBarView drops values while it is inactive in the hierarchy, so a bar that was not yet
    // active at enable can take its value here. A bar that already accepted the same value ignores
    // the repeat.
    Refresh();
    started_ = true;
}

void PlayerStatsHud::OnDisable() { Listen(false); }

void PlayerStatsHud::Listen(bool add) {
    // Adding uses the current manager, removing uses the one stored when the handlers were added,
    // so both act on the same object even if Instance() has changed. The two lists below must stay
    // matched, or a disabled panel would still be called.
    auto* manager = add ? GameManager::Instance() : static_cast<GameManager*>(manager_.Get());
    if (!manager) return;
    GameManagerStatsController& stats = manager->Stats();
    GameManagerExperienceController& experience = manager->Experience();
    GameManagerEnergyController& energy = manager->Energy();
    GameManagerCurrencyController& currency = manager->Currency();
    if (add) {
        stats.OnHealthChanged.Add({this, &PlayerStatsHud::OnHealth});
        stats.OnRadiationChanged.Add({this, &PlayerStatsHud::OnRadiation});
        stats.OnHungerChanged.Add({this, &PlayerStatsHud::OnHunger});
        stats.OnThirstChanged.Add({this, &PlayerStatsHud::OnWater});
        experience.OnLevelChanged.Add({this, &PlayerStatsHud::OnLevel});
        energy.OnEnergyChanged.Add({this, &PlayerStatsHud::OnEnergy});
        currency.OnReanimatorsChanged.Add({this, &PlayerStatsHud::OnReanimators});
        manager_ = manager;
        return;
    }
    stats.OnHealthChanged.Remove({this, &PlayerStatsHud::OnHealth});
    stats.OnRadiationChanged.Remove({this, &PlayerStatsHud::OnRadiation});
    stats.OnHungerChanged.Remove({this, &PlayerStatsHud::OnHunger});
    stats.OnThirstChanged.Remove({this, &PlayerStatsHud::OnWater});
    experience.OnLevelChanged.Remove({this, &PlayerStatsHud::OnLevel});
    energy.OnEnergyChanged.Remove({this, &PlayerStatsHud::OnEnergy});
    currency.OnReanimatorsChanged.Remove({this, &PlayerStatsHud::OnReanimators});
    manager_.Reset();
}

void PlayerStatsHud::Refresh() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    OnHealth(manager->Stats().HP());
    OnRadiation(manager->Stats().Radiation());
    OnHunger(manager->Stats().Food());
    OnWater(manager->Stats().Water());
    OnLevel(manager->Experience().Level());
    OnEnergy(manager->Energy().Energy());
    OnReanimators(manager->Currency().ReanimatorsCount());
}

void PlayerStatsHud::OnHealth(float value) {
    if (StatBarView* bar = healthBar.Get()) bar->SetValue(value, kBarMax);
}

void PlayerStatsHud::OnRadiation(float value) {
    StatBarView* bar = radiationBar.Get();
    if (!bar) return;
    // Activation goes first because SetValue ignores an inactive bar. When radiation falls from 30
    // to 0 the bar is hidden before the call, so the 0 is not stored and the bar's last value
    // stays 30.
    bar->GetGameObject().SetActive(value > 0);
    bar->SetValue(value, kBarMax);
}

void PlayerStatsHud::OnHunger(float value) { Write(hungerLabel, platform::Format("{0}", value)); }
void PlayerStatsHud::OnWater(float value) { Write(waterLabel, platform::Format("{0}", value)); }
void PlayerStatsHud::OnLevel(std::int32_t level) { Write(levelLabel, std::to_string(level)); }
void PlayerStatsHud::OnEnergy(float energy) { Write(energyLabel, platform::Format("{0:F0}", energy)); }
void PlayerStatsHud::OnReanimators(std::int32_t count) { Write(reanimatorLabel, std::to_string(count)); }

} // namespace game::hud
