#pragma once
// Shows the enemy the player targets on the HUD's enemy bars. On its first
// frame it listens to the player's TargetEnemyEvent (the closest enemy
// changed) on the game's bus:
// - no enemy: every bar hides;
// - a dead enemy: the bar of its type's view hides;
// - a "Survivor" (its object's name without "(Clone)"): its display name and
//   health, under the bar id of its maximum health, out of 100;
// - any other enemy: its name without "(Clone)", its health, its type id and
//   its maximum health as the bar's maximum.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/enemy/EnemyHealthBarView.h"

namespace framework {
class EventManager;
}

namespace game {
struct TargetEnemyEvent;
}

namespace game::hud {

class EnemyTargetUIController : public platform::Behaviour {
    HF_TYPE_BODY(EnemyTargetUIController)
public:
    static constexpr const char* kSurvivorName = "Survivor";
    static constexpr float kSurvivorBarMax = 100.0f;

    // Scene setting.
    platform::WeakRef<EnemyHealthBarView> healthBar;

    // The object's name without "(Clone)".
    static std::string BaseName(const std::string& objectName);

    void OnClosestEnemyChanged(const TargetEnemyEvent& e);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(EnemyTargetUIController, "Survival.UI.Hud.EnemyTargetUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(EnemyTargetUIController, healthBar)

} // namespace game::hud
