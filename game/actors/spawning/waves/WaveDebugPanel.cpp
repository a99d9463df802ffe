/*
 * Connects two buttons to the scene's wave control while the panel is enabled. OnEnable and
 * OnDisable add and remove the same listener pairs, and each press looks the control up anew, so
 * one that appears later is found.
 */
#include "game/actors/spawning/waves/WaveDebugPanel.h"

#include "game/actors/spawning/waves/ZombieWaveControl.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void WaveDebugPanel::OnEnable() {
    if (platform::Button* button = zombieWaveButton.Get())
        button->onClick.AddListener({this, &WaveDebugPanel::StartZombieWave});
    if (platform::Button* button = raiderWaveButton.Get())
        button->onClick.AddListener({this, &WaveDebugPanel::StartRaiderWave});
}

// Each removal names the same object and method as its add; a pair left out here would stay
// registered while the panel is disabled.
void WaveDebugPanel::OnDisable() {
    if (platform::Button* button = zombieWaveButton.Get())
        button->onClick.RemoveListener({this, &WaveDebugPanel::StartZombieWave});
    if (platform::Button* button = raiderWaveButton.Get())
        button->onClick.RemoveListener({this, &WaveDebugPanel::StartRaiderWave});
}

void WaveDebugPanel::StartZombieWave() {
    if (ZombieWaveControl* control = ZombieWaveControl::Instance())
        control->StartZombieWave();
    else
        platform::Log::Warning("Developer: no wave control in this scene", this);
}

void WaveDebugPanel::StartRaiderWave() {
    if (ZombieWaveControl* control = ZombieWaveControl::Instance())
        control->StartRaiderWave();
    else
        platform::Log::Warning("Developer: no wave control in this scene", this);
}

} // namespace game
