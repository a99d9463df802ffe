/*
 * Runs the shared button press, publishes a stealth signal while the bunker tutorial is
 * unfinished, then toggles the player's sneaking.
 */
#include "screens/hud/actions/StealthHudButton.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/state/TutorialManager.h"
#include "game/player/PlayerMainCharacterController.h"

namespace game::hud {

void StealthHudButton::OnClick() {
    HudActionButton::OnClick();
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    // With no core or no tutorial manager the signal is skipped, yet the toggle below still runs.
    if (tutorial && !tutorial->IsBunkerTutorialCompleted())
        if (framework::EventManager* events = Bus()) events->Publish(StealthPressedSignal());
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->ToggleSneak();
}

} // namespace game::hud
