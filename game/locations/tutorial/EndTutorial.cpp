/*
 * Ends the bunker tutorial when the player's collider enters the hatch: it notifies the tutorial
 * manager, raises the flag that the home's hatch reads, then fills water and food.
 */
#include "game/locations/tutorial/EndTutorial.h"

#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/doors/PlayerCollider.h"

namespace game {

void EndTutorial::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    // Without a tutorial manager, or once the tutorial is completed, nothing is written, so later
    // entries neither raise the flag nor refill the stats.
    if (!tutorial || tutorial->IsBunkerTutorialCompleted()) return;
    tutorial->OnHatchEntered();
    PrefsX::SetBool(kCloseHatchKey, true);
    if (GameManager* manager = GameManager::Instance()) {
        manager->Stats().SetWater(GameManagerStatsController::kFull, true);
        manager->Stats().SetFood(GameManagerStatsController::kFull, true);
    }
}

} // namespace game
