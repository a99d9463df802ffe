/*
 * Translates target changes on the player's bus into calls on the panel of enemy bars. Start
 * subscribes and keeps the bus, OnDestroy unsubscribes from that same one, and the handler chooses
 * between hiding and showing from the target's state.
 */
#include "screens/hud/enemy/EnemyTargetUIController.h"

#include "framework/events/EventManager.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CombatEvents.h"
#include "game/player/PlayerBus.h"
#include "platform/engine/GameObject.h"

namespace game::hud {

std::string EnemyTargetUIController::BaseName(const std::string& objectName) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string name = objectName;
    // Searches from the beginning after a removal until no marker is left, so "Wolf(Clone)(Clone)"
    // becomes "Wolf".
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}

void EnemyTargetUIController::Start() {
    framework::EventManager* bus = PlayerBus();
    // Nothing is subscribed without a bus, and bus_ stays empty, which OnDestroy takes as nothing
    // to undo.
    if (!bus) return;
    bus->Subscribe<TargetEnemyEvent>(this, &EnemyTargetUIController::OnClosestEnemyChanged);
    bus_ = bus;
}

void EnemyTargetUIController::OnDestroy() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<TargetEnemyEvent>(this, &EnemyTargetUIController::OnClosestEnemyChanged);
    bus_.Reset();
}

void EnemyTargetUIController::OnClosestEnemyChanged(const TargetEnemyEvent& e) {
    EnemyHealthBarView* bar = healthBar.Get();
    if (!bar) return;
    BaseCharacterController* enemy = e.Target.Get();
    if (!enemy) {
        bar->HideAll();
        return;
    }
    if (enemy->IsDead()) {
        bar->Hide(enemy->TypeId);
        return;
    }
    // Instantiated copies carry the "(Clone)" suffix, so it is removed before the name is compared
    // or displayed.
    const std::string name = BaseName(enemy->GetGameObject().Name());
    if (name == kSurvivorName) {
        bar->Show(enemy->DisplayName, static_cast<float>(enemy->Health), enemy->MaxHealth, kSurvivorBarMax);
        return;
    }
    bar->Show(name, static_cast<float>(enemy->Health), enemy->TypeId, static_cast<float>(enemy->MaxHealth));
}

} // namespace game::hud
