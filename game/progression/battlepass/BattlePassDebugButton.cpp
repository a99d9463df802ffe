/*
 * Ties a UI button's click to one battle pass command picked by a text field. Awake adds the click
 * listener and OnDestroy removes the same one. Each click looks the controller up afresh, so no
 * controller pointer is kept between clicks.
 */
#include "game/progression/battlepass/BattlePassDebugButton.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void BattlePassDebugButton::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
    if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &BattlePassDebugButton::Run});
}

void BattlePassDebugButton::OnDestroy() {
    // The weak reference can already be empty when the button went first; there is then nothing to
    // remove.
    if (platform::Button* own = button.Get()) own->onClick.RemoveListener({this, &BattlePassDebugButton::Run});
}

void BattlePassDebugButton::Run() {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ControllersManager* controllers = core ? core->GetControllersManager() : nullptr;
    // With no core or no manager the list stays empty and ends in the same logged return as a
    // missing controller.
    const std::vector<BattlePassController*> found =
        controllers ? controllers->GetAll<BattlePassController>() : std::vector<BattlePassController*>{};
    BattlePassController* pass = found.empty() ? nullptr : found.front();
    if (!pass) {
        platform::Log::Info("[Cheat] " + command + ": no battle-pass controller, nothing changes", this);
        return;
    }
    // The comparison is exact, so "levelup" runs nothing and reaches the warning.
    if (command == "LevelUp")
        pass->LevelUp();
    else if (command == "SetActivePremium")
        pass->SetActivePremium();
    else if (command == "DebugCollectAll")
        pass->DebugCollectAll();
    else
        platform::Log::Warning("[Cheat] '" + command + "' is no battle pass command", this);
}

}  // namespace game
